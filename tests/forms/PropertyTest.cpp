// Properties: they read and write like fields, and the owner's revision rises on every change
// and never on a write of the value already held.

#include <string>

#include <gtest/gtest.h>

#include "forms/BasicControls.h"
#include "forms/FlexGrid.h"
#include "forms/Form.h"
#include "vb/Number.h"
#include "vb/Text.h"
#include "vb/Variant.h"

namespace {

struct LabelForm : forms::Form {
    LabelForm() : forms::Form("Form1") {}
    forms::Label Label1{*this, "Label1"};
    forms::Label Label3{*this, "Label3"};
};

TEST(Property, ReadsAndWritesLikeAField) {
    LabelForm f;
    f.Label1.Caption = "Track Info";
    const std::string s = f.Label1.Caption;
    EXPECT_EQ(s, "Track Info");
    f.Label1.Left = 960;
    const int left = f.Label1.Left;
    EXPECT_EQ(left, 960);
    f.Label3.Caption = f.Label1.Caption;  // copies the value, not the owner
    EXPECT_EQ(f.Label3.Caption.get(), "Track Info");
    f.Label1.Caption = "X";
    EXPECT_EQ(f.Label3.Caption.get(), "Track Info");
}

TEST(Property, RevisionRisesOnEveryChangeAndNotOnANoOpWrite) {
    LabelForm f;
    const auto r0 = f.Label1.revision();
    f.Label1.Caption = "A";
    const auto r1 = f.Label1.revision();
    EXPECT_GT(r1, r0);
    f.Label1.Caption = "A";
    EXPECT_EQ(f.Label1.revision(), r1);
    f.Label1.Visible = true;  // already visible
    EXPECT_EQ(f.Label1.revision(), r1);
    f.Label1.Visible = false;
    const auto r2 = f.Label1.revision();
    EXPECT_GT(r2, r1);
    f.Label1.BackColor = forms::RGB(255, 0, 0);
    EXPECT_GT(f.Label1.revision(), r2);
    // Another control's change leaves this one's revision alone.
    const auto r3 = f.Label1.revision();
    f.Label3.Caption = "7";
    EXPECT_EQ(f.Label1.revision(), r3);
    EXPECT_GT(f.Label3.revision(), r3);
}

TEST(Property, TextPropertiesCompareAndConcatenateWithTexts) {
    LabelForm f;
    f.Label3.Caption = "2A";
    f.Label1.Caption = "Start";
    EXPECT_TRUE(f.Label1.Caption == "Start");
    EXPECT_TRUE("Start" == f.Label1.Caption);
    EXPECT_FALSE(f.Label1.Caption == std::string("start"));
    EXPECT_TRUE(f.Label3.Caption < "A");  // by character code: "2" sorts below "A"
    EXPECT_TRUE(f.Label1.Caption >= "A");
    EXPECT_EQ("RACE " + f.Label3.Caption, "RACE 2A");
    EXPECT_EQ(f.Label3.Caption + "-" + f.Label1.Caption, "2A-Start");
    EXPECT_EQ(f.Label3.Caption + f.Label1.Caption, "2AStart");
    EXPECT_EQ(std::string("x") + f.Label3.Caption, "x2A");
    EXPECT_TRUE(f.Label3.Caption < f.Label1.Caption);
    std::string held = "old";
    held = f.Label1.Caption;
    EXPECT_EQ(held, "Start");
    // Straight into the runtime's text functions.
    EXPECT_EQ(vb::Val(f.Label3.Caption), 2.0);
    EXPECT_EQ(vb::Left(f.Label1.Caption, 2), "St");
}

TEST(Property, ComputedPropertiesReadAndWriteThroughTheirOwner) {
    LabelForm f;
    forms::FlexGrid g{f, "MSFlexGrid1"};
    g.Rows = 5;
    g.Row = 3;
    g.Text = "x";
    EXPECT_EQ(static_cast<int>(g.Row), 3);
    EXPECT_EQ(g.TextMatrix(3, 1).get(), "x");
    f.Label1.Caption = g.Text;  // a computed text into a stored one
    EXPECT_EQ(f.Label1.Caption.get(), "x");
    g.TextMatrix(0, 0) = f.Label1.Caption;  // and back into a cell
    EXPECT_TRUE(g.TextMatrix(0, 0) == "x");
    EXPECT_EQ("RACE " + g.TextMatrix(0, 0), "RACE x");
}

TEST(Property, VariantTextsGoInAndComeOut) {
    LabelForm f;
    forms::FlexGrid g{f, "MSFlexGrid2"};
    vb::Variant name("MAJOR HANOVER");
    vb::Variant unset;
    f.Label1.Caption = name;
    g.TextMatrix(1, 0) = name;
    g.Text = name;
    EXPECT_EQ(f.Label1.Caption.get(), "MAJOR HANOVER");
    EXPECT_EQ(g.TextMatrix(1, 0).get(), "MAJOR HANOVER");
    EXPECT_TRUE(f.Label1.Caption == name);
    EXPECT_TRUE(name == g.Text);
    EXPECT_EQ(f.Label1.Caption + name, "MAJOR HANOVERMAJOR HANOVER");
    EXPECT_EQ(name + " " + g.TextMatrix(1, 0), "MAJOR HANOVER MAJOR HANOVER");
    f.Label1.Caption = unset;  // unset reads as the empty text
    EXPECT_EQ(f.Label1.Caption.get(), "");
    vb::Variant back;
    back = g.TextMatrix(1, 0);
    EXPECT_EQ(back.str(), "MAJOR HANOVER");
}

}  // namespace
