#include "state/saved_game_file.h"

namespace quorvane {

SaveReadResult ParseSavedGame(const RecordFile& file, SavedGame& game) {
    const auto signature = file.ReadText(1);
    if (!signature || *signature != kSaveSignature) return SaveReadResult::NotOurs;
    const auto name = file.ReadText(2);
    if (!name) return SaveReadResult::Damaged;
    SavedGame read;
    read.playerName = *name;
    read.floor = file.ReadInt(3);
    read.room = file.ReadInt(4);
    read.wellmanAsked = file.ReadInt(5);
    read.stuckAtWell = file.ReadInt(6);
    read.wellKeyIndex = file.ReadInt(7);
    read.trapSeconds = file.ReadInt(8);
    for (int i = 0; i < 9; ++i) read.keys[i] = file.ReadInt(9 + i);
    read.moveCount = file.ReadInt(18);
    game = read;
    return SaveReadResult::Loaded;
}

bool WriteSavedGame(const SavedGame& game, RecordFile& file) {
    if (game.playerName.size() > RecordFile::kMaxTextLength) return false;
    file.WriteText(1, kSaveSignature);
    file.WriteText(2, game.playerName);
    file.WriteInt(3, game.floor);
    file.WriteInt(4, game.room);
    file.WriteInt(5, game.wellmanAsked);
    file.WriteInt(6, game.stuckAtWell);
    file.WriteInt(7, game.wellKeyIndex);
    file.WriteInt(8, game.trapSeconds);
    for (int i = 0; i < 9; ++i) file.WriteInt(9 + i, game.keys[i]);
    file.WriteInt(18, game.moveCount);
    return true;
}

SavedGame SavedGameOf(const GameState& state) {
    SavedGame game;
    game.playerName = state.PlayerName;
    game.floor = state.Floor;
    game.room = state.Room;
    game.wellmanAsked = state.WellmanAsked;
    game.stuckAtWell = state.StuckAtWell;
    game.wellKeyIndex = state.WellKeyIndex;
    game.trapSeconds = state.TrapSeconds;
    for (int i = 0; i < 9; ++i) game.keys[i] = state.*kKeyItems[i].flag;
    game.moveCount = state.MoveCount;
    return game;
}

void ApplySavedGame(const SavedGame& game, GameState& state) {
    state.PlayerName = game.playerName;
    state.Floor = game.floor;
    state.Room = game.room;
    state.WellmanAsked = game.wellmanAsked;
    state.StuckAtWell = game.stuckAtWell;
    state.WellKeyIndex = game.wellKeyIndex;
    state.TrapSeconds = game.trapSeconds;
    for (int i = 0; i < 9; ++i) state.*kKeyItems[i].flag = game.keys[i];
    state.MoveCount = game.moveCount;
}

}  // namespace quorvane
