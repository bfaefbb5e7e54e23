// A Save stopped part-way, as a kill or a power failure stops it: the race card and its past
// lines take their places together, so the next start-up (before the user can recall the card)
// leaves both files old or both new, byte for byte as a Save writes them. And what a Save does
// when one of its files cannot take its place, or finds the note of an earlier Save that cannot
// be completed, or a note that names another file.

#include <gtest/gtest.h>
#include <unistd.h>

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
#include "vb/Files.h"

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
         vb::beforeDiskSync = [](const fs::path& p) {
             if (namesTemporaryFileOf(p, ".Save.journal")) ::_exit(kKilled);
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
    {"before the folders hold the new names on the disk",
     [](SavedCard& s) {
         vb::beforeDiskSync = [&s](const fs::path& p) { killAt(s.archive.parent_path(), p); };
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

// Each new file is on the disk before the note of the pair, the note (and its folder) before
// the first rename, and the folders after the renames, before the note goes.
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
    testsupport::WindowHarness h;
    const fs::path track = h.paths.workFile("TrackEditor.ini");
    const std::string scratch = ".TrackEditor.ini.part-" + testsupport::endedProcessId() + "-0";
    std::ofstream(track, std::ios::binary) << "NFLD  Northfield\r\n";
    std::ofstream(h.paths.workFile(scratch), std::ios::binary) << "NOT A TRACK\r\n";
    const fs::path note = h.paths.cardFolder(model::CardFolder::RaceCards) / ".Save.journal";
    std::ofstream(note, std::ios::binary)
        << "Trotwise note of files put in place together 1\r\n1\r\n../TrackEditor.ini\r\n"
        << scratch << "\r\n";

    h.load();
    EXPECT_EQ(h.readFile(track), "NFLD  Northfield\r\n");
    EXPECT_FALSE(fs::exists(note));
    const auto prompts = h.services.dialogs.messagePrompts();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_NE(prompts[0].find("stopped part-way"), std::string::npos) << prompts[0];
    EXPECT_NE(prompts[0].find(note.string() + "\nwhich was removed"), std::string::npos)
        << prompts[0];
}

}  // namespace
