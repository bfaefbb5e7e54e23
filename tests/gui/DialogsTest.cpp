// Message boxes and input boxes on the desktop: the button set, icon and default button the
// program asks for, the title, and the answers the user's keys give.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include "QtEnvironment.h"
#include "forms/Dialogs.h"
#include "gui/QtDialogs.h"

namespace {

using B = QMessageBox::StandardButton;

// One expected look per button value: the buttons in the order shown, the button Enter presses,
// the button Escape presses, and the icon.
struct LookCase {
    int buttons;
    std::vector<B> shown;
    B defaultButton;
    B escapeButton;
    QMessageBox::Icon icon;
};

TEST(QtDialogs, AMessageBoxShowsTheButtonSetIconAndDefaultAskedFor) {
    using namespace forms;
    const LookCase cases[] = {
        {kOKOnly, {B::Ok}, B::Ok, B::Ok, QMessageBox::NoIcon},
        {kOKOnly + kInformation, {B::Ok}, B::Ok, B::Ok, QMessageBox::Information},
        {kOKCancel + kExclamation, {B::Ok, B::Cancel}, B::Ok, B::Cancel, QMessageBox::Warning},
        {kAbortRetryIgnore + kCritical + kDefaultButton3,
         {B::Abort, B::Retry, B::Ignore},
         B::Ignore,
         B::NoButton,
         QMessageBox::Critical},
        {kYesNoCancel + kDefaultButton2,
         {B::Yes, B::No, B::Cancel},
         B::No,
         B::Cancel,
         QMessageBox::NoIcon},
        {kYesNo + kQuestion, {B::Yes, B::No}, B::Yes, B::No, QMessageBox::Question},
        {kYesNo + kDefaultButton2, {B::Yes, B::No}, B::No, B::No, QMessageBox::NoIcon},
        // A default beyond the set's buttons falls back to the first.
        {kRetryCancel + kDefaultButton3,
         {B::Retry, B::Cancel},
         B::Retry,
         B::Cancel,
         QMessageBox::NoIcon},
    };
    for (const LookCase& c : cases) {
        const gui::MessageBoxLook look = gui::messageBoxLook(c.buttons);
        EXPECT_EQ(look.buttons, c.shown) << c.buttons;
        EXPECT_EQ(look.defaultButton, c.defaultButton) << c.buttons;
        EXPECT_EQ(look.escapeButton, c.escapeButton) << c.buttons;
        // Each mismatch is reported with the button value that caused it.
        EXPECT_EQ(look.icon, c.icon) << c.buttons;
    }
}

TEST(QtDialogs, EachButtonAnswersWithTheProgramsNumber) {
    // Answers are numbered 1 to 7 in the order OK, Cancel, Abort, Retry, Ignore, Yes, No.
    EXPECT_EQ(gui::answerOf(B::Ok), 1);
    EXPECT_EQ(gui::answerOf(B::Cancel), 2);
    EXPECT_EQ(gui::answerOf(B::Abort), 3);
    EXPECT_EQ(gui::answerOf(B::Retry), 4);
    EXPECT_EQ(gui::answerOf(B::Ignore), 5);
    EXPECT_EQ(gui::answerOf(B::Yes), 6);
    EXPECT_EQ(gui::answerOf(B::No), 7);
}

TEST(QtDialogs, ABoxWithoutATitleShowsTheApplicationsTitle) {
    // An empty title is replaced by the application's title.
    EXPECT_EQ(gui::dialogTitle(""), QStringLiteral("Trotwise"));
    EXPECT_EQ(gui::dialogTitle("Heat Races"), QStringLiteral("Heat Races"));
}

// Once the dialog is up, `answer` acts on it (the dialog being the active modal widget).
void whenShown(std::function<void(QWidget*)> answer) {
    QTimer::singleShot(0, [answer] {
        QWidget* dialog = QApplication::activeModalWidget();
        // An ASSERT here only leaves the lambda, so a missing dialog fails the test without
        // answering the box.
        ASSERT_NE(dialog, nullptr);
        answer(dialog);
    });
}

void pressKey(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // sendEvent delivers the key straight to the dialog before it returns.
    QApplication::sendEvent(target, &press);
}

// The using declarations make the base class's messageBox and inputBox public for this test.
class Dialogs : public gui::QtDialogs {
  public:
    using gui::QtDialogs::inputBox;
    using gui::QtDialogs::messageBox;
};

TEST(QtDialogs, EnterPressesTheDefaultButtonAndEscapeTheCancellingOne) {
    Dialogs dialogs;
    int redraws = 0;
    // beforeModal runs once for each box, so three MsgBox calls bring redraws to 3.
    dialogs.beforeModal = [&redraws] { ++redraws; };
    QString title;
    QString text;
    whenShown([&](QWidget* box) {
        title = box->windowTitle();
        text = static_cast<QMessageBox*>(box)->text();
        pressKey(box, Qt::Key_Return);
    });
    // kDefaultButton2 makes No the default, so Enter answers kNo; the "\r\n" in the text reaches
    // the box as "\n", and the box shows the application's title.
    EXPECT_EQ(dialogs.MsgBox("Are you sure you want to exit Trotwise?\r\nReally?",
                             forms::kYesNo + forms::kQuestion + forms::kDefaultButton2),
              forms::kNo);
    EXPECT_EQ(title, QStringLiteral("Trotwise"));
    EXPECT_EQ(text, QStringLiteral("Are you sure you want to exit Trotwise?\nReally?"));

    whenShown([](QWidget* box) { pressKey(box, Qt::Key_Return); });
    // With no default flag, Enter presses the first button, Yes.
    EXPECT_EQ(dialogs.MsgBox("Quit?", forms::kYesNo), forms::kYes);

    whenShown([](QWidget* box) { pressKey(box, Qt::Key_Escape); });
    // Escape presses Cancel, the cancelling button of YesNoCancel.
    EXPECT_EQ(dialogs.MsgBox("Save?", forms::kYesNoCancel, "Trotwise Race Editor"), forms::kCancel);
    EXPECT_EQ(redraws, 3);
}

TEST(QtDialogs, AnInputBoxGivesTheTextTypedAndCancelGivesNothing) {
    Dialogs dialogs;
    whenShown([](QWidget* dialog) {
        auto* input = static_cast<QInputDialog*>(dialog);
        EXPECT_EQ(input->windowTitle(), QStringLiteral("Heat Races"));
        EXPECT_EQ(input->textValue(), QStringLiteral("3"));
        input->setTextValue(QString::fromUtf8("7º"));
        input->accept();
    });
    // The box opens with "3" filled in, and the accepted text comes back in the program's
    // single-byte text, with "º" as one byte.
    EXPECT_EQ(dialogs.InputBox("Enter Heat Race Number", "Heat Races", "3"), "7\xBA");

    whenShown([](QWidget* dialog) {
        static_cast<QInputDialog*>(dialog)->setTextValue(QStringLiteral("12"));
        static_cast<QInputDialog*>(dialog)->reject();
    });
    // Rejecting the box returns "" even though "12" was typed.
    EXPECT_EQ(dialogs.InputBox("Enter Line Number"), "");
}

}  // namespace
