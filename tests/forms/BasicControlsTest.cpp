// The simple controls: a text box's Change runs inside the write and only on a real change;
// clicks come only through the user's path and only to controls that take input; option
// buttons of one container exclude one another.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/BasicControls.h"
#include "forms/ControlArray.h"
#include "forms/Form.h"

namespace {

struct BoxesForm : forms::Form {
    BoxesForm() : forms::Form("Form1") {
        Text56.createRange(0, 7, *this);
        Option1.createRange(1, 3, Frame6);
        Option2.createRange(1, 2, *this);
    }
    forms::Frame Frame6{*this, "Frame6"};
    forms::Label Label4{*this, "Label4"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command9{Frame6, "Command9"};
    forms::CheckBox Check1{*this, "Check1"};
    forms::ControlArray<forms::TextBox> Text56{"Text56"};
    forms::ControlArray<forms::OptionButton> Option1{"Option1"};
    forms::ControlArray<forms::OptionButton> Option2{"Option2"};
};

TEST(TextBox, ChangeRunsInsideTheWriteAndOnlyOnARealChange) {
    BoxesForm f;
    std::vector<std::string> seen;
    for (auto& box : f.Text56)
        box.onChange = [&f, &seen, k = box.index()] {
            seen.push_back(std::to_string(k) + ":" + f.Text56(k).Text.get());
            f.Label4.Caption = f.Text56(4).Text;  // what the handler leaves, the next
        };                                        // statement already sees
    f.Text56(4).Text = "7";
    EXPECT_EQ(f.Label4.Caption.get(), "7");
    ASSERT_EQ(seen, (std::vector<std::string>{"4:7"}));
    f.Text56(4).Text = "7";  // the same text: no change, no event
    EXPECT_EQ(seen.size(), 1u);
    f.Text56(0).Text = "";  // empty to empty: no change either
    EXPECT_EQ(seen.size(), 1u);
    f.Text56(4).Text = "";
    EXPECT_EQ(f.Label4.Caption.get(), "");
    EXPECT_EQ(seen, (std::vector<std::string>{"4:7", "4:"}));
}

TEST(TextBox, TypingChangesTheTextThroughTheSameEvent) {
    BoxesForm f;
    int changes = 0;
    f.Text56(2).onChange = [&] { ++changes; };
    EXPECT_TRUE(f.Text56(2).userEdit("3"));
    EXPECT_EQ(f.Text56(2).Text.get(), "3");
    EXPECT_EQ(changes, 1);
    f.Text56(2).Enabled = false;
    EXPECT_FALSE(f.Text56(2).userEdit("4"));
    EXPECT_EQ(f.Text56(2).Text.get(), "3");
    EXPECT_EQ(changes, 1);
}

TEST(CommandButton, ClickComesOnlyToAButtonThatTakesInput) {
    BoxesForm f;
    int clicks1 = 0, clicks9 = 0;
    f.Command1.onClick = [&] { ++clicks1; };
    f.Command9.onClick = [&] { ++clicks9; };
    EXPECT_TRUE(f.Command1.userClick());
    EXPECT_EQ(clicks1, 1);
    f.Command1.Enabled = false;
    EXPECT_FALSE(f.Command1.userClick());
    f.Command1.Enabled = true;
    f.Command1.Visible = false;
    EXPECT_FALSE(f.Command1.userClick());
    EXPECT_EQ(clicks1, 1);
    // A button inside a hidden or disabled frame takes no click either.
    f.Frame6.Visible = false;
    EXPECT_FALSE(f.Command9.userClick());
    f.Frame6.Visible = true;
    f.Frame6.Enabled = false;
    EXPECT_FALSE(f.Command9.userClick());
    f.Frame6.Enabled = true;
    EXPECT_TRUE(f.Command9.userClick());
    EXPECT_EQ(clicks9, 1);
}

TEST(OptionButton, ButtonsOfOneContainerExcludeOneAnother) {
    BoxesForm f;
    f.Option1(1).Value = true;
    f.Option2(1).Value = true;  // another container: Option1(1) stays chosen
    EXPECT_TRUE(f.Option1(1).Value);
    f.Option1(3).Value = true;
    EXPECT_FALSE(f.Option1(1).Value);
    EXPECT_FALSE(f.Option1(2).Value);
    EXPECT_TRUE(f.Option1(3).Value);
    EXPECT_TRUE(f.Option2(1).Value);
    EXPECT_FALSE(f.Option2(2).Value);
}

TEST(OptionButton, ClickComesFromTheUserOnlyAndAlsoForTheChosenButton) {
    BoxesForm f;
    std::vector<int> clicked;
    for (auto& o : f.Option1) o.onClick = [&clicked, k = o.index()] { clicked.push_back(k); };
    f.Option1(2).Value = true;  // code: no click
    EXPECT_TRUE(clicked.empty());
    EXPECT_TRUE(f.Option1(2).userClick());
    EXPECT_TRUE(f.Option1(1).userClick());
    EXPECT_EQ(clicked, (std::vector<int>{2, 1}));
    EXPECT_TRUE(f.Option1(1).Value);
    EXPECT_FALSE(f.Option1(2).Value);
}

TEST(CheckBox, UserClickTogglesTheValue) {
    BoxesForm f;
    int clicks = 0;
    f.Check1.onClick = [&] { ++clicks; };
    f.Check1.userClick();
    EXPECT_EQ(f.Check1.Value, forms::kChecked);
    f.Check1.userClick();
    EXPECT_EQ(f.Check1.Value, forms::kUnchecked);
    f.Check1.Value = forms::kGrayed;
    f.Check1.userClick();
    EXPECT_EQ(f.Check1.Value, forms::kChecked);
    EXPECT_EQ(clicks, 3);
}

}  // namespace
