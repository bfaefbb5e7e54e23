/*
 * Gives each Kind its name and registers components with their form. A component adds itself when
 * constructed and removes itself when destroyed. A Control takes its Parent's frame as container
 * and starts at the front of the z-order. acceptsUserInput walks the container chain up to the
 * form.
 */
#include "forms/Component.h"

#include "forms/BasicControls.h"
#include "forms/Form.h"

namespace forms {

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Label:
            return "Label";
        case Kind::TextBox:
            return "TextBox";
        case Kind::CommandButton:
            return "CommandButton";
        case Kind::CheckBox:
            return "CheckBox";
        case Kind::OptionButton:
            return "OptionButton";
        case Kind::Frame:
            return "Frame";
        case Kind::Image:
            return "Image";
        case Kind::ListBox:
            return "ListBox";
        case Kind::DriveListBox:
            return "DriveListBox";
        case Kind::DirListBox:
            return "DirListBox";
        case Kind::FileListBox:
            return "FileListBox";
        case Kind::FlexGrid:
            return "FlexGrid";
        case Kind::Menu:
            return "Menu";
    }
    // Reached only for a value outside the enumerators, since every Kind has a case above.
    return "?";
}

Component::Component(Form& form, Kind kind, std::string name, int index)
    : Revisioned(form), form_(&form), kind_(kind), name_(std::move(name)), index_(index) {
    form.add(this);
    touch();
}

Component::~Component() {
    form_->remove(this);
}

std::string Component::displayName() const {
    if (index_ < 0) return name_;
    return name_ + "(" + std::to_string(index_) + ")";
}

Parent::Parent(Frame& frame) : form_(&frame.form()), frame_(&frame) {}

Control::Control(Parent parent, Kind kind, std::string name, int index)
    : Component(parent.form(), kind, std::move(name), index),
      container_(parent.frame()),
      zOrder_(parent.form().frontZ()) {}

void Control::ZOrder(int position) {
    // Any position other than 0 sends the control to the back, so ZOrder(2) acts like ZOrder(1).
    zOrder_ = position == 0 ? form().frontZ() : form().backZ();
    touch();
}

bool Control::acceptsUserInput() const {
    if (!form().isLoaded()) return false;
    // Climbs through enclosing frames until nullptr, so a hidden or disabled frame blocks every
    // control inside it, however deeply nested.
    for (const Control* c = this; c; c = c->container())
        if (!c->Visible || !c->Enabled) return false;
    return true;
}

}  // namespace forms
