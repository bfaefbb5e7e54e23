// The columns of the two archives that Record appends a card to, the values Record computes
// for Stars5.ini, and the check that every value of a card fits its column of HRA.ini.

#include "results/ArchiveColumns.h"

#include <cstdint>

#include "app/Form1.h"
#include "model/CardName.h"
#include "results/ResultsFile.h"
#include "vb/Error.h"
#include "vb/Format.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app::results {

namespace {

// Widths of HRA.ini's counts.
constexpr long kRaceCountWidth = 3;
constexpr long kWinCountWidth = 5;
constexpr long kSuperfectaRacesWidth = 3;

std::string refusal(const Form1& w, const std::string& reason) {
    return "The card " + model::cardFileBase(w.CardFileName) + " cannot be recorded: " + reason +
           ".\n\nNothing was recorded.";
}

// "<what>, wider than the 9 columns that HRA.ini gives it", what naming the value. HRA.ini is
// read by column: a wider value would shift the card's later columns.
std::string tooWideForColumns(const std::string& what, long width) {
    return what + ", wider than the " + vb::CStr(width) +
           " columns that HRA.ini gives it; the profiles read HRA.ini by column and would "
           "misread the card from there on";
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

std::optional<std::string> ValueTooWideForResultsArchive(const Form1& w) {
    const auto problem = tooWideForResultsArchive(w);
    if (!problem) return std::nullopt;
    return refusal(w, *problem);
}

}  // namespace app::results
