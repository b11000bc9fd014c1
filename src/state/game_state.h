#pragma once
// The one record of the game that every window reads and writes. Texts are byte strings in the
// single-byte code page (Windows-1252); they become Unicode only where the screen shows them.
// SaveFileName is a path and keeps the file system's own bytes.

#include <cstdint>
#include <string>

namespace quorvane {

using Int = std::int16_t;
using Text = std::string;

struct GameState {
    Int FinaleCodeUsed = 0;
    Int MoveCount = 0;
    Int DigitLockSolved = 0;
    Int ThunderRoll = 0;
    Int GameSaved = 0;
    Int AfterSaveAction = 0;
    Int JustLoaded = 0;
    Int WindowReloading = 0;
    Int LeftDoorOpen = 0;
    Int RightDoorOpen = 0;
    Int MiddleDoorOpen = 0;
    Int SceneBusy = 0;
    Int TrapSeconds = 0;
    Text NoteText;
    Int HasLaundryKey = 0;
    Int HasDoorKey1 = 0;
    Int HasSecretKey = 0;
    Int HasDoorKey2 = 0;
    Int HasWellKey = 0;
    Int HasTowerKey = 0;
    Int HasClosetKey = 0;
    Int HasDoorKey3 = 0;
    Int HasTreasureKey = 0;
    Int WellmanAsked = 0;
    Int StuckAtWell = 0;
    Int WellKeyIndex = 0;
    Int SnakeHits = 0;
    Int SnakeKilled = 0;
    Text MusicFile;
    Text CurrentMusic;
    Text SoundFile;
    Int Score = 0;
    Text PlayerName;
    Int HallOfFameViewOnly = 0;
    Int Floor = 0;
    Int Room = 0;
    Int SoundOn = 0;
    Int MusicChoice = 0;
    Int ThunderOn = 0;
    Int LoadOnStart = 0;
    Text SaveFileName;
    Int MapJumpMade = 0;
    Int MapRedrawPending = 0;
    Int LastMapCell = 0;
};

// The nine keys in their fixed order: the items list after a load, the saved game, all-keys mode.
struct KeyItem {
    const char* text;
    Int GameState::*flag;
};
inline constexpr KeyItem kKeyItems[] = {
    {"Laundry Key", &GameState::HasLaundryKey}, {"Door Key #1", &GameState::HasDoorKey1},
    {"Secret Key", &GameState::HasSecretKey},   {"Door Key #2", &GameState::HasDoorKey2},
    {"Well Key", &GameState::HasWellKey},       {"Tower Key", &GameState::HasTowerKey},
    {"Closet Key", &GameState::HasClosetKey},   {"Door Key #3", &GameState::HasDoorKey3},
    {"Treasure Key", &GameState::HasTreasureKey},
};

// The game-start reset: New Game, and the main menu's Load Game before its dialog.
void ResetGameState(GameState& state);
// The reset at every load of the game window.
void ResetPlayState(GameState& state);

// Counters stop at the top of their range instead of wrapping round.
inline void CountUp(Int& counter) {
    if (counter < INT16_MAX) ++counter;
}

// The immortal player's hidden name, compared case-sensitively.
inline constexpr const char* kImmortalCode = "qrvimm4";
inline bool IsImmortal(const GameState& state) { return state.PlayerName == kImmortalCode; }

}  // namespace quorvane
