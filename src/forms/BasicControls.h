#pragma once
// The simple controls: labels, text boxes, command buttons, check boxes, option buttons,
// frames and images. Each is made on a form or in a frame, with its name and, in a control
// array, its index: `Label Label3{*this, "Label3"};` or `Command2.create(5, Frame3)`.
//
// Events are callbacks the owner of the form sets (`Command1.onClick = [this] {
// Command1_Click(); };`). A Change event runs synchronously inside the statement that changed
// the value, whoever wrote it, and only when the value really changed. A Click event runs only
// through the user's path (userClick(), which the front end calls); code that sets a value
// never clicks.

#include <functional>
#include <string>

#include "forms/Color.h"
#include "forms/Control.h"

namespace forms {

// Alignment of a label's caption or a text box's text.
constexpr int kAlignLeft = 0;
constexpr int kAlignRight = 1;
constexpr int kAlignCenter = 2;
// Border styles of labels, text boxes, frames and grids.
constexpr int kBorderNone = 0;
constexpr int kBorderSingle = 1;
// Values of a check box.
constexpr int kUnchecked = 0;
constexpr int kChecked = 1;
constexpr int kGrayed = 2;

class Label : public Control {
  public:
    static constexpr Kind kKind = Kind::Label;
    Label(Parent parent, std::string name, int index = -1);

    Prop<std::string> Caption{*this};
    Prop<Color> ForeColor{*this, kButtonText};
    Prop<Color> BackColor{*this, kButtonFace};
    Prop<int> Alignment{*this, kAlignLeft};
    Prop<int> BorderStyle{*this, kBorderNone};
};

class TextBox : public Control {
  public:
    static constexpr Kind kKind = Kind::TextBox;
    TextBox(Parent parent, std::string name, int index = -1);

    // Writing Text runs onChange inside the write when the text changes.
    Prop<std::string> Text{*this};
    Prop<Color> BackColor{*this, kWindowBackground};
    Prop<Color> ForeColor{*this, kWindowText};
    Prop<int> Alignment{*this, kAlignLeft};
    Prop<int> BorderStyle{*this, kBorderSingle};

    std::function<void()> onChange;

    // The user typed: the box now holds `text`. Ignored (false) when the box takes no input.
    bool userEdit(const std::string& text);

    void propertyChanged(const void* property) override;
};

class CommandButton : public Control {
  public:
    static constexpr Kind kKind = Kind::CommandButton;
    CommandButton(Parent parent, std::string name, int index = -1);

    Prop<std::string> Caption{*this};
    Prop<Color> BackColor{*this, kButtonFace};

    std::function<void()> onClick;
    // The user pressed the button: runs onClick. Ignored (false) when it takes no input.
    bool userClick();
};

class CheckBox : public Control {
  public:
    static constexpr Kind kKind = Kind::CheckBox;
    CheckBox(Parent parent, std::string name, int index = -1);

    Prop<std::string> Caption{*this};
    Prop<int> Value{*this, kUnchecked};

    std::function<void()> onClick;
    // The user clicked the box: a checked box becomes unchecked, any other checked; then
    // onClick runs. Ignored (false) when it takes no input.
    bool userClick();
};

// Option buttons of one container exclude one another: setting one's Value to true sets the
// others' to false.
class OptionButton : public Control {
  public:
    static constexpr Kind kKind = Kind::OptionButton;
    OptionButton(Parent parent, std::string name, int index = -1);

    Prop<std::string> Caption{*this};
    Prop<bool> Value{*this, false};

    std::function<void()> onClick;
    // The user clicked the button: it becomes the chosen one, then onClick runs (also when it
    // was chosen already). Ignored (false) when it takes no input.
    bool userClick();

    void propertyChanged(const void* property) override;
};

// A frame contains other controls; their positions are relative to it, and hiding or
// disabling it hides or disables them.
class Frame : public Control {
  public:
    static constexpr Kind kKind = Kind::Frame;
    Frame(Parent parent, std::string name, int index = -1);

    Prop<std::string> Caption{*this};
    Prop<int> BorderStyle{*this, kBorderSingle};
    Prop<Color> BackColor{*this, kButtonFace};
    Prop<Color> ForeColor{*this, kButtonText};
};

class Image : public Control {
  public:
    static constexpr Kind kKind = Kind::Image;
    Image(Parent parent, std::string name, int index = -1);

    // The picture's file (empty: no picture); Stretch fits it to the control's size.
    Prop<std::string> Picture{*this};
    Prop<bool> Stretch{*this, false};
};

}  // namespace forms
