#include "gui/FormWindow.h"

#include <algorithm>
#include <set>
#include <vector>

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>

#include "forms/BasicControls.h"
#include "forms/Control.h"
#include "gui/Cp1252.h"
#include "gui/Look.h"

namespace gui {

FormWindow::FormWindow(forms::Form& form, Dispatcher& dispatcher)
    : form_(form), dispatcher_(dispatcher), canvas_(new QWidget(this)) {
    setCentralWidget(canvas_);
    canvas_->setAutoFillBackground(true);
    menus_ = std::make_unique<MenuBar>(form, menuBar(), dispatcher);
}

FormWindow::~FormWindow() = default;

void FormWindow::addMissingViews() {
    std::size_t menuCount = 0;
    for (forms::Component* component : form_.components()) {
        forms::Control* control = forms::asControl(*component);
        if (!control) {
            ++menuCount;
            continue;
        }
        if (!views_.count(component)) views_[component] = makeControlView(*control, dispatcher_);
    }
    if (!built_ || menuCount != menuCount_) {
        menus_->rebuild();
        menuCount_ = menuCount;
        menuBar()->setVisible(menuCount > 0);
    }
    built_ = true;
}

QWidget* FormWindow::containerWidget(const forms::Control& control) {
    forms::Frame* frame = control.container();
    if (!frame) return canvas_;
    auto at = views_.find(frame);
    if (at == views_.end()) return canvas_;
    if (QWidget* made = at->second->widget()) return made;
    return at->second->ensureWidget(containerWidget(*frame));
}

void FormWindow::refresh() {
    if (!built_ || form_.membership() != membership_) {
        addMissingViews();
        membership_ = form_.membership();
    }
    if (form_.revision() > stamp_) syncForm();

    std::set<const forms::Frame*> moved;
    std::set<const forms::Frame*> changedFrames;
    for (forms::Component* component : form_.changedSince(stamp_)) {
        if (const auto* menu = forms::as<forms::Menu>(*component)) {
            menus_->sync(*menu);
            continue;
        }
        if (const auto* frame = forms::as<forms::Frame>(*component)) changedFrames.insert(frame);
        auto at = views_.find(component);
        if (at == views_.end()) continue;
        const forms::Control& control = at->second->control();
        if (at->second->sync(containerWidget(control))) moved.insert(control.container());
    }
    if (!changedFrames.empty()) placeAgainInside(changedFrames);
    for (const forms::Frame* container : moved) restack(container);
    stamp_ = form_.clock();
}

void FormWindow::placeAgainInside(const std::set<const forms::Frame*>& frames) {
    // A control's edges are rounded where it lies in the window, so a frame that may have
    // moved places the controls inside it again.
    for (const auto& [component, view] : views_) {
        if (!view->widget()) continue;
        for (const forms::Frame* frame = view->control().container(); frame;
             frame = frame->container()) {
            if (frames.count(frame)) {
                view->placeAgain();
                break;
            }
        }
    }
}

void FormWindow::restack(const forms::Frame* container) {
    std::vector<ControlView*> siblings;
    for (const auto& [component, view] : views_)
        if (view->widget() && view->control().container() == container)
            siblings.push_back(view.get());
    std::sort(siblings.begin(), siblings.end(), [](const ControlView* a, const ControlView* b) {
        return a->control().zOrder() < b->control().zOrder();
    });
    for (ControlView* view : siblings) view->widget()->raise();
}

void FormWindow::syncForm() {
    setWindowTitle(fromCp1252(form_.Caption.get()));
    QPalette palette = canvas_->palette();
    palette.setColor(QPalette::Window, toQColor(form_.BackColor, QApplication::palette()));
    canvas_->setPalette(palette);

    const int width = form_.Width;
    const int height = form_.Height;
    if (width != appliedWidth_ || height != appliedHeight_) {
        appliedWidth_ = width;
        appliedHeight_ = height;
        // A form's Width and Height are those of the whole window on the old desktop, its
        // frame included (forms::WindowFrame); here the desktop draws the border and title bar
        // around the window. The inside is the form's ScaleWidth by ScaleHeight whatever
        // height this desktop's menu bar takes, so that what the program fits into it is never
        // cut off.
        const int menuBarHeight = menuBar()->isHidden() ? 0 : menuBar()->sizeHint().height();
        if (width > 0 && height > 0)
            resize(std::max(1, pixels(form_.ScaleWidth)),
                   std::max(1, pixels(form_.ScaleHeight) + menuBarHeight));
    }
    // The program places a window only when it says where (the desktop places it first).
    const int left = form_.Left;
    const int top = form_.Top;
    if (left != appliedLeft_ || top != appliedTop_) {
        appliedLeft_ = left;
        appliedTop_ = top;
        move(pixels(left), pixels(top));
    }
    if (!form_.Visible && isVisible()) hide();
}

QWidget* FormWindow::widgetOf(forms::Control& control) {
    if (&control.form() != &form_) return nullptr;
    refresh();
    auto at = views_.find(&control);
    if (at == views_.end()) return nullptr;
    QWidget* widget = at->second->ensureWidget(containerWidget(control));
    restack(control.container());
    return widget;
}

QWidget* FormWindow::existingWidget(const forms::Control& control) const {
    auto at = views_.find(&control);
    return at == views_.end() ? nullptr : at->second->widget();
}

void FormWindow::forget(forms::Component& component) {
    if (auto* menu = forms::as<forms::Menu>(component)) {
        menus_->forget(*menu);
        return;
    }
    views_.erase(&component);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The form decides; if it unloads, the front end hides this window.
    event->ignore();
    dispatcher_.userAction([this] { form_.userClose(); });
}

}  // namespace gui
