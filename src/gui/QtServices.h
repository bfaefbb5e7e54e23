#pragma once
// The four desktop services together, for the program's entry point:
// `QtServices s; app::Form1 w(paths, s.services());`. Before a dialog opens, the windows are
// redrawn through setBeforeModal (set once the front end exists).

#include <functional>

#include "forms/Services.h"
#include "gui/QtClock.h"
#include "gui/QtDialogs.h"
#include "gui/QtPrinter.h"
#include "gui/QtShell.h"

namespace gui {

struct QtServices {
    QtDialogs dialogs;
    QtPrinter printer;
    QtShell shell{dialogs};
    QtClock clock;

    forms::Services services() { return forms::Services{dialogs, printer, shell, clock}; }
    void setBeforeModal(const std::function<void()>& redraw) {
        dialogs.beforeModal = redraw;
        printer.beforeModal = redraw;
    }
};

}  // namespace gui
