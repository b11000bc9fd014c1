#pragma once
// The two hidden buttons of the game window: "Cheat", a counted move to the top floor of the main
// building, and "Cheat Map", which opens the room-jump map, with the watcher that redraws the
// scene once the map has hidden after a jump.

#include "house/scene.h"
#include "platform/runtime.h"
#include "state/game_state.h"

namespace quorvane {

class Program;

class Cheats {
public:
    Cheats(Program& program, Scene& scene);

    void JumpToEndGame();        // "Cheat"
    void OpenRoomJumpMap();      // "Cheat Map"
    void RoomJumpWatchTick();    // RoomJumpWatchTimer

private:
    Program& program_;
    Scene& scene_;
    GameState& state_;
    platform::Runtime& runtime_;
};

}  // namespace quorvane
