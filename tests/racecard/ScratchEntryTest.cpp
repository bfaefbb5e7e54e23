// Scratching and removing an entry of the race on screen: the ratings of the later entries
// lowered by the scratch adjustment of today's track size and their posts, the refund line and
// refunds, the blanked row, the re-ranked picks and boxes, the rewritten selection sheet; an
// entry leaves the race only once.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EditCard.h"
#include "vb/Text.h"

namespace {

using edittest::EditCard;

// A scratch on race 1 at today's track size, its expected ratings of entries 1..10 (text) and
// its expected picks.
struct ScratchCase {
    const char* trackSize;
    int entry;
    std::array<const char*, 10> ratings;
    std::array<int, 5> picks;
};

void PrintTo(const ScratchCase& c, std::ostream* os) {
    *os << c.trackSize << " entry " << c.entry;
}

class ScratchAdjustmentTest : public ::testing::TestWithParam<ScratchCase> {};

TEST_P(ScratchAdjustmentTest, LowersTheLaterEntriesAndRanksTheRaceAgain) {
    const ScratchCase& c = GetParam();
    EditCard card;
    app::Form1& w = card.window();
    w.TodayTrackSize = c.trackSize;
    card.h.services.dialogs.answerMessage(forms::kYes);

    w.Command4_Click(c.entry);

    for (int e = 1; e <= 10; ++e) {
        const std::string expected = c.ratings[static_cast<std::size_t>(e - 1)];
        EXPECT_EQ(w.PowerRating(1, e), expected) << "entry " << e;
        // The "PR" cell of every entry after the scratched one shows the new rating; the
        // scratched entry's shows "99.9" right-aligned in 7.
        if (e > c.entry) {
            EXPECT_EQ(w.MSFlexGrid2(1).TextMatrix(e, 32), expected) << e;
        }
    }
    EXPECT_EQ(w.MSFlexGrid2(1).TextMatrix(c.entry, 32), "   99.9");
    EXPECT_EQ(edittest::pickIndexes(w), c.picks);
    for (int k = 1; k <= 4; ++k) {
        const int pick = c.picks[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(w.SelRes(1, k), vb::Trim(w.ProgramNo(1, pick))) << k;
        EXPECT_EQ(w.Text56(k - 1).Text.get(), w.ProgramNo(1, pick).str()) << k;
        EXPECT_EQ(w.PickPP(1, k), w.HorsePP(1, pick)) << k;
    }
    EXPECT_EQ(w.SelRes(1, 9), w.ProgramNo(1, c.picks[4]).str());
    EXPECT_EQ(w.CurrentRace, 1);
}

// Ratings 60.3 58.1 " 61.0" 57.4 62.2 59.5 63.0 60.8 64.4 58.9 before the scratch.
INSTANTIATE_TEST_SUITE_P(
    TrackSizes, ScratchAdjustmentTest,
    ::testing::Values(
        // "1/2": posts 5 to 10 gain 0.8, 0.7, 2.5, 1, 3 and 0.5.
        ScratchCase{
            "1/2",
            4,
            {"60.3", "58.1", " 61.0", "99.9", "61.4", "58.8", "60.5", "59.8", "61.4", "58.4"},
            {2, 10, 6, 8, 1}},
        // "7/8": 0.7, 0.3, 0.75, 0.925 and 1.325 for posts 6 to 10; the difference is cut to
        // four characters before it is rounded (60.05 gives 60.0, 63.475 gives 63.4).
        ScratchCase{
            "7/8",
            5,
            {"60.3", "58.1", " 61.0", "57.4", "99.9", "58.8", "62.7", "60.0", "63.4", "57.5"},
            {4, 10, 2, 6, 8}},
        // "1.M": 0.5, 1 and 1 for posts 8 to 10; a tie at 60.3 keeps the earlier entry.
        ScratchCase{
            "1.M",
            7,
            {"60.3", "58.1", " 61.0", "57.4", "62.2", "59.5", "99.9", "60.3", "63.4", "57.9"},
            {4, 10, 2, 6, 1}},
        // The mile written "1" is no size of the table: every adjustment is 0, and the later
        // ratings only take their one-decimal form.
        ScratchCase{
            "1",
            2,
            {"60.3", "99.9", "61.0", "57.4", "62.2", "59.5", "63.0", "60.8", "64.4", "58.9"},
            {4, 10, 6, 1, 8}}));

TEST(ScratchEntry, AScratchRecordsTheRefundAndBlanksTheChosenLine) {
    EditCard card;
    app::Form1& w = card.window();
    { std::ofstream(card.resultsFile(), std::ios::binary) << "RESULTS\r\n"; }
    card.h.services.dialogs.answerMessage(forms::kYes);

    w.Command4_Click(4);

    // The question, after a beep.
    const auto& messages = card.h.services.dialogs.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].prompt,
              "Are you sure you want to SCRATCH Program Number   4...   DELTA?");
    EXPECT_EQ(messages[0].title, "Scratch Entry");
    EXPECT_EQ(messages[0].buttons, forms::kYesNo | forms::kCritical | forms::kDefaultButton2);
    EXPECT_EQ(card.h.services.dialogs.beeps(), 1);

    // The refund line appended: "REFUNDS: R", the race, seven blanks, the program number as
    // held ("  4").
    EXPECT_EQ(card.h.readFile(card.resultsFile()), "RESULTS\r\nREFUNDS: R1         4\r\n");
    EXPECT_EQ(w.Payoff(1, 10), "   4");
    EXPECT_EQ(w.Text73.Text.get(), "   4");

    forms::FlexGrid& grid = w.MSFlexGrid2(1);
    EXPECT_EQ(grid.TextMatrix(4, 0), "DELTA");
    EXPECT_EQ(grid.TextMatrix(4, 2), "  4");
    EXPECT_EQ(grid.TextMatrix(4, 3), "4");
    EXPECT_EQ(grid.TextMatrix(4, 4), "Scr");
    for (int c = 5; c <= 31; ++c) EXPECT_EQ(grid.TextMatrix(4, c), "") << c;
    EXPECT_EQ(grid.TextMatrix(4, 32), "   99.9");
    for (auto table : edittest::blankedByScratch()) EXPECT_EQ((w.*table)(1, 4), "");
    for (auto table : edittest::keptByScratch()) EXPECT_EQ((w.*table)(1, 4), "k4");
    // The entry stays in the race with its name, program number, odds and driver.
    EXPECT_EQ(w.HorseName(1, 4).str(), "DELTA               ");
    EXPECT_EQ(w.HorseDriver(1, 4), "Dunn, E");
    EXPECT_EQ(w.PowerRating(1, 4), "99.9");
    // Another race is untouched.
    EXPECT_EQ(w.PowerRating(2, 5), "");
    EXPECT_EQ(w.Payoff(2, 10), "");
}

// A results file whose last line the user left unended (a page pasted into the editor): the
// refund line stands on a line of its own, and the last results line stays as it was, so the
// import still reads both.
TEST(ScratchEntry, TheRefundLineStartsALineOfItsOwnAfterAnUnendedResultsFile) {
    EditCard card;
    app::Form1& w = card.window();
    { std::ofstream(card.resultsFile(), std::ios::binary) << "RESULTS\r\nSUPERFECTA 1-2-3-4"; }
    card.h.services.dialogs.answerMessage(forms::kYes);

    w.Command4_Click(4);

    EXPECT_EQ(card.h.readFile(card.resultsFile()),
              "RESULTS\r\nSUPERFECTA 1-2-3-4\r\nREFUNDS: R1         4\r\n");
}

TEST(ScratchEntry, TheSelectionSheetIsRewrittenWithTheNewPicks) {
    EditCard card;
    app::Form1& w = card.window();
    card.h.services.dialogs.answerMessage(forms::kYes);

    w.Command4_Click(4);

    const std::vector<std::string> lines = edittest::fileLines(card.selectionSheet());
    ASSERT_GE(lines.size(), 21u);
    const std::vector<std::string> race1(lines.begin() + 7, lines.begin() + 21);
    const std::vector<std::string> expected = {
        "RACE: 1  POST TIME: 6:45PM P 52   1 Mi", "$12500  NW2 PM RACES", "Exacta Trifecta",
        " PN   PP       ML  ENTRY                          DRIVER   UDR     PR      Scr Adj*",
        // 58.4 - 58.1 is 0.299999999999997, cut to 0.29.
        "VDH      ", "   2     2      3/1  BRAVO                        Baker, C  .180   58.1",
        "  10    10     20/1  JULIET                       Jones, L  .080   58.4",
        "   6     6      8/1  FOXTROT                     Fisher, G  .500   58.8",
        "   8     8     12/1  HOTEL                         Hill, J  .220   59.8",
        "   1     1      5/2  ALPHA                        Adams, B  .350   60.3", "", "",
        "SELECTIONS:    2  -  10  -   6", ""};
    EXPECT_EQ(race1, expected);
}

TEST(ScratchEntry, ARemovalRatesTheEntry99Point9AndKeepsItsLine) {
    EditCard card;
    app::Form1& w = card.window();
    w.Command4_Click(0);  // remove mode
    card.h.services.dialogs.answerMessage(forms::kYes);

    w.Command4_Click(4);

    EXPECT_EQ(card.h.services.dialogs.messages().at(0).prompt,
              "Are you sure you want to REMOVE Program Number   4...   DELTA?");
    EXPECT_FALSE(std::filesystem::exists(card.resultsFile()));
    EXPECT_EQ(w.Payoff(1, 10), "");
    forms::FlexGrid& grid = w.MSFlexGrid2(1);
    EXPECT_EQ(grid.TextMatrix(4, 4), "X");
    for (int c = 5; c <= 29; ++c) EXPECT_EQ(grid.TextMatrix(4, c), edittest::tagged('c', c));
    EXPECT_EQ(grid.TextMatrix(4, 30), "Dunn, E");
    // The "PR" cell shows "99.9" too, so a save does not bring the old rating back.
    EXPECT_EQ(grid.TextMatrix(4, 32), "   99.9");
    EXPECT_EQ(w.PowerRating(1, 4), "99.9");
    // (The ranking keeps a selection's track code right-aligned in 5.)
    for (auto table : edittest::blankedByScratch()) EXPECT_EQ(vb::Trim((w.*table)(1, 4)), "b4");
    // The later entries are adjusted as for a scratch.
    EXPECT_EQ(w.PowerRating(1, 7), "60.5");
    EXPECT_EQ(edittest::pickIndexes(w), (std::array<int, 5>{2, 10, 6, 8, 1}));
}

TEST(ScratchEntry, TheModeButtonSwitchesTheOtherTwelve) {
    EditCard card;
    app::Form1& w = card.window();
    w.Command4_Click(0);
    EXPECT_EQ(w.Command4(0).Caption.get(), "Scr");
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(w.Command4(k).Caption.get(), "X") << k;
    ASSERT_TRUE(w.Command4(0).userClick());  // the button reaches the handler
    EXPECT_EQ(w.Command4(0).Caption.get(), "X");
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(w.Command4(k).Caption.get(), "Scr") << k;
    EXPECT_TRUE(card.h.services.dialogs.messages().empty());
    EXPECT_EQ(w.PowerRating(1, 4), "57.4");
}

TEST(ScratchEntry, AnEntryLeavesTheRaceOnlyOnce) {
    struct Case {
        const char* what;
        bool removeFirst;
        bool removeAgain;
        const char* message;
    };
    for (const Case& c : {Case{"scratched, then scratched", false, false,
                               "Program Number   4 has already been scratched."},
                          Case{"scratched, then removed", false, true,
                               "Program Number   4 has already been scratched."},
                          Case{"removed, then removed", true, true,
                               "Program Number   4 is already out of the race (rated 99.9)."}}) {
        SCOPED_TRACE(c.what);
        EditCard card;
        app::Form1& w = card.window();
        if (c.removeFirst) w.Command4_Click(0);
        card.h.services.dialogs.answerMessage(forms::kYes);
        w.Command4_Click(4);
        const std::string results = card.h.readFile(card.resultsFile());
        const std::string rating7 = w.PowerRating(1, 7);
        if (c.removeFirst != c.removeAgain) w.Command4_Click(0);

        w.Command4_Click(4);

        const auto& messages = card.h.services.dialogs.messages();
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[1].prompt, c.message);
        EXPECT_EQ(messages[1].buttons, forms::kOKOnly | forms::kExclamation);
        EXPECT_EQ(card.h.readFile(card.resultsFile()), results);
        EXPECT_EQ(w.PowerRating(1, 7), rating7);
    }
}

// An official scratch of an entry removed before: the refund is recorded and the entry's line
// blanked as for any scratch, but the entries after it keep the adjustment the removal gave
// them, and it cannot be scratched a second time.
TEST(ScratchEntry, AScratchAfterARemovalRecordsTheRefundAndAdjustsNothingAgain) {
    EditCard card;
    app::Form1& w = card.window();
    w.Command4_Click(0);  // remove mode
    card.h.services.dialogs.answerMessage(forms::kYes);
    w.Command4_Click(4);
    std::array<std::string, 11> removed;
    for (int e = 1; e <= 10; ++e) removed[static_cast<std::size_t>(e)] = w.PowerRating(1, e);
    ASSERT_EQ(removed[7], "60.5");  // 63.0 less 2.5 at post 7
    w.Command4_Click(0);            // scratch mode

    card.h.services.dialogs.answerMessage(forms::kYes);
    w.Command4_Click(4);

    const auto& messages = card.h.services.dialogs.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].prompt,
              "Are you sure you want to SCRATCH Program Number   4...   DELTA?");
    EXPECT_EQ(card.h.readFile(card.resultsFile()), "REFUNDS: R1         4\r\n");
    EXPECT_EQ(w.Payoff(1, 10), "   4");
    EXPECT_EQ(w.Text73.Text.get(), "   4");
    forms::FlexGrid& grid = w.MSFlexGrid2(1);
    EXPECT_EQ(grid.TextMatrix(4, 4), "Scr");
    for (int c = 5; c <= 31; ++c) EXPECT_EQ(grid.TextMatrix(4, c), "") << c;
    for (auto table : edittest::blankedByScratch()) EXPECT_EQ((w.*table)(1, 4), "");
    for (int e = 1; e <= 10; ++e)
        EXPECT_EQ(w.PowerRating(1, e), removed[static_cast<std::size_t>(e)]) << e;
    EXPECT_EQ(grid.TextMatrix(7, 32), "60.5");

    // Scratched now: a second scratch is refused.
    w.Command4_Click(4);
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[2].prompt, "Program Number   4 has already been scratched.");
    EXPECT_EQ(card.h.readFile(card.resultsFile()), "REFUNDS: R1         4\r\n");
}

// An entry the Start run could not rate ("99.9") is in the race: scratching or removing it
// lowers the entries drawn outside it once, as for any entry, and then it is out of the race.
TEST(ScratchEntry, AnEntryLeftUnratedLeavesTheRaceOnceLikeAnyOther) {
    struct Case {
        const char* what;
        bool remove;
        const char* again;  // the message of the same button pressed again
    };
    for (const Case& c :
         {Case{"scratched", false, "Program Number   3 has already been scratched."},
          Case{"removed", true, "Program Number   3 is already out of the race (rated 99.9)."}}) {
        SCOPED_TRACE(c.what);
        EditCard card;
        app::Form1& w = card.window();
        // Entry 3 rated as the Start run rates an entry it cannot rate.
        w.PowerRating(1, 3) = "99.9";
        w.MSFlexGrid2(1).TextMatrix(3, 32) = "99.9";
        if (c.remove) w.Command4_Click(0);
        card.h.services.dialogs.answerMessage(forms::kYes);

        w.Command4_Click(3);

        // "1/2": posts 5 to 10 gain 0.8, 0.7, 2.5, 1, 3 and 0.5; posts 1 to 4 nothing.
        const std::array<const char*, 10> ratings = {"60.3", "58.1", "99.9", "57.4", "61.4",
                                                     "58.8", "60.5", "59.8", "61.4", "58.4"};
        const auto expectRatings = [&] {
            for (int e = 1; e <= 10; ++e)
                EXPECT_EQ(w.PowerRating(1, e), ratings[static_cast<std::size_t>(e - 1)]) << e;
        };
        expectRatings();
        EXPECT_EQ(w.MSFlexGrid2(1).TextMatrix(3, 32), "   99.9");
        EXPECT_EQ(w.MSFlexGrid2(1).TextMatrix(7, 32), "60.5");
        EXPECT_EQ(edittest::pickIndexes(w), (std::array<int, 5>{4, 2, 10, 6, 8}));
        const std::string refund = "REFUNDS: R1         3\r\n";
        if (c.remove)
            EXPECT_FALSE(std::filesystem::exists(card.resultsFile()));
        else
            EXPECT_EQ(card.h.readFile(card.resultsFile()), refund);

        // Pressed again, the same button is refused.
        w.Command4_Click(3);
        const auto& messages = card.h.services.dialogs.messages();
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[1].prompt, c.again);
        expectRatings();

        // The official scratch of the removed entry records its refund and adjusts nobody
        // again.
        if (c.remove) {
            w.Command4_Click(0);  // scratch mode
            card.h.services.dialogs.answerMessage(forms::kYes);
            w.Command4_Click(3);
            ASSERT_EQ(messages.size(), 3u);
            EXPECT_EQ(card.h.readFile(card.resultsFile()), refund);
            expectRatings();
        }
    }
}

TEST(ScratchEntry, AScratchSurvivesInTheRefundsAfterTheRowIsRedrawn) {
    EditCard card;
    app::Form1& w = card.window();
    // A recalled card shows the scratched entry's row without its mark; the race's refunds
    // still name it.
    w.Payoff(1, 10) = " 3, 4";

    w.Command4_Click(4);

    ASSERT_EQ(card.h.services.dialogs.messages().size(), 1u);
    EXPECT_EQ(card.h.services.dialogs.messages()[0].prompt,
              "Program Number   4 has already been scratched.");
    EXPECT_EQ(w.PowerRating(1, 4), "57.4");
}

TEST(ScratchEntry, AnsweringNoChangesNothing) {
    EditCard card;
    app::Form1& w = card.window();
    card.h.services.dialogs.answerMessage(forms::kNo);

    w.Command4_Click(4);

    EXPECT_EQ(card.h.services.dialogs.beeps(), 1);
    EXPECT_EQ(w.PowerRating(1, 4), "57.4");
    EXPECT_EQ(w.PowerRating(1, 7), "63.0");
    EXPECT_EQ(w.MSFlexGrid2(1).TextMatrix(4, 4), "NFLD");
    EXPECT_FALSE(std::filesystem::exists(card.resultsFile()));
    const std::array<const char*, 4> picks = {"  4", "  2", " 10", "  6"};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(w.SelRes(1, k), picks[static_cast<std::size_t>(k - 1)]) << k;
        EXPECT_EQ(w.Text56(k - 1).Text.get(), picks[static_cast<std::size_t>(k - 1)]) << k;
    }
    EXPECT_EQ(card.selectionSheet(), "");
}

TEST(ScratchEntry, TheLastEntryAdjustsNoOther) {
    EditCard card;
    app::Form1& w = card.window();
    card.h.services.dialogs.answerMessage(forms::kYes);

    w.Command4_Click(10);

    for (int e = 1; e <= 9; ++e)
        EXPECT_EQ(w.PowerRating(1, e), edittest::race1Entries()[e - 1].rating) << e;
    EXPECT_EQ(w.PowerRating(1, 10), "99.9");
}

TEST(ScratchEntry, UnratedAndOutOfRaceEntriesKeepTheirRatings) {
    EditCard card;
    app::Form1& w = card.window();
    w.Command2_Click(2);
    card.h.services.dialogs.answerMessage(forms::kYes);

    w.Command4_Click(1);

    // Posts 2 to 4 gain nothing at a half-mile track but take their one-decimal form; entry 5
    // (no rating) stays empty rather than turning into blanks that would rank first, and
    // entry 6 stays "99.9" (0.7 at post 6 would have made it 99.2).
    EXPECT_EQ(w.PowerRating(2, 2), "52.0");
    EXPECT_EQ(w.PowerRating(2, 3), "51.5");
    EXPECT_EQ(w.PowerRating(2, 4), "53.0");
    EXPECT_EQ(w.PowerRating(2, 5), "");
    EXPECT_EQ(w.MSFlexGrid2(2).TextMatrix(5, 32), "");
    EXPECT_EQ(w.PowerRating(2, 6), "99.9");
    EXPECT_EQ(w.MSFlexGrid2(2).TextMatrix(6, 32), "99.9");
    // The refund names race 2, the race on screen.
    EXPECT_EQ(card.h.readFile(card.resultsFile()), "REFUNDS: R2         1\r\n");
    // The unrated entries rank behind the rated ones; the entry without a rating is no pick.
    EXPECT_EQ(edittest::pickIndexes(w), (std::array<int, 5>{3, 2, 4, 6, 1}));
    EXPECT_EQ(w.Text56(0).Text.get(), "  3");
    EXPECT_EQ(w.SelRes(2, 1), "3");
    EXPECT_EQ(w.SelRes(1, 1), "  4");  // race 1 keeps its selections
}

TEST(ScratchEntry, OnALetteredCardTheRaceIsTheOneOnScreen) {
    EditCard card;
    app::Form1& w = card.window();
    // Race 1 is "1A", race 2 is "1": the race label of race 2 reads "1".
    w.RaceLabel(1) = "1A";
    w.RaceLabel(2) = "1";
    w.Command2(1).Caption = "1A";
    w.Command2(2).Caption = "1";
    w.LetterCardCount = 1;
    w.Command2_Click(2);
    ASSERT_EQ(w.Label3.Caption.get(), "1");
    card.h.services.dialogs.answerMessage(forms::kYes);

    w.Command4_Click(3);

    EXPECT_EQ(w.PowerRating(2, 3), "99.9");
    EXPECT_EQ(w.PowerRating(1, 3), " 61.0");
    EXPECT_EQ(card.h.readFile(card.resultsFile()), "REFUNDS: R2         3\r\n");
    EXPECT_EQ(w.Payoff(2, 10), "   3");
    EXPECT_EQ(w.Payoff(1, 10), "");
}

TEST(ScratchEntry, ButtonsThatNameNoEntryDoNothing) {
    struct Case {
        const char* what;
        int button;
        bool unloadCard;
    };
    for (const Case& c :
         {Case{"a row without an entry", 11, false}, Case{"no card loaded", 4, true}}) {
        SCOPED_TRACE(c.what);
        EditCard card;
        app::Form1& w = card.window();
        if (c.unloadCard) w.CardFileName.clear();

        w.Command4_Click(c.button);

        EXPECT_EQ(card.h.services.dialogs.beeps(), 0);
        EXPECT_TRUE(card.h.services.dialogs.messages().empty());
        EXPECT_EQ(w.PowerRating(1, 4), "57.4");
        EXPECT_EQ(w.PowerRating(1, 11), "");
        EXPECT_EQ(w.MSFlexGrid2(1).TextMatrix(11, 32), "");
    }
}

// A card is loaded while it has a name, also one whose track code begins with a digit (below
// "A" in character order).
TEST(ScratchEntry, ACardWhoseTrackCodeBeginsWithADigitCanBeScratchedAndRemoved) {
    EditCard card;
    app::Form1& w = card.window();
    w.CardFileName = "7ST_20191018.pmd";
    card.h.services.dialogs.answerMessage(forms::kYes);
    w.Command4_Click(4);
    w.Command4_Click(0);  // remove mode
    card.h.services.dialogs.answerMessage(forms::kYes);
    w.Command4_Click(2);

    EXPECT_EQ(card.h.services.dialogs.messages().size(), 2u);
    EXPECT_EQ(w.PowerRating(1, 4), "99.9");
    EXPECT_EQ(w.PowerRating(1, 2), "99.9");
    EXPECT_EQ(
        card.h.readFile(card.h.paths.cardFile(model::CardFolder::Results, "7ST_20191018.pmr")),
        "REFUNDS: R1         4\r\n");
}

TEST(ScratchEntry, AResultsFileThatCannotBeWrittenLeavesTheRestOfTheScratch) {
    EditCard card;
    app::Form1& w = card.window();
    std::filesystem::remove_all(card.h.paths.cardFolder(model::CardFolder::Results));
    card.h.services.dialogs.answerMessage(forms::kYes);

    w.Command4_Click(4);

    EXPECT_EQ(w.Payoff(1, 10), "   4");
    EXPECT_EQ(w.PowerRating(1, 4), "99.9");
    EXPECT_EQ(w.PowerRating(1, 5), "61.4");
    EXPECT_EQ(w.PickIndex1, 2);
    EXPECT_FALSE(w.files().IsOpen(2));
}

}  // namespace
