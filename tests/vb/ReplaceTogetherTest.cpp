// Files put in place together through a note: the note's bytes, the notes that are not whole,
// closing slots together, the order in which files and folders reach the disk, and the
// completion of a note that a stop left, file state by file state.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "fixtures/TempFolder.h"
#include "support/DiskSyncs.h"
#include "support/EndedProcess.h"
#include "vb/Crc32.h"
#include "vb/Error.h"
#include "vb/ReplaceTogether.h"

namespace {

namespace fs = std::filesystem;
using Outcome = vb::NotedFile::Outcome;
using std::string_literals::operator""s;

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void put(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// The note's entry of `file` that `bytes` are to take the place of, through `scratch` ("" : the
// file's removal, `bytes` being the file to remove).
vb::NotedReplacement noted(const fs::path& file, const std::string& scratch,
                           const std::string& bytes) {
    return {file, scratch, bytes.size(), vb::Crc32(bytes)};
}

const std::string kHead = "Trotwise note of files put in place together 2\r\n";

TEST(ReplacementNote, NamesEachFileFromTheNotesFolderWithItsTemporaryFileLengthAndChecksum) {
    const fs::path root = "/cards";
    const std::vector<vb::NotedReplacement> files = {
        {root / "Race Cards" / "AB_20191018.pmd", ".AB_20191018.pmd.part-12-0", 1234, 4294967295u},
        {root / "Archives" / "AB_20191018.pmx", "", 0, 7}};
    const std::string bytes = vb::ReplacementNoteBytes(root / "Race Cards", files);
    EXPECT_EQ(bytes, kHead +
                         "2\r\n"
                         "AB_20191018.pmd\r\n.AB_20191018.pmd.part-12-0\r\n1234\r\n4294967295\r\n"
                         "../Archives/AB_20191018.pmx\r\n\r\n0\r\n7\r\n");
    const auto read = vb::ParseReplacementNote(root / "Race Cards", bytes);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ((*read)[k].file, files[k].file);
        EXPECT_EQ((*read)[k].scratch, files[k].scratch);
        EXPECT_EQ((*read)[k].length, files[k].length);
        EXPECT_EQ((*read)[k].checksum, files[k].checksum);
    }
}

TEST(ReplacementNote, BytesThatAreNotAWholeNoteAreRefused) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"another file", "EARLIER CARD\r\n"},
        {"the earlier version, which kept no checksums",
         "Trotwise note of files put in place together 1\r\n1\r\nA\r\n\r\n"},
        {"a later version",
         "Trotwise note of files put in place together 3\r\n1\r\nA\r\n\r\n1\r\n2\r\n"},
        {"no files", kHead + "0\r\n"},
        {"more files than a command writes together", kHead + "17\r\nA\r\n\r\n1\r\n2\r\n"},
        {"fewer files than counted", kHead + "2\r\nA\r\n.A.part-1-0\r\n1\r\n2\r\n"},
        {"no temporary file line", kHead + "1\r\nA\r\n"},
        {"no length or checksum", kHead + "1\r\nA\r\n.A.part-1-0\r\n"},
        {"no checksum", kHead + "1\r\nA\r\n.A.part-1-0\r\n1\r\n"},
        {"a length that is not a number", kHead + "1\r\nA\r\n.A.part-1-0\r\n1x\r\n2\r\n"},
        {"a checksum wider than 32 bits", kHead + "1\r\nA\r\n.A.part-1-0\r\n1\r\n4294967296\r\n"},
        {"a signed checksum", kHead + "1\r\nA\r\n.A.part-1-0\r\n1\r\n-2\r\n"},
        {"lines after the last file", kHead + "1\r\nA\r\n.A.part-1-0\r\n1\r\n2\r\nmore\r\n"},
        {"an empty name", kHead + "1\r\n\r\n.A.part-1-0\r\n1\r\n2\r\n"},
        {"a name of a folder", kHead + "1\r\nsub/..\r\n\r\n1\r\n2\r\n"},
        {"a temporary file of another file", kHead + "1\r\nA\r\n.B.part-1-0\r\n1\r\n2\r\n"},
        {"a temporary file of another form", kHead + "1\r\nA\r\nA.part-1-0\r\n1\r\n2\r\n"},
        {"a temporary file in another folder", kHead + "1\r\nA\r\nsub/.A.part-1-0\r\n1\r\n2\r\n"},
        {"one file twice",
         kHead + "2\r\nA\r\n.A.part-1-0\r\n1\r\n2\r\n./A\r\n.A.part-1-1\r\n1\r\n2\r\n"},
        {"lines ended by LF", "Trotwise note of files put in place together 2\n1\nA\n\n1\n2\n"},
        // The system takes a name only up to a NUL byte: the note would name one file and its
        // completion remove or replace another.
        {"a name holding a NUL byte", kHead + "1\r\nB\0A\r\n\r\n1\r\n2\r\n"s},
    };
    for (const auto& c : cases) EXPECT_FALSE(vb::ParseReplacementNote("/cards", c.bytes)) << c.what;
}

// A file that a note keeps as it is: its temporary file line is "=", with 0 for its length and
// checksum. No other line or value reads as a kept file.
TEST(ReplacementNote, AKeptFileIsAnEqualsSignWithNoLengthOrChecksum) {
    const fs::path root = "/cards";
    const std::vector<vb::NotedReplacement> files = {
        {root / "Race Cards" / "AB_20191018.pmd", ".AB_20191018.pmd.part-12-0", 8, 77},
        {root / "Archives" / "AB_20191018.pmx", "", 0, 0, true}};
    const std::string bytes = vb::ReplacementNoteBytes(root / "Race Cards", files);
    EXPECT_EQ(bytes, kHead +
                         "2\r\n"
                         "AB_20191018.pmd\r\n.AB_20191018.pmd.part-12-0\r\n8\r\n77\r\n"
                         "../Archives/AB_20191018.pmx\r\n=\r\n0\r\n0\r\n");
    const auto read = vb::ParseReplacementNote(root / "Race Cards", bytes);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2u);
    EXPECT_FALSE((*read)[0].kept);
    EXPECT_EQ((*read)[0].scratch, files[0].scratch);
    EXPECT_TRUE((*read)[1].kept);
    EXPECT_EQ((*read)[1].file, files[1].file);
    EXPECT_EQ((*read)[1].scratch, "");

    const struct {
        const char* what;
        std::string entry;  // the lines after the file's name
        bool kept;          // read as a kept file; else the note is refused
    } entries[] = {
        {"the mark", "=\r\n0\r\n0\r\n", true},
        {"the mark with a length", "=\r\n1\r\n0\r\n", false},
        {"the mark with a checksum", "=\r\n0\r\n7\r\n", false},
        {"the mark twice", "==\r\n0\r\n0\r\n", false},
        {"the mark and a blank", "= \r\n0\r\n0\r\n", false},
        {"a blank and the mark", " =\r\n0\r\n0\r\n", false},
        {"the mark before a temporary file's name", "=.A.part-1-0\r\n0\r\n0\r\n", false},
        {"the mark without a length or checksum", "=\r\n", false},
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(e.what);
        const auto entry = vb::ParseReplacementNote("/cards", kHead + "1\r\nA\r\n" + e.entry);
        ASSERT_EQ(entry.has_value(), e.kept);
        if (entry) {
            ASSERT_EQ(entry->size(), 1u);
            EXPECT_EQ((*entry)[0].file, fs::path("/cards/A"));
            EXPECT_TRUE((*entry)[0].kept);
            EXPECT_EQ((*entry)[0].scratch, "");
        }
    }
}

// Two output slots closed together: both files take their places, and nothing else is left.
TEST(ReplaceTogether, SlotsClosedTogetherTakeTheirPlacesAndLeaveNoNote) {
    const fixtures::TempFolder folder;
    fs::create_directories(folder / "other");
    put(folder / "card.pmd", "old card");
    vb::FileSlots files;
    files.Open(folder / "card.pmd", vb::OpenMode::Output, 1);
    files.Open(folder / "other" / "card.pmx", vb::OpenMode::Output, 2);
    files.PrintPartial(1, "new card");
    files.PrintPartial(2, "new lines");
    const int slots[] = {1, 2};
    files.CloseTogether(slots, folder / ".note");

    EXPECT_FALSE(files.IsOpen(1));
    EXPECT_FALSE(files.IsOpen(2));
    EXPECT_EQ(bytesOf(folder / "card.pmd"), "new card");
    EXPECT_EQ(bytesOf(folder / "other" / "card.pmx"), "new lines");
    EXPECT_FALSE(fs::exists(folder / ".note"));
    std::vector<fs::path> left;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path()))
        if (entry.is_regular_file()) left.push_back(entry.path());
    EXPECT_EQ(left.size(), 2u);
    EXPECT_TRUE(files.TakeWriteFailures().empty());

    // Only slots open for output are closed together.
    files.Open(folder / "log.txt", vb::OpenMode::Append, 3);
    const int append[] = {3};
    EXPECT_THROW(files.CloseTogether(append, folder / ".note"), vb::Error);
}

// What befalls two slots closed together.
struct Befalls {
    bool linesBlocked;                           // a folder comes to stand in the lines' place
    std::function<int(const fs::path&)> result;  // the error of each sync, 0 when done
};

// Two slots closed together, "card.pmd" in the folder and "card.pmx" in "other", over earlier
// files, seen at every sync with the disk.
struct ClosedTogether {
    explicit ClosedTogether(const Befalls& options = {false, {}}) {
        fs::create_directories(folder / "other");
        put(card, "old card");
        put(lines, "old lines");
        vb::FileSlots files;
        files.Open(card, vb::OpenMode::Output, 1);
        files.Open(lines, vb::OpenMode::Output, 2);
        files.PrintPartial(1, "new card");
        files.PrintPartial(2, "new lines");
        files.beforePutInPlace = [&](const fs::path& file) {
            if (file == lines && options.linesBlocked) {
                fs::remove(lines);
                fs::create_directories(lines / "in the way");
            }
        };
        const int slots[] = {1, 2};
        const testsupport::DiskSyncs syncs([this](const fs::path& synced) { return look(synced); },
                                           options.result);
        closed = vb::skip([&] { files.CloseTogether(slots, note); });
        failures = files.TakeWriteFailures();
        seen = syncs.seen();
    }

    // What is about to reach the disk, and how the files stand then.
    std::string look(const fs::path& synced) const {
        const std::string name = synced.filename().string();
        const std::string what = synced == folder.path()               ? "the folder"
                                 : synced == folder / "other"          ? "other"
                                 : name.starts_with(".card.pmd.part-") ? "a card"
                                 : name.starts_with(".card.pmx.part-") ? "the new lines"
                                 : name.starts_with("..note.part-")    ? "a note"
                                                                       : name;
        return what + ": " + linesOf(card) + ", " + linesOf(lines) +
               (fs::exists(note) ? ", noted" : "");
    }
    static std::string linesOf(const fs::path& file) {
        return fs::is_directory(file) ? std::string("a folder") : bytesOf(file);
    }
    // The temporary files left beside the files.
    std::vector<fs::path> temporaryFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::recursive_directory_iterator(folder.path()))
            if (entry.path().filename().string().find(".part-") != std::string::npos)
                found.push_back(entry.path());
        return found;
    }

    fixtures::TempFolder folder;
    fs::path card = folder / "card.pmd";
    fs::path lines = folder / "other" / "card.pmx";
    fs::path note = folder / ".note";
    bool closed = false;
    std::vector<vb::WriteFailure> failures;
    std::vector<std::string> seen;
};

// What reaches the disk before the first rename: each new file, then its name in its folder,
// then the note that names them, and the note's folder.
std::vector<std::string> untilTheRenames(std::vector<std::string> after) {
    std::vector<std::string> seen = {
        "a card: old card, old lines",     "the new lines: old card, old lines",
        "the folder: old card, old lines", "other: old card, old lines",
        "a note: old card, old lines",     "the folder: old card, old lines, noted",
    };
    seen.insert(seen.end(), after.begin(), after.end());
    return seen;
}

// Each new file is on the disk, and then its name in its folder, before the note that names it;
// the note and its folder before the first rename; the folders after the renames, before the
// note goes.
TEST(ReplaceTogetherOnDisk, TheNoteNamesOnlyFilesOnTheDiskAndGoesOnlyOnceTheirNamesAre) {
    const ClosedTogether together;
    EXPECT_TRUE(together.closed);
    EXPECT_EQ(together.seen, untilTheRenames({
                                 "the folder: new card, new lines, noted",
                                 "other: new card, new lines, noted",
                             }));
    EXPECT_FALSE(fs::exists(together.note));
    EXPECT_TRUE(together.temporaryFiles().empty());
}

// The lines cannot take their place after the card took its own: the card's earlier bytes are
// written beside it and on the disk, with their name, before the note that takes them back, and
// the folder is flushed again once they are back, before that note goes.
TEST(ReplaceTogetherOnDisk, TakingBackAFileNotesOnlyWhatIsOnTheDisk) {
    const ClosedTogether together({.linesBlocked = true, .result = {}});
    EXPECT_FALSE(together.closed);
    ASSERT_EQ(together.failures.size(), 1u);
    EXPECT_EQ(together.failures[0].path, together.lines);
    EXPECT_EQ(together.failures[0].reason, "a folder of that name is in the way");
    EXPECT_EQ(together.seen, untilTheRenames({
                                 "a card: new card, a folder, noted",
                                 "the folder: new card, a folder, noted",
                                 "a note: new card, a folder, noted",
                                 "the folder: new card, a folder, noted",
                                 "the folder: old card, a folder, noted",
                             }));
    EXPECT_EQ(bytesOf(together.card), "old card");
    EXPECT_FALSE(fs::exists(together.note));
    EXPECT_TRUE(together.temporaryFiles().empty());
}

// The note that gives the card its earlier bytes back, once the lines could not take their
// place, names the lines too, as a file that stays as it is: it names every file that the first
// note names.
TEST(ReplaceTogether, TheNoteThatTakesAFileBackKeepsTheFileThatCouldNotTakeItsPlace) {
    const fixtures::TempFolder folder;
    fs::create_directories(folder / "other");
    const fs::path card = folder / "card.pmd";
    const fs::path lines = folder / "other" / "card.pmx";
    const fs::path note = folder / ".note";
    put(card, "old card");
    put(lines, "old lines");
    vb::FileSlots files;
    files.Open(card, vb::OpenMode::Output, 1);
    files.Open(lines, vb::OpenMode::Output, 2);
    files.PrintPartial(1, "new card");
    files.PrintPartial(2, "new lines");
    std::string takingBack;
    int cardRenames = 0;
    files.beforePutInPlace = [&](const fs::path& file) {
        if (file == lines) {
            fs::remove(lines);
            fs::create_directories(lines / "in the way");
        }
        if (file == card && ++cardRenames == 2) takingBack = bytesOf(note);
    };
    const int slots[] = {1, 2};
    EXPECT_FALSE(vb::skip([&] { files.CloseTogether(slots, note); }));

    const auto read = vb::ParseReplacementNote(folder.path(), takingBack);
    ASSERT_TRUE(read) << takingBack;
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[0].file, card);
    EXPECT_FALSE((*read)[0].kept);
    EXPECT_EQ((*read)[0].length, 8u);
    EXPECT_EQ((*read)[0].checksum, vb::Crc32("old card"));
    EXPECT_EQ((*read)[1].file, lines);
    EXPECT_TRUE((*read)[1].kept);
    EXPECT_EQ(bytesOf(card), "old card");
    EXPECT_FALSE(fs::exists(note));
}

// A sync with the disk that fails is a write failure: before the renames, the file (or folder,
// or note) is named and every file keeps its earlier bytes; after them, the new files stand,
// the folder is named, and the note stays for its completion.
TEST(ReplaceTogetherOnDisk, ASyncThatFailsIsNamed) {
    const struct {
        const char* what;   // the sync that fails
        std::size_t at;     // its place among the syncs
        const char* named;  // the file or folder named, from the folder
        bool inPlace;
    } cases[] = {
        {"the new card", 0, "card.pmd", false},
        {"the new lines", 1, "other/card.pmx", false},
        {"the folder of the new card, before the note", 2, ".", false},
        {"the folder of the new lines, before the note", 3, "other", false},
        {"the note", 4, ".note", false},
        {"the note's folder", 5, ".note", false},
        {"the folder of the card, after the renames", 6, ".", true},
        {"the folder of the lines, after the renames", 7, "other", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::size_t syncs = 0;
        const ClosedTogether together({.linesBlocked = false, .result = [&](const fs::path&) {
                                           return syncs++ == c.at ? EIO : 0;
                                       }});
        EXPECT_EQ(together.closed, c.inPlace);
        ASSERT_EQ(together.failures.size(), 1u);
        EXPECT_EQ(together.failures[0].path.lexically_relative(together.folder.path()), c.named);
        EXPECT_EQ(together.failures[0].reason, vb::FailureReason(EIO));
        EXPECT_EQ(bytesOf(together.card), c.inPlace ? "new card" : "old card");
        EXPECT_EQ(bytesOf(together.lines), c.inPlace ? "new lines" : "old lines");
        EXPECT_EQ(fs::exists(together.note), c.inPlace);
        EXPECT_TRUE(together.temporaryFiles().empty());
    }
}

// A note found later: each file whose temporary file is still there, and is the one noted, gets
// it; a file whose temporary file is gone must be the new file already; a file to be removed
// must be the one the replacement wrote. Any other state leaves every file as it is.
TEST(ReplaceTogether, ANoteIsCompletedOnlyWithTheFilesItNames) {
    const struct {
        const char* what;
        std::optional<std::string> before;   // nullopt: no file
        std::optional<std::string> scratch;  // nullopt: the temporary file is gone
        bool removes;                        // the note removes the file
        Outcome outcome;
        std::optional<std::string> after;
    } cases[] = {
        {"its new bytes beside it", "old", "new", false, Outcome::Completed, "new"},
        {"its new bytes beside a file that was not there", std::nullopt, "new", false,
         Outcome::Completed, "new"},
        {"its new bytes in place already", "new", std::nullopt, false, Outcome::Whole, "new"},
        {"to be removed", "new", std::nullopt, true, Outcome::Completed, std::nullopt},
        {"to be removed, and gone already", std::nullopt, std::nullopt, true, Outcome::Whole,
         std::nullopt},
        {"other bytes beside it", "old", "NEW", false, Outcome::Differs, "old"},
        {"its new bytes cut short beside it", "old", "ne", false, Outcome::Differs, "old"},
        {"its temporary file gone, the file old", "old", std::nullopt, false, Outcome::Differs,
         "old"},
        {"its temporary file gone, and the file", std::nullopt, std::nullopt, false,
         Outcome::Differs, std::nullopt},
        {"to be removed, but another file", "saved card", std::nullopt, true, Outcome::Differs,
         "saved card"},
    };
    const std::string ended = testsupport::endedProcessId();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fixtures::TempFolder folder;
        const fs::path file = folder / "card.pmd";
        const std::string scratch = c.removes ? "" : ".card.pmd.part-" + ended + "-3";
        if (c.before) put(file, *c.before);
        if (c.scratch) put(folder / scratch, *c.scratch);
        put(folder / ".note",
            vb::ReplacementNoteBytes(folder.path(), {noted(file, scratch, "new")}));

        const vb::NoteCompletion done =
            vb::CompleteNotedReplacements(folder / ".note", [](const fs::path&) { return true; });
        EXPECT_TRUE(done.found);
        EXPECT_TRUE(done.readable);
        EXPECT_FALSE(done.pending);
        ASSERT_EQ(done.files.size(), 1u);
        EXPECT_EQ(done.files[0].file, file);
        EXPECT_EQ(done.files[0].outcome, c.outcome);
        EXPECT_EQ(fs::exists(file), c.after.has_value());
        if (c.after) {
            EXPECT_EQ(bytesOf(file), *c.after);
        }
        EXPECT_FALSE(fs::exists(folder / ".note"));
        if (c.outcome == Outcome::Differs && c.scratch) {
            EXPECT_EQ(bytesOf(folder / scratch), *c.scratch);
        } else if (!scratch.empty()) {
            EXPECT_FALSE(fs::exists(folder / scratch));
        }
    }
}

// When one file is not the one noted, the others are left as they are too, and a file that
// cannot be read counts as one that is not.
TEST(ReplaceTogether, AFileThatIsNotTheOneNotedLeavesEveryFileAsItIs) {
    const struct {
        const char* what;
        bool cardReadable;  // false: a folder stands in the card's place
        std::string lines;  // what stands in the lines' place (its temporary file is gone)
        Outcome cardOutcome, linesOutcome;
        std::string linesReason;
    } cases[] = {
        {"the lines old", true, "old lines", Outcome::Unfinished, Outcome::Differs, ""},
        {"the card unreadable", false, "new lines", Outcome::Differs, Outcome::Whole,
         "it cannot be read"},
    };
    const std::string ended = testsupport::endedProcessId();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fixtures::TempFolder folder;
        const std::string cardScratch = ".card.pmd.part-" + ended + "-0";
        put(folder / "card.pmd", "old card");
        if (c.cardReadable) {
            put(folder / cardScratch, "new card");
        } else {
            fs::remove(folder / "card.pmd");
            fs::create_directories(folder / "card.pmd" / "in the way");
        }
        put(folder / "card.pmx", c.lines);
        put(folder / ".note",
            vb::ReplacementNoteBytes(
                folder.path(),
                {noted(folder / "card.pmd", c.cardReadable ? cardScratch : "", "new card"),
                 noted(folder / "card.pmx", ".card.pmx.part-" + ended + "-1", "new lines")}));

        const vb::NoteCompletion done =
            vb::CompleteNotedReplacements(folder / ".note", [](const fs::path&) { return true; });
        EXPECT_FALSE(done.pending);
        ASSERT_EQ(done.files.size(), 2u);
        EXPECT_EQ(done.files[0].outcome, c.cardOutcome);
        EXPECT_EQ(done.files[1].outcome, c.linesOutcome);
        EXPECT_EQ(done.files[c.cardReadable ? 1 : 0].reason, c.linesReason);
        if (c.cardReadable) {
            EXPECT_EQ(bytesOf(folder / "card.pmd"), "old card");
            EXPECT_EQ(bytesOf(folder / cardScratch), "new card");
        }
        EXPECT_EQ(bytesOf(folder / "card.pmx"), c.lines);
        EXPECT_FALSE(fs::exists(folder / ".note"));
    }
}

// A kept file is never looked at, renamed, removed or flushed: it is whole whatever stands in
// its place, and its folder is not flushed for it.
TEST(ReplaceTogether, AKeptFileStaysAsItIs) {
    const struct {
        const char* what;
        std::optional<std::string> lines;  // "": no file; nullopt: a folder stands in its place
    } cases[] = {
        {"the lines", "old lines"},
        {"no lines", ""},
        {"a folder in the lines' place", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fixtures::TempFolder folder;
        fs::create_directories(folder / "other");
        const fs::path lines = folder / "other" / "card.pmx";
        const std::string scratch = ".card.pmd.part-" + testsupport::endedProcessId() + "-0";
        put(folder / "card.pmd", "new card");
        put(folder / scratch, "old card");
        if (!c.lines) {
            fs::create_directories(lines / "in the way");
        } else if (!c.lines->empty()) {
            put(lines, *c.lines);
        }
        put(folder / ".note", vb::ReplacementNoteBytes(
                                  folder.path(), {noted(folder / "card.pmd", scratch, "old card"),
                                                  {lines, "", 0, 0, true}}));
        vb::NoteCompletion done;
        std::vector<std::string> seen;
        {
            const testsupport::DiskSyncs syncs([&](const fs::path& synced) {
                return synced.lexically_relative(folder.path()).string();
            });
            done = vb::CompleteNotedReplacements(folder / ".note",
                                                 [](const fs::path&) { return true; });
            seen = syncs.seen();
        }
        EXPECT_EQ(seen, std::vector<std::string>{"."});
        EXPECT_FALSE(done.pending);
        ASSERT_EQ(done.files.size(), 2u);
        EXPECT_EQ(done.files[0].outcome, Outcome::Completed);
        EXPECT_EQ(done.files[1].file, lines);
        EXPECT_EQ(done.files[1].outcome, Outcome::Whole);
        EXPECT_EQ(bytesOf(folder / "card.pmd"), "old card");
        if (!c.lines) {
            EXPECT_TRUE(fs::is_directory(lines / "in the way"));
        } else if (c.lines->empty()) {
            EXPECT_FALSE(fs::exists(lines));
        } else {
            EXPECT_EQ(bytesOf(lines), *c.lines);
        }
        EXPECT_FALSE(fs::exists(folder / ".note"));
    }
}

// When another file differs, the message tells of a kept file that it stays as it is, not that
// it holds what the note wrote.
TEST(ReplaceTogether, AKeptFileBesideAFileThatDiffersIsNamedAsStaying) {
    const fixtures::TempFolder folder;
    const fs::path note = folder / ".note";
    put(folder / "card.pmd", "new card");
    put(folder / "card.pmx", "old lines");
    // The card's temporary file is gone, and the card is not the one noted.
    put(note, vb::ReplacementNoteBytes(
                  folder.path(),
                  {noted(folder / "card.pmd",
                         ".card.pmd.part-" + testsupport::endedProcessId() + "-0", "old card"),
                   {folder / "card.pmx", "", 0, 0, true}}));
    const vb::NoteCompletion done =
        vb::CompleteNotedReplacements(note, [](const fs::path&) { return true; });
    const vb::NoteWords words = {"Stopped.",    "names another file", "the bytes written",
                                 "Check them.", "They cannot now",    "Later."};
    EXPECT_EQ(vb::DescribeNoteCompletion(done, note, words),
              std::vector<std::string>{
                  "Stopped. A file has changed since, so nothing was completed; each file is left "
                  "as it is:\n\n" +
                  (folder / "card.pmd").string() + ": it has changed since\n" +
                  (folder / "card.pmx").string() +
                  ": it stays as it is\n\nNo file was changed, "
                  "and\n" +
                  note.string() + "\nwas removed.\n\nCheck them."});
    EXPECT_EQ(bytesOf(folder / "card.pmd"), "new card");
    EXPECT_EQ(bytesOf(folder / "card.pmx"), "old lines");
}

// A note that does not name each file that the must-name rule gives for the files it names is
// removed, and no file is touched; the rule is given the named files in the note's order.
TEST(ReplaceTogether, ANoteThatLacksAFileItMustNameIsRemoved) {
    const fixtures::TempFolder folder;
    const std::string scratch = ".card.pmd.part-" + testsupport::endedProcessId() + "-0";
    put(folder / "card.pmd", "old card");
    put(folder / scratch, "new card");
    put(folder / ".note",
        vb::ReplacementNoteBytes(folder.path(), {noted(folder / "card.pmd", scratch, "new card")}));
    std::vector<fs::path> given;
    const vb::NoteCompletion done = vb::CompleteNotedReplacements(
        folder / ".note", [](const fs::path&) { return true; },
        [&](const std::vector<fs::path>& named) {
            given = named;
            return std::vector<fs::path>{folder / "card.pmd", folder / "card.pmx"};
        });
    EXPECT_EQ(given, std::vector<fs::path>{folder / "card.pmd"});
    EXPECT_TRUE(done.found);
    EXPECT_TRUE(done.readable);
    EXPECT_EQ(done.missingFile, folder / "card.pmx");
    EXPECT_TRUE(done.files.empty());
    EXPECT_EQ(bytesOf(folder / "card.pmd"), "old card");
    EXPECT_EQ(bytesOf(folder / scratch), "new card");
    EXPECT_FALSE(fs::exists(folder / ".note"));
}

// A file that cannot take its place now keeps the note and its temporary file for a next try;
// the other files take theirs.
TEST(ReplaceTogether, AFileThatCannotTakeItsPlaceKeepsTheNote) {
    const fixtures::TempFolder folder;
    const std::string ended = testsupport::endedProcessId();
    const std::string cardScratch = ".card.pmd.part-" + ended + "-0";
    const std::string linesScratch = ".card.pmx.part-" + ended + "-1";
    fs::create_directories(folder / "card.pmd" / "in the way");
    put(folder / cardScratch, "new card");
    put(folder / linesScratch, "new lines");
    put(folder / ".note",
        vb::ReplacementNoteBytes(folder.path(),
                                 {noted(folder / "card.pmd", cardScratch, "new card"),
                                  noted(folder / "card.pmx", linesScratch, "new lines")}));

    const auto anyFile = [](const fs::path&) { return true; };
    vb::NoteCompletion done = vb::CompleteNotedReplacements(folder / ".note", anyFile);
    EXPECT_TRUE(done.pending);
    ASSERT_EQ(done.files.size(), 2u);
    EXPECT_EQ(done.files[0].outcome, Outcome::Failed);
    EXPECT_EQ(done.files[0].reason, "a folder of that name is in the way");
    EXPECT_EQ(done.files[1].outcome, Outcome::Completed);
    EXPECT_EQ(bytesOf(folder / "card.pmx"), "new lines");
    EXPECT_TRUE(fs::exists(folder / ".note"));
    EXPECT_TRUE(fs::exists(folder / cardScratch));

    fs::remove_all(folder / "card.pmd");
    done = vb::CompleteNotedReplacements(folder / ".note", anyFile);
    EXPECT_FALSE(done.pending);
    EXPECT_EQ(bytesOf(folder / "card.pmd"), "new card");
    EXPECT_EQ(bytesOf(folder / "card.pmx"), "new lines");
    EXPECT_FALSE(fs::exists(folder / ".note"));
}

// The note goes only once the folders of its files are on the disk; a folder that cannot be
// flushed keeps it, and is named.
TEST(ReplaceTogetherOnDisk, ACompletedNoteGoesOnlyOnceItsFoldersAreOnTheDisk) {
    for (const int error : {0, EIO}) {
        SCOPED_TRACE(error);
        const fixtures::TempFolder folder;
        const std::string scratch = ".card.pmd.part-" + testsupport::endedProcessId() + "-0";
        put(folder / scratch, "new card");
        put(folder / ".note",
            vb::ReplacementNoteBytes(folder.path(),
                                     {noted(folder / "card.pmd", scratch, "new card")}));
        vb::NoteCompletion done;
        std::vector<std::string> seen;
        {
            const testsupport::DiskSyncs syncs(
                [&](const fs::path& synced) {
                    return (synced == folder.path() ? "the folder: " : "other: ") +
                           bytesOf(folder / "card.pmd");
                },
                [error](const fs::path&) { return error; });
            done = vb::CompleteNotedReplacements(folder / ".note",
                                                 [](const fs::path&) { return true; });
            seen = syncs.seen();
        }
        EXPECT_EQ(seen, std::vector<std::string>{"the folder: new card"});
        EXPECT_EQ(done.pending, error != 0);
        EXPECT_EQ(fs::exists(folder / ".note"), error != 0);
        ASSERT_EQ(done.files.size(), 1u);
        EXPECT_EQ(done.files[0].outcome, error != 0 ? Outcome::Failed : Outcome::Completed);
    }
}

// A note that names a file the caller may not replace, or that cannot be read as a note, is
// removed, and no file is touched.
TEST(ReplaceTogether, ANoteOfAFileThatMayNotBeReplacedIsRemoved) {
    const fixtures::TempFolder folder;
    const std::string scratch = ".settings.ini.part-" + testsupport::endedProcessId() + "-0";
    put(folder / "settings.ini", "kept");
    put(folder / scratch, "other");
    const struct {
        std::string note;
        bool readable;
    } notes[] = {
        {vb::ReplacementNoteBytes(folder.path(),
                                  {noted(folder / "settings.ini", scratch, "other")}),
         true},
        {kHead + "1\r\nsettings.ini\r\n", false},
    };
    for (const auto& n : notes) {
        put(folder / ".note", n.note);
        const vb::NoteCompletion done = vb::CompleteNotedReplacements(
            folder / ".note", [](const fs::path& file) { return file.extension() == ".pmd"; });
        EXPECT_TRUE(done.found);
        EXPECT_EQ(done.readable, n.readable);
        EXPECT_EQ(done.foreignFile, n.readable ? folder / "settings.ini" : fs::path());
        EXPECT_TRUE(done.files.empty());
        EXPECT_EQ(bytesOf(folder / "settings.ini"), "kept");
        EXPECT_TRUE(fs::exists(folder / scratch));
        EXPECT_FALSE(fs::exists(folder / ".note"));
    }
    EXPECT_FALSE(vb::CompleteNotedReplacements(folder / ".note", {}).found);
}

}  // namespace
