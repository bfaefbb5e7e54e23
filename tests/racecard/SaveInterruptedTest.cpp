// A Save stopped part-way, as a kill or a power failure stops it: the race card and its past
// lines take their places together, so the next start-up (before the user can recall the card)
// leaves both files old or both new, byte for byte as a Save writes them. And what a Save does
// when one of its files cannot take its place, or finds the note of an earlier Save that cannot
// be completed, or a note that names another file.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "TwoRaceCard.h"
#include "fixtures/CardBuilder.h"
#include "support/DiskSyncs.h"
#include "support/EndedProcess.h"
#include "support/UnwritableFiles.h"
#include "support/WindowHarness.h"
#include "vb/Crc32.h"
#include "vb/Files.h"
#include "vb/ReplaceTogether.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKilled = 9;

// The two-race card, loaded; `savedBefore`: saved once already, then changed on the screen and
// in its past lines, so that the next save writes other bytes into both files.
struct SavedCard {
    explicit SavedCard(bool savedBefore = true) {
        fixtures::CardBuilder::typical({.races = 1, .entries = 2, .lines = 1})
            .writeTo(h.tablesFolder());
        tworace::setUp(h.load());
        if (savedBefore) {
            h.window().Save_Click();
            oldCard = h.readFile(card);
            oldArchive = h.readFile(archive);
        }
        h.window().MSFlexGrid2(1).TextMatrix(2, 32) = "80.0";
        h.window().LineArchive(2, 38) = "80.0";
    }

    app::Form1& w() { return h.window(); }
    std::string cardText() const { return h.readFile(card); }
    std::string archiveText() const { return h.readFile(archive); }
    fs::path note() const {
        return h.paths.cardFolder(model::CardFolder::RaceCards) / ".Save.journal";
    }

    // What a Save that runs to its end writes: the window saves again.
    std::pair<std::string, std::string> savedNew() {
        w().Save_Click();
        return {cardText(), archiveText()};
    }

    // A window started afresh on the root, as after a kill.
    void restart() {
        app::Form1 restarted(h.paths, h.services.services());
        restarted.Form_Load();
    }

    // Presses Save in a child process that `arm` makes end, as a kill ends it, at one step.
    void saveKilled(const std::function<void(SavedCard&)>& arm) {
        EXPECT_EXIT(
            {
                arm(*this);
                w().Save_Click();
            },
            ::testing::ExitedWithCode(kKilled), "");
    }

    testsupport::WindowHarness h;
    fs::path card = h.paths.cardFile(model::CardFolder::RaceCards, "NFLD_20191018.pmd");
    fs::path archive = h.paths.cardFile(model::CardFolder::Archives, "NFLD_20191018.pmx");
    std::string oldCard, oldArchive;
};

// Which save a file's bytes are: "old", "new" or "neither" (the files are too long for a
// readable difference).
std::string versionOf(const std::string& bytes, const std::string& oldBytes,
                      const std::string& newBytes) {
    if (bytes == newBytes) return "new";
    return bytes == oldBytes ? "old" : "neither";
}

// The temporary files left in the card folders.
std::vector<fs::path> temporaryFiles(const SavedCard& saved) {
    std::vector<fs::path> found;
    for (const fs::path& file : {saved.card, saved.archive})
        for (const auto& entry : fs::directory_iterator(file.parent_path()))
            if (entry.path().filename().string().find(".part-") != std::string::npos)
                found.push_back(entry.path());
    return found;
}

bool namesTemporaryFileOf(const fs::path& path, const std::string& name) {
    return path.filename().string().starts_with("." + name + ".part-");
}

void killAt(const fs::path& at, const fs::path& seen) {
    if (seen == at) ::_exit(kKilled);
}

struct Stop {
    const char* what;
    std::function<void(SavedCard&)> arm;
    bool bothNew;  // what a restart leaves: both files new, or both old
};

const Stop kStops[] = {
    {"while the race card is written",
     [](SavedCard& s) {
         s.w().files().beforeFlush = [&s](const fs::path& p) { killAt(s.card, p); };
     },
     false},
    {"while the past lines are written",
     [](SavedCard& s) {
         s.w().files().beforeFlush = [&s](const fs::path& p) { killAt(s.archive, p); };
     },
     false},
    {"before the note of the pair is on the disk",
     [](SavedCard&) {
         vb::diskSync = [](int, const fs::path& p) {
             if (namesTemporaryFileOf(p, ".Save.journal")) ::_exit(kKilled);
             return 0;
         };
     },
     false},
    {"before the race card takes its place",
     [](SavedCard& s) {
         s.w().files().beforePutInPlace = [&s](const fs::path& p) { killAt(s.card, p); };
     },
     true},
    {"between the two renames",
     [](SavedCard& s) {
         s.w().files().beforePutInPlace = [&s](const fs::path& p) { killAt(s.archive, p); };
     },
     true},
    {"before the names of the new files are on the disk",
     [](SavedCard& s) {
         vb::diskSync = [&s](int, const fs::path& p) {
             if (!fs::exists(s.note())) killAt(s.archive.parent_path(), p);
             return 0;
         };
     },
     false},
    {"before the folders hold the new names on the disk",
     [](SavedCard& s) {
         vb::diskSync = [&s](int, const fs::path& p) {
             if (fs::exists(s.note())) killAt(s.archive.parent_path(), p);
             return 0;
         };
     },
     true},
};

TEST(SaveKilledDeathTest, ARestartLeavesBothFilesOldOrBothNew) {
    for (const Stop& stop : kStops) {
        SCOPED_TRACE(stop.what);
        SavedCard saved;
        saved.saveKilled(stop.arm);
        saved.restart();
        const std::string card = saved.cardText();
        const std::string archive = saved.archiveText();
        EXPECT_FALSE(fs::exists(saved.note()));
        EXPECT_TRUE(temporaryFiles(saved).empty());
        EXPECT_TRUE(saved.h.services.dialogs.messages().empty());

        const auto [newCard, newArchive] = saved.savedNew();
        ASSERT_TRUE(newCard != saved.oldCard && newArchive != saved.oldArchive);
        const char* expected = stop.bothNew ? "new" : "old";
        EXPECT_EQ(versionOf(card, saved.oldCard, newCard), expected);
        EXPECT_EQ(versionOf(archive, saved.oldArchive, newArchive), expected);
    }
}

// Each new file is on the disk, and then its name in its folder, before the note of the pair;
// the note (and its folder) before the first rename; and the folders after the renames, before
// the note goes.
TEST(SaveOnDisk, EachFileIsOnTheDiskBeforeItTakesItsPlaceAndItsFolderAfter) {
    SavedCard saved;
    const auto state = [&](const std::string& what) {
        const char* card = saved.cardText() == saved.oldCard ? "old" : "new";
        const char* archive = saved.archiveText() == saved.oldArchive ? "old" : "new";
        return what + ": card " + card + ", archive " + archive +
               (fs::exists(saved.note()) ? ", noted" : "");
    };
    std::vector<std::string> seen;
    {
        const testsupport::DiskSyncs syncs([&](const fs::path& synced) {
            if (namesTemporaryFileOf(synced, "NFLD_20191018.pmd")) return state("the new card");
            if (namesTemporaryFileOf(synced, "NFLD_20191018.pmx")) return state("the new archive");
            if (namesTemporaryFileOf(synced, ".Save.journal")) return state("the note");
            if (synced == saved.card.parent_path()) return state("Race Cards");
            if (synced == saved.archive.parent_path()) return state("Archives");
            return state(synced.string());
        });
        saved.w().Save_Click();
        seen = syncs.seen();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "the new card: card old, archive old",
                        "the new archive: card old, archive old",
                        "Race Cards: card old, archive old",
                        "Archives: card old, archive old",
                        "the note: card old, archive old",
                        "Race Cards: card old, archive old, noted",
                        "Race Cards: card new, archive new, noted",
                        "Archives: card new, archive new, noted",
                    }));
    EXPECT_FALSE(fs::exists(saved.note()));
    EXPECT_TRUE(saved.h.services.dialogs.messages().empty());
}

// The past lines cannot take their place after the race card took its own (a folder came to
// stand in their way): the race card gets its earlier bytes back, or goes when it is new.
TEST(SaveInterrupted, ARaceCardWhosePastLinesCannotFollowIsTakenBack) {
    for (const bool savedBefore : {true, false}) {
        SCOPED_TRACE(savedBefore ? "saved before" : "saved for the first time");
        SavedCard saved(savedBefore);
        saved.w().files().beforePutInPlace = [&](const fs::path& file) {
            if (file == saved.archive) testsupport::unwritable::folderInPlaceOf(saved.archive);
        };
        saved.w().Save_Click();

        EXPECT_EQ(saved.h.services.dialogs.messagePrompts(),
                  std::vector<std::string>{
                      "The race card could not be saved:\n\n" + saved.archive.string() + ": " +
                      testsupport::unwritable::kFolderInTheWay +
                      "\n\nThe race card and its past lines saved before are unchanged."});
        EXPECT_FALSE(saved.w().SaveItWroteCard);
        EXPECT_EQ(fs::exists(saved.card), savedBefore);
        EXPECT_TRUE(saved.cardText() == saved.oldCard) << "the race card is not the old one";
        EXPECT_FALSE(fs::exists(saved.note()));
        EXPECT_TRUE(temporaryFiles(saved).empty());
    }
}

// A note whose race card cannot take its place at the restart stays, with its temporary files,
// and a Save waits for it; once the way is clear, the restart puts both new files in place.
TEST(SaveKilledDeathTest, ANoteThatCannotBeCompletedStaysUntilItCanBe) {
    SavedCard saved;
    saved.saveKilled([](SavedCard& s) {
        s.w().files().beforePutInPlace = [&s](const fs::path& p) { killAt(s.card, p); };
    });
    testsupport::unwritable::folderInPlaceOf(saved.card);
    saved.restart();
    const std::string pending =
        "Saving a race card and its past lines was stopped part-way (the program ended while it "
        "put them in place). These files cannot take their places now:\n\n" +
        saved.card.string() + ": " + testsupport::unwritable::kFolderInTheWay +
        "\n\nThey take their places when the program next starts or a card is saved.";
    EXPECT_EQ(saved.h.services.dialogs.messagePrompts(), std::vector<std::string>{pending});
    EXPECT_TRUE(fs::exists(saved.note()));
    EXPECT_EQ(temporaryFiles(saved).size(), 1u);  // the race card's, still to take its place

    saved.w().Save_Click();
    EXPECT_FALSE(saved.w().SaveItWroteCard);
    const auto prompts = saved.h.services.dialogs.messagePrompts();
    ASSERT_EQ(prompts.size(), 3u);
    EXPECT_EQ(prompts[1], pending);
    EXPECT_EQ(prompts[2],
              "The race card NFLD_20191018.pmd was not saved: the files of an earlier save must "
              "take their places first.");

    fs::remove_all(saved.card);
    saved.restart();
    EXPECT_FALSE(fs::exists(saved.note()));
    EXPECT_TRUE(temporaryFiles(saved).empty());
    const std::string card = saved.cardText();
    const std::string archive = saved.archiveText();
    const auto [newCard, newArchive] = saved.savedNew();
    EXPECT_EQ(versionOf(card, saved.oldCard, newCard), "new");
    EXPECT_EQ(versionOf(archive, saved.oldArchive, newArchive), "new");
}

// A note that names a file outside the card folders is removed, and nothing takes its place.
TEST(SaveInterrupted, ANoteThatNamesAnotherFileIsRemovedAndNothingIsReplaced) {
    const struct {
        const char* layout;
        std::string head;
        std::string values;  // after the temporary file's name
        std::string said;    // what the message says of the note
    } notes[] = {
        {"today's", "Trotwise note of files put in place together 2", "13\r\n0\r\n",
         "names a file outside the Race Cards and Archives folders"},
        {"the earlier", "Trotwise note of files put in place together 1", "",
         "cannot be read from"},
    };
    for (const auto& n : notes) {
        SCOPED_TRACE(n.layout);
        testsupport::WindowHarness h;
        const fs::path track = h.paths.workFile("TrackEditor.ini");
        const std::string scratch = ".TrackEditor.ini.part-" + testsupport::endedProcessId() + "-0";
        std::ofstream(track, std::ios::binary) << "NFLD  Northfield\r\n";
        std::ofstream(h.paths.workFile(scratch), std::ios::binary) << "NOT A TRACK\r\n";
        const fs::path note = h.paths.cardFolder(model::CardFolder::RaceCards) / ".Save.journal";
        std::ofstream(note, std::ios::binary) << n.head << "\r\n1\r\n../TrackEditor.ini\r\n"
                                              << scratch << "\r\n"
                                              << n.values;

        h.load();
        EXPECT_EQ(h.readFile(track), "NFLD  Northfield\r\n");
        EXPECT_FALSE(fs::exists(note));
        const auto prompts = h.services.dialogs.messagePrompts();
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_NE(prompts[0].find("stopped part-way"), std::string::npos) << prompts[0];
        EXPECT_NE(prompts[0].find(n.said), std::string::npos) << prompts[0];
        EXPECT_NE(prompts[0].find(note.string() + "\nw"), std::string::npos) << prompts[0];
    }
}

// What every message of a Save stopped part-way begins with, and what it ends with when no file
// could be trusted.
const std::string kSaveStopped =
    "Saving a race card and its past lines was stopped part-way (the program ended while it put "
    "them in place).";
const std::string kRecallAndSave =
    "Recall the card saved last, check its past lines and save it again.";

// The message of a note whose files are not the ones it names (`states`: each file with how it
// stands): it was removed, and no file was touched.
std::string notTheSavesFiles(const fs::path& note, const std::string& states) {
    return kSaveStopped +
           " A file has changed since, so nothing was completed; each file is left as it is:\n\n" +
           states + "\nNo file was changed, and\n" + note.string() + "\nwas removed.\n\n" +
           kRecallAndSave;
}

// A note found at start-up that is not the one a Save left, or whose files are not the ones it
// names, is removed with a message that names it, and the saved card and its past lines stay as
// they are.
TEST(SaveInterrupted, ANoteThatIsNotTheSavesOwnLeavesEveryFileAsItIs) {
    const std::string ended = testsupport::endedProcessId();
    const struct {
        const char* what;
        std::string note;     // its bytes
        std::string scratch;  // a temporary file of the card it finds, "" for none
        std::function<std::string(const SavedCard&)> message;
    } cases[] = {
        {"the saved card and past lines with empty temporary names, which remove files the save "
         "wrote",
         "Trotwise note of files put in place together 2\r\n2\r\nNFLD_20191018.pmd\r\n\r\n0\r\n"
         "0\r\n../Archives/NFLD_20191018.pmx\r\n\r\n0\r\n0\r\n",
         "",
         [](const SavedCard& s) {
             return notTheSavesFiles(s.note(), s.card.string() + ": it has changed since\n" +
                                                   s.archive.string() + ": it has changed since\n");
         }},
        {"the saved card with an empty temporary name, in the earlier layout",
         "Trotwise note of files put in place together 1\r\n1\r\nNFLD_20191018.pmd\r\n\r\n", "",
         [](const SavedCard& s) {
             return kSaveStopped + " What it was doing cannot be read from\n" + s.note().string() +
                    "\nwhich was removed.\n\n" + kRecallAndSave;
         }},
        {"a temporary file of other bytes than noted, beside the past lines kept as they are",
         "Trotwise note of files put in place together 2\r\n2\r\nNFLD_20191018.pmd\r\n"
         ".NFLD_20191018.pmd.part-" +
             ended + "-0\r\n8\r\n" + std::to_string(vb::Crc32("NEW CARD")) +
             "\r\n../Archives/NFLD_20191018.pmx\r\n=\r\n0\r\n0\r\n",
         "NEW CARE",
         [](const SavedCard& s) {
             return notTheSavesFiles(s.note(), s.card.string() + ": it has changed since\n" +
                                                   s.archive.string() + ": it stays as it is\n");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SavedCard saved;
        std::ofstream(saved.note(), std::ios::binary) << c.note;
        const fs::path scratch =
            saved.card.parent_path() / (".NFLD_20191018.pmd.part-" + ended + "-0");
        if (!c.scratch.empty()) std::ofstream(scratch, std::ios::binary) << c.scratch;
        saved.restart();

        EXPECT_EQ(saved.h.services.dialogs.messagePrompts(),
                  std::vector<std::string>{c.message(saved)});
        EXPECT_TRUE(saved.cardText() == saved.oldCard) << "the saved card is not kept";
        EXPECT_TRUE(saved.archiveText() == saved.oldArchive) << "the past lines are not kept";
        EXPECT_FALSE(fs::exists(saved.note()));
    }
}

// The message of a note that does not name `missing`, a file that a Save replaces together
// with one the note names: it was removed, and no file was touched.
std::string doesNotName(const fs::path& note, const fs::path& missing) {
    return kSaveStopped + " What it was doing does not name\n\n" + missing.string() +
           "\n\nNo file was changed, and\n" + note.string() + "\nwas removed.\n\n" + kRecallAndSave;
}

// A Save replaces a race card and its past lines together, so its note names both: a note of
// the race card alone, of the past lines alone, or of a race card beside the past lines of
// another card is removed with a message that names the file it lacks, and every file stays as
// it is, though each file it names has the new bytes it notes beside it.
TEST(SaveInterrupted, ANoteThatDoesNotNameBothTheCardAndItsPastLinesLeavesEveryFileAsItIs) {
    const std::string ended = testsupport::endedProcessId();
    const struct {
        const char* what;
        bool card, archive, otherArchive;  // the files it names
        bool lacksCard;                    // the file it lacks: the race card, else its past lines
    } cases[] = {
        {"the race card alone", true, false, false, false},
        {"the past lines alone", false, true, false, true},
        {"the race card and the past lines of another card", true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SavedCard saved;
        const fs::path otherArchive = saved.archive.parent_path() / "YR_20191019.pmx";
        const std::string otherLines = "\"the past lines of another card\"\r\n";
        std::ofstream(otherArchive, std::ios::binary) << otherLines;
        std::vector<vb::NotedReplacement> noted;
        const auto newBytesBeside = [&](const fs::path& file, const std::string& bytes) {
            const std::string scratch = "." + file.filename().string() + ".part-" + ended + "-0";
            std::ofstream(file.parent_path() / scratch, std::ios::binary) << bytes;
            noted.push_back({file, scratch, bytes.size(), vb::Crc32(bytes)});
        };
        if (c.card) newBytesBeside(saved.card, "\"a new race card\"\r\n");
        if (c.archive) newBytesBeside(saved.archive, "\"new past lines\"\r\n");
        if (c.otherArchive) newBytesBeside(otherArchive, "\"new past lines of another card\"\r\n");
        std::ofstream(saved.note(), std::ios::binary)
            << vb::ReplacementNoteBytes(saved.note().parent_path(), noted);
        saved.restart();

        EXPECT_EQ(saved.h.services.dialogs.messagePrompts(),
                  std::vector<std::string>{
                      doesNotName(saved.note(), c.lacksCard ? saved.card : saved.archive)});
        EXPECT_TRUE(saved.cardText() == saved.oldCard) << "the saved card is not kept";
        EXPECT_TRUE(saved.archiveText() == saved.oldArchive) << "the past lines are not kept";
        EXPECT_EQ(saved.h.readFile(otherArchive), otherLines);
        EXPECT_FALSE(fs::exists(saved.note()));
    }
}

// A power failure after the note reached the disk, but before the name of the past lines'
// temporary file did, loses that temporary file: the race card is then not put in place beside
// past lines of another save, and the message names both files.
TEST(SaveKilledDeathTest, ANoteWhoseTemporaryFileIsLostLeavesBothFilesAsTheyAre) {
    SavedCard saved;
    saved.saveKilled([](SavedCard& s) {
        s.w().files().beforePutInPlace = [&s](const fs::path& p) { killAt(s.card, p); };
    });
    for (const fs::path& file : temporaryFiles(saved))
        if (namesTemporaryFileOf(file, "NFLD_20191018.pmx")) fs::remove(file);
    saved.restart();

    EXPECT_EQ(saved.h.services.dialogs.messagePrompts(),
              std::vector<std::string>{notTheSavesFiles(
                  saved.note(), saved.card.string() +
                                    ": it does not yet hold the bytes the save wrote\n" +
                                    saved.archive.string() + ": it has changed since\n")});
    EXPECT_TRUE(saved.cardText() == saved.oldCard) << "the race card is not the old one";
    EXPECT_TRUE(saved.archiveText() == saved.oldArchive) << "the past lines are not the old ones";
    EXPECT_FALSE(fs::exists(saved.note()));
}

// A Save killed while it gives the race card its earlier bytes back (its past lines could not
// take their place) ends, at the restart, with the earlier race card, or none when there was
// none: the note of the taking back removes only the race card that save wrote.
TEST(SaveKilledDeathTest, ASaveKilledWhileItTakesBackTheRaceCardEndsWithTheEarlierOne) {
    for (const bool savedBefore : {true, false}) {
        SCOPED_TRACE(savedBefore ? "saved before" : "saved for the first time");
        SavedCard saved(savedBefore);
        saved.saveKilled([](SavedCard& s) {
            s.w().files().beforePutInPlace = [&s, renames = 0](const fs::path& p) mutable {
                if (p == s.archive) testsupport::unwritable::folderInPlaceOf(s.archive);
                if (p == s.card && ++renames == 2) ::_exit(kKilled);
            };
        });
        saved.restart();
        EXPECT_TRUE(saved.h.services.dialogs.messages().empty());
        EXPECT_EQ(fs::exists(saved.card), savedBefore);
        EXPECT_TRUE(saved.cardText() == saved.oldCard) << "the race card is not the old one";
        EXPECT_FALSE(fs::exists(saved.note()));
    }
}

// A Save writes over the race card or the past lines that its folder holds under another case
// of the name: its note names that file, which stands for the card's own, and a restart after a
// kill between the two renames puts both new files in place.
TEST(SaveKilledDeathTest, AFileNamedInAnotherCaseIsCompletedWithTheOtherFile) {
    for (const bool cardRenamed : {true, false}) {
        SCOPED_TRACE(cardRenamed ? "the race card" : "the past lines");
        SavedCard saved;
        fs::path& renamed = cardRenamed ? saved.card : saved.archive;
        const fs::path named = renamed;
        const fs::path otherCase =
            renamed.parent_path() / (cardRenamed ? "nfld_20191018.PMD" : "nfld_20191018.PMX");
        fs::rename(renamed, otherCase);
        renamed = otherCase;
        saved.saveKilled([](SavedCard& s) {
            s.w().files().beforePutInPlace = [&s](const fs::path& p) { killAt(s.archive, p); };
        });
        saved.restart();
        EXPECT_TRUE(saved.h.services.dialogs.messages().empty());
        EXPECT_FALSE(fs::exists(saved.note()));
        EXPECT_FALSE(fs::exists(named));
        const std::string card = saved.cardText();
        const std::string archive = saved.archiveText();
        const auto [newCard, newArchive] = saved.savedNew();
        EXPECT_EQ(versionOf(card, saved.oldCard, newCard), "new");
        EXPECT_EQ(versionOf(archive, saved.oldArchive, newArchive), "new");
    }
}

// A sync with the disk that fails is a failure to write: before the files take their places,
// the file, folder or note that could not be flushed is named and both earlier files stay;
// after, the new files stand, the folder is named, and the note stays until a restart
// completes it.
TEST(SaveOnDisk, ASyncThatFailsIsNamed) {
    const struct {
        const char* what;
        std::size_t at;  // its place among the Save's syncs
        std::function<fs::path(const SavedCard&)> named;
        bool saved;
    } cases[] = {
        {"the new card", 0, [](const SavedCard& s) { return s.card; }, false},
        {"the new archive", 1, [](const SavedCard& s) { return s.archive; }, false},
        {"Race Cards, before the note", 2, [](const SavedCard& s) { return s.card.parent_path(); },
         false},
        {"Archives, before the note", 3, [](const SavedCard& s) { return s.archive.parent_path(); },
         false},
        {"the note", 4, [](const SavedCard& s) { return s.note(); }, false},
        {"the note's folder", 5, [](const SavedCard& s) { return s.note(); }, false},
        {"Race Cards, after the renames", 6,
         [](const SavedCard& s) { return s.card.parent_path(); }, true},
        {"Archives, after the renames", 7,
         [](const SavedCard& s) { return s.archive.parent_path(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SavedCard saved;
        std::size_t syncs = 0;
        {
            const testsupport::DiskSyncs failing(
                [](const fs::path& synced) { return synced.string(); },
                [&](const fs::path&) { return syncs++ == c.at ? EIO : 0; });
            saved.w().Save_Click();
        }
        const std::string failure = c.named(saved).string() + ": " + vb::FailureReason(EIO) + "\n";
        EXPECT_EQ(saved.h.services.dialogs.messagePrompts(),
                  std::vector<std::string>{
                      c.saved ? "The race card NFLD_20191018.pmd was saved, but the disk could "
                                "not confirm it:\n\n" +
                                    failure +
                                    "\nIt is checked again when the program next starts or a "
                                    "card is saved."
                              : "The race card could not be saved:\n\n" + failure +
                                    "\nThe race card and its past lines saved before are "
                                    "unchanged."});
        EXPECT_EQ(saved.w().SaveItWroteCard, c.saved);
        EXPECT_EQ(saved.cardText() != saved.oldCard, c.saved);
        EXPECT_EQ(saved.archiveText() != saved.oldArchive, c.saved);
        EXPECT_EQ(fs::exists(saved.note()), c.saved);
        EXPECT_TRUE(temporaryFiles(saved).empty());

        const std::size_t shown = saved.h.services.dialogs.messages().size();
        saved.restart();
        EXPECT_EQ(saved.h.services.dialogs.messages().size(), shown);
        EXPECT_FALSE(fs::exists(saved.note()));
        EXPECT_EQ(saved.cardText() != saved.oldCard, c.saved);
    }
}

}  // namespace
