#pragma once
// Message boxes and input boxes as desktop dialogs. A message box shows its button set, icon
// and default button as the program asks, titled with its title or, when it has none, the
// application's title "Trotwise". Before a dialog opens, the windows are redrawn (the
// beforeModal hook), so that the user sees what the program did up to the question.

#include <functional>
#include <string>
#include <vector>

#include <QMessageBox>
#include <QString>

#include "forms/Dialogs.h"

namespace gui {

// The application's title, shown by a message box given none.
inline constexpr const char* kApplicationTitle = "Trotwise";

// How a message box looks for a buttons value: its buttons in order, the one pressed by Enter
// (the default button 1 to 3 of the set; the first when the set has fewer), the one that
// answers Escape or the window's close button (Cancel, or No in a Yes/No box, or OK alone;
// none for Abort/Retry/Ignore), and its icon.
struct MessageBoxLook {
    std::vector<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};
MessageBoxLook messageBoxLook(int buttons);
// The program's answer for a pressed button (forms::kYes, ...).
int answerOf(QMessageBox::StandardButton button);
// The title a box shows.
QString dialogTitle(const std::string& title);

class QtDialogs : public forms::Dialogs {
  public:
    // Runs before every dialog opens (the front end's redraw).
    std::function<void()> beforeModal;

  protected:
    int messageBox(const std::string& prompt, int buttons, const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    void beep() override;
};

}  // namespace gui
