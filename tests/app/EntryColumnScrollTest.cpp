// The entry column beside a scrolled entries grid: the scratch, entry and heat-option buttons
// of row k stand level with row k of the shown race's grid, however far it is scrolled; the
// buttons of a row scrolled under the header are hidden, so that no button stands beside
// another entry than its own. And the room the column leaves the grid: a race of twelve
// entries shows every row and every column through "PR" whole, so no scroll bar is needed.

#include <gtest/gtest.h>

#include "app/Form1.h"
#include "fixtures/CardBuilder.h"
#include "fixtures/TrackTable.h"
#include "support/WindowHarness.h"

namespace {

// Where row `row` of `grid` is drawn, in twips below the grid's top: the fixed rows, then the
// rows from TopRow on, each at its drawn height. -1 for a row scrolled out of sight.
int drawnTop(const forms::FlexGrid& grid, int row) {
    if (row >= grid.fixedRows() && row < grid.topRow()) return -1;
    int top = 0;
    for (int r = 0; r < grid.fixedRows() && r < row; ++r) top += grid.rowHeight(r);
    for (int r = grid.topRow(); r < row; ++r) top += grid.rowHeight(r);
    return top;
}

class EntryColumn : public ::testing::Test {
  protected:
    void SetUp() override {
        fixtures::TypicalCard shape;
        shape.races = 2;
        shape.entries = 12;
        shape.lines = 2;
        fixtures::CardBuilder::typical(shape).writeTo(h.tablesFolder());
        fixtures::TrackTable tracks;
        tracks.add({.code = "NFLD",
                    .description = "NORTHFIELD PARK OH",
                    .size = "1/2",
                    .number = "35",
                    .par = "61",
                    .gateWidth = "8"});
        tracks.writeTo(h.paths.root());
        h.load().Command1_Click();
        ASSERT_EQ(w().Command1.Caption.get(), "Select Race");
    }
    app::Form1& w() { return h.window(); }

    // A control of the entry column's row k, in twips below the top of race `race`'s grid.
    int topInGrid(const forms::Control& control, int race) {
        return w().Frame6.Top.get() + control.Top.get() - w().MSFlexGrid2(race).Top.get();
    }

    // Every row in sight has its buttons beside it, standing as they stand unscrolled (their
    // top 60 twips below the row's: the header row is 240 twips, the first buttons stand 300
    // down the column); the rows above `firstInSight` have none.
    void expectLevel(int race, int firstInSight, bool options = false) {
        const forms::FlexGrid& grid = w().MSFlexGrid2(race);
        for (int k = 1; k <= 12; ++k) {
            SCOPED_TRACE(k);
            const bool inSight = k >= firstInSight;
            EXPECT_EQ(w().Command4(k).Visible.get(), inSight);
            EXPECT_EQ(w().Command9(k).Visible.get(), inSight);
            EXPECT_EQ(w().Option1(k).Visible.get(), inSight && options);
            if (!inSight) continue;
            for (const forms::Control* c : {static_cast<const forms::Control*>(&w().Command4(k)),
                                            static_cast<const forms::Control*>(&w().Command9(k)),
                                            static_cast<const forms::Control*>(&w().Option1(k))})
                EXPECT_EQ(topInGrid(*c, race), drawnTop(grid, k) + 60) << c->displayName();
        }
    }

    testsupport::WindowHarness h;
};

TEST_F(EntryColumn, StandsLevelWithTheRowsOfTheShownRaceAsItsGridScrolls) {
    forms::FlexGrid& race1 = w().MSFlexGrid2(1);
    expectLevel(1, 1);

    ASSERT_TRUE(race1.viewScrolled(2));
    expectLevel(1, 2);
    ASSERT_TRUE(race1.viewScrolled(12));
    expectLevel(1, 12);

    // The grid of a race not shown scrolls without moving the column.
    ASSERT_TRUE(w().MSFlexGrid2(2).viewScrolled(3));
    expectLevel(1, 12);

    // Each race shown brings the column beside its own grid as that grid stands.
    w().Command2_Click(2);
    expectLevel(2, 3);
    w().Command6_Click();  // "<" back to race 1
    expectLevel(1, 12);

    ASSERT_TRUE(race1.viewScrolled(1));
    expectLevel(1, 1);
}

TEST_F(EntryColumn, TheHeatOptionsShowOnlyBesideTheRowsInSight) {
    ASSERT_TRUE(w().MSFlexGrid2(1).viewScrolled(2));
    w().HeatTool_Click();
    expectLevel(1, 2, true);
    ASSERT_TRUE(w().MSFlexGrid2(1).viewScrolled(1));
    expectLevel(1, 1, true);
    w().HeatTool_Click();
    expectLevel(1, 1, false);
}

// The shown race's grid has room for its twelve rows and its columns through "PR" (the last
// that holds anything) inside its border, left of the entry column, whose buttons end inside
// the window. Worked out from the layout: the columns through "PR" are 15215 twips wide and
// the border 15 on each side, so the column stands at 15245; the header row and twelve rows
// of 320 are 4080 high, 4110 with the border, in the grid's 4150; the buttons, 435 and 450
// wide, end at 16130, the inside of a window 16250 wide with borders of 60.
TEST_F(EntryColumn, TheShownRaceFitsLeftOfTheColumnWithoutScrolling) {
    for (int race : {1, 2}) {
        SCOPED_TRACE(race);
        w().Command2_Click(race);
        const forms::FlexGrid& grid = w().MSFlexGrid2(race);
        ASSERT_TRUE(grid.Visible.get());
        EXPECT_FALSE(grid.TextMatrix(12, 0).empty());

        EXPECT_EQ(grid.usedCols(), 33);
        int columns = 0;
        for (int c = 0; c < grid.usedCols(); ++c) columns += grid.colWidth(c);
        EXPECT_EQ(columns, 15215);
        EXPECT_EQ(grid.borderWidth(), 15);
        EXPECT_EQ(w().Frame6.Left.get(), 15245);
        EXPECT_LE(grid.Left.get() + grid.borderWidth() + columns + grid.borderWidth(),
                  w().Frame6.Left.get());

        int rows = 0;
        for (int r = 0; r < grid.rows(); ++r) rows += grid.rowHeight(r);
        EXPECT_EQ(rows, 4080);
        EXPECT_LE(grid.borderWidth() + rows + grid.borderWidth(), grid.Height.get());

        EXPECT_EQ(w().ScaleWidth.get(), 16130);
        for (int k = 1; k <= 12; ++k) {
            SCOPED_TRACE(k);
            for (const forms::Control* c : {static_cast<const forms::Control*>(&w().Command4(k)),
                                            static_cast<const forms::Control*>(&w().Command9(k))})
                EXPECT_LE(w().Frame6.Left.get() + c->Left.get() + c->Width.get(),
                          w().ScaleWidth.get())
                    << c->displayName();
            EXPECT_GE(w().Command4(k).Left.get(), 0);
            EXPECT_LE(w().Command4(k).Left.get() + w().Command4(k).Width.get(),
                      w().Command9(k).Left.get());
        }
    }
}

}  // namespace
