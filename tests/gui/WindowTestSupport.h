#pragma once
// The main window on the desktop for a test: the window over a fresh root (WindowHarness,
// scripted dialogs so that no real dialog ever blocks), loaded, with the front end drawing it;
// its menu items chosen as the user chooses them; and its card saved, closed and recalled.

#include <memory>

#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QWidget>

#include "QtEnvironment.h"
#include "forms/Control.h"
#include "forms/Menu.h"
#include "gui/FrontEnd.h"
#include "support/WindowHarness.h"
#include "tools/DemoCard.h"

namespace guitest {

struct ShownWindow {
    // withDemoCard: the root holds the demo card before the window loads.
    explicit ShownWindow(bool withDemoCard) {
        if (withDemoCard) demo::writeDemoCard(harness.root.path());
        load();
    }
    // The root holds `card`'s tables, with the track table and hand-over line the demo card
    // would have for it, before the window loads.
    explicit ShownWindow(const fixtures::CardBuilder& card) {
        card.writeTo(harness.tablesFolder());
        harness.writeWorkFile("TrackEditor.ini", demo::demoTrackTable(card));
        harness.writeWorkFile("CrossOver.ini", demo::demoHandOver());
        load();
    }

    app::Form1& window() { return harness.window(); }
    gui::FormWindow& desktop() { return frontEnd->mainWindow(); }
    QWidget* widgetOf(forms::Control& control) { return desktop().widgetOf(control); }

    testsupport::WindowHarness harness;
    std::unique_ptr<gui::FrontEnd> frontEnd;

  private:
    void load() {
        app::Form1& window = harness.make();
        frontEnd = std::make_unique<gui::FrontEnd>(window, harness.services.dialogs);
        frontEnd->userAction([&window] {
            window.Form_Load();
            window.Show();
        });
    }
};

// Chooses the menu item as the user would, which must be offered.
inline void chooseMenuItem(ShownWindow& shown, forms::Menu& item) {
    QAction* action = shown.desktop().menus().actionOf(item);
    ASSERT_NE(action, nullptr) << item.displayName();
    ASSERT_TRUE(action->isEnabled()) << item.displayName();
    action->trigger();
}

// File > Save, File > Close Race Card, File > Recall Race Card and a click on the one card the
// picker lists: the card saved is on screen again, recalled, with "View Races" offered.
inline void saveCloseAndRecall(ShownWindow& shown) {
    app::Form1& window = shown.window();
    chooseMenuItem(shown, window.Save);
    chooseMenuItem(shown, window.CloseRC);
    chooseMenuItem(shown, window.RecallRaceCard);
    settle();
    auto* files = qobject_cast<QListWidget*>(shown.widgetOf(window.File1));
    ASSERT_NE(files, nullptr);
    ASSERT_EQ(files->count(), 1);
    click(files->viewport(), files->visualItemRect(files->item(0)).center());
    ASSERT_EQ(window.Command1.Caption.get(), "View Races");
}

}  // namespace guitest
