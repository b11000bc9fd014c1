#pragma once
// The ways through the house that are not arrows: the stairways, the laundry chute and the
// sliding bookcase.

#include "house/scene.h"
#include "movement/stairway_table.h"
#include "platform/runtime.h"
#include "state/game_state.h"

namespace quorvane {

class Passages {
public:
    Passages(Scene& scene, GameState& state, platform::Runtime& runtime);

    void UseStairway();
    void UseLaundryChute();
    void SlideBookcase();
    void BookcaseSlideTick();

private:
    void StartBlackout();
    void Arrive(const StairwayRow& row);

    Scene& scene_;
    GameState& state_;
    platform::Runtime& runtime_;
};

}  // namespace quorvane
