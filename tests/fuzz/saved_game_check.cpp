#include "fuzz_checks.h"

#include <algorithm>
#include <vector>

#include "state/saved_game_file.h"
#include "state/settings_file.h"

namespace quorvane {

namespace {
constexpr std::size_t kRecord = RecordFile::kRecordLength;
// A saved game ends with the move count, two bytes at the start of record 18.
constexpr std::size_t kSavedGameEnd = 17 * kRecord + 2;

bool SameGame(const SavedGame& a, const SavedGame& b) {
    return a.playerName == b.playerName && a.floor == b.floor && a.room == b.room &&
           a.wellmanAsked == b.wellmanAsked && a.stuckAtWell == b.stuckAtWell &&
           a.wellKeyIndex == b.wellKeyIndex && a.trapSeconds == b.trapSeconds && a.keys == b.keys &&
           a.moveCount == b.moveCount;
}

// What the caller held before the parse; a file that fails must leave it exactly so.
SavedGame Untouched() {
    SavedGame game;
    game.playerName = "untouched";
    game.floor = game.room = game.wellmanAsked = game.stuckAtWell = game.wellKeyIndex = -7;
    game.trapSeconds = game.moveCount = -7;
    game.keys.fill(-7);
    return game;
}

// The bytes a saved game puts down: both texts with their lengths, and the Ints of records 3 to 18.
bool WrittenBySave(std::size_t at, std::size_t nameLength) {
    const std::size_t record = at / kRecord + 1;
    const std::size_t within = at % kRecord;
    if (record == 1) return within < 2 + std::char_traits<char>::length(kSaveSignature);
    if (record == 2) return within < 2 + nameLength;
    return record <= 18 && within < 2;
}

std::string CheckReader(const RecordFile& file, std::size_t size) {
    for (int record = SettingsFile::kSound; record <= SettingsFile::kThunder; ++record) {
        const std::int16_t value = file.ReadInt(record);
        if ((record - 1) * kRecord >= size && value != 0) return "a setting past the end is not 0";
    }
    for (int record = 1; record <= 20; ++record) {
        const auto text = file.ReadText(record);
        const std::uint16_t length = file.ReadLength(record);
        if (text.has_value() != (length <= RecordFile::kMaxTextLength)) {
            return "text " + std::to_string(record) + " is read against its length field";
        }
        if (text && text->size() != length) return "text " + std::to_string(record) + " has the wrong length";
        if ((record - 1) * kRecord >= size && (!text || !text->empty())) {
            return "text " + std::to_string(record) + " past the end is not empty";
        }
    }
    return {};
}

std::string CheckRoundTrip(const RecordFile& file, const SavedGame& game) {
    if (game.playerName.size() > RecordFile::kMaxTextLength) return "a loaded name does not fit its record";

    RecordFile copy = file;
    if (!WriteSavedGame(game, copy)) return "a loaded game does not write back";
    SavedGame again = Untouched();
    if (ParseSavedGame(copy, again) != SaveReadResult::Loaded) return "a written game does not load";
    if (!SameGame(again, game)) return "a written game loads differently";

    // The save goes over the old content: everything it does not write stays, nothing is cut off,
    // and the bytes it skips over in a grown file are zeros.
    const auto& before = file.Bytes();
    const auto& after = copy.Bytes();
    if (after.size() != std::max(before.size(), kSavedGameEnd)) return "a save changed the file length wrongly";
    for (std::size_t at = 0; at < after.size(); ++at) {
        if (WrittenBySave(at, game.playerName.size())) continue;
        const unsigned char old = at < before.size() ? before[at] : 0;
        if (after[at] != old) return "a save changed byte " + std::to_string(at) + " outside its records";
    }

    GameState state;
    ApplySavedGame(game, state);
    if (!SameGame(SavedGameOf(state), game)) return "the game state does not hold the loaded game";
    return {};
}
}  // namespace

std::string CheckRecordFileInput(const unsigned char* data, std::size_t size) {
    const RecordFile file = RecordFile::FromBytes(std::vector<unsigned char>(data, data + size));
    if (std::string failure = CheckReader(file, size); !failure.empty()) return failure;

    SavedGame game = Untouched();
    if (ParseSavedGame(file, game) != SaveReadResult::Loaded) {
        return SameGame(game, Untouched()) ? std::string() : "a file that failed to load changed the game";
    }
    return CheckRoundTrip(file, game);
}

}  // namespace quorvane
