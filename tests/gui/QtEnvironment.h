#pragma once
// Helpers for the front end's tests: the application object every test of this program runs
// under (made once, on the offscreen platform unless another is set), and user input sent to
// widgets as the desktop would send it.

#include <functional>

#include <QPoint>
#include <QString>

class QWidget;

namespace guitest {

// Sends a left click (press and release) at `at` in `widget`'s coordinates.
void click(QWidget* widget, QPoint at);
// Types `text` into `widget` key by key.
void type(QWidget* widget, const QString& text);
// Lets queued events (deferred deletes, posted events) run.
void settle();
// Lets events run until `done` holds, for as long as something outside the program (a program
// it started) may take on a busy machine; false when it never held.
bool waitUntil(const std::function<bool()>& done);

}  // namespace guitest
