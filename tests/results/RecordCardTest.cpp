// "Record": the HRA.ini line column by column and the Stars5.ini block, against text worked out
// by hand; a card that cannot be recorded leaves both files as they were.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "results/ResultsCard.h"
#include "support/UnwritableFiles.h"

namespace {

using resultscard::ResultsCard;

const std::string kBlanks15(15, ' ');

// A three-race card scored by hand: the summary's counts, totals row and race rows, the picks'
// ratings and morning lines, the win prices.
class ScoredCard : public ResultsCard {
  public:
    ScoredCard() {
        app::Form1& w = window();
        w.S1Wins = 2;
        w.S2Wins = 1;
        w.S3Wins = 0;
        w.S4Wins = 0;
        w.SuperRaces = 2;
        forms::FlexGrid& grid = w.MSFlexGrid1(0);
        const std::vector<std::pair<int, const char*>> totals = {
            {11, "33.60"}, {12, "21.00"},  {13, "15.20"},       {15, "61.20"},  {16, ""},
            {17, "61.20"}, {18, "0"},      {19, "12.00"},       {22, "245.60"}, {23, "245.60"},
            {24, "0"},     {26, "312.44"}, {27, "12345678.90"}, {28, "0"}};
        for (const auto& [column, text] : totals) grid.TextMatrix(21, column) = text;

        // Race 1: the top pick won at 4.20.
        setRace(1, "  5.1", "  5.3", "5/2", "3", "3", "");
        w.Payoff(1, 1) = "4.20";
        // Race 2: equal ratings; the top pick lost.
        setRace(2, " 12.1", " 12.1", "10/1", "4", "6", "");
        // Race 3: the top pick is the second winner of a dead heat for win.
        setRace(3, "  9.0", " 10.25", "4/5", "7", "4", "7 ");
        w.WinLineCount(3) = 2;
        w.Payoff(3, 1) = "6.80";
        w.Payoff(3, 20) = "9.40";
        w.Command8.Enabled = true;
    }

    void setRace(int r, const char* power1, const char* power2, const char* morningLine,
                 const char* first, const char* winner, const char* second) {
        app::Form1& w = window();
        w.PickPower(r, 1) = power1;
        w.PickPower(r, 2) = power2;
        w.PickMorningLine(r, 1) = morningLine;
        forms::FlexGrid& grid = w.MSFlexGrid1(0);
        grid.TextMatrix(r, 1) = first;
        grid.TextMatrix(r, 6) = winner;
        grid.TextMatrix(r, 7) = second;
    }

    std::filesystem::path archive() { return h.paths.workFile("HRA.ini"); }
    std::filesystem::path stars() { return h.paths.workFile("Stars5.ini"); }
    std::string archiveText() { return testsupport::WindowHarness::readFile(archive()); }
    std::string starsText() { return testsupport::WindowHarness::readFile(stars()); }
};

TEST(RecordCard, AppendsTheArchiveLineAndTheStarsBlockThenDisablesItself) {
    ScoredCard card;
    card.h.writeWorkFile("HRA.ini", "EARLIER CARD\r\n");
    card.h.writeWorkFile("Stars5.ini", "EARLIER BLOCK\r\n");
    card.window().Command8_Click();

    const std::string archiveLine =
        std::string(" NFLD_20191018")              // 1-14 the key
        + "  3"                                    // 15-17 races
        + "    2" + "    1" + "    0" + "    0"    // 18-37 wins of S1..S4
        + "    33.60" + "    21.00" + "    15.20"  // Win, Place, Show
        + "    61.20" + "         " + "    61.20" + "        0" + "    12.00"  // exactas
        + "   245.60" + "   245.60" + "        0"                              // trifectas
        + "    312.44"   // S1/2-3-4 (column 26)
        + "         0"   // S1-2-3-4 (column 28)
        + "12345678.90"  // S2-1/3-4 (column 27): wider than its field, written whole
        + "  2";         // superfecta races
    EXPECT_EQ(card.archiveText(), "EARLIER CARD\r\n" + archiveLine + "\r\n");

    const std::string stars =
        "EARLIER BLOCK\r\n"
        "NFLD_20191018\r\n" +
        kBlanks15 + "  1" + "     " + "   0.2" + "    " + " 2.50" + "  " + "5/2" + "      " +
        "12.00" + "    " + " 25.20  " + "1\r\n" + kBlanks15 + "  2" + "     " + "   0.0" + "    " +
        "10.00" + "  " + "10/1" + "      " + "12.00\r\n" + kBlanks15 + "  3" + "     " + "   1.2" +
        "    " + "  .80" + "  " + "4/5" + "      " + "12.00" + "    " + " 56.40  " + "1\r\n";
    EXPECT_EQ(card.starsText(), stars);
    EXPECT_FALSE(card.window().Command8.Enabled);
    EXPECT_TRUE(card.h.services.dialogs.messages().empty());
}

TEST(RecordCard, TheTopPickWonByTheSummarysComparison) {
    const struct {
        const char* first;
        const char* winner;
        const char* second;
        int winLines;
        const char* ending;  // what follows "12.00"
    } cases[] = {
        {"5", "5", "", 1, "     25.20  1"},
        {"  5", "5 ", "", 0, "     25.20  1"},  // blanks around do not count
        {"1A", "1", "", 1, ""},                 // "1A" is not "1"
        {"", "", "", 1, ""},                    // no pick, no winner: not won
        {"7", "4", "7", 1, ""},                 // second, no dead heat
        {"7", "4", "7", 2, "     59.40  1"},    // the second winner of a dead heat
        {"7", "4", "7", 3, "     59.40  1"},    // a triple dead heat counts as one
    };
    for (const auto& c : cases) {
        ScoredCard card;
        app::Form1& w = card.window();
        w.RaceCount = 1;
        card.setRace(1, "  5.1", "  5.3", "5/2", c.first, c.winner, c.second);
        w.WinLineCount(1) = static_cast<std::int16_t>(c.winLines);
        w.Payoff(1, 1) = "4.20";
        w.Payoff(1, 20) = "9.90";
        w.Command8_Click();
        const std::string stars = card.starsText();
        const std::string expected = std::string("12.00") + c.ending + "\r\n";
        ASSERT_GE(stars.size(), expected.size());
        EXPECT_EQ(stars.substr(stars.size() - expected.size()), expected)
            << c.first << " / " << c.winner << " / " << c.second;
    }
}

TEST(RecordCard, MarginsAndOddsOfTheTopPick) {
    const struct {
        const char* power1;
        const char* power2;
        const char* morningLine;
        const char* margin;  // right-aligned in 6
        const char* odds;    // right-aligned in 5
    } cases[] = {
        {"4.3", "5.1", "8/5", "   0.8", " 1.60"},
        {"4.0", "16.34", "7/2", "  12.3", " 3.50"},  // from 10 on: four characters
        {"5.5", "5.5", "12/1", "   0.0", "12.00"},   // no margin: 0.01 cut to 0.0
        {"5.0", "6.0", "7/3", "     1", " 2.33"},    // 2.3333... cut to 2.333
    };
    for (const auto& c : cases) {
        ScoredCard card;
        app::Form1& w = card.window();
        w.RaceCount = 1;
        card.setRace(1, c.power1, c.power2, c.morningLine, "2", "5", "");
        w.Command8_Click();
        const std::string expected = kBlanks15 + "  1     " + c.margin + "    " + c.odds + "  " +
                                     c.morningLine + "      12.00\r\n";
        EXPECT_EQ(card.starsText(), "NFLD_20191018\r\n" + expected) << c.morningLine;
    }
}

TEST(RecordCard, ACardThatCannotBeRecordedLeavesBothFilesAsTheyWere) {
    const struct {
        const char* what;
        void (*spoil)(ScoredCard&);
        const char* says;
    } cases[] = {
        {"a morning line without \"/\"",
         [](ScoredCard& c) { c.window().PickMorningLine(2, 1) = "EVEN"; }, "Race 2"},
        {"a morning line ending in 0",
         [](ScoredCard& c) { c.window().PickMorningLine(3, 1) = "9/0"; }, "Race 3"},
        {"no card", [](ScoredCard& c) { c.window().CardFileName = ""; }, "No race card"},
        {"a name longer than the key",
         [](ScoredCard& c) { c.window().CardFileName = "ABCDEF_20191021.pmd"; }, "ABCDEF_20191021"},
        {"a summary without its totals row",
         [](ScoredCard& c) { c.window().MSFlexGrid1(0).Rows = 4; }, "summary"},
    };
    for (const auto& c : cases) {
        ScoredCard card;
        card.h.writeWorkFile("HRA.ini", "EARLIER CARD\r\n");
        card.h.writeWorkFile("Stars5.ini", "EARLIER BLOCK\r\n");
        c.spoil(card);
        card.window().Command8_Click();
        EXPECT_EQ(card.archiveText(), "EARLIER CARD\r\n") << c.what;
        EXPECT_EQ(card.starsText(), "EARLIER BLOCK\r\n") << c.what;
        EXPECT_TRUE(card.window().Command8.Enabled) << c.what;
        const auto prompts = card.h.services.dialogs.messagePrompts();
        ASSERT_EQ(prompts.size(), 1u) << c.what;
        EXPECT_NE(prompts[0].find(c.says), std::string::npos) << prompts[0];
        EXPECT_NE(prompts[0].find("Nothing was recorded."), std::string::npos) << prompts[0];
    }
}

TEST(RecordCard, AnArchiveThatCannotBeOpenedLeavesTheOtherUntouched) {
    ScoredCard card;
    std::filesystem::create_directory(card.archive());  // HRA.ini cannot be opened as a file
    card.h.writeWorkFile("Stars5.ini", "EARLIER BLOCK\r\n");
    card.window().Command8_Click();
    EXPECT_EQ(card.starsText(), "EARLIER BLOCK\r\n");
    EXPECT_TRUE(card.window().Command8.Enabled);
    EXPECT_EQ(card.h.services.dialogs.messages().size(), 1u);
}

// Archives that cannot be written: one message names each with its reason, nothing reaches
// either file (the other is taken back too), and Record may be pressed again.
TEST(RecordCard, ArchivesThatCannotBeWrittenAreNamedAndNothingIsRecorded) {
    namespace unwritable = testsupport::unwritable;
    using Files = std::vector<std::pair<std::filesystem::path, std::string>>;
    const struct {
        const char* name;
        std::function<void(ScoredCard&)> make;
        std::function<Files(ScoredCard&)> unwritten;
        bool fullDisk;
    } cases[] = {
        {"a folder in place of HRA.ini",
         [](ScoredCard& c) { unwritable::folderInPlaceOf(c.archive()); },
         [](ScoredCard& c) {
             return Files{{c.archive(), unwritable::kFolderInTheWay}};
         },
         false},
        {"a folder in place of Stars5.ini",
         [](ScoredCard& c) { unwritable::folderInPlaceOf(c.stars()); },
         [](ScoredCard& c) {
             return Files{{c.stars(), unwritable::kFolderInTheWay}};
         },
         false},
        {"a full disk", [](ScoredCard&) {},
         [](ScoredCard& c) {
             return Files{{c.archive(), unwritable::kDiskFull}, {c.stars(), unwritable::kDiskFull}};
         },
         true},
    };
    for (const auto& c : cases) {
        ScoredCard card;
        card.h.writeWorkFile("HRA.ini", unwritable::earlierText(card.archive()));
        card.h.writeWorkFile("Stars5.ini", unwritable::earlierText(card.stars()));
        c.make(card);
        if (c.fullDisk) {
            const unwritable::FileSizeLimit limit(64);
            card.window().Command8_Click();
        } else {
            card.window().Command8_Click();
        }
        std::string list;
        for (const auto& [file, reason] : c.unwritten(card))
            list += file.string() + ": " + reason + "\n";
        EXPECT_EQ(card.h.services.dialogs.messagePrompts(),
                  std::vector<std::string>{"The card could not be recorded; these files cannot be "
                                           "written:\n\n" +
                                           list + "\nNothing was recorded."})
            << c.name;
        for (const std::filesystem::path& file : {card.archive(), card.stars()}) {
            if (std::filesystem::is_regular_file(file)) {
                EXPECT_EQ(testsupport::WindowHarness::readFile(file), unwritable::earlierText(file))
                    << c.name;
            }
        }
        EXPECT_TRUE(card.window().Command8.Enabled) << c.name;
    }
}

TEST(RecordCard, TheButtonRunsRecord) {
    ScoredCard card;
    card.window().Command8.onClick();
    EXPECT_FALSE(card.archiveText().empty());
    EXPECT_FALSE(card.window().Command8.Enabled);
}

}  // namespace
