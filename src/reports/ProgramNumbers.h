#pragma once
// How the summary tells that two program-number texts name the same horse. A slot holds a
// horse when its text, without the blanks at both ends, is not empty: "5", "1A" and an
// also-eligible entry "AE" all do. A slot without a horse matches nothing, not even another
// empty slot, so a missing selection or finisher never collects.

#include <string_view>

namespace reports {

// Whether the text holds a program number: it is not empty once the blanks at both ends are
// removed.
bool IsProgramNumber(std::string_view text);

// Whether two texts name the same horse: both hold a program number and they are equal
// character for character once the blanks at both ends are removed, letters and case kept
// ("1A" and "1" differ, "ae" and "AE" differ, " 5" and "5 " do not). Every comparison of the
// summary uses it, and so does Record, so the win counts and the stars archive always agree.
bool SameProgramNumber(std::string_view a, std::string_view b);

}  // namespace reports
