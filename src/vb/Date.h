#pragma once
// Calendar dates as day numbers, for the recency tests of past lines.

#include <string_view>

namespace vb {

// Day number of an eight-digit date yyyymmdd (year 1-4, month 5-6, day 7-8). A text that is
// not such a date (too short, not digits, month 13, day 32, 30 February, ...) raises
// TypeMismatch.
long DayNumber(std::string_view yyyymmdd);

// DateDiff in days: later minus earlier.
long DaysBetween(std::string_view earlierYmd, std::string_view laterYmd);

}  // namespace vb
