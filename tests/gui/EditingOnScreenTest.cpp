// The entries grid and the driver pick list on the screen, on a card of twelve-entry races:
// at the window's own size a race's twelve rows and its columns through "PR" show whole with no
// scroll bar over them; a grid too low for its rows shows a vertical scroll bar, with the
// header row staying in place, so the twelfth entry can be seen whole; the pick list lies in
// front of the entry column, as wide as its longest line, and can be read and clicked across
// its whole width. Both are grabbed into PNG files under the build folder's screenshots/.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

#include "QtEnvironment.h"
#include "ScreenPictures.h"
#include "WindowTestSupport.h"
#include "gui/GridWidget.h"
#include "gui/Look.h"
#include "vb/Text.h"

namespace {

using guitest::screenshot;
using guitest::ShownWindow;

// The demo card's shape with twelve entries in each of its races.
fixtures::CardBuilder twelveEntryCard() {
    fixtures::TypicalCard shape = demo::demoShape();
    shape.races = 3;
    shape.entries = 12;
    return fixtures::CardBuilder::typical(shape);
}

// Presses the button as the user would.
void clickButton(ShownWindow& shown, forms::Control& control) {
    auto* button = qobject_cast<QPushButton*>(shown.widgetOf(control));
    ASSERT_NE(button, nullptr) << control.displayName();
    guitest::click(button, button->rect().center());
}

// Presses Start as the user would.
void start(ShownWindow& shown) {
    clickButton(shown, shown.window().Command1);
    ASSERT_EQ(shown.window().Command1.Caption.get(), "Select Race");
}

void expectTwelfthEntryCanBeScrolledIntoView(ShownWindow& shown, int race) {
    guitest::settle();
    auto* grid = dynamic_cast<gui::GridWidget*>(shown.widgetOf(shown.window().MSFlexGrid2(race)));
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->isVisibleTo(&shown.desktop()));
    // The rows do not fit: a vertical scroll bar is offered (which leaves "PR" no room, so
    // a horizontal one comes with it).
    QScrollBar* down = grid->verticalScrollBar();
    EXPECT_TRUE(down->isVisibleTo(grid));
    ASSERT_GT(down->maximum(), 0);
    down->setValue(down->maximum());
    guitest::settle();
    const QRect twelfth = grid->cellRect(12, 0);
    ASSERT_FALSE(twelfth.isEmpty());
    EXPECT_LE(twelfth.bottom(), grid->viewport()->height() - 1);
    EXPECT_EQ(twelfth.height(), grid->cellRect(12, 2).height());
    // The header row stays on top.
    EXPECT_EQ(grid->cellRect(0, 0).top(), 0);
    EXPECT_EQ(grid->clickedCell(QPoint(5, grid->cellRect(12, 0).center().y())).row, 12);
}

// How many pixels line `at` takes on the screen, among lines of `extent(k)` twips each: its
// edges are the sums of the extents before them, rounded to pixels.
template <class Extent>
int drawnPixels(int at, Extent extent) {
    int before = 0;
    for (int k = 0; k < at; ++k) before += extent(k);
    return gui::pixels(before + extent(at)) - gui::pixels(before);
}

// Every row and every column through "PR" of the race's grid shows whole, with nothing over
// it, and the grid shows no scroll bar; the window is grabbed into screenshots/<picture>.png.
void expectWholeRaceWithoutScrollBars(ShownWindow& shown, int race, const std::string& picture) {
    guitest::settle();
    const forms::FlexGrid& model = shown.window().MSFlexGrid2(race);
    auto* grid = dynamic_cast<gui::GridWidget*>(shown.widgetOf(shown.window().MSFlexGrid2(race)));
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->isVisibleTo(&shown.desktop()));
    EXPECT_FALSE(grid->verticalScrollBar()->isVisibleTo(grid));
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisibleTo(grid));
    const guitest::WidgetInWindow seen(shown, grid);
    const auto width = [&model](int c) { return model.colWidth(c); };
    const auto height = [&model](int r) { return model.rowHeight(r); };
    for (int row = 0; row <= 12; ++row) {
        for (int col : {0, 1, 2, 30, 31, 32}) {
            SCOPED_TRACE("row " + std::to_string(row) + ", column " + std::to_string(col));
            const QRect cell = grid->cellRect(row, col);
            ASSERT_FALSE(cell.isEmpty());
            EXPECT_EQ(cell.width(), drawnPixels(col, width));
            EXPECT_EQ(cell.height(), drawnPixels(row, height));
            const QRect inGrid(grid->viewport()->mapTo(grid, cell.topLeft()), cell.size());
            EXPECT_EQ(seen.coveredPixels(inGrid), 0);
        }
    }
    // The power ratings are drawn in their column.
    const QImage image = screenshot(shown, picture);
    QWidget* canvas = shown.desktop().canvas();
    for (int row = 1; row <= 12; ++row) {
        const QRect cell = grid->cellRect(row, 32);
        const QRect onScreen(grid->viewport()->mapTo(&shown.desktop(), cell.topLeft()),
                             cell.size());
        EXPECT_GT(guitest::inkIn(image, onScreen.adjusted(1, 1, -2, -2)), 0) << "row " << row;
    }
    // The entry column begins right of the grid.
    const QWidget* column = shown.widgetOf(shown.window().Frame6);
    ASSERT_NE(column, nullptr);
    EXPECT_LE(grid->geometry().right(), column->geometry().left() - 1);
    EXPECT_EQ(grid->parentWidget(), canvas);
}

TEST(EditingOnScreen, ATwelveEntryRaceShowsEveryRowAndItsPowerRatingWhole) {
    ShownWindow shown(twelveEntryCard());
    start(shown);
    expectWholeRaceWithoutScrollBars(shown, 1, "race-of-twelve-race-1");

    // A race grid first shown later, the same.
    clickButton(shown, shown.window().Command2(2));
    expectWholeRaceWithoutScrollBars(shown, 2, "race-of-twelve-race-2");
}

TEST(EditingOnScreen, ATwelveEntryRaceStaysWholeAfterALineChoice) {
    ShownWindow shown(twelveEntryCard());
    start(shown);
    app::Form1& window = shown.window();
    clickButton(shown, window.Command9(1));
    clickButton(shown, window.Command3(2));
    ASSERT_GT(window.SelectedLine, 0);
    ASSERT_EQ(window.PowerRating(1, 1), window.MSFlexGrid1(1).TextMatrix(window.SelectedLine, 38));
    expectWholeRaceWithoutScrollBars(shown, 1, "race-of-twelve-after-a-line-choice");
}

// Start, race 2, Save, Close Race Card, Recall and View Races: race 1 shows whole, marked on the
// race strip, and race 2 can be chosen at once and shows whole too.
TEST(EditingOnScreen, ATwelveEntryRaceStaysWholeAfterARecall) {
    ShownWindow shown(twelveEntryCard());
    start(shown);
    app::Form1& window = shown.window();
    clickButton(shown, window.Command2(2));
    guitest::saveCloseAndRecall(shown);
    if (::testing::Test::HasFatalFailure()) return;
    clickButton(shown, window.Command1);
    expectWholeRaceWithoutScrollBars(shown, 1, "race-of-twelve-after-a-recall");

    // The strip marks race 1 alone: a click on race 2's button reaches it.
    for (int race = 1; race <= 3; ++race) {
        SCOPED_TRACE(race);
        QWidget* marker = shown.widgetOf(window.Check1(race));
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->isVisibleTo(&shown.desktop()), race == 1);
    }
    auto* raceTwo = qobject_cast<QPushButton*>(shown.widgetOf(window.Command2(2)));
    ASSERT_NE(raceTwo, nullptr);
    EXPECT_TRUE(raceTwo->isEnabled());
    EXPECT_TRUE(guitest::reaches(
        shown, raceTwo, raceTwo->mapTo(shown.desktop().canvas(), raceTwo->rect().center())));
    clickButton(shown, window.Command2(2));
    ASSERT_EQ(window.ShownRace, 2);
    expectWholeRaceWithoutScrollBars(shown, 2, "race-of-twelve-race-2-after-a-recall");
}

TEST(EditingOnScreen, AGridTooLowForItsRowsScrollsToTheTwelfthEntry) {
    ShownWindow shown(twelveEntryCard());
    start(shown);
    // Lower than its header and twelve rows of 320 twips (4080) with its border.
    shown.frontEnd->userAction([&shown] {
        for (int race = 1; race <= 2; ++race) shown.window().MSFlexGrid2(race).Height = 3000;
    });
    expectTwelfthEntryCanBeScrolledIntoView(shown, 1);
    screenshot(shown, "race-of-twelve-low-scrolled");

    clickButton(shown, shown.window().Command2(2));
    expectTwelfthEntryCanBeScrolledIntoView(shown, 2);
}

TEST(EditingOnScreen, TheDriverPickListShowsEveryLineWholeInFrontOfTheEntryColumn) {
    ShownWindow shown(twelveEntryCard());
    start(shown);
    app::Form1& window = shown.window();
    auto* grid = dynamic_cast<gui::GridWidget*>(shown.widgetOf(window.MSFlexGrid2(1)));
    ASSERT_NE(grid, nullptr);
    const QRect driverCell = grid->cellRect(3, 30);
    ASSERT_FALSE(driverCell.isEmpty());
    guitest::click(grid->viewport(), driverCell.center());

    auto* list = qobject_cast<QListWidget*>(shown.widgetOf(window.List2));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisibleTo(&shown.desktop()));
    screenshot(shown, "driver-pick-list");
    ASSERT_GT(list->count(), 12);

    // Every line, name and rating, is drawn whole: its text and the margins the list draws it
    // within fit into the line's place, which lies across the list's inside.
    const QFontMetrics metrics(list->font());
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    for (int k = 0; k < list->count(); ++k) {
        SCOPED_TRACE(list->item(k)->text().toStdString());
        const QRect line = list->visualItemRect(list->item(k));
        EXPECT_LE(metrics.horizontalAdvance(list->item(k)->text()) + 2 * margin, line.width());
        EXPECT_GE(line.left(), 0);
        EXPECT_LE(line.right(), list->viewport()->width() - 1);
    }
    // It grew to the left of its place, whose right edge stays at 14700 + 1212 twips, and
    // stays inside the window.
    QWidget* canvas = shown.desktop().canvas();
    EXPECT_GT(list->width(), gui::pixels(1212));
    EXPECT_EQ(list->geometry().right() + 1, gui::pixels(14700 + 1212));
    EXPECT_TRUE(canvas->rect().contains(list->geometry()));

    // Seen across the whole width, also where the entry column lies.
    for (int x : {5, list->width() / 2, list->width() - 5}) {
        const QPoint at = list->mapTo(canvas, QPoint(x, list->height() / 3));
        QWidget* seen = canvas->childAt(at);
        EXPECT_TRUE(seen == list || list->isAncestorOf(seen)) << "at x = " << x;
    }
    EXPECT_EQ(guitest::WidgetInWindow(shown, list).coveredPixels(list->rect()), 0);

    // A driver picked from the list reaches the entry.
    const QRect first = list->visualItemRect(list->item(0));
    guitest::click(list->viewport(), first.center());
    EXPECT_FALSE(list->isVisibleTo(&shown.desktop()));
    EXPECT_EQ(window.MSFlexGrid2(1).TextMatrix(3, 30), vb::Left(window.List2.List(0), 15));
}

}  // namespace
