/*
 * Shows the program's message boxes and input boxes as modal Qt dialogs. messageBoxLook turns the
 * packed buttons value into buttons, a default button, an escape button and an icon, and answerOf
 * turns the button pressed back into the program's answer code. Each box first runs beforeModal,
 * then lifts every busy cursor while it is open. It parents itself to the active window when that
 * one is visible, and passes its texts through fromCp1252 and toCp1252.
 */
#include "gui/QtDialogs.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>

#include "gui/Cp1252.h"

namespace gui {

namespace {

// The program's texts end lines with CR LF; a dialog shows a plain line break.
QString dialogText(const std::string& text) {
    QString shown = fromCp1252(text);
    // CR LF pairs are replaced first, so each pair becomes one line break; a lone CR left after
    // that is also a break, so "a\r\nb\rc" shows as three lines.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

// The busy cursor of a running action gives way to the normal one while the user answers.
class NormalCursor {
  public:
    NormalCursor() {
        // Override cursors form a stack: this pops every level and counts them, and the destructor
        // pushes the same number of wait cursors back when the dialog closes.
        while (QGuiApplication::overrideCursor()) {
            QGuiApplication::restoreOverrideCursor();
            ++paused_;
        }
    }
    ~NormalCursor() {
        for (int k = 0; k < paused_; ++k) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    NormalCursor(const NormalCursor&) = delete;
    NormalCursor& operator=(const NormalCursor&) = delete;

  private:
    int paused_ = 0;
};

QWidget* dialogParent() {
    // A hidden active window is no parent; without one the dialog opens as a window of its own.
    QWidget* window = QApplication::activeWindow();
    return window && window->isVisible() ? window : nullptr;
}

}  // namespace

MessageBoxLook messageBoxLook(int buttons) {
    using B = QMessageBox::StandardButton;
    MessageBoxLook look;
    switch (forms::buttonSetOf(buttons)) {
        case forms::kOKCancel:
            look.buttons = {B::Ok, B::Cancel};
            look.escapeButton = B::Cancel;
            break;
        case forms::kAbortRetryIgnore:
            look.buttons = {B::Abort, B::Retry, B::Ignore};
            break;
        case forms::kYesNoCancel:
            look.buttons = {B::Yes, B::No, B::Cancel};
            look.escapeButton = B::Cancel;
            break;
        case forms::kYesNo:
            look.buttons = {B::Yes, B::No};
            look.escapeButton = B::No;
            break;
        case forms::kRetryCancel:
            look.buttons = {B::Retry, B::Cancel};
            look.escapeButton = B::Cancel;
            break;
        default:
            look.buttons = {B::Ok};
            look.escapeButton = B::Ok;
            break;
    }
    // defaultButtonOf counts from 1, and any index past the set falls back to the first button:
    // Yes/No with default 3 gives index 2, past its two buttons, so Yes takes Enter.
    const auto index = static_cast<std::size_t>(forms::defaultButtonOf(buttons) - 1);
    look.defaultButton = index < look.buttons.size() ? look.buttons[index] : look.buttons.front();
    switch (forms::iconOf(buttons)) {
        case forms::kCritical:
            look.icon = QMessageBox::Critical;
            break;
        case forms::kQuestion:
            look.icon = QMessageBox::Question;
            break;
        case forms::kExclamation:
            look.icon = QMessageBox::Warning;
            break;
        case forms::kInformation:
            look.icon = QMessageBox::Information;
            break;
        default:
            look.icon = QMessageBox::NoIcon;
            break;
    }
    return look;
}

int answerOf(QMessageBox::StandardButton button) {
    switch (button) {
        case QMessageBox::Ok:
            return forms::kOK;
        case QMessageBox::Cancel:
            return forms::kCancel;
        case QMessageBox::Abort:
            return forms::kAbort;
        case QMessageBox::Retry:
            return forms::kRetry;
        case QMessageBox::Ignore:
            return forms::kIgnore;
        case QMessageBox::Yes:
            return forms::kYes;
        case QMessageBox::No:
            return forms::kNo;
        // Any other button, NoButton among them, answers as Cancel.
        default:
            return forms::kCancel;
    }
}

QString dialogTitle(const std::string& title) {
    return title.empty() ? QString::fromLatin1(kApplicationTitle) : fromCp1252(title);
}

int QtDialogs::messageBox(const std::string& prompt, int buttons, const std::string& title) {
    if (beforeModal) beforeModal();
    const NormalCursor cursor;
    const MessageBoxLook look = messageBoxLook(buttons);
    QMessageBox box(dialogParent());
    box.setWindowTitle(dialogTitle(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(dialogText(prompt));
    box.setIcon(look.icon);
    for (QMessageBox::StandardButton button : look.buttons) box.addButton(button);
    box.setDefaultButton(look.defaultButton);
    if (look.escapeButton != QMessageBox::NoButton) box.setEscapeButton(look.escapeButton);
    box.exec();
    // With no button clicked, as when Escape or the close button is used in an Abort/Retry/Ignore
    // box that has no escape button, the answer is the escape button's, which is Cancel for
    // NoButton.
    QAbstractButton* pressed = box.clickedButton();
    if (!pressed) return answerOf(look.escapeButton);
    return answerOf(box.standardButton(pressed));
}

std::string QtDialogs::inputBox(const std::string& prompt, const std::string& title,
                                const std::string& defaultText) {
    if (beforeModal) beforeModal();
    const NormalCursor cursor;
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(dialogTitle(title));
    dialog.setLabelText(dialogText(prompt));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(fromCp1252(defaultText));
    // A cancelled input box returns the empty string, the same as an accepted empty entry.
    if (dialog.exec() != QDialog::Accepted) return {};
    return toCp1252(dialog.textValue());
}

void QtDialogs::beep() {
    QApplication::beep();
}

}  // namespace gui
