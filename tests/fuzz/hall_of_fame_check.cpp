// "Quor.dat": the table read as its records stand, a winner entered where the rules say, and the
// table written back over the old bytes.
#include <algorithm>

#include "frontend/hall_of_fame_file.h"
#include "fuzz_checks.h"
#include "state/record_file.h"

namespace quorvane {

namespace {
constexpr std::size_t kRecord = RecordFile::kRecordLength;

// What the table's records say, read here byte by byte.
HallOfFameEntry EntryOf(const unsigned char* data, std::size_t size, int rank) {
    HallOfFameEntry entry;
    const std::size_t at = static_cast<std::size_t>(rank) * kRecord;
    const std::size_t length = ByteOf(data, size, at) | (ByteOf(data, size, at + 1) << 8);
    if (length <= RecordFile::kMaxTextLength) {
        for (std::size_t i = 0; i < length; ++i) entry.name += static_cast<char>(ByteOf(data, size, at + 2 + i));
    }
    entry.score = static_cast<Int>(IntAt(data, size, 11 + rank));
    return entry;
}

bool Same(const HallOfFameEntry& a, const HallOfFameEntry& b) { return a.name == b.name && a.score == b.score; }

std::string CheckInsertion(const HallOfFameTable& before, const HallOfFameTable& after, std::optional<int> rank, Int score) {
    if (!rank) {
        for (int k = 0; k < 10; ++k) {
            if (before[k].score < score) return "a score that beats rank " + std::to_string(k + 1) + " did not enter";
            if (!Same(before[k], after[k])) return "a score that did not enter changed the table";
        }
        return {};
    }
    for (int k = 0; k < *rank; ++k) {
        if (before[k].score < score) return "a score entered below one it beats";
        if (!Same(before[k], after[k])) return "a rank above the new one changed";
    }
    if (after[*rank].name != "Winner" || after[*rank].score != score) return "the winner is not at its rank";
    for (int k = *rank + 1; k < 10; ++k) {
        if (!Same(before[k - 1], after[k])) return "the ranks below did not move down by one";
    }
    return {};
}
}  // namespace

std::string CheckHallOfFameInput(const unsigned char* data, std::size_t size) {
    const std::string path = ScratchFile("Quor.dat", data, size);
    const HallOfFameFile file(path);
    const auto table = file.Read();
    if (!table) return "a table within the size limit was refused";
    for (int rank = 0; rank < 10; ++rank) {
        if (!Same((*table)[rank], EntryOf(data, size, rank))) return "rank " + std::to_string(rank + 1) + " is misread";
    }

    HallOfFameTable after = *table;
    const auto score = static_cast<Int>(ByteOf(data, size, size ? size - 1 : 0) | (ByteOf(data, size, 0) << 8));
    const auto rank = InsertScore(after, "Winner", score);
    if (std::string failure = CheckInsertion(*table, after, rank, score); !failure.empty()) return failure;

    if (!file.Write(after)) return "the table could not be written back";
    const auto again = file.Read();
    if (!again) return "the written table does not read";
    for (int k = 0; k < 10; ++k) {
        if (!Same((*again)[k], after[k])) return "the written table reads back otherwise";
    }
    // Every byte that no name or score reaches stays as it was; the file never grows shorter.
    const auto bytes = RecordFile::Read(path)->Bytes();
    if (bytes.size() != std::max(size, 19 * kRecord + 2)) return "the write changed the file length wrongly";
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const std::size_t record = at / kRecord + 1;
        const std::size_t within = at % kRecord;
        const bool written = record <= 10 ? within < 2 + after[record - 1].name.size() : record <= 20 && within < 2;
        if (!written && bytes[at] != ByteOf(data, size, at)) return "the write changed byte " + std::to_string(at);
    }
    return {};
}

}  // namespace quorvane
