#pragma once
// The forms in which a pick's values enter its race's pick tables (PickPower, PickName,
// PickDriver): the ranking records the picks in them, and a recalled card records in them
// the picks its file does not keep.

#include <string>
#include <string_view>

namespace handicap {

// The width a pick's name is filled out to.
inline constexpr long kPickNameWidth = 20;

// The power rating with one decimal and no leading blanks ("##.0").
std::string pickPower(std::string_view rating);
// A pick's name as the Start run's ranking records it, before the condensed program fills the
// names it prints out to 30: the entry's name filled out to 20 characters. A recalled card,
// whose file keeps the widened name, records its fifth pick in this form; a ranking after the
// Start run (an edit) takes the entry's name as it stands, widened or not.
std::string pickName(std::string_view horseName);
// The driver right-aligned in 15, a blank and the driver's rating: today's driver as the Start
// run read it or a driver change set it, else (a recalled card, whose file keeps only the
// "Todays Dr" text) that text.
std::string pickDriver(std::string_view horseDriver, std::string_view todaysDriver,
                       std::string_view driverRating);

}  // namespace handicap
