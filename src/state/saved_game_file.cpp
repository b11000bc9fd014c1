#include "state/saved_game_file.h"

#include <exception>

namespace quorvane {

namespace {
constexpr int kNameRecord = 2;
constexpr int kFirstKeyRecord = 9;   // records 9 to 17: the nine keys in their fixed order

struct SavedInt {
    int record;
    Int SavedGame::*saved;
    Int GameState::*state;
};

// The saved game's Int records besides the keys.
constexpr SavedInt kSavedInts[] = {
    {3, &SavedGame::floor, &GameState::Floor},
    {4, &SavedGame::room, &GameState::Room},
    {5, &SavedGame::wellmanAsked, &GameState::WellmanAsked},
    {6, &SavedGame::stuckAtWell, &GameState::StuckAtWell},
    {7, &SavedGame::wellKeyIndex, &GameState::WellKeyIndex},
    {8, &SavedGame::trapSeconds, &GameState::TrapSeconds},
    {18, &SavedGame::moveCount, &GameState::MoveCount},
};
}  // namespace

SaveReadResult ParseSavedGame(const RecordFile& file, SavedGame& game) {
    const auto signature = file.ReadText(1);
    if (!signature || *signature != kSaveSignature) return SaveReadResult::NotOurs;
    const auto name = file.ReadText(kNameRecord);
    if (!name) return SaveReadResult::Damaged;
    SavedGame read;
    read.playerName = *name;
    for (const SavedInt& field : kSavedInts) read.*field.saved = file.ReadInt(field.record);
    for (int i = 0; i < 9; ++i) read.keys[i] = file.ReadInt(kFirstKeyRecord + i);
    game = read;
    return SaveReadResult::Loaded;
}

bool WriteSavedGame(const SavedGame& game, RecordFile& file) {
    if (game.playerName.size() > RecordFile::kMaxTextLength) return false;
    // The records are put into the file's bytes, which are then written whole, in order.
    file.WriteText(1, kSaveSignature);
    file.WriteText(kNameRecord, game.playerName);
    for (const SavedInt& field : kSavedInts) file.WriteInt(field.record, game.*field.saved);
    for (int i = 0; i < 9; ++i) file.WriteInt(kFirstKeyRecord + i, game.keys[i]);
    return true;
}

SaveReadResult LoadSavedGameFile(const std::string& path, SavedGame& game) {
    try {
        const auto file = RecordFile::Read(path);
        return file ? ParseSavedGame(*file, game) : SaveReadResult::Damaged;
    } catch (const std::exception&) {
        return SaveReadResult::Damaged;
    }
}

SaveReadResult CheckSavedGameFile(const std::string& path) {
    try {
        const auto file = RecordFile::Read(path);
        if (!file) return SaveReadResult::Damaged;
        return file->ReadText(1) == std::optional<std::string>(kSaveSignature) ? SaveReadResult::Loaded
                                                                               : SaveReadResult::NotOurs;
    } catch (const std::exception&) {
        return SaveReadResult::Damaged;
    }
}

bool SaveSavedGameFile(const SavedGame& game, const std::string& path) {
    try {
        // The new file starts from the old one's bytes, so records past the game's are kept.
        RecordFile file;
        if (PathExists(path)) {
            auto old = RecordFile::Read(path);
            if (!old) return false;
            file = std::move(*old);
        }
        return WriteSavedGame(game, file) && file.Save(path);
    } catch (const std::exception&) {
        return false;
    }
}

SavedGame SavedGameOf(const GameState& state) {
    SavedGame game;
    game.playerName = state.PlayerName;
    for (const SavedInt& field : kSavedInts) game.*field.saved = state.*field.state;
    for (int i = 0; i < 9; ++i) game.keys[i] = state.*kKeyItems[i].flag;
    return game;
}

void ApplySavedGame(const SavedGame& game, GameState& state) {
    state.PlayerName = game.playerName;
    for (const SavedInt& field : kSavedInts) state.*field.state = game.*field.saved;
    for (int i = 0; i < 9; ++i) state.*kKeyItems[i].flag = game.keys[i];
}

}  // namespace quorvane
