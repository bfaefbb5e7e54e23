#pragma once
// The Qt front end of the program's forms: it listens to the main form (and, through it, to
// the forms the main form owns), keeps one desktop window per form, routes every user action
// into the forms and redraws what changed after each one.
//
// A runtime error that escapes the handlers of a user action is reported in a message box,
// as the old runtime reported it, and the program goes on with the next action. Any other
// exception is a fault of the program: it is reported and the program ends.
//
// The front end must be made after the main form and destroyed before it (it detaches itself).

#include <functional>
#include <map>
#include <memory>

#include "forms/Dialogs.h"
#include "forms/Form.h"
#include "gui/Dispatcher.h"
#include "gui/FormWindow.h"

namespace gui {

class FrontEnd : public forms::FormListener, public Dispatcher {
  public:
    // `dialogs` shows the reports of runtime errors.
    FrontEnd(forms::Form& mainForm, forms::Dialogs& dialogs);
    ~FrontEnd() override;
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    FormWindow& mainWindow() { return *windows_.at(&mainForm_); }
    // The window of a form, nullptr while it has none.
    FormWindow* windowOf(const forms::Form& form) const;

    // Mirrors what changed into every window (after each action, before each modal dialog).
    void refresh();

    // Ends the program: every window goes and the event loop stops with `exitCode`.
    void endProgram(int exitCode = 0);
    bool ended() const { return ended_; }
    int exitCode() const { return exitCode_; }

    // Dispatcher
    void userAction(const std::function<void()>& action) override;

    // FormListener
    void formShown(forms::Form& form) override;
    void formUnloaded(forms::Form& form) override;
    void formDestroyed(forms::Form& form) override;
    void componentDestroyed(forms::Form& form, forms::Component& component) override;

  private:
    FormWindow& windowFor(forms::Form& form);

    forms::Form& mainForm_;
    forms::Dialogs& dialogs_;
    std::map<const forms::Form*, std::unique_ptr<FormWindow>> windows_;
    bool ended_ = false;
    int exitCode_ = 0;
    bool refreshing_ = false;
};

}  // namespace gui
