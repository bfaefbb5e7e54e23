// Buttons beside grid rows, on the screen: each line button stands level with its line of the
// detail grid, and each entry and scratch button with its entry's row of a twelve-entry race,
// before and after the grid is scrolled as the user scrolls it. Where a button stands is read
// from its widget and where a row is drawn from the grid widget, both on the window's canvas.
// The line buttons stand whole inside the window, beside the detail grid's scroll bar, and
// another entry's lines open from their first row and column. The screens are grabbed into
// PNG files under the build folder's screenshots/.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QScrollBar>

#include "QtEnvironment.h"
#include "ScreenPictures.h"
#include "WindowTestSupport.h"
#include "gui/GridWidget.h"
#include "gui/Look.h"

namespace {

using guitest::screenshot;
using guitest::ShownWindow;

// The demo card's shape with `entries` entries of `lines` past lines in each race.
fixtures::CardBuilder card(int entries, int lines) {
    fixtures::TypicalCard shape = demo::demoShape();
    shape.races = 2;
    shape.entries = entries;
    shape.lines = lines;
    return fixtures::CardBuilder::typical(shape);
}

void click(ShownWindow& shown, forms::Control& control) {
    auto* button = qobject_cast<QPushButton*>(shown.widgetOf(control));
    ASSERT_NE(button, nullptr);
    guitest::click(button, button->rect().center());
}

gui::GridWidget* gridWidget(ShownWindow& shown, forms::FlexGrid& grid) {
    guitest::settle();
    return dynamic_cast<gui::GridWidget*>(shown.widgetOf(grid));
}

// Presses Start, then the first entry's button: the detail grid that shows its lines.
gui::GridWidget* firstEntrysLines(ShownWindow& shown) {
    click(shown, shown.window().Command1);
    click(shown, shown.window().Command9(1));
    return gridWidget(shown, shown.window().MSFlexGrid1(25));
}

// Scrolls the grid by its scroll bar, as the user would, to show `topRow` first.
void scrollTo(gui::GridWidget* grid, int topRow) {
    grid->verticalScrollBar()->setValue(topRow - 1);
    guitest::settle();
    ASSERT_EQ(grid->topRow(), topRow);
}

// Whether row `row` of the grid is drawn whole in its view: as high as its edges, the sums of
// the heights before and through it rounded to pixels, lie apart.
bool rowWholeInSight(const gui::GridWidget* grid, const forms::FlexGrid& model, int row) {
    const QRect cell = grid->cellRect(row, 1);
    if (cell.isEmpty()) return false;
    int before = 0;
    for (int r = 0; r < row; ++r) before += model.rowHeight(r);
    return cell.height() == gui::pixels(before + model.rowHeight(row)) - gui::pixels(before);
}

struct RowButtons {
    int row;
    std::vector<forms::Control*> buttons;
};

// Every button of `rows` is seen exactly while its row is in sight (rows `firstInSight` to
// `lastInSight`), and then stands level with it: its middle lies within the row as drawn, and
// its top stands `offset` pixels below the row's top, the same for every row before and after
// scrolling. (Seen while its row is in sight: the last line buttons stand past the lower edge
// of their frame just where the grid's view ends.)
void expectLevel(ShownWindow& shown, const forms::FlexGrid& model, gui::GridWidget* grid,
                 const std::vector<RowButtons>& rows, int firstInSight, int lastInSight,
                 int offset) {
    QWidget* canvas = shown.desktop().canvas();
    for (const RowButtons& r : rows) {
        SCOPED_TRACE("row " + std::to_string(r.row));
        const bool inSight = r.row >= firstInSight && r.row <= lastInSight;
        const QRect cell = grid->cellRect(r.row, 1);
        EXPECT_EQ(!cell.isEmpty(), inSight);
        for (forms::Control* control : r.buttons) {
            SCOPED_TRACE(control->displayName());
            QWidget* button = shown.widgetOf(*control);
            ASSERT_NE(button, nullptr);
            // Seen: shown, and within its frame (a button past the frame's edge is cut off).
            const bool seen = button->isVisibleTo(&shown.desktop()) &&
                              button->parentWidget()->rect().intersects(button->geometry());
            EXPECT_EQ(seen, inSight);
            if (!inSight) continue;
            // The row's top edge as drawn (a row in sight is never cut at its top) and its
            // drawn height, which the grid's view may cut at the bottom.
            const int rowTop = grid->viewport()->mapTo(canvas, cell.topLeft()).y();
            const int rowHeight = gui::pixels(model.rowHeight(r.row));
            const int buttonTop = button->mapTo(canvas, QPoint(0, 0)).y();
            const int middle = buttonTop + button->height() / 2;
            EXPECT_GE(middle, rowTop);
            EXPECT_LE(middle, rowTop + rowHeight);
            // Rows of 320 twips are 21 1/3 pixels: edges rounded apart differ by a pixel.
            EXPECT_NEAR(buttonTop - rowTop, offset, 1);
        }
    }
}

TEST(RowButtonsOnScreen, EachLineButtonStandsLevelWithItsLineBeforeAndAfterScrolling) {
    ShownWindow shown(card(8, 14));
    app::Form1& window = shown.window();
    click(shown, window.Command1);
    ASSERT_EQ(window.Command1.Caption.get(), "Select Race");
    click(shown, window.Command9(1));
    ASSERT_EQ(window.DetailEntry, 1);
    gui::GridWidget* detail = gridWidget(shown, window.MSFlexGrid1(25));
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->isVisibleTo(&shown.desktop()));

    // Lines 1..13 have buttons; the rows in sight are those the grid's view shows.
    std::vector<RowButtons> rows;
    for (int k = 1; k <= 13; ++k) rows.push_back({k, {&window.Command3(k)}});
    const auto lastRowInSight = [&] {
        int last = detail->topRow();
        while (last + 1 < 16 && !detail->cellRect(last + 1, 1).isEmpty()) ++last;
        return last;
    };
    screenshot(shown, "line-buttons");
    ASSERT_GE(lastRowInSight(), 6);  // the fault showed from the sixth line on
    expectLevel(shown, window.MSFlexGrid1(25), detail, rows, 1, lastRowInSight(), 0);

    QScrollBar* down = detail->verticalScrollBar();
    ASSERT_GE(down->maximum(), 2);
    scrollTo(detail, 3);
    EXPECT_EQ(window.MSFlexGrid1(25).topRow(), 3);
    screenshot(shown, "line-buttons-scrolled");
    expectLevel(shown, window.MSFlexGrid1(25), detail, rows, 3, lastRowInSight(), 0);

    // A line button still chooses the line it stands beside.
    const std::string caption = window.Command3(5).Caption;
    EXPECT_EQ(caption, window.MSFlexGrid1(25).TextMatrix(5, 39));

    scrollTo(detail, 1);
    expectLevel(shown, window.MSFlexGrid1(25), detail, rows, 1, lastRowInSight(), 0);
}

// Every line button shown stands whole across inside the window, and whole wherever its line
// is whole in sight; the detail grid's vertical scroll bar lies left of the buttons, where every
// click along it reaches it.
TEST(RowButtonsOnScreen, TheLineButtonsStandWholeBesideAReachableScrollBar) {
    ShownWindow shown(card(8, 14));
    app::Form1& window = shown.window();
    gui::GridWidget* detail = firstEntrysLines(shown);
    ASSERT_NE(detail, nullptr);
    screenshot(shown, "line-buttons-whole");

    QWidget* canvas = shown.desktop().canvas();
    int seenButtons = 0;
    for (int k = 0; k <= 13; ++k) {
        SCOPED_TRACE("line button " + std::to_string(k));
        QWidget* button = shown.widgetOf(window.Command3(k));
        ASSERT_NE(button, nullptr);
        const QRect inFrame = button->geometry();
        const QRect frame = button->parentWidget()->rect();
        if (!button->isVisibleTo(&shown.desktop()) || !frame.intersects(inFrame)) continue;
        ++seenButtons;
        // Whole across: inside its frame and inside the window, right of the detail grid.
        EXPECT_GE(inFrame.left(), 0);
        EXPECT_LE(inFrame.right(), frame.right());
        const QRect onCanvas(button->mapTo(canvas, QPoint(0, 0)), button->size());
        EXPECT_GE(onCanvas.left(), 0);
        EXPECT_LE(onCanvas.right(), canvas->width() - 1);
        EXPECT_GT(onCanvas.left(), detail->geometry().right());
        // Whole down in its frame, and with nothing over it beside a line in sight (its
        // rounded corners take the colour of what lies behind).
        EXPECT_LE(inFrame.bottom(), frame.bottom());
        if (k > 0 && !rowWholeInSight(detail, window.MSFlexGrid1(25), k)) continue;
        EXPECT_EQ(guitest::WidgetInWindow(shown, button)
                      .coveredPixels(button->rect().adjusted(2, 2, -2, -2)),
                  0);
    }
    EXPECT_GE(seenButtons, 12);  // "X" and the lines in sight

    QScrollBar* down = detail->verticalScrollBar();
    ASSERT_TRUE(down->isVisibleTo(detail));
    ASSERT_GT(down->maximum(), 0);
    const QRect bar(down->mapTo(canvas, QPoint(0, 0)), down->size());
    EXPECT_TRUE(canvas->rect().contains(bar));
    for (int y = 2; y < down->height() - 2; y += 10) {
        SCOPED_TRACE("y " + std::to_string(y));
        EXPECT_TRUE(guitest::reaches(shown, down, bar.topLeft() + QPoint(down->width() / 2, y)));
    }
    EXPECT_EQ(guitest::WidgetInWindow(shown, down).coveredPixels(down->rect()), 0);

    // The user scrolls with its arrow: the detail and its buttons follow.
    guitest::click(down, QPoint(down->width() / 2, down->height() - down->width() / 2));
    guitest::settle();
    EXPECT_EQ(window.MSFlexGrid1(25).topRow(), 2);
    EXPECT_FALSE(shown.widgetOf(window.Command3(1))->isVisibleTo(&shown.desktop()));
}

// Another entry's lines open from their first row and first column, with the entry's name in
// sight, however the user had scrolled the lines shown before.
TEST(RowButtonsOnScreen, AnotherEntrysLinesOpenFromTheirFirstRowAndColumn) {
    ShownWindow shown(card(8, 14));
    app::Form1& window = shown.window();
    gui::GridWidget* detail = firstEntrysLines(shown);
    ASSERT_NE(detail, nullptr);

    // Down and across, with the scroll bars.
    scrollTo(detail, 4);
    QScrollBar* across = detail->horizontalScrollBar();
    ASSERT_GT(across->maximum(), 3);
    across->setValue(across->maximum());
    guitest::settle();
    ASSERT_GT(window.MSFlexGrid1(25).leftCol(), 1);
    ASSERT_EQ(window.MSFlexGrid1(25).topRow(), 4);
    screenshot(shown, "first-entry-lines-scrolled");

    click(shown, window.Command9(2));
    detail = gridWidget(shown, window.MSFlexGrid1(25));
    ASSERT_NE(detail, nullptr);
    screenshot(shown, "second-entry-lines");
    EXPECT_EQ(detail->topRow(), 1);
    EXPECT_EQ(detail->leftCol(), 1);
    EXPECT_EQ(detail->verticalScrollBar()->value(), 0);
    EXPECT_EQ(across->value(), 0);
    // The title column with the entry's name, and its first line's date, are drawn.
    EXPECT_FALSE(detail->cellRect(1, 0).isEmpty());
    EXPECT_FALSE(detail->cellRect(1, 1).isEmpty());
    EXPECT_EQ(window.MSFlexGrid1(25).TextMatrix(1, 0), window.HorseName(1, 2).str());
    std::vector<RowButtons> rows;
    for (int k = 1; k <= 13; ++k) rows.push_back({k, {&window.Command3(k)}});
    int last = detail->topRow();
    while (last + 1 < 16 && !detail->cellRect(last + 1, 1).isEmpty()) ++last;
    expectLevel(shown, window.MSFlexGrid1(25), detail, rows, 1, last, 0);
}

TEST(RowButtonsOnScreen, EachEntryButtonStandsLevelWithItsEntryBeforeAndAfterScrolling) {
    ShownWindow shown(card(12, 3));
    app::Form1& window = shown.window();
    click(shown, window.Command1);
    ASSERT_EQ(window.Command1.Caption.get(), "Select Race");
    gui::GridWidget* grid = gridWidget(shown, window.MSFlexGrid2(1));
    ASSERT_NE(grid, nullptr);

    std::vector<RowButtons> rows;
    for (int k = 1; k <= 12; ++k) rows.push_back({k, {&window.Command4(k), &window.Command9(k)}});
    // The buttons stand 60 twips (4 pixels) below their rows' tops, less the grid's one-pixel
    // frame: the header row is 240 twips high, the first buttons 300 twips down the column.
    constexpr int kOffset = 3;
    screenshot(shown, "entry-buttons");
    expectLevel(shown, window.MSFlexGrid2(1), grid, rows, 1, 12, kOffset);

    // The grid made lower than its twelve rows, so that they scroll; the entry column's
    // lower buttons then stand beside no row, so only the rows that stay in sight are looked
    // at.
    shown.frontEnd->userAction([&window] {
        for (int race = 1; race <= 2; ++race) window.MSFlexGrid2(race).Height = 3000;
    });
    grid = gridWidget(shown, window.MSFlexGrid2(1));
    int last = 1;
    while (last < 12 && rowWholeInSight(grid, window.MSFlexGrid2(1), last + 1)) ++last;
    ASSERT_GE(last, 6);
    ASSERT_LT(last, 12);
    rows.resize(static_cast<std::size_t>(last - 1));  // rows 1 .. last - 1
    expectLevel(shown, window.MSFlexGrid2(1), grid, rows, 1, last - 1, kOffset);

    scrollTo(grid, 2);
    EXPECT_EQ(window.MSFlexGrid2(1).topRow(), 2);
    screenshot(shown, "entry-buttons-scrolled");
    expectLevel(shown, window.MSFlexGrid2(1), grid, rows, 2, last - 1, kOffset);

    // Another race and back: the column stands by the grid on screen as it stands.
    click(shown, window.Command2(2));
    grid = gridWidget(shown, window.MSFlexGrid2(2));
    ASSERT_NE(grid, nullptr);
    expectLevel(shown, window.MSFlexGrid2(2), grid, rows, 1, last - 1, kOffset);
    click(shown, window.Command6);  // "<"
    grid = gridWidget(shown, window.MSFlexGrid2(1));
    expectLevel(shown, window.MSFlexGrid2(1), grid, rows, 2, last - 1, kOffset);
}

}  // namespace
