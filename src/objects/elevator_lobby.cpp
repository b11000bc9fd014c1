#include "objects/elevator_lobby.h"

#include "windows/program.h"

namespace quorvane {

ElevatorLobby::ElevatorLobby(Program& program, Scene& scene)
    : program_(program), scene_(scene), state_(program.State()), runtime_(program.Rt()) {}

void ElevatorLobby::OpenElevator() {
    scene_[Element::LeftDoor].Enable();
    scene_[Element::RightDoor].Enable();
    state_.GameSaved = 0;
    const bool stuckAtTheWell = state_.Floor == -50 && state_.Room == 7 && state_.StuckAtWell == 1;
    if (stuckAtTheWell || (state_.Floor == 8 && state_.Room == 4)) {
        runtime_.MsgBox("The elevator won't open!", 48, "The Quorvane");
        return;
    }
    // The thunder waits until the player is back in the game window.
    scene_.Timer(GameTimer::ThunderTimer).Disable();
    program_.ShowElevator();
}

}  // namespace quorvane
