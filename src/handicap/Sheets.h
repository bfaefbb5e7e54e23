#pragma once
// What the card's sheets (selection sheet, star races, key-horse sheet, condensed program,
// entries list) have in common: their file numbers, the texts of their headers and the card's
// own count of races. (Their file names come from Form1::CardViewerFile, as the viewers'.)

#include <string>
#include <string_view>

#include "model/RaceCardModel.h"
#include "vb/Files.h"

namespace handicap {

// File numbers of the sheets in the window's file slots, clear of the numbers the Start run
// and the viewers use. Every sheet is complete on disk and its number free again when the
// procedure that writes it returns (closing a number that is not open does nothing, so a
// caller that closes one of them afterwards is safe).
constexpr int kCondensedProgramFile = 11;
constexpr int kStarRacesFile = 12;
constexpr int kSelectionSheetFile = 13;
constexpr int kKeyHorseSheetFile = 14;
constexpr int kEntriesListFile = 15;
constexpr int kPrintedProgramFile = 16;

// The notice line of the sheet headers.
inline constexpr std::string_view kNoticeLine = "Copyright (c) Trotwise. All rights reserved.";
// The address lines of the sheet headers: the program publishes no address, so the prefixes
// stand alone.
inline constexpr std::string_view kUrlLine = "URL: ";
inline constexpr std::string_view kEmailLine = "email: ";

// A date held as eight digits year, month, day, written month-day-year ("20191020" gives
// "10-20-2019"): characters 5-6, "-", the last two, "-", the first four.
std::string monthDayYear(std::string_view yyyymmdd);

// The seven header lines of the selection sheet, Stars.txt and the key-horse sheet: the
// title, the notice, the address lines, the track line (track code, a blank, its
// description), the card date month-day-year and an empty line. A line that cannot be
// written is skipped.
void printSheetHeader(vb::FileSlots& files, int slot, std::string_view title,
                      std::string_view trackLine, std::string_view cardDate);

// The card's own count of races: the highest race 1..23 that has an entry in posts 1..12;
// 0 when no race has one. A race without running lines (whose race button stays hidden)
// still counts, so it does not drop the card's last race from the sheets.
int cardRaceCount(const model::RaceCardModel& card);

}  // namespace handicap
