/*
 * Keeps one FormWindow per form in `windows_`, made on demand by `windowFor` and refreshed at
 * once. `userAction` runs each action under the busy cursor, reports what it throws and then
 * refreshes every window. The listener callbacks show, hide or drop windows as forms change. After
 * `endProgram`, `ended_` turns actions, refreshes and shows into no-ops.
 */
#include "gui/FrontEnd.h"

#include <exception>
#include <iostream>
#include <string>

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>

#include "vb/Error.h"

namespace gui {

FrontEnd::FrontEnd(forms::Form& mainForm, forms::Dialogs& dialogs)
    : mainForm_(mainForm), dialogs_(dialogs) {
    // The listener is attached before the first window is made.
    mainForm_.setListener(this);
    windowFor(mainForm_);
}

FrontEnd::~FrontEnd() {
    mainForm_.setListener(nullptr);
    // The windows go before the rest of the front end, since each holds this object as its
    // dispatcher.
    windows_.clear();
}

FormWindow& FrontEnd::windowFor(forms::Form& form) {
    auto at = windows_.find(&form);
    if (at != windows_.end()) return *at->second;
    // `operator[]` inserts an empty slot that is filled on the next line.
    auto& window = windows_[&form];
    window = std::make_unique<FormWindow>(form, *this);
    window->refresh();
    return *window;
}

FormWindow* FrontEnd::windowOf(const forms::Form& form) const {
    auto at = windows_.find(&form);
    return at == windows_.end() ? nullptr : at->second.get();
}

void FrontEnd::refresh() {
    // A refresh reached from inside another refresh returns at once, so `windows_` is never walked
    // twice at the same time.
    if (ended_ || refreshing_) return;
    refreshing_ = true;
    for (auto& [form, window] : windows_) window->refresh();
    refreshing_ = false;
}

void FrontEnd::userAction(const std::function<void()>& action) {
    if (ended_) return;
    // The old program worked to the end of each event before it looked at the user again; a
    // long run (the Start run) shows the busy cursor meanwhile.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor restores the cursor on every way out of this function, including exceptions
    // not caught below.
    struct RestoreCursor {
        ~RestoreCursor() { QGuiApplication::restoreOverrideCursor(); }
    } restoreCursor;
    try {
        action();
    } catch (const vb::Error& error) {
        const std::string report = "Run-time error '" +
                                   std::to_string(static_cast<int>(error.code())) + "':\n\n" +
                                   error.what();
        std::cerr << "trotwise: " << error.what() << '\n';
        // Refreshing before the modal box lets the windows show the state that the error left.
        refresh();
        dialogs_.MsgBox(report, forms::kCritical);
    } catch (const std::exception& fault) {
        std::cerr << "trotwise: internal fault: " << fault.what() << '\n';
        refresh();
        dialogs_.MsgBox(
            std::string("Trotwise met an internal fault and must end:\n\n") + fault.what(),
            forms::kCritical);
        // The refresh that follows returns at once, because `ended_` is now set.
        endProgram(1);
    }
    refresh();
}

void FrontEnd::endProgram(int exitCode) {
    // A second call keeps the first exit code.
    if (ended_) return;
    ended_ = true;
    exitCode_ = exitCode;
    for (auto& [form, window] : windows_) window->hide();
    QCoreApplication::exit(exitCode);
}

void FrontEnd::formShown(forms::Form& form) {
    if (ended_) return;
    FormWindow& window = windowFor(form);
    window.refresh();
    window.show();
    window.raise();
    window.activateWindow();
}

void FrontEnd::formUnloaded(forms::Form& form) {
    if (FormWindow* window = windowOf(form)) window->hide();
}

void FrontEnd::formDestroyed(forms::Form& form) {
    auto at = windows_.find(&form);
    if (at == windows_.end()) return;
    // The window may be on the call stack (a handler that destroyed its own form): let Qt
    // delete it once control is back in the event loop.
    FormWindow* window = at->second.release();
    windows_.erase(at);
    window->hide();
    window->deleteLater();
}

void FrontEnd::componentDestroyed(forms::Form& form, forms::Component& component) {
    if (FormWindow* window = windowOf(form)) window->forget(component);
}

}  // namespace gui
