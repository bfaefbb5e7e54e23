// The grid: cells and the current cell, cell formats on the current cell only, Clear, the
// user-only click, sizes that grow and shrink, and errors outside the grid.

#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "forms/FlexGrid.h"
#include "forms/Form.h"
#include "vb/Error.h"

namespace {

using forms::RGB;

// Builds a 13-row, 45-column grid, so rows run 0..12 and columns 0..44. The tests below rely on
// row 13 and column 45 lying just outside the grid.
struct GridForm : forms::Form {
    GridForm() : forms::Form("Form1") {
        g.Rows = 13;
        g.Cols = 45;
    }
    // Members are built before the constructor body runs, so the body can already size g.
    forms::FlexGrid g{*this, "MSFlexGrid2"};
};

// Runs the statement and returns the code of the vb::Error it throws. Other exception types pass
// through. If nothing is thrown, ADD_FAILURE fails the test, and InvalidCall is returned only so
// that there is a value to compare.
template <class Statement>
vb::ErrorCode errorOf(Statement&& statement) {
    try {
        statement();
    } catch (const vb::Error& e) {
        return e.code();
    }
    ADD_FAILURE() << "no vb::Error raised";
    return vb::ErrorCode::InvalidCall;
}

// A grid made with no settings of its own is 2 by 2 with one fixed row and one fixed column, so
// the current cell starts at the first non-fixed cell, (1,1).
TEST(FlexGrid, ANewGridHasTwoRowsTwoColumnsAndCellOneOneCurrent) {
    GridForm f;
    forms::FlexGrid fresh{f, "MSFlexGrid5"};
    EXPECT_EQ(fresh.rows(), 2);
    EXPECT_EQ(fresh.cols(), 2);
    EXPECT_EQ(fresh.fixedRows(), 1);
    EXPECT_EQ(fresh.fixedCols(), 1);
    EXPECT_EQ(fresh.row(), 1);
    EXPECT_EQ(fresh.col(), 1);
}

// TextMatrix reaches any cell by (row, col), while Text reaches the cell chosen by Row and Col.
// Each reads back what the other wrote, and a cell never written reads as "".
TEST(FlexGrid, TextMatrixAndTextOfTheCurrentCell) {
    GridForm f;
    f.g.TextMatrix(0, 30) = "Todays Dr";
    f.g.Row = 5;
    f.g.Col = 2;
    f.g.Text = "  5";
    EXPECT_EQ(f.g.TextMatrix(5, 2).get(), "  5");
    EXPECT_EQ(f.g.TextMatrix(0, 30).get(), "Todays Dr");
    EXPECT_EQ(f.g.TextMatrix(5, 3).get(), "");
    f.g.Row = 0;
    f.g.Col = 30;
    EXPECT_EQ(f.g.Text.get(), "Todays Dr");
}

// Six Cell* properties are set while (3,2) is current. All of them land in one format owned by
// that cell, and no other cell gets one.
TEST(FlexGrid, CellFormatsApplyToTheCurrentCellOnly) {
    GridForm f;
    f.g.FontName = "Courier New";
    f.g.Row = 3;
    f.g.Col = 2;
    f.g.CellBackColor = RGB(255, 0, 0);
    f.g.CellForeColor = RGB(255, 255, 255);
    f.g.CellFontName = "Bookman Old Style";
    f.g.CellFontSize = 10;
    f.g.CellFontBold = true;
    f.g.CellAlignment = forms::kFlexAlignCenterCenter;

    // cellFormat gives the cell's own format, or null when the cell has none. Each field is
    // dereferenced here because each was set.
    const forms::CellFormat* own = f.g.cellFormat(3, 2);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(*own->backColor, RGB(255, 0, 0));
    EXPECT_EQ(*own->foreColor, RGB(255, 255, 255));
    EXPECT_EQ(*own->fontName, "Bookman Old Style");
    EXPECT_EQ(*own->fontSize, 10.0);
    EXPECT_TRUE(*own->fontBold);
    // The alignment constant is kept as its number, 4.
    EXPECT_EQ(*own->alignment, 4);
    EXPECT_EQ(f.g.formattedCellCount(), 1u);
    // The neighbours keep the grid's look.
    for (auto [r, c] : {std::pair{3, 1}, std::pair{3, 3}, std::pair{2, 2}, std::pair{4, 2}})
        EXPECT_EQ(f.g.cellFormat(r, c), nullptr) << r << "," << c;
    // At (3,3), which has no format, the Cell* properties read the grid's values: an empty Color,
    // the grid-wide FontName, not bold and general alignment.
    f.g.Col = 3;
    EXPECT_EQ(f.g.CellBackColor, forms::Color{});
    EXPECT_EQ(f.g.CellFontName.get(), "Courier New");  // the grid's font
    EXPECT_FALSE(f.g.CellFontBold);
    EXPECT_EQ(f.g.CellAlignment, forms::kFlexAlignGeneral);
    // Going back to (3,2) reads its own format again, so moving the current cell loses nothing.
    f.g.Col = 2;
    EXPECT_EQ(f.g.CellBackColor, RGB(255, 0, 0));
    EXPECT_EQ(f.g.CellFontName.get(), "Bookman Old Style");
    EXPECT_EQ(f.g.CellFontSize, 10.0);
}

// For CellBackColor, zero is not black but "no colour of the cell's own". Since the back colour
// was the cell's only setting, writing 0 removes the whole format and the count drops to 0.
TEST(FlexGrid, ACellColourOfZeroMeansTheGridsColour) {
    GridForm f;
    f.g.Row = 1;
    f.g.Col = 1;
    f.g.CellBackColor = RGB(1, 1, 1);  // near-black is a colour of its own
    EXPECT_EQ(f.g.CellBackColor, RGB(1, 1, 1));
    f.g.CellBackColor = RGB(0, 0, 0);  // 0 removes it
    EXPECT_EQ(f.g.cellFormat(1, 1), nullptr);
    EXPECT_EQ(f.g.formattedCellCount(), 0u);
}

// Clear empties every text and every cell format but keeps the sizes, the fixed rows, widths (a
// width of 0 too), row heights, the grid font and the current cell (7,9).
TEST(FlexGrid, ClearRemovesTextsAndFormatsAndKeepsSizesWidthsHeightsAndFont) {
    GridForm f;
    f.g.FixedRows = 1;
    f.g.FontName = "Arial Narrow";
    f.g.FontSize = 9;
    f.g.FontBold = true;
    f.g.ColWidth(0) = 1900;
    f.g.ColWidth(2) = 0;
    f.g.RowHeight(5) = 320;
    f.g.TextMatrix(0, 0) = "ENTRY";
    f.g.TextMatrix(12, 44) = "last";
    f.g.Row = 0;
    f.g.Col = 0;
    f.g.CellBackColor = RGB(255, 0, 0);
    f.g.CellFontName = "Arial Narrow";
    f.g.Row = 7;
    f.g.Col = 9;

    // revision() is a counter that grows when the grid changes, so Clear on a grid with content
    // must raise it.
    const auto before = f.g.revision();
    f.g.Clear();
    EXPECT_GT(f.g.revision(), before);
    EXPECT_EQ(f.g.TextMatrix(0, 0).get(), "");
    EXPECT_EQ(f.g.TextMatrix(12, 44).get(), "");
    EXPECT_EQ(f.g.cellFormat(0, 0), nullptr);
    EXPECT_EQ(f.g.formattedCellCount(), 0u);
    EXPECT_EQ(f.g.rows(), 13);
    EXPECT_EQ(f.g.cols(), 45);
    EXPECT_EQ(f.g.fixedRows(), 1);
    EXPECT_EQ(f.g.ColWidth(0), 1900);
    EXPECT_EQ(f.g.ColWidth(2), 0);
    EXPECT_EQ(f.g.RowHeight(5), 320);
    EXPECT_EQ(f.g.FontName.get(), "Arial Narrow");
    EXPECT_EQ(f.g.FontSize, 9.0);
    EXPECT_TRUE(f.g.FontBold);
    EXPECT_EQ(f.g.row(), 7);
    EXPECT_EQ(f.g.col(), 9);

    const auto cleared = f.g.revision();
    f.g.Clear();  // nothing left to remove
    EXPECT_EQ(f.g.revision(), cleared);
}

// onClick runs only through userClick. Moving the current cell or writing texts and formats from
// code never runs it.
TEST(FlexGrid, ClickComesOnlyFromTheUserAndSelectsTheCellFirst) {
    GridForm f;
    std::vector<std::pair<int, int>> clicks;
    f.g.onClick = [&] { clicks.emplace_back(f.g.row(), f.g.col()); };
    f.g.Row = 4;  // code moving the current cell never clicks
    f.g.Col = 30;
    f.g.Text = "x";
    f.g.CellBackColor = RGB(255, 255, 255);
    EXPECT_TRUE(clicks.empty());
    // userClick makes (5,30) current before onClick runs, so the handler reads row 5 and column
    // 30. It returns true only when the click was taken.
    EXPECT_TRUE(f.g.userClick(5, 30));
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], (std::pair{5, 30}));
    // Row 13 lies outside the 13-row grid, and a hidden grid refuses every click. Neither call
    // runs the handler or moves the current cell off row 5.
    EXPECT_FALSE(f.g.userClick(13, 0));  // outside the grid: nothing happens
    f.g.Visible = false;
    EXPECT_FALSE(f.g.userClick(1, 1));
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(f.g.row(), 5);
}

// TopRow: the first scrollable row on screen. The front end's word that the view scrolled sets
// it and then runs onScroll; code that sets it scrolls without the event.
TEST(FlexGrid, TopRowScrollsWithinTheScrollableRowsAndOnlyTheViewRunsOnScroll) {
    // The scrollable rows are FixedRows..Rows-1, here 1..12. So TopRow starts at 1, and 0 or 13
    // are rejected.
    GridForm f;
    std::vector<int> scrolls;
    f.g.onScroll = [&] { scrolls.push_back(f.g.topRow()); };
    EXPECT_EQ(f.g.topRow(), 1);

    const auto before = f.g.revision();
    f.g.TopRow = 5;  // code: scrolls the grid, no event
    EXPECT_EQ(f.g.topRow(), 5);
    EXPECT_GT(f.g.revision(), before);
    EXPECT_TRUE(scrolls.empty());
    EXPECT_EQ(errorOf([&] { f.g.TopRow = 0; }), vb::ErrorCode::InvalidPropertyValue);
    EXPECT_EQ(errorOf([&] { f.g.TopRow = 13; }), vb::ErrorCode::InvalidPropertyValue);

    // viewScrolled sets the top row before onScroll runs, so the handler reads 12. It returns
    // false, and runs nothing, for the row already on top or for a row outside 1..12.
    EXPECT_TRUE(f.g.viewScrolled(12));
    EXPECT_EQ(scrolls, std::vector<int>{12});
    EXPECT_FALSE(f.g.viewScrolled(12));  // already there
    EXPECT_FALSE(f.g.viewScrolled(0));   // the header does not scroll
    EXPECT_FALSE(f.g.viewScrolled(13));  // past the last row
    EXPECT_EQ(scrolls, std::vector<int>{12});
    EXPECT_EQ(f.g.topRow(), 12);

    // Fewer rows, or more fixed ones, bring it back into the range; Clear keeps it.
    f.g.Clear();
    EXPECT_EQ(f.g.topRow(), 12);
    // With Rows = 8 the scrollable rows are 1..7, so the top row 12 is pulled down to 7.
    f.g.Rows = 8;
    EXPECT_EQ(f.g.topRow(), 7);
    f.g.TopRow = 1;
    // FixedRows = 3 makes 3 the lowest scrollable row, so the top row 1 is raised to 3.
    f.g.FixedRows = 3;
    EXPECT_EQ(f.g.topRow(), 3);
    f.g.Rows = 3;  // no scrollable row left
    // With 3 rows, all fixed, no scrollable row is left. TopRow stays at 3 rather than falling
    // back to a fixed row.
    EXPECT_EQ(f.g.topRow(), 3);
    // Only the one viewScrolled call ran onScroll. None of the adjustments above did.
    EXPECT_EQ(scrolls.size(), 1u);
}

// LeftCol: the first scrollable column on screen, as TopRow is for the rows. The view's word
// may move both at once; either out of its range, or neither moving, is ignored.
TEST(FlexGrid, LeftColScrollsWithinTheScrollableColumnsAndOnlyTheViewRunsOnScroll) {
    // The scrollable columns are FixedCols..Cols-1, here 1..44, so 0 and 45 are rejected.
    GridForm f;
    std::vector<std::pair<int, int>> scrolls;
    f.g.onScroll = [&] { scrolls.emplace_back(f.g.topRow(), f.g.leftCol()); };
    EXPECT_EQ(f.g.leftCol(), 1);

    const auto before = f.g.revision();
    f.g.LeftCol = 20;  // code: scrolls the grid, no event
    EXPECT_EQ(f.g.leftCol(), 20);
    EXPECT_GT(f.g.revision(), before);
    EXPECT_TRUE(scrolls.empty());
    EXPECT_EQ(errorOf([&] { f.g.LeftCol = 0; }), vb::ErrorCode::InvalidPropertyValue);
    EXPECT_EQ(errorOf([&] { f.g.LeftCol = 45; }), vb::ErrorCode::InvalidPropertyValue);

    EXPECT_TRUE(f.g.viewScrolled(4, 30));
    // With a single argument, viewScrolled moves only the row, so the column stays 30 and the
    // handler records (5,30).
    EXPECT_TRUE(f.g.viewScrolled(5));  // down only: the column stays
    EXPECT_TRUE(f.g.viewScrolled(5, 44));
    EXPECT_FALSE(f.g.viewScrolled(5, 44));  // already there
    // If either value is out of range, the whole request is dropped. (6,0) and (6,45) leave the
    // row at 5, and (0,3) leaves the column at 44.
    EXPECT_FALSE(f.g.viewScrolled(6, 0));   // the fixed column does not scroll
    EXPECT_FALSE(f.g.viewScrolled(6, 45));  // past the last column
    EXPECT_FALSE(f.g.viewScrolled(0, 3));   // nor does the header row
    EXPECT_EQ(scrolls, (std::vector<std::pair<int, int>>{{4, 30}, {5, 30}, {5, 44}}));

    // Fewer columns, or more fixed ones, bring it back into the range; Clear keeps it.
    f.g.Clear();
    EXPECT_EQ(f.g.leftCol(), 44);
    // Cols = 10 leaves scrollable columns 1..9, so the left column 44 is pulled down to 9.
    f.g.Cols = 10;
    EXPECT_EQ(f.g.leftCol(), 9);
    f.g.LeftCol = 1;
    // FixedCols = 4 makes 4 the first scrollable column, so the left column 1 is raised to 4.
    f.g.FixedCols = 4;
    EXPECT_EQ(f.g.leftCol(), 4);
}

// The columns a view scrolls across end with the last one that has a width of its own, a text
// or a cell background: empty columns after it, whatever font they are given, hold nothing to
// see.
TEST(FlexGrid, UsedColumnsEndWithTheLastColumnThatHoldsSomething) {
    // Each case makes a fresh grid and states usedCols, which is the index of the last column
    // holding a width, a text or a back colour, plus one. With nothing set it is the count of
    // fixed columns. For example, a text in column 40 gives 41.
    const struct {
        const char* what;
        void (*make)(forms::FlexGrid&);
        int used;
    } cases[] = {
        {"nothing: the fixed column", [](forms::FlexGrid&) {}, 1},
        {"widths given to columns 0..32",
         [](forms::FlexGrid& g) {
             for (int c = 0; c <= 32; ++c) g.ColWidth(c) = 300;
         },
         33},
        {"a width of 0 hides a column, which still counts",
         [](forms::FlexGrid& g) { g.ColWidth(7) = 0; }, 8},
        {"a width given back to the default does not count",
         [](forms::FlexGrid& g) {
             g.ColWidth(7) = 500;
             // A width of -1 returns column 7 to the default, so it stops counting and the result
             // is 1 again.
             g.ColWidth(7) = -1;
         },
         1},
        {"a text in a row far down", [](forms::FlexGrid& g) { g.TextMatrix(12, 40) = "x"; }, 41},
        {"a text written and emptied again",
         [](forms::FlexGrid& g) {
             g.TextMatrix(3, 40) = "x";
             // Writing "" removes the text, so column 40 no longer counts.
             g.TextMatrix(3, 40) = "";
         },
         1},
        {"a cell background without a text",
         [](forms::FlexGrid& g) {
             g.Row = 2;
             g.Col = 44;
             g.CellBackColor = RGB(255, 0, 0);
         },
         45},
        {"a font, a text colour and an alignment of empty header cells",
         [](forms::FlexGrid& g) {
             // Font, text colour and alignment set on empty cells do not count; only a back colour
             // does. So 39 formatted header cells still give 1.
             for (int c = 1; c <= 39; ++c) {
                 g.Row = 0;
                 g.Col = c;
                 g.CellFontName = "Arial Narrow";
                 g.CellFontBold = true;
                 g.CellFontSize = 9;
                 g.CellForeColor = RGB(255, 0, 0);
                 g.CellAlignment = forms::kFlexAlignRightCenter;
             }
         },
         1},
        {"a font of a cell that holds a text",
         [](forms::FlexGrid& g) {
             g.TextMatrix(4, 20) = "x";
             g.Row = 4;
             g.Col = 20;
             g.CellFontBold = true;
         },
         21},
        {"a text read as a reference, beyond the widths",
         [](forms::FlexGrid& g) {
             g.ColWidth(3) = 500;
             g.TextMatrix(5, 20) = "x";
             // Reading through a const reference must not change what counts. Column 20's text
             // gives 21, which lies beyond the width in column 3.
             const forms::FlexGrid& readOnly = g;
             EXPECT_EQ(readOnly.TextMatrix(5, 20), "x");
         },
         21},
        {"texts and formats removed by Clear, widths kept",
         [](forms::FlexGrid& g) {
             g.ColWidth(5) = 500;
             g.TextMatrix(1, 30) = "x";
             g.Row = 1;
             g.Col = 40;
             g.CellFontBold = true;
             // Clear removes the text in column 30 and the format in column 40, but the width of
             // column 5 stays, giving 6.
             g.Clear();
         },
         6},
        {"two fixed columns", [](forms::FlexGrid& g) { g.FixedCols = 2; }, 2},
    };
    // SCOPED_TRACE tags any failure with the case's description.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GridForm f;
        c.make(f.g);
        EXPECT_EQ(f.g.usedCols(), c.used);
    }
}

// Any row outside 0..12 or column outside 0..44 raises SubscriptOutOfRange, reads included. A
// value out of its own range raises InvalidPropertyValue instead: alignment 10, a width below -1,
// or Rows below FixedRows.
TEST(FlexGrid, CellsOutsideTheGridRaiseSubscriptOutOfRange) {
    GridForm f;
    using Code = vb::ErrorCode;
    EXPECT_EQ(errorOf([&] { f.g.TextMatrix(13, 0) = "x"; }), Code::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { f.g.TextMatrix(0, 45) = "x"; }), Code::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { f.g.TextMatrix(-1, 0); }), Code::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { f.g.Row = 13; }), Code::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { f.g.Col = -1; }), Code::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { f.g.ColWidth(45) = 100; }), Code::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { f.g.RowHeight(13) = 100; }), Code::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { f.g.CellAlignment = 10; }), Code::InvalidPropertyValue);
    EXPECT_EQ(errorOf([&] { f.g.ColWidth(1) = -2; }), Code::InvalidPropertyValue);
    EXPECT_EQ(errorOf([&] { f.g.Rows = -1; }), Code::InvalidPropertyValue);
    // With FixedRows at 1, Rows must be at least 1, so 0 fails.
    EXPECT_EQ(errorOf([&] { f.g.Rows = 0; }), Code::InvalidPropertyValue);  // below FixedRows
    // A failed statement changes nothing.
    EXPECT_EQ(f.g.rows(), 13);
    EXPECT_EQ(f.g.row(), 1);
}

TEST(FlexGrid, GrowingKeepsContentsAndShrinkingDropsWhatFallsOutside) {
    GridForm f;
    f.g.TextMatrix(12, 44) = "corner";
    f.g.TextMatrix(2, 3) = "inner";
    f.g.Row = 12;
    f.g.Col = 44;
    f.g.CellFontBold = true;
    f.g.ColWidth(44) = 700;
    // Growing to 200 by 50 keeps every text, format and width. New cells are empty and new columns
    // take kDefaultColWidth.
    f.g.Rows = 200;
    f.g.Cols = 50;
    EXPECT_EQ(f.g.TextMatrix(12, 44).get(), "corner");
    EXPECT_EQ(f.g.TextMatrix(199, 49).get(), "");
    EXPECT_EQ(f.g.ColWidth(44), 700);
    EXPECT_EQ(f.g.ColWidth(49), forms::FlexGrid::kDefaultColWidth);
    ASSERT_NE(f.g.cellFormat(12, 44), nullptr);
    f.g.TextMatrix(150, 48) = "far";
    f.g.RowHeight(150) = 500;
    f.g.Row = 150;
    f.g.Col = 48;
    f.g.CellBackColor = RGB(0, 0, 255);
    // Shrinking to 10 by 40 drops the texts, formats and row heights outside the grid. The current
    // cell (150,48) is pulled in to the last cell, (9,39).
    f.g.Rows = 10;
    f.g.Cols = 40;
    EXPECT_EQ(f.g.TextMatrix(2, 3).get(), "inner");
    EXPECT_EQ(f.g.cellFormat(12, 44), nullptr);
    EXPECT_EQ(f.g.row(), 9);  // the current cell stays inside
    EXPECT_EQ(f.g.col(), 39);
    // Dropped data is gone, not hidden, so growing again shows empty cells, default heights and no
    // formats.
    f.g.Rows = 200;  // growing again brings nothing back
    f.g.Cols = 50;
    EXPECT_EQ(f.g.TextMatrix(12, 44).get(), "");
    EXPECT_EQ(f.g.TextMatrix(150, 48).get(), "");
    EXPECT_EQ(f.g.RowHeight(150), forms::FlexGrid::kDefaultRowHeight);
    EXPECT_EQ(f.g.cellFormat(150, 48), nullptr);
    EXPECT_EQ(f.g.formattedCellCount(), 0u);
}

// RowHeight reads back at least RowHeightMin, so 320 under a minimum of 900 reads 900. A height of
// -1 returns the row to kDefaultRowHeight.
TEST(FlexGrid, RowHeightsHonourTheMinimumAndDefaults) {
    GridForm f;
    EXPECT_EQ(f.g.RowHeight(1), forms::FlexGrid::kDefaultRowHeight);
    f.g.RowHeight(1) = 320;
    EXPECT_EQ(f.g.RowHeight(1), 320);
    f.g.RowHeightMin = 900;
    EXPECT_EQ(f.g.RowHeight(1), 900);
    f.g.RowHeightMin = 0;
    f.g.RowHeight(1) = -1;  // back to the default
    EXPECT_EQ(f.g.RowHeight(1), forms::FlexGrid::kDefaultRowHeight);
}

// Each write below repeats the value already held: the same text, "" into an empty cell, the same
// colour, width and size. None of them moves the revision; only the real change to "b" does.
TEST(FlexGrid, WritesThatChangeNothingLeaveTheRevision) {
    GridForm f;
    f.g.TextMatrix(1, 1) = "a";
    f.g.Row = 1;
    f.g.Col = 1;
    f.g.CellBackColor = RGB(255, 0, 0);
    f.g.ColWidth(1) = 500;
    const auto r = f.g.revision();
    f.g.TextMatrix(1, 1) = "a";
    f.g.TextMatrix(2, 2) = "";  // an empty cell stays empty
    f.g.Row = 1;
    f.g.CellBackColor = RGB(255, 0, 0);
    f.g.ColWidth(1) = 500;
    f.g.Rows = 13;
    EXPECT_EQ(f.g.revision(), r);
    f.g.TextMatrix(2, 2) = "b";
    EXPECT_GT(f.g.revision(), r);
}

TEST(FlexGrid, IterationVisitsEveryTextAndFormatOnce) {
    GridForm f;
    // The grid has 2400 rows, and texts sit at its corners and in its middle. forEachText must
    // give back exactly the four written cells.
    f.g.Rows = 2400;
    const std::set<std::tuple<int, int, std::string>> texts = {
        {0, 0, "RACE 1"}, {1, 39, "1"}, {1200, 7, "Dtn"}, {2399, 44, "end"}};
    for (const auto& [r, c, t] : texts) f.g.TextMatrix(r, c) = t;
    std::set<std::tuple<int, int, std::string>> seen;
    f.g.forEachText([&](int r, int c, const std::string& t) { seen.emplace(r, c, t); });
    EXPECT_EQ(seen, texts);

    // Columns 3..39 of row 5 get a back colour, so forEachFormat must run 39 - 3 + 1 = 37 times,
    // each time within that range.
    for (int c = 3; c <= 39; ++c) {
        f.g.Row = 5;
        f.g.Col = c;
        f.g.CellBackColor = RGB(255, 255, 255);
    }
    int formats = 0;
    f.g.forEachFormat([&](int r, int c, const forms::CellFormat& fmt) {
        ++formats;
        EXPECT_EQ(r, 5);
        EXPECT_GE(c, 3);
        EXPECT_LE(c, 39);
        EXPECT_EQ(*fmt.backColor, RGB(255, 255, 255));
    });
    EXPECT_EQ(formats, 37);
}

}  // namespace
