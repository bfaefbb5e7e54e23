// The main window on the desktop: every control has its widget where the layout puts it, and
// the user's clicks and keys reach the same handlers the program's tests call; drawing the
// window never runs a handler.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "QtEnvironment.h"
#include "WindowTestSupport.h"
#include "gui/Cp1252.h"
#include "gui/GridWidget.h"
#include "gui/Look.h"

namespace {

using guitest::ShownWindow;

// Whether a control would show: it and every frame around it visible.
bool showsOnScreen(const forms::Control& control) {
    for (const forms::Control* c = &control; c; c = c->container())
        if (!c->Visible) return false;
    return true;
}

// Where a control's widget stands in its container's widget (pixels): the control's edges are
// rounded where they lie in the window, 15 twips to a pixel, less where its container's
// corner lies on the screen, so that a control ends on the screen where it ends in the window.
QRect placeOnScreen(const forms::Control& control) {
    int left = 0;
    int top = 0;
    for (const forms::Frame* frame = control.container(); frame; frame = frame->container()) {
        left += frame->Left;
        top += frame->Top;
    }
    const auto pixels = [](int twips) { return (twips + 7) / 15; };  // twips of 0 or more
    return QRect(
        QPoint(pixels(left + control.Left) - pixels(left), pixels(top + control.Top) - pixels(top)),
        QPoint(pixels(left + control.Left + control.Width) - pixels(left) - 1,
               pixels(top + control.Top + control.Height) - pixels(top) - 1));
}

// Counts the calls of a callback while still running it.
template <class Callback>
void count(Callback& callback, int& calls) {
    callback = [original = callback, &calls] {
        ++calls;
        if (original) original();
    };
}

TEST(MainWindow, EveryControlHasItsWidgetAtItsPlace) {
    ShownWindow shown(false);
    app::Form1& window = shown.window();
    int controls = 0;
    for (forms::Component* component : window.components()) {
        forms::Control* control = forms::asControl(*component);
        if (!control) {
            auto* menu = forms::as<forms::Menu>(*component);
            QAction* action = shown.desktop().menus().actionOf(*menu);
            ASSERT_NE(action, nullptr) << menu->displayName();
            EXPECT_EQ(action->isVisible(), static_cast<bool>(menu->Visible)) << menu->displayName();
            if (menu->Caption.get() != "-") {
                EXPECT_EQ(action->text(), gui::plainCaption(menu->Caption.get()))
                    << menu->displayName();
            }
            continue;
        }
        ++controls;
        QWidget* widget = shown.widgetOf(*control);
        ASSERT_NE(widget, nullptr) << control->displayName();
        const QRect place = placeOnScreen(*control);
        if (control->kind() == forms::Kind::FlexGrid) {
            // A grid takes the part of its place that can be seen, so that its scroll bars
            // can be used.
            EXPECT_EQ(widget->geometry().topLeft(), place.topLeft()) << control->displayName();
            EXPECT_TRUE(place.contains(widget->geometry())) << control->displayName();
            EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry()))
                << control->displayName();
        } else {
            EXPECT_EQ(widget->geometry(), place) << control->displayName();
        }
        EXPECT_EQ(widget->isVisibleTo(shown.desktop().canvas()), showsOnScreen(*control))
            << control->displayName();
        EXPECT_EQ(widget->isEnabled(), static_cast<bool>(control->Enabled))
            << control->displayName();
    }
    EXPECT_GT(controls, 200);
    EXPECT_EQ(shown.desktop().windowTitle(), gui::fromCp1252(window.Caption.get()));
    EXPECT_TRUE(shown.desktop().isVisible());
}

// A frame that moves takes the controls inside it along, each at its place in the window: the
// line buttons' frame moved to the window's right edge leaves each button inside the window,
// 50 twips into the frame. At 7500 twips (500 pixels) the frame's corner lies on a pixel; at
// 15655 (1043.67) it does not, and the buttons, 15705 to 16130 twips, stand from pixel 1047 to
// 1075, the window's inside edge (16130 twips, 1075.33).
TEST(MainWindow, ControlsInAFrameThatMovesStandWhereTheyLieInTheWindow) {
    ShownWindow shown(false);
    app::Form1& window = shown.window();
    shown.frontEnd->userAction([&] {
        window.Frame8.Visible = true;
        for (int k = 0; k <= 3; ++k) window.Command3(k).Visible = true;
    });
    QWidget* canvas = shown.desktop().canvas();
    for (int k = 0; k <= 3; ++k) ASSERT_NE(shown.widgetOf(window.Command3(k)), nullptr);
    QWidget* button = shown.desktop().existingWidget(window.Command3(2));
    EXPECT_EQ(button->mapTo(canvas, QPoint(0, 0)).x(), 503);

    shown.frontEnd->userAction([&] { window.Frame8.Left = 15655; });
    EXPECT_EQ(canvas->width(), 1075);
    for (int k = 0; k <= 3; ++k) {
        SCOPED_TRACE(k);
        // The widget as the redraw left it (asking for it through widgetOf would place it).
        button = shown.desktop().existingWidget(window.Command3(k));
        ASSERT_NE(button, nullptr);
        const QRect onCanvas(button->mapTo(canvas, QPoint(0, 0)), button->size());
        EXPECT_EQ(onCanvas.left(), 1047);
        EXPECT_EQ(onCanvas.right(), 1074);
        EXPECT_EQ(button->geometry(), placeOnScreen(window.Command3(k)));
    }
}

TEST(MainWindow, HiddenGridsGetNoWidgetUntilTheyAreShown) {
    ShownWindow shown(false);
    app::Form1& window = shown.window();
    EXPECT_NE(shown.desktop().existingWidget(window.MSFlexGrid2(1)), nullptr);
    EXPECT_EQ(shown.desktop().existingWidget(window.MSFlexGrid2(7)), nullptr);
    EXPECT_EQ(shown.desktop().existingWidget(window.MSFlexGrid1(5)), nullptr);
    shown.frontEnd->userAction([&] { window.MSFlexGrid1(5).Visible = true; });
    QWidget* grid = shown.desktop().existingWidget(window.MSFlexGrid1(5));
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisibleTo(shown.desktop().canvas()));
}

TEST(MainWindow, AClickOnTheStartButtonReachesItsHandler) {
    ShownWindow shown(false);
    app::Form1& window = shown.window();
    int starts = 0;
    count(window.Command1.onClick, starts);
    auto* button = qobject_cast<QPushButton*>(shown.widgetOf(window.Command1));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Start"));
    guitest::click(button, button->rect().center());
    EXPECT_EQ(starts, 1);
}

TEST(MainWindow, AGridClickMakesTheCellCurrentAndRunsTheClickHandler) {
    ShownWindow shown(false);
    app::Form1& window = shown.window();
    forms::FlexGrid& grid = window.MSFlexGrid2(1);
    int clicks = 0;
    count(grid.onClick, clicks);
    auto* widget = dynamic_cast<gui::GridWidget*>(shown.widgetOf(grid));
    ASSERT_NE(widget, nullptr);
    const QRect cell = widget->cellRect(2, 5);
    ASSERT_FALSE(cell.isEmpty());
    guitest::click(widget->viewport(), cell.center());
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 5);
    EXPECT_EQ(clicks, 1);
}

TEST(MainWindow, TypingIntoAResultsBoxRunsItsChangeHandlerAndRedraws) {
    ShownWindow shown(false);
    app::Form1& window = shown.window();
    int changes = 0;
    count(window.Text56(4).onChange, changes);
    auto* box = qobject_cast<QLineEdit*>(shown.widgetOf(window.Text56(4)));
    ASSERT_NE(box, nullptr);
    guitest::type(box, QStringLiteral("7"));
    EXPECT_EQ(window.Text56(4).Text.get(), "7");
    EXPECT_EQ(changes, 1);
    // The change handler lays out the tote board: the winner's label reads the box, and the
    // redraw after the keystroke shows it.
    EXPECT_EQ(window.Label4(0).Caption.get(), "7");
    auto* label = qobject_cast<QLabel*>(shown.widgetOf(window.Label4(0)));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("7"));
}

TEST(MainWindow, TypingIntoASelectionBoxRunsItsChangeHandler) {
    ShownWindow shown(false);
    app::Form1& window = shown.window();
    int changes = 0;
    count(window.Text56(0).onChange, changes);
    auto* box = qobject_cast<QLineEdit*>(shown.widgetOf(window.Text56(0)));
    ASSERT_NE(box, nullptr);
    guitest::type(box, QStringLiteral("12"));
    EXPECT_EQ(window.Text56(0).Text.get(), "12");
    EXPECT_EQ(changes, 2);  // one per keystroke, as the old box reported
}

TEST(MainWindow, DrawingTheWindowNeverRunsAHandler) {
    ShownWindow shown(false);
    app::Form1& window = shown.window();
    int changes = 0;
    int clicks = 0;
    count(window.Text56(1).onChange, changes);
    count(window.List2.onClick, clicks);
    shown.frontEnd->userAction([&] {
        window.Text56(1).Text = "4";
        window.List2.AddItem("ADAMS,B              .312");
        window.List2.AddItem("EXIT");
        window.List2.ListIndex = 1;
        window.List2.Visible = true;
    });
    EXPECT_EQ(changes, 1);  // the program's own write, not the redraw
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(qobject_cast<QLineEdit*>(shown.widgetOf(window.Text56(1)))->text(), "4");
    shown.frontEnd->refresh();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(clicks, 0);
}

TEST(MainWindow, TheCloseButtonAnsweredNoKeepsTheWindowOpen) {
    ShownWindow shown(false);
    app::Form1& window = shown.window();
    shown.harness.services.dialogs.answerMessage(forms::kNo);
    shown.desktop().close();
    ASSERT_EQ(shown.harness.services.dialogs.messagePrompts(),
              std::vector<std::string>{"Are you sure you want to exit Trotwise?"});
    EXPECT_TRUE(shown.desktop().isVisible());
    EXPECT_TRUE(window.isLoaded());
    EXPECT_FALSE(window.programEnded());
    EXPECT_FALSE(shown.frontEnd->ended());
}

TEST(MainWindow, TheCloseButtonAnsweredYesEndsTheProgram) {
    ShownWindow shown(false);
    app::Form1& window = shown.window();
    bool ended = false;
    window.onEndProgram = [&] {
        ended = true;
        shown.frontEnd->endProgram(0);
    };
    shown.harness.services.dialogs.answerMessage(forms::kYes);
    shown.desktop().close();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(shown.desktop().isVisible());
    EXPECT_TRUE(shown.frontEnd->ended());
}

TEST(MainWindow, AMenuChoiceRunsTheItemsHandler) {
    ShownWindow shown(false);
    app::Form1& window = shown.window();
    QAction* version = shown.desktop().menus().actionOf(window.Version);
    ASSERT_NE(version, nullptr);
    version->trigger();
    EXPECT_EQ(shown.harness.services.dialogs.messagePrompts(),
              std::vector<std::string>{"Trotwise Professional v3.1"});
}

TEST(MainWindow, ARuntimeErrorThatEscapesAHandlerIsReportedAndTheProgramGoesOn) {
    ShownWindow shown(false);
    app::Form1& window = shown.window();
    window.Command7.onClick = [&window] { window.Command2(40).Visible = true; };
    auto* button = qobject_cast<QPushButton*>(shown.widgetOf(window.Command7));
    ASSERT_NE(button, nullptr);
    guitest::click(button, button->rect().center());
    const auto& messages = shown.harness.services.dialogs.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].prompt.rfind("Run-time error '9':", 0), 0u) << messages[0].prompt;
    EXPECT_EQ(messages[0].buttons, forms::kCritical);
    EXPECT_FALSE(shown.frontEnd->ended());
}

}  // namespace
