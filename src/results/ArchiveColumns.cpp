// The columns of the two archives that Record appends a card to, the values Record computes
// for Stars5.ini, and the check that every value of a card fits its column.

#include "results/ArchiveColumns.h"

#include <cstdint>
#include <string_view>

#include "app/Form1.h"
#include "results/ResultsFile.h"
#include "vb/Error.h"
#include "vb/Format.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app::results {

namespace {

// Widths of HRA.ini's counts and of Stars5.ini's figures.
constexpr long kRaceCountWidth = 3;
constexpr long kWinCountWidth = 5;
constexpr long kSuperfectaRacesWidth = 3;
constexpr long kOddsWidth = 5;
constexpr long kReturnWidth = 8;

std::string refusal(const Form1& w, const std::string& reason) {
    return "The card " + CardBaseOf(w) + " cannot be recorded: " + reason +
           ".\n\nNothing was recorded.";
}

// "<what>, wider than the 9 columns that HRA.ini gives it", what naming the value.
std::string tooWide(const std::string& what, long width, std::string_view archive) {
    return what + ", wider than the " + vb::CStr(width) + " columns that " + std::string(archive) +
           " gives it";
}

// HRA.ini is read by column: a wider value would shift the card's later columns.
std::string tooWideForColumns(const std::string& what, long width) {
    return tooWide(what, width, "HRA.ini") +
           "; the profiles read HRA.ini by column and would misread the card from there on";
}

// The race that paid the most into a column of the summary grid, with what it paid; none
// when no race paid into it.
std::optional<std::string> largestPayment(const Form1& w, const forms::FlexGrid& grid, int column) {
    std::optional<std::string> found;
    double largest = 0;
    for (int race = 1; race <= w.RaceCount; ++race) {
        std::string paid;
        if (!vb::skip([&] { paid = vb::Trim(grid.TextMatrix(race, column)); })) break;
        if (vb::Val(paid) > largest) {
            largest = vb::Val(paid);
            found = "race " + RaceName(w, race) + " paid " + paid;
        }
    }
    return found;
}

// The counts and the totals of the card's line; its key is never wider than its 14 columns
// (Form1::CardArchiveKey).
std::optional<std::string> tooWideForResultsArchive(const Form1& w) {
    const auto count = [&](long value, long width,
                           const std::string& what) -> std::optional<std::string> {
        const std::string text = vb::CStr(value);
        if (vb::Len(text) <= width) return std::nullopt;
        return tooWideForColumns(what + " is " + text, width);
    };
    if (auto wide = count(w.RaceCount, kRaceCountWidth, "the race count")) return wide;
    const std::int16_t wins[] = {w.S1Wins, w.S2Wins, w.S3Wins, w.S4Wins};
    for (int k = 0; k < 4; ++k)
        if (auto wide = count(wins[k], kWinCountWidth, "the wins of S" + vb::CStr(k + 1L)))
            return wide;
    if (auto wide = count(w.SuperRaces, kSuperfectaRacesWidth, "the number of superfecta races"))
        return wide;

    std::optional<std::string> problem;
    vb::skip([&] {
        const forms::FlexGrid& grid = w.MSFlexGrid1(reports::kSummaryGrid);
        const int totals = w.SummaryTotalsRow();
        for (const ArchiveTotal& total : kArchiveTotals) {
            const std::string text = grid.TextMatrix(totals, total.column);
            if (vb::Len(text) <= total.width) continue;
            std::string what = "the " + std::string(total.betType) + " total is " + text;
            if (const auto paid = largestPayment(w, grid, total.column))
                what = *paid + ", and " + what;
            problem = tooWideForColumns(what, total.width);
            return;
        }
    });
    return problem;
}

// The odds and the return of each race's bet line. Its race number fits as the race count
// does, and its margin is cut to four characters.
std::optional<std::string> tooWideForStarsArchive(const Form1& w) {
    constexpr std::string_view kArchive = "Stars5.ini";
    for (int race = 1; race <= w.RaceCount; ++race) {
        std::string first, winner;
        if (!vb::skip([&] {
                first = w.MSFlexGrid1(reports::kSummaryGrid).TextMatrix(race, reports::kColS1);
                winner = w.MSFlexGrid1(reports::kSummaryGrid).TextMatrix(race, reports::kColR1);
            }))
            return std::nullopt;
        const std::string topPick = "the top pick of race " + RaceName(w, race);
        const std::string& morningLine = w.PickMorningLine(race, 1);
        if (const auto odds = DecimalOdds(morningLine); odds && vb::Len(*odds) > kOddsWidth)
            return tooWide(
                topPick + " has the odds " + *odds + " (morning line " + morningLine + ")",
                kOddsWidth, kArchive);
        // The return's figures: the pattern's blanks around them are not the value's.
        if (const auto won = TopPickReturn(w, race, first, winner)) {
            const std::string figures = vb::Trim(*won);
            if (vb::Len(figures) > kReturnWidth)
                return tooWide(topPick + " returns " + figures, kReturnWidth, kArchive);
        }
    }
    return std::nullopt;
}

}  // namespace

bool AmountFits(double amount, long width) {
    return vb::Len(vb::Format(amount, "###.#0")) <= width;
}

std::optional<std::string> DecimalOdds(const std::string& morningLine) {
    const std::string line = vb::Trim(morningLine);
    const long slash = vb::InStr(line, "/");
    if (slash == 0) return std::nullopt;
    const double denominator = vb::Val(vb::Mid(line, slash + 1));
    if (denominator <= 0) return std::nullopt;
    const double odds = vb::Val(vb::Left(line, slash - 1)) / denominator;
    return vb::Format(vb::Left(vb::CStr(odds), 5), "##.00");
}

std::optional<std::string> TopPickReturn(const Form1& w, int race, const std::string& first,
                                         const std::string& winner) {
    // The top pick's win, and the price it won at, as the summary counts it.
    const int slot = w.WinPriceSlot(race, first, winner);
    if (slot == 0) return std::nullopt;
    return vb::Format(6 * vb::Val(w.Payoff(race, slot)), " ###.00  ");
}

std::optional<std::string> ValueTooWideForArchives(const Form1& w) {
    auto problem = tooWideForResultsArchive(w);
    if (!problem) problem = tooWideForStarsArchive(w);
    if (!problem) return std::nullopt;
    return refusal(w, *problem);
}

}  // namespace app::results
