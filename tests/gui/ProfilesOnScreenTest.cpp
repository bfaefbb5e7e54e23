// The betting profile and the tracks profile on the screen, chosen from their menu items over
// an archive of recorded cards: what the user sees (grabbed into PNG files under the build
// folder's screenshots/) and the track list the user picks from.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QListWidget>

#include "QtEnvironment.h"
#include "WindowTestSupport.h"
#include "gui/GridWidget.h"

#ifndef TROTWISE_SCREENSHOT_DIR
#error "the build passes the folder of the screenshots in TROTWISE_SCREENSHOT_DIR"
#endif

namespace {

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

void screenshot(ShownWindow& shown, const std::string& name) {
    guitest::settle();
    const QImage image = shown.desktop().grab().toImage();
    const std::filesystem::path folder(TROTWISE_SCREENSHOT_DIR);
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(image.save(QString::fromStdString((folder / (name + ".png")).string()), "PNG"));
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
