#pragma once
// A form: a window of the program. A form class derives from Form and holds its controls,
// control arrays and menus as members; each registers itself with the form when it is made, so
// the form can list them all (in the order they were made, which is also their default
// stacking order) for the front end.
//
// What the front end needs from a form:
// - components(): every control and menu item, each with its kind, name, index, container
//   (Control::container()) and parent menu (Menu::parentMenu()); menuBar() the top-level
//   menus. membership() changes whenever a component is made or destroyed.
// - clock() and changedSince(stamp): every change of a property stamps its object with a
//   fresh number from the form's clock. After drawing, the front end keeps clock(); later,
//   changedSince(that stamp) lists exactly the components changed since (the form's own
//   properties count as changed when revision() is above the stamp).
// - user events go in through the components' user*() calls (CommandButton::userClick(),
//   TextBox::userEdit(), FlexGrid::userClick(row, col), ...) and userClose() for the window's
//   close command; they run the same callbacks that the program's handlers are bound to.
// - a FormListener hears when a form is shown, unloaded or destroyed and when a component is
//   destroyed (so that it can drop its widget before the pointer dangles).
//
// Show() shows a form without blocking: it sets Visible and tells the listener. Unload()
// (from code) and userClose() (the close command) ask onQueryUnload first, with the unload
// mode, and go no further when it answers cancel.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Color.h"
#include "forms/Property.h"

namespace forms {

class Component;
class Menu;

// Unload modes handed to onQueryUnload, as the old runtime numbered them.
constexpr int kUnloadFromControlMenu = 0;  // the user closed the window
constexpr int kUnloadFromCode = 1;
constexpr int kUnloadFromWindowsShutdown = 2;
constexpr int kUnloadFromTaskManager = 3;
constexpr int kUnloadFromOwner = 5;

class FormListener {
  public:
    virtual ~FormListener() = default;
    // Show() was called (also when the form was visible already: bring it to the front).
    virtual void formShown(Form& form) = 0;
    // The form was unloaded: its window goes away (the form object may live on).
    virtual void formUnloaded(Form& form) = 0;
    // The form object is being destroyed; nothing of it may be touched afterwards.
    virtual void formDestroyed(Form& form) = 0;
    // A component is being destroyed (its own members are gone already).
    virtual void componentDestroyed(Form& form, Component& component) = 0;
};

// The frame the desktop draws around a window's inside, in twips: a border on every side, the
// title bar and, on a form with menus, the menu bar. A form's Width and Height count them; its
// controls stand inside them.
struct WindowFrame {
    static constexpr int kBorder = 60;
    static constexpr int kTitleBar = 285;
    static constexpr int kMenuBar = 285;
};

class Form : public Revisioned {
  public:
    // `owner` is the form that made this one (the main window for a second window): a form
    // without a listener of its own tells its owner's.
    explicit Form(std::string name, Form* owner = nullptr);
    ~Form() override;

    const std::string& name() const { return name_; }
    Form* owner() const { return owner_; }

    Prop<std::string> Caption{*this};
    Prop<int> Left{*this, 0};
    Prop<int> Top{*this, 0};
    Prop<int> Width{*this, 0};
    Prop<int> Height{*this, 0};
    Prop<bool> Visible{*this, false};
    Prop<std::string> FontName{*this, "MS Sans Serif"};
    Prop<double> FontSize{*this, 8.25};
    Prop<bool> FontBold{*this, false};
    Prop<Color> BackColor{*this, kButtonFace};

    // The size of the window's inside, between its borders and below its menu bar: what
    // controls placed from the top left corner can fill without being cut off.
    int scaleWidth() const;
    int scaleHeight() const;
    Computed<Form, int, &Form::scaleWidth> ScaleWidth{*this};
    Computed<Form, int, &Form::scaleHeight> ScaleHeight{*this};

    // Answers whether to cancel the unload, given the unload mode.
    std::function<bool(int unloadMode)> onQueryUnload;
    // Runs once the unload goes ahead.
    std::function<void()> onUnload;

    // Shows the form without blocking the others.
    void Show();
    void Hide() { Visible = false; }
    // Unload from code (mode kUnloadFromCode): false when onQueryUnload cancelled it.
    bool Unload();
    // The user's close command (mode kUnloadFromControlMenu): false when cancelled.
    bool userClose();
    // Any other close request (the desktop shutting down, ...).
    bool requestUnload(int unloadMode);
    // From construction until it is unloaded.
    bool isLoaded() const { return loaded_; }

    // --- For the front end ---
    void setListener(FormListener* listener) { listener_ = listener; }
    FormListener* listener() const;
    const std::vector<Component*>& components() const { return components_; }
    std::vector<Menu*> menuBar() const;
    std::uint64_t membership() const { return membership_; }
    std::uint64_t clock() const { return clock_; }
    std::vector<Component*> changedSince(std::uint64_t stamp) const;
    // The component of that name and index (-1: not in an array), nullptr when none.
    Component* find(std::string_view name, int index = -1) const;

    void propertyChanged(const void* property) override;

  private:
    friend class Revisioned;
    friend class Component;
    friend class Control;

    std::uint64_t nextStamp() { return ++clock_; }
    void add(Component* component);
    void remove(Component* component);
    std::int64_t frontZ() { return ++zFront_; }
    std::int64_t backZ() { return --zBack_; }

    std::string name_;
    Form* owner_;
    FormListener* listener_ = nullptr;
    std::vector<Component*> components_;
    std::uint64_t clock_ = 0;
    std::uint64_t membership_ = 0;
    std::int64_t zFront_ = 0;
    std::int64_t zBack_ = 0;
    bool loaded_ = true;
    bool unloading_ = false;
};

}  // namespace forms
