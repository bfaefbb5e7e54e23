#pragma once
// Message boxes, input boxes and the system beep, as the program's procedures ask for them.
// The front end shows real dialogs; tests answer from a script. Both are modal: the call
// returns once the user has answered.

#include <string>
#include <string_view>

namespace forms {

// Button sets, icons and default button of a message box; add one of each.
constexpr int kOKOnly = 0;
constexpr int kOKCancel = 1;
constexpr int kAbortRetryIgnore = 2;
constexpr int kYesNoCancel = 3;
constexpr int kYesNo = 4;
constexpr int kRetryCancel = 5;
constexpr int kCritical = 16;
constexpr int kQuestion = 32;
constexpr int kExclamation = 48;
constexpr int kInformation = 64;
constexpr int kDefaultButton1 = 0;
constexpr int kDefaultButton2 = 256;
constexpr int kDefaultButton3 = 512;

// The button a message box was closed with.
constexpr int kOK = 1;
constexpr int kCancel = 2;
constexpr int kAbort = 3;
constexpr int kRetry = 4;
constexpr int kIgnore = 5;
constexpr int kYes = 6;
constexpr int kNo = 7;

class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // MsgBox(prompt, buttons, title): the answer (kOK, kYes, ...). An empty title shows the
    // application's title.
    int MsgBox(std::string_view prompt, int buttons = kOKOnly, std::string_view title = {}) {
        return messageBox(std::string(prompt), buttons, std::string(title));
    }
    // InputBox(prompt, title, default): the text entered; Cancel gives the empty text.
    std::string InputBox(std::string_view prompt, std::string_view title = {},
                         std::string_view defaultText = {}) {
        return inputBox(std::string(prompt), std::string(title), std::string(defaultText));
    }
    void Beep() { beep(); }

  protected:
    virtual int messageBox(const std::string& prompt, int buttons, const std::string& title) = 0;
    virtual std::string inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) = 0;
    virtual void beep() = 0;
};

// The part of a message box's buttons value that names its button set (0 .. 5).
constexpr int buttonSetOf(int buttons) {
    return buttons & 0x0F;
}
// The part that names its icon (0, kCritical, kQuestion, kExclamation, kInformation).
constexpr int iconOf(int buttons) {
    return buttons & 0x70;
}
// The default button, 1 to 3.
constexpr int defaultButtonOf(int buttons) {
    return ((buttons & 0x300) >> 8) + 1;
}

}  // namespace forms
