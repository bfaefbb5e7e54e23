// Win, place and show scoring of the summary: which selections won each race (their cells
// highlighted, counted in S1Wins..S4Wins) and what a win, place and show bet on the first
// selection S1 collected (columns "Win", "Place" and "Show", added into their totals).
//
// Dead heats are read from the results import's counts and never changed, so a second run
// scores the card the same way. In a dead heat for win (two or more "1st" lines) the second
// winner, R2, won too; in a dead heat for place (two or more "2nd" lines) R3 shares second
// place. A horse in such a tie collects its own prices, once: the second winner its win price
// from the dead-heat slot and its place and show prices from slots 4 and 5; the second horse
// sharing second place its place price from the dead-heat slot and its show price from slot 6.
// Only S1 is paid; a tie is honoured for S1 only, and S2 to S4 win when they are R1.

#include "app/Form1.h"
#include "forms/Color.h"
#include "reports/ProgramNumbers.h"
#include "reports/SummaryColumns.h"

namespace app {

namespace {

constexpr forms::Color kWinnerHighlight = forms::RGB(255, 255, 100);

}  // namespace

void Form1::SummaryScore_WinPlaceShow() {
    using namespace reports;
    forms::FlexGrid& grid = MSFlexGrid1(kSummaryGrid);
    std::int16_t* const wins[] = {&S1Wins, &S2Wins, &S3Wins, &S4Wins};
    auto countWin = [&](int race, int selection) {
        grid.Row = race;
        grid.Col = kColS1 + selection - 1;
        grid.CellBackColor = kWinnerHighlight;
        ++*wins[selection - 1];
    };

    const int races = SummaryRaceCount();
    for (I = 1; I <= races; ++I) {
        const int r = I;
        const std::string s1 = grid.TextMatrix(r, kColS1);
        const std::string r1 = grid.TextMatrix(r, kColR1);
        const std::string r2 = grid.TextMatrix(r, kColR1 + 1);
        const std::string r3 = grid.TextMatrix(r, kColR1 + 2);
        const bool deadHeatForWin = WinLineCount(r) >= 2;
        const bool deadHeatForPlace = PlaceLineCount(r) >= 2;

        if (SameProgramNumber(s1, r1)) {
            countWin(r, 1);
            SummaryCredit(r, kColWin, Payoff(r, kSlotWin));
            SummaryCredit(r, kColPlace, Payoff(r, kSlotPlace));
            SummaryCredit(r, kColShow, Payoff(r, kSlotShow));
        } else if (deadHeatForWin && SameProgramNumber(s1, r2)) {
            countWin(r, 1);
            SummaryCredit(r, kColWin, Payoff(r, kSlotDeadHeat));
            SummaryCredit(r, kColPlace, Payoff(r, kSlotSecondPlace));
            SummaryCredit(r, kColShow, Payoff(r, kSlotSecondShow));
        } else if (SameProgramNumber(s1, r2)) {
            SummaryCredit(r, kColPlace, Payoff(r, kSlotSecondPlace));
            SummaryCredit(r, kColShow, Payoff(r, kSlotSecondShow));
        } else if (SameProgramNumber(s1, r3)) {
            if (deadHeatForPlace) SummaryCredit(r, kColPlace, Payoff(r, kSlotDeadHeat));
            SummaryCredit(r, kColShow, Payoff(r, kSlotThirdShow));
        }

        for (int k = 2; k <= 4; ++k)
            if (SameProgramNumber(grid.TextMatrix(r, kColS1 + k - 1), r1)) countWin(r, k);
    }
}

}  // namespace app
