#pragma once
// The outside world as the program sees it, handed to the main window when it is made (never
// reached through a global): the front end passes its desktop implementations, tests pass
// scripted ones. The objects referred to must outlive the window.

#include "forms/Clock.h"
#include "forms/Dialogs.h"
#include "forms/Printer.h"
#include "forms/Shell.h"

namespace forms {

struct Services {
    Dialogs& dialogs;
    Printer& printer;
    Shell& shell;
    Clock& clock;
};

}  // namespace forms
