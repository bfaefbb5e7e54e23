#pragma once
// The desktop seen from the program: a text file opens in the desktop's text editor, a web
// address in its browser, and the companion program is started by name from the PATH. No
// command interpreter is ever involved: programs are started with their arguments as a list.
//
// A text file opens in the application the desktop names for plain text (its
// "xdg-mime query default text/plain"), whatever the file's extension (".pms", ".ini", ...):
// files named by extension alone would otherwise go to whatever the desktop guesses. When the
// desktop names none, or names one that is not installed, the file goes to the desktop's own
// opener (xdg-open). A file that does not exist yet is offered to be made empty first, as the
// old text editor offered. Only http and https addresses with a host are handed to the
// browser, through the desktop's opener.
//
// The editor and the opener are watched without being waited for (Launcher): when one cannot
// start or ends in failure (the opener's exit status says that no application takes the file
// or the page), the caller's failure report runs from the event loop, through the front end
// once it is set.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "forms/Dialogs.h"
#include "forms/Shell.h"
#include "gui/Dispatcher.h"
#include "gui/Launcher.h"

namespace gui {

// The argument list of a desktop entry's Exec line with `file` put in for its file field
// (%f, %F, %u or %U; added at the end when the line has none). Quoting follows the desktop
// entry rules (double quotes, backslash escapes); other field codes are dropped. Empty when
// the line holds no program.
QStringList desktopExecArguments(const QString& execLine, const QString& file);
// The Exec line of a desktop entry file's [Desktop Entry] group; empty when it has none.
QString desktopEntryExec(const QString& entryText);

class QtShell : public forms::Shell {
  public:
    // `dialogs` asks whether to make a missing text file.
    explicit QtShell(forms::Dialogs& dialogs) : dialogs_(dialogs) {}

    void showTextFile(const std::filesystem::path& file, Failure failed) override;
    void openWebAddress(const std::string& address, Failure failed) override;
    bool startProgram(const std::string& program,
                      const std::vector<std::string>& arguments) override;

    // The front end, through which a failure that comes after the call has returned enters
    // the program as a user action does.
    void setDispatcher(Dispatcher* dispatcher) { launcher_.setDispatcher(dispatcher); }
    // How many of the editors and openers started are still running.
    qsizetype runningViewers() const { return launcher_.running(); }

    // Where a bare program name is found: the PATH, trying it also without a Windows ".exe"
    // ending ("CardPrep.exe" is "CardPrep" here). Empty when it is nowhere.
    static QString findProgram(const std::string& program);

  private:
    // The argument list that opens `file` in the desktop's text editor, when there is one.
    // Its program is found as a path, so that one that is not installed is known at once.
    static std::optional<QStringList> textEditorCommand(const QString& file);
    // Hands `target` (a file's path or a web address) to the desktop's opener.
    void openWithDesktop(const QString& target, Failure failed);

    forms::Dialogs& dialogs_;
    Launcher launcher_;
};

}  // namespace gui
