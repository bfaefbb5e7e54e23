// The demo card on the screen: the main window after start-up and after a Start run, grabbed
// into PNG files under the build folder's screenshots/ (to be looked at), and what the user
// then sees and can click.

#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "QtEnvironment.h"
#include "ScreenPictures.h"
#include "WindowTestSupport.h"
#include "gui/GridWidget.h"

namespace {

using guitest::inkIn;
using guitest::screenshot;
using guitest::ShownWindow;

// The number of distinct colours in a picture (a blank one has one or two).
std::size_t colourCount(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) colours.insert(image.pixel(x, y));
    return colours.size();
}

// Where a widget is in the window's picture.
QRect placeIn(ShownWindow& shown, QWidget* widget) {
    return QRect(widget->mapTo(&shown.desktop(), QPoint(0, 0)), widget->size());
}

TEST(StartRunOnScreen, TheWindowAfterStartUpIsNotBlank) {
    ShownWindow shown(true);
    const QImage image = screenshot(shown, "startup");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), shown.desktop().size());
    EXPECT_GT(colourCount(image), 8u);
    // The race grid's headers are drawn.
    QWidget* grid = shown.widgetOf(shown.window().MSFlexGrid2(1));
    EXPECT_GT(inkIn(image, placeIn(shown, grid).adjusted(0, 0, 0, -200)), 200);
}

TEST(StartRunOnScreen, TheWindowAfterAStartRunShowsRaceOne) {
    ShownWindow shown(true);
    app::Form1& window = shown.window();
    auto* start = qobject_cast<QPushButton*>(shown.widgetOf(window.Command1));
    ASSERT_NE(start, nullptr);
    guitest::click(start, start->rect().center());

    EXPECT_EQ(window.Command1.Caption.get(), "Select Race");
    EXPECT_EQ(start->text(), QStringLiteral("Select Race"));
    EXPECT_FALSE(start->isEnabled());
    auto* raceTwo = qobject_cast<QPushButton*>(shown.widgetOf(window.Command2(2)));
    ASSERT_NE(raceTwo, nullptr);
    EXPECT_TRUE(raceTwo->isVisibleTo(&shown.desktop()));

    const QImage image = screenshot(shown, "after-start");
    EXPECT_GT(colourCount(image), 16u);
    // The entries of race 1 fill the rows below the grid's header.
    auto* grid = dynamic_cast<gui::GridWidget*>(shown.widgetOf(window.MSFlexGrid2(1)));
    ASSERT_NE(grid, nullptr);
    const QRect firstEntry = grid->cellRect(1, 0);
    ASSERT_FALSE(firstEntry.isEmpty());
    const QPoint corner = grid->viewport()->mapTo(&shown.desktop(), firstEntry.topLeft());
    EXPECT_GT(inkIn(image, QRect(corner, firstEntry.size()).adjusted(1, 1, -1, -1)), 20);
    EXPECT_FALSE(window.MSFlexGrid2(1).TextMatrix(1, 0).get().empty());
}

TEST(StartRunOnScreen, ARaceButtonShowsItsRace) {
    ShownWindow shown(true);
    app::Form1& window = shown.window();
    auto* start = qobject_cast<QPushButton*>(shown.widgetOf(window.Command1));
    guitest::click(start, start->rect().center());
    auto* raceThree = qobject_cast<QPushButton*>(shown.widgetOf(window.Command2(3)));
    ASSERT_NE(raceThree, nullptr);
    guitest::click(raceThree, raceThree->rect().center());
    EXPECT_EQ(window.Label3.Caption.get(), "3");
    auto* label = qobject_cast<QLabel*>(shown.widgetOf(window.Label3));
    EXPECT_EQ(label->text(), QStringLiteral("3"));
    QWidget* grid = shown.desktop().existingWidget(window.MSFlexGrid2(3));
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisibleTo(&shown.desktop()));
    EXPECT_FALSE(
        shown.desktop().existingWidget(window.MSFlexGrid2(1))->isVisibleTo(&shown.desktop()));
    screenshot(shown, "race-3");
}

TEST(StartRunOnScreen, AClickOnAnEntrysDriverCellOpensTheDriverList) {
    ShownWindow shown(true);
    app::Form1& window = shown.window();
    auto* start = qobject_cast<QPushButton*>(shown.widgetOf(window.Command1));
    guitest::click(start, start->rect().center());
    auto* grid = dynamic_cast<gui::GridWidget*>(shown.widgetOf(window.MSFlexGrid2(1)));
    ASSERT_NE(grid, nullptr);
    const QRect driverCell = grid->cellRect(3, 30);
    ASSERT_FALSE(driverCell.isEmpty());
    guitest::click(grid->viewport(), driverCell.center());
    EXPECT_EQ(window.DriverPickRow, 3);
    auto* list = qobject_cast<QListWidget*>(shown.widgetOf(window.List2));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisibleTo(&shown.desktop()));
    ASSERT_GT(list->count(), 1);
    EXPECT_EQ(list->item(list->count() - 1)->text(), QStringLiteral("EXIT"));
    screenshot(shown, "driver-list");
    // The list lies over the right end of the race grid, so the user can pick from it.
    QWidget* canvas = shown.desktop().canvas();
    const QPoint inList = list->mapTo(canvas, QPoint(10, list->height() / 2));
    QWidget* seen = canvas->childAt(inList);
    EXPECT_TRUE(seen == list || list->isAncestorOf(seen))
        << "the driver list lies under "
        << (grid->isAncestorOf(seen) ? "the race grid" : "another control");
}

}  // namespace
