#pragma once
// The saved game: eighteen records of a record file, the version signature first.

#include <array>
#include <string>

#include "state/game_state.h"
#include "state/record_file.h"

namespace quorvane {

inline constexpr const char* kSaveSignature = "The Quorvane Version 3.0";
inline constexpr const char* kSavedGameFilter = "Quorvane Files (*.qrv)|*.qrv|";
inline constexpr const char* kSaveErrorMessage = "An error has occured with saving this file.";
inline constexpr const char* kLoadErrorMessage = "An error has occured with loading this file.";
inline constexpr const char* kNotOursMessage = "This file requires a previous version of The Quorvane.";

struct SavedGame {
    Text playerName;
    Int floor = 0, room = 0;
    Int wellmanAsked = 0, stuckAtWell = 0, wellKeyIndex = 0;
    Int trapSeconds = 0;
    std::array<Int, 9> keys{};   // in the fixed key order
    Int moveCount = 0;
};

enum class SaveReadResult { Loaded, NotOurs, Damaged };

// Reads the whole file before anything is used: a file of another program, or one whose texts
// run past their records, gives no game.
SaveReadResult ParseSavedGame(const RecordFile& file, SavedGame& game);

// The saved records written over the old content, which stays where they do not reach.
// False when the name does not fit its record.
bool WriteSavedGame(const SavedGame& game, RecordFile& file);

// The file at path: read whole, then parsed. One that cannot be read (missing, not a regular
// file, too large, no memory for it) is Damaged. Signature only: the main menu's check.
SaveReadResult LoadSavedGameFile(const std::string& path, SavedGame& game);
SaveReadResult CheckSavedGameFile(const std::string& path);
// The game written durably over the file at path, starting from its old bytes. False on any
// failure, the file then left as it was.
bool SaveSavedGameFile(const SavedGame& game, const std::string& path);

SavedGame SavedGameOf(const GameState& state);
void ApplySavedGame(const SavedGame& game, GameState& state);

}  // namespace quorvane
