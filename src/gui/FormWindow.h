#pragma once
// The desktop window of one form: a main window whose menu bar is the form's menus and whose
// canvas holds the widgets of the form's controls at their places. It redraws from the form's
// revisions: refresh() mirrors exactly the controls and menu items that changed since the
// last refresh, and the form's own caption, colour and size when they changed.
//
// The window's close button does not close it: it asks the form (Form::userClose), whose
// close-request handler may keep it open; the window goes when the form is unloaded.

#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>

#include <QMainWindow>

#include "forms/Form.h"
#include "gui/ControlView.h"
#include "gui/Dispatcher.h"
#include "gui/MenuBar.h"

namespace gui {

class FormWindow : public QMainWindow {
  public:
    FormWindow(forms::Form& form, Dispatcher& dispatcher);
    ~FormWindow() override;

    forms::Form& form() const { return form_; }
    // The widget that holds the form's controls (the window without its menu bar).
    QWidget* canvas() const { return canvas_; }
    MenuBar& menus() { return *menus_; }

    // Mirrors what changed since the last refresh.
    void refresh();

    // The widget of a control, made now if it was not made yet; nullptr for a control of
    // another form.
    QWidget* widgetOf(forms::Control& control);
    // The widget of a control as it stands, nullptr while it has not been made (a control that
    // has never been visible has none).
    QWidget* existingWidget(const forms::Control& control) const;

    // A component of the form is being destroyed: its widget goes with it.
    void forget(forms::Component& component);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void addMissingViews();
    void syncForm();
    QWidget* containerWidget(const forms::Control& control);
    void restack(const forms::Frame* container);
    void placeAgainInside(const std::set<const forms::Frame*>& frames);

    forms::Form& form_;
    Dispatcher& dispatcher_;
    QWidget* canvas_;
    std::unique_ptr<MenuBar> menus_;
    std::unordered_map<const forms::Component*, std::unique_ptr<ControlView>> views_;
    std::uint64_t stamp_ = 0;
    std::uint64_t membership_ = 0;
    bool built_ = false;
    std::size_t menuCount_ = 0;
    // The form's size and place as last applied, so that a user's resize stays until the
    // program sets a new size.
    int appliedWidth_ = -1;
    int appliedHeight_ = -1;
    int appliedLeft_ = 0;
    int appliedTop_ = 0;
};

}  // namespace gui
