// ClearLastIndex: the highlight of the entries-grid row the last entry-button click marked is
// removed from columns 3 to 39; the name, odds and program-number cells keep their colours.

#include <gtest/gtest.h>

#include "app/Form1.h"
#include "forms/Color.h"
#include "support/WindowHarness.h"

namespace {

constexpr forms::Color kWhite = forms::RGB(255, 255, 255);
constexpr forms::Color kMark = forms::RGB(200, 200, 0);

// Moves the grid's current cell across columns 0..44 and colours each one, so any cell the call
// under test does not touch keeps kMark.
void paintRow(forms::FlexGrid& grid, int row) {
    grid.Row = row;
    for (int c = 0; c <= 44; ++c) {
        grid.Col = c;
        grid.CellBackColor = kMark;
    }
}

forms::Color colourAt(forms::FlexGrid& grid, int row, int col) {
    grid.Row = row;
    grid.Col = col;
    return grid.CellBackColor;
}

TEST(ClearLastIndex, WhitensColumnsThreeTo39OfTheHighlightedRow) {
    testsupport::WindowHarness h;
    app::Form1& w = h.make();
    forms::FlexGrid& grid = w.MSFlexGrid2(4);
    grid.Rows = 13;
    grid.Cols = 45;
    paintRow(grid, 2);
    paintRow(grid, 3);
    w.LastHiliteGrid = 4;
    w.LastHiliteRow = 2;

    w.ClearLastIndex();

    // ClearLastIndex leaves the cursor on the last cell it whitened, row 2, column 39.
    EXPECT_EQ(grid.Row.get(), 2);
    EXPECT_EQ(grid.Col.get(), 39);
    for (int c = 0; c <= 2; ++c) EXPECT_EQ(colourAt(grid, 2, c), kMark) << "column " << c;
    for (int c = 3; c <= 39; ++c) EXPECT_EQ(colourAt(grid, 2, c), kWhite) << "column " << c;
    EXPECT_EQ(colourAt(grid, 2, 40), kMark);
    // Row 3 was painted too, and it keeps its mark: only the row named by LastHiliteRow is
    // cleared.
    EXPECT_EQ(colourAt(grid, 3, 5), kMark);
    EXPECT_EQ(w.LastHiliteGrid, 4);
    EXPECT_EQ(w.LastHiliteRow, 2);
}

TEST(ClearLastIndex, BeforeAnyClickWhitensTheHeaderRowOfGridZero) {
    testsupport::WindowHarness h;
    app::Form1& w = h.make();
    forms::FlexGrid& grid = w.MSFlexGrid2(0);
    grid.Rows = 13;
    grid.Cols = 45;

    w.ClearLastIndex();

    EXPECT_EQ(colourAt(grid, 0, 3), kWhite);
    EXPECT_EQ(colourAt(grid, 0, 39), kWhite);
    // Column 2 was never painted, so it still holds the default colour. The call paints only
    // columns 3 and up.
    EXPECT_EQ(colourAt(grid, 0, 2), forms::Color{});
}

}  // namespace
