// Menus: the tree of menu bar, menus, items and sub-items, their states, and clicks that reach
// only items whose whole path is visible and enabled.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/Form.h"
#include "forms/Menu.h"

namespace {

// Members are built in declaration order, so each menu exists before the items that name it as
// parent: File holds NewRC, Separator and Exit_TW, Navigation holds EXCEL2, which holds All, and
// PrintSummary sits on the bar.
struct MenuForm : forms::Form {
    MenuForm() : forms::Form("Form1") {
        File.Caption = "File";
        NewRC.Caption = "New Race Card";
        Separator.Caption = "-";
        Exit_TW.Caption = "Exit";
        Navigation.Caption = "Navigation";
        EXCEL2.Caption = "Betting Profiles";
        All.Caption = "All Tracks";
        PrintSummary.Caption = "Print";
        PrintSummary.Visible = false;
        // Only these four items get a handler, and each handler pushes its own name onto chosen. A
        // test can then read which clicks got through and in what order; m is captured by value so
        // each lambda keeps its own item.
        for (forms::Menu* m : {&NewRC, &Exit_TW, &All, &PrintSummary})
            m->onClick = [this, m] { chosen.push_back(m->name()); };
    }
    forms::Menu File{*this, "File"};
    forms::Menu NewRC{File, "NewRC"};
    forms::Menu Separator{File, "Separator"};
    forms::Menu Exit_TW{File, "Exit_TW"};
    forms::Menu Navigation{*this, "Navigation"};
    forms::Menu EXCEL2{Navigation, "EXCEL2"};
    forms::Menu All{EXCEL2, "All"};
    forms::Menu PrintSummary{*this, "PrintSummary"};  // a top-level menu with a click of its own
    std::vector<std::string> chosen;
};

TEST(Menu, TheTreeKeepsTheOrderOfMaking) {
    MenuForm f;
    const std::vector<forms::Menu*> bar = f.menuBar();
    // The bar holds only the three menus made on the form itself, in the order they were declared.
    EXPECT_EQ(bar, (std::vector<forms::Menu*>{&f.File, &f.Navigation, &f.PrintSummary}));
    EXPECT_EQ(f.File.items(), (std::vector<forms::Menu*>{&f.NewRC, &f.Separator, &f.Exit_TW}));
    EXPECT_EQ(f.EXCEL2.items(), (std::vector<forms::Menu*>{&f.All}));
    EXPECT_EQ(f.All.parentMenu(), &f.EXCEL2);
    // A menu on the bar has no parent menu; a nested item's parent is the submenu it was made in.
    EXPECT_EQ(f.File.parentMenu(), nullptr);
}

TEST(Menu, StatesReadAndWriteAndStampTheItem) {
    MenuForm f;
    const auto before = f.NewRC.revision();
    f.NewRC.Enabled = false;
    EXPECT_FALSE(f.NewRC.Enabled);
    EXPECT_GT(f.NewRC.revision(), before);
    f.All.Checked = true;
    EXPECT_TRUE(f.All.Checked);
    const auto checked = f.All.revision();
    // A second write of the value already held leaves the revision where the first write put it.
    f.All.Checked = true;
    EXPECT_EQ(f.All.revision(), checked);
}

TEST(Menu, AClickReachesOnlyAnItemWhosePathIsVisibleAndEnabled) {
    MenuForm f;
    EXPECT_TRUE(f.Exit_TW.userClick());
    f.NewRC.Enabled = false;
    // The item's own Enabled is checked, so a click on a disabled item reports false.
    EXPECT_FALSE(f.NewRC.userClick());
    f.EXCEL2.Visible = false;  // a hidden submenu hides its items
    EXPECT_FALSE(f.All.userClick());
    f.EXCEL2.Visible = true;
    f.Navigation.Enabled = false;
    // All is enabled and visible itself, yet a disabled ancestor two levels up still refuses the
    // click.
    EXPECT_FALSE(f.All.userClick());
    f.Navigation.Enabled = true;
    EXPECT_TRUE(f.All.userClick());
    // PrintSummary starts hidden from the constructor, so its click is refused until it is shown.
    EXPECT_FALSE(f.PrintSummary.userClick());
    f.PrintSummary.Visible = true;
    EXPECT_TRUE(f.PrintSummary.userClick());
    // Refused clicks never run the handler: of the seven clicks only these three were recorded, in
    // the order they were made.
    EXPECT_EQ(f.chosen, (std::vector<std::string>{"Exit_TW", "All", "PrintSummary"}));
}

TEST(Menu, HidingAnItemLeavesWhetherItIsEnabledAlone) {
    MenuForm f;
    f.NewRC.Enabled = false;
    f.NewRC.Visible = false;
    f.NewRC.Visible = true;  // shown again, still disabled
    EXPECT_FALSE(f.NewRC.Enabled);
    // Showing the item again does not reset Enabled, so the click is still refused.
    EXPECT_FALSE(f.NewRC.userClick());
}

}  // namespace
