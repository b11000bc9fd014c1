#include "objects/cheats.h"

#include "objects/room_jump_map.h"
#include "windows/game_window.h"
#include "windows/program.h"

namespace quorvane {

using E = Element;

Cheats::Cheats(Program& program, Scene& scene)
    : program_(program), scene_(scene), state_(program.State()), runtime_(program.Rt()) {}

void Cheats::JumpToEndGame() {
    // No door guard and no sound: the player is simply put at floor 21 room 6.
    scene_.LookUpButton().Disable();
    state_.SceneBusy = 1;
    CountUp(state_.MoveCount);
    state_.GameSaved = 0;
    state_.LeftDoorOpen = state_.RightDoorOpen = state_.MiddleDoorOpen = 0;
    scene_.Timer(GameTimer::BookcaseSlideTimer).Disable();
    scene_.Timer(GameTimer::BombCountdownTimer).Disable();
    for (E element : {E::LeftDoor, E::RightDoor, E::SlidingBookcase}) scene_[element].Enable();
    // The move's reset leaves the rooftop, the attic and the chest, where a cheat may start.
    scene_.MoveClear(Scene::MoveClearForm::Move);
    for (E element : {E::RooftopBackground, E::AtticBackground, E::TreasureChest}) scene_[element].Hide();

    scene_[E::PlainRoomBackground].Show();
    scene_.Button(MoveButton::Right).Enable();
    scene_.Button(MoveButton::Left).Enable();
    for (E element : {E::LeftDoor, E::RightDoor, E::PaintCan}) scene_[element].Show();
    state_.Room = 6;
    state_.Floor = 21;
    state_.SceneBusy = 0;
}

void Cheats::OpenRoomJumpMap() {
    scene_.Timer(GameTimer::RoomJumpWatchTimer).Enable();
    program_.RoomJump().GetForm().Show();
}

void Cheats::RoomJumpWatchTick() {
    if (program_.RoomJump().GetForm().Shown() || state_.MapRedrawPending != 1) return;
    runtime_.Sleep(1);
    state_.MapRedrawPending = 0;
    scene_.Timer(GameTimer::RoomJumpWatchTimer).Disable();
    program_.Game().LoadRoom();
}

}  // namespace quorvane
