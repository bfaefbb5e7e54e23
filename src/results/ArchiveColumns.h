#pragma once
// The columns that Record writes a card into: the fixed-width line of HRA.ini, which the
// betting profiles, the tracks profile and the summary's recorded-card check read by column,
// and the bet lines of Stars5.ini. A value wider than its column of HRA.ini would push every
// later column of its line to the right, and every later reading of the archive would take the
// card's figures from the wrong columns; so Record checks each value of that line against its
// column before anything is written, and refuses a card whose value does not fit. Nothing reads
// Stars5.ini by column: its figures are written as their patterns write them, a wider one
// (odds of 100.00, a return of 1000.00) taking the room it needs.

#include <array>
#include <optional>
#include <string>

#include "reports/SummaryColumns.h"

namespace app {

class Form1;

namespace results {

// A total of HRA.ini: the summary grid column it is copied from (its totals row), the width
// it is right-aligned in, and the bet type it totals.
struct ArchiveTotal {
    int column;
    long width;
    const char* betType;
};

// The totals in the order HRA.ini holds them, from column 38 on: Win, Place and Show, the
// five exactas and the three trifectas nine wide, then the superfectas ten wide, in the
// archive's order (grid columns 26, 28, 27).
inline constexpr std::array<ArchiveTotal, 14> kArchiveTotals = {{
    {reports::kColWin, 9, "Win"},
    {reports::kColPlace, 9, "Place"},
    {reports::kColShow, 9, "Show"},
    {reports::kColE1over2, 9, "E1/2"},
    {reports::kColE1to2, 9, "E1-2"},
    {reports::kColE1over23, 9, "E1/2-3"},
    {reports::kColE1to3, 9, "E1-2-3"},
    {reports::kColE1to4, 9, "E1-2-3-4"},
    {reports::kColT1over23, 9, "T1/2-3"},
    {reports::kColT1over234, 9, "T1/2-3-4"},
    {reports::kColT1to3, 9, "T1-2-3"},
    {reports::kColS1over234, 10, "S1/2-3-4"},
    {reports::kColS1to4, 10, "S1-2-3-4"},
    {reports::kColS2over134, 10, "S2-1/3-4"},
}};

// The width HRA.ini gives the total of summary grid column `column` (0 for a column whose
// total it does not hold).
constexpr long ArchiveTotalWidth(int column) {
    for (const ArchiveTotal& total : kArchiveTotals)
        if (total.column == column) return total.width;
    return 0;
}

// The width of the totals that a price of each kind is added into: the finish prices (win,
// place and show), the exacta, the trifecta and the superfecta.
inline constexpr long kFinishPriceTotalWidth = ArchiveTotalWidth(reports::kColWin);
inline constexpr long kExactaTotalWidth = ArchiveTotalWidth(reports::kColE1over2);
inline constexpr long kTrifectaTotalWidth = ArchiveTotalWidth(reports::kColT1over23);
inline constexpr long kSuperfectaTotalWidth = ArchiveTotalWidth(reports::kColS1over234);

// Whether an amount, written as the summary writes its totals (two decimals, "1234.50"),
// fits `width` columns.
bool AmountFits(double amount, long width);

// The decimal odds of a morning line such as 5/2, 10/1 or 11/10, as Stars5.ini gives them: the
// numerator over the whole number after the "/", cut to five characters and written with two
// decimals. nullopt when the line gives no odds (no "/", nothing above 0 after it: "EVEN",
// "9/0", empty).
std::optional<std::string> DecimalOdds(const std::string& morningLine);

// The return of race `race`'s flat $12 bet on its top pick, as Stars5.ini gives it (six times
// the price the pick won at, " ###.00  "); nullopt when the top pick did not win. `first` and
// `winner` are the race's cells of the summary grid: its first selection and its official
// winner.
std::optional<std::string> TopPickReturn(const Form1& w, int race, const std::string& first,
                                         const std::string& winner);

// The message that refuses the card when one of the values Record would write into HRA.ini
// does not fit its column: it names the value, its column and, for a total, the race that paid
// the most into it. nullopt when every value fits. Reads what Record reads: the race count, the
// win counts and the summary grid's totals.
std::optional<std::string> ValueTooWideForResultsArchive(const Form1& w);

}  // namespace results
}  // namespace app
