// The pick 3-4-5-6 results window on the desktop: a second top-level window beside the main
// one, which stays usable; closing it takes it away and the next run brings a new one.

#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>

#include "QtEnvironment.h"
#include "WindowTestSupport.h"
#include "app/Form2.h"
#include "gui/Cp1252.h"
#include "gui/GridWidget.h"

#ifndef TROTWISE_SCREENSHOT_DIR
#error "the build passes the folder of the screenshots in TROTWISE_SCREENSHOT_DIR"
#endif

namespace {

using guitest::ShownWindow;

// Puts a two-race card into the form: key horses in both races, leg winners in both races and one
// exotic payoff for race 2, slot 2, with the texts stored exactly as listed, leading spaces
// included.
void fillCard(app::Form1& window) {
    // Each entry pairs a pointer to one of the form's two-dimensional string tables with the race
    // and slot index to write and the text to store there.
    struct Cell {
        vb::Array<std::string, 2>* table;
        int race;
        int slot;
        const char* text;
    };
    window.RaceCount = 2;
    // RaceCount is set before the cells are filled and matches the largest race index used below;
    // each text is assigned in place through the table's call operator.
    for (const Cell& cell :
         {Cell{&window.KeyHorse, 1, 1, "   3"}, Cell{&window.KeyHorse, 1, 2, "   5"},
          Cell{&window.KeyHorse, 2, 1, "   4"}, Cell{&window.LegWinner, 1, 1, "7"},
          Cell{&window.LegWinner, 1, 2, "3"}, Cell{&window.LegWinner, 2, 1, "4"},
          Cell{&window.ExoticPayoff, 2, 2, "45.20"}})
        (*cell.table)(cell.race, cell.slot).assign(cell.text);
    window.Pick3Results.Visible = true;  // as the summary leaves it
}

// Triggers the desktop's action for the Pick3Results menu item as a user's choice would; a failed
// ASSERT returns only from this helper, so the calling test goes on and fails at its own later
// checks.
void choosePickResults(ShownWindow& shown) {
    QAction* item = shown.desktop().menus().actionOf(shown.window().Pick3Results);
    ASSERT_NE(item, nullptr);
    item->trigger();
}

// Checks that the results form opens as its own parentless, non-modal top-level window while the
// main window stays visible and enabled.
TEST(PickResultsWindow, OpensAsASecondTopLevelWindowBesideTheMainOne) {
    ShownWindow shown(false);
    app::Form1& window = shown.window();
    shown.frontEnd->userAction([&] { fillCard(window); });
    choosePickResults(shown);

    // The menu choice is expected to create PickWindow; asserting first stops the dereference
    // below from running on null.
    ASSERT_NE(window.PickWindow, nullptr);
    gui::FormWindow* second = shown.frontEnd->windowOf(*window.PickWindow);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, &shown.desktop());
    EXPECT_TRUE(second->isWindow());
    EXPECT_EQ(second->parentWidget(), nullptr);
    EXPECT_TRUE(second->isVisible());
    EXPECT_FALSE(second->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(second->windowTitle(), QStringLiteral("Pick 2-3-4-5-6 Selection & Results"));
    EXPECT_FALSE(second->menuBar()->isVisible());
    // The main window is still there and still answers.
    EXPECT_TRUE(shown.desktop().isVisible());
    EXPECT_TRUE(shown.desktop().isEnabled());

    // A non-empty rectangle for cell (1, 7) shows the grid is laid out with that row and column
    // inside the visible area, since a cell scrolled out of sight gives an empty one.
    auto* grid = dynamic_cast<gui::GridWidget*>(second->widgetOf(window.PickWindow->MSFlexGrid5));
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisibleTo(second));
    EXPECT_FALSE(grid->cellRect(1, 7).isEmpty());

    // Pending events are handled first so the grab paints the window's final layout.
    guitest::settle();
    const QImage image = second->grab().toImage();
    const std::filesystem::path folder(TROTWISE_SCREENSHOT_DIR);
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(image.save(QString::fromStdString((folder / "pick_results.png").string()), "PNG"));
    // Sampling every third pixel both ways, more than three distinct colours shows painted content
    // rather than a blank or flat window.
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 3u);  // captions, the mark's yellow, the grid lines
}

// Closing through Qt must unload the form while the program keeps running, and a second menu
// choice must load it again and show a window for it.
TEST(PickResultsWindow, ClosingItLeavesTheMainWindowAndTheNextRunOpensANewOne) {
    ShownWindow shown(false);
    app::Form1& window = shown.window();
    shown.frontEnd->userAction([&] { fillCard(window); });
    choosePickResults(shown);
    gui::FormWindow* second = shown.frontEnd->windowOf(*window.PickWindow);
    ASSERT_NE(second, nullptr);

    second->close();
    EXPECT_FALSE(second->isVisible());
    EXPECT_FALSE(window.PickWindow->isLoaded());
    EXPECT_TRUE(shown.desktop().isVisible());
    EXPECT_FALSE(shown.frontEnd->ended());

    choosePickResults(shown);
    guitest::settle();
    ASSERT_TRUE(window.PickWindow->isLoaded());
    gui::FormWindow* again = shown.frontEnd->windowOf(*window.PickWindow);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    EXPECT_TRUE(shown.desktop().isVisible());
}

}  // namespace
