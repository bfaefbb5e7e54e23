// "Record": the HRA.ini line column by column and the Stars5.ini block, against text worked out
// by hand; a card that cannot be recorded leaves both files as they were.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "results/ArchiveLock.h"
#include "results/ScoredCard.h"
#include "support/UnwritableFiles.h"

namespace {

using recordcard::kBlanks15;
using recordcard::Recorded;
using recordcard::recordedAlone;
using recordcard::ScoredCard;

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
        + "    312.44"  // S1/2-3-4 (column 26)
        + "         0"  // S1-2-3-4 (column 28)
        + "1234567.90"  // S2-1/3-4 (column 27): its field filled to the first column
        + "  2";        // superfecta races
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
        {"AE", " AE", "", 1, "     25.20  1"},  // a lettered winner wins
        {"ae", "AE", "", 1, ""},                // case counts
        {"", "5", "", 1, ""},                   // no pick: not won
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
        w.DeadHeatHorse(1) = c.second;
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
        // The whole number after the "/" divides: two-digit denominators.
        {"4.3", "5.1", "11/10", "   0.8", " 1.10"},
        {"4.3", "5.1", "9/10", "   0.8", "  .90"},
        {"4.3", "5.1", "3/20", "   0.8", "  .15"},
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
        {"no card", [](ScoredCard& c) { c.window().CardFileName = ""; }, "No race card"},
        {"a name longer than the key",
         [](ScoredCard& c) { c.window().CardFileName = "ABCDEF_20191021.pmd"; }, "ABCDEF_20191021"},
        {"a summary without its totals row",
         [](ScoredCard& c) { c.window().MSFlexGrid1(0).Rows = 4; }, "summary"},
        // A control character would split or shift the archives' lines.
        {"a line end in the name",
         [](ScoredCard& c) { c.window().CardFileName = "NF\r\nD_20191018.pmd"; },
         "The card NF??D_20191018 cannot be recorded: its name holds a control character"},
        {"a tab in the name", [](ScoredCard& c) { c.window().CardFileName = "NFLD\t20191018.pmd"; },
         "The card NFLD?20191018 cannot"},
        {"a delete character in the name",
         [](ScoredCard& c) { c.window().CardFileName = "NFLD_2019101\x7f.pmd"; },
         "The card NFLD_2019101? cannot"},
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

TEST(RecordCard, ATopPickWithoutOddsKeepsItsBetLineWithTheOddsBlank) {
    const Recorded readable = recordedAlone();
    const std::string race2 = kBlanks15 + "  2" + "     " + "   0.0" + "    " + "10.00" + "  " +
                              "10/1" + "      " + "12.00\r\n";
    ASSERT_NE(readable.stars.find(race2), std::string::npos);
    for (const char* morningLine : {"EVEN", "9/0", "", "7/", "5-2", "9/A"}) {
        ScoredCard card;
        card.window().PickMorningLine(2, 1) = morningLine;
        card.window().Command8_Click();
        // HRA.ini does not use the odds: its line is the same.
        EXPECT_EQ(card.archiveText(), readable.archive) << morningLine;
        std::string stars = readable.stars;
        stars.replace(stars.find(race2), race2.size(),
                      kBlanks15 + "  2" + "     " + "   0.0" + "    " + "     " + "  " +
                          morningLine + "      12.00\r\n");
        EXPECT_EQ(card.starsText(), stars) << morningLine;
        EXPECT_FALSE(card.window().Command8.Enabled) << morningLine;
        EXPECT_TRUE(card.h.services.dialogs.messages().empty()) << morningLine;
    }
}

TEST(RecordCard, ACardWithoutResultsIsRefused) {
    ScoredCard card;
    card.h.writeWorkFile("HRA.ini", "EARLIER CARD\r\n");
    card.h.writeWorkFile("Stars5.ini", "EARLIER BLOCK\r\n");
    app::Form1& w = card.window();
    for (int r = 1; r <= 3; ++r) w.MSFlexGrid1(0).TextMatrix(r, 6) = r == 2 ? "  " : "";
    w.Command8_Click();
    EXPECT_EQ(card.h.services.dialogs.messagePrompts(),
              std::vector<std::string>{
                  "No results have been imported for this card; nothing was recorded."});
    EXPECT_EQ(card.archiveText(), "EARLIER CARD\r\n");
    EXPECT_EQ(card.starsText(), "EARLIER BLOCK\r\n");
    EXPECT_TRUE(w.Command8.Enabled);

    // One race with its winner is enough.
    w.MSFlexGrid1(0).TextMatrix(3, 6) = "AE";
    w.Command8_Click();
    EXPECT_NE(card.archiveText(), "EARLIER CARD\r\n");
    EXPECT_FALSE(w.Command8.Enabled);
}

// An archive whose last line has no line end (edited by hand) gets one before the card's
// lines, so the card stands on a line of its own and a second press finds it.
TEST(RecordCard, AnUnterminatedLastLineIsEndedFirst) {
    const Recorded alone = recordedAlone();
    const struct {
        const char* what;
        std::optional<std::string> before;  // nullopt: no such file
        std::string after;                  // what comes before the card's lines
    } cases[] = {
        {"no line end", "EARLIER", "EARLIER\r\n"},
        {"a carriage return alone", "EARLIER\r", "EARLIER\r\n"},
        {"a line feed alone", "EARLIER\n", "EARLIER\n"},
        {"its line end", "EARLIER\r\n", "EARLIER\r\n"},
        {"an empty file", "", ""},
        {"no file", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        ScoredCard card;
        if (c.before) {
            card.h.writeWorkFile("HRA.ini", *c.before);
            card.h.writeWorkFile("Stars5.ini", *c.before);
        }
        app::Form1& w = card.window();
        w.Command8_Click();
        EXPECT_EQ(card.archiveText(), c.after + alone.archive) << c.what;
        EXPECT_EQ(card.starsText(), c.after + alone.stars) << c.what;
        EXPECT_TRUE(w.ResultsArchiveHoldsCard()) << c.what;

        // Pressed again: the card is found, and nothing is appended.
        w.Command8.Enabled = true;
        w.Command8_Click();
        EXPECT_EQ(card.archiveText(), c.after + alone.archive) << c.what;
        EXPECT_EQ(card.starsText(), c.after + alone.stars) << c.what;
        EXPECT_FALSE(w.Command8.Enabled) << c.what;
        EXPECT_EQ(card.h.services.dialogs.messagePrompts(),
                  std::vector<std::string>{
                      "The card NFLD_20191018 is already in HRA.ini; nothing was recorded."})
            << c.what;
    }
}

// Two windows on one root folder, both allowed to record by their summaries: the card is
// recorded once, and the second window says it is there already.
TEST(RecordCard, TwoWindowsOnOneRootRecordTheCardOnce) {
    const Recorded alone = recordedAlone();
    ScoredCard card;
    app::Form1& first = card.window();
    app::Form1 second(card.h.paths, card.h.services.services());
    second.Form_Load();
    second.CardFileName = first.CardFileName;
    second.RaceCount = first.RaceCount;
    ScoredCard::score(second);
    ASSERT_TRUE(first.Command8.Enabled);
    ASSERT_TRUE(second.Command8.Enabled);

    first.Command8_Click();
    second.Command8_Click();
    EXPECT_EQ(card.archiveText(), alone.archive);
    EXPECT_EQ(card.starsText(), alone.stars);
    EXPECT_FALSE(first.Command8.Enabled);
    EXPECT_FALSE(second.Command8.Enabled);
    EXPECT_EQ(card.h.services.dialogs.messagePrompts(),
              std::vector<std::string>{
                  "The card NFLD_20191018 is already in HRA.ini; nothing was recorded."});
}

// While another window holds the archive, Record waits, then gives up without writing.
TEST(RecordCard, AnArchiveHeldByAnotherWindowIsNotWritten) {
    using app::results::ArchiveLock;
    ScoredCard card;
    card.h.writeWorkFile("HRA.ini", "EARLIER CARD\r\n");
    app::Form1& w = card.window();
    {
        const ArchiveLock other(card.archive(), std::chrono::milliseconds(0));
        ASSERT_EQ(other.state(), ArchiveLock::State::Held);
        w.Command8_Click();
        EXPECT_EQ(card.archiveText(), "EARLIER CARD\r\n");
        EXPECT_FALSE(std::filesystem::exists(card.stars()));
        EXPECT_TRUE(w.Command8.Enabled);
        const auto prompts = card.h.services.dialogs.messagePrompts();
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_NE(prompts[0].find("Another Trotwise window"), std::string::npos) << prompts[0];
        EXPECT_NE(prompts[0].find("Nothing was recorded"), std::string::npos) << prompts[0];
    }
    // Free again: the card is recorded.
    w.Command8_Click();
    EXPECT_NE(card.archiveText(), "EARLIER CARD\r\n");
    EXPECT_FALSE(w.Command8.Enabled);
}

TEST(ArchiveLock, OneHolderAtATime) {
    using app::results::ArchiveLock;
    testsupport::WindowHarness h;
    const std::filesystem::path file = h.paths.workFile("HRA.ini");
    {
        const ArchiveLock first(file, std::chrono::milliseconds(0));
        EXPECT_EQ(first.state(), ArchiveLock::State::Held);
        EXPECT_TRUE(std::filesystem::exists(file));  // a missing archive is created empty
        const ArchiveLock second(file, std::chrono::milliseconds(30));
        EXPECT_EQ(second.state(), ArchiveLock::State::InUse);
    }
    const ArchiveLock again(file, std::chrono::milliseconds(0));
    EXPECT_EQ(again.state(), ArchiveLock::State::Held);

    // A folder in the archive's place cannot be locked.
    const std::filesystem::path folder = h.paths.workFile("Folder.ini");
    std::filesystem::create_directory(folder);
    EXPECT_EQ(ArchiveLock(folder, std::chrono::milliseconds(0)).state(),
              ArchiveLock::State::Unavailable);
}

}  // namespace
