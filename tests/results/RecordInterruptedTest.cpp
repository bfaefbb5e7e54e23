// Record stopped part-way, as a kill stops it: the card reaches both archives or neither, and
// whoever next holds the archive (a restarted program, a window's summary, Record) completes
// it. And Record lets go of HRA.ini before any message, so that a message left open in one
// window never keeps another from recording.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "results/ScoredCard.h"
#include "support/DiskSyncs.h"
#include "support/JournalEdits.h"
#include "support/UnwritableFiles.h"
#include "vb/AppendJournal.h"
#include "vb/Files.h"

namespace {

namespace fs = std::filesystem;
using recordcard::Recorded;
using recordcard::recordedAlone;
using recordcard::ScoredCard;

constexpr int kKilled = 9;

// The archives as the test leaves them before Record: HRA.ini with a last line a user left
// unended, so that the line end Record adds is part of what a stop must not lose.
const std::string kArchiveBefore = "EARLIER CARD";
const std::string kStarsBefore = "EARLIER BLOCK\r\n";

// The first sentence of each message of a Record stopped part-way, and the last one of a note
// that was not followed.
const std::string kRecordStopped =
    "Recording a card into HRA.ini and Stars5.ini was stopped part-way (the program ended while it "
    "wrote them).";
const std::string kCheckByHand =
    "Check by hand that each archive holds the card's lines once, or that neither holds them.";

fs::path journalOf(ScoredCard& card) {
    return card.h.paths.workFile(".Record.journal");
}

// Presses Record in a child process that ends, as a kill ends it, just before the bytes of
// `file` go to it (`reached` false), or once they are in it, just before they are flushed to
// the disk (`reached` true).
void recordKilledBefore(ScoredCard& card, const std::string& file, bool reached = false) {
    card.h.writeWorkFile("HRA.ini", kArchiveBefore);
    card.h.writeWorkFile("Stars5.ini", kStarsBefore);
    app::Form1& w = card.window();
    EXPECT_EXIT(
        {
            const auto killAt = [file](const fs::path& flushed) {
                if (flushed.filename() == file) ::_exit(kKilled);
            };
            if (reached)
                vb::diskSync = [killAt](int, const fs::path& synced) {
                    killAt(synced);
                    return 0;
                };
            else
                w.files().beforeFlush = killAt;
            w.Command8_Click();
        },
        ::testing::ExitedWithCode(kKilled), "");
}

struct Stop {
    const char* file;          // Record is stopped before this file's bytes reach it
    bool archiveHoldsTheCard;  // what HRA.ini holds at the stop
};

struct Finder {
    const char* what;
    // Finishes the interrupted Record on the card's root as the program would.
    std::function<void(ScoredCard&)> find;
};

const Stop kStops[] = {{"HRA.ini", false}, {"Stars5.ini", true}};

const Finder kFinders[] = {
    {"a restart", [](ScoredCard& card) { card.h.load(); }},
    {"the summary of a window on the root",
     [](ScoredCard& card) {
         app::Form1 other(card.h.paths, card.h.services.services());
         other.SummaryRecordedCardCheck();
     }},
};

TEST(RecordKilledDeathTest, TheCardEndsOnceInEachArchiveAsANormalRecordWritesIt) {
    const Recorded alone = recordedAlone();
    for (const Stop& stop : kStops) {
        for (const Finder& finder : kFinders) {
            SCOPED_TRACE(std::string(stop.file) + ", found by " + finder.what);
            ScoredCard card;
            recordKilledBefore(card, stop.file);

            // Stopped: the card is in HRA.ini alone, or in neither; the journal says what is
            // missing.
            EXPECT_EQ(card.archiveText(), stop.archiveHoldsTheCard
                                              ? kArchiveBefore + "\r\n" + alone.archive
                                              : kArchiveBefore);
            EXPECT_EQ(card.starsText(), kStarsBefore);
            EXPECT_TRUE(fs::exists(journalOf(card)));

            finder.find(card);
            EXPECT_EQ(card.archiveText(), kArchiveBefore + "\r\n" + alone.archive);
            EXPECT_EQ(card.starsText(), kStarsBefore + alone.stars);
            EXPECT_FALSE(fs::exists(journalOf(card)));
            EXPECT_TRUE(card.h.services.dialogs.messages().empty());
        }
    }
}

// After a restart the card is found: the summary keeps Record disabled, and a press of Record
// adds nothing.
TEST(RecordKilledDeathTest, ARestartedProgramFindsTheCardAndRecordsItNoMore) {
    const Recorded alone = recordedAlone();
    ScoredCard card;
    recordKilledBefore(card, "Stars5.ini");
    app::Form1& restarted = card.h.load();
    restarted.CardFileName = "NFLD_20191018.pmd";
    restarted.RaceCount = 3;
    ScoredCard::score(restarted);
    restarted.SummaryRecordedCardCheck();
    EXPECT_FALSE(restarted.Command8.Enabled);

    restarted.Command8.Enabled = true;
    restarted.Command8_Click();
    EXPECT_EQ(card.archiveText(), kArchiveBefore + "\r\n" + alone.archive);
    EXPECT_EQ(card.starsText(), kStarsBefore + alone.stars);
    EXPECT_EQ(card.h.services.dialogs.messagePrompts(),
              std::vector<std::string>{
                  "The card NFLD_20191018 is already in HRA.ini; nothing was recorded."});
}

// An archive changed by hand between the stop and the restart, or one that cannot be read:
// neither archive is completed, and the message names both with what each holds.
TEST(RecordKilledDeathTest, AnArchiveChangedSinceLeavesBothAsTheyAreAndNamesThem) {
    const struct {
        const char* what;
        const char* stop;  // Record stopped before this archive's bytes reached it
        bool reached;      // ... or once they had, before they were on the disk
        std::string archiveEdited, starsEdited;  // "" : left as the stop left it; "/": a folder
        std::string archiveSays, starsSays;
    } cases[] = {
        {"Stars5.ini cannot be read, HRA.ini without the card", "HRA.ini", false, "", "/",
         "it does not yet hold the card's lines", "it cannot be read"},
        {"HRA.ini cannot be read, Stars5.ini without the card", "Stars5.ini", false, "/", "",
         "it cannot be read", "it does not yet hold the card's lines"},
        {"Stars5.ini edited", "Stars5.ini", false, "", "EDITED BY HAND\r\n",
         "it holds the card's lines", "it has changed since"},
        {"HRA.ini cut short before Stars5.ini got the card", "Stars5.ini", false, "EARL", "",
         "it has changed since", "it does not yet hold the card's lines"},
        {"HRA.ini cut short after both got the card", "Stars5.ini", true, "EARL", "",
         "it has changed since", "it holds the card's lines"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScoredCard card;
        recordKilledBefore(card, c.stop, c.reached);
        for (const auto& [file, edited] :
             {std::pair(card.archive(), c.archiveEdited), std::pair(card.stars(), c.starsEdited)}) {
            if (edited == "/")
                testsupport::unwritable::folderInPlaceOf(file);
            else if (!edited.empty())
                std::ofstream(file, std::ios::binary) << edited;
        }
        // What an archive holds, or that it is a folder.
        const auto textOf = [&card](const fs::path& file) {
            return fs::is_directory(file) ? std::string("a folder") : card.h.readFile(file);
        };
        const std::string archiveBefore = textOf(card.archive());
        const std::string starsBefore = textOf(card.stars());

        card.h.load();
        EXPECT_EQ(textOf(card.archive()), archiveBefore);
        EXPECT_EQ(textOf(card.stars()), starsBefore);
        EXPECT_FALSE(fs::exists(journalOf(card)));
        EXPECT_EQ(
            card.h.services.dialogs.messagePrompts(),
            std::vector<std::string>{
                kRecordStopped +
                " A file has changed since, so nothing was completed; each file is left as "
                "it is:\n\n" +
                card.archive().string() + ": " + c.archiveSays + "\n" + card.stars().string() +
                ": " + c.starsSays + "\n\nNo file was changed, and\n" + journalOf(card).string() +
                "\nwas removed.\n\n" + kCheckByHand});
    }
}

// A journal that a killed Record left, with one byte of the card's lines changed on the disk
// since, or one in the earlier layout, which kept no checksum of the lines: the restart appends
// nothing to either archive, so that no line of another key or another price reaches them, and
// names the journal it removed.
TEST(RecordKilledDeathTest, AJournalChangedSinceOrOfTheEarlierLayoutAppendsNothing) {
    const auto earlierLayout = [](const std::string& journal) {
        const auto appends = vb::ParseJournal(journal);
        EXPECT_TRUE(appends);
        return appends ? testsupport::earlierLayoutJournal(*appends) : journal;
    };
    const struct {
        const char* what;
        const char* stop;  // Record stopped before this archive's bytes reached it
        std::function<std::string(const std::string&)> change;  // the journal as found
    } cases[] = {
        {"a byte of the card's name in the HRA.ini line", "HRA.ini",
         [](const std::string& journal) {
             return testsupport::replacedOnce(journal, " NFLD_20191018  3", " NFLD_20191019  3");
         }},
        {"a byte of a price in a Stars5.ini line", "HRA.ini",
         [](const std::string& journal) {
             return testsupport::replacedOnce(journal, " 25.20  1", " 25.29  1");
         }},
        {"a byte of a price in a Stars5.ini line, HRA.ini holding the card", "Stars5.ini",
         [](const std::string& journal) {
             return testsupport::replacedOnce(journal, " 56.40  1", " 86.40  1");
         }},
        {"the earlier layout", "HRA.ini", earlierLayout},
        {"the earlier layout, HRA.ini holding the card", "Stars5.ini", earlierLayout},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScoredCard card;
        recordKilledBefore(card, c.stop);
        const std::string journal = card.h.readFile(journalOf(card));
        const std::string changed = c.change(journal);
        ASSERT_NE(changed, journal);
        std::ofstream(journalOf(card), std::ios::binary) << changed;
        const std::string archiveBefore = card.archiveText();
        const std::string starsBefore = card.starsText();

        card.h.load();
        EXPECT_EQ(card.archiveText(), archiveBefore);
        EXPECT_EQ(card.starsText(), starsBefore);
        EXPECT_FALSE(fs::exists(journalOf(card)));
        EXPECT_EQ(card.h.services.dialogs.messagePrompts(),
                  std::vector<std::string>{
                      kRecordStopped + " What it was doing cannot be read from\n" +
                      journalOf(card).string() + "\nwhich was removed.\n\n" + kCheckByHand});
    }
}

// HRA.ini lost a card that Stars5.ini keeps (cut by hand after a stopped Record, or at any
// time): the summary offers Record, which gives the card back to HRA.ini alone, so that
// Stars5.ini still holds it once.
TEST(RecordKilledDeathTest, ACardThatOnlyHRAiniLostGoesBackThereAlone) {
    const Recorded alone = recordedAlone();
    const struct {
        const char* what;
        std::function<void(ScoredCard&)> lose;
    } cases[] = {
        {"a stopped Record",
         [](ScoredCard& card) {
             recordKilledBefore(card, "Stars5.ini", true);
             card.h.writeWorkFile("HRA.ini", "EARL");
         }},
        {"a recorded card",
         [&alone](ScoredCard& card) {
             card.h.writeWorkFile("HRA.ini", kArchiveBefore);
             card.h.writeWorkFile("Stars5.ini", kStarsBefore);
             card.window().Command8_Click();
             ASSERT_EQ(card.starsText(), kStarsBefore + alone.stars);
             card.h.writeWorkFile("HRA.ini", "EARL");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScoredCard card;
        c.lose(card);
        app::Form1& restarted = card.h.load();
        const std::size_t shownAtStart = card.h.services.dialogs.messages().size();
        restarted.CardFileName = "NFLD_20191018.pmd";
        restarted.RaceCount = 3;
        ScoredCard::score(restarted);
        restarted.SummaryRecordedCardCheck();
        EXPECT_TRUE(restarted.Command8.Enabled);

        restarted.Command8_Click();
        EXPECT_EQ(card.archiveText(), "EARL\r\n" + alone.archive);
        EXPECT_EQ(card.starsText(), kStarsBefore + alone.stars);
        EXPECT_FALSE(restarted.Command8.Enabled);
        const auto prompts = card.h.services.dialogs.messagePrompts();
        EXPECT_EQ(std::vector<std::string>(prompts.begin() + static_cast<long>(shownAtStart),
                                           prompts.end()),
                  std::vector<std::string>{"The card NFLD_20191018 was in Stars5.ini already, but "
                                           "not in HRA.ini: it was recorded in HRA.ini only."});
    }
}

// Record killed while it gives HRA.ini alone a card that Stars5.ini holds: the journal names
// both archives, Stars5.ini as one that stays as it is, and the restart completes HRA.ini.
TEST(RecordKilledDeathTest, ACardGivenBackToHRAiniAloneIsCompletedThereAlone) {
    const Recorded alone = recordedAlone();
    ScoredCard card;
    card.h.writeWorkFile("HRA.ini", "EARL");
    card.h.writeWorkFile("Stars5.ini", kStarsBefore + alone.stars);
    app::Form1& w = card.window();
    EXPECT_EXIT(
        {
            w.files().beforeFlush = [](const fs::path& flushed) {
                if (flushed.filename() == "HRA.ini") ::_exit(kKilled);
            };
            w.Command8_Click();
        },
        ::testing::ExitedWithCode(kKilled), "");
    EXPECT_EQ(card.archiveText(), "EARL");
    EXPECT_TRUE(fs::exists(journalOf(card)));

    card.h.load();
    EXPECT_EQ(card.archiveText(), "EARL\r\n" + alone.archive);
    EXPECT_EQ(card.starsText(), kStarsBefore + alone.stars);
    EXPECT_FALSE(fs::exists(journalOf(card)));
    EXPECT_TRUE(card.h.services.dialogs.messages().empty());
}

// A journal that names any file but the root's two archives, or not both of them, is removed,
// and nothing at all is appended: the message names the file.
TEST(RecordInterrupted, AJournalThatNamesAnotherFileOrOneArchiveAloneIsRemoved) {
    const struct {
        std::vector<vb::JournaledAppend> appends;
        const char* named;  // the file the message names
        std::string says;   // what it says of it
    } journals[] = {
        {{{"TrackEditor.ini", 18, "NFLD  Northfield\r\n"}},
         "TrackEditor.ini",
         "names a file that is not an archive:"},
        {{{"HRA.ini", 14, "OTHER CARD\r\n"}, {"TrackEditor.ini", 18, "NFLD  Northfield\r\n"}},
         "TrackEditor.ini",
         "names a file that is not an archive:"},
        {{{"HRA.ini", 14, "OTHER CARD\r\n"},
          {"Stars5.ini", 15, "OTHER\r\n"},
          {"Stars6.ini", 0, "OTHER\r\n"}},
         "Stars6.ini",
         "names a file that is not an archive:"},
        {{{"HRA.ini", 14, "OTHER CARD\r\n"}}, "Stars5.ini", "does not name"},
        {{{"Stars5.ini", 15, "OTHER\r\n"}}, "HRA.ini", "does not name"},
        // Names that could name no file of the root are named as the journal gives them.
        {{{"HRA..ini", 0, "OTHER CARD\r\n"}}, "HRA..ini", "names a file that is not an archive:"},
        {{{"HRA.ini", 14, "OTHER CARD\r\n"}, {"Archives\\HRA.ini", 0, "OTHER CARD\r\n"}},
         "Archives\\HRA.ini",
         "names a file that is not an archive:"},
    };
    for (const auto& journal : journals) {
        SCOPED_TRACE(journal.appends.back().file);
        ScoredCard card;
        card.h.writeWorkFile("HRA.ini", kArchiveBefore + "\r\n");
        card.h.writeWorkFile("Stars5.ini", kStarsBefore);
        card.h.writeWorkFile("TrackEditor.ini", "AB    Track AB\r\n");
        ASSERT_TRUE(vb::WriteAppendJournal(journalOf(card), journal.appends));

        card.h.load();
        EXPECT_EQ(card.archiveText(), kArchiveBefore + "\r\n");
        EXPECT_EQ(card.starsText(), kStarsBefore);
        EXPECT_EQ(card.h.readFile(card.h.paths.workFile("TrackEditor.ini")), "AB    Track AB\r\n");
        EXPECT_FALSE(fs::exists(card.h.paths.workFile("Stars6.ini")));
        EXPECT_FALSE(fs::exists(journalOf(card)));
        EXPECT_EQ(
            card.h.services.dialogs.messagePrompts(),
            std::vector<std::string>{kRecordStopped + " What it was doing " + journal.says +
                                     "\n\n" + (card.h.paths.root() / journal.named).string() +
                                     "\n\nNo file was changed, and\n" + journalOf(card).string() +
                                     "\nwas removed.\n\n" + kCheckByHand});
    }
}

// The journal is on the disk, with its folder, before the first byte of either archive, and
// both archives are on the disk before the journal goes.
TEST(RecordOnDisk, TheJournalIsOnTheDiskBeforeTheArchivesGrowAndTheArchivesBeforeItGoes) {
    ScoredCard card;
    card.h.writeWorkFile("HRA.ini", kArchiveBefore);
    card.h.writeWorkFile("Stars5.ini", kStarsBefore);
    const auto state = [&](const std::string& what) {
        return what + ": HRA.ini " + (card.archiveText() == kArchiveBefore ? "old" : "grown") +
               ", Stars5.ini " + (card.starsText() == kStarsBefore ? "old" : "grown") +
               (fs::exists(journalOf(card)) ? ", journal" : "");
    };
    std::vector<std::string> seen;
    {
        const testsupport::DiskSyncs syncs([&](const fs::path& synced) {
            if (synced.filename().string().starts_with("..Record.journal.part-"))
                return state("the journal");
            if (synced == card.h.paths.root()) return state("the root folder");
            return state(synced.filename().string());
        });
        card.window().Command8_Click();
        seen = syncs.seen();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "the journal: HRA.ini old, Stars5.ini old",
                        "the root folder: HRA.ini old, Stars5.ini old, journal",
                        "HRA.ini: HRA.ini grown, Stars5.ini old, journal",
                        "Stars5.ini: HRA.ini grown, Stars5.ini grown, journal",
                    }));
    EXPECT_FALSE(fs::exists(journalOf(card)));
    EXPECT_TRUE(card.h.services.dialogs.messages().empty());
}

// An interrupted Record whose archive cannot be completed now (it can be read, but not grow: a
// full disk) keeps its journal, and Record appends no other card meanwhile: the journal would
// be lost under the new one.
TEST(RecordInterrupted, AnArchiveThatCannotBeCompletedKeepsRecordFromAppending) {
    ScoredCard card;
    const std::string stars = testsupport::unwritable::earlierText(card.stars());
    card.h.writeWorkFile("HRA.ini", "EARLIER CARD\r\n");
    card.h.writeWorkFile("Stars5.ini", stars);
    ASSERT_TRUE(vb::WriteAppendJournal(
        journalOf(card),
        {{"HRA.ini", 14, "OTHER CARD\r\n"}, {"Stars5.ini", stars.size(), "OTHER\r\n"}}));
    {
        const testsupport::unwritable::FileSizeLimit full(stars.size());
        card.window().Command8_Click();
    }

    EXPECT_EQ(card.archiveText(), "EARLIER CARD\r\nOTHER CARD\r\n");
    EXPECT_EQ(card.starsText(), stars);
    EXPECT_TRUE(fs::exists(journalOf(card)));
    EXPECT_TRUE(card.window().Command8.Enabled);
    EXPECT_EQ(card.h.services.dialogs.messagePrompts(),
              (std::vector<std::string>{
                  kRecordStopped + " The card's lines cannot be completed now:\n\n" +
                      card.stars().string() + ": " + testsupport::unwritable::kDiskFull +
                      "\n\nThey are completed when the program next starts, the summary is "
                      "opened or a card is recorded.",
                  "The card NFLD_20191018 was not recorded: the archives first need the card that "
                  "an earlier Record left unfinished."}));

    // Once the archive can grow, Record completes the earlier card, then records its own.
    const Recorded alone = recordedAlone();
    card.window().Command8_Click();
    EXPECT_EQ(card.archiveText(), "EARLIER CARD\r\nOTHER CARD\r\n" + alone.archive);
    EXPECT_EQ(card.starsText(), stars + "OTHER\r\n" + alone.stars);
    EXPECT_FALSE(fs::exists(journalOf(card)));
}

// A sync with the disk that fails while Record appends is a failure to write: the archive is
// named, and neither archive keeps the card.
TEST(RecordOnDisk, AnArchiveThatCannotBeFlushedIsNamedAndNothingIsRecorded) {
    for (const char* failing : {"HRA.ini", "Stars5.ini"}) {
        SCOPED_TRACE(failing);
        ScoredCard card;
        card.h.writeWorkFile("HRA.ini", kArchiveBefore);
        card.h.writeWorkFile("Stars5.ini", kStarsBefore);
        {
            const testsupport::DiskSyncs syncs(
                [](const fs::path& synced) { return synced.string(); },
                [failing](const fs::path& synced) {
                    return synced.filename() == failing ? EIO : 0;
                });
            card.window().Command8_Click();
        }
        EXPECT_EQ(card.archiveText(), kArchiveBefore);
        EXPECT_EQ(card.starsText(), kStarsBefore);
        EXPECT_FALSE(fs::exists(journalOf(card)));
        EXPECT_TRUE(card.window().Command8.Enabled);
        EXPECT_EQ(card.h.services.dialogs.messagePrompts(),
                  std::vector<std::string>{
                      "The card could not be recorded; these files cannot be written:\n\n" +
                      card.h.paths.workFile(failing).string() + ": " + vb::FailureReason(EIO) +
                      "\n\nNothing was recorded."});
    }
}

// While one window's Record message is open, a second window records a card of its own
// without waiting for the first: the lock was let go before the message.
TEST(RecordLock, IsLetGoBeforeAnyMessage) {
    const struct {
        const char* message;
        std::function<void(ScoredCard&)> before;  // makes the first window's Record say it
        std::function<void(ScoredCard&)> during;  // what the user mends meanwhile
    } cases[] = {
        {"is already in HRA.ini",
         [](ScoredCard& card) {
             card.window().Command8_Click();
             card.window().Command8.Enabled = true;
         },
         [](ScoredCard&) {}},
        {"could not be recorded",
         [](ScoredCard& card) { fs::create_directories(card.stars() / "in the way"); },
         [](ScoredCard& card) { fs::remove_all(card.stars()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ScoredCard card;
        app::Form1 second(card.h.paths, card.h.services.services());
        second.Form_Load();
        second.CardFileName = "ABC_20191021.pmd";
        second.RaceCount = 3;
        ScoredCard::score(second);
        c.before(card);

        bool secondPressed = false;
        card.h.services.dialogs.whileMessageShown([&](const std::string& prompt) {
            if (secondPressed || prompt.find(c.message) == std::string::npos) return;
            secondPressed = true;
            c.during(card);
            second.Command8_Click();
        });
        card.window().Command8_Click();

        ASSERT_TRUE(secondPressed);
        EXPECT_FALSE(second.Command8.Enabled);
        EXPECT_NE(card.archiveText().find("  ABC_20191021  3"), std::string::npos);
        EXPECT_NE(card.starsText().find("ABC_20191021\r\n"), std::string::npos);
        const auto prompts = card.h.services.dialogs.messagePrompts();
        ASSERT_EQ(prompts.size(), 1u);  // the second window recorded without a word
        EXPECT_NE(prompts[0].find(c.message), std::string::npos) << prompts[0];
    }
}

}  // namespace
