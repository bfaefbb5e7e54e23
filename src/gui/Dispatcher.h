#pragma once
// The way every user action enters the program: the front end runs the action (a click, a
// keystroke, a menu choice handed to the form's user* entry points), reports a runtime error
// that escapes the handlers, and then redraws what changed.

#include <functional>

namespace gui {

class Dispatcher {
  public:
    virtual ~Dispatcher() = default;
    // Runs `action`, then redraws every window.
    virtual void userAction(const std::function<void()>& action) = 0;
};

}  // namespace gui
