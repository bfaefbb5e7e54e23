// Numbered file slots: byte-exact Print and Write, Line Input and Input of written values.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "vb/Error.h"
#include "vb/Files.h"

namespace {

namespace fs = std::filesystem;
using vb::ErrorCode;
using vb::OpenMode;

// Runs f and returns the code of the vb::Error it throws; any other exception passes through. If
// nothing is thrown, the test is marked failed and InvalidPropertyValue is returned, a code that
// no check here expects, so the caller's comparison fails as well.
template <class F>
ErrorCode codeOf(F&& f) {
    try {
        f();
    } catch (const vb::Error& e) {
        return e.code();
    }
    ADD_FAILURE() << "no error raised";
    return ErrorCode::InvalidPropertyValue;
}

// Each test gets its own folder under the system temporary directory, named with a random number
// so that runs at the same time do not collide. TearDown closes every slot before it removes the
// folder, because files_ lives as long as the fixture.
class FileSlotsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device seed;
        dir_ = fs::temp_directory_path() / ("trotwise-vb-files-" + std::to_string(seed()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // Close with no number closes every open slot, so written and temporary files are settled
        // before the folder is removed.
        files_.Close();
        fs::remove_all(dir_);
    }

    fs::path path(const char* name) const { return dir_ / name; }

    // The file is written in binary so CR LF and high bytes arrive unchanged. The temporary stream
    // is closed at the end of the statement, before any slot opens the file.
    void put(const char* name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    // Reads the whole file in binary; a missing file gives an empty string.
    std::string bytes(const char* name) const {
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir_;
    vb::FileSlots files_;
};

// PrintPartial writes no line end, so "x\xe9" and "y" share one line. Print with empty text adds
// only CR LF. The high byte passes through unchanged.
TEST_F(FileSlotsTest, PrintWritesTextAndCrLfByteForByte) {
    files_.Open(path("out.txt"), OpenMode::Output, 3);
    files_.Print(3, "abc");
    files_.PrintPartial(3, "x\xe9");
    files_.Print(3, "y");
    files_.Print(3, "");
    files_.Close(3);
    EXPECT_FALSE(files_.IsOpen(3));
    EXPECT_EQ(bytes("out.txt"), "abc\r\nx\xe9y\r\n\r\n");
}

// Append keeps what the file holds and adds after it. Output leaves an existing file empty but
// still present. Append on a missing name creates the file.
TEST_F(FileSlotsTest, OutputEmptiesAndAppendAddsOrCreates) {
    put("log.txt", "old\r\n");
    files_.Open(path("log.txt"), OpenMode::Append, 1);
    files_.Print(1, "more");
    files_.Close(1);
    EXPECT_EQ(bytes("log.txt"), "old\r\nmore\r\n");

    files_.Open(path("log.txt"), OpenMode::Output, 1);
    files_.Close(1);
    EXPECT_TRUE(fs::exists(path("log.txt")));
    EXPECT_EQ(bytes("log.txt"), "");

    files_.Open(path("new.txt"), OpenMode::Append, 2);
    files_.Close(2);
    EXPECT_TRUE(fs::exists(path("new.txt")));
}

// A file appended to after a hand edit left its last line unended: the next line printed
// starts a line of its own, and a file that ends its lines, is empty or is new gets nothing
// extra. Abandoning the slot takes the added line end back with the rest.
TEST_F(FileSlotsTest, EndLastLineEndsAnUnendedLastLineOnly) {
    struct Case {
        const char* what;
        std::optional<std::string> before;  // nullopt: no file
        std::string after;
    };
    const Case cases[] = {
        {"no file", std::nullopt, "new\r\n"},
        {"empty", "", "new\r\n"},
        {"ended by CR LF", "old\r\n", "old\r\nnew\r\n"},
        {"ended by LF", "old\n", "old\nnew\r\n"},
        {"unended", "old", "old\r\nnew\r\n"},
        {"a lone CR", "old\r", "old\r\nnew\r\n"},
        {"an unended blank", "old\r\n ", "old\r\n \r\nnew\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with the file removed, so the previous case's result cannot carry over.
        fs::remove(path("log.txt"));
        if (c.before) put("log.txt", *c.before);
        files_.Open(path("log.txt"), OpenMode::Append, 1);
        // EndLastLine runs before the Print. A lone LF counts as an ended line. A lone CR gets
        // just LF, so "old\r" becomes "old\r\n" before "new\r\n". A trailing blank counts as an
        // unended line.
        files_.EndLastLine(1);
        files_.Print(1, "new");
        files_.Close(1);
        EXPECT_EQ(bytes("log.txt"), c.after);
    }

    put("log.txt", "old");
    files_.Open(path("log.txt"), OpenMode::Append, 1);
    files_.EndLastLine(1);
    files_.Print(1, "new");
    // Abandon throws away both the owed line end and the printed line, so the file keeps "old"
    // exactly.
    files_.Abandon(1);
    EXPECT_EQ(bytes("log.txt"), "old");

    put("in.txt", "x");
    files_.Open(path("in.txt"), OpenMode::Input, 2);
    files_.Open(path("out.txt"), OpenMode::Output, 3);
    // EndLastLine belongs to Append slots only: Input and Output slots give BadFileMode, and an
    // unopened slot 4 gives BadFileNumber.
    EXPECT_EQ(codeOf([&] { files_.EndLastLine(2); }), ErrorCode::BadFileMode);
    EXPECT_EQ(codeOf([&] { files_.EndLastLine(3); }), ErrorCode::BadFileMode);
    EXPECT_EQ(codeOf([&] { files_.EndLastLine(4); }), ErrorCode::BadFileNumber);
}

// What an append starts from: the file's length when the slot was opened and the line end
// its last line lacks, both asked before anything is written.
TEST_F(FileSlotsTest, AnAppendKnowsItsStartAndTheLineEndItOwes) {
    struct Case {
        const char* what;
        std::optional<std::string> before;  // nullopt: no file
        std::uintmax_t start;
        std::string missing;
    };
    // The start is the byte length before opening: "old\r\n" is 5 and "old\n" is 4. The missing
    // line end is "\r\n" for an unended line, "\n" after a lone CR, and empty for an ended, empty
    // or missing file.
    const Case cases[] = {
        {"no file", std::nullopt, 0, ""},     {"empty", "", 0, ""},
        {"ended by CR LF", "old\r\n", 5, ""}, {"ended by LF", "old\n", 4, ""},
        {"unended", "old", 3, "\r\n"},        {"a lone CR", "old\r", 4, "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(path("log.txt"));
        if (c.before) put("log.txt", *c.before);
        files_.Open(path("log.txt"), OpenMode::Append, 1);
        EXPECT_EQ(files_.AppendStart(1), c.start);
        EXPECT_EQ(files_.MissingLineEnd(1), c.missing);
        // Abandon frees slot 1 for the next case without writing anything.
        files_.Abandon(1);
    }
    // An Output slot has no append start and owes no line end; both questions give BadFileMode.
    files_.Open(path("out.txt"), OpenMode::Output, 2);
    EXPECT_EQ(codeOf([&] { files_.AppendStart(2); }), ErrorCode::BadFileMode);
    EXPECT_EQ(codeOf([&] { files_.MissingLineEnd(2); }), ErrorCode::BadFileMode);
}

// The seam before a flush sees the file as it was: what the slot holds has not reached it.
TEST_F(FileSlotsTest, BeforeFlushRunsWhileTheBytesAreStillTheSlots) {
    put("log.txt", "old\r\n");
    std::vector<std::pair<fs::path, std::string>> seen;
    // The hook records the path it is given and reads the file from disk at that moment. The
    // checks below expect exactly one call, made while the file still lacked "new".
    files_.beforeFlush = [&](const fs::path& file) { seen.emplace_back(file, bytes("log.txt")); };
    files_.Open(path("log.txt"), OpenMode::Append, 1);
    files_.Print(1, "new");
    files_.Flush(1);
    // ASSERT stops the test before seen[0] is read when no call was made.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, path("log.txt"));
    EXPECT_EQ(seen[0].second, "old\r\n");
    EXPECT_EQ(bytes("log.txt"), "old\r\nnew\r\n");
    files_.Close(1);
}

// WriteField quotes every value, empty text included. With true as the third argument, the field
// is unset and is written as nothing between the commas. WriteEnd ends the record with CR LF, so a
// record with one unset field is an empty line. On reading back, InputValue says through its flag
// whether the field was quoted, which tells "" apart from unset.
TEST_F(FileSlotsTest, WriteQuotesEachValueAndLeavesUnsetEmpty) {
    files_.Open(path("card.pmd"), OpenMode::Output, 1);
    files_.WriteField(1, "a");
    files_.WriteField(1, "");
    files_.WriteField(1, "", true);
    files_.WriteField(1, "b,c");
    files_.WriteEnd(1);
    files_.WriteField(1, "", true);
    files_.WriteEnd(1);
    files_.WriteField(1, " 12");
    files_.WriteField(1, "", true);
    files_.WriteEnd(1);
    files_.Close(1);
    EXPECT_EQ(bytes("card.pmd"), "\"a\",\"\",,\"b,c\"\r\n\r\n\" 12\",\r\n");

    files_.Open(path("card.pmd"), OpenMode::Input, 1);
    const struct {
        const char* value;
        bool quoted;
    } expected[] = {{"a", true}, {"", true},    {"", false}, {"b,c", true},
                    {"", false}, {" 12", true}, {"", false}};
    for (const auto& e : expected) {
        ASSERT_FALSE(files_.Eof(1));
        // The flag starts as the opposite of the expected answer, so the check passes only if
        // InputValue sets it.
        bool quoted = !e.quoted;
        EXPECT_EQ(files_.InputValue(1, &quoted), e.value);
        EXPECT_EQ(quoted, e.quoted) << e.value;
    }
    EXPECT_TRUE(files_.Eof(1));
    // Once the last value is read, Eof is true and one more InputValue raises InputPastEnd.
    EXPECT_EQ(codeOf([&] { files_.InputValue(1); }), ErrorCode::InputPastEnd);
}

// Blanks around an unquoted field are dropped ("  12 " reads as 12). After a closing quote,
// characters up to the next comma or line end are skipped ("\"x\"junk" reads as x). A lone LF ends
// a record, CR LF inside quotes stays in the value, and a last field with no line end is still
// read.
TEST_F(FileSlotsTest, InputReadsUnquotedFieldsWithBlanksAroundAndLfEnds) {
    put("in.txt", "  12 , abc ,\"q\" \r\n7\n\"x\"junk,\"multi\r\nline\"\r\nlast");
    files_.Open(path("in.txt"), OpenMode::Input, 9);
    for (const char* value : {"12", "abc", "q", "7", "x", "multi\r\nline", "last"})
        EXPECT_EQ(files_.InputValue(9), value);
    EXPECT_TRUE(files_.Eof(9));
}

// Tracing the text: "d\re" gives d and e; "f\r\r\n" gives f and then an empty line; "g\n\rh\r"
// gives g, an empty line and h. After h's CR nothing is left, so Eof is true.
TEST_F(FileSlotsTest, LineInputEndsALineAtCrLfAtLfOrAtCr) {
    // A lone CR ends a line wherever it stands; a CR before a CR LF ends a line before an
    // empty one; a LF after a CR belongs to the CR's line end.
    put("lines.txt", "a\r\nb\nc\r\n\r\nd\re\r\nf\r\r\ng\n\rh\r");
    files_.Open(path("lines.txt"), OpenMode::Input, 2);
    for (const char* line : {"a", "b", "c", "", "d", "e", "f", "", "g", "", "h"}) {
        ASSERT_FALSE(files_.Eof(2));
        EXPECT_EQ(files_.LineInput(2), line);
    }
    EXPECT_TRUE(files_.Eof(2));
    EXPECT_EQ(codeOf([&] { files_.LineInput(2); }), ErrorCode::InputPastEnd);
}

// A last line with no line end is still returned, and Eof turns true only after it is read. An
// empty file is at Eof from the start, and both kinds of read raise InputPastEnd.
TEST_F(FileSlotsTest, LastLineWithoutEndAndEmptyFile) {
    put("tail.txt", "one\r\ntwo");
    put("empty.txt", "");
    files_.Open(path("tail.txt"), OpenMode::Input, 1);
    files_.Open(path("empty.txt"), OpenMode::Input, 2);
    EXPECT_EQ(files_.LineInput(1), "one");
    EXPECT_FALSE(files_.Eof(1));
    EXPECT_EQ(files_.LineInput(1), "two");
    EXPECT_TRUE(files_.Eof(1));
    EXPECT_TRUE(files_.Eof(2));
    EXPECT_EQ(codeOf([&] { files_.LineInput(2); }), ErrorCode::InputPastEnd);
    EXPECT_EQ(codeOf([&] { files_.InputValue(2); }), ErrorCode::InputPastEnd);
}

// Slot numbers run from 1 to 255, so 0 and 256 give BadFileNumber. Opening a slot already in use
// gives FileAlreadyOpen before the target file is touched. Reading a missing file or a folder
// gives FileNotFound, and writing into a folder that does not exist gives PathNotFound for both
// Output and Append.
TEST_F(FileSlotsTest, OpenErrors) {
    put("a.txt", "x");
    EXPECT_EQ(codeOf([&] { files_.Open(path("a.txt"), OpenMode::Input, 0); }),
              ErrorCode::BadFileNumber);
    EXPECT_EQ(codeOf([&] { files_.Open(path("a.txt"), OpenMode::Input, 256); }),
              ErrorCode::BadFileNumber);
    files_.Open(path("a.txt"), OpenMode::Input, 255);
    EXPECT_TRUE(files_.IsOpen(255));
    EXPECT_EQ(codeOf([&] { files_.Open(path("b.txt"), OpenMode::Output, 255); }),
              ErrorCode::FileAlreadyOpen);
    EXPECT_FALSE(fs::exists(path("b.txt")));  // a refused open creates nothing
    EXPECT_EQ(codeOf([&] { files_.Open(path("missing.txt"), OpenMode::Input, 1); }),
              ErrorCode::FileNotFound);
    EXPECT_EQ(codeOf([&] { files_.Open(dir_, OpenMode::Input, 1); }), ErrorCode::FileNotFound);
    EXPECT_EQ(codeOf([&] { files_.Open(path("no/such/dir.txt"), OpenMode::Output, 1); }),
              ErrorCode::PathNotFound);
    EXPECT_EQ(codeOf([&] { files_.Open(path("no/such/dir.txt"), OpenMode::Append, 1); }),
              ErrorCode::PathNotFound);
    // None of the refused opens left slot 1 in use.
    EXPECT_FALSE(files_.IsOpen(1));
}

// Closing an unopened slot, or closing all slots when none is open, raises nothing. IsOpen answers
// false even for the out-of-range numbers 0 and 300, but Close(0) raises BadFileNumber.
TEST_F(FileSlotsTest, ClosingASlotNotOpenDoesNothing) {
    files_.Close(7);
    files_.Close();
    EXPECT_FALSE(files_.IsOpen(7));
    EXPECT_FALSE(files_.IsOpen(0));
    EXPECT_FALSE(files_.IsOpen(300));
    EXPECT_EQ(codeOf([&] { files_.Close(0); }), ErrorCode::BadFileNumber);
}

// Using a slot in the wrong direction gives BadFileMode either way round. The unopened slot 3
// gives BadFileNumber whether it is read, printed to or asked for Eof.
TEST_F(FileSlotsTest, WrongModeOrClosedSlot) {
    put("in.txt", "x\r\n");
    files_.Open(path("in.txt"), OpenMode::Input, 1);
    files_.Open(path("out.txt"), OpenMode::Output, 2);
    EXPECT_EQ(codeOf([&] { files_.Print(1, "x"); }), ErrorCode::BadFileMode);
    EXPECT_EQ(codeOf([&] { files_.WriteField(1, "x"); }), ErrorCode::BadFileMode);
    EXPECT_EQ(codeOf([&] { files_.Eof(2); }), ErrorCode::BadFileMode);
    EXPECT_EQ(codeOf([&] { files_.LineInput(2); }), ErrorCode::BadFileMode);
    EXPECT_EQ(codeOf([&] { files_.LineInput(3); }), ErrorCode::BadFileNumber);
    EXPECT_EQ(codeOf([&] { files_.Print(3, "x"); }), ErrorCode::BadFileNumber);
    EXPECT_EQ(codeOf([&] { files_.Eof(3); }), ErrorCode::BadFileNumber);
}

// FlushAll leaves both slots open and puts the Append slot's line on disk. Close with no number
// closes both, after which one.txt holds the lines printed before and after the flush.
TEST_F(FileSlotsTest, CloseAllPutsEverythingOnDisk) {
    files_.Open(path("one.txt"), OpenMode::Output, 1);
    files_.Open(path("two.txt"), OpenMode::Append, 8);
    files_.Print(1, "first");
    files_.Print(8, "second");
    files_.FlushAll();
    EXPECT_TRUE(files_.IsOpen(1));
    EXPECT_EQ(bytes("two.txt"), "second\r\n");
    files_.Print(1, "more");
    files_.Close();
    EXPECT_FALSE(files_.IsOpen(1));
    EXPECT_FALSE(files_.IsOpen(8));
    EXPECT_EQ(bytes("one.txt"), "first\r\nmore\r\n");
    EXPECT_EQ(bytes("two.txt"), "second\r\n");
    // The numbers are free again.
    files_.Open(path("one.txt"), OpenMode::Input, 1);
    EXPECT_EQ(files_.LineInput(1), "first");
}

// Both ways of putting a written file in place: renamed over the old one, or swapped with it.
constexpr vb::Replace kReplaceStyles[] = {vb::Replace::CrashSafe, vb::Replace::Quick};

// Under both Replace styles, an Output file is written apart from its name and takes the name only
// at Close. After FlushAll, sheet.txt still holds the old sheet and first.txt does not exist yet,
// while the Append slot's line is already there. After the three closes, the folder holds exactly
// the three named files.
TEST_F(FileSlotsTest, TheOldFileStaysWholeUntilTheNewOneIsClosed) {
    for (const vb::Replace replace : kReplaceStyles) {
        SCOPED_TRACE(replace == vb::Replace::Quick ? "quick" : "crash-safe");
        put("sheet.txt", "old sheet\r\n");
        put("archive.txt", "line 1\r\n");
        fs::remove(path("first.txt"));
        // Open's fourth argument picks the Replace style. The Append slot below is opened without
        // one.
        files_.Open(path("sheet.txt"), OpenMode::Output, 1, replace);
        files_.Open(path("archive.txt"), OpenMode::Append, 2);
        files_.Open(path("first.txt"), OpenMode::Output, 3, replace);
        files_.Print(1, "new sheet");
        files_.Print(2, "line 2");
        files_.Print(3, "no old file");
        files_.FlushAll();
        EXPECT_EQ(bytes("sheet.txt"), "old sheet\r\n");
        EXPECT_EQ(bytes("archive.txt"), "line 1\r\nline 2\r\n");  // an append grows in place
        EXPECT_FALSE(fs::exists(path("first.txt")));
        files_.Close(1);
        files_.Close(2);
        files_.Close(3);
        EXPECT_EQ(bytes("sheet.txt"), "new sheet\r\n");
        EXPECT_EQ(bytes("archive.txt"), "line 1\r\nline 2\r\n");
        EXPECT_EQ(bytes("first.txt"), "no old file\r\n");
        // No temporary file is left behind, nor the old file.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 3);
    }
}

// A folder at the name and a read-only file both refuse Output and Append with PathNotFound; the
// slot is left closed and the file is unchanged. The read-only case is checked only when the
// effective user id is not 0.
TEST_F(FileSlotsTest, AFileThatCannotBeReplacedIsRefusedAndKept) {
    put("locked.txt", "kept\r\n");
    fs::permissions(path("locked.txt"), fs::perms::owner_read, fs::perm_options::replace);
    fs::create_directory(path("folder.txt"));
    for (const auto mode : {OpenMode::Output, OpenMode::Append}) {
        EXPECT_EQ(codeOf([&] { files_.Open(path("folder.txt"), mode, 1); }),
                  ErrorCode::PathNotFound);
        if (::geteuid() != 0) {  // root may write any file
            EXPECT_EQ(codeOf([&] { files_.Open(path("locked.txt"), mode, 1); }),
                      ErrorCode::PathNotFound);
        }
    }
    EXPECT_FALSE(files_.IsOpen(1));
    EXPECT_EQ(bytes("locked.txt"), "kept\r\n");
}

// At Close the new file cannot take the place of a folder that is not empty. Close then raises
// DeviceIOError but still frees the slot, leaves the folder and its content alone, and removes the
// temporary file, so only card.txt remains. TakeWriteFailures hands back one recorded failure.
TEST_F(FileSlotsTest, AFailedCloseLeavesWhatStandsThere) {
    for (const vb::Replace replace : kReplaceStyles) {
        SCOPED_TRACE(replace == vb::Replace::Quick ? "quick" : "crash-safe");
        // remove_all clears the folder the previous pass left at this name.
        fs::remove_all(path("card.txt"));
        put("card.txt", "old card\r\n");
        files_.Open(path("card.txt"), OpenMode::Output, 3, replace);
        files_.Print(3, "new card");
        // While the file is written, its name comes to hold a folder that is not empty, which
        // the new file cannot replace.
        fs::remove(path("card.txt"));
        fs::create_directory(path("card.txt"));
        fs::create_directory(path("card.txt") / "inside");
        EXPECT_EQ(codeOf([&] { files_.Close(3); }), ErrorCode::DeviceIOError);
        EXPECT_FALSE(files_.IsOpen(3));
        EXPECT_TRUE(fs::is_directory(path("card.txt") / "inside"));
        // The temporary file is gone too.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
        EXPECT_EQ(files_.TakeWriteFailures().size(), 1U);
    }
}

// Slot 5 reads the line that slot 4 printed, although slot 4 was neither flushed nor closed.
TEST_F(FileSlotsTest, ReadsWhatAnotherSlotWroteAndLeftOpen) {
    files_.Open(path("sheet.txt"), OpenMode::Output, 4);
    files_.Print(4, "line");
    files_.Open(path("sheet.txt"), OpenMode::Input, 5);
    EXPECT_EQ(files_.LineInput(5), "line");
}

// ReadWholeFile replaces whatever the string held, even with empty content, and passes NUL, CR,
// LF, 0x1A and 0xFF unchanged. A missing file gives NotOpened, and a folder gives Failed.
TEST_F(FileSlotsTest, AFileIsReadWholeByteForByte) {
    std::string large(200000, 'x');
    // Every 997th byte is set to k % 256, so the large file is not all one byte.
    for (std::size_t k = 0; k < large.size(); k += 997) large[k] = static_cast<char>(k % 256);
    const std::string cases[] = {"", "a", std::string("\0\r\n\x1a\xff", 5), large};
    std::string bytes = "what was there before";
    for (const std::string& contents : cases) {
        put("whole.bin", contents);
        EXPECT_EQ(vb::ReadWholeFile(path("whole.bin"), bytes), vb::FileRead::Read);
        EXPECT_EQ(bytes, contents);
    }
    EXPECT_EQ(vb::ReadWholeFile(path("missing.bin"), bytes), vb::FileRead::NotOpened);
    fs::create_directory(path("folder"));
    EXPECT_EQ(vb::ReadWholeFile(path("folder"), bytes), vb::FileRead::Failed);
}

// Destroying a FileSlots puts the printed line on disk without any Close call.
TEST_F(FileSlotsTest, DestructionClosesTheFiles) {
    {
        vb::FileSlots scoped;
        scoped.Open(path("kept.txt"), OpenMode::Output, 1);
        scoped.Print(1, "kept");
    }
    EXPECT_EQ(bytes("kept.txt"), "kept\r\n");
}

}  // namespace
