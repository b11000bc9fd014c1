#pragma once
// The About box's tips of the day, numbered 1 to 34.

#include <string>

namespace quorvane {

inline constexpr int kTipCount = 34;

// Tip n, for n from 1 to kTipCount.
const std::string& TipOfTheDay(int n);

}  // namespace quorvane
