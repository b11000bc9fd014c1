#include "frontend/hall_of_fame_file.h"

#include <exception>

#include "state/record_file.h"

namespace quorvane {

std::optional<HallOfFameTable> HallOfFameFile::Read() const {
    try {
        HallOfFameTable table{};
        if (!PathExists(path_)) return table;
        const auto file = RecordFile::Read(path_);
        if (!file) return std::nullopt;
        for (int rank = 0; rank < 10; ++rank) {
            // A name whose length runs past its record reads as no name rather than as garbage.
            table[rank].name = file->ReadText(rank + 1).value_or("");
            table[rank].score = file->ReadInt(11 + rank);
        }
        return table;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool HallOfFameFile::Write(const HallOfFameTable& table) const {
    try {
        RecordFile file;
        if (PathExists(path_)) {
            auto old = RecordFile::Read(path_);
            if (!old) return false;
            file = std::move(*old);
        }
        for (int rank = 0; rank < 10; ++rank) {
            file.WriteText(rank + 1, table[rank].name.substr(0, RecordFile::kMaxTextLength));
            file.WriteInt(11 + rank, table[rank].score);
        }
        return file.Save(path_);
    } catch (const std::exception&) {
        return false;
    }
}

void HallOfFameFile::CreateIfMissing() const {
    if (!PathExists(path_)) RecordFile().Save(path_);
}

// Ties rank below earlier entries: 8000 against 9000, 8000, 7000 enters at rank 2. The rows below
// move down from the bottom up, so none is overwritten before it is copied, and the tenth drops
// out.
std::optional<int> InsertScore(HallOfFameTable& table, const Text& name, Int score) {
    for (int rank = 0; rank < 10; ++rank) {
        if (table[rank].score < score) {
            for (int below = 9; below > rank; --below) table[below] = table[below - 1];
            table[rank] = {name, score};
            return rank;
        }
    }
    return std::nullopt;
}

}  // namespace quorvane
