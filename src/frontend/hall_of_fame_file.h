#pragma once
// The Hall of Fame's table: ten names (records 1 to 10) and ten scores (records 11 to 20) in
// "Quor.dat" of the current folder.

#include <array>
#include <optional>
#include <string>

#include "state/game_state.h"

namespace quorvane {

struct HallOfFameEntry {
    Text name;
    Int score = 0;
};

using HallOfFameTable = std::array<HallOfFameEntry, 10>;

class HallOfFameFile {
public:
    explicit HallOfFameFile(std::string path = "Quor.dat") : path_(std::move(path)) {}

    // The table; a missing file is an empty table, an unreadable one (any error) is none.
    std::optional<HallOfFameTable> Read() const;
    // Writes all twenty records, durably; a name that does not fit its record is cut to fit.
    bool Write(const HallOfFameTable& table) const;
    // Leaves an empty file where there was none.
    void CreateIfMissing() const;

private:
    std::string path_;
};

// The rank a score enters at: the first whose stored score is strictly lower, if any.
std::optional<int> InsertScore(HallOfFameTable& table, const Text& name, Int score);

}  // namespace quorvane
