// An entry's past lines in the detail grid: the lines copied from the race's past-line grid
// with their recency colours, the title, the line buttons level with their rows however the
// grid is scrolled, and what a race change does.

#include <gtest/gtest.h>

#include <string>

#include "EditCard.h"
#include "forms/Color.h"

namespace {

using edittest::EditCard;

constexpr forms::Color kLightYellow = forms::RGB(255, 255, 100);
constexpr forms::Color kCyan = forms::RGB(0, 255, 255);

// Where row `row` of `grid` is drawn, in twips below the grid's top: the fixed rows, then the
// rows from TopRow on, each at its drawn height (RowHeightMin included). -1 for a row scrolled
// out of sight.
int drawnTop(const forms::FlexGrid& grid, int row) {
    if (row >= grid.fixedRows() && row < grid.topRow()) return -1;
    int top = 0;
    for (int r = 0; r < grid.fixedRows() && r < row; ++r) top += grid.rowHeight(r);
    for (int r = grid.topRow(); r < row; ++r) top += grid.rowHeight(r);
    return top;
}

// Line button k's top, in twips below the detail grid's top.
int buttonTop(app::Form1& w, int k) {
    return w.Frame8.Top.get() + w.Command3(k).Top.get() - w.MSFlexGrid1(25).Top.get();
}

forms::Color backOf(forms::FlexGrid& grid, int row, int col) {
    grid.Row = row;
    grid.Col = col;
    return grid.CellBackColor;
}

TEST(EntryPastLines, ShowsTheEntrysLinesColouredByRecencyWithTheirButtons) {
    EditCard card;
    app::Form1& w = card.window();

    w.Command9_Click(2);

    forms::FlexGrid& detail = w.MSFlexGrid1(25);
    EXPECT_TRUE(detail.Visible.get());
    EXPECT_EQ(detail.Rows, 16);
    EXPECT_EQ(detail.Left.get(), 0);
    EXPECT_EQ(detail.Top.get(), 6500);
    EXPECT_EQ(detail.Height.get(), 4000);
    // Entry 2's lines are rows 4 to 8 of race 1's past-line grid, in that order.
    for (int n = 1; n <= 5; ++n) {
        const int line = n + 3;
        EXPECT_EQ(detail.TextMatrix(n, 39), std::to_string(line)) << n;
        EXPECT_EQ(detail.TextMatrix(n, 4), "2") << n;
        EXPECT_EQ(detail.TextMatrix(n, 7), "YR") << n;
        EXPECT_EQ(detail.TextMatrix(n, 20), edittest::tagged('L', line) + "-20") << n;
        EXPECT_EQ(detail.TextMatrix(n, 3), edittest::tagged('x', line)) << n;
        EXPECT_EQ(detail.TextMatrix(n, 2), "") << n;  // never copied
    }
    EXPECT_EQ(detail.TextMatrix(2, 38), "56.9");
    EXPECT_EQ(detail.TextMatrix(6, 39), "");
    // Two lines within 33 days, three within 50.
    EXPECT_EQ(backOf(detail, 1, 5), kLightYellow);
    EXPECT_EQ(backOf(detail, 2, 39), kLightYellow);
    EXPECT_EQ(backOf(detail, 3, 1), kCyan);
    EXPECT_EQ(backOf(detail, 4, 5), forms::Color{});
    EXPECT_EQ(backOf(detail, 5, 38), forms::Color{});
    detail.Row = 1;
    detail.Col = 11;
    EXPECT_EQ(detail.CellAlignment, forms::kFlexAlignLeftCenter);
    detail.Col = 38;
    EXPECT_EQ(detail.CellAlignment, forms::kFlexAlignRightCenter);
    // The captions in their font, the entry's name and driver in the title column.
    EXPECT_EQ(detail.TextMatrix(0, 39), "Line #");
    detail.Row = 0;
    detail.Col = 39;
    EXPECT_EQ(detail.CellFontName.get(), "Arial Narrow");
    EXPECT_TRUE(detail.CellFontBold.get());
    EXPECT_EQ(detail.TextMatrix(1, 0), "BRAVO               ");
    EXPECT_EQ(detail.TextMatrix(2, 0), "Baker, C");

    EXPECT_TRUE(w.Frame8.Visible.get());
    EXPECT_EQ(w.Frame8.Top.get(), 6400);
    EXPECT_TRUE(w.Command3(0).Visible.get());
    for (int k = 1; k <= 13; ++k) {
        EXPECT_EQ(w.Command3(k).Visible.get(), k <= 5) << k;
        EXPECT_EQ(w.Command3(k).Caption.get(), k <= 5 ? std::to_string(k + 3) : "") << k;
    }
    EXPECT_EQ(w.DetailEntry, 2);
    EXPECT_EQ(w.LastEntryButton, 2);
    EXPECT_EQ(w.CurrentRace, 1);
}

TEST(EntryPastLines, AtMostFifteenLinesAndThirteenButtons) {
    EditCard card;
    app::Form1& w = card.window();

    w.Command9_Click(4);  // sixteen lines, rows 9 to 24

    forms::FlexGrid& detail = w.MSFlexGrid1(25);
    EXPECT_EQ(detail.Rows, 16);
    EXPECT_EQ(detail.TextMatrix(15, 39), "23");
    for (int k = 1; k <= 13; ++k) {
        EXPECT_TRUE(w.Command3(k).Visible.get()) << k;
        EXPECT_EQ(w.Command3(k).Caption.get(), std::to_string(k + 8)) << k;
    }
}

// Each line button stands level with its row: the rows are drawn at the height the buttons
// stand apart (they were drawn at the grid's 400-twip minimum, so the sixth button stood beside
// the fifth line), and the buttons follow the rows when the detail grid scrolls.
TEST(EntryPastLines, EachLineButtonStandsLevelWithItsRowAsTheDetailScrolls) {
    EditCard card;
    app::Form1& w = card.window();
    forms::FlexGrid& detail = w.MSFlexGrid1(25);
    const auto expectLevel = [&](int firstInSight) {
        EXPECT_EQ(buttonTop(w, 0), drawnTop(detail, 0));
        for (int k = 1; k <= 13; ++k) {
            SCOPED_TRACE(k);
            const bool inSight = k >= firstInSight;
            EXPECT_EQ(w.Command3(k).Visible.get(), inSight);
            if (inSight) {
                EXPECT_EQ(buttonTop(w, k), drawnTop(detail, k));
            }
            EXPECT_EQ(w.Command3(k).Caption.get(), std::to_string(k + 8));
        }
    };

    w.Command9_Click(4);  // sixteen lines: fifteen rows, thirteen buttons
    for (int row = 0; row <= 15; ++row) EXPECT_EQ(detail.rowHeight(row), 300) << row;
    expectLevel(1);

    // Scrolled two rows down: lines 1 and 2 are under the header, and so are their buttons.
    ASSERT_TRUE(detail.viewScrolled(3));
    EXPECT_EQ(detail.topRow(), 3);
    expectLevel(3);
    ASSERT_TRUE(detail.viewScrolled(15));
    expectLevel(15);
    ASSERT_TRUE(detail.viewScrolled(1));
    expectLevel(1);

    // Another entry opened while the detail is scrolled is shown from its first line, each
    // of its buttons by its row.
    ASSERT_TRUE(detail.viewScrolled(2));
    w.Command9_Click(2);  // five lines
    EXPECT_EQ(detail.topRow(), 1);
    for (int k = 1; k <= 13; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(w.Command3(k).Visible.get(), k <= 5);
        if (k <= 5) {
            EXPECT_EQ(buttonTop(w, k), drawnTop(detail, k));
        }
    }
}

// Each entry's lines open at their first row and first column, with the entry's name and
// driver in sight: however the lines shown before were scrolled, down or across, and also
// when the same entry is pressed again.
TEST(EntryPastLines, EachEntryOpensAtItsFirstRowAndColumn) {
    EditCard card;
    app::Form1& w = card.window();
    forms::FlexGrid& detail = w.MSFlexGrid1(25);
    w.Command9_Click(4);
    ASSERT_EQ(detail.topRow(), 1);
    ASSERT_EQ(detail.leftCol(), 1);

    const struct {
        int row;
        int col;
        int entry;
    } cases[] = {
        {5, 1, 2},   // scrolled down, then another entry
        {1, 20, 2},  // scrolled across, then another entry
        {9, 30, 4},  // both ways, then another entry
        {3, 12, 4},  // the same entry again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("scrolled to row " + std::to_string(c.row) + ", column " +
                     std::to_string(c.col) + ", then entry " + std::to_string(c.entry));
        ASSERT_TRUE(detail.viewScrolled(c.row, c.col));
        ASSERT_EQ(detail.topRow(), c.row);
        ASSERT_EQ(detail.leftCol(), c.col);
        w.Command9_Click(c.entry);
        EXPECT_EQ(detail.topRow(), 1);
        EXPECT_EQ(detail.leftCol(), 1);
        EXPECT_TRUE(w.Command3(1).Visible.get());
        EXPECT_EQ(buttonTop(w, 1), drawnTop(detail, 1));
    }
}

// The line buttons end at the window's inside right edge (its ScaleWidth: 16250 less two
// borders of 60 is 16130), so each is seen whole: their frame, as wide as the buttons' place
// in it (50 + 425), stands at 16130 - 475 = 15655. The detail grid ends where the frame
// begins, so that its vertical scroll bar lies beside the buttons, not under them.
TEST(EntryPastLines, TheLineButtonsEndInsideTheWindowBesideTheDetailGrid) {
    EditCard card;
    app::Form1& w = card.window();
    forms::FlexGrid& detail = w.MSFlexGrid1(25);
    w.Command9_Click(4);

    ASSERT_EQ(w.ScaleWidth.get(), 16130);
    EXPECT_EQ(w.Frame8.Left.get(), 15655);
    for (int k = 0; k <= 13; ++k) {
        SCOPED_TRACE(k);
        EXPECT_GE(w.Command3(k).Left.get(), 0);
        EXPECT_LE(w.Frame8.Left.get() + w.Command3(k).Left.get() + w.Command3(k).Width.get(),
                  w.ScaleWidth.get());
        EXPECT_LE(w.Command3(k).Left.get() + w.Command3(k).Width.get(), w.Frame8.Width.get());
    }
    EXPECT_EQ(detail.Left.get(), 0);
    EXPECT_EQ(detail.Width.get(), 15655);

    // Another entry: the same places.
    w.Command9_Click(2);
    EXPECT_EQ(w.Frame8.Left.get(), 15655);
    EXPECT_EQ(detail.Width.get(), 15655);
}

TEST(EntryPastLines, LinesFarDownTheRacesGridAreShown) {
    EditCard card;
    app::Form1& w = card.window();

    w.Command9_Click(5);  // rows 150 and 151

    EXPECT_EQ(w.MSFlexGrid1(25).TextMatrix(1, 39), "150");
    EXPECT_EQ(w.MSFlexGrid1(25).TextMatrix(2, 39), "151");
    EXPECT_EQ(w.Command3(2).Caption.get(), "151");
    EXPECT_FALSE(w.Command3(3).Visible.get());
}

TEST(EntryPastLines, AnEntryWithoutLinesShowsOnlyTheCaptionsAndTheCloseButton) {
    EditCard card;
    app::Form1& w = card.window();
    w.Command9_Click(2);

    w.Command9_Click(7);

    forms::FlexGrid& detail = w.MSFlexGrid1(25);
    EXPECT_TRUE(detail.Visible.get());
    EXPECT_EQ(detail.TextMatrix(1, 39), "");
    EXPECT_EQ(detail.TextMatrix(1, 1), "");
    EXPECT_EQ(detail.TextMatrix(1, 0), "GOLF");
    EXPECT_EQ(backOf(detail, 1, 5), forms::Color{});
    EXPECT_TRUE(w.Command3(0).Visible.get());
    for (int k = 1; k <= 13; ++k) EXPECT_FALSE(w.Command3(k).Visible.get()) << k;
    EXPECT_EQ(w.DetailEntry, 7);
}

TEST(EntryPastLines, ShowingAnotherRaceClosesTheDetail) {
    for (const char* move : {">", "<", "a race button"}) {
        SCOPED_TRACE(move);
        EditCard card;
        app::Form1& w = card.window();
        if (std::string(move) == "<") w.Command2_Click(2);
        w.Command9_Click(2);
        ASSERT_TRUE(w.Frame8.Visible.get());

        if (std::string(move) == ">")
            w.Command5_Click();
        else if (std::string(move) == "<")
            w.Command6_Click();
        else
            w.Command2_Click(2);

        EXPECT_FALSE(w.MSFlexGrid1(25).Visible.get());
        EXPECT_FALSE(w.Frame8.Visible.get());
        EXPECT_EQ(w.DetailEntry, 0);
    }
}

TEST(EntryPastLines, TheButtonsReachTheHandlers) {
    EditCard card;
    app::Form1& w = card.window();
    for (int k = 1; k <= 12; ++k) w.Command9(k).Enabled = true;

    ASSERT_TRUE(w.Command9(2).userClick());
    EXPECT_EQ(w.DetailEntry, 2);
    ASSERT_TRUE(w.Command3(0).userClick());
    EXPECT_FALSE(w.Frame8.Visible.get());
    EXPECT_EQ(w.DetailEntry, 0);
}

}  // namespace
