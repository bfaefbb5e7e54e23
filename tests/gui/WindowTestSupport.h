#pragma once
// The main window on the desktop for a test: the window over a fresh root (WindowHarness,
// scripted dialogs so that no real dialog ever blocks), loaded, with the front end drawing it.

#include <memory>

#include <QWidget>

#include "forms/Control.h"
#include "gui/FrontEnd.h"
#include "support/WindowHarness.h"
#include "tools/DemoCard.h"

namespace guitest {

struct ShownWindow {
    // withDemoCard: the root holds the demo card before the window loads.
    explicit ShownWindow(bool withDemoCard) {
        if (withDemoCard) demo::writeDemoCard(harness.root.path());
        app::Form1& window = harness.make();
        frontEnd = std::make_unique<gui::FrontEnd>(window, harness.services.dialogs);
        frontEnd->userAction([&window] {
            window.Form_Load();
            window.Show();
        });
    }

    app::Form1& window() { return harness.window(); }
    gui::FormWindow& desktop() { return frontEnd->mainWindow(); }
    QWidget* widgetOf(forms::Control& control) { return desktop().widgetOf(control); }

    testsupport::WindowHarness harness;
    std::unique_ptr<gui::FrontEnd> frontEnd;
};

}  // namespace guitest
