// An entry's row in its race's entries grid: the model's values, and columns 4 to 29 read from
// the chosen line's record through the grid bound to the running-line table.

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "app/Form1.h"
#include "support/WindowHarness.h"

namespace {

// A prefix followed by a number ("T" and 3 give "T3").
std::string numbered(const char* prefix, int n) {
    std::string text(prefix);
    text += std::to_string(n);
    return text;
}

// kRace and kPost pick the entries grid and its row, and kRecord is the row of the running-line
// grid that the entry's BestLineRecordNo points to, so the method under test must follow that
// number to find the record.
constexpr int kRace = 3;
constexpr int kPost = 5;
constexpr int kRecord = 7;

// The running-line fields by bound-grid column, as the data vendor's table orders them.
struct RunLineValues {
    // The defaults are the raw texts of fields 11, 14 and 52 whose printed forms the first test
    // checks: "12.5" becomes "12500", "72" stays, and "29" becomes "29.0".
    std::string purse = "12.5";
    std::string cr = "72";
    std::string lastQuarter = "29";
};

class EntriesGridRowTest : public ::testing::Test {
  protected:
    // The grids are sized so that row 5 and columns up to 32 of the entries grid, and record 7
    // with fields 1 to 55 of the running-line grid, all exist. CurrentRace and EntryIndex tell
    // StartRun_EntriesGridRow which row to fill.
    void SetUp() override {
        w.MSFlexGrid2(kRace).Rows = 13;
        w.MSFlexGrid2(kRace).Cols = 45;
        lines().Rows = 10;
        lines().Cols = 56;
        w.CurrentRace = kRace;
        w.EntryIndex = kPost;
        w.HorseName(kRace, kPost) = "SKY BOLT";
        w.MorningLine(kRace, kPost) = " 5/2";
        w.ProgramNo(kRace, kPost) = "  5";
        w.HorseDriver(kRace, kPost) = "ADAMS,B";
        w.HorseDriverUDR(kRace, kPost) = " .312";
        w.PowerRating(kRace, kPost) = " 72.4";
        w.BestLineRecordNo(kRace, kPost) = kRecord;
    }

    forms::FlexGrid& lines() { return w.MSFlexGrid1(24); }
    forms::FlexGrid& row() { return w.MSFlexGrid2(kRace); }
    std::string cell(int column) { return row().TextMatrix(kPost, column); }

    // Record kRecord: every field c holds "f<c>" except the ones given.
    void writeRecord(const RunLineValues& v) {
        // Each field gets its own text, so a column that shows the wrong field fails with that
        // field's number in the message.
        for (int c = 1; c <= 55; ++c) lines().TextMatrix(kRecord, c) = numbered("f", c);
        lines().TextMatrix(kRecord, 11) = v.purse;
        lines().TextMatrix(kRecord, 14) = v.cr;
        lines().TextMatrix(kRecord, 52) = v.lastQuarter;
    }

    testsupport::WindowHarness h;
    app::Form1& w = h.make();
};

TEST_F(EntriesGridRowTest, FillsTheRowFromTheModelAndTheChosenLinesRecord) {
    writeRecord({});

    w.StartRun_EntriesGridRow();

    EXPECT_EQ(cell(0), "SKY BOLT");
    EXPECT_EQ(cell(1), " 5/2");
    EXPECT_EQ(cell(2), "  5");
    EXPECT_EQ(cell(3), "5");
    // Columns 4..29 and the bound-grid column each one shows.
    const std::array<int, 26> fields = {6,  11, 13, 14, 18, 19, 20, 21, 23, 25, 26, 27, 28,
                                        30, 31, 32, 33, 35, 36, 37, 38, 41, 47, 52, 53, 49};
    // fields[column - 4] is the field the column should show. Columns 5, 7 and 27 (purse, CR, last
    // quarter) are reformed rather than copied, so they are checked on their own below.
    for (int column = 4; column <= 29; ++column) {
        const int field = fields[static_cast<std::size_t>(column - 4)];
        if (column == 5 || column == 7 || column == 27) continue;
        EXPECT_EQ(cell(column), numbered("f", field)) << "column " << column;
    }
    EXPECT_EQ(cell(5), "12500");
    EXPECT_EQ(cell(7), "72");
    EXPECT_EQ(cell(27), "29.0");
    EXPECT_EQ(cell(30), "ADAMS,B");
    EXPECT_EQ(cell(31), " .312");
    EXPECT_EQ(cell(32), " 72.4");
    // The whole row is read through the kPost row of the kRace grid, whose width the run sets to
    // 19000.
    EXPECT_EQ(row().Width.get(), 19000);
    // The track and class cells are aligned left, the first two lead times right.
    for (int column : {4, 6, 8, 9}) {
        const forms::CellFormat* format = row().cellFormat(kPost, column);
        ASSERT_NE(format, nullptr) << "column " << column;
        EXPECT_EQ(format->alignment,
                  column <= 6 ? forms::kFlexAlignLeftCenter : forms::kFlexAlignRightCenter)
            << "column " << column;
    }
}

struct SpecialValueCase {
    const char* name;
    RunLineValues values;
    const char* purseCell;
    const char* crCell;
    const char* lastQuarterCell;
};

// Cases print as their names in test reports.
void PrintTo(const SpecialValueCase& c, std::ostream* os) {
    *os << c.name;
}

// The CR cell shows "NA" for "0", a negative value or an empty text. A purse is multiplied by a
// thousand, as in "7.5" to "7500". A two-character quarter gains ".0", and a one-character quarter
// is left alone.
const SpecialValueCase kSpecialValues[] = {
    {"PurseTimesAThousand", {"7.5", "72", "29.4"}, "7500", "72", "29.4"},
    {"EmptyPurseLeavesTheCell", {"", "72", "29.4"}, "kept", "72", "29.4"},
    {"CrZeroIsNA", {"12.5", "0", "29.4"}, "12500", "NA", "29.4"},
    {"NegativeCrIsNA", {"12.5", "-3", "29.4"}, "12500", "NA", "29.4"},
    {"EmptyCrIsNA", {"12.5", "", "29.4"}, "12500", "NA", "29.4"},
    {"TwoCharacterQuarterGetsDotZero", {"12.5", "72", "29"}, "12500", "72", "29.0"},
    {"OneCharacterQuarterStays", {"12.5", "72", "9"}, "12500", "72", "9"},
};

class EntriesGridRowSpecialValues : public EntriesGridRowTest,
                                    public ::testing::WithParamInterface<SpecialValueCase> {};

TEST_P(EntriesGridRowSpecialValues, AreWrittenByTheirRules) {
    const SpecialValueCase& c = GetParam();
    writeRecord(c.values);
    // The purse cell starts as "kept", so the empty-purse case can show that the run leaves the
    // cell unwritten instead of blanking it.
    row().TextMatrix(kPost, 5) = "kept";

    w.StartRun_EntriesGridRow();

    EXPECT_EQ(cell(5), c.purseCell);
    EXPECT_EQ(cell(7), c.crCell);
    EXPECT_EQ(cell(27), c.lastQuarterCell);
}

// The name generator reuses each case's name, so each instance is reported under that name.
INSTANTIATE_TEST_SUITE_P(Columns, EntriesGridRowSpecialValues, ::testing::ValuesIn(kSpecialValues),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntriesGridRowTest, AnEntryWithoutAChosenLineLeavesTheLineColumnsEmpty) {
    writeRecord({});
    // Row 0 gets header-like texts so that, with BestLineRecordNo 0, any value copied from row 0
    // would show up as "HEADER..." rather than the expected empty cell.
    for (int c = 1; c <= 55; ++c) lines().TextMatrix(0, c) = numbered("HEADER", c);
    // Every cell starts as "old", so the empty results prove that columns 4 to 29 are cleared and
    // not just left untouched.
    for (int column = 0; column <= 32; ++column) row().TextMatrix(kPost, column) = "old";
    w.BestLineRecordNo(kRace, kPost) = 0;
    // An empty power rating must leave column 32 empty, while the driver column 30 still comes
    // from the model.
    w.PowerRating(kRace, kPost) = "";

    w.StartRun_EntriesGridRow();

    EXPECT_EQ(cell(0), "SKY BOLT");
    EXPECT_EQ(cell(3), "5");
    for (int column = 4; column <= 29; ++column) EXPECT_EQ(cell(column), "") << column;
    EXPECT_EQ(cell(30), "ADAMS,B");
    EXPECT_EQ(cell(32), "");
}

}  // namespace
