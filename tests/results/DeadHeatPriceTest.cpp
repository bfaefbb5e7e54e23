// The dead-heat price and its horse: every import that stores the price (Payoff slot 20)
// keeps beside it the program number of the horse it belongs to, and the summary pays the
// price to that horse only, also when a later finish line took the horse's place among the
// official finishers. Expected values worked out by hand from the files' lines.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "results/ResultsCard.h"

namespace {

using resultscard::ResultsCard;

// Race 1: 3 and 8 dead-heat for second, then 1 is third at 2.60. Race 2: 3 and 7 dead-heat
// for the win, then 5 is second at 4.00 and 3.00.
const std::string kLayoutB =
    "Results\r\n"
    "Northfield Park  October 18, 2019\r\n"
    "Race: 1  Pace  1 Mile\r\n"
    "1st  2  Able Pace                 6.80    4.20    3.00\r\n"
    "2nd  3  Royal Dancer                      5.40    3.80\r\n"
    "2nd  8  Golden Star                       7.20    4.40\r\n"
    "3rd  1  Sky Bolt                                  2.60\r\n"
    "Race: 2  Trot  1 Mile\r\n"
    "1st  3  Major Time                3.20    2.40    2.10\r\n"
    "1st  7  River Charm               9.40    5.60    3.80\r\n"
    "2nd  5  Silver Lane                       4.00    3.00\r\n";

TEST(DeadHeatPrice, BothLayoutBImportsKeepTheHorseOfThePrice) {
    const struct {
        const char* importer;
        std::function<void(app::Form1&)> run;
    } importers[] = {
        {"the recall's re-import", [](app::Form1& w) { w.AutoRecord2(); }},
        {"the full import", [](app::Form1& w) { w.EBET_Click(); }},
    };
    for (const auto& i : importers) {
        ResultsCard card({"1", "2"});
        card.writeResults(kLayoutB);
        app::Form1& w = card.window();
        w.DeadHeatHorse(3) = "earlier";  // every import starts afresh
        i.run(w);
        EXPECT_EQ(w.Payoff(1, 20), "7.20") << i.importer;
        EXPECT_EQ(w.DeadHeatHorse(1), "  8") << i.importer;
        EXPECT_EQ(w.SelRes(1, 7), "  1") << i.importer;  // the "3rd" line replaced R3
        EXPECT_EQ(w.Payoff(1, 6), "2.60") << i.importer;
        EXPECT_EQ(w.Payoff(2, 20), "9.40") << i.importer;
        EXPECT_EQ(w.DeadHeatHorse(2), "  7") << i.importer;
        EXPECT_EQ(w.SelRes(2, 6), "  5") << i.importer;  // the "2nd" line replaced R2
        EXPECT_EQ(w.DeadHeatHorse(3), "") << i.importer;
    }
}

TEST(DeadHeatPrice, TheFirstLayoutImportKeepsTheHorseOfThePrice) {
    ResultsCard card;
    card.useCase("layout-a-dead-heats");
    app::Form1& w = card.window();
    w.AutoRecord_Click();
    // Race 1: 7 is the second winner; race 2: 8 is the second horse placed.
    EXPECT_EQ(w.Payoff(1, 20), "  9.40");
    EXPECT_EQ(w.DeadHeatHorse(1), "7 ");
    EXPECT_EQ(w.Payoff(2, 20), "  7.20");
    EXPECT_EQ(w.DeadHeatHorse(2), "8 ");
    EXPECT_EQ(w.DeadHeatHorse(3), "");
}

// The summary of the imported card, by the first selection of races 1 and 2: the Win, Place
// and Show cells of S1 and whether it counts as a win.
TEST(DeadHeatPrice, TheSummaryPaysThePriceToItsHorseOnly) {
    const struct {
        const char* what;
        const char* first1;  // S1 of race 1
        const char* first2;  // S1 of race 2
        std::vector<std::string> race1;
        std::vector<std::string> race2;
        int wins;
    } cases[] = {
        // The horses that took the places after the dead heats get their own prices only.
        {"the horses after the dead heats", "1", "5", {"", "", "2.60"}, {"", "4.00", "3.00"}, 0},
        // The horses of the dead-heat prices get them, and nothing of the others' prices.
        {"the horses of the dead-heat prices", "8", "7", {"", "7.20", ""}, {"9.40", "", ""}, 1},
    };
    for (const auto& c : cases) {
        ResultsCard card({"1", "2"});
        card.writeResults(kLayoutB);
        app::Form1& w = card.window();
        w.AutoRecord2();
        const char* selections[][4] = {{c.first1, "4", "6", "9"}, {c.first2, "4", "6", "9"}};
        for (int r = 1; r <= 2; ++r)
            for (int k = 1; k <= 4; ++k) w.SelRes(r, k) = selections[r - 1][k - 1];
        // The boxes on screen hold race 1 as the import showed it, selections included.
        for (int k = 0; k <= 3; ++k) w.Text56(k).Text = w.SelRes(1, k + 1);
        w.SelectionResults_Click();

        const forms::FlexGrid& grid = w.MSFlexGrid1(0);
        for (int b = 0; b < 3; ++b) {
            EXPECT_EQ(grid.TextMatrix(1, 11 + b), c.race1[static_cast<std::size_t>(b)])
                << c.what << " race 1 column " << 11 + b;
            EXPECT_EQ(grid.TextMatrix(2, 11 + b), c.race2[static_cast<std::size_t>(b)])
                << c.what << " race 2 column " << 11 + b;
        }
        EXPECT_EQ(w.S1Wins, c.wins) << c.what;
    }
}

TEST(DeadHeatPrice, ARecalledCardGetsTheHorseBackFromItsResultsFile) {
    // A recalled card holds its prices, the dead-heat price among them, but not the horse:
    // the re-import that the recall runs for such a card finds it again.
    ResultsCard card({"1", "2"});
    card.writeResults(kLayoutB);
    app::Form1& w = card.window();
    w.Payoff(1, 20) = "7.20";
    w.Payoff(2, 20) = "9.40";
    ASSERT_EQ(w.DeadHeatHorse(1), "");
    w.AutoRecord2();
    EXPECT_EQ(w.DeadHeatHorse(1), "  8");
    EXPECT_EQ(w.DeadHeatHorse(2), "  7");
}

// The full import's daily double replaces every winner an earlier reading left in its legs.
TEST(DeadHeatPrice, ADailyDoubleClearsTheDeadHeatWinnersOfItsLegs) {
    ResultsCard card({"1", "2"});
    app::Form1& w = card.window();
    for (int leg = 1; leg <= 2; ++leg)
        for (int slot = 1; slot <= 6; ++slot) w.LegWinner(leg, slot) = "old";
    card.writeResults(
        "Results\r\nOctober 18, 2019\r\n"
        "Race: 2\r\n"
        "D/D  $2.00  5-10 45.60\r\n");
    w.EBET_Click();
    EXPECT_EQ(w.LegWinner(1, 1), " 5");
    EXPECT_EQ(w.LegWinner(2, 1), "10");
    for (int leg = 1; leg <= 2; ++leg)
        for (int slot = 2; slot <= 6; ++slot)
            EXPECT_EQ(w.LegWinner(leg, slot), "") << "leg " << leg << " slot " << slot;
    EXPECT_EQ(w.ExoticPayoff(2, 2), "    45.60");
}

}  // namespace
