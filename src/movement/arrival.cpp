/*
 * Turns a destination into what the player sees: a music switch runs first, then the room's table
 * row is applied, and the differences for doors, buttons and pictures are laid over it, so they
 * win over the row. The position is stored last, once the scene stands, and SceneBusy drops to 0
 * with it.
 */
#include "movement/arrival.h"

#include "house/room_scene.h"
#include "house/room_table.h"
#include "state/music.h"

namespace quorvane {

using E = Element;
using D = ArrivalDiff;

bool PutArrival(FloorRoom destination, ArrivalDiffs diffs, Scene& scene, GameState& state,
                platform::Runtime& runtime) {
    const RoomRow* row = FindRoomRow(destination.floor, destination.room);
    // This exit comes before any effect, so after a move SceneBusy keeps the 1 that Moves::Move
    // set.
    if (!row || !RowMatches(*row, state)) return false;

    if (diffs.Has(D::WellmanMusicSwitch) && state.MusicChoice > 0) {
        scene.Timer(GameTimer::MusicLoopTimer).Disable();
        StopFiveTunes(state, runtime);
        SendMusic(state, runtime, "Play ", "Quor3.Mid");
        scene.Timer(GameTimer::MusicLoopTimer).Enable();
    }
    // Read before PutRoomRow, which may change it; RightDoorNotDisabled puts this value back
    // afterwards.
    const bool rightDoorWasEnabled = scene[E::RightDoor].Enabled();
    const bool noLobbySound = diffs.Has(D::NoLockedLobbySound);
    PutRoomRow(*row, scene, state, runtime, {noLobbySound, noLobbySound, diffs.Has(D::NoPianoTuneStop)});

    if (diffs.Has(D::FrontDoorShownOpen)) scene.CopyPicture(E::FrontDoor, E::FrontDoorOpenPicture);
    if (diffs.Has(D::LookUpEnabled)) scene.LookUpButton().Enable();
    if (diffs.Has(D::BombToFront)) scene[E::Bomb].BringToFront();
    if (diffs.Has(D::HiddenRightDoorShown)) {
        scene[E::RightWall].Hide();
        scene[E::FloorSpot].Hide();
        scene[E::RightDoor].Show();
        scene.Button(MoveButton::Right).Enable();
    }
    if (diffs.Has(D::RightDoorNotDisabled)) scene[E::RightDoor].SetEnabled(rightDoorWasEnabled);
    if (diffs.Has(D::HoleInFloor)) scene[E::Hole].SetTop(4795);
    if (diffs.Has(D::RightArrowLeftDisabled)) scene.Button(MoveButton::Right).Disable();
    if (diffs.Has(D::RightArrowEnabled)) scene.Button(MoveButton::Right).Enable();
    if (diffs.Has(D::LeftDoorEnabled)) scene[E::LeftDoor].Enable();
    if (diffs.Has(D::KeyShownWhateverFlag)) scene[E::RoomKey].Show();

    state.Room = static_cast<Int>(destination.room);
    state.Floor = static_cast<Int>(destination.floor);
    state.SceneBusy = 0;
    // Moves::Move zeroed this flag on leaving, so it has to be set again here: after Back from 1/2
    // to 1/1, Forward can pass its guard.
    if (diffs.Has(D::MiddleDoorOpenSet)) state.MiddleDoorOpen = 1;
    return true;
}

}  // namespace quorvane
