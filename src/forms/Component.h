#pragma once
// What every part of a form has in common: its name and its index in its control array, its
// kind, the form that owns it, and its visible and enabled states. Controls (with a place on
// the form) and menu items derive from it. A component registers itself with its form when
// it is made and leaves the form's list when it is destroyed; it can be neither copied nor
// moved, since the form and the front end know it by address.
//
// Members named as the old toolkit named them (Visible, Caption, AddItem, ...) are what the
// program's procedures use. Members in lower camel case are the toolkit's own: the event
// callbacks (onClick, onChange) that a form binds to its handlers, and what the front end
// uses (kind(), userClick(), ...) to draw the component and report the user's actions.

#include <string>
#include <string_view>

#include "forms/Property.h"

namespace forms {

enum class Kind {
    Label,
    TextBox,
    CommandButton,
    CheckBox,
    OptionButton,
    Frame,
    Image,
    ListBox,
    DriveListBox,
    DirListBox,
    FileListBox,
    FlexGrid,
    Menu,
};

const char* kindName(Kind kind);

class Component : public Revisioned {
  public:
    const std::string& name() const { return name_; }
    // Index in its control array, -1 when the component is not in an array.
    int index() const { return index_; }
    // "Command2(5)", or the bare name outside an array (for diagnostics).
    std::string displayName() const;
    Kind kind() const { return kind_; }
    Form& form() const { return *form_; }

    // Whether a user's click or typing reaches it now: it and everything that contains it
    // are visible and enabled, and its form is loaded.
    virtual bool acceptsUserInput() const = 0;

    Prop<bool> Visible{*this, true};
    Prop<bool> Enabled{*this, true};

  protected:
    Component(Form& form, Kind kind, std::string name, int index);
    ~Component() override;

  private:
    Form* form_;
    Kind kind_;
    std::string name_;
    int index_;
};

// The component as its own kind, or nullptr when it is of another kind (for the front end,
// which walks a form's components by kind).
template <class T>
T* as(Component& component) {
    return component.kind() == T::kKind ? static_cast<T*>(&component) : nullptr;
}
template <class T>
const T* as(const Component& component) {
    return component.kind() == T::kKind ? static_cast<const T*>(&component) : nullptr;
}

}  // namespace forms
