// The grid on the screen: where its cells are drawn, what a click picks, and that the fixed row
// and column stay in place while the rest scrolls.

#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QScrollBar>

#include "QtEnvironment.h"
#include "forms/BasicControls.h"
#include "forms/FlexGrid.h"
#include "forms/Form.h"
#include "forms/ListBox.h"
#include "gui/GridWidget.h"
#include "gui/Look.h"

namespace {

// A grid of 30 rows and 6 columns: column 0 (fixed) 60 pixels wide, column 1 hidden, columns
// 2..5 40 pixels; every row 16 pixels high (240 twips).
class GridWidgetTest : public ::testing::Test {
  protected:
    GridWidgetTest() {
        grid.Rows = 30;
        grid.Cols = 6;
        grid.ColWidth(0) = 900;
        grid.ColWidth(1) = 0;
        for (int c = 2; c < 6; ++c) grid.ColWidth(c) = 600;
        grid.BackColor = forms::RGB(255, 255, 255);
        grid.BackColorFixed = forms::RGB(192, 192, 192);
        grid.BackColorBkg = forms::RGB(128, 128, 128);
        grid.onClick = [this] { ++clicks; };
        widget = std::make_unique<gui::GridWidget>(
            grid, [this](int row, int col) { grid.userClick(row, col); });
        widget->setFrameStyle(QFrame::NoFrame);
        widget->resize(300, 200);
        widget->show();
        guitest::settle();
    }

    forms::Form form{"Form"};
    forms::FlexGrid grid{form, "MSFlexGrid2"};
    int clicks = 0;
    std::unique_ptr<gui::GridWidget> widget;
};

gui::GridCell cell(int row, int col) {
    return gui::GridCell{row, col};
}

TEST_F(GridWidgetTest, AClickPicksTheCellUnderItSkippingHiddenColumns) {
    EXPECT_EQ(widget->clickedCell({65, 35}), cell(2, 2));    // col 2 starts at 60: col 1 hidden
    EXPECT_EQ(widget->clickedCell({105, 17}), cell(1, 3));   // first pixel of row 1
    EXPECT_EQ(widget->clickedCell({219, 100}), cell(6, 5));  // last pixel of the last column
    EXPECT_FALSE(widget->clickedCell({220, 100}).valid());   // beyond the last column
}

TEST_F(GridWidgetTest, AClickOnAHeaderPicksTheFirstScrollableCellOfItsRowOrColumn) {
    EXPECT_EQ(widget->clickedCell({10, 50}), cell(3, 1));  // fixed column: row 3
    EXPECT_EQ(widget->clickedCell({105, 3}), cell(1, 3));  // fixed row: column 3
    EXPECT_EQ(widget->clickedCell({10, 3}), cell(1, 1));   // the corner
}

TEST_F(GridWidgetTest, TheFixedRowAndColumnStayWhileTheRestScrolls) {
    ASSERT_GT(widget->verticalScrollBar()->maximum(), 5);
    widget->verticalScrollBar()->setValue(5);
    EXPECT_EQ(widget->topRow(), 6);
    EXPECT_EQ(widget->clickedCell({65, 20}), cell(6, 2));  // first row under the header
    EXPECT_EQ(widget->cellRect(0, 2).top(), 0);            // the header row stays on top
    EXPECT_EQ(widget->cellRect(6, 2).top(), 16);
    EXPECT_TRUE(widget->cellRect(3, 2).isEmpty());  // scrolled away
    EXPECT_EQ(widget->cellRect(6, 0).left(), 0);    // the fixed column stays
}

TEST_F(GridWidgetTest, TheLastRowCanBeScrolledIntoViewButNoFurther) {
    QScrollBar* bar = widget->verticalScrollBar();
    bar->setValue(bar->maximum());
    const QRect last = widget->cellRect(29, 2);
    ASSERT_FALSE(last.isEmpty());
    EXPECT_LE(last.bottom(), widget->viewport()->height() - 1);
    // One row fewer scrolled and the last row would not fit.
    EXPECT_GT(16 + (30 - (widget->topRow() - 1)) * 16, widget->viewport()->height());
}

TEST_F(GridWidgetTest, AMouseClickMakesTheCellCurrentThenRunsTheClickHandler) {
    grid.Row = 1;
    grid.Col = 1;
    guitest::click(widget->viewport(), {105, 50});
    EXPECT_EQ(grid.row(), 3);
    EXPECT_EQ(grid.col(), 3);
    EXPECT_EQ(clicks, 1);
    // Code that moves the current cell does not click.
    grid.Row = 5;
    EXPECT_EQ(clicks, 1);
}

TEST_F(GridWidgetTest, CellsAreDrawnInTheirOwnColours) {
    grid.Row = 2;
    grid.Col = 3;
    grid.CellBackColor = forms::RGB(255, 0, 0);
    grid.TextMatrix(0, 0) = "ENTRY";
    widget->gridChanged();
    const QImage image = widget->viewport()->grab().toImage();
    EXPECT_EQ(QColor(image.pixel(120, 40)), QColor(255, 0, 0));      // cell (2, 3)
    EXPECT_EQ(QColor(image.pixel(80, 40)), QColor(255, 255, 255));   // cell (2, 2)
    EXPECT_EQ(QColor(image.pixel(30, 60)), QColor(192, 192, 192));   // fixed column
    EXPECT_EQ(QColor(image.pixel(260, 60)), QColor(128, 128, 128));  // beyond the grid
}

// The width `text` takes in the grid's font (pixels, fractions kept).
qreal widthOf(const forms::FlexGrid& grid, const QString& text) {
    return QFontMetricsF(gui::fontFor(grid.FontName.get(), grid.FontSize, grid.FontBold))
        .horizontalAdvance(text);
}

// A text that does not fit its cell loses its end blanks, then most of its margins, then is
// drawn narrower as far as three quarters of its width, and only then cut.
TEST_F(GridWidgetTest, ATextTooWideForItsCellIsDrawnWholeAsFarAsItCan) {
    const QString text = QStringLiteral("WXYZ 123");
    const int width = static_cast<int>(std::ceil(widthOf(grid, text)));
    const struct {
        const char* what;
        std::string cell;
        int columnPixels;
        bool trimmed;
        bool tight;   // drawn a pixel in from the cell's left and its grid line
        qreal scale;  // 0: below 1, as the room needs
        bool whole;
    } cases[] = {
        {"fits with its margins", "WXYZ 123", width + 5, false, false, 1, true},
        {"fits once its blanks go", "  WXYZ 123  ", width + 5, true, false, 1, true},
        {"fits with the narrow margins", "WXYZ 123", width + 3, true, true, 1, true},
        {"drawn narrower", "WXYZ 123", width * 9 / 10 + 3, true, true, 0, true},
        {"too long even then", "WXYZ 123", width / 2 + 3, true, true, 0.75, false},
    };
    widget->resize(600, 200);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        grid.ColWidth(3) = c.columnPixels * 15;
        grid.TextMatrix(2, 3) = c.cell;
        widget->gridChanged();
        const QRect cell = widget->cellRect(2, 3);
        ASSERT_EQ(cell.width(), c.columnPixels);
        const gui::ShownText shown = widget->shownText(2, 3);
        EXPECT_EQ(shown.text, c.trimmed ? text : QString::fromStdString(c.cell));
        EXPECT_EQ(shown.room, c.tight ? cell.adjusted(1, 0, -2, -1) : cell.adjusted(2, 0, -3, -1));
        if (c.scale > 0) {
            EXPECT_EQ(shown.scale, c.scale);
        } else {
            EXPECT_LT(shown.scale, 1);
            EXPECT_GE(shown.scale, gui::GridWidget::kLeastTextScale);
        }
        EXPECT_EQ(widthOf(grid, shown.text) * shown.scale <= shown.room.width() + 1e-9, c.whole);
    }
}

// A column too narrow for its text takes the pixels it lacks from the columns with room to
// spare beside their own texts, those with the most first: as far as its text needs drawn
// whole where they have that much, else as much as they have. The columns together stay as
// wide as the grid lays them out, whatever room the view has beside them, and the lenders' texts
// still show whole.
TEST_F(GridWidgetTest, AColumnTooNarrowForItsTextTakesRoomFromColumnsWithRoomToSpare) {
    const QString text = QStringLiteral("WXYZ 123");
    const qreal textWidth = widthOf(grid, text);
    const int narrow = static_cast<int>(textWidth) / 2 + 3;  // cut even drawn narrowest
    const int whole = static_cast<int>(std::ceil(textWidth)) + 3;
    const int least = static_cast<int>(std::ceil(textWidth * gui::GridWidget::kLeastTextScale)) + 3;
    const int kept = static_cast<int>(std::ceil(widthOf(grid, QStringLiteral("1")))) + 5;
    const int lacking = whole - narrow;
    ASSERT_LT(narrow, least);
    ASSERT_GE(narrow + lacking / 2 + 1, least);  // the third case's text drawn whole
    const struct {
        const char* what;
        int spare2;  // of column 2, beside its text
        int spare4;  // of column 4
        int width3;  // column 3 as drawn
        int width2;
    } cases[] = {
        {"room for the whole text", lacking, lacking, whole, kept + lacking / 2},
        {"the column with the most room lends first", lacking + 10, 5, whole, kept + 10},
        {"room for the text drawn narrower", lacking / 2, 1, narrow + lacking / 2 + 1, kept},
        {"no room", 0, 0, narrow, kept},
    };
    widget->resize(600, 200);
    grid.ColWidth(3) = narrow * 15;
    grid.TextMatrix(2, 3) = text.toStdString();
    grid.TextMatrix(5, 2) = "1";
    grid.TextMatrix(7, 4) = "1";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        grid.ColWidth(2) = (kept + c.spare2) * 15;
        grid.ColWidth(4) = (kept + c.spare4) * 15;
        widget->gridChanged();
        EXPECT_EQ(widget->cellRect(2, 3).width(), c.width3);
        EXPECT_EQ(widget->cellRect(2, 2).width(), c.width2);
        EXPECT_EQ(widget->cellRect(0, 5).right() + 1,
                  60 + 2 * kept + c.spare2 + c.spare4 + narrow + 40);
        for (const gui::GridCell at : {cell(5, 2), cell(7, 4)}) {
            const gui::ShownText shown = widget->shownText(at.row, at.col);
            EXPECT_EQ(shown.scale, 1);
            EXPECT_LE(widthOf(grid, shown.text), shown.room.width());
        }
        const gui::ShownText shown = widget->shownText(2, 3);
        EXPECT_EQ(shown.text, text);
        EXPECT_EQ(widthOf(grid, shown.text) * shown.scale <= shown.room.width() + 1e-9,
                  c.width3 >= least);
    }
}

// A grid that widens to its texts draws a column as wide as its longest text where the view
// has room beside the columns; short of room, the room there is shared, the columns keep in
// sight and their texts are drawn narrower; with no room, each is as wide as its text needs
// drawn narrowest, and the grid scrolls.
TEST_F(GridWidgetTest, AGridThatWidensToItsTextsTakesTheRoomTheViewHas) {
    const QString longText = QStringLiteral("A LONG CARD NAME");
    const qreal text = widthOf(grid, longText);
    const int whole = static_cast<int>(std::ceil(text)) + 3;
    const int least = static_cast<int>(std::ceil(text * gui::GridWidget::kLeastTextScale)) + 3;
    ASSERT_GT(least, 40);
    grid.WidensToTexts = true;
    grid.TextMatrix(1, 2) = "  " + longText.toStdString();
    grid.TextMatrix(3, 5) = longText.toStdString();
    grid.TextMatrix(4, 4) = "1";  // fits
    widget->gridChanged();
    // Columns 0 to 5 are 60 + 0 + 40 * 4 pixels wide.
    const int columns = 220;
    const auto viewOf = [this](int width) {
        widget->resize(width + widget->width() - widget->viewport()->width(), 200);
        guitest::settle();
        EXPECT_EQ(widget->viewport()->width(), width);
    };
    const auto expectTextsWhole = [&] {
        for (const gui::GridCell at : {cell(1, 2), cell(3, 5)}) {
            SCOPED_TRACE("column " + std::to_string(at.col));
            widget->horizontalScrollBar()->setValue(at.col == 5 ? 4 : 0);
            const gui::ShownText shown = widget->shownText(at.row, at.col);
            EXPECT_EQ(shown.text, longText);
            EXPECT_LE(widthOf(grid, shown.text) * shown.scale, shown.room.width() + 1e-9);
        }
        widget->horizontalScrollBar()->setValue(0);
    };

    viewOf(columns + 2 * (whole - 40) + 10);
    EXPECT_EQ(widget->cellRect(0, 2).width(), whole);
    EXPECT_EQ(widget->cellRect(0, 4).width(), 40);
    EXPECT_EQ(widget->cellRect(0, 5).width(), whole);
    EXPECT_EQ(widget->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(widget->shownText(1, 2).scale, 1);
    expectTextsWhole();

    const int between = columns + (whole - 40) + (least - 40);
    viewOf(between);
    EXPECT_GE(widget->cellRect(0, 2).width(), least);
    EXPECT_LT(widget->cellRect(0, 2).width(), whole);
    EXPECT_EQ(widget->horizontalScrollBar()->maximum(), 0);
    EXPECT_LE(widget->cellRect(0, 5).right(), between - 1);
    EXPECT_FALSE(widget->cellRect(0, 5).isEmpty());
    expectTextsWhole();

    viewOf(columns);
    EXPECT_EQ(widget->cellRect(0, 2).width(), least);
    EXPECT_GT(widget->horizontalScrollBar()->maximum(), 0);
    expectTextsWhole();
}

TEST(GridWidgetPlace, TheGridTakesThePartOfItsPlaceThatCanBeSeen) {
    forms::Form form{"Form"};
    forms::FlexGrid grid{form, "MSFlexGrid2"};
    grid.Rows = 13;
    grid.Cols = 45;
    // A column of buttons in front of the grid's right part, from above its top to below it.
    forms::Frame column{form, "Frame6"};
    column.Left = 200 * 15;
    column.Top = 0;
    column.Width = 100 * 15;
    column.Height = 300 * 15;
    // A control in front that covers only part of the grid's height does not cut it.
    forms::ListBox list{form, "List2"};
    list.Left = 150 * 15;
    list.Top = 0;
    list.Width = 40 * 15;
    list.Height = 50 * 15;

    QWidget parent;
    parent.resize(280, 150);
    gui::GridWidget widget(
        grid, [](int, int) {}, &parent);
    parent.show();

    widget.setPlace(QRect(0, 10, 320, 200));
    EXPECT_EQ(widget.geometry(), QRect(0, 10, 200, 140));

    // Hidden, the column cuts nothing; a wider parent shows more of the place.
    column.Visible = false;
    parent.resize(400, 300);
    guitest::settle();
    EXPECT_EQ(widget.geometry(), QRect(0, 10, 320, 200));
}

}  // namespace
