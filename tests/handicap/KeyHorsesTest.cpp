// The key-horse sheet: byte for byte for the small card (a pick 3, a daily double and a Hi-5,
// after the selection sheet has chosen the key horses), the bet words and leg counts, and the
// ticket totals.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SheetCard.h"
#include "support/WindowHarness.h"

namespace {

using sheettest::crlfLines;

// The seven lines every key sheet starts with; the track line and the date "10-18-2019" match the
// labels card() sets, the date "20191018" being rewritten month first with dashes.
std::vector<std::string> header() {
    return {"TROTWISE Pick 3-4-5-6 Selections",
            "Copyright (c) Trotwise. All rights reserved.",
            "URL: ",
            "email: ",
            "NFLD Northfield Park",
            "10-18-2019",
            ""};
}

class KeyHorsesTest : public ::testing::Test {
  protected:
    testsupport::WindowHarness h;
    app::Form1& w = h.make();

    // Returns the whole file as text, CR LF included, read from the Selections2 folder under the
    // same base name as the NFLD_20191018.pmd card.
    std::string keySheet() {
        return h.readFile(h.paths.cardFile(model::CardFolder::Selections2, "NFLD_20191018.pmr2"));
    }
    // A card of `races` races with the given wagering texts (race 1 first) and key horses.
    void card(int races) {
        // Only the file name, the header labels and the race count are set here; each test fills
        // its own wagering texts and key horses.
        w.CardFileName = "NFLD_20191018.pmd";
        w.Label1.Caption = "NFLD";
        w.Label13.Caption = "Northfield Park";
        w.Label8.Caption = "20191018";
        // RaceCount is a 16-bit field, hence the cast; the tests pass at most 23.
        w.RaceCount = static_cast<std::int16_t>(races);
    }
};

TEST_F(KeyHorsesTest, TheSelectionSheetWritesTheKeyHorseSheetOfASmallCard) {
    // Race 1 holds keys 3, 5, 1; race 2 holds 4; race 3 holds 2 and 4, then two slots of four
    // blanks that count as no horse, so the pick 3 total is 3 × 1 × 2 = 6 and the double over
    // races 2 and 3 is 1 × 2 = 2.
    sheettest::fillSmallCard(w);

    w.SelectionSheet();

    std::vector<std::string> expected = header();
    const std::string race1 =
        sheettest::cat({"Race:    1:          ", "   3", "  -", "   5", "  -", "   1", "  -", ""});
    const std::string race2 =
        sheettest::cat({"Race:    2:          ", "   4", "  -", "", "  -", "", "  -", ""});
    const std::string race3 = sheettest::cat(
        {"Race:    3:          ", "   2", "  -", "   4", "  -", "    ", "  -", "    "});
    const std::string rule(40, '=');
    expected.insert(expected.end(), {"",
                                     "PICK3",
                                     race1,
                                     race2,
                                     race3,
                                     "\r",
                                     "Total Bets:  6 ",
                                     rule,
                                     "\r",  //
                                     "",
                                     "DOUBLE",
                                     race2,
                                     race3,
                                     "\r",
                                     "Total Bets:  2 ",
                                     rule,
                                     "\r",  //
                                     "",
                                     "HI-5",  //
                                     sheettest::cat({"Race:     3 :           ", "  2", " -", "  4",
                                                     " -", "", " -", "", " -", ""}),
                                     sheettest::cat({"Race:     3 :           ", "  4", " -", "  2",
                                                     " -", "", " -", "", " -", ""})});
    EXPECT_EQ(keySheet(), crlfLines(expected));
    // A line holding a single carriage return ends in CR CR LF.
    EXPECT_NE(keySheet().find("\r\r\nTotal Bets:  6 \r\n"), std::string::npos);
    // After the run every KeyCount from race 0 to 25 is back to zero.
    for (int r = 0; r <= 25; ++r) EXPECT_EQ(w.KeyCount(r), 0) << r;
}

// The block title and the ticket total of a race whose wagering text is given, with four key
// horses in every race.
struct BetCase {
    // The total is four key horses to the power of the leg count: 4^2 = 16, 4^3 = 64, 4^4 = 256,
    // 4^5 = 1024, 4^6 = 4096.
    const char* wagering;
    std::vector<std::string> block;  // the title, then "Total Bets: " line; empty: no block
    int legLines;
};

// Mixes the fixture with the parameter interface, so each case has its own window plus card() and
// keySheet().
class BetWordTest : public KeyHorsesTest, public ::testing::WithParamInterface<BetCase> {};

TEST_P(BetWordTest, ReadsTheBetAndItsLegs) {
    // Eight races, each with the keys "   1" to "   4", and wagering only on race 1, so the legs
    // are races 1 onward.
    card(8);
    for (int r = 1; r <= 8; ++r)
        for (int k = 1; k <= 4; ++k) w.KeyHorse(r, k) = "   " + std::to_string(k);
    w.RaceWagering(1) = GetParam().wagering;

    w.KeyHorses();

    std::vector<std::string> expected = header();
    // An empty block means the text names no bet, and the sheet is only the header.
    if (!GetParam().block.empty()) {
        expected.push_back("");
        expected.push_back(GetParam().block[0]);
        for (int leg = 1; leg <= GetParam().legLines; ++leg)
            expected.push_back("Race:    " + std::to_string(leg) + ":          " +
                               "   1  -   2  -   3  -   4");
        expected.insert(expected.end(), {"\r", GetParam().block[1], std::string(40, '='), "\r"});
    }
    EXPECT_EQ(keySheet(), crlfLines(expected)) << GetParam().wagering;
}

INSTANTIATE_TEST_SUITE_P(
    Words, BetWordTest,
    ::testing::Values(BetCase{"Pk3 Exacta", {"PK3", "Total Bets:  64 "}, 3},
                      BetCase{"Pick 4) Trifecta", {"PICK4", "Total Bets:  256 "}, 4},
                      BetCase{"PICK SIX", {"PICK6", "Total Bets:  4096 "}, 6},
                      BetCase{"PICK FIVE OR FOUR", {"PICK5", "Total Bets:  1024 "}, 5},
                      // The pick words are searched before "Double".
                      BetCase{"Pick 3 and Daily Double", {"PICK3", "Total Bets:  64 "}, 3},
                      BetCase{"Daily Double", {"DOUBLE", "Total Bets:  16 "}, 2},
                      BetCase{"DAILY DOUBLE", {"DOUBLE", "Total Bets:  16 "}, 2},
                      // No leg count: a title with 0, no legs, and no total yet.
                      BetCase{"Single race", {"SINGLE0", "Total Bets: "}, 0},
                      // One leg, or more than six: no total is worked out.
                      BetCase{"Win 1 leg", {"WIN1", "Total Bets: "}, 1},
                      // Capitals are no bet words but "Win", "Single" and "PK" in other case.
                      BetCase{"WIN SINGLE PK EXACTA", {}, 0}));

// The double over races 1 and 2 totals 1 × 1 = 1; the seven-leg Pick 7 from race 2 then shows 0,
// while a bet with no total and no earlier bet shows "Total Bets: " with nothing after it.
TEST_F(KeyHorsesTest, ABetOfSevenLegsAfterAnotherBetShowsATotalOfZero) {
    card(9);
    for (int r = 1; r <= 9; ++r) w.KeyHorse(r, 1) = "   5";
    w.RaceWagering(1) = "Daily Double";
    w.RaceWagering(2) = "Pick 7";

    w.KeyHorses();

    const std::string sheet = keySheet();
    EXPECT_NE(sheet.find("\r\nTotal Bets:  1 \r\n"), std::string::npos);
    EXPECT_NE(sheet.find("\r\nPICK7\r\n"), std::string::npos);
    EXPECT_NE(sheet.find("\r\nTotal Bets:  0 \r\n"), std::string::npos);
}

// Pick 4 from race 2 on a three-race card: legs 4 and 5 lie past RaceCount and hold only their
// separators, and the total is 0 even though races 2 and 3 each have a horse.
TEST_F(KeyHorsesTest, LegsPastTheLastRaceHoldOnlyTheirSeparators) {
    card(3);
    for (int r = 1; r <= 3; ++r) w.KeyHorse(r, 1) = "   5";
    w.RaceWagering(2) = "Pick 4";

    w.KeyHorses();

    std::vector<std::string> expected = header();
    expected.insert(
        expected.end(),
        {"", "PICK4", "Race:    2:             5  -  -  -", "Race:    3:             5  -  -  -",
         "Race:    4:            -  -  -", "Race:    5:            -  -  -", "\r",
         "Total Bets:  0 ", std::string(40, '='), "\r"});
    EXPECT_EQ(keySheet(), crlfLines(expected));
}

// Pick 4 from race 23 writes legs 23 to 25 and drops leg 26, leaving the total blank; the legs
// show only separators because no key horses are set.
TEST_F(KeyHorsesTest, LegsPastRaceTwentyFiveAreLeftOutWithoutATotal) {
    card(23);
    w.RaceWagering(23) = "Pick 4";

    w.KeyHorses();

    std::vector<std::string> expected = header();
    expected.insert(
        expected.end(),
        {"", "PICK4", "Race:   23:            -  -  -", "Race:   24:            -  -  -",
         "Race:   25:            -  -  -", "\r", "Total Bets: ", std::string(40, '='), "\r"});
    EXPECT_EQ(keySheet(), crlfLines(expected));
}

TEST_F(KeyHorsesTest, AFiveHorseBetListsOneTicketPerKeyHorse) {
    card(2);
    w.RaceWagering(2) = "Exacta PENTAFECTA";
    w.KeyHorse(2, 1) = "   3";
    // Each filled key slot gives one ticket: the key first, then the other picks of SelRes 1 to 4
    // in order, then SelRes 9; key 6 gives 6, 3, 1, 8, 2.
    w.KeyHorse(2, 3) = "   6";  // slot 2 empty: no ticket with pick 2 first
    w.KeyHorse(2, 4) = "   8";
    const char* picks[] = {"3", "1", "6", "8"};
    for (int k = 1; k <= 4; ++k) w.SelRes(2, k) = picks[k - 1];
    w.SelRes(2, 9) = "2";

    w.KeyHorses();

    std::vector<std::string> expected = header();
    expected.insert(expected.end(), {"", "PENTAFECTA", "Race:     2 :           3 -1 -6 -8 -2",
                                     "Race:     2 :           6 -3 -1 -8 -2",
                                     "Race:     2 :           8 -3 -1 -6 -2"});
    EXPECT_EQ(keySheet(), crlfLines(expected));
}

// Key 12 with picks 12, 1, 10, 4 and SelRes 9 set to 7 gives 12 -1 -10 -4 -7; a five-horse block
// writes no total line and no rule.
TEST_F(KeyHorsesTest, AFiveHorseTicketWritesItsRaceAsANumber) {
    card(10);
    w.RaceWagering(10) = "Hi-5";
    w.KeyHorse(10, 1) = "  12";
    const char* picks[] = {"12", "1", "10", "4"};
    for (int k = 1; k <= 4; ++k) w.SelRes(10, k) = picks[k - 1];
    w.SelRes(10, 9) = "7";

    w.KeyHorses();

    std::vector<std::string> expected = header();
    // "Race:", four blanks, then 10 as a number (a blank on each side), ":" and 11 blanks.
    expected.insert(expected.end(), {"", "HI-5", "Race:     10 :           12 -1 -10 -4 -7"});
    EXPECT_EQ(keySheet(), crlfLines(expected));
}

TEST_F(KeyHorsesTest, ClosesTheFilesItFindsOpenAndLeavesItsOwnComplete) {
    // With zero races, only the header is written.
    card(0);
    w.files().Open(h.paths.workFile("other.txt"), vb::OpenMode::Output, 1);
    w.files().Print(1, "written before");

    w.KeyHorses();

    EXPECT_FALSE(w.files().IsOpen(1));
    // What slot 1 held before the run is flushed and kept, ending in CR LF.
    EXPECT_EQ(h.readFile(h.paths.workFile("other.txt")), "written before\r\n");
    EXPECT_EQ(keySheet(), crlfLines(header()));
    for (int slot = 1; slot <= vb::FileSlots::kSlots; ++slot)
        EXPECT_FALSE(w.files().IsOpen(slot)) << slot;
}

}  // namespace
