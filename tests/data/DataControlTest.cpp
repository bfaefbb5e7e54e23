// The data control: record navigator, field access, bindings, and what a missing or damaged
// table leaves.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "data/DataControl.h"
#include "fixtures/DbfWriter.h"
#include "fixtures/TempFolder.h"
#include "vb/Error.h"

namespace {

using fixtures::TableBuilder;

// RACESHR with three live records (races 1, 2, 3) and a deleted one between 1 and 2.
TableBuilder threeRaces() {
    // Four records are stored, of which three are live. The deleted one between races 1 and 2 has
    // values (race 9, purse 1) that no test expects, so any read of it would show.
    TableBuilder table(
        "RACESHR", {{"TRACK", 'C', 5, 0, ""}, {"RACE", 'N', 2, 0, ""}, {"PURSE", 'N', 8, 0, ""}});
    table.add({{"TRACK", "NFLD"}, {"RACE", "1"}, {"PURSE", "10000"}})
        .addDeleted({{"TRACK", "XXX"}, {"RACE", "9"}, {"PURSE", "1"}})
        .add({{"TRACK", "NFLD"}, {"RACE", "2"}, {"PURSE", "12500"}})
        .add({{"TRACK", "YR"}, {"RACE", "3"}, {"PURSE", "7500"}});
    return table;
}

// Runs `statement` and returns the code of the vb::Error it raises (0 when none).
template <class Statement>
int errorOf(Statement statement) {
    // Only vb::Error is caught. Any other exception leaves errorOf and fails the test as thrown.
    try {
        statement();
    } catch (const vb::Error& error) {
        return static_cast<int>(error.code());
    }
    return 0;
}

// The codes are cast to int to compare with what errorOf returns.
constexpr int kNoCurrentRecord = static_cast<int>(vb::ErrorCode::NoCurrentRecord);
constexpr int kSubscript = static_cast<int>(vb::ErrorCode::SubscriptOutOfRange);

// Every test starts from threeRaces written into its own temporary folder. diagnostics is declared
// before control, so it is constructed first and exists when control is built with it; tests read
// its text to check the messages.
class DataControlTest : public ::testing::Test {
  protected:
    void SetUp() override { threeRaces().writeTo(folder.path()); }

    // Opens RACESHR and records every call of bindings to TRACK and RACE as "FIELD=text".
    void openBound() {
        // Bindings are registered before open, so open itself makes the first calls, TRACK then
        // RACE.
        control.bind("TRACK", [this](const std::string& t) { calls.push_back("TRACK=" + t); });
        control.bind("RACE", [this](const std::string& t) { calls.push_back("RACE=" + t); });
        ASSERT_TRUE(control.open(folder.path(), "RACESHR"));
    }

    fixtures::TempFolder folder;
    std::ostringstream diagnostics;
    data::DataControl control{diagnostics};
    std::vector<std::string> calls;
};

// A fresh open stands on live record 1, away from both ends, and writes no diagnostics.
TEST_F(DataControlTest, OpensOnTheFirstRecord) {
    ASSERT_TRUE(control.open(folder.path(), "RACESHR"));
    EXPECT_EQ(control.RecordCount(), 3);
    EXPECT_FALSE(control.Eof());
    EXPECT_FALSE(control.Bof());
    EXPECT_EQ(control.currentRecord(), 1);
    EXPECT_EQ(control.field("RACE"), "1");
    EXPECT_EQ(diagnostics.str(), "");
}

// currentRecord numbers the live records from 1 and reads 0 past the end. A move from past the end
// or before the start lands on the last or the first record.
TEST_F(DataControlTest, MovesThroughTheLiveRecords) {
    ASSERT_TRUE(control.open(folder.path(), "RACESHR"));
    control.MoveNext();  // the deleted record is skipped
    EXPECT_EQ(control.field("RACE"), "2");
    control.MoveNext();
    EXPECT_EQ(control.field("RACE"), "3");
    EXPECT_FALSE(control.Eof());
    control.MoveNext();
    EXPECT_TRUE(control.Eof());
    EXPECT_FALSE(control.Bof());
    EXPECT_EQ(control.currentRecord(), 0);
    control.MovePrevious();  // from the end back onto the last record
    EXPECT_EQ(control.field("RACE"), "3");
    control.MoveFirst();
    EXPECT_EQ(control.field("RACE"), "1");
    control.MovePrevious();
    EXPECT_TRUE(control.Bof());
    EXPECT_FALSE(control.Eof());
    control.MoveNext();  // from before the first record onto it
    EXPECT_EQ(control.field("RACE"), "1");
    control.MoveLast();
    EXPECT_EQ(control.field("RACE"), "3");
    EXPECT_EQ(control.currentRecord(), 3);
}

// Past either end, reading a field or moving further that way raises NoCurrentRecord and leaves
// the control at that end.
TEST_F(DataControlTest, HasNoCurrentRecordPastEitherEnd) {
    ASSERT_TRUE(control.open(folder.path(), "RACESHR"));
    control.MoveLast();
    control.MoveNext();
    EXPECT_EQ(errorOf([&] { control.field("RACE"); }), kNoCurrentRecord);
    EXPECT_EQ(errorOf([&] { control.fieldAt(1); }), kNoCurrentRecord);
    EXPECT_EQ(errorOf([&] { control.MoveNext(); }), kNoCurrentRecord);
    EXPECT_TRUE(control.Eof());
    control.MoveFirst();
    control.MovePrevious();
    EXPECT_EQ(errorOf([&] { control.field("RACE"); }), kNoCurrentRecord);
    EXPECT_EQ(errorOf([&] { control.MovePrevious(); }), kNoCurrentRecord);
    EXPECT_TRUE(control.Bof());
    // MoveFirst and MoveLast always land when the table has records.
    EXPECT_EQ(errorOf([&] { control.MoveLast(); }), 0);
    EXPECT_EQ(control.field("TRACK"), "YR");
}

// Names match without regard to case. Positions run from 1 to fieldCount, so 0 and 4 raise
// SubscriptOutOfRange, as does an unknown name.
TEST_F(DataControlTest, ReadsFieldsByNameAndPosition) {
    ASSERT_TRUE(control.open(folder.path(), "RACESHR"));
    control.MoveLast();
    EXPECT_EQ(control.field("track"), "YR");
    EXPECT_EQ(control.fieldAt(1), "YR");
    EXPECT_EQ(control.fieldAt(3), "7500");
    EXPECT_EQ(control.fieldCount(), 3);
    EXPECT_EQ(control.fieldName(1), "TRACK");
    EXPECT_EQ(control.fieldName(3), "PURSE");
    EXPECT_EQ(errorOf([&] { control.field("DISTANCE"); }), kSubscript);
    EXPECT_EQ(errorOf([&] { control.fieldAt(0); }), kSubscript);
    EXPECT_EQ(errorOf([&] { control.fieldAt(4); }), kSubscript);
    EXPECT_EQ(errorOf([&] { control.fieldName(0); }), kSubscript);
}

// cell numbers live records and fields from 1, so record 2 is race 2 with the deleted record
// skipped. A row or column out of range raises SubscriptOutOfRange.
TEST_F(DataControlTest, GivesAnyRecordAsTheBoundGridNumbersIt) {
    ASSERT_TRUE(control.open(folder.path(), "RACESHR"));
    const std::vector<std::vector<std::string>> expected = {
        {"NFLD", "1", "10000"}, {"NFLD", "2", "12500"}, {"YR", "3", "7500"}};
    for (long r = 1; r <= control.RecordCount(); ++r)
        for (long c = 1; c <= control.fieldCount(); ++c)
            EXPECT_EQ(control.cell(r, c), expected[r - 1][c - 1]) << r << ", " << c;
    EXPECT_EQ(control.currentRecord(), 1);  // reading cells does not move
    EXPECT_EQ(errorOf([&] { control.cell(0, 1); }), kSubscript);
    EXPECT_EQ(errorOf([&] { control.cell(4, 1); }), kSubscript);
    EXPECT_EQ(errorOf([&] { control.cell(1, 4); }), kSubscript);
}

// Each move that lands calls every binding with the new record's text, in the order they were
// bound.
TEST_F(DataControlTest, CallsBindingsOnOpenAndAfterEveryMoveThatLands) {
    openBound();
    EXPECT_EQ(calls, (std::vector<std::string>{"TRACK=NFLD", "RACE=1"}));
    calls.clear();
    control.MoveNext();
    EXPECT_EQ(calls, (std::vector<std::string>{"TRACK=NFLD", "RACE=2"}));
    calls.clear();
    control.MoveLast();
    EXPECT_EQ(calls, (std::vector<std::string>{"TRACK=YR", "RACE=3"}));
    calls.clear();
    control.MoveFirst();
    EXPECT_EQ(calls, (std::vector<std::string>{"TRACK=NFLD", "RACE=1"}));
}

// A move off either end calls nothing, so bound boxes keep the last record they showed. A failed
// MoveNext calls nothing either.
TEST_F(DataControlTest, CallsNoBindingWhenAMoveLeavesTheTable) {
    openBound();
    control.MoveLast();
    calls.clear();
    control.MoveNext();  // to the end: the boxes keep what they showed
    EXPECT_TRUE(calls.empty());
    errorOf([&] { control.MoveNext(); });
    EXPECT_TRUE(calls.empty());
    control.MovePrevious();
    EXPECT_EQ(calls, (std::vector<std::string>{"TRACK=YR", "RACE=3"}));
    control.MoveFirst();
    calls.clear();
    control.MovePrevious();  // before the first record
    EXPECT_TRUE(calls.empty());
}

// A binding added while the control stands on a record is called at once with that record's text.
// One added past the end is not called until a move lands.
TEST_F(DataControlTest, ShowsALateBindingAtOnceWhenOnARecord) {
    ASSERT_TRUE(control.open(folder.path(), "RACESHR"));
    control.MoveNext();
    control.bind("PURSE", [this](const std::string& t) { calls.push_back("PURSE=" + t); });
    EXPECT_EQ(calls, (std::vector<std::string>{"PURSE=12500"}));
    // MoveLast calls the PURSE binding with 7500, the MoveNext past the end calls nothing, and the
    // TRACK binding added there stays silent.
    control.MoveLast();
    control.MoveNext();
    control.bind("TRACK", [this](const std::string& t) { calls.push_back("TRACK=" + t); });
    EXPECT_EQ(calls, (std::vector<std::string>{"PURSE=12500", "PURSE=7500"}));
}

// A binding to a field the table lacks is never called. open writes one line naming the file and
// the field, and still succeeds.
TEST_F(DataControlTest, NeverCallsABindingToAnUnknownFieldAndSaysSo) {
    control.bind("DISTANCE", [this](const std::string& t) { calls.push_back("DISTANCE=" + t); });
    ASSERT_TRUE(control.open(folder.path(), "RACESHR"));
    control.MoveNext();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(diagnostics.str(),
              (folder / "RACESHR.DBF").string() + ": no field DISTANCE for a bound control\n");
}

// Bindings outlive the table they were bound under. Reopening elsewhere calls them again on its
// first record in binding order, TRACK before RACE, even though the new table stores RACE first.
TEST_F(DataControlTest, KeepsBindingsWhenReopened) {
    openBound();
    TableBuilder other("RACESHR", {{"RACE", 'N', 2, 0, ""}, {"TRACK", 'C', 5, 0, ""}});
    other.add({{"RACE", "7"}, {"TRACK", "MEA"}});
    fixtures::TempFolder second;
    other.writeTo(second.path());
    calls.clear();
    ASSERT_TRUE(control.open(second.path(), "RACESHR"));
    EXPECT_EQ(calls, (std::vector<std::string>{"TRACK=MEA", "RACE=7"}));
    EXPECT_EQ(control.RecordCount(), 1);
}

// All bindings of one field are called, in the order bound and interleaved with other fields'
// bindings as registered, once on open and again on MoveLast.
TEST_F(DataControlTest, AFieldBoundTwiceInARowShowsTheSameTextInBoth) {
    control.bind("RACE", [this](const std::string& t) { calls.push_back("A=" + t); });
    control.bind("RACE", [this](const std::string& t) { calls.push_back("B=" + t); });
    control.bind("TRACK", [this](const std::string& t) { calls.push_back("C=" + t); });
    control.bind("RACE", [this](const std::string& t) { calls.push_back("D=" + t); });
    ASSERT_TRUE(control.open(folder.path(), "RACESHR"));
    control.MoveLast();
    EXPECT_EQ(calls, (std::vector<std::string>{"A=1", "B=1", "C=NFLD", "D=1", "A=3", "B=3", "C=YR",
                                               "D=3"}));
}

TEST_F(DataControlTest, ABindingThatMovesTheControlGivesTheNextBindingOfItsFieldTheNewRecord) {
    // The first box of RACE moves the control on once, when it shows race 1: the control
    // shows race 2 in every box, then goes on with the boxes after the first.
    bool moved = false;
    control.bind("RACE", [this, &moved](const std::string& t) {
        calls.push_back("A=" + t);
        if (t == "1" && !moved) {
            moved = true;
            control.MoveNext();
        }
    });
    control.bind("RACE", [this](const std::string& t) { calls.push_back("B=" + t); });
    ASSERT_TRUE(control.open(folder.path(), "RACESHR"));
    // A's nested MoveNext calls A and B with race 2. The outer pass then resumes at B, which reads
    // the current record, now race 2, rather than the race 1 that pass began with.
    EXPECT_EQ(calls, (std::vector<std::string>{"A=1", "A=2", "B=2", "B=2"}));
}

TEST_F(DataControlTest, ABindingThatOpensAnotherTableGivesTheNextBindingOfItsFieldThatTable) {
    TableBuilder other("RACESHR", {{"RACE", 'N', 2, 0, ""}});
    other.add({{"RACE", "7"}});
    fixtures::TempFolder second;
    other.writeTo(second.path());
    // The first box opens the other table when it shows race 1: the control stands on the
    // first record again, of the other table, and every box shows its race 7.
    bool reopened = false;
    control.bind("RACE", [&](const std::string& t) {
        calls.push_back("A=" + t);
        if (!reopened && t == "1") {
            reopened = true;
            control.open(second.path(), "RACESHR");
        }
    });
    control.bind("RACE", [this](const std::string& t) { calls.push_back("B=" + t); });
    ASSERT_TRUE(control.open(folder.path(), "RACESHR"));
    // The nested open likewise calls A and B with race 7. The outer pass then resumes with B,
    // reading the newly opened table.
    EXPECT_EQ(calls, (std::vector<std::string>{"A=1", "A=7", "B=7", "B=7"}));
}

// Each control keeps its own position over the same file.
TEST_F(DataControlTest, TwoControlsOverOneTableMoveApart) {
    data::DataControl races(diagnostics);
    ASSERT_TRUE(control.open(folder.path(), "RACESHR"));
    ASSERT_TRUE(races.open(folder.path(), "RACESHR"));
    control.MoveLast();
    EXPECT_EQ(control.field("RACE"), "3");
    EXPECT_EQ(races.field("RACE"), "1");
}

// The file is found after its name is lowered on disk, although open is given the name in upper
// case.
TEST_F(DataControlTest, FindsTheFileWhateverItsCase) {
    std::filesystem::rename(folder / "RACESHR.DBF", folder / "raceshr.dbf");
    ASSERT_TRUE(control.open(folder.path(), "RACESHR"));
    EXPECT_EQ(control.field("TRACK"), "NFLD");
}

// open returns false and writes the path built from the upper-case name plus ".DBF". The control
// is at both ends with no fields, calls no binding, and every move raises NoCurrentRecord.
TEST_F(DataControlTest, AMissingTableLeavesTheControlEmptyAndSaysWhichFile) {
    control.bind("TRACK", [this](const std::string& t) { calls.push_back("TRACK=" + t); });
    EXPECT_FALSE(control.open(folder.path(), "HORSEHR"));
    EXPECT_EQ(diagnostics.str(), (folder / "HORSEHR.DBF").string() + ": table not found\n");
    EXPECT_TRUE(control.Eof());
    EXPECT_TRUE(control.Bof());
    EXPECT_EQ(control.RecordCount(), 0);
    EXPECT_EQ(control.fieldCount(), 0);
    EXPECT_TRUE(calls.empty());
    for (auto move : {&data::DataControl::MoveFirst, &data::DataControl::MoveNext,
                      &data::DataControl::MoveLast, &data::DataControl::MovePrevious})
        EXPECT_EQ(errorOf([&] { (control.*move)(); }), kNoCurrentRecord);
}

// A failed open drops the table opened before rather than keeping it.
TEST_F(DataControlTest, AMissingTableEmptiesAControlThatWasOpen) {
    ASSERT_TRUE(control.open(folder.path(), "RACESHR"));
    EXPECT_FALSE(control.open(folder.path(), "HORSEHR"));
    EXPECT_TRUE(control.Eof());
    EXPECT_EQ(control.RecordCount(), 0);
}

// Cutting 10 bytes leaves the file without its last whole record. The header still counts 4 stored
// records, the deleted one included, against 3 present. Exactly one diagnostics line is written
// and no binding is called.
TEST_F(DataControlTest, ADamagedTableLeavesTheControlEmptyAndSaysWhatIsWrong) {
    std::string bytes = threeRaces().bytes();
    bytes.resize(bytes.size() - 10);  // the last record cut short
    fixtures::writeFileBytes(folder / "RACESHR.DBF", bytes);
    control.bind("TRACK", [this](const std::string& t) { calls.push_back("TRACK=" + t); });
    EXPECT_FALSE(control.open(folder.path(), "RACESHR"));
    const std::string text = diagnostics.str();
    EXPECT_EQ(text, (folder / "RACESHR.DBF").string() +
                        ": its header counts 4 records but the file holds 3\n")
        << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
    EXPECT_TRUE(control.Eof());
    EXPECT_TRUE(calls.empty());
}

// openError keeps the kind of the last failed open, and the reason that was written to
// diagnostics. A later successful open clears it.
TEST_F(DataControlTest, KeepsWhyItsTableCouldNotBeRead) {
    EXPECT_FALSE(control.open(folder.path(), "HORSEHR"));
    ASSERT_TRUE(control.openError().has_value());
    EXPECT_EQ(control.openError()->kind(), data::DbfError::Kind::Missing);

    std::string bytes = threeRaces().bytes();
    bytes.resize(bytes.size() - 10);
    fixtures::writeFileBytes(folder / "RACESHR.DBF", bytes);
    EXPECT_FALSE(control.open(folder.path(), "RACESHR"));
    ASSERT_TRUE(control.openError().has_value());
    EXPECT_EQ(control.openError()->kind(), data::DbfError::Kind::Damaged);
    EXPECT_EQ(control.openError()->reason(), "its header counts 4 records but the file holds 3");

    threeRaces().writeTo(folder.path());
    EXPECT_TRUE(control.open(folder.path(), "RACESHR"));
    EXPECT_FALSE(control.openError().has_value());
}

// The table has a field list but no records: fieldCount is 1, yet every move and field read raises
// NoCurrentRecord.
TEST_F(DataControlTest, AnEmptyTableIsAtBothEnds) {
    TableBuilder("PTTRHR", {{"TRACK", 'C', 5, 0, ""}}).writeTo(folder.path());
    control.bind("TRACK", [this](const std::string& t) { calls.push_back("TRACK=" + t); });
    ASSERT_TRUE(control.open(folder.path(), "PTTRHR"));
    EXPECT_TRUE(control.Eof());
    EXPECT_TRUE(control.Bof());
    EXPECT_EQ(control.RecordCount(), 0);
    EXPECT_EQ(control.fieldCount(), 1);
    EXPECT_EQ(errorOf([&] { control.MoveFirst(); }), kNoCurrentRecord);
    EXPECT_EQ(errorOf([&] { control.MoveLast(); }), kNoCurrentRecord);
    EXPECT_EQ(errorOf([&] { control.MoveNext(); }), kNoCurrentRecord);
    EXPECT_EQ(errorOf([&] { control.MovePrevious(); }), kNoCurrentRecord);
    EXPECT_EQ(errorOf([&] { control.field("TRACK"); }), kNoCurrentRecord);
    EXPECT_TRUE(calls.empty());
}

// Before any open, the control behaves as an empty table.
TEST_F(DataControlTest, StartsEmptyBeforeAnyTableIsOpen) {
    EXPECT_TRUE(control.Eof());
    EXPECT_TRUE(control.Bof());
    EXPECT_EQ(errorOf([&] { control.MoveNext(); }), kNoCurrentRecord);
}

}  // namespace
