#pragma once
// A control: a component with a place on its form. It stands in a container (the form itself
// or a Frame), with Left, Top, Width and Height in twips relative to that container (15
// twips to a pixel on the program's screen), a font, and a place in the z-order of its
// container: a control made later lies in front of one made earlier, and ZOrder(0) brings a
// control to the front (ZOrder(1) sends it to the back).

#include <cstdint>
#include <string>

#include "forms/Component.h"

namespace forms {

class Frame;

// Where a control is made: on a form directly or inside one of its frames.
class Parent {
  public:
    Parent(Form& form) : form_(&form), frame_(nullptr) {}  // NOLINT: either kind of parent
    Parent(Frame& frame);                                  // NOLINT

    Form& form() const { return *form_; }
    Frame* frame() const { return frame_; }

  private:
    Form* form_;
    Frame* frame_;
};

class Control : public Component {
  public:
    // The frame that contains it, nullptr when it stands on the form itself.
    Frame* container() const { return container_; }

    // ZOrder(0) brings the control in front of its siblings, ZOrder(1) sends it behind them.
    void ZOrder(int position = 0);
    // Larger is nearer the front (for the front end, which stacks siblings by it).
    std::int64_t zOrder() const { return zOrder_; }

    bool acceptsUserInput() const override;

    Prop<int> Left{*this, 0};
    Prop<int> Top{*this, 0};
    Prop<int> Width{*this, 0};
    Prop<int> Height{*this, 0};
    Prop<std::string> FontName{*this, "MS Sans Serif"};
    Prop<double> FontSize{*this, 8.25};
    Prop<bool> FontBold{*this, false};

  protected:
    Control(Parent parent, Kind kind, std::string name, int index);

  private:
    Frame* container_;
    std::int64_t zOrder_;
};

// The component as a control, nullptr for a menu item (the one kind without a place).
inline Control* asControl(Component& component) {
    return component.kind() == Kind::Menu ? nullptr : static_cast<Control*>(&component);
}
inline const Control* asControl(const Component& component) {
    return component.kind() == Kind::Menu ? nullptr : static_cast<const Control*>(&component);
}

}  // namespace forms
