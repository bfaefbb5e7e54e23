// Control arrays: elements at the indexes made, in index order; a missing element raises.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/BasicControls.h"
#include "forms/ControlArray.h"
#include "forms/FlexGrid.h"
#include "forms/Form.h"
#include "vb/Error.h"

namespace {

// Command2 gets 24 elements inside Frame3, Command9 gets indexes 1 to 12 on the form itself, and
// MSFlexGrid1 gets 0 to 25 plus 28, which leaves 26 and 27 as gaps.
struct ArrayForm : forms::Form {
    ArrayForm() : forms::Form("Form1") {
        Command2.createRange(0, 23, Frame3);
        Command9.createRange(1, 12, *this);
        MSFlexGrid1.createRange(0, 25, *this);
        MSFlexGrid1.create(28, *this);
    }
    forms::Frame Frame3{*this, "Frame3"};
    forms::ControlArray<forms::CommandButton> Command2{"Command2"};
    forms::ControlArray<forms::CommandButton> Command9{"Command9"};
    forms::ControlArray<forms::FlexGrid> MSFlexGrid1{"MSFlexGrid1"};
};

TEST(ControlArray, ElementsCarryTheArraysNameTheirIndexAndTheirContainer) {
    ArrayForm f;
    EXPECT_EQ(f.Command2(5).name(), "Command2");
    EXPECT_EQ(f.Command2(5).index(), 5);
    EXPECT_EQ(f.Command2(5).displayName(), "Command2(5)");
    EXPECT_EQ(f.Command2(5).container(), &f.Frame3);
    // An element placed directly on the form reports no container.
    EXPECT_EQ(f.Command9(1).container(), nullptr);
    EXPECT_EQ(&f.Command2(5), f.find("Command2", 5));
    f.Command2(5).Caption = "5";
    EXPECT_EQ(f.Command2(5).Caption.get(), "5");
    EXPECT_EQ(f.Command2(6).Caption.get(), "");
}

TEST(ControlArray, AMissingElementRaisesSubscriptOutOfRange) {
    ArrayForm f;
    // 0 and 13 lie just outside the range 1 to 12, and -1 is negative; the message must name the
    // element as Command9(k) so that the missing index can be found.
    for (int missing : {0, 13, -1}) {
        try {
            f.Command9(missing).Caption = "x";
            ADD_FAILURE() << "no error for Command9(" << missing << ")";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.code(), vb::ErrorCode::SubscriptOutOfRange);
            EXPECT_NE(std::string(e.what()).find("Command9(" + std::to_string(missing) + ")"),
                      std::string::npos)
                << e.what();
        }
    }
    // In skip mode the statement simply has no effect.
    EXPECT_FALSE(vb::skip([&] { f.MSFlexGrid1(26).Visible = false; }));
    EXPECT_TRUE(f.MSFlexGrid1.exists(28));
    EXPECT_FALSE(f.MSFlexGrid1.exists(27));
}

TEST(ControlArray, IterationVisitsTheElementsInIndexOrderSkippingGaps) {
    ArrayForm f;
    std::vector<int> seen;
    for (auto& g : f.MSFlexGrid1) seen.push_back(g.index());
    std::vector<int> expected;
    for (int k = 0; k <= 25; ++k) expected.push_back(k);
    expected.push_back(28);
    EXPECT_EQ(seen, expected);
    // Count is 27, the 26 elements from 0 to 25 plus 28, while LBound and UBound are the lowest
    // and highest indexes made, not counts.
    EXPECT_EQ(f.MSFlexGrid1.Count(), 27);
    EXPECT_EQ(f.MSFlexGrid1.LBound(), 0);
    EXPECT_EQ(f.MSFlexGrid1.UBound(), 28);
    EXPECT_EQ(f.Command9.LBound(), 1);
}

TEST(ControlArray, AnIndexMadeTwiceRaises) {
    ArrayForm f;
    // A taken index and a negative one are both refused and leave Count at 12; UBound of an array
    // with no elements raises instead of giving a bound.
    EXPECT_FALSE(vb::skip([&] { f.Command9.create(3, f); }));
    EXPECT_FALSE(vb::skip([&] { f.Command9.create(-2, f); }));
    EXPECT_EQ(f.Command9.Count(), 12);
    forms::ControlArray<forms::Label> empty{"Label4"};
    EXPECT_FALSE(vb::skip([&] { empty.UBound(); }));
}

TEST(ControlArray, OneHandlerServesEveryElementWithItsIndex) {
    ArrayForm f;
    std::vector<int> pressed;
    // Each lambda captures its element's index by value, so the one handler body can tell which
    // button was pressed.
    for (auto& b : f.Command2) b.onClick = [&pressed, k = b.index()] { pressed.push_back(k); };
    f.Command2(7).userClick();
    f.Command2(23).userClick();
    EXPECT_EQ(pressed, (std::vector<int>{7, 23}));
}

}  // namespace
