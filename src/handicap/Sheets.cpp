/*
 * Builds what the card's sheets share: a month-day-year date from eight digits, the seven header
 * lines each sheet opens with, and the card's race count, found by scanning every race and post
 * for a named entry.
 */
#include "handicap/Sheets.h"

#include "model/CardLimits.h"
#include "vb/Error.h"
#include "vb/Text.h"

namespace handicap {

std::string monthDayYear(std::string_view yyyymmdd) {
    return vb::Mid(yyyymmdd, 5, 2) + "-" + vb::Right(yyyymmdd, 2) + "-" + vb::Left(yyyymmdd, 4);
}

void printSheetHeader(vb::FileSlots& files, int slot, std::string_view title,
                      std::string_view trackLine, std::string_view cardDate) {
    for (std::string_view line :
         {title, kNoticeLine, kUrlLine, kEmailLine, trackLine, cardDate, std::string_view()})
        vb::skip([&] { files.Print(slot, line); });
}

int cardRaceCount(const model::RaceCardModel& card) {
    int count = 0;
    // Races are scanned upward, so count ends as the highest race with any named entry: entries
    // only in races 1 and 4 give 4, even though races 2 and 3 are empty.
    for (int race = model::kFirstRace; race <= model::kLastRace; ++race)
        for (int entry = model::kFirstEntry; entry <= model::kLastEntry; ++entry)
            if (!card.HorseName(race, entry).str().empty()) count = race;
    return count;
}

}  // namespace handicap
