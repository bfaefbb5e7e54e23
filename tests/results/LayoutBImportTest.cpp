// The month-name layout: the recall's re-import AutoRecord2 and the full import behind
// "VUZ Auto Record", on the layout-B files of tests/samples/results; expected values worked out
// by hand from the files' lines.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "results/ResultsCard.h"

namespace {

using resultscard::expectRace;
using resultscard::RaceExpected;
using resultscard::ResultsCard;

const std::vector<RaceExpected> kPlainCard = {
    {1,
     {"  5", "  3", "  1", "  8"},
     {{1, "12.40"},
      {2, "6.20"},
      {3, "4.00"},
      {4, "5.40"},
      {5, "3.80"},
      {6, "2.60"},
      {7, "61.20"},
      {8, "245.60"},
      {9, " 312.44"}}},
    {2,
     {" 10", "  2", "  7", " 12"},
     {{1, "4.20"},
      {2, "3.00"},
      {3, "2.40"},
      {4, "8.60"},
      {5, "5.20"},
      {6, "3.20"},
      {10, "Refund: #4 Blue Jet"}}},
    // A three-digit win price and a show of 100 or more: every digit kept.
    {3,
     {"  6", "  4", "  9", "  3"},
     {{1, "112.40"},
      {2, "41.20"},
      {3, "14.60"},
      {4, "9.80"},
      {5, "6.40"},
      {6, "102.20"},
      {11, "D/D  $2.00 10- 6 301.20"}}},
};

TEST(RecallReimport, StoresEveryRaceOfTheFileAndShowsRaceOne) {
    ResultsCard card;
    card.useCase("layout-b-plain");
    app::Form1& w = card.window();
    w.CardMode = "R";
    w.I = 7;  // the recall's race loop
    w.ShownRace = 3;
    for (int run = 1; run <= 2; ++run) {
        w.AutoRecord2();
        for (const RaceExpected& e : kPlainCard) expectRace(w, e);
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(w.WinLineCount(r), 1) << run;
            EXPECT_EQ(w.PlaceLineCount(r), 1) << run;
        }
        EXPECT_EQ(w.I, 7);
        EXPECT_EQ(w.CardMode, "RX");
        EXPECT_EQ(w.CurrentRace, 1);
        EXPECT_EQ(w.TrackFound, "True");
        EXPECT_EQ(w.DateFound, "True");
    }
    // The multi-race tables are not the re-import's.
    EXPECT_EQ(w.LegWinner(2, 1), "");
    EXPECT_EQ(w.ExoticPayoff(3, 2), "");
    // Race 1 on the Results boxes and the tote board.
    EXPECT_EQ(w.ShownRace, 1);
    EXPECT_EQ(w.Text56(4).Text, "  5");
    EXPECT_EQ(w.Text56(7).Text, "  8");
    EXPECT_EQ(w.Text57(1).Text, "12.40");
    EXPECT_EQ(w.Text57(9).Text, " 312.44");
    EXPECT_FALSE(w.Text57(10).Visible);
    EXPECT_TRUE(card.h.services.dialogs.messages().empty());
}

TEST(RecallReimport, EveryLineEndReadsAsALineEnd) {
    for (const std::string lineEnd : {"\n", "\r"}) {
        ResultsCard card;
        card.writeResults(
            resultscard::withLineEnds(ResultsCard::caseBytes("layout-b-plain"), lineEnd));
        card.window().AutoRecord2();
        for (const RaceExpected& e : kPlainCard) expectRace(card.window(), e);
    }
}

TEST(RecallReimport, RepeatedFinishLinesAreDeadHeats) {
    ResultsCard card;
    card.useCase("layout-b-dead-heats");
    app::Form1& w = card.window();
    w.AutoRecord2();
    // Two "1st" lines: a dead heat for win.
    expectRace(w, {1,
                   {"  4", "  7", "  2", "  9"},
                   {{1, "6.80"},
                    {2, "4.20"},
                    {3, "3.00"},
                    {20, "9.40"},
                    {4, "5.60"},
                    {5, "3.80"},
                    {6, "4.60"}}});
    EXPECT_EQ(w.WinLineCount(1), 2);
    EXPECT_EQ(w.PlaceLineCount(1), 0);
    // Two "2nd" lines: a dead heat for place.
    expectRace(
        w,
        {2, {"  5", "  3", "  8", "  1"}, {{4, "5.40"}, {5, "3.80"}, {20, "7.20"}, {6, "4.40"}}});
    EXPECT_EQ(w.PlaceLineCount(2), 2);
    // A third "1st" line changes nothing.
    expectRace(w, {3,
                   {"  1", "  6", "  5", ""},
                   {{1, "3.20"}, {20, "3.00"}, {4, "2.60"}, {5, "2.20"}, {6, "3.40"}}});
    EXPECT_EQ(w.WinLineCount(3), 3);
    // The tote board of race 1 shows the second winner's price.
    EXPECT_TRUE(w.Text57(10).Visible);
    EXPECT_EQ(w.Text57(10).Text, "9.40");
}

TEST(RecallReimport, ACardWhoseFileIsInTheFirstLayoutGetsItsDeadHeatsBack) {
    // A card whose results came from a layout-A file, recalled: its saved prices hold a dead
    // heat, and the re-import reads that file again for its counts.
    ResultsCard card;
    card.useCase("layout-a-dead-heats");
    app::Form1& w = card.window();
    w.I = 4;
    w.AutoRecord2();
    EXPECT_EQ(w.WinLineCount(1), 2);
    EXPECT_EQ(w.PlaceLineCount(2), 2);
    EXPECT_EQ(w.SelRes(1, 6), "7 ");
    EXPECT_EQ(w.Payoff(1, 20), "  9.40");
    EXPECT_EQ(w.I, 4);
    EXPECT_TRUE(card.h.services.dialogs.messages().empty());
}

TEST(RecallReimport, AFileOfAnotherCardIsRefusedAtItsDateLine) {
    ResultsCard card;
    app::Form1& w = card.window();
    card.writeResults(
        "Results\r\n"
        "Race: 1\r\n"
        "1st  5  Early Bird          4.20    3.00    2.40\r\n"
        "Northfield Park  October 17, 2019\r\n"
        "Race: 2\r\n"
        "1st  3  Late Comer          6.20    4.00    3.00\r\n");
    w.SelRes(2, 5) = "before";
    w.I = 9;
    w.AutoRecord2();
    auto& dialogs = card.h.services.dialogs;
    EXPECT_EQ(dialogs.beeps(), 1);
    EXPECT_EQ(dialogs.messagePrompts(),
              (std::vector<std::string>{
                  "Active File and Results File do not match!  Record Results cannot continue! "
                  "Check VUZ file for correct date and track.",
                  "NFLD_20191018NFLD_20191017"}));
    // The lines above the date line stay imported.
    EXPECT_EQ(w.SelRes(1, 5), "  5");
    EXPECT_EQ(w.Payoff(1, 1), "4.20");
    EXPECT_EQ(w.SelRes(2, 5), "before");
    EXPECT_EQ(w.I, 9);
}

TEST(RecallReimport, AHeaderAfterTheDateLineComesTooLate) {
    ResultsCard card;
    card.writeResults("Northfield Park  October 18, 2019\r\nResults\r\nRace: 1\r\n");
    card.window().AutoRecord2();
    EXPECT_EQ(card.h.services.dialogs.messagePrompts().at(1), "NFLD_20191018_20191018");
}

TEST(RecallReimport, TheDateLineGivesYearMonthAndDay) {
    const struct {
        const char* dateLine;
        const char* card;
        bool matches;
    } cases[] = {
        {"Northfield Park  October 18, 2019", "NFLD_20191018.pmd", true},
        // A one-digit day gets its leading zero.
        {"Northfield Park  May 8, 2020", "NFLD_20200508.pmd", true},
        // The first month name in calendar order counts.
        {"April 4, in March 2021, 2021", "NFLD_20210304.pmd", true},
        {"Saturday March 6, 2021", "NFLD_20210306.pmd", true},
        // Blanks after the year are part of its last four characters.
        {"October 18, 2019  ", "NFLD_20191018.pmd", false},
    };
    for (const auto& c : cases) {
        ResultsCard card({"1"}, c.card);
        card.writeResults(std::string("Results\r\n") + c.dateLine + "\r\nRace: 1\r\n");
        card.window().AutoRecord2();
        EXPECT_EQ(card.h.services.dialogs.messages().empty(), c.matches) << c.dateLine;
        EXPECT_EQ(card.window().DateFound, "True") << c.dateLine;
    }
}

TEST(RecallReimport, AMissingOrEmptyFile) {
    ResultsCard card;
    app::Form1& w = card.window();
    w.WinLineCount(2) = 2;
    w.SelRes(1, 5) = "kept";
    w.CurrentRace = 3;
    w.AutoRecord2();  // no file: nothing but the reset counters
    EXPECT_EQ(w.WinLineCount(2), 0);
    EXPECT_EQ(w.SelRes(1, 5), "kept");
    EXPECT_EQ(w.CardMode, "RX");
    EXPECT_EQ(w.TrackFound, "");
    EXPECT_EQ(w.CurrentRace, 3);

    card.writeResults("");
    w.AutoRecord2();  // an empty file: race 1 on show
    EXPECT_EQ(w.CurrentRace, 1);
    EXPECT_EQ(w.Text56(4).Text, "kept");
    EXPECT_TRUE(card.h.services.dialogs.messages().empty());
}

TEST(FullLayoutBImport, ReadsTheDailyDoubleLegsAndThePicks) {
    ResultsCard card({"1", "2", "3", "4"});
    card.useCase("layout-b-multi-race");
    app::Form1& w = card.window();
    w.ExoticPayoff(3, 4) = "old";
    ASSERT_FALSE(w.EBET.Visible);  // the item is hidden; its handler still reads the file
    w.EBET_Click();

    // Race 1's place and show lose a leading "0" as they are shown; race 2 keeps them.
    expectRace(w,
               {1,
                {"  5", "  3", "  1", ""},
                {{1, "12.40"}, {2, "6.20"}, {3, "4.00"}, {4, "05.40"}, {5, "3.80"}, {6, "2.60"}}});
    expectRace(w, {2,
                   {" 10", "  2", "  7", ""},
                   {{4, "08.60"}, {5, "05.20"}, {6, "03.20"}, {11, "D/D  $2.00  5-10 45.60"}}});
    // The double on race 2: its legs as they stand and its payoff, nine wide.
    EXPECT_EQ(w.LegWinner(1, 1), " 5");
    EXPECT_EQ(w.ExoticPayoff(2, 2), "    45.60");
    // The pick 3 on race 4, split into races 2 to 4 (race 3 a dead-heat leg).
    EXPECT_EQ(w.LegWinner(2, 1), "10");
    EXPECT_EQ(w.LegWinner(3, 1), "3");
    EXPECT_EQ(w.LegWinner(3, 2), "8");
    EXPECT_EQ(w.LegWinner(4, 1), "1");
    EXPECT_EQ(w.ExoticPayoff(4, 3), "  1234.50");
    EXPECT_EQ(w.PickLegs, 0);
    // A pick line without its "of" stores nothing.
    EXPECT_EQ(w.ExoticPayoff(3, 4), "old");
    EXPECT_EQ(w.WinLineCount(3), 2);
    EXPECT_EQ(w.CurrentRace, 1);
    EXPECT_EQ(w.Text57(5).Text, "3.80");

    // The re-import of the same file keeps the zeros and reads no multi-race line.
    ResultsCard again({"1", "2", "3", "4"});
    again.useCase("layout-b-multi-race");
    again.window().AutoRecord2();
    EXPECT_EQ(again.window().Payoff(1, 5), "03.80");
    EXPECT_EQ(again.window().LegWinner(3, 2), "");
    EXPECT_EQ(again.window().ExoticPayoff(4, 3), "");
}

TEST(FullLayoutBImport, ResultsLandOnTheRaceTheirLabelNames) {
    ResultsCard card({"3", "4"});
    card.writeResults(
        "Results\r\nOctober 18, 2019\r\n"
        "Race: 2\r\n1st  9  Not On Card   3.00  2.20  2.10\r\n"
        "Race: 4\r\n1st  6  Second Race   5.00  3.20  2.40\r\n"
        "Race: 3\r\n1st  2  First Race    7.00  4.20  3.40\r\n");
    app::Form1& w = card.window();
    w.EBET_Click();
    EXPECT_EQ(w.SelRes(1, 5), "  2");
    EXPECT_EQ(w.SelRes(2, 5), "  6");
    EXPECT_EQ(w.Payoff(2, 1), "5.00");
}

}  // namespace

namespace {

TEST(RecallReimport, ExoticPayoffsAreCutByTheLengthOfTheirLine) {
    const struct {
        std::string line;
        int slot;
        const char* payoff;
    } cases[] = {
        {"$2 Exacta 5-3 61.20", 7, "61.20"},                         // 19 characters: the last 5
        {"$2 Perfecta 10-3 61.20", 7, "3 61.20"},                    // 22 characters: the last 7
        {"$2 Exacta 5-3 pays 61.20", 7, "old"},                      // 24 characters: no payoff
        {"Trifecta 1", 8, "ecta 1"},                                 // 10 characters: the last 6
        {"$1 Trifecta 5-3-1 1245.60", 8, "1245.60"},                 // 25 characters: the last 7
        {"$1 Trifecta 5-3-1 with 245.60", 8, "old"},                 // 29 characters: no payoff
        {"$0.20 Superfecta 5-3-1-8 paid  4312.44", 9, "  4312.44"},  // 38: the last 9
        {"Exacta and Trifecta 1.00", 7, "old"},  // the first word decides: 24, no payoff
    };
    for (const auto& c : cases) {
        ResultsCard card({"1"});
        app::Form1& w = card.window();
        for (int slot = 7; slot <= 9; ++slot) w.Payoff(1, slot) = "old";
        card.writeResults("Results\r\nOctober 18, 2019\r\nRace: 1\r\n" + c.line + "\r\n");
        w.AutoRecord2();
        EXPECT_EQ(w.Payoff(1, c.slot), c.payoff) << c.line;
    }
}

}  // namespace
