#pragma once
// The four scripted services together, for a test that makes a window:
// `ScriptedServices s; MainWindow w(..., s.services());`, then script s.dialogs and check
// s.printer, s.shell.

#include "forms/Services.h"
#include "support/ScriptedClock.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPrinter.h"
#include "support/ScriptedShell.h"

namespace testsupport {

struct ScriptedServices {
    ScriptedDialogs dialogs;
    RecordingPrinter printer;
    RecordingShell shell;
    FixedClock clock;

    forms::Services services() { return forms::Services{dialogs, printer, shell, clock}; }
};

}  // namespace testsupport
