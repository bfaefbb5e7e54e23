// Tools > "Auto Record Payoffs" on the layout-A files of tests/samples/results, each imported into
// a card set by hand; every expected value is worked out by hand from the file's lines.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "results/ResultsCard.h"

namespace {

using resultscard::expectRace;
using resultscard::RaceExpected;
using resultscard::ResultsCard;

const std::vector<RaceExpected> kPlainCard = {
    // Race 1 is on show: its prices are trimmed.
    {1,
     {"5 ", "3 ", "1 ", " 8"},
     {{1, "12.40"},
      {2, "6.20"},
      {3, "4.00"},
      {4, "5.40"},
      {5, "3.80"},
      {6, "2.60"},
      {7, "61.20"},
      {8, "245.60"},
      {9, "312.44"},
      {10, ""},
      {20, ""}}},
    // The other races keep their prices right-aligned in six; payoffs lose their comma.
    {2,
     {"10", "2 ", "7 ", " 12"},
     {{1, "  4.20"},
      {2, "  3.00"},
      {3, "  2.40"},
      {4, "  8.60"},
      {5, "  5.20"},
      {6, "  3.20"},
      {7, "38.80"},
      {8, "1234.50"},
      {9, "2001.18"}}},
    // A three-digit win price, a show of 100 or more for the third: every digit kept.
    {3,
     {"6 ", "4 ", "9 ", ""},
     {{1, "112.40"},
      {2, " 41.20"},
      {3, " 14.60"},
      {4, "  9.80"},
      {5, "  6.40"},
      {6, "102.20"},
      {7, "1012.80"},
      {8, ""},
      {9, ""}}},
};

TEST(LayoutAImport, APlainCardFillsEveryRaceAndShowsRaceOne) {
    ResultsCard card;
    card.useCase("layout-a-plain");
    app::Form1& w = card.window();
    w.ShownRace = 2;  // another race on screen: the import shows race 1
    w.AutoRecord_Click();

    for (const RaceExpected& e : kPlainCard) expectRace(w, e);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(w.WinLineCount(r), 1) << r;
        EXPECT_EQ(w.PlaceLineCount(r), 1) << r;
    }
    EXPECT_EQ(w.CardMode, "RX");
    EXPECT_EQ(w.CurrentRace, 1);
    EXPECT_EQ(w.ShownRace, 1);
    EXPECT_EQ(w.TrackFound, "True");

    // The tote board of race 1.
    const std::vector<std::string> results = {"5 ", "3 ", "1 ", " 8"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(w.Text56(4 + k).Text, results[static_cast<std::size_t>(k)]);
        EXPECT_EQ(w.Label4(k).Caption, results[static_cast<std::size_t>(k)]);
    }
    const std::vector<std::string> board = {"12.40", "6.20",  "4.00",   "5.40",  "3.80",
                                            "2.60",  "61.20", "245.60", "312.44"};
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(w.Text57(k).Text, board[static_cast<std::size_t>(k - 1)]);
    EXPECT_FALSE(w.Text57(10).Visible);
    EXPECT_EQ(w.Text73.Text, "");
    EXPECT_TRUE(card.h.services.dialogs.messages().empty());
}

TEST(LayoutAImport, EveryLineEndReadsAsALineEnd) {
    // Saved on Linux (LF) or copied from a page (CR alone): the same tables as CR LF.
    for (const std::string lineEnd : {"\n", "\r"}) {
        ResultsCard card;
        card.writeResults(
            resultscard::withLineEnds(ResultsCard::caseBytes("layout-a-plain"), lineEnd));
        card.window().AutoRecord_Click();
        for (const RaceExpected& e : kPlainCard) expectRace(card.window(), e);
    }
}

TEST(LayoutAImport, DeadHeatsAreRecordedWithBothHorsesAndTheirCounts) {
    ResultsCard card;
    card.useCase("layout-a-dead-heats");
    app::Form1& w = card.window();
    w.AutoRecord_Click();

    // Race 1: a second finisher with a win price is the second winner of a dead heat for win.
    expectRace(w, {1,
                   {"4 ", "7 ", "2 ", ""},
                   {{1, "6.80"},
                    {2, "4.20"},
                    {3, "3.00"},
                    {20, "  9.40"},
                    {4, "5.60"},
                    {5, "3.80"},
                    {6, "4.60"},
                    {7, "18.20"}}});
    EXPECT_EQ(w.WinLineCount(1), 2);
    EXPECT_EQ(w.PlaceLineCount(1), 0);
    // Race 2: a third finisher with a place price shares second place.
    expectRace(w, {2,
                   {"5 ", "3 ", "8 ", ""},
                   {{1, " 12.40"},
                    {2, "  6.20"},
                    {3, "  4.00"},
                    {4, "  5.40"},
                    {5, "  3.80"},
                    {20, "  7.20"},
                    {6, "  4.40"}}});
    EXPECT_EQ(w.WinLineCount(2), 1);
    EXPECT_EQ(w.PlaceLineCount(2), 2);
    // Race 3: an ordinary race beside them.
    expectRace(w, {3, {"1 ", "6 ", "11", ""}, {{1, "  3.20"}, {4, "  3.60"}, {6, "  5.00"}}});
    EXPECT_EQ(w.WinLineCount(3), 1);
    EXPECT_EQ(w.PlaceLineCount(3), 1);

    // The tote board of race 1 shows the second winner's win price beside the winner's.
    EXPECT_TRUE(w.Text57(10).Visible);
    EXPECT_EQ(w.Text57(10).Text, "  9.40");
    EXPECT_EQ(w.Text57(10).Left, 720);
    // Race 2 shows the second place price beside the first.
    w.Command2_Click(2);
    EXPECT_TRUE(w.Text57(10).Visible);
    EXPECT_EQ(w.Text57(10).Text, "  7.20");
    EXPECT_EQ(w.Text57(10).Left, 1800);
}

TEST(LayoutAImport, RefundsAreRebuiltFromTheRefundLinesAtEachImport) {
    ResultsCard card;
    card.useCase("layout-a-refunds");
    app::Form1& w = card.window();
    // What the card held before: a refund typed on race 1, one of race 2 the file lacks.
    w.Payoff(1, 10) = "  9";
    w.Payoff(2, 10) = "  5";
    for (int run = 1; run <= 2; ++run) {
        w.AutoRecord_Click();
        EXPECT_EQ(w.Payoff(1, 10), "  4") << run;
        EXPECT_EQ(w.Payoff(2, 10), "") << run;
        EXPECT_EQ(w.Payoff(3, 10), "  2 11") << run;
        EXPECT_EQ(w.Text73.Text, "  4") << run;
        // The refund lines set no race: the results of race 3 stand.
        expectRace(w, {3, {"6 ", "1 ", "9 ", ""}, {{1, "  8.40"}, {6, "  4.20"}}});
    }
}

TEST(LayoutAImport, DailyDoublesAndPicksFillTheirLegsAndPayoffs) {
    ResultsCard card({"1", "2", "3", "4", "5"});
    card.useCase("layout-a-multi-race");
    app::Form1& w = card.window();
    // Values the card held before, which lines that cannot be read leave alone.
    w.Payoff(4, 9) = "old";
    w.SelRes(4, 8) = "old";
    w.AutoRecord_Click();

    // The double 5/10 on race 2, the double 3,8/1 on race 4 (a dead-heat leg), the pick four
    // 10/3,8/1/6 on race 5; the last leg of each lands on the race of its line.
    const std::map<std::pair<int, int>, std::string> legs = {
        {{1, 1}, "5"}, {{2, 1}, "10"}, {{3, 1}, "3"}, {{3, 2}, "8"},
        {{4, 1}, "1"}, {{4, 2}, ""},   {{5, 1}, "6 "}};
    for (const auto& [at, text] : legs)
        EXPECT_EQ(w.LegWinner(at.first, at.second), text) << at.first << "," << at.second;
    EXPECT_EQ(w.ExoticPayoff(2, 2), "45.60");
    EXPECT_EQ(w.ExoticPayoff(4, 2), "22.40");
    EXPECT_EQ(w.ExoticPayoff(5, 4), "1,234.50");
    EXPECT_EQ(w.PickLegs, 0);
    // A double whose combination cannot be read and a pick of an unknown word store nothing.
    EXPECT_EQ(w.ExoticPayoff(3, 2), "");
    EXPECT_EQ(w.ExoticPayoff(5, 0), "");
    // A superfecta without its payoff mark stores nothing; a long combination still pays and
    // gives its last program number.
    EXPECT_EQ(w.Payoff(4, 9), "old");
    EXPECT_EQ(w.SelRes(4, 8), "old");
    EXPECT_EQ(w.Payoff(5, 9), "1002.44");
    EXPECT_EQ(w.SelRes(5, 8), " 11");
    // Race 3's finish block is a dead heat for win.
    EXPECT_EQ(w.WinLineCount(3), 2);
    EXPECT_EQ(w.SelRes(3, 6), "8 ");
    EXPECT_EQ(w.Payoff(3, 20), "  4.60");
}

TEST(LayoutAImport, ResultsLandOnTheRaceTheirLabelNames) {
    {
        // A lettered card: 1A and 2A, then 1 and 2 at indexes 3 and 4.
        ResultsCard card({"1A", "2A", "1", "2"});
        card.useCase("layout-a-lettered");
        app::Form1& w = card.window();
        w.AutoRecord_Click();
        EXPECT_EQ(w.SelRes(1, 5), "5 ");
        EXPECT_EQ(w.SelRes(2, 5), "2 ");
        EXPECT_EQ(w.SelRes(3, 5), "1A");
        EXPECT_EQ(w.SelRes(3, 8), " 12");
        EXPECT_EQ(w.Payoff(3, 1), "  8.40");
        EXPECT_EQ(w.SelRes(4, 5), "6 ");
        EXPECT_EQ(w.SelRes(4, 8), " 1A");
        EXPECT_EQ(w.Payoff(4, 1), "  3.20");
    }
    {
        // An offset card whose races are 3, 4 and 5: races 1 and 2 of the file are not on it.
        ResultsCard card({"3", "4", "5"});
        card.useCase("layout-a-offset");
        app::Form1& w = card.window();
        w.AutoRecord_Click();
        EXPECT_EQ(w.SelRes(1, 5), "5 ");
        EXPECT_EQ(w.Payoff(1, 1), "12.40");
        EXPECT_EQ(w.Payoff(1, 7), "");
        EXPECT_EQ(w.SelRes(2, 5), "2 ");
        EXPECT_EQ(w.SelRes(3, 5), "4 ");
        EXPECT_EQ(w.SelRes(3, 6), "1 ");
        EXPECT_EQ(w.LegWinner(1, 1), "5");
        EXPECT_EQ(w.LegWinner(2, 1), "2 ");
        EXPECT_EQ(w.ExoticPayoff(2, 2), "31.00");
        for (int r = 0; r <= 30; ++r) EXPECT_NE(w.SelRes(r, 5), "9 ") << r;
    }
}

// A one-race file with the given lines after race 1's line.
std::string oneRaceFile(const std::vector<std::string>& lines) {
    std::string text = "Results\r\n2019-10-18\r\nRace: 1   Pace\r\n";
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

TEST(LayoutAImport, TheSuperfectaGivesItsPayoffAndItsFourthFinisher) {
    const struct {
        const char* line;
        const char* payoff;
        const char* fourth;
    } cases[] = {
        {"$0.20 SU 5-3-1-4 paid $12.00", "12.00", " 4"},
        {"$0.20 SUPERFECTA 5-3-1-12 paid $1,301.40", "1301.40", " 12"},
        {"$0.20 SU 5-3-1-1A paid $21.00", "21.00", " 1A"},
        {"$0.20 SUPERFECTA 10-11-12-9 paid $5,555.55", "5555.55", " 9"},
        // Fewer than three "-": the payoff but no fourth finisher.
        {"$0.20 SUPERFECTA 5-3 paid $7.00", "7.00", "old"},
        // "SU" without "SU " or "SUP": the payoff but no fourth finisher.
        {"$0.20 SU-5-3-1-4 paid $8.00", "8.00", "old"},
        // No payoff mark: nothing at all.
        {"$0.20 SUPERFECTA 5-3-1-4 no wagering", "old", "old"},
    };
    for (const auto& c : cases) {
        ResultsCard card({"1"});
        app::Form1& w = card.window();
        w.Payoff(1, 9) = "old";
        w.SelRes(1, 8) = "old";
        card.writeResults(oneRaceFile({c.line}));
        w.AutoRecord_Click();
        EXPECT_EQ(w.Payoff(1, 9), c.payoff) << c.line;
        EXPECT_EQ(w.SelRes(1, 8), c.fourth) << c.line;
    }
}

TEST(LayoutAImport, AFileOfAnotherDateIsRefusedAndNothingIsImported) {
    ResultsCard card;
    app::Form1& w = card.window();
    std::string bytes = ResultsCard::caseBytes("layout-a-plain");
    bytes.replace(bytes.find("2019-10-18"), 10, "2019/10/17");
    card.writeResults(bytes);
    w.SelRes(1, 5) = "before";
    w.Payoff(2, 1) = "before";
    w.Payoff(1, 10) = "  7";
    w.CardMode = "";
    w.AutoRecord_Click();

    auto& dialogs = card.h.services.dialogs;
    EXPECT_EQ(dialogs.beeps(), 1);
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[0].prompt,
              "Active File and Results File do not match!  Record Results cannot continue! "
              "Check VUZ file for correct date and track.");
    EXPECT_EQ(dialogs.messages()[0].buttons, forms::kOKOnly);
    EXPECT_EQ(dialogs.messages()[1].prompt, "NFLD_20191018NFLD_20191017");
    EXPECT_EQ(w.SelRes(1, 5), "before");
    EXPECT_EQ(w.Payoff(2, 1), "before");
    EXPECT_EQ(w.Payoff(1, 10), "  7");
    EXPECT_EQ(w.CardMode, "RX");
}

TEST(LayoutAImport, TheCardsOwnTrackAndDateNameTheFile) {
    // Cards named by the Start run's code: "M1" (a track the table does not know), "AB" (the
    // table lists ABX first, a code that only begins like it). Each reads its own file.
    for (const char* name : {"M1_20191018.pmd", "AB_20191018.pmd", "NFLD_20191018.pmd2"}) {
        ResultsCard card({"1", "2", "3"}, name);
        card.h.writeWorkFile("TrackEditor.ini",
                             "ABX  Abbey Downs, XX                  1/2  61  8\r\n"
                             "AB   Abbot Park, AB                   5/8  60  8\r\n");
        card.useCase("layout-a-plain");
        card.window().AutoRecord_Click();
        EXPECT_TRUE(card.h.services.dialogs.messages().empty()) << name;
        EXPECT_EQ(card.window().SelRes(2, 5), "10") << name;
    }
}

TEST(LayoutAImport, AFileWithoutItsHeaderIsImportedWithoutTheCheck) {
    ResultsCard card({"1"});
    card.writeResults(
        "2019-10-17\r\nRace: 1\r\nPRG\r\n5  SKY BOLT  4.20  3.00  2.40\r\n3  STAR  3.00  2.20\r\n"
        "1  BOLT  2.10\r\n");
    card.window().AutoRecord_Click();
    EXPECT_TRUE(card.h.services.dialogs.messages().empty());
    EXPECT_EQ(card.window().SelRes(1, 5), "5 ");
    EXPECT_EQ(card.window().Payoff(1, 1), "4.20");
    EXPECT_EQ(card.window().TrackFound, "");
}

TEST(LayoutAImport, NoCardOrNoFileImportsNothing) {
    ResultsCard card;
    app::Form1& w = card.window();
    w.SelRes(1, 5) = "before";
    w.WinLineCount(1) = 2;
    w.AutoRecord_Click();  // the card's results file is not there: one message says so
    EXPECT_EQ(w.SelRes(1, 5), "before");
    EXPECT_EQ(w.WinLineCount(1), 0);
    EXPECT_EQ(w.CardMode, "RX");
    EXPECT_EQ(card.h.services.dialogs.messages().size(), 1u);

    // No card loaded: the message says so, in the words of Tools > "Results", and no file or
    // table changes.
    card.useCase("layout-a-plain");
    const std::filesystem::path resultsFile = card.resultsFile();
    const std::string resultsBytes = testsupport::WindowHarness::readFile(resultsFile);
    w.CardFileName = "";
    w.AutoRecord_Click();
    EXPECT_EQ(w.SelRes(1, 5), "before");
    ASSERT_EQ(card.h.services.dialogs.messages().size(), 2u);
    EXPECT_EQ(card.h.services.dialogs.messagePrompts().back(),
              "No race card is loaded, so there are no results to import.\n\nStart a card or "
              "recall one first.");
    EXPECT_EQ(testsupport::WindowHarness::readFile(resultsFile), resultsBytes);
    EXPECT_FALSE(std::filesystem::exists(card.h.paths.workFile("HRA.ini")));
    EXPECT_FALSE(std::filesystem::exists(card.h.paths.workFile("Stars5.ini")));
}

// A results file that gives no results of the card: one message names the file and says why,
// and the tables keep what they held.
TEST(LayoutAImport, AFileWithoutResultsOfTheCardIsNamedWithItsReason) {
    const struct {
        const char* what;
        std::function<void(ResultsCard&)> make;
        const char* says;
    } cases[] = {
        {"missing", [](ResultsCard&) {}, "does not exist"},
        {"empty", [](ResultsCard& c) { c.writeResults(""); }, "is empty"},
        {"blank lines only", [](ResultsCard& c) { c.writeResults("\r\n   \r\n\r\n"); }, "is empty"},
        {"unreadable", [](ResultsCard& c) { std::filesystem::create_directory(c.resultsFile()); },
         "cannot be read"},
        {"no race line of the card",
         [](ResultsCard& c) {
             c.writeResults(
                 "Results\r\n2019-10-18\r\n"
                 "Race: 9   Pace   1 Mile\r\n"
                 "PRG HORSE                       WIN    PLACE     SHOW\r\n"
                 "4  SKY BOLT                      6.80     4.20     3.00\r\n");
         },
         "holds no race line of this card"},
        {"no race line at all",
         [](ResultsCard& c) { c.writeResults("Results\r\n2019-10-18\r\nNo races today\r\n"); },
         "holds no race line of this card"},
    };
    for (const auto& c : cases) {
        ResultsCard card;
        c.make(card);
        app::Form1& w = card.window();
        w.SelRes(1, 5) = "kept";
        w.AutoRecord_Click();
        EXPECT_EQ(card.h.services.dialogs.messagePrompts(),
                  std::vector<std::string>{"No results were imported: the results file " +
                                           card.resultsFile().string() + " " + c.says + "."})
            << c.what;
        EXPECT_EQ(w.SelRes(1, 5), "kept") << c.what;
    }
}

TEST(LayoutAImport, AFileOfTheCardOrOfAnotherCardGetsNoSuchMessage) {
    ResultsCard card;
    card.useCase("layout-a-plain");
    card.window().AutoRecord_Click();
    EXPECT_TRUE(card.h.services.dialogs.messages().empty());

    // Another card's file: the two messages of the check, and no third.
    ResultsCard other({"1", "2", "3"}, "NFLD_20191019.pmd");
    other.writeResults(ResultsCard::caseBytes("layout-a-plain"));
    other.window().AutoRecord_Click();
    EXPECT_EQ(other.h.services.dialogs.messages().size(), 2u);
}

TEST(LayoutAImport, TheRecallsReImportOfAFirstLayoutFileStaysSilent) {
    // A layout-A file whose race lines name no race of the card, read by the recall.
    ResultsCard card;
    card.writeResults(
        "Results\r\n2019-10-18\r\n"
        "Race: 9   Pace   1 Mile\r\n"
        "PRG HORSE                       WIN    PLACE     SHOW\r\n"
        "4  SKY BOLT                      6.80     4.20     3.00\r\n");
    card.window().AutoRecord2();
    EXPECT_TRUE(card.h.services.dialogs.messages().empty());
}

TEST(LayoutAImport, TheMenuItemRunsTheImport) {
    ResultsCard card;
    card.useCase("layout-a-plain");
    app::Form1& w = card.window();
    ASSERT_TRUE(w.AutoRecord.userClick());
    EXPECT_EQ(w.SelRes(2, 5), "10");
}

}  // namespace
