#pragma once
// The six seconds between the name prompt and the first room: the mansion at night in lightning.

#include "platform/form.h"
#include "platform/runtime.h"
#include "state/game_state.h"

namespace quorvane {

class Program;

class ArrivalScene {
public:
    explicit ArrivalScene(Program& program);

    platform::Form& GetForm() { return form_; }
    void StartArrivalScene();
    void LightningTick();
    void EnterHouse();

private:
    Program& program_;
    GameState& state_;
    platform::Runtime& runtime_;
    platform::Form form_;
    Int FlashOn = 0;
};

}  // namespace quorvane
