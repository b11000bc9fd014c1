#pragma once
// The elevator doors of a lobby in the game window: a click opens the cab, where it opens.

#include "house/scene.h"
#include "platform/runtime.h"
#include "state/game_state.h"

namespace quorvane {

class Program;

class ElevatorLobby {
public:
    ElevatorLobby(Program& program, Scene& scene);

    void OpenElevator();

private:
    Program& program_;
    Scene& scene_;
    GameState& state_;
    platform::Runtime& runtime_;
};

}  // namespace quorvane
