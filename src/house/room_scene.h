#pragma once
// Puts a room table row's scene into the view: the pieces, the props, the exits and the effects.
// The scene put (LoadRoom), the moves and the lobby redraw each clear the view their own way first.

#include "house/room_table.h"
#include "house/scene.h"
#include "platform/runtime.h"
#include "state/game_state.h"

namespace quorvane {

// The row's guard on the game state, tested before anything of the row is applied.
bool RowMatches(const RoomRow& row, const GameState& state);

// Effects of a row that an arrival leaves out.
struct EffectsLeftOut {
    bool lockedLobbySound = false;   // "Quor10.Wav" of the lobby 8/4
    bool delayedSound = false;       // the start of DelayedSoundTimer
    bool pianoTuneStop = false;      // the piano room's neighbours' stop of "Quor6.Mid" and loop start
};

// Applies a matching row; SceneBusy and the position are the caller's.
void PutRoomRow(const RoomRow& row, Scene& scene, GameState& state, platform::Runtime& runtime,
                EffectsLeftOut leftOut = {});

// The key flag a KeyFlag names.
Int& KeyFlagOf(GameState& state, KeyFlag key);

// The movement button of an exit letter (F, R, L, B, U, D).
platform::Control& ExitButton(Scene& scene, char exit);

}  // namespace quorvane
