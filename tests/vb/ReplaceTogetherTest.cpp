// Files put in place together through a note: the note's bytes, the notes that are not whole,
// closing slots together, and the completion of a note that a stop left, file state by file
// state.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "fixtures/TempFolder.h"
#include "support/EndedProcess.h"
#include "vb/Error.h"
#include "vb/ReplaceTogether.h"

namespace {

namespace fs = std::filesystem;
using std::string_literals::operator""s;

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void put(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

const std::string kHead = "Trotwise note of files put in place together 1\r\n";

TEST(ReplacementNote, NamesEachFileFromTheNotesFolderWithItsTemporaryFile) {
    const fs::path root = "/cards";
    const std::vector<vb::NotedReplacement> files = {
        {root / "Race Cards" / "AB_20191018.pmd", ".AB_20191018.pmd.part-12-0"},
        {root / "Archives" / "AB_20191018.pmx", ""}};
    const std::string bytes = vb::ReplacementNoteBytes(root / "Race Cards", files);
    EXPECT_EQ(bytes, kHead +
                         "2\r\n"
                         "AB_20191018.pmd\r\n.AB_20191018.pmd.part-12-0\r\n"
                         "../Archives/AB_20191018.pmx\r\n\r\n");
    const auto read = vb::ParseReplacementNote(root / "Race Cards", bytes);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ((*read)[k].file, files[k].file);
        EXPECT_EQ((*read)[k].scratch, files[k].scratch);
    }
}

TEST(ReplacementNote, BytesThatAreNotAWholeNoteAreRefused) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"another file", "EARLIER CARD\r\n"},
        {"another version", "Trotwise note of files put in place together 2\r\n1\r\nA\r\n\r\n"},
        {"no files", kHead + "0\r\n"},
        {"fewer files than counted", kHead + "2\r\nA\r\n.A.part-1-0\r\n"},
        {"no temporary file line", kHead + "1\r\nA\r\n"},
        {"lines after the last file", kHead + "1\r\nA\r\n.A.part-1-0\r\nmore\r\n"},
        {"an empty name", kHead + "1\r\n\r\n.A.part-1-0\r\n"},
        {"a name of a folder", kHead + "1\r\nsub/..\r\n\r\n"},
        {"a temporary file of another file", kHead + "1\r\nA\r\n.B.part-1-0\r\n"},
        {"a temporary file of another form", kHead + "1\r\nA\r\nA.part-1-0\r\n"},
        {"a temporary file in another folder", kHead + "1\r\nA\r\nsub/.A.part-1-0\r\n"},
        {"one file twice", kHead + "2\r\nA\r\n.A.part-1-0\r\n./A\r\n.A.part-1-1\r\n"},
        {"lines ended by LF", "Trotwise note of files put in place together 1\n1\nA\n\n"},
        // The system takes a name only up to a NUL byte: the note would name one file and
        // its completion remove or replace another.
        {"a name holding a NUL byte", kHead + "1\r\nB\0A\r\n\r\n"s},
    };
    for (const auto& c : cases) EXPECT_FALSE(vb::ParseReplacementNote("/cards", c.bytes)) << c.what;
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

// A note found later: each file whose temporary file is still there gets it; a file whose
// temporary file is gone took it already; a file to be removed is removed.
TEST(ReplaceTogether, ANoteIsCompletedFileByFile) {
    const struct {
        const char* what;
        std::optional<std::string> before;   // nullopt: no file
        std::optional<std::string> scratch;  // nullopt: the temporary file is gone
        bool removes;                        // the note removes the file
        std::optional<std::string> after;
    } cases[] = {
        {"its new bytes beside it", "old", "new", false, "new"},
        {"its new bytes beside a file that was not there", std::nullopt, "new", false, "new"},
        {"its new bytes in place already", "new", std::nullopt, false, "new"},
        {"to be removed", "new", std::nullopt, true, std::nullopt},
        {"to be removed, and gone already", std::nullopt, std::nullopt, true, std::nullopt},
    };
    const std::string ended = testsupport::endedProcessId();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fixtures::TempFolder folder;
        const fs::path file = folder / "card.pmd";
        const std::string scratch = c.removes ? "" : ".card.pmd.part-" + ended + "-3";
        if (c.before) put(file, *c.before);
        if (c.scratch) put(folder / scratch, *c.scratch);
        put(folder / ".note", vb::ReplacementNoteBytes(folder.path(), {{file, scratch}}));

        const vb::NoteCompletion done =
            vb::CompleteNotedReplacements(folder / ".note", [](const fs::path&) { return true; });
        EXPECT_TRUE(done.found);
        EXPECT_TRUE(done.readable);
        EXPECT_FALSE(done.pending);
        EXPECT_TRUE(done.failures.empty());
        EXPECT_EQ(fs::exists(file), c.after.has_value());
        if (c.after) {
            EXPECT_EQ(bytesOf(file), *c.after);
        }
        EXPECT_FALSE(fs::exists(folder / ".note"));
        if (!scratch.empty()) {
            EXPECT_FALSE(fs::exists(folder / scratch));
        }
    }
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
        vb::ReplacementNoteBytes(folder.path(), {{folder / "card.pmd", cardScratch},
                                                 {folder / "card.pmx", linesScratch}}));

    const auto anyFile = [](const fs::path&) { return true; };
    vb::NoteCompletion done = vb::CompleteNotedReplacements(folder / ".note", anyFile);
    EXPECT_TRUE(done.pending);
    ASSERT_EQ(done.failures.size(), 1u);
    EXPECT_EQ(done.failures[0].path, folder / "card.pmd");
    EXPECT_EQ(done.failures[0].reason, "a folder of that name is in the way");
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

// A note that names a file the caller may not replace, or that cannot be read as a note, is
// removed, and no file is touched.
TEST(ReplaceTogether, ANoteOfAFileThatMayNotBeReplacedIsRemoved) {
    const fixtures::TempFolder folder;
    const std::string scratch = ".settings.ini.part-" + testsupport::endedProcessId() + "-0";
    put(folder / "settings.ini", "kept");
    put(folder / scratch, "other");
    for (const std::string& note :
         {vb::ReplacementNoteBytes(folder.path(), {{folder / "settings.ini", scratch}}),
          kHead + "1\r\nsettings.ini\r\n"}) {
        put(folder / ".note", note);
        const vb::NoteCompletion done = vb::CompleteNotedReplacements(
            folder / ".note", [](const fs::path& file) { return file.extension() == ".pmd"; });
        EXPECT_TRUE(done.found);
        EXPECT_FALSE(done.readable);
        EXPECT_EQ(bytesOf(folder / "settings.ini"), "kept");
        EXPECT_TRUE(fs::exists(folder / scratch));
        EXPECT_FALSE(fs::exists(folder / ".note"));
    }
    EXPECT_FALSE(vb::CompleteNotedReplacements(folder / ".note", {}).found);
}

}  // namespace
