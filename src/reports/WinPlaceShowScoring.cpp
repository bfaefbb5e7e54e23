// Win, place and show scoring of the summary: which selections won each race (their cells
// highlighted, counted in S1Wins..S4Wins) and what a win, place and show bet on the first
// selection S1 collected (columns "Win", "Place" and "Show", added into their totals).
//
// Dead heats are read from the results import's counts and never changed, so a second run
// scores the card the same way. Every price is paid to the horse it belongs to: slots 1 to 3
// to the winner R1, the place and show of slots 4 and 5 to R2, the show of slot 6 to R3, and
// the dead-heat price (slot 20) to the horse the import read it with (DeadHeatHorse), which a
// later finish line may have taken out of R2 or R3. In a dead heat for win (two or more "1st"
// lines) that price is the second winner's win price, in a dead heat for place (two or more
// "2nd" lines) the place price of the second horse sharing second place. Only S1 is paid; a
// tie is honoured for S1 only, and S2 to S4 win when they are R1.

#include "app/Form1.h"
#include "forms/Color.h"
#include "reports/ProgramNumbers.h"
#include "reports/SummaryColumns.h"

namespace app {

namespace {

constexpr forms::Color kWinnerHighlight = forms::RGB(255, 255, 100);

}  // namespace

int Form1::WinPriceSlot(int race, std::string_view horse, std::string_view winner) const {
    using namespace reports;
    if (SameProgramNumber(horse, winner)) return kSlotWin;
    const bool deadHeatForWin = WinLineCount.contains(race) && WinLineCount(race) >= 2;
    if (deadHeatForWin && SameProgramNumber(horse, DeadHeatHorse(race))) return kSlotDeadHeat;
    return 0;
}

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
        const bool deadHeatForPlace = PlaceLineCount(r) >= 2;

        const int winSlot = WinPriceSlot(r, s1, r1);
        if (winSlot == kSlotWin) {
            countWin(r, 1);
            SummaryCredit(r, kColWin, Payoff(r, kSlotWin));
            SummaryCredit(r, kColPlace, Payoff(r, kSlotPlace));
            SummaryCredit(r, kColShow, Payoff(r, kSlotShow));
        } else {
            if (winSlot == kSlotDeadHeat) {
                countWin(r, 1);
                SummaryCredit(r, kColWin, Payoff(r, kSlotDeadHeat));
            }
            if (SameProgramNumber(s1, r2)) {
                SummaryCredit(r, kColPlace, Payoff(r, kSlotSecondPlace));
                SummaryCredit(r, kColShow, Payoff(r, kSlotSecondShow));
            } else {
                // The dead-heat price is paid once: as a win price in a dead heat for win.
                if (deadHeatForPlace && winSlot != kSlotDeadHeat &&
                    SameProgramNumber(s1, DeadHeatHorse(r)))
                    SummaryCredit(r, kColPlace, Payoff(r, kSlotDeadHeat));
                if (SameProgramNumber(s1, r3))
                    SummaryCredit(r, kColShow, Payoff(r, kSlotThirdShow));
            }
        }

        for (int k = 2; k <= 4; ++k)
            if (SameProgramNumber(grid.TextMatrix(r, kColS1 + k - 1), r1)) countWin(r, k);
    }
}

}  // namespace app
