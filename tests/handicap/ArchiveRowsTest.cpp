// The line archive row of a rated line: a copy of columns 1 to 39 of its past-line grid row.

#include <gtest/gtest.h>

#include <string>

#include "app/Form1.h"
#include "support/WindowHarness.h"
#include "vb/Error.h"

namespace {

class ArchiveRows : public ::testing::Test {
  protected:
    // SetUp fills row 5 of grid 3 with "cell 1" to "cell 39" and a heading in column 0, and sets
    // CurrentRace 3 and I 5, the grid and row each test expects GetTextboxData2 to copy from.
    void SetUp() override {
        forms::FlexGrid& grid = w.MSFlexGrid1(3);
        // Forty columns make 39 the last data column; 200 rows make 199 the last row, so row 200
        // lies outside the grid.
        grid.Cols = 40;
        grid.Rows = 200;
        grid.TextMatrix(5, 0) = "HEADING";
        for (int c = 1; c <= 39; ++c) grid.TextMatrix(5, c) = "cell " + std::to_string(c);
        w.CurrentRace = 3;
        w.I = 5;
    }

    testsupport::WindowHarness h;
    app::Form1& w = h.make();
};

TEST_F(ArchiveRows, CopiesColumns1To39OfTheLinesGridRow) {
    w.RunLineRecordNo = 17;
    // Columns 0 and 40 lie outside the copied range 1 to 39, so their texts must survive the call.
    w.LineArchive(17, 0) = "kept";
    w.LineArchive(17, 40) = "kept too";
    w.GetTextboxData2();
    for (int c = 1; c <= 39; ++c) EXPECT_EQ(w.LineArchive(17, c), "cell " + std::to_string(c));
    EXPECT_EQ(w.LineArchive(17, 0), "kept");
    EXPECT_EQ(w.LineArchive(17, 40), "kept too");
    // The row beside the target stays empty, so the copy touches only row RunLineRecordNo.
    EXPECT_EQ(w.LineArchive(16, 1), "");
}

TEST_F(ArchiveRows, EmptyCellsGiveEmptyTexts) {
    w.RunLineRecordNo = 2;
    for (int c = 1; c <= 39; ++c) w.LineArchive(2, c) = "old";
    // SetUp never fills row 6, so each of its cells reads empty and overwrites the "old" texts.
    w.I = 6;  // an empty row
    w.GetTextboxData2();
    for (int c = 1; c <= 39; ++c) EXPECT_EQ(w.LineArchive(2, c), "") << c;
}

TEST_F(ArchiveRows, TheLastRowOfTheArchiveIsTheCardsLimit) {
    // Row 3000 is the last row the archive holds; the very next row, 3001, raises vb::Error.
    w.RunLineRecordNo = 3000;
    w.GetTextboxData2();
    EXPECT_EQ(w.LineArchive(3000, 39), "cell 39");

    w.RunLineRecordNo = 3001;
    EXPECT_THROW(w.GetTextboxData2(), vb::Error);
}

TEST_F(ArchiveRows, ARowTheGridDoesNotHaveWritesNothing) {
    w.RunLineRecordNo = 8;
    w.LineArchive(8, 1) = "before";
    // One past the grid's last row: the read fails before anything is written, so "before"
    // survives.
    w.I = 200;
    EXPECT_THROW(w.GetTextboxData2(), vb::Error);
    EXPECT_EQ(w.LineArchive(8, 1), "before");
}

}  // namespace
