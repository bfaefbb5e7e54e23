// The selection sheet and Stars.txt: byte for byte for a small card, the star classes at
// their gap bounds, the picks of the "SELECTIONS: " line and the key horses it records, and
// the star-race test by the top pick's odds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SheetCard.h"
#include "support/WindowHarness.h"

namespace {

using sheettest::crlfLines;

const std::string kPickHeader =
    " PN   PP       ML  ENTRY                          DRIVER   UDR     PR      Scr Adj*";
const std::string kFootnote =
    "*Scr_Adj:  If an entry with a Post Position that is INSIDE the Selection, DEDUCT the "
    "Scr_Adj from the PR.";
// The line of an empty pick slot: every field blank in its width, the name empty.
const std::string kBlankPick = sheettest::cat(
    {"    ", "  ", "   ", "  ", "       ", "  ", "", "  ", "               ", "  ", "     "});

std::vector<std::string> header() {
    return {"TROTWISE Selections - Professional Version",
            "Copyright (c) Trotwise. All rights reserved.",
            "URL: ",
            "email: ",
            "NFLD Northfield Park",
            "10-18-2019",
            ""};
}

std::string sheetPath(testsupport::WindowHarness& h, const std::string& name) {
    return h.paths.cardFile(model::CardFolder::Selections, name).string();
}

class SelectionSheetTest : public ::testing::Test {
  protected:
    testsupport::WindowHarness h;
    app::Form1& w = h.make();

    std::string sheet() { return h.readFile(sheetPath(h, "NFLD_20191018.pms")); }
    std::string stars() { return h.readFile(h.paths.workFile("Stars.txt")); }
    // The lines of the selection sheet, without their CR LF.
    std::vector<std::string> sheetLines() {
        std::vector<std::string> lines;
        const std::string text = sheet();
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t end = text.find("\r\n", at);
            lines.push_back(text.substr(at, end - at));
            at = end + 2;
        }
        return lines;
    }
};

TEST_F(SelectionSheetTest, WritesTheSheetAndTheStarRacesOfASmallCard) {
    sheettest::fillSmallCard(w);
    // Slots that an earlier card left behind are cleared before the race's line fills them.
    w.KeyHorse(1, 4) = "  99";
    w.KeyHorse(2, 2) = "  98";
    w.KeyHorse(2, 3) = "  97";
    w.KeyHorse(2, 4) = "  96";
    w.ViewSummary.Enabled = false;

    w.SelectionSheet();

    std::vector<std::string> expected = header();
    const std::vector<std::string> race1 = {
        "RACE: 1A  POST TIME: 6:45PM P 52   1 Mi",
        "$12500  NW2 PM RACES",
        "Pick 3 (1A-2) Exacta Trifecta",
        kPickHeader,
        "$$       ",
        sheettest::cat({"   3", "  ", "  3", "  ", "    5/2", "  ", "SKY BOLT            ", "  ",
                        "       Adams, B .350", "  ", " 45.2"}),
        sheettest::cat({"   5", "  ", "  5", "  ", "    3/1", "  ", "RIVER DANCE         ", "  ",
                        "       Baker, C .275", "  ", " 47.4"}),
        sheettest::cat({"   1", "  ", "  1", "  ", "    9/2", "  ", "MOON LIGHT          ", "  ",
                        "        Cole, D .410", "  ", " 47.8"}),
        sheettest::cat({"   7", "  ", "  7", "  ", "   12/1", "  ", "DUSTY ROAD          ", "  ",
                        "        Dunn, E .190", "  ", " 50.0"}),
        sheettest::cat({"   2", "  ", "  2", "  ", "   15/1", "  ", "LAST CALL           ", "  ",
                        "       Evans, F .100", "  ", " 52.3"}),
        "",
        "",
        "SELECTIONS:    3  -   5  -   1",
        ""};
    const std::vector<std::string> race2 = {
        "RACE: 1  POST TIME: 7:10PM T 48   1 Mi",
        "$9000  CLAIMING 7500",
        "Daily Double Exacta",
        kPickHeader,
        "$$$$$    ",
        sheettest::cat({"   4", "  ", "  4", "  ", "    7/2", "  ", "GOLDEN ARROW        ", "  ",
                        "      Fisher, G .500", "  ", " 40.0"}),
        sheettest::cat({"   2", "  ", "  2", "  ", "    4/1", "  ", "NIGHT OWL           ", "  ",
                        "        Gray, H .300", "  ", " 46.5"}),
        sheettest::cat({"   6", "  ", "  6", "  ", "    6/1", "  ", "PINE CREEK          ", "  ",
                        "        Hill, J .220", "  ", " 47.0"}),
        sheettest::cat({"   1", "  ", "  1", "  ", "    8/1", "  ", "QUICK STEP          ", "  ",
                        "       Irwin, K .150", "  ", " 48.3"}),
        sheettest::cat({"   3", "  ", "  3", "  ", "   20/1", "  ", "ROSE GARDEN         ", "  ",
                        "       Jones, L .080", "  ", " 49.9"}),
        "",
        "",
        "SELECTIONS:    4",
        "",
        ""};
    const std::vector<std::string> race3 = {
        "RACE: 2  POST TIME: 7:35PM P 55   1 Mi",
        "$15000  OPEN HANDICAP",
        "Exacta Trifecta Hi-5",
        kPickHeader,
        "DEAD HEAT",
        sheettest::cat({"   2", "  ", "  2", "  ", "    2/1", "  ", "TOP HAT             ", "  ",
                        "        King, M .600", "  ", " 50.1"}),
        sheettest::cat({"   4", "  ", "  4", "  ", "    5/1", "  ", "BLUE MOON           ", "  ",
                        "       Lewis, N .330", "  ", " 50.1"}),
        kBlankPick,
        kBlankPick,
        kBlankPick,
        "",
        "",
        "SELECTIONS:    2  -   4  -      -    ",
        ""};
    for (const auto* block : {&race1, &race2, &race3})
        expected.insert(expected.end(), block->begin(), block->end());
    expected.push_back(kFootnote);
    EXPECT_EQ(sheet(), crlfLines(expected));

    // The star race of the card is race 2; the value line reads " 0 " once a race block has
    // been written since the program started.
    std::vector<std::string> expectedStars = header();
    expectedStars.insert(
        expectedStars.end(),
        {"RACE: 1  POST TIME: 7:10PM T 48   1 Mi",
         " PN   PP       ML  ENTRY                          DRIVER   UDR     PR ", " 0 ",
         sheettest::cat({"   4", "  ", "  4", "  ", "    7/2", "  ", "GOLDEN ARROW        ", "  ",
                         "      Fisher, G .500", "  ", " 40.0"}),
         ""});
    EXPECT_EQ(stars(), crlfLines(expectedStars));

    // What the sheet leaves in the model.
    EXPECT_EQ(w.RaceCount, 3);
    EXPECT_EQ(w.CurrentRace, 3);
    EXPECT_EQ(w.RatingGap, "0");
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(w.SelectionGaps(k), 0) << k;
    EXPECT_EQ(w.StarWinPctText.str(), "0");
    EXPECT_TRUE(w.ViewSummary.Enabled);
    EXPECT_EQ(w.PickPower(1, 1), " 45.2");
    EXPECT_EQ(w.PickPower(1, 5), " 52.3");
    EXPECT_EQ(w.PickPower(3, 3), "     ");
    const std::vector<std::vector<std::string>> keyHorses = {
        {"   3", "   5", "   1", ""}, {"   4", "", "", ""}, {"   2", "   4", "    ", "    "}};
    for (int r = 1; r <= 3; ++r)
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(w.KeyHorse(r, k), keyHorses[r - 1][k - 1]) << "race " << r << " slot " << k;
}

TEST_F(SelectionSheetTest, CountsTheCardsOwnRacesNotTheVisibleRaceButtons) {
    sheettest::fillSmallCard(w);
    // Race 2 had no running lines, so its button (and every later one) stays hidden; the card
    // still has three races.
    for (int k = 1; k <= 23; ++k) w.Command2(k).Visible = k == 1;

    w.SelectionSheet();

    EXPECT_EQ(w.RaceCount, 3);
    EXPECT_NE(sheet().find("RACE: 2  POST TIME: 7:35PM"), std::string::npos);
}

TEST_F(SelectionSheetTest, ACardWithoutRacesHasOnlyTheHeadersAndTheFootnote) {
    w.CardFileName = "NFLD_20191018.pmd";
    w.Label1.Caption = "NFLD";
    w.Label13.Caption = "Northfield Park";
    w.Label8.Caption = "20191018";

    w.SelectionSheet();

    std::vector<std::string> expected = header();
    EXPECT_EQ(stars(), crlfLines(expected));
    expected.push_back(kFootnote);
    EXPECT_EQ(sheet(), crlfLines(expected));
    EXPECT_EQ(w.RaceCount, 0);
}

TEST_F(SelectionSheetTest, ACardNameWithoutADotWritesTheBareExtension) {
    sheettest::fillSmallCard(w);
    w.CardFileName = "NFLD_20191018";

    w.SelectionSheet();

    EXPECT_NE(h.readFile(sheetPath(h, "pms")).find("RACE: 1A"), std::string::npos);
}

// The class line of a one-race card whose two best power ratings are `first` and `second`.
struct GapCase {
    const char* first;
    const char* second;
    const char* classLine;
};

class StarClassTest : public SelectionSheetTest, public ::testing::WithParamInterface<GapCase> {};

TEST_P(StarClassTest, ClassesTheRaceByTheGapOfItsTwoBestRatings) {
    sheettest::fillSmallCard(w);
    for (int r = 2; r <= 3; ++r) w.HorseName(r, 1) = "";
    w.PickPower(1, 1) = GetParam().first;
    w.PickPower(1, 2) = GetParam().second;

    w.SelectionSheet();

    const std::vector<std::string> lines = sheetLines();
    ASSERT_GT(lines.size(), 11u);
    EXPECT_EQ(lines[11], GetParam().classLine);  // line 5 of the first race block
}

INSTANTIATE_TEST_SUITE_P(
    GapBounds, StarClassTest,
    ::testing::Values(GapCase{"20.0", "20.0", "DEAD HEAT"},
                      GapCase{"20.0", "20.1", "DEAD HEAT"},  // exactly 0.1
                      GapCase{"20.0", "20.2", "VDH      "}, GapCase{"20.0", "20.9", "VDH      "},
                      GapCase{"20.0", "21.0", "$        "},  // exactly 1
                      GapCase{"20.0", "21.9", "$        "}, GapCase{"20.0", "22.0", "$$       "},
                      GapCase{"20.0", "23.0", "$$$      "}, GapCase{"20.0", "24.0", "$$$$     "},
                      GapCase{"20.0", "24.9", "$$$$     "},
                      GapCase{"20.0", "25.0", "$$$$$    "},  // exactly 5
                      GapCase{"20.0", "29.9", "DEAD HEAT"},  // 9.9 reads as 0.01
                      GapCase{"20.0", "29.95", "DEAD HEAT"},
                      GapCase{"20.0", "30.25", "$$$$$    "},  // cut to 10.2
                      GapCase{"", "20.0", "DEAD HEAT"},       // no gap to work out
                      GapCase{"20.0", "99.9", "$$$$$    "}));

// The "SELECTIONS: " line of a race whose four best ratings are given, and the key horses.
struct SelectionsCase {
    std::vector<std::string> powers;
    std::vector<std::string> lines;  // the line and what follows it before the block's end
    std::vector<std::string> keyHorses;
};

class SelectionsLineTest : public SelectionSheetTest,
                           public ::testing::WithParamInterface<SelectionsCase> {};

TEST_P(SelectionsLineTest, ListsThePicksUpToTheFirstClearGap) {
    sheettest::fillSmallCard(w);
    for (int r = 2; r <= 3; ++r) w.HorseName(r, 1) = "";
    for (int k = 1; k <= 4; ++k) w.PickPower(1, k) = GetParam().powers[k - 1];
    for (int k = 1; k <= 4; ++k) w.KeyHorse(1, k) = "  88";

    w.SelectionSheet();

    const std::vector<std::string> lines = sheetLines();
    std::vector<std::string> expected = GetParam().lines;
    expected.push_back("");
    expected.push_back(kFootnote);
    ASSERT_GT(lines.size(), 19u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 19, lines.end()), expected);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(w.KeyHorse(1, k), GetParam().keyHorses[k - 1]) << k;
}

INSTANTIATE_TEST_SUITE_P(Gaps, SelectionsLineTest,
                         ::testing::Values(
                             // 4.6 is "$$$$" but rounds to a first gap of 5: the top pick alone.
                             SelectionsCase{{"20.0", "24.6", "25.0", "26.0"},
                                            {"SELECTIONS:    3", ""},
                                            {"   3", "", "", ""}},
                             // 4.5 rounds to 4; the next gap, 1.5, rounds to 2 and ends the line.
                             SelectionsCase{{"20.0", "24.5", "26.0", "27.0"},
                                            {"SELECTIONS:    3  -   5"},
                                            {"   3", "   5", "", ""}},
                             SelectionsCase{{"20.0", "21.0", "21.4", "23.0"},
                                            {"SELECTIONS:    3  -   5  -   1"},
                                            {"   3", "   5", "   1", ""}},
                             SelectionsCase{{"20.0", "21.0", "21.4", "21.8"},
                                            {"SELECTIONS:    3  -   5  -   1  -   7"},
                                            {"   3", "   5", "   1", "   7"}}));

// Whether a "$$$$$" race whose top pick has the given morning line is a star race.
struct OddsCase {
    const char* morningLine;
    bool star;
};

class StarRaceOddsTest : public SelectionSheetTest,
                         public ::testing::WithParamInterface<OddsCase> {};

TEST_P(StarRaceOddsTest, TakesTopPicksAtOddsOfThreeToFive) {
    sheettest::fillSmallCard(w);
    // Race 1's top pick is at 4/1 (its gap of 2.2 keeps it off the star races); those odds
    // must not count for race 2 when its top pick has none of its own.
    w.PickMorningLine(1, 1) = "4/1";
    w.PickMorningLine(2, 1) = GetParam().morningLine;

    w.SelectionSheet();

    EXPECT_EQ(stars().find("RACE: 1  POST TIME") != std::string::npos, GetParam().star)
        << GetParam().morningLine;
}

INSTANTIATE_TEST_SUITE_P(Odds, StarRaceOddsTest,
                         ::testing::Values(OddsCase{"5/2", false}, OddsCase{"11/2", false},
                                           OddsCase{"7/2", true}, OddsCase{"9/2", true},
                                           OddsCase{"3/1", true}, OddsCase{"4/1", true},
                                           OddsCase{"5/1", true}, OddsCase{"8/5", false},
                                           OddsCase{"5", false}, OddsCase{"3/0", false},
                                           OddsCase{"", false}));

TEST_F(SelectionSheetTest, AGapBelowFiveIsNoStarRaceAtAnyOdds) {
    sheettest::fillSmallCard(w);
    w.PickPower(2, 2) = "44.9";  // gap 4.9
    w.PickMorningLine(2, 1) = "3/1";

    w.SelectionSheet();

    EXPECT_EQ(stars(), crlfLines(header()));
}

}  // namespace
