// Finding a table's file in the data folder without regard to the case of its name.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/DbfError.h"
#include "data/TableFile.h"
#include "fixtures/DbfWriter.h"
#include "fixtures/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Only the file's name matters, so one byte of content is enough.
void touch(const fs::path& file) {
    fixtures::writeFileBytes(file, "x");
}

// The name of the file on disk and the name asked for. The lookup must return the on-disk path.
struct Lookup {
    const char* onDisk;
    const char* asked;
};

class TableFileNames : public ::testing::TestWithParam<Lookup> {};

TEST_P(TableFileNames, AreMatchedWithoutRegardToCase) {
    fixtures::TempFolder folder;
    touch(folder / "HORSEHR.DBF");  // another table beside it
    touch(folder / GetParam().onDisk);
    EXPECT_EQ(data::findTableFile(folder.path(), GetParam().asked), folder / GetParam().onDisk);
}

// ".DBF" is added when the asked name has none. The extension is matched without regard to case as
// well.
INSTANTIATE_TEST_SUITE_P(Cases, TableFileNames,
                         ::testing::Values(Lookup{"RUNLINHR.DBF", "RUNLINHR"},
                                           Lookup{"runlinhr.dbf", "RUNLINHR"},
                                           Lookup{"RunLinHr.Dbf", "RUNLINHR"},
                                           Lookup{"RUNLINHR.DBF", "runlinhr"},
                                           Lookup{"RUNLINHR.DBF", "RUNLINHR.DBF"},
                                           Lookup{"runlinhr.dbf", "RUNLINHR.dbf"}));

// Among names that differ only in case, the exact spelling wins. Without it, the first in name
// order wins: "RunLinHr.DBF" sorts before "runlinhr.dbf" because 'R' (0x52) is below 'r' (0x72).
TEST(TableFile, PrefersTheExactNameThenTheFirstInNameOrder) {
    fixtures::TempFolder folder;
    touch(folder / "runlinhr.dbf");
    touch(folder / "RunLinHr.DBF");
    EXPECT_EQ(data::findTableFile(folder.path(), "RUNLINHR"), folder / "RunLinHr.DBF");
    touch(folder / "RUNLINHR.DBF");
    EXPECT_EQ(data::findTableFile(folder.path(), "RUNLINHR"), folder / "RUNLINHR.DBF");
}

// A directory of that name, a longer name, a prefixed name and a name without extension are all
// refused, so the lookup throws.
TEST(TableFile, TakesOnlyFilesWithTheWholeName) {
    fixtures::TempFolder folder;
    fs::create_directory(folder / "RACESHR.DBF");
    touch(folder / "RACESHR.DBF.BAK");
    touch(folder / "XRACESHR.DBF");
    touch(folder / "RACESHR");
    EXPECT_THROW(data::findTableFile(folder.path(), "RACESHR"), data::DbfError);
}

TEST(TableFile, NamesTheFileItLookedFor) {
    fixtures::TempFolder folder;
    try {
        data::findTableFile(folder.path(), "DRIVERHR");
        FAIL() << "found a table that is not there";
    } catch (const data::DbfError& error) {
        // The error carries the path it looked for, with ".DBF" added.
        EXPECT_EQ(error.file(), (folder / "DRIVERHR.DBF").string());
        EXPECT_EQ(error.reason(), "table not found");
    }
    // A folder that does not exist also ends in DbfError.
    EXPECT_THROW(data::findTableFile(folder / "no such folder", "DRIVERHR"), data::DbfError);
}

}  // namespace
