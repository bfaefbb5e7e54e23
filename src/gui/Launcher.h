#pragma once
// The programs started for the user (the text editor, the desktop's opener): the program never
// waits for them, but it hears when one ends. One that cannot be started, crashes or ends with
// an exit status other than 0 has its failure report run once, from the event loop; one that
// ends well is forgotten. A viewer that keeps running (the user's editor window) is watched as
// long as it runs and never stopped: when the launcher goes (the program ends) it is let go
// and stays open.
//
// Each program is started in a session of its own, with no input and the program's own output
// channels, as a detached program would be.

#include <functional>

#include <QObject>
#include <QString>
#include <QStringList>

#include "gui/Dispatcher.h"

namespace gui {

class Launcher {
  public:
    Launcher() = default;
    ~Launcher();
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;

    // The front end through which a failure report enters the program, as a user action does
    // (redrawn after, its runtime errors reported); without one a report runs directly.
    void setDispatcher(Dispatcher* dispatcher) { dispatcher_ = dispatcher; }

    // Starts `program` (a path) with `arguments`; `failed` runs when it fails.
    void start(const QString& program, const QStringList& arguments, std::function<void()> failed);

    // How many of the programs started are still running (or starting).
    qsizetype running() const;

  private:
    void report(const std::function<void()>& failed);

    // The parent of the processes still running.
    QObject processes_;
    Dispatcher* dispatcher_ = nullptr;
};

}  // namespace gui
