#pragma once
// One view per control of a form: it owns the widget that draws the control and mirrors the
// control's properties into it (sync), and it hands the user's actions on that widget to the
// control's user* entry point through the dispatcher.
//
// Widgets are made lazily, the first time their control is visible, so the many hidden
// controls of a form (the grids of other races, the bound boxes) cost nothing until shown.
// Frames are made at once, since the widgets of the controls inside them live in theirs.
// Mirroring never fires a handler: signals are blocked while the widget is written, and only
// signals that stand for the user (clicked, textEdited, ...) are routed to the control.

#include <cstdint>
#include <functional>
#include <memory>

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include "forms/Control.h"
#include "gui/Dispatcher.h"

namespace gui {

class ControlView {
  public:
    ControlView(forms::Control& control, Dispatcher& dispatcher);
    virtual ~ControlView();
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    forms::Control& control() const { return control_; }

    // Mirrors the control into its widget, making the widget first when the control has become
    // visible. `parent` is the widget of the control's container (the form's canvas or its
    // frame). Returns whether the widget's place in the stacking order may have changed (it
    // was made, or the control's z-order changed), so that the caller restacks its siblings.
    bool sync(QWidget* parent);

    // The widget, nullptr while it has not been made.
    QWidget* widget() const { return widget_; }
    // Makes the widget now (for containers and tests) and mirrors the control into it.
    QWidget* ensureWidget(QWidget* parent);
    // Puts the widget at the control's place again, for a control whose frame moved.
    void placeAgain();

  protected:
    // Makes the widget of this kind of control, with its signals connected.
    virtual QWidget* create(QWidget* parent) = 0;
    // Mirrors what is particular to this kind (texts, colours, ...); signals are blocked.
    virtual void syncContent() = 0;
    // Gives the widget the control's font, just before syncContent.
    virtual void applyFont(const QFont& font) { widget_->setFont(font); }
    // Whether the widget is made before its control is first shown.
    virtual bool eager() const { return false; }
    // Puts the widget at the control's place (pixels, in its container's widget).
    virtual void place(const QRect& rect) { widget_->setGeometry(rect); }

    Dispatcher& dispatcher() const { return dispatcher_; }
    // Runs a user action and redraws. The widget is then mirrored again even when its control
    // did not change, so that an action the control refused (a disabled box, a click outside
    // the list) leaves the widget showing the control as it is, not what the user did to it.
    void act(const std::function<void()>& action);

  private:
    void mirror();
    // The control's place in pixels, in its container's widget. Its edges are rounded where
    // they lie in the window, not in its frame, so that a control inside a frame stands on the
    // screen where it stands in the window: within the window's inside when it is so in twips,
    // and touching the controls it touches in twips, whatever frame holds them.
    QRect screenPlace() const;

    forms::Control& control_;
    Dispatcher& dispatcher_;
    QPointer<QWidget> widget_;
    std::int64_t syncedZ_ = 0;
    // Cleared when the view goes, so that an action that destroyed it does not touch it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The view for a control of any kind but Menu.
std::unique_ptr<ControlView> makeControlView(forms::Control& control, Dispatcher& dispatcher);

}  // namespace gui
