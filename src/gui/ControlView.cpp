/*
 * Implements what every control view shares. `sync` makes the widget lazily and mirrors the
 * control into it. `mirror` writes the place, enabled state, font, kind-specific content and
 * visibility while the widget's signals are blocked. `act` runs a user action through the
 * dispatcher and mirrors again only if the view still exists, which it learns from the `alive_`
 * flag that the destructor clears. `makeControlView` picks the concrete view by the control's
 * kind.
 */
#include "gui/ControlView.h"

#include <QSignalBlocker>

#include "forms/BasicControls.h"
#include "gui/Look.h"
#include "gui/ViewKinds.h"

namespace gui {

ControlView::ControlView(forms::Control& control, Dispatcher& dispatcher)
    : control_(control), dispatcher_(dispatcher) {}

ControlView::~ControlView() {
    *alive_ = false;
    if (widget_) {
        // The widget may be the sender of the signal that is being handled right now.
        widget_->hide();
        widget_->deleteLater();
    }
}

bool ControlView::sync(QWidget* parent) {
    if (!widget_) {
        // A hidden, non-eager control gets no widget, and the false result asks for no restack.
        if (!control_.Visible && !eager()) return false;
        ensureWidget(parent);
        return true;
    }
    mirror();
    // The z-order is compared with the one seen at the last sync, so a restack is asked for only
    // when it changed.
    const bool moved = control_.zOrder() != syncedZ_;
    syncedZ_ = control_.zOrder();
    return moved;
}

QWidget* ControlView::ensureWidget(QWidget* parent) {
    if (!widget_) {
        widget_ = create(parent);
        syncedZ_ = control_.zOrder();
    }
    mirror();
    return widget_;
}

QRect ControlView::screenPlace() const {
    int left = 0;
    int top = 0;
    // Sums the offsets of every enclosing frame, so a control at Left 50 in a frame at Left 100
    // inside a frame at Left 200 lies at 350 in the window.
    for (const forms::Frame* frame = control_.container(); frame; frame = frame->container()) {
        left += frame->Left;
        top += frame->Top;
    }
    // Rounds the rectangle in window coordinates, then moves it back by the rounded frame offset
    // into the container widget's coordinates.
    return pixelRect(left + control_.Left, top + control_.Top, control_.Width, control_.Height)
        .translated(-pixels(left), -pixels(top));
}

void ControlView::placeAgain() {
    if (!widget_) return;
    // Blocks the widget's signals so that moving it reaches no handler.
    const QSignalBlocker blocker(widget_);
    place(screenPlace());
}

void ControlView::mirror() {
    if (!widget_) return;
    const QSignalBlocker blocker(widget_);
    place(screenPlace());
    widget_->setEnabled(control_.Enabled);
    applyFont(fontFor(control_.FontName.get(), control_.FontSize, control_.FontBold));
    syncContent();
    // Visibility is set last, after every other property is written.
    widget_->setVisible(control_.Visible);
}

void ControlView::act(const std::function<void()>& action) {
    // The local copy keeps the flag alive even if the action destroys this view, so reading it
    // afterwards stays valid.
    const std::shared_ptr<bool> alive = alive_;
    dispatcher_.userAction(action);
    if (*alive) mirror();
}

std::unique_ptr<ControlView> makeControlView(forms::Control& control, Dispatcher& dispatcher) {
    switch (control.kind()) {
        case forms::Kind::Label:
            return makeLabelView(static_cast<forms::Label&>(control), dispatcher);
        case forms::Kind::TextBox:
            return makeTextBoxView(static_cast<forms::TextBox&>(control), dispatcher);
        case forms::Kind::CommandButton:
            return makeButtonView(static_cast<forms::CommandButton&>(control), dispatcher);
        case forms::Kind::CheckBox:
            return makeCheckBoxView(static_cast<forms::CheckBox&>(control), dispatcher);
        case forms::Kind::OptionButton:
            return makeOptionView(static_cast<forms::OptionButton&>(control), dispatcher);
        case forms::Kind::Frame:
            return makeFrameView(static_cast<forms::Frame&>(control), dispatcher);
        case forms::Kind::Image:
            return makeImageView(static_cast<forms::Image&>(control), dispatcher);
        case forms::Kind::ListBox:
            return makeListBoxView(static_cast<forms::ListBox&>(control), dispatcher);
        case forms::Kind::DriveListBox:
            return makeDriveListView(static_cast<forms::DriveListBox&>(control), dispatcher);
        case forms::Kind::DirListBox:
            return makeDirListView(static_cast<forms::DirListBox&>(control), dispatcher);
        case forms::Kind::FileListBox:
            return makeFileListView(static_cast<forms::FileListBox&>(control), dispatcher);
        case forms::Kind::FlexGrid:
            return makeGridView(static_cast<forms::FlexGrid&>(control), dispatcher);
        case forms::Kind::Menu:
            // Menu items get no view here and fall through to nullptr.
            break;
    }
    return nullptr;
}

}  // namespace gui
