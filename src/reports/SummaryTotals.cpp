// The payoff totals of the summary and the two figure rows below the races: the totals row
// (the races won by each selection and the money total of each bet column), which Record
// copies into the results archive, and the percentage row (each selection's win rate over the
// card's races).

#include <string>

#include "app/Form1.h"
#include "reports/SummaryColumns.h"
#include "vb/Error.h"
#include "vb/Format.h"
#include "vb/Number.h"

namespace app {

namespace {

// The number pattern of a bet column's total. The three patterns write the same text for the
// same value: the whole part's digits (none below 1), a point and two decimals.
const char* totalPattern(int column) {
    if (column <= reports::kColShow) return "####.#0";
    if (column <= reports::kColE1to4) return "#####.#0";
    return "######.#0";
}

}  // namespace

void Form1::SummaryCredit(int race, int column, const std::string& payoff) {
    MSFlexGrid1(reports::kSummaryGrid).TextMatrix(race, column) = payoff;
    SummaryPayoffTotal.at(static_cast<std::size_t>(column)) += vb::Val(payoff);
}

void Form1::SummaryTotals() {
    using vb::skip;
    Frame4.Visible = true;
    Frame4.Left = 0;
    Frame4.Top = 9000;

    forms::FlexGrid& grid = MSFlexGrid1(reports::kSummaryGrid);
    const int totals = SummaryTotalsRow();
    const int percents = SummaryPercentRow();
    const std::int16_t wins[] = {S1Wins, S2Wins, S3Wins, S4Wins};
    for (int k = 1; k <= 4; ++k)
        skip([&] { grid.TextMatrix(totals, k) = std::to_string(wins[k - 1]); });
    for (int column : reports::kBetColumns)
        skip([&] {
            grid.TextMatrix(totals, column) = vb::Format(
                SummaryPayoffTotal.at(static_cast<std::size_t>(column)), totalPattern(column));
        });
    grid.Height = 11000;

    // The rate over the races the summary scored; with none, the rate is left empty, as for
    // a selection that never won.
    const int races = SummaryRaceCount();
    for (int k = 1; k <= 4; ++k) {
        std::string rate;
        skip([&] {
            if (races == 0) vb::raise(vb::ErrorCode::DivisionByZero);
            const double percent = vb::Val(grid.TextMatrix(totals, k)) * 100 / races;
            rate = vb::Format(vb::Format(percent, "###"), "@@@%", vb::EmptyAt::Nothing);
        });
        skip([&] { grid.TextMatrix(percents, k) = rate; });
    }
}

}  // namespace app
