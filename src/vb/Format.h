#pragma once
// Format(value, pattern): "@" text patterns and "#", "0", ".", "%" number patterns.

#include <string>
#include <string_view>

namespace vb {

// How an "@" pattern writes the empty text: as many blanks as there are "@" (the sheets and
// the card's tables), or nothing (the reports). Each caller says which.
enum class EmptyAt { Blanks, Nothing };

// Number patterns ("##.0", "#.#00", ".###", "######.00", "###", "###.0%", "0.00", ...):
// "#" is a digit only where the number has one, "0" always a digit; the number is rounded at
// the pattern's last decimal place, a half away from zero, on its decimal form of 15
// significant digits (72.45 through "###.0" gives 72.5); no leading "0" unless the pattern
// forces one (0.5 through "##.0" gives ".5"; 0 through "######.00" gives ".00" and through
// "###" the empty text); a "0" before "#" forces those digits too ("0#" writes 5 as 05); a
// "%" multiplies by 100 first and is written where it stands; a negative number gets "-"
// before everything, unless all its digits round to zeros (-0.04 through "##.0" gives
// ".0"); other characters are written where they stand (a backslash or double quotes make
// "#", "0", "." and "@" literal too). An empty pattern writes CStr's text; an "@" pattern
// writes CStr's text aligned.
std::string Format(double value, std::string_view pattern);

// Format of a text: with an "@" pattern the text is right-aligned in as many positions as
// there are "@" (a longer text stays whole; characters after the last "@" follow the text);
// with a number pattern a text that is a number (IsNumeric) is formatted as that number and
// any other text, the empty text included, passes unchanged.
std::string Format(std::string_view text, std::string_view pattern,
                   EmptyAt empty = EmptyAt::Blanks);

}  // namespace vb
