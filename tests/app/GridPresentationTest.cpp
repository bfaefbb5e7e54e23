// The look the grids get from MSFlex2, Fonts, FlexGrid1 and Colors, each run on its own on a
// window that is made but not loaded (its grids as designed), and what each leaves in the
// shared counters.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ExpectedGrids.h"
#include "app/Form1.h"
#include "support/WindowHarness.h"
#include "vb/Error.h"

namespace {

using forms::RGB;

// Each test gets its own harness and a window from make() that is never loaded, so every grid
// starts in its designed state. h is declared before w because members are built in declaration
// order, and w is bound from h.
class GridPresentationTest : public ::testing::Test {
  protected:
    testsupport::WindowHarness h;
    app::Form1& w = h.make();
};

// ---- MSFlex2 ----

TEST_F(GridPresentationTest, MSFlex2HeadsEveryRaceGridAndLeavesBothCountersAtTwentyFour) {
    // Both counters start at values other than the expected result, which shows MSFlex2 sets them.
    // Both end at 24, one past 23, the last race grid it heads.
    w.CurrentRace = 3;
    w.I = 7;
    w.MSFlex2();
    EXPECT_EQ(w.CurrentRace, 24);
    EXPECT_EQ(w.I, 24);
    for (int k = 1; k <= 23; ++k) {
        SCOPED_TRACE(k);
        const forms::FlexGrid& g = w.MSFlexGrid2(k);
        // Each header text and column width is compared with the shared entries-column table, from
        // column 0 up to the table's size.
        for (int c = 0; c < static_cast<int>(expected::kEntriesColumns.size()); ++c) {
            EXPECT_EQ(g.TextMatrix(0, c),
                      expected::kEntriesColumns[static_cast<std::size_t>(c)].header);
            EXPECT_EQ(g.ColWidth(c), expected::kEntriesColumns[static_cast<std::size_t>(c)].width);
        }
        // Rows 1 to 12, under the header row, must each be exactly 320 high.
        for (int row = 1; row <= 12; ++row) EXPECT_EQ(g.RowHeight(row), 320);
        // The corner cell (0, 0) gets red, bold Arial Narrow at size 8. A formattedCellCount of 1
        // shows that no other cell got a format of its own.
        const forms::CellFormat* corner = g.cellFormat(0, 0);
        ASSERT_NE(corner, nullptr);
        EXPECT_EQ(*corner, (forms::CellFormat{RGB(255, 0, 0), {}, "Arial Narrow", 8.0, true, {}}));
        EXPECT_EQ(g.formattedCellCount(), 1u);
    }
    // The grid of no race is left alone.
    EXPECT_EQ(w.MSFlexGrid2(0).TextMatrix(0, 0), "");
    EXPECT_EQ(w.MSFlexGrid2(0).formattedCellCount(), 0u);
}

// ---- Fonts ----

TEST_F(GridPresentationTest, FontsSetsTheHeaderFontsAndLeavesIAtTwentyOne) {
    w.Fonts();
    EXPECT_EQ(w.I, 21);
    // The corner keeps its red text at size 9. Ordinary headers carry no colour, and column 39
    // takes size 10 instead of 9.
    const forms::CellFormat corner{RGB(255, 0, 0), {}, "Arial Narrow", 9.0, true, {}};
    const forms::CellFormat header{{}, {}, "Arial Narrow", 9.0, true, {}};
    const forms::CellFormat lastHeader{{}, {}, "Arial Narrow", 10.0, true, {}};
    // All 25 past-line grids get the corner format, the plain header in columns 1..38 and size 10
    // in column 39. Their whole-grid font becomes bold Arial Narrow.
    for (int k = 1; k <= 25; ++k) {
        SCOPED_TRACE("MSFlexGrid1(" + std::to_string(k) + ")");
        const forms::FlexGrid& g = w.MSFlexGrid1(k);
        EXPECT_EQ(*g.cellFormat(0, 0), corner);
        for (int c = 1; c <= 38; ++c) EXPECT_EQ(*g.cellFormat(0, c), header) << c;
        EXPECT_EQ(*g.cellFormat(0, 39), lastHeader);
        EXPECT_EQ(g.FontName, "Arial Narrow");
        EXPECT_TRUE(g.FontBold);
        EXPECT_EQ(g.FontSize, 9);  // the size stays as designed
    }
    for (int k = 1; k <= 23; ++k) {
        SCOPED_TRACE("MSFlexGrid2(" + std::to_string(k) + ")");
        const forms::FlexGrid& g = w.MSFlexGrid2(k);
        // On the entries grids the corner cell gets no format, unlike on the past-line grids.
        EXPECT_EQ(g.cellFormat(0, 0), nullptr);
        for (int c = 1; c <= 38; ++c) EXPECT_EQ(*g.cellFormat(0, c), header) << c;
        // The size 10 goes only to grids 1..20, whose whole-grid font is set.
        EXPECT_EQ(*g.cellFormat(0, 39), k <= 20 ? lastHeader : header);
    }
}

// Entries grids 0..20 switch to bold Arial Narrow, while 21..23 keep the designed Courier New, not
// bold.
TEST_F(GridPresentationTest, FontsGivesTheHeaderFontToEntriesGridsZeroToTwentyOnly) {
    w.Fonts();
    for (int k = 0; k <= 23; ++k) {
        SCOPED_TRACE(k);
        const forms::FlexGrid& g = w.MSFlexGrid2(k);
        EXPECT_EQ(g.FontName, k <= 20 ? "Arial Narrow" : "Courier New");
        EXPECT_EQ(g.FontBold, k <= 20);
    }
    // Grid 0 had no header cell made current: its current cell (1, 1) takes the size.
    const forms::CellFormat* current = w.MSFlexGrid2(0).cellFormat(1, 1);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->fontSize, 10);
    EXPECT_EQ(w.MSFlexGrid2(0).formattedCellCount(), 1u);
}

// Known texts, a width and the designed 2400 by 45 size of grid 3 act as a baseline. Each must
// read the same after Fonts, because it touches only formats and fonts.
TEST_F(GridPresentationTest, FontsChangesNoTextWidthOrSize) {
    w.MSFlexGrid1(3).TextMatrix(0, 1) = "Date";
    w.MSFlexGrid1(3).TextMatrix(5, 7) = "NFLD";
    w.MSFlexGrid1(3).ColWidth(7) = 590;
    w.Fonts();
    EXPECT_EQ(w.MSFlexGrid1(3).TextMatrix(0, 1), "Date");
    EXPECT_EQ(w.MSFlexGrid1(3).TextMatrix(5, 7), "NFLD");
    EXPECT_EQ(w.MSFlexGrid1(3).ColWidth(7), 590);
    EXPECT_EQ(w.MSFlexGrid1(3).rows(), 2400);
    EXPECT_EQ(w.MSFlexGrid1(3).cols(), 45);
}

// ---- FlexGrid1 ----

class FlexGrid1Test : public GridPresentationTest {
  protected:
    // The seeded entries are indexed as (race, entry). With CurrentRace 2 and LastEntryButton 3
    // the title should come from entry (2, 3), and entry (1, 3) is there to be told apart.
    FlexGrid1Test() {
        w.HorseName(2, 3) = "SKY BOLT";
        w.HorseDriver(2, 3) = "Adams, B";
        w.HorseName(1, 3) = "RED DUST";
        w.HorseDriver(1, 3) = "Cole, A";
        w.CurrentRace = 2;
        w.LastEntryButton = 3;
        // What the grids held before: a former title and texts in the cells left unwritten.
        for (int k = 1; k <= 25; ++k) {
            forms::FlexGrid& g = w.MSFlexGrid1(k);
            g.TextMatrix(1, 0) = "OLD NAME";
            g.TextMatrix(2, 0) = "Old, D";
            for (int c : {0, 3, 4, 6, 18, 36}) g.TextMatrix(0, c) = "kept " + std::to_string(c);
            g.TextMatrix(0, 2) = "overwritten";
        }
    }

    // Every grid must be 19000 wide. A column whose table header is null must still show its
    // earlier "kept c" text, while every column's width comes from the table.
    void expectHeadersAndWidths() {
        for (int k = 1; k <= 25; ++k) {
            SCOPED_TRACE(k);
            const forms::FlexGrid& g = w.MSFlexGrid1(k);
            EXPECT_EQ(g.Width, 19000);
            for (int c = 0; c < 40; ++c) {
                const expected::Column& column =
                    expected::kPastLineColumns[static_cast<std::size_t>(c)];
                EXPECT_EQ(g.TextMatrix(0, c),
                          column.header ? column.header : "kept " + std::to_string(c))
                    << c;
                EXPECT_EQ(g.ColWidth(c), column.width) << c;
            }
        }
    }
    // The title sits in column 0 of every one of the 25 grids, with the name in row 1 and the
    // driver in row 2.
    void expectTitle(const std::string& name, const std::string& driver) {
        for (int k = 1; k <= 25; ++k) {
            EXPECT_EQ(w.MSFlexGrid1(k).TextMatrix(1, 0), name) << k;
            EXPECT_EQ(w.MSFlexGrid1(k).TextMatrix(2, 0), driver) << k;
        }
    }
};

TEST_F(FlexGrid1Test, WritesHeadersWidthsAndTheTitleOfTheEntryAndLeavesIAtTwentySix) {
    w.CardFileName = "NFLD_20191018.pmd";
    w.FlexGrid1();
    EXPECT_EQ(w.I, 26);
    EXPECT_EQ(w.CurrentRace, 2);
    expectHeadersAndWidths();
    expectTitle("SKY BOLT", "Adams, B");
}

TEST_F(FlexGrid1Test, TheTitleIsTheEntryOfTheRaceItselfOnACardWhoseRacesStartHigher) {
    // Race indexes are corrected for such a card already: the name's last digit is no offset.
    w.CardFileName = "NFLD_20191018.pmd2";
    // The second call, with CurrentRace 1, retitles every grid from entry (1, 3). This shows the
    // race index is used just as it stands.
    w.FlexGrid1();
    expectTitle("SKY BOLT", "Adams, B");
    w.CurrentRace = 1;
    w.FlexGrid1();
    expectTitle("RED DUST", "Cole, A");
}

TEST_F(FlexGrid1Test, ARecalledCardTitlesTheSameEntry) {
    // Card mode "R" gives the same headers, widths and title as no mode at all.
    w.CardMode = "R";
    w.FlexGrid1();
    expectHeadersAndWidths();
    expectTitle("SKY BOLT", "Adams, B");
}

TEST_F(FlexGrid1Test, WithoutACardModeARaceOutsideTheTablesKeepsTheTitleAndWritesTheRest) {
    // With no card mode, race 31 raises nothing. The old title stays, and the headers and widths
    // are still written through grid 25.
    w.CurrentRace = 31;
    EXPECT_NO_THROW(w.FlexGrid1());
    expectTitle("OLD NAME", "Old, D");
    expectHeadersAndWidths();
    EXPECT_EQ(w.I, 26);
}

TEST_F(FlexGrid1Test, WithACardModeARaceOutsideTheTablesEndsIt) {
    w.CardMode = "RX";
    w.CurrentRace = 31;
    EXPECT_THROW(w.FlexGrid1(), vb::Error);
    EXPECT_EQ(w.I, 1);
    EXPECT_EQ(w.MSFlexGrid1(1).TextMatrix(1, 0), "OLD NAME");
    EXPECT_EQ(w.MSFlexGrid1(1).TextMatrix(0, 1), "");
}

// ---- Colors ----

struct ColourCase {
    // The text placed in ProgramNo(4, 6) before Colors runs.
    const char* programNo;
    std::string stored;  // ProgramNo afterwards
    int number;          // 0: not painted
    forms::Color back;
    forms::Color fore;
};

// White, the text colour for most numbers.
const forms::Color kWhite = RGB(255, 255, 255);
const forms::Color kNone = RGB(0, 0, 0);  // black text: no colour of the cell's own

// ProgramNo is stored trimmed and padded on the left to three characters, so "  7  " becomes "  7"
// and an empty text becomes three spaces. "1234" stays whole. Only numbers 1 to 12 paint: "1A"
// paints as 1, while "AE", "0", "13" and "1.5" paint nothing.
const std::vector<ColourCase> kColourCases = {
    {"1", "  1", 1, RGB(255, 0, 0), kWhite},
    {"2", "  2", 2, RGB(0, 0, 255), kWhite},
    {"3", "  3", 3, kWhite, RGB(1, 1, 1)},
    {"4", "  4", 4, RGB(0, 128, 0), kWhite},
    {"5", "  5", 5, RGB(1, 1, 1), kWhite},
    {"6", "  6", 6, RGB(255, 255, 0), kNone},
    {"7", "  7", 7, RGB(255, 0, 255), kNone},
    {"8", "  8", 8, RGB(128, 128, 128), kWhite},
    {"9", "  9", 9, RGB(128, 0, 128), kWhite},
    {"10", " 10", 10, RGB(0, 0, 255), RGB(255, 0, 0)},
    {"11", " 11", 11, RGB(0, 255, 255), kNone},
    {"12", " 12", 12, RGB(128, 0, 0), kWhite},
    {"1A", " 1A", 1, RGB(255, 0, 0), kWhite},
    {"  7  ", "  7", 7, RGB(255, 0, 255), kNone},
    {"AE", " AE", 0, {}, {}},
    {"", "   ", 0, {}, {}},
    {"0", "  0", 0, {}, {}},
    {"13", " 13", 0, {}, {}},
    {"1.5", "1.5", 0, {}, {}},
    {"1234", "1234", 0, {}, {}},
};

// Each case builds a fresh harness and window so that a format left by an earlier case cannot leak
// in. Race 4 and entry 6 aim Colors at cell (6, 2) of entries grid 4, whose border starts at none.
TEST_F(GridPresentationTest, ColorsPaintsTheProgramNumberCellInItsNumbersColours) {
    for (const ColourCase& c : kColourCases) {
        SCOPED_TRACE(std::string("program number \"") + c.programNo + "\"");
        testsupport::WindowHarness fresh;
        app::Form1& win = fresh.make();
        forms::FlexGrid& g = win.MSFlexGrid2(4);
        g.BorderStyle = forms::kBorderNone;
        g.TextMatrix(6, 2) = "row text";
        win.ProgramNo(4, 6) = c.programNo;
        win.CurrentRace = 4;
        win.EntryIndex = 6;

        win.Colors();

        EXPECT_EQ(win.ProgramNo(4, 6).str(), c.stored);
        EXPECT_EQ(g.TextMatrix(6, 2), "row text");  // no text of its own
        const forms::CellFormat* format = g.cellFormat(6, 2);
        if (c.number == 0) {
            EXPECT_EQ(format, nullptr);
            EXPECT_EQ(g.formattedCellCount(), 0u);
        } else {
            ASSERT_NE(format, nullptr);
            // CellBackColor and CellForeColor read the current cell, so these checks hold only
            // because the current cell ends at (6, 2), as checked below.
            EXPECT_EQ(g.CellBackColor, c.back);
            EXPECT_EQ(g.CellForeColor, c.fore);
            EXPECT_EQ(format->fontName, "Bookman Old Style");
            EXPECT_EQ(format->fontSize, 10);
            EXPECT_EQ(format->fontBold, true);
            EXPECT_EQ(format->alignment, forms::kFlexAlignCenterCenter);
            EXPECT_EQ(g.formattedCellCount(), 1u);
            EXPECT_EQ(g.row(), 6);
            EXPECT_EQ(g.col(), 2);
        }
        // Only number 1 gives the grid a single border.
        EXPECT_EQ(g.BorderStyle, c.number == 1 ? forms::kBorderSingle : forms::kBorderNone);
        // Colors must leave every other entries grid, 0..23 apart from 4, without any formatted
        // cell.
        for (int k = 0; k <= 23; ++k)
            if (k != 4) {
                EXPECT_EQ(win.MSFlexGrid2(k).formattedCellCount(), 0u) << k;
            }
    }
}

TEST_F(GridPresentationTest, ColorsNeedsARaceWithAnEntriesGridAndAnEntryRowInsideIt) {
    // Race 26 is inside the tables but has no entries grid, so Colors throws, but only after
    // ProgramNo has been padded. Race 31 is outside the tables and throws too.
    w.ProgramNo(26, 3) = "1";
    w.CurrentRace = 26;  // in the tables, but no grid of that race
    w.EntryIndex = 3;
    EXPECT_THROW(w.Colors(), vb::Error);
    EXPECT_EQ(w.ProgramNo(26, 3).str(), "  1");  // stored before the grid was reached
    w.CurrentRace = 31;
    EXPECT_THROW(w.Colors(), vb::Error);
}

}  // namespace
