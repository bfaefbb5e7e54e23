// The entries grid and the driver pick list on the screen, on a card of twelve-entry races:
// a grid whose rows do not fit shows a vertical scroll bar, with the header row staying in
// place, so the twelfth entry can be seen whole; the pick list lies in front of the entry
// column and can be read and clicked across its whole width. Both are grabbed into PNG files
// under the build folder's screenshots/.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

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

// Presses Start as the user would.
void start(ShownWindow& shown) {
    auto* button = qobject_cast<QPushButton*>(shown.widgetOf(shown.window().Command1));
    ASSERT_NE(button, nullptr);
    guitest::click(button, button->rect().center());
    ASSERT_EQ(shown.window().Command1.Caption.get(), "Select Race");
}

void expectTwelfthEntryCanBeScrolledIntoView(ShownWindow& shown, int race) {
    guitest::settle();
    auto* grid = dynamic_cast<gui::GridWidget*>(shown.widgetOf(shown.window().MSFlexGrid2(race)));
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->isVisibleTo(&shown.desktop()));
    // The rows do not fit above the horizontal scroll bar: a vertical one is offered.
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

TEST(EditingOnScreen, TheTwelfthEntryOfARaceCanBeSeenWhole) {
    ShownWindow shown(twelveEntryCard());
    start(shown);
    screenshot(shown, "race-of-twelve");

    expectTwelfthEntryCanBeScrolledIntoView(shown, 1);
    screenshot(shown, "race-of-twelve-scrolled");

    // A race grid first shown later has its scroll bar too.
    auto* raceTwo = qobject_cast<QPushButton*>(shown.widgetOf(shown.window().Command2(2)));
    ASSERT_NE(raceTwo, nullptr);
    guitest::click(raceTwo, raceTwo->rect().center());
    expectTwelfthEntryCanBeScrolledIntoView(shown, 2);
}

TEST(EditingOnScreen, TheDriverPickListLiesInFrontOfTheEntryColumn) {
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
    // 1212 twips wide, and seen across the whole width, also where the entry column lies.
    EXPECT_EQ(list->width(), gui::pixels(1212));
    QWidget* canvas = shown.desktop().canvas();
    for (int x : {5, list->width() / 2, list->width() - 5}) {
        const QPoint at = list->mapTo(canvas, QPoint(x, list->height() / 3));
        QWidget* seen = canvas->childAt(at);
        EXPECT_TRUE(seen == list || list->isAncestorOf(seen)) << "at x = " << x;
    }

    // A driver picked from the list reaches the entry.
    ASSERT_GT(list->count(), 1);
    const QRect first = list->visualItemRect(list->item(0));
    guitest::click(list->viewport(), first.center());
    EXPECT_FALSE(list->isVisibleTo(&shown.desktop()));
    EXPECT_EQ(window.MSFlexGrid2(1).TextMatrix(3, 30), vb::Left(window.List2.List(0), 15));
}

}  // namespace
