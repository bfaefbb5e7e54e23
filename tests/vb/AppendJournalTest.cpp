// Appends made together through a journal: its bytes, the journals that are not whole, and the
// completion of appends that stopped part-way, file state by file state.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "fixtures/TempFolder.h"
#include "support/DiskSyncs.h"
#include "support/JournalEdits.h"
#include "support/UnwritableFiles.h"
#include "vb/AppendJournal.h"
#include "vb/Crc32.h"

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
// Both archives in `folder`, one line each, as a journal of them meets them.
void putArchives(const fs::path& folder) {
    put(folder / "HRA.ini", "A\r\n");
    put(folder / "Stars5.ini", "S\r\n");
}

// The line a journal gives the CRC-32 of a file's bytes.
std::string checksumLine(const std::string& bytes) {
    return std::to_string(vb::Crc32(bytes)) + "\r\n";
}

TEST(AppendJournal, HoldsEachFilesNameLengthBytesAndChecksum) {
    const std::vector<vb::JournaledAppend> appends = {{"HRA.ini", 5, "xy\r\n"},
                                                      {"Stars5.ini", 0, "A\r\n\r\nB\n"}};
    const std::string bytes = vb::JournalBytes(appends);
    EXPECT_EQ(bytes,
              "Trotwise journal of appends 2\r\n"
              "2\r\n"
              "HRA.ini\r\n5\r\n4\r\nxy\r\n\r\n" +
                  checksumLine("xy\r\n") + "Stars5.ini\r\n0\r\n7\r\nA\r\n\r\nB\n\r\n" +
                  checksumLine("A\r\n\r\nB\n"));
    const auto read = vb::ParseJournal(bytes);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ((*read)[k].file, appends[k].file);
        EXPECT_EQ((*read)[k].lengthBefore, appends[k].lengthBefore);
        EXPECT_EQ((*read)[k].bytes, appends[k].bytes);
    }
}

// Every journal reads back as it was written, and a journal with any one byte of a file's
// appended bytes changed is not read at all: a CRC-32 tells every change of up to 32 bits in a
// row.
TEST(AppendJournal, ReadsBackAsWrittenAndNotOnceAnAppendedByteChanged) {
    const std::vector<std::vector<vb::JournaledAppend>> journals = {
        {{"HRA.ini", 14, " NFLD_20191018  3    2\r\n"},
         {"Stars5.ini", 15, "NFLD_20191018\r\n    1   0.2   2.50  5/2   12.00   25.20  1\r\n"}},
        {{"HRA.ini", 0, "\r\nCARD\r\n"}, {"Stars5.ini", 7, ""}},
        {{"HRA.ini", UINTMAX_MAX, std::string("\0\xff\r\n\n\r", 6)}},
        {{"A", 1, "1"}, {"B", 2, "22"}, {"C", 3, "333"}, {"D", 4, "4444"}},
    };
    for (const auto& appends : journals) {
        SCOPED_TRACE(appends.front().file + ", " + std::to_string(appends.size()) + " files");
        const std::string bytes = vb::JournalBytes(appends);
        EXPECT_EQ(vb::ParseJournal(bytes), appends);

        std::size_t from = 0;
        for (const vb::JournaledAppend& append : appends) {
            // A file's bytes stand after its name, its length before and their count.
            const std::string before = append.file + "\r\n" + std::to_string(append.lengthBefore) +
                                       "\r\n" + std::to_string(append.bytes.size()) + "\r\n";
            const std::size_t at = bytes.find(before, from);
            ASSERT_NE(at, std::string::npos);
            const std::size_t start = at + before.size();
            ASSERT_EQ(bytes.substr(start, append.bytes.size()), append.bytes);
            for (std::size_t k = start; k < start + append.bytes.size(); ++k) {
                for (const unsigned char flip : {0x01, 0x20, 0x80, 0xff}) {
                    std::string changed = bytes;
                    changed[k] = static_cast<char>(static_cast<unsigned char>(changed[k]) ^ flip);
                    EXPECT_FALSE(vb::ParseJournal(changed))
                        << append.file << ": byte " << k - start << " changed by " << int{flip};
                }
            }
            from = start + append.bytes.size();
        }
    }
}

// The line after a file's bytes is their CRC-32, in decimal digits alone: any other line, or
// none, makes the journal one that is not read.
TEST(AppendJournal, AChecksumLineThatIsNotTheBytesCrc32IsRefused) {
    const std::string head =
        "Trotwise journal of appends 2\r\n1\r\nHRA.ini\r\n3\r\n6\r\nCARD\r\n\r\n";
    const std::uint32_t crc = vb::Crc32("CARD\r\n");
    ASSERT_TRUE(vb::ParseJournal(head + std::to_string(crc) + "\r\n"));
    const struct {
        const char* what;
        std::string line;  // the checksum line, with its line end
    } cases[] = {
        {"no checksum line", ""},
        {"an empty checksum", "\r\n"},
        {"the checksum of other bytes", std::to_string(vb::Crc32("CARE\r\n")) + "\r\n"},
        {"the checksum of the bytes without their line end",
         std::to_string(vb::Crc32("CARD")) + "\r\n"},
        {"a checksum that is not a number", "checksum\r\n"},
        {"digits and letters", std::to_string(crc) + "x\r\n"},
        {"a signed checksum", "+" + std::to_string(crc) + "\r\n"},
        {"a blank before the checksum", " " + std::to_string(crc) + "\r\n"},
        {"a checksum in hexadecimal", "0x" + std::to_string(crc) + "\r\n"},
        // Over 32 bits, even by a value whose low 32 bits are the checksum.
        {"the checksum plus 2 to the 32", std::to_string(crc + (std::uintmax_t{1} << 32)) + "\r\n"},
        {"2 to the 32", "4294967296\r\n"},
        {"wider than any number", "123456789012345678901234567890\r\n"},
        {"no line end", std::to_string(crc)},
        {"a line end of LF", std::to_string(crc) + "\n"},
        {"a line after it", std::to_string(crc) + "\r\n\r\n"},
    };
    for (const auto& c : cases) EXPECT_FALSE(vb::ParseJournal(head + c.line)) << c.what;
}

TEST(AppendJournal, BytesThatAreNotAWholeJournalAreRefused) {
    const std::string head = "Trotwise journal of appends 2\r\n";
    // The checksum lines of one file's bytes "x" and "y".
    const std::string x = checksumLine("x");
    const std::string y = checksumLine("y");
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"another file", "EARLIER CARD\r\n"},
        {"the earlier version, which kept no checksums",
         "Trotwise journal of appends 1\r\n1\r\nA\r\n0\r\n1\r\nx\r\n"},
        {"the earlier version with a checksum",
         "Trotwise journal of appends 1\r\n1\r\nA\r\n0\r\n1\r\nx\r\n" + x},
        {"a later version", "Trotwise journal of appends 3\r\n1\r\nA\r\n0\r\n1\r\nx\r\n" + x},
        {"no files", head + "0\r\n"},
        {"fewer files than counted", head + "2\r\nA\r\n0\r\n1\r\nx\r\n" + x},
        {"cut in the bytes", head + "1\r\nA\r\n0\r\n5\r\nxy"},
        {"no line end after the bytes", head + "1\r\nA\r\n0\r\n1\r\nxy\r\n" + x},
        {"bytes after the last file", head + "1\r\nA\r\n0\r\n1\r\nx\r\n" + x + "more"},
        {"a length that is not a number", head + "1\r\nA\r\n5a\r\n1\r\nx\r\n" + x},
        {"a signed length", head + "1\r\nA\r\n+5\r\n1\r\nx\r\n" + x},
        {"an empty length", head + "1\r\nA\r\n\r\n1\r\nx\r\n" + x},
        {"a name with a folder", head + "1\r\nsub/A\r\n0\r\n1\r\nx\r\n" + x},
        {"a name of the folder above", head + "1\r\n..\r\n0\r\n1\r\nx\r\n" + x},
        {"a name with a tab", head + "1\r\nA\tB\r\n0\r\n1\r\nx\r\n" + x},
        {"an empty name", head + "1\r\n\r\n0\r\n1\r\nx\r\n" + x},
        {"one file twice", head + "2\r\nA\r\n0\r\n1\r\nx\r\n" + x + "A\r\n1\r\n1\r\ny\r\n" + y},
        {"lines ended by LF",
         "Trotwise journal of appends 2\n1\nA\n0\n1\nx\n" + std::to_string(vb::Crc32("x")) + "\n"},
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
        putArchives(folder.path());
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

// A journal whose bytes changed on the disk since it was written (one byte of a card's line),
// or one of the earlier layout, which kept no checksum: it is not read, it is removed, and
// neither file gets a byte, though both were waiting for their lines.
TEST(AppendJournal, AJournalChangedSinceOrOfTheEarlierLayoutAppendsNothing) {
    const std::vector<vb::JournaledAppend> appends = {
        {"HRA.ini", 3, " NFLD_20191018  3    2    1\r\n"},
        {"Stars5.ini", 3,
         "NFLD_20191018\r\n      1     0.2     2.50  5/2      12.00     25.20  1\r\n"}};
    const std::string written = vb::JournalBytes(appends);
    const struct {
        const char* what;
        std::string journal;
    } cases[] = {
        {"a byte of the card's name in HRA.ini",
         testsupport::replacedOnce(written, " NFLD_20191018  3", " NFLD_20191013  3")},
        {"a byte of a price in Stars5.ini", testsupport::replacedOnce(written, "25.20", "26.20")},
        {"a line end in Stars5.ini's bytes made a blank",
         testsupport::replacedOnce(written, "NFLD_20191018\r\n ", "NFLD_20191018\r  ")},
        {"the earlier layout", testsupport::earlierLayoutJournal(appends)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fixtures::TempFolder folder;
        const fs::path journal = folder / ".journal";
        putArchives(folder.path());
        put(journal, c.journal);

        const vb::NoteCompletion done = vb::CompleteJournaledAppends(journal, kArchives);
        EXPECT_TRUE(done.found);
        EXPECT_FALSE(done.readable);
        EXPECT_FALSE(done.pending);
        EXPECT_TRUE(done.files.empty());
        EXPECT_EQ(bytesOf(folder / "HRA.ini"), "A\r\n");
        EXPECT_EQ(bytesOf(folder / "Stars5.ini"), "S\r\n");
        EXPECT_FALSE(fs::exists(journal));
    }

    // The journal as written is completed.
    const fixtures::TempFolder folder;
    putArchives(folder.path());
    put(folder / ".journal", written);
    EXPECT_TRUE(vb::CompleteJournaledAppends(folder / ".journal", kArchives).readable);
    EXPECT_EQ(bytesOf(folder / "HRA.ini"), "A\r\n" + appends[0].bytes);
    EXPECT_EQ(bytesOf(folder / "Stars5.ini"), "S\r\n" + appends[1].bytes);
}

TEST(AppendJournal, NoJournalOrOneThatCannotBeReadChangesNoFile) {
    const fixtures::TempFolder folder;
    const fs::path journal = folder / ".journal";
    put(folder / "HRA.ini", "A\r\n");
    EXPECT_FALSE(vb::CompleteJournaledAppends(journal, kResultsArchive).found);

    const std::string whole = vb::JournalBytes({{"HRA.ini", 3, "CARD\r\nMORE\r\n"}});
    put(journal, whole.substr(0, whole.find("CARD") + 3));
    const vb::NoteCompletion done = vb::CompleteJournaledAppends(journal, kResultsArchive);
    EXPECT_TRUE(done.found);
    EXPECT_FALSE(done.readable);
    EXPECT_TRUE(done.files.empty());
    EXPECT_FALSE(fs::exists(journal));  // it could never be completed
    EXPECT_EQ(bytesOf(folder / "HRA.ini"), "A\r\n");
}

}  // namespace
