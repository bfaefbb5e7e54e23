// Appends made together through a journal: its bytes, the journals that are not whole, and the
// completion of appends that stopped part-way, file state by file state.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "fixtures/TempFolder.h"
#include "support/DiskSyncs.h"
#include "support/UnwritableFiles.h"
#include "vb/AppendJournal.h"

namespace {

namespace fs = std::filesystem;
using Outcome = vb::NotedFile::Outcome;

// The names the journals of these tests name: both archives, or one of them.
const std::vector<std::string> kArchives = {"HRA.ini", "Stars5.ini"};
const std::vector<std::string> kResultsArchive = {"HRA.ini"};

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void put(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(AppendJournal, HoldsEachFilesNameLengthAndBytes) {
    const std::vector<vb::JournaledAppend> appends = {{"HRA.ini", 5, "xy\r\n"},
                                                      {"Stars5.ini", 0, "A\r\n\r\nB\n"}};
    const std::string bytes = vb::JournalBytes(appends);
    EXPECT_EQ(bytes,
              "Trotwise journal of appends 1\r\n"
              "2\r\n"
              "HRA.ini\r\n5\r\n4\r\nxy\r\n\r\n"
              "Stars5.ini\r\n0\r\n7\r\nA\r\n\r\nB\n\r\n");
    const auto read = vb::ParseJournal(bytes);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ((*read)[k].file, appends[k].file);
        EXPECT_EQ((*read)[k].lengthBefore, appends[k].lengthBefore);
        EXPECT_EQ((*read)[k].bytes, appends[k].bytes);
    }
}

TEST(AppendJournal, BytesThatAreNotAWholeJournalAreRefused) {
    const std::string head = "Trotwise journal of appends 1\r\n";
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"another file", "EARLIER CARD\r\n"},
        {"another version", "Trotwise journal of appends 2\r\n1\r\nA\r\n0\r\n1\r\nx\r\n"},
        {"no files", head + "0\r\n"},
        {"fewer files than counted", head + "2\r\nA\r\n0\r\n1\r\nx\r\n"},
        {"cut in the bytes", head + "1\r\nA\r\n0\r\n5\r\nxy"},
        {"no line end after the bytes", head + "1\r\nA\r\n0\r\n1\r\nxy\r\n"},
        {"bytes after the last file", head + "1\r\nA\r\n0\r\n1\r\nx\r\nmore"},
        {"a length that is not a number", head + "1\r\nA\r\n5a\r\n1\r\nx\r\n"},
        {"a signed length", head + "1\r\nA\r\n+5\r\n1\r\nx\r\n"},
        {"an empty length", head + "1\r\nA\r\n\r\n1\r\nx\r\n"},
        {"a name with a folder", head + "1\r\nsub/A\r\n0\r\n1\r\nx\r\n"},
        {"a name of the folder above", head + "1\r\n..\r\n0\r\n1\r\nx\r\n"},
        {"a name with a tab", head + "1\r\nA\tB\r\n0\r\n1\r\nx\r\n"},
        {"an empty name", head + "1\r\n\r\n0\r\n1\r\nx\r\n"},
        {"one file twice", head + "2\r\nA\r\n0\r\n1\r\nx\r\nA\r\n1\r\n1\r\ny\r\n"},
        {"lines ended by LF", "Trotwise journal of appends 1\n1\nA\n0\n1\nx\n"},
    };
    for (const auto& c : cases) EXPECT_FALSE(vb::ParseJournal(c.bytes)) << c.what;
}

TEST(AppendJournal, IsPutInPlaceWholeOrNotAtAll) {
    const fixtures::TempFolder folder;
    const std::vector<vb::JournaledAppend> appends = {{"HRA.ini", 3, "LINE\r\n"}};
    EXPECT_TRUE(vb::WriteAppendJournal(folder / ".journal", appends));
    EXPECT_EQ(bytesOf(folder / ".journal"), vb::JournalBytes(appends));
    vb::RemoveAppendJournal(folder / ".journal");
    EXPECT_FALSE(fs::exists(folder / ".journal"));

    EXPECT_FALSE(vb::WriteAppendJournal(folder / "missing" / ".journal", appends));
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

// One file, five bytes long before the append of a line end and a line, in every state a
// program stopped on the way (or a user since) can leave it.
TEST(AppendJournal, CompletesAFileWhoseEndBeginsItsBytes) {
    const struct {
        const char* what;
        std::optional<std::string> before;  // nullopt: no file
        Outcome outcome;
        std::optional<std::string> after;
    } cases[] = {
        {"nothing appended", "EARLY", Outcome::Completed, "EARLY\r\nLINE\r\n"},
        {"the line end appended", "EARLY\r\n", Outcome::Completed, "EARLY\r\nLINE\r\n"},
        {"part of the line", "EARLY\r\nLI", Outcome::Completed, "EARLY\r\nLINE\r\n"},
        {"all of it", "EARLY\r\nLINE\r\n", Outcome::Whole, "EARLY\r\nLINE\r\n"},
        {"all of it and more", "EARLY\r\nLINE\r\nNEXT\r\n", Outcome::Whole,
         "EARLY\r\nLINE\r\nNEXT\r\n"},
        {"other bytes after it", "EARLY\r\nLONG", Outcome::Differs, "EARLY\r\nLONG"},
        {"edited", "EDITED", Outcome::Differs, "EDITED"},
        {"cut shorter", "EAR", Outcome::Differs, "EAR"},
        {"removed", std::nullopt, Outcome::Differs, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fixtures::TempFolder folder;
        const fs::path journal = folder / ".journal";
        if (c.before) put(folder / "HRA.ini", *c.before);
        ASSERT_TRUE(vb::WriteAppendJournal(journal, {{"HRA.ini", 5, "\r\nLINE\r\n"}}));

        const vb::NoteCompletion done = vb::CompleteJournaledAppends(journal, kResultsArchive);
        EXPECT_TRUE(done.found);
        EXPECT_TRUE(done.readable);
        EXPECT_FALSE(done.pending);
        ASSERT_EQ(done.files.size(), 1u);
        EXPECT_EQ(done.files[0].file, folder / "HRA.ini");
        EXPECT_EQ(done.files[0].outcome, c.outcome);
        EXPECT_EQ(fs::exists(folder / "HRA.ini"), c.after.has_value());
        if (c.after) {
            EXPECT_EQ(bytesOf(folder / "HRA.ini"), *c.after);
        }
        EXPECT_FALSE(fs::exists(journal));
    }
}

TEST(AppendJournal, AFileThatWasNotThereIsMadeWithItsBytes) {
    const fixtures::TempFolder folder;
    ASSERT_TRUE(vb::WriteAppendJournal(folder / ".journal", {{"Stars5.ini", 0, "CARD\r\n"}}));
    const std::string stars[] = {"Stars5.ini"};
    const vb::NoteCompletion done = vb::CompleteJournaledAppends(folder / ".journal", stars);
    ASSERT_EQ(done.files.size(), 1u);
    EXPECT_EQ(done.files[0].outcome, Outcome::Completed);
    EXPECT_EQ(bytesOf(folder / "Stars5.ini"), "CARD\r\n");
}

// A file that cannot be written now (it can be read, but not grow: a full disk) keeps the
// journal, and the next completion finishes it without touching the file completed before.
TEST(AppendJournal, AFileThatCannotBeWrittenIsCompletedAtTheNextTry) {
    const fixtures::TempFolder folder;
    const fs::path journal = folder / ".journal";
    const std::string stars = testsupport::unwritable::earlierText(folder / "Stars5.ini");
    put(folder / "HRA.ini", "A\r\n");
    put(folder / "Stars5.ini", stars);
    ASSERT_TRUE(vb::WriteAppendJournal(
        journal, {{"HRA.ini", 3, "CARD\r\n"}, {"Stars5.ini", stars.size(), "B\r\n"}}));

    vb::NoteCompletion done;
    {
        const testsupport::unwritable::FileSizeLimit full(stars.size() - 1);
        done = vb::CompleteJournaledAppends(journal, kArchives);
    }
    EXPECT_TRUE(done.pending);
    ASSERT_EQ(done.files.size(), 2u);
    EXPECT_EQ(done.files[0].outcome, Outcome::Completed);
    EXPECT_EQ(done.files[1].outcome, Outcome::Failed);
    EXPECT_EQ(done.files[1].reason, testsupport::unwritable::kDiskFull);
    EXPECT_TRUE(fs::exists(journal));
    EXPECT_EQ(bytesOf(folder / "HRA.ini"), "A\r\nCARD\r\n");
    EXPECT_EQ(bytesOf(folder / "Stars5.ini"), stars);

    done = vb::CompleteJournaledAppends(journal, kArchives);
    EXPECT_FALSE(done.pending);
    ASSERT_EQ(done.files.size(), 2u);
    EXPECT_EQ(done.files[0].outcome, Outcome::Whole);
    EXPECT_EQ(done.files[1].outcome, Outcome::Completed);
    EXPECT_EQ(bytesOf(folder / "HRA.ini"), "A\r\nCARD\r\n");
    EXPECT_EQ(bytesOf(folder / "Stars5.ini"), stars + "B\r\n");
    EXPECT_FALSE(fs::exists(journal));
}

// The appends are finished together: when any file no longer ends as its journal says, no
// file gets the rest of its bytes, and the journal goes (it can never be completed).
TEST(AppendJournal, AFileThatDiffersLeavesEveryFileAsItIs) {
    const struct {
        const char* what;
        std::string archive, stars;  // the files as the test leaves them ("/": a folder)
        Outcome archiveOutcome, starsOutcome;
    } cases[] = {
        {"HRA.ini cut shorter", "A", "B\r\n", Outcome::Differs, Outcome::Unfinished},
        {"HRA.ini cut shorter, Stars5.ini whole", "AB", "B\r\nSTARS\r\n", Outcome::Differs,
         Outcome::Whole},
        {"HRA.ini given other lines", "A\r\nOTHER\r\n", "B\r\n", Outcome::Differs,
         Outcome::Unfinished},
        {"Stars5.ini edited", "A\r\nCA", "EDITED\r\n", Outcome::Unfinished, Outcome::Differs},
        {"Stars5.ini cannot be read, HRA.ini cut shorter", "A", "/", Outcome::Differs,
         Outcome::Differs},
        {"Stars5.ini cannot be read, HRA.ini unfinished", "A\r\nCA", "/", Outcome::Unfinished,
         Outcome::Differs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fixtures::TempFolder folder;
        const fs::path journal = folder / ".journal";
        put(folder / "HRA.ini", c.archive);
        if (c.stars == "/")
            fs::create_directories(folder / "Stars5.ini" / "in the way");
        else
            put(folder / "Stars5.ini", c.stars);
        ASSERT_TRUE(vb::WriteAppendJournal(
            journal, {{"HRA.ini", 3, "CARD\r\n"}, {"Stars5.ini", 3, "STARS\r\n"}}));

        const vb::NoteCompletion done = vb::CompleteJournaledAppends(journal, kArchives);
        EXPECT_FALSE(done.pending);
        ASSERT_EQ(done.files.size(), 2u);
        EXPECT_EQ(done.files[0].outcome, c.archiveOutcome);
        EXPECT_EQ(done.files[1].outcome, c.starsOutcome);
        EXPECT_EQ(done.files[1].reason, c.stars == "/" ? "it cannot be read" : "");
        EXPECT_EQ(bytesOf(folder / "HRA.ini"), c.archive);
        if (c.stars != "/") {
            EXPECT_EQ(bytesOf(folder / "Stars5.ini"), c.stars);
        }
        EXPECT_FALSE(fs::exists(journal));
    }
}

// A journal that names a file not among those it names, or lacks one of them, appends nothing
// to any file.
TEST(AppendJournal, AJournalThatNamesAnotherFileOrLacksOneAppendsNothing) {
    const struct {
        const char* what;
        std::vector<vb::JournaledAppend> appends;
        const char* foreign;
        const char* missing;
    } cases[] = {
        {"another file",
         {{"HRA.ini", 3, "CARD\r\n"}, {"TrackEditor.ini", 3, "LINE\r\n"}},
         "TrackEditor.ini",
         ""},
        {"another file besides both",
         {{"HRA.ini", 3, "CARD\r\n"}, {"Stars5.ini", 3, "B\r\n"}, {"TrackEditor.ini", 3, "L\r\n"}},
         "TrackEditor.ini",
         ""},
        {"HRA.ini alone", {{"HRA.ini", 3, "CARD\r\n"}}, "", "Stars5.ini"},
        {"Stars5.ini alone", {{"Stars5.ini", 3, "B\r\n"}}, "", "HRA.ini"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fixtures::TempFolder folder;
        const fs::path journal = folder / ".journal";
        put(folder / "HRA.ini", "A\r\n");
        put(folder / "Stars5.ini", "S\r\n");
        put(folder / "TrackEditor.ini", "T\r\n");
        ASSERT_TRUE(vb::WriteAppendJournal(journal, c.appends));
        const vb::NoteCompletion done = vb::CompleteJournaledAppends(journal, kArchives);
        EXPECT_TRUE(done.found);
        EXPECT_TRUE(done.readable);
        EXPECT_EQ(done.foreignFile, *c.foreign ? folder / c.foreign : fs::path());
        EXPECT_EQ(done.missingFile, *c.missing ? folder / c.missing : fs::path());
        EXPECT_TRUE(done.files.empty());
        EXPECT_EQ(bytesOf(folder / "HRA.ini"), "A\r\n");
        EXPECT_EQ(bytesOf(folder / "Stars5.ini"), "S\r\n");
        EXPECT_EQ(bytesOf(folder / "TrackEditor.ini"), "T\r\n");
        EXPECT_FALSE(fs::exists(journal));
    }
}

// The journal is on the disk with its folder once written, and a completed file is on the disk
// before the journal goes.
TEST(AppendJournal, IsOnTheDiskAndLeavesOnlyOnceItsFilesAre) {
    const fixtures::TempFolder folder;
    const fs::path journal = folder / ".journal";
    put(folder / "HRA.ini", "A\r\n");
    std::vector<std::string> seen;
    {
        const testsupport::DiskSyncs syncs([&](const fs::path& synced) {
            const std::string name = synced == folder.path() ? "the folder"
                                     : synced.filename().string().starts_with("..journal.part-")
                                         ? "the journal"
                                         : synced.filename().string();
            return name + (fs::exists(journal) ? ", journal in place" : "") + ", HRA.ini " +
                   bytesOf(folder / "HRA.ini");
        });
        ASSERT_TRUE(vb::WriteAppendJournal(journal, {{"HRA.ini", 3, "CARD\r\n"}}));
        EXPECT_EQ(vb::CompleteJournaledAppends(journal, kResultsArchive).files.at(0).outcome,
                  Outcome::Completed);
        seen = syncs.seen();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "the journal, HRA.ini A\r\n",
                        "the folder, journal in place, HRA.ini A\r\n",
                        "HRA.ini, journal in place, HRA.ini A\r\nCARD\r\n",
                    }));
    EXPECT_FALSE(fs::exists(journal));
}

// A file that holds its bytes but cannot be flushed to the disk keeps the journal, and is named
// with the reason; so does one that a stop left whole, which the stop may not have flushed.
TEST(AppendJournal, AFileThatCannotBeFlushedToTheDiskKeepsTheJournal) {
    for (const char* before : {"A\r\n", "A\r\nCARD\r\n"}) {
        SCOPED_TRACE(before);
        const fixtures::TempFolder folder;
        const fs::path journal = folder / ".journal";
        put(folder / "HRA.ini", before);
        ASSERT_TRUE(vb::WriteAppendJournal(journal, {{"HRA.ini", 3, "CARD\r\n"}}));
        vb::NoteCompletion done;
        {
            const testsupport::DiskSyncs syncs([](const fs::path& synced) { return synced; },
                                               [](const fs::path&) { return EIO; });
            done = vb::CompleteJournaledAppends(journal, kResultsArchive);
        }
        EXPECT_TRUE(done.pending);
        ASSERT_EQ(done.files.size(), 1u);
        EXPECT_EQ(done.files[0].outcome, Outcome::Failed);
        EXPECT_EQ(done.files[0].reason, vb::FailureReason(EIO));
        EXPECT_EQ(bytesOf(folder / "HRA.ini"), "A\r\nCARD\r\n");
        EXPECT_TRUE(fs::exists(journal));
    }
}

TEST(AppendJournal, NoJournalOrOneThatCannotBeReadChangesNoFile) {
    const fixtures::TempFolder folder;
    const fs::path journal = folder / ".journal";
    put(folder / "HRA.ini", "A\r\n");
    EXPECT_FALSE(vb::CompleteJournaledAppends(journal, kResultsArchive).found);

    put(journal, "Trotwise journal of appends 1\r\n1\r\nHRA.ini\r\n3\r\n9\r\nCUT");
    const vb::NoteCompletion done = vb::CompleteJournaledAppends(journal, kResultsArchive);
    EXPECT_TRUE(done.found);
    EXPECT_FALSE(done.readable);
    EXPECT_TRUE(done.files.empty());
    EXPECT_FALSE(fs::exists(journal));  // it could never be completed
    EXPECT_EQ(bytesOf(folder / "HRA.ini"), "A\r\n");
}

}  // namespace
