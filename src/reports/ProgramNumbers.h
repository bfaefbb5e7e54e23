#pragma once
// How the summary tells that two program-number texts name the same horse. A text that holds
// no program number (empty, or not starting with a number above 0) names no horse and matches
// nothing, not even another empty text, so a missing selection or finisher never collects.

#include <string_view>

namespace reports {

// Whether the text holds a program number: its leading number (blanks skipped) is above 0.
bool IsProgramNumber(std::string_view text);

// Whether two texts name the same horse: both are program numbers and equal character for
// character once the blanks at both ends are removed ("1A" and "1" differ, " 5" and "5 " do
// not). Every comparison of the summary uses it, and Record decides a top pick's win the
// same way, so the win counts and the stars archive always agree.
bool SameProgramNumber(std::string_view a, std::string_view b);

}  // namespace reports
