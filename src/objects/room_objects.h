#pragma once
// The props that do something when clicked: the note, the keys, the doorbell, the paint can,
// the hidden floor spots, the Wellman, the player piano, the ID card, the attic and the treasure.

#include "house/scene.h"
#include "objects/hazards.h"
#include "platform/runtime.h"
#include "state/game_state.h"

namespace quorvane {

class Program;

class RoomObjects {
public:
    RoomObjects(Program& program, Scene& scene, Hazards& hazards);

    void ReadNote();
    void TakeKey();
    void RingDoorbell();
    void ClickPaintCan();
    void ClickFloorSpot();
    void TalkToWellman();
    void PlayPlayerPiano();
    void ReadIdCard();
    void OpenDigitLock();
    void TakeTreasure();

private:
    platform::Control& Items() const;

    Program& program_;
    Scene& scene_;
    Hazards& hazards_;
    GameState& state_;
    platform::Runtime& runtime_;
};

}  // namespace quorvane
