#pragma once
// The forms in which a pick's values enter its race's pick tables (PickPower, PickName,
// PickDriver): the ranking records every pick in them, and a recalled card records in them
// the picks its file does not keep.

#include <string>
#include <string_view>

namespace handicap {

// The width a pick's name is filled out to.
inline constexpr long kPickNameWidth = 20;

// The power rating with one decimal and no leading blanks ("##.0").
std::string pickPower(std::string_view rating);
// The entry's name filled out to 20 characters. The blanks after the name are not part of it:
// the condensed program fills names out to 30 for its own lines, and a pick ranked after that
// (an edit, a recalled card) shows the same name as one ranked before.
std::string pickName(std::string_view horseName);
// The driver right-aligned in 15, a blank and the driver's rating: today's driver as the Start
// run read it or a driver change set it, else (a recalled card, whose file keeps only the
// "Todays Dr" text) that text.
std::string pickDriver(std::string_view horseDriver, std::string_view todaysDriver,
                       std::string_view driverRating);

}  // namespace handicap
