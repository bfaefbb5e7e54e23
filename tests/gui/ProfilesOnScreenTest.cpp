// The betting profile and the tracks profile on the screen, chosen from their menu items over
// an archive of recorded cards: what the user sees (grabbed into PNG files under the build
// folder's screenshots/) and the track list the user picks from.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "GridTexts.h"
#include "ScreenPictures.h"
#include "gui/GridWidget.h"
#include "gui/Look.h"

namespace {

using guitest::screenshot;
using guitest::ShownWindow;

std::string right(const std::string& text, std::size_t width) {
    return std::string(width - text.size(), ' ') + text;
}

// A recorded card in the archive's columns: key, races, S1-S4 wins, eleven payoff totals,
// three superfecta totals and the superfecta races.
std::string card(const std::string& base, const std::string& races, const std::string& win) {
    std::string line = right(base, 14) + right(races, 3) + right("2", 5) + right("1", 5) +
                       right("1", 5) + right("0", 5) + right(win, 9);
    for (int k = 0; k < 10; ++k) line += right(".00", 9);
    for (int k = 0; k < 3; ++k) line += right(".00", 10);
    return line + right("1", 3);
}

void writeArchive(ShownWindow& shown) {
    shown.harness.writeWorkFile("HRA.ini", card("NFLD_20240601", "9", "24.60") + "\r\n" +
                                               card("PCD_20240602", "10", "8.40") + "\r\n" +
                                               card("NFLD_20240603", "8", "31.20") + "\r\n");
    shown.harness.writeWorkFile("TrackEditor.ini", "NFLD" + std::string(32, ' ') + "1/2\r\nPCD" +
                                                       std::string(33, ' ') + "5/8\r\n");
}

void choose(ShownWindow& shown, forms::Menu& item) {
    QAction* action = shown.desktop().menus().actionOf(item);
    ASSERT_NE(action, nullptr) << item.displayName();
    action->trigger();
}

// The archive of `tracks` cards, one at each of NFLD, T1, T2, ...
void writeTracks(ShownWindow& shown, int tracks) {
    std::string archive;
    for (int k = 0; k < tracks; ++k)
        archive += card((k == 0 ? std::string("NFLD") : "T" + std::to_string(k)) + "_20240601", "9",
                        "24.60") +
                   "\r\n";
    shown.harness.writeWorkFile("HRA.ini", archive);
}

// The track list's widget, checked to lie whole inside its frame, and its frame inside the
// window.
QListWidget* shownTrackList(ShownWindow& shown) {
    auto* list = qobject_cast<QListWidget*>(shown.widgetOf(shown.window().List1));
    if (!list) return nullptr;
    QWidget* frame = list->parentWidget();
    EXPECT_TRUE(list->isVisibleTo(&shown.desktop()));
    EXPECT_TRUE(frame->rect().contains(list->geometry())) << "the list is cut off by its frame";
    EXPECT_TRUE(shown.desktop().canvas()->rect().contains(frame->geometry()))
        << "the frame is cut off by the window";
    EXPECT_EQ(guitest::WidgetInWindow(shown, list).coveredPixels(list->rect()), 0);
    return list;
}

// Whether item `k` of a list is seen whole in the list.
bool itemShown(QListWidget* list, int k) {
    const QRect item = list->visualItemRect(list->item(k));
    return !item.isEmpty() && list->viewport()->rect().contains(item);
}

TEST(ProfilesOnScreen, AllTracksShowsTheProfileGrid) {
    ShownWindow shown(false);
    writeArchive(shown);
    app::Form1& window = shown.window();
    choose(shown, window.ALL);
    auto* grid = dynamic_cast<gui::GridWidget*>(shown.widgetOf(window.MSFlexGrid3));
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisibleTo(&shown.desktop()));
    EXPECT_EQ(shown.desktop().windowTitle(), QStringLiteral("Betting Profile"));
    EXPECT_EQ(window.MSFlexGrid3.TextMatrix(9, 0), " 3 Race Cards");
    QAction* print = shown.desktop().menus().actionOf(window.Print2);
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->isVisible());
    screenshot(shown, "betting-profile");

    print->trigger();
    EXPECT_TRUE(std::filesystem::exists(shown.harness.paths.workFile("Profile Results.txt")));
}

// The betting profile's first column (card names, the labels of the summary rows) and the
// headers of both profiles show whole, in columns no narrower than the profiles give them: a
// column is as wide as its longest text needs.
TEST(ProfilesOnScreen, TheProfilesShowTheirFirstColumnAndHeadersWhole) {
    ShownWindow shown(false);
    // Card names as long as the archive's key holds, and figures as wide as their fields.
    shown.harness.writeWorkFile("HRA.ini", card("NFLD_20240615", "12", "24.60") + "\r\n" +
                                               card("WOODB_20240616", "11", "1234.40") + "\r\n" +
                                               card("PCD_20240617", "10", "8.40") + "\r\n");
    shown.harness.writeWorkFile("TrackEditor.ini", "NFLD" + std::string(32, ' ') + "1/2\r\n");
    app::Form1& window = shown.window();
    const auto expectWhole = [&shown](forms::FlexGrid& model, int lastRow, int lastCol) {
        auto* grid = dynamic_cast<gui::GridWidget*>(shown.widgetOf(model));
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(grid->isVisibleTo(&shown.desktop()));
        guitest::settle();
        for (int row = 0; row <= lastRow; ++row) guitest::expectTextWhole(grid, model, row, 0);
        for (int col = 1; col <= lastCol; ++col) guitest::expectTextWhole(grid, model, 0, col);
        // No column narrower than its width.
        for (int col = 0; col <= lastCol; ++col) {
            const QRect cell = grid->cellRect(0, col);
            if (cell.isEmpty()) continue;  // scrolled out of sight
            EXPECT_GE(cell.width(), gui::pixels(model.colWidth(col)) - 1) << "column " << col;
        }
    };

    choose(shown, window.ALL);
    screenshot(shown, "betting-profile-whole");
    ASSERT_EQ(window.MSFlexGrid3.TextMatrix(12, 0), "WOODB_20240616");
    ASSERT_EQ(window.MSFlexGrid3.TextMatrix(8, 0), "Winning Cards");
    ASSERT_EQ(window.MSFlexGrid3.TextMatrix(0, 15), "T1/2-3-4");
    expectWhole(window.MSFlexGrid3, window.ProfileLastRow, 19);
    // The card names' column takes room the view has beside the columns.
    auto* grid = dynamic_cast<gui::GridWidget*>(shown.widgetOf(window.MSFlexGrid3));
    ASSERT_NE(grid, nullptr);
    EXPECT_GT(grid->cellRect(1, 0).width(), gui::pixels(window.MSFlexGrid3.colWidth(0)));

    choose(shown, window.Track_Profile);
    screenshot(shown, "tracks-profile-whole");
    expectWhole(window.MSFlexGrid4, 1, 9);
}

// EXIT of the track list, over a betting profile, closes the list and leaves the window as wide
// as the profile needs: its last column, "S1-2-3-4", stays whole in sight.
TEST(ProfilesOnScreen, ExitOfTheTrackListKeepsTheProfileWhole) {
    ShownWindow shown(false);
    writeArchive(shown);
    app::Form1& window = shown.window();
    choose(shown, window.ALL);
    auto* grid = dynamic_cast<gui::GridWidget*>(shown.widgetOf(window.MSFlexGrid3));
    ASSERT_NE(grid, nullptr);
    QWidget* canvas = shown.desktop().canvas();
    const int width = canvas->width();
    const auto lastColumnWhole = [&] {
        guitest::settle();
        ASSERT_EQ(window.MSFlexGrid3.TextMatrix(0, 19), "S1-2-3-4");
        const QRect cell = grid->cellRect(0, 19);
        ASSERT_FALSE(cell.isEmpty());
        // As wide as its edges, the sums of the widths before and through it, lie apart.
        int before = 0;
        for (int c = 0; c < 19; ++c) before += window.MSFlexGrid3.colWidth(c);
        EXPECT_EQ(cell.width(),
                  gui::pixels(before + window.MSFlexGrid3.colWidth(19)) - gui::pixels(before));
        EXPECT_LE(grid->viewport()->mapTo(canvas, cell.topRight()).x(), canvas->width() - 1);
    };
    lastColumnWhole();

    choose(shown, window.Select);
    QListWidget* list = shownTrackList(shown);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->item(list->count() - 1)->text(), QStringLiteral("EXIT"));
    guitest::click(list->viewport(), list->visualItemRect(list->item(list->count() - 1)).center());
    EXPECT_EQ(window.ProfileFilter, "EXIT");
    EXPECT_FALSE(list->isVisibleTo(&shown.desktop()));
    screenshot(shown, "betting-profile-after-exit");
    EXPECT_EQ(canvas->width(), width);
    EXPECT_TRUE(grid->isVisibleTo(&shown.desktop()));
    lastColumnWhole();
}

TEST(ProfilesOnScreen, ATrackPickedFromTheListShowsItsProfile) {
    ShownWindow shown(false);
    writeArchive(shown);
    app::Form1& window = shown.window();
    choose(shown, window.Select);
    auto* list = qobject_cast<QListWidget*>(shown.widgetOf(window.List1));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisibleTo(&shown.desktop()));
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("PCD"));
    screenshot(shown, "track-list");

    const QRect pcd = list->visualItemRect(list->item(1));
    guitest::click(list->viewport(), pcd.center());
    EXPECT_EQ(window.ProfileFilter, "PCD");
    EXPECT_FALSE(list->isVisibleTo(&shown.desktop()));
    EXPECT_EQ(window.MSFlexGrid3.TextMatrix(11, 0), "  PCD_20240602");
}

TEST(ProfilesOnScreen, OneTrackIsListedWithExitAndItsClickShowsItsProfile) {
    ShownWindow shown(false);
    writeTracks(shown, 1);
    app::Form1& window = shown.window();
    choose(shown, window.Select);
    QListWidget* list = shownTrackList(shown);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("NFLD"));
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("EXIT"));
    for (int k = 0; k < list->count(); ++k) EXPECT_TRUE(itemShown(list, k)) << "item " << k;
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    screenshot(shown, "track-list-one-track");

    guitest::click(list->viewport(), list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(window.ProfileFilter, "NFLD");
    EXPECT_FALSE(list->isVisibleTo(&shown.desktop()));
    auto* grid = dynamic_cast<gui::GridWidget*>(shown.widgetOf(window.MSFlexGrid3));
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisibleTo(&shown.desktop()));
    EXPECT_EQ(window.MSFlexGrid3.TextMatrix(9, 0), " 1 Race Cards");
    EXPECT_EQ(window.MSFlexGrid3.TextMatrix(11, 0), " NFLD_20240601");
}

TEST(ProfilesOnScreen, ALongTrackListEndsAtTheWindowsBottomAndScrolls) {
    ShownWindow shown(false);
    writeTracks(shown, 50);
    app::Form1& window = shown.window();
    choose(shown, window.Select);
    QListWidget* list = shownTrackList(shown);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 52);
    EXPECT_TRUE(list->verticalScrollBar()->isVisible());
    EXPECT_TRUE(itemShown(list, 0));
    EXPECT_FALSE(itemShown(list, 51));
    screenshot(shown, "track-list-long");

    list->scrollToBottom();
    ASSERT_TRUE(itemShown(list, 51));
    guitest::click(list->viewport(), list->visualItemRect(list->item(51)).center());
    EXPECT_EQ(window.ProfileFilter, "EXIT");
    EXPECT_FALSE(list->isVisibleTo(&shown.desktop()));
}

TEST(ProfilesOnScreen, NothingShowsBesideOrBelowTheTracksProfile) {
    // The demo card's race 1 with an entry's past lines shown below its grid, then the
    // summary, then the tracks profile: the race grids and the summary grid lie behind it.
    ShownWindow shown(true);
    app::Form1& window = shown.window();
    auto* start = qobject_cast<QPushButton*>(shown.widgetOf(window.Command1));
    ASSERT_NE(start, nullptr);
    guitest::click(start, start->rect().center());
    auto* entry = qobject_cast<QPushButton*>(shown.widgetOf(window.Command9(1)));
    ASSERT_NE(entry, nullptr);
    guitest::click(entry, entry->rect().center());
    choose(shown, window.SelectionResults);
    ASSERT_TRUE(window.MSFlexGrid1(0).Visible);
    choose(shown, window.Track_Profile);

    auto* grid = dynamic_cast<gui::GridWidget*>(shown.widgetOf(window.MSFlexGrid4));
    ASSERT_NE(grid, nullptr);
    screenshot(shown, "tracks-profile-after-summary");
    QWidget* canvas = shown.desktop().canvas();
    EXPECT_EQ(grid->geometry(), canvas->rect());
    EXPECT_EQ(guitest::WidgetInWindow(shown, grid).coveredPixels(grid->rect()), 0);
    // Along the right edge and the bottom edge every click reaches the tracks grid.
    const QRect inside = canvas->rect();
    for (int y = 0; y < inside.height(); y += 10)
        EXPECT_TRUE(guitest::reaches(shown, grid, QPoint(inside.right(), y))) << "y " << y;
    for (int x = 0; x < inside.width(); x += 10)
        EXPECT_TRUE(guitest::reaches(shown, grid, QPoint(x, inside.bottom()))) << "x " << x;
}

TEST(ProfilesOnScreen, TracksProfileShowsItsGridAndMainScreenLeadsBack) {
    ShownWindow shown(false);
    writeArchive(shown);
    app::Form1& window = shown.window();
    choose(shown, window.Track_Profile);
    auto* grid = dynamic_cast<gui::GridWidget*>(shown.widgetOf(window.MSFlexGrid4));
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisibleTo(&shown.desktop()));
    EXPECT_EQ(shown.desktop().windowTitle(), QStringLiteral("Tracks Profile"));
    EXPECT_EQ(window.MSFlexGrid4.TextMatrix(1, 0), "NFLD");
    screenshot(shown, "tracks-profile");

    choose(shown, window.MainScreen);
    EXPECT_FALSE(grid->isVisibleTo(&shown.desktop()));
}

}  // namespace
