/*
 * Each constructor passes the control's kind, name and index to Control. Each user action first
 * asks acceptsUserInput() and reports false when refused. Change handling and option exclusion run
 * in propertyChanged, which receives the address of the property written.
 */
#include "forms/BasicControls.h"

#include "forms/Form.h"

namespace forms {

Label::Label(Parent parent, std::string name, int index)
    : Control(parent, kKind, std::move(name), index) {}

TextBox::TextBox(Parent parent, std::string name, int index)
    : Control(parent, kKind, std::move(name), index) {}

bool TextBox::userEdit(const std::string& text) {
    if (!acceptsUserInput()) return false;
    // The write goes through Text, so onChange fires from propertyChanged rather than here.
    Text = text;
    return true;
}

void TextBox::propertyChanged(const void* property) {
    touch();
    if (property == &Text && onChange) onChange();
}

CommandButton::CommandButton(Parent parent, std::string name, int index)
    : Control(parent, kKind, std::move(name), index) {}

bool CommandButton::userClick() {
    if (!acceptsUserInput()) return false;
    if (onClick) onClick();
    return true;
}

CheckBox::CheckBox(Parent parent, std::string name, int index)
    : Control(parent, kKind, std::move(name), index) {}

bool CheckBox::userClick() {
    if (!acceptsUserInput()) return false;
    // Only kChecked toggles off; kUnchecked and kGrayed both become kChecked.
    Value = Value == kChecked ? kUnchecked : kChecked;
    if (onClick) onClick();
    return true;
}

OptionButton::OptionButton(Parent parent, std::string name, int index)
    : Control(parent, kKind, std::move(name), index) {}

bool OptionButton::userClick() {
    if (!acceptsUserInput()) return false;
    // Writing true reaches propertyChanged, which clears the other buttons of the same container
    // before onClick runs.
    Value = true;
    if (onClick) onClick();
    return true;
}

void OptionButton::propertyChanged(const void* property) {
    touch();
    // Only a write that sets Value true clears siblings; the false writes made below come back
    // here and return at once, so there is no further recursion.
    if (property != &Value || !Value) return;
    for (Component* c : form().components()) {
        OptionButton* other = as<OptionButton>(*c);
        // Siblings share the same container(), a frame or nullptr for the form itself, so buttons
        // in different frames form separate groups.
        if (other && other != this && other->container() == container()) other->Value = false;
    }
}

Frame::Frame(Parent parent, std::string name, int index)
    : Control(parent, kKind, std::move(name), index) {}

Image::Image(Parent parent, std::string name, int index)
    : Control(parent, kKind, std::move(name), index) {}

}  // namespace forms
