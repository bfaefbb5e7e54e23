#pragma once
// The race-card file (".pmd" in the Race Cards folder): the saved card's entries, selections
// and finishers, payoffs and picks, one value a line in the layout of RaceCardLayout.h. Written
// by Save_It, read by the recall.

#include <string>
#include <vector>

#include "model/RaceCardModel.h"

namespace racecard {

// The bytes of the race-card file of the card the model holds: 13,179 lines, each ending in
// CR LF. Writing brings two values into the form the file keeps, in the model as well:
// - an entry's class rating (BestClassRating) becomes "--" when its class begins with "Q" or
//   the rating is exactly "-99", and is then trimmed of blanks;
// - a race's RaceLabelDistance becomes its label followed directly by its distance.
std::string raceCardBytes(model::RaceCardModel& m);

// Reads the lines of a race-card file into the model, each value into the field it was
// written from, and splits each race's label and distance again. Lines beyond the layout's
// 13,179 are not read; a field whose line is missing keeps its value. Sets RaceCount to 0 and
// every RecentLineCount and RecentLineCount50 to 0 first, for the recall to fill again.
void readRaceCard(model::RaceCardModel& m, const std::vector<std::string>& lines);

// Whether any line the card is read from (the first 13,179) holds a value: one character or
// more, quoted or not. A file of empty or blank lines and empty texts holds no card.
bool raceCardHoldsValues(const std::vector<std::string>& lines);

}  // namespace racecard
