// Forms: what the front end sees (every component with its kind and container, the changes
// since a stamp, the stacking order), the listener's notices, and the unload protocol.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/BasicControls.h"
#include "forms/ControlArray.h"
#include "forms/FlexGrid.h"
#include "forms/Form.h"
#include "forms/Menu.h"

namespace {

// createRange(1, 3, Frame3) makes Command2(1)..Command2(3) inside Frame3. Because it runs in the
// constructor body, after every member is built, those buttons are listed after the other
// components.
struct MainForm : forms::Form {
    MainForm() : forms::Form("Form1") { Command2.createRange(1, 3, Frame3); }
    forms::Frame Frame3{*this, "Frame3"};
    forms::Label Label1{Frame3, "Label1"};
    forms::ControlArray<forms::CommandButton> Command2{"Command2"};
    forms::FlexGrid MSFlexGrid2{*this, "MSFlexGrid2"};
    forms::Frame Frame5{*this, "Frame5"};
    forms::Frame Frame6{*this, "Frame6"};
    forms::Menu File{*this, "File"};
};

struct SecondForm : forms::Form {
    explicit SecondForm(forms::Form& owner) : forms::Form("Form2", &owner) {}
    forms::FlexGrid MSFlexGrid5{*this, "MSFlexGrid5"};
};

// Records each listener call as one line, so a test can compare the whole order of notices.
struct Notices : forms::FormListener {
    std::vector<std::string> log;
    void formShown(forms::Form& f) override { log.push_back("shown " + f.name()); }
    void formUnloaded(forms::Form& f) override { log.push_back("unloaded " + f.name()); }
    void formDestroyed(forms::Form& f) override { log.push_back("destroyed " + f.name()); }
    void componentDestroyed(forms::Form& f, forms::Component& c) override {
        log.push_back("gone " + f.name() + "." + c.displayName());
    }
};

// components() lists members in the order they were made, then the array's buttons. A control
// whose container() is null is shown as lying on the form itself.
TEST(Form, ListsEveryComponentWithItsKindAndContainer) {
    MainForm f;
    std::vector<std::string> seen;
    for (const forms::Component* c : f.components()) {
        std::string container = "Form1";
        if (const forms::Control* control = forms::asControl(*c))
            if (control->container()) container = control->container()->name();
        seen.push_back(c->displayName() + ":" + forms::kindName(c->kind()) + "@" + container);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "Frame3:Frame@Form1", "Label1:Label@Frame3", "MSFlexGrid2:FlexGrid@Form1",
                        "Frame5:Frame@Form1", "Frame6:Frame@Form1", "File:Menu@Form1",
                        "Command2(1):CommandButton@Frame3", "Command2(2):CommandButton@Frame3",
                        "Command2(3):CommandButton@Frame3"}));
    // Index 2 is the grid: as<T> returns the component as T, or null when it is some other kind.
    EXPECT_NE(forms::as<forms::FlexGrid>(*f.components()[2]), nullptr);
    EXPECT_EQ(forms::as<forms::Label>(*f.components()[2]), nullptr);
}

// clock() gives a stamp. changedSince lists the components changed after it in listing order, not
// in the order of the writes, and a write of an equal value adds nothing.
TEST(Form, ChangedSinceListsExactlyWhatChangedAfterTheStamp) {
    MainForm f;
    const auto drawn = f.clock();
    EXPECT_TRUE(f.changedSince(drawn).empty());
    f.Label1.Caption = "ABC";
    f.Command2(2).BackColor = forms::RGB(255, 0, 0);
    f.MSFlexGrid2.TextMatrix(1, 1) = "x";
    f.Label1.Caption = "ABC";  // no change
    EXPECT_EQ(f.changedSince(drawn),
              (std::vector<forms::Component*>{&f.Label1, &f.MSFlexGrid2, &f.Command2(2)}));
    // Changes to components leave the form's own revision at or below the stamp; only a property
    // of the form, such as Caption, raises it.
    EXPECT_LE(f.revision(), drawn);
    f.Caption = "Trotwise Professional ";
    EXPECT_GT(f.revision(), drawn);
    const auto redrawn = f.clock();
    EXPECT_TRUE(f.changedSince(redrawn).empty());
}

// A higher zOrder lies further in front, and siblings made later start in front. ZOrder(0) brings
// a control to the front, and ZOrder(1) sends it behind every sibling, the grid included.
TEST(Form, ZOrderBringsAControlToTheFrontOfItsSiblings) {
    MainForm f;
    EXPECT_LT(f.Frame5.zOrder(), f.Frame6.zOrder());  // made later lies in front
    EXPECT_LT(f.MSFlexGrid2.zOrder(), f.Frame5.zOrder());
    f.Frame5.ZOrder(0);
    EXPECT_GT(f.Frame5.zOrder(), f.Frame6.zOrder());
    f.Frame6.ZOrder(0);
    EXPECT_GT(f.Frame6.zOrder(), f.Frame5.zOrder());
    f.Frame6.ZOrder(1);
    EXPECT_LT(f.Frame6.zOrder(), f.MSFlexGrid2.zOrder());
}

TEST(Form, ScaleWidthAndHeightAreTheInsideBetweenTheBordersBelowTheMenuBar) {
    // 16250 x 11200 less the two borders (2 x 60) across; down, less the title bar (285) and
    // the two borders, and on a form with menus also less its menu bar (285).
    MainForm withMenus;
    withMenus.Width = 16250;
    withMenus.Height = 11200;
    // Worked numbers: 16250 - 120 = 16130 across, and 11200 - 285 - 120 - 285 = 10510 down with
    // the menu bar.
    EXPECT_EQ(withMenus.ScaleWidth, 16130);
    EXPECT_EQ(withMenus.ScaleHeight, 10510);
    SecondForm withoutMenus(withMenus);
    withoutMenus.Width = 16250;
    withoutMenus.Height = 11200;
    EXPECT_EQ(withoutMenus.ScaleWidth, 16130);
    // Without menus: 11200 - 285 - 120 = 10795. At 8000 by 6000 this gives 7880 across and 5595
    // down.
    EXPECT_EQ(withoutMenus.ScaleHeight, 10795);
    withoutMenus.Width = 8000;
    withoutMenus.Height = 6000;
    EXPECT_EQ(withoutMenus.ScaleWidth, 7880);
    EXPECT_EQ(withoutMenus.ScaleHeight, 5595);
}

TEST(Form, QueryUnloadCanCancelAndKnowsWhoClosed) {
    MainForm f;
    std::vector<int> modes;
    bool cancel = true;
    int unloads = 0;
    // The handler gets the close mode and returns true to cancel. A cancelled userClose returns
    // false, and the form stays loaded, visible and without Unload.
    f.onQueryUnload = [&](int mode) {
        modes.push_back(mode);
        return cancel;
    };
    f.onUnload = [&] { ++unloads; };
    f.Show();
    EXPECT_FALSE(f.userClose());
    EXPECT_TRUE(f.isLoaded());
    EXPECT_TRUE(f.Visible);
    EXPECT_EQ(unloads, 0);
    cancel = false;
    // Closing from code reports kUnloadFromCode, runs onUnload once and hides the form. A later
    // Unload returns true without asking again or running anything.
    EXPECT_TRUE(f.Unload());
    EXPECT_FALSE(f.isLoaded());
    EXPECT_FALSE(f.Visible);
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(modes, (std::vector<int>{forms::kUnloadFromControlMenu, forms::kUnloadFromCode}));
    EXPECT_TRUE(f.Unload());  // unloaded already: nothing more runs
    EXPECT_EQ(modes.size(), 2u);
}

// Once the form is unloaded, userClick on its button returns false and the handler does not run.
TEST(Form, AnUnloadedFormTakesNoUserInput) {
    MainForm f;
    int clicks = 0;
    f.Command2(1).onClick = [&] { ++clicks; };
    f.Unload();
    EXPECT_FALSE(f.Command2(1).userClick());
    EXPECT_EQ(clicks, 0);
}

// The second form was given main as its owner, and its notices reach main's listener. Each Show is
// reported, even on a form already shown.
TEST(Form, ASecondFormShowsWithoutBlockingAndTellsTheOwnersListener) {
    MainForm main;
    Notices notices;
    main.setListener(&notices);
    main.Show();
    auto second = std::make_unique<SecondForm>(main);
    EXPECT_FALSE(second->Visible);
    second->Show();  // returns at once
    EXPECT_TRUE(second->Visible);
    second->Show();  // shown already: brought to the front
    second->onQueryUnload = [](int) { return false; };
    second->userClose();
    // Destroying the form reports, in this order, the unload, the loss of each component, and then
    // the form itself.
    second.reset();
    EXPECT_EQ(notices.log, (std::vector<std::string>{"shown Form1", "shown Form2", "shown Form2",
                                                     "unloaded Form2", "gone Form2.MSFlexGrid5",
                                                     "destroyed Form2"}));
    // notices is declared after main and is destroyed first, so the listener is detached before
    // then.
    main.setListener(nullptr);
}

// A component made inside the scope joins the form: membership rises, find returns it and
// changedSince lists it. On leaving the scope, find no longer returns it and the listener hears
// "gone".
TEST(Form, MakingOrDestroyingAComponentChangesTheMembership) {
    MainForm f;
    Notices notices;
    f.setListener(&notices);
    const auto before = f.membership();
    const auto drawn = f.clock();
    {
        forms::Label extra{f, "Label99"};
        EXPECT_GT(f.membership(), before);
        EXPECT_EQ(f.find("Label99"), &extra);
        EXPECT_EQ(f.changedSince(drawn), (std::vector<forms::Component*>{&extra}));
    }
    EXPECT_GT(f.membership(), drawn);
    EXPECT_EQ(f.find("Label99"), nullptr);
    EXPECT_EQ(notices.log, (std::vector<std::string>{"gone Form1.Label99"}));
    f.setListener(nullptr);
}

}  // namespace
