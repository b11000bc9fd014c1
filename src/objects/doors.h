#pragma once
// The doors of the scene: the front and back doors, the two side doors with their lock rules,
// and the invisible door spots of the dark and hidden-door rooms.

#include "house/scene.h"
#include "platform/runtime.h"
#include "state/game_state.h"

namespace quorvane {

class Doors {
public:
    Doors(Scene& scene, GameState& state, platform::Runtime& runtime);

    void ToggleFrontDoor();
    void ToggleBackDoor();
    void ToggleLeftDoor();
    void ToggleRightDoor();
    void ToggleLeftDoorSpot();
    void ToggleRightDoorSpot();

private:
    // The door spots have no picture to swap.
    void Toggle(Int& flag, Element layer, Element openPicture, Element closedPicture);

    Scene& scene_;
    GameState& state_;
    platform::Runtime& runtime_;
};

}  // namespace quorvane
