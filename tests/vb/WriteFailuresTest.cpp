// Files that cannot be written: every failure of opening, writing or closing a file for
// output or append is noted once with its reason in a user's words, and the old file stays
// as it was.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <random>
#include <string>

#include "support/UnwritableFiles.h"
#include "vb/Error.h"
#include "vb/Files.h"

namespace {

namespace fs = std::filesystem;
using vb::OpenMode;

void put(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

class WriteFailuresTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device seed;
        dir_ = fs::temp_directory_path() / ("trotwise-vb-failures-" + std::to_string(seed()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        vb::skip([&] { files_.Close(); });
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(dir_, ec))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }

    static std::string bytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Writes one line to `file` through slot 1, as a sheet is written in skip mode: each
    // statement that fails is skipped.
    void writeLine(const fs::path& file, OpenMode mode) {
        vb::skip([&] { files_.Open(file, mode, 1); });
        vb::skip([&] { files_.Print(1, "new"); });
        vb::skip([&] { files_.Close(1); });
    }

    fs::path dir_;
    vb::FileSlots files_;
};

struct FailureCase {
    const char* name;
    // Makes the case in the folder and returns the file to write.
    std::function<fs::path(const fs::path& dir)> make;
    const char* reason;
};
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class FilesThatCannotBeOpened : public WriteFailuresTest,
                                public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FilesThatCannotBeOpened, AreNotedOnceWithTheirReason) {
    const fs::path file = GetParam().make(dir_);
    for (const auto mode : {OpenMode::Output, OpenMode::Append}) {
        SCOPED_TRACE(mode == OpenMode::Output ? "output" : "append");
        writeLine(file, mode);
        writeLine(file, mode);  // a second failure of the same file is not noted again
        const auto failures = files_.TakeWriteFailures();
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].path, file);
        EXPECT_EQ(failures[0].reason, GetParam().reason);
        EXPECT_TRUE(files_.TakeWriteFailures().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FilesThatCannotBeOpened,
    ::testing::Values(
        FailureCase{"MissingFolder",
                    [](const fs::path& dir) { return dir / "Selections" / "NFLD_20191018.pms"; },
                    "its folder does not exist"},
        FailureCase{"AFileInPlaceOfTheFolder",
                    [](const fs::path& dir) {
                        put(dir / "Selections", "a file");
                        return dir / "Selections" / "NFLD_20191018.pms";
                    },
                    "a file stands where one of its folders should be"},
        FailureCase{"AFolderOfThatName",
                    [](const fs::path& dir) {
                        fs::create_directory(dir / "Stars.txt");
                        return dir / "Stars.txt";
                    },
                    "a folder of that name is in the way"},
        FailureCase{"NameTooLong",
                    [](const fs::path& dir) { return dir / (std::string(300, 'N') + ".pms"); },
                    "its name is too long for the file system"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WriteFailuresTest, AReadOnlyFolderKeepsItsFile) {
    const fs::path folder = dir_ / "Selections";
    fs::create_directory(folder);
    put(folder / "card.pms", "old\r\n");
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec,
                    fs::perm_options::replace);
    if (::access(folder.c_str(), W_OK) == 0) GTEST_SKIP() << "this user may write any folder";
    writeLine(folder / "card.pms", OpenMode::Output);
    const auto failures = files_.TakeWriteFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].reason, "permission denied (the file or its folder is read-only)");
    EXPECT_EQ(bytes(folder / "card.pms"), "old\r\n");
}

// A file size limit stands in for a full disk: a file that grows past it cannot be written.
using testsupport::unwritable::FileSizeLimit;

// A file that cannot grow (a full disk, a file size limit) fails when it is flushed or
// closed; the old file stays whole and no temporary file is left.
TEST_F(WriteFailuresTest, AFileThatCannotGrowKeepsTheOldFile) {
    const fs::path file = dir_ / "sheet.txt";
    put(file, "old sheet\r\n");

    {
        const FileSizeLimit limit(64);
        files_.Open(file, OpenMode::Output, 2);
        for (int k = 0; k < 10; ++k) files_.Print(2, std::string(40, 'x'));
        try {
            files_.Close(2);
            ADD_FAILURE() << "the close did not fail";
        } catch (const vb::Error& error) {
            EXPECT_EQ(error.code(), vb::ErrorCode::DeviceIOError);
        }
    }
    EXPECT_EQ(bytes(file), "old sheet\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
    const auto failures = files_.TakeWriteFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].path, file);
    EXPECT_EQ(failures[0].reason, "the file is larger than the system allows");
}

// Appending past the limit fails at the flush or the close: the file is cut back to where it
// ended before, and a file the append would have created is not left behind.
TEST_F(WriteFailuresTest, AFailedAppendIsTakenOffAgain) {
    const fs::path grown = dir_ / "archive.ini";
    put(grown, "earlier card\r\n");
    const fs::path created = dir_ / "new.ini";
    {
        const FileSizeLimit limit(64);
        files_.Open(grown, OpenMode::Append, 1);
        files_.Open(created, OpenMode::Append, 2);
        for (int k = 0; k < 10; ++k) {
            vb::skip([&] { files_.Print(1, std::string(40, 'x')); });
            vb::skip([&] { files_.Print(2, std::string(40, 'x')); });
        }
        EXPECT_FALSE(vb::skip([&] { files_.Close(1); }));
        EXPECT_FALSE(vb::skip([&] { files_.Close(2); }));
    }
    EXPECT_EQ(bytes(grown), "earlier card\r\n");
    EXPECT_FALSE(fs::exists(created));
    const auto failures = files_.TakeWriteFailures();
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].path, grown);
    EXPECT_EQ(failures[1].path, created);
    EXPECT_EQ(vb::FileSlots::DescribeWriteFailures(failures),
              grown.string() + ": the file is larger than the system allows\n" + created.string() +
                  ": the file is larger than the system allows\n");
}

// Abandoning a slot keeps nothing of what was written through it, and notes nothing.
TEST_F(WriteFailuresTest, AnAbandonedSlotLeavesItsFileAsItWas) {
    const fs::path sheet = dir_ / "sheet.txt";
    const fs::path archive = dir_ / "archive.ini";
    const fs::path created = dir_ / "created.ini";
    put(sheet, "old sheet\r\n");
    put(archive, "old card\r\n");
    files_.Open(sheet, OpenMode::Output, 1);
    files_.Open(archive, OpenMode::Append, 2);
    files_.Open(created, OpenMode::Append, 3);
    for (int slot = 1; slot <= 3; ++slot) files_.Print(slot, "new");
    files_.FlushAll();
    for (int slot = 1; slot <= 3; ++slot) files_.Abandon(slot);
    files_.Abandon(4);  // a slot that is not open
    EXPECT_FALSE(files_.IsOpen(1));
    EXPECT_EQ(bytes(sheet), "old sheet\r\n");
    EXPECT_EQ(bytes(archive), "old card\r\n");
    EXPECT_FALSE(fs::exists(created));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
    EXPECT_TRUE(files_.TakeWriteFailures().empty());
    EXPECT_FALSE(vb::skip([&] { files_.Abandon(0); }));
}

TEST_F(WriteFailuresTest, AFailedRenameIsNotedAndReadingIsNot) {
    const fs::path file = dir_ / "card.txt";
    files_.Open(file, OpenMode::Output, 3);
    files_.Print(3, "new card");
    // While the file is written, its name comes to hold a folder that is not empty.
    fs::create_directories(file / "inside");
    EXPECT_FALSE(vb::skip([&] { files_.Close(3); }));
    // A file that cannot be read is no file that could not be written.
    EXPECT_FALSE(vb::skip([&] { files_.Open(dir_ / "missing.txt", OpenMode::Input, 4); }));
    const auto failures = files_.TakeWriteFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].path, file);
    EXPECT_EQ(failures[0].reason, "a folder of that name is in the way");
}

TEST_F(WriteFailuresTest, FilesWrittenWholeAreNotNoted) {
    writeLine(dir_ / "a.txt", OpenMode::Output);
    writeLine(dir_ / "a.txt", OpenMode::Append);
    EXPECT_EQ(bytes(dir_ / "a.txt"), "new\r\nnew\r\n");
    EXPECT_TRUE(files_.TakeWriteFailures().empty());
}

}  // namespace
