// The main window as the user meets it: every control at its place, with its designed caption,
// colours, alignment and visibility, the grids' design properties, and the menu bar.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "fixtures/CardBuilder.h"
#include "forms/Component.h"
#include "forms/Control.h"
#include "support/WindowHarness.h"

namespace {

using forms::RGB;

// One control's expected container and bounds after start-up.
struct Placed {
    std::string name;
    int index;  // -1 outside a control array
    // Name of the enclosing control, or nullptr for a control placed straight on the window.
    const char* container;
    // Compared one for one with the control's Left, Top, Width and Height.
    int left, top, width, height;
};

// Label for SCOPED_TRACE: the bare name, or "name(index)" for a member of a control array.
std::string describe(const Placed& p) {
    return p.index < 0 ? p.name : p.name + "(" + std::to_string(p.index) + ")";
}

// Finds a component by name and index. A missing one throws runtime_error naming it, so the test
// reports which control is absent. A component that is not a Control makes the reference
// dynamic_cast throw std::bad_cast.
forms::Control& control(app::Form1& w, const std::string& name, int index = -1) {
    forms::Component* found = w.find(name, index);
    if (!found) throw std::runtime_error("no control " + name + "(" + std::to_string(index) + ")");
    return dynamic_cast<forms::Control&>(*found);
}

// Places after start-up, written out from the window's layout tables.
std::vector<Placed> startUpPlaces() {
    // Controls placed one by one. The evenly spaced control arrays are appended by the loops that
    // follow.
    std::vector<Placed> rows = {
        {"Frame3", -1, nullptr, 0, 0, 15960, 1800},
        {"Label1", -1, "Frame3", 120, 50, 700, 345},
        {"Label13", -1, "Frame3", 960, 50, 4800, 345},
        {"Label2", -1, "Frame3", 5880, 50, 615, 345},
        {"Label3", -1, "Frame3", 6480, 50, 372, 348},
        {"Label12", -1, "Frame3", 6960, 50, 1212, 324},
        {"Label10", -1, "Frame3", 8400, 50, 852, 348},
        {"Label11", -1, "Frame3", 9240, 50, 852, 348},
        {"Label7", -1, "Frame3", 10440, 50, 615, 345},
        {"Label20", -1, "Frame3", 11280, 48, 972, 348},
        {"Label19", -1, "Frame3", 12360, 48, 732, 348},
        {"Label5", -1, "Frame3", 120, 480, 885, 345},
        {"Label6", -1, "Frame3", 1305, 480, 11310, 450},
        {"Label8", -1, "Frame3", 50, 960, 1092, 312},
        {"Label9", -1, "Frame3", 1305, 960, 11310, 345},
        {"Command1", -1, "Frame3", 50, 1300, 1920, 350},
        {"Command2", 0, "Frame3", 10320, 1300, 350, 350},
        {"Check1", 0, "Frame3", 10320, 1280, 375, 375},
        {"Label21", -1, "Frame3", 0, 1680, 16250, 50},
        {"Image1", -1, "Frame3", 13440, 0, 1890, 1890},
        // The entry column stands right of the race grid's columns through "PR" (15215 twips)
        // and the grid's border (15 on each side), its buttons side by side up to the
        // window's inside right edge (16250 less two borders of 60: 16130).
        {"Frame6", -1, nullptr, 15245, 1800, 1035, 4260},
        {"Command11", 0, "Frame6", 435, 10, 450, 300},
        {"Command4", 0, "Frame6", 0, 0, 435, 300},
        {"List2", -1, nullptr, 14700, 1800, 1212, 3210},
        {"Frame5", -1, nullptr, 6700, 5900, 3195, 525},
        {"Command7", -1, "Frame5", 840, 250, 1410, 315},
        {"Label15", -1, nullptr, 120, 6000, 1335, 345},
        {"Label18", -1, nullptr, 11880, 6000, 1095, 345},
        {"Text56", 0, nullptr, 1560, 6100, 400, 360},
        {"Text56", 1, nullptr, 1960, 6100, 400, 360},
        {"Text56", 2, nullptr, 2355, 6100, 400, 360},
        {"Text56", 3, nullptr, 2750, 6100, 400, 360},
        {"Text56", 4, nullptr, 13000, 6100, 410, 360},
        {"Text56", 5, nullptr, 13400, 6100, 400, 360},
        {"Text56", 6, nullptr, 13800, 6100, 400, 360},
        {"Text56", 7, nullptr, 14200, 6100, 400, 360},
        // Wide enough for its line buttons, 425 wide at 50.
        {"Frame8", -1, nullptr, 7500, 6400, 475, 4000},
        {"Frame7", -1, nullptr, 9500, 7200, 5655, 3255},
        {"Image2", -1, nullptr, 960, 8200, 2700, 1725},
        // The tote board.
        {"Label4", 0, "Frame7", 120, 360, 495, 350},
        {"Text57", 1, "Frame7", 720, 360, 1095, 360},
        {"Text57", 2, "Frame7", 1800, 360, 1095, 360},
        {"Text57", 3, "Frame7", 2880, 360, 1095, 360},
        {"Text57", 7, "Frame7", 4080, 360, 1095, 360},
        {"Label4", 1, "Frame7", 1200, 840, 492, 348},
        {"Text57", 4, "Frame7", 1800, 840, 1095, 360},
        {"Text57", 5, "Frame7", 2880, 840, 1095, 360},
        {"Text57", 8, "Frame7", 4080, 840, 1095, 360},
        {"Text57", 10, "Frame7", 720, 1320, 1095, 360},
        {"Label4", 2, "Frame7", 2280, 1320, 495, 345},
        {"Text57", 6, "Frame7", 2880, 1320, 1095, 360},
        {"Text57", 9, "Frame7", 4080, 1320, 1095, 360},
        {"Label4", 3, "Frame7", 3480, 1800, 495, 345},
        {"Text57", 0, "Frame7", 120, 1920, 1335, 345},
        {"Command6", -1, "Frame7", 1920, 1920, 615, 350},
        {"Command5", -1, "Frame7", 2640, 1920, 615, 350},
        {"Text57", 11, "Frame7", 2880, 2280, 2535, 360},
        {"Text57", 12, "Frame7", 120, 2640, 1335, 345},
        {"Text73", -1, "Frame7", 1560, 2640, 3975, 360},
        {"Frame9", -1, nullptr, 4080, 0, 1335, 1455},
        {"List1", -1, "Frame9", 0, 360, 1335, 930},
    };
    // Buttons 1..23 sit 360 apart from left 2040. Button 23 is at 2040 + 360 × 22 = 9960 and,
    // being 350 wide, ends at 10310, just left of element 0 at 10320.
    for (int k = 1; k <= 23; ++k) {
        rows.push_back({"Command2", k, "Frame3", 2040 + 360 * (k - 1), 1300, 350, 350});
        rows.push_back({"Check1", k, "Frame3", 2040 + 360 * (k - 1), 1280, 375, 375});
    }
    // Entry rows 1..12 step 320 down from top 300, directly under the 300-high header buttons at
    // top 0. Row 12 is at 300 + 320 × 11 = 3820 and ends at 4140, inside Frame6's height of 4260.
    for (int k = 1; k <= 12; ++k) {
        const int top = 300 + 320 * (k - 1);
        rows.push_back({"Command4", k, "Frame6", 0, top, 435, 320});
        rows.push_back({"Command9", k, "Frame6", 435, top, 450, 320});
        rows.push_back({"Option1", k, "Frame6", 70, top, 330, 255});
    }
    // Line buttons 0..13 step 300 down Frame8 from top 100; button 13 sits at 100 + 300 × 13 =
    // 4000.
    for (int k = 0; k <= 13; ++k)
        rows.push_back({"Command3", k, "Frame8", 50, 100 + 300 * k, 425, 300});
    // Entries grids 0..20 all share one place and size. Grids 21..23 are not listed here.
    for (int k = 0; k <= 20; ++k) rows.push_back({"MSFlexGrid2", k, nullptr, 0, 1800, 16250, 4150});
    // Past-line grids 0..23 share one place, 17000 wide at top 6500. Grids 24 and 25 are not
    // listed here.
    for (int k = 0; k <= 23; ++k) rows.push_back({"MSFlexGrid1", k, nullptr, 0, 6500, 17000, 4000});
    return rows;
}

// A window loaded over a root folder holding a small card.
app::Form1& loadWithCard(testsupport::WindowHarness& h) {
    // One race with one entry and one line is written into the tables folder before load(), so the
    // window loads over a folder that already holds the card.
    fixtures::CardBuilder card;
    card.race().entry().line();
    card.writeTo(h.tablesFolder());
    return h.load();
}

// Each test gets a window that has been loaded over the small card. h must precede w because w's
// initialiser calls loadWithCard(h).
class LayoutTest : public ::testing::Test {
  protected:
    testsupport::WindowHarness h;
    app::Form1& w = loadWithCard(h);
};

// For each listed control, the container must match by name, or be absent, and all four bounds
// must match exactly.
TEST_F(LayoutTest, EveryControlStandsAtItsPlaceInItsContainer) {
    for (const Placed& p : startUpPlaces()) {
        SCOPED_TRACE(describe(p));
        forms::Control& c = control(w, p.name, p.index);
        if (p.container) {
            ASSERT_NE(c.container(), nullptr);
            EXPECT_EQ(c.container()->name(), p.container);
        } else {
            EXPECT_EQ(c.container(), nullptr);
        }
        EXPECT_EQ(c.Left, p.left);
        EXPECT_EQ(c.Top, p.top);
        EXPECT_EQ(c.Width, p.width);
        EXPECT_EQ(c.Height, p.height);
    }
}

TEST_F(LayoutTest, TheWindowHasItsDesignedCaptionAndSize) {
    // The caption is compared exactly, trailing space included. The 16250 width matches the width
    // Frame3 and the entries grids span.
    EXPECT_EQ(w.Caption, "Trotwise Professional ");
    EXPECT_EQ(w.Width, 16250);
    EXPECT_EQ(w.Height, 11200);
}

TEST_F(LayoutTest, FixedCaptionsAndTextsAreAsDesigned) {
    // A control's name, its index (or -1 outside an array) and its expected caption or text.
    struct Text {
        const char* name;
        int index;
        std::string text;
    };
    const std::vector<Text> captions = {
        {"Label2", -1, "RACE"},       {"Label12", -1, "Post Time:"},  {"Label20", -1, "Distance:"},
        {"Label15", -1, "Selection"}, {"Label18", -1, "Results"},     {"Command1", -1, "Start"},
        {"Command7", -1, "Edit"},     {"Command11", 0, "PPP"},        {"Command4", 0, "X"},
        {"Command3", 0, "X"},         {"Command6", -1, "<"},          {"Command5", -1, ">"},
        {"Frame7", -1, "Tote Board"}, {"Frame9", -1, "Select Track"}, {"Command8", -1, "Record"},
    };
    // Only the Caption of a Label, CommandButton or Frame is compared. The component just has to
    // be found and be of one of these types.
    for (const Text& t : captions) {
        SCOPED_TRACE(t.name);
        forms::Component* c = w.find(t.name, t.index);
        ASSERT_NE(c, nullptr);
        if (auto* label = forms::as<forms::Label>(*c)) {
            EXPECT_EQ(label->Caption, t.text);
        }
        if (auto* button = forms::as<forms::CommandButton>(*c)) {
            EXPECT_EQ(button->Caption, t.text);
        }
        if (auto* frame = forms::as<forms::Frame>(*c)) {
            EXPECT_EQ(frame->Caption, t.text);
        }
    }
    // Command4 buttons 1..12 read "Scr", while element 0 reads "X".
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(w.Command4(k).Caption, "Scr") << k;
    // The first and last tote boxes hold fixed texts, and the padding in "Race:   1" is compared
    // exactly.
    EXPECT_EQ(w.Text57(0).Text, "Race:   1");
    EXPECT_EQ(w.Text57(12).Text, "Refunds:");
}

// The whole tote board, meaning Frame7, its four labels, all thirteen Text57 boxes and Text73,
// shows yellow text on black.
TEST_F(LayoutTest, TheToteBoardIsYellowOnBlack) {
    const forms::Color yellow = RGB(255, 255, 0);
    const forms::Color black = RGB(0, 0, 0);
    EXPECT_EQ(w.Frame7.ForeColor, yellow);
    EXPECT_EQ(w.Frame7.BackColor, black);
    for (int k = 0; k <= 3; ++k) {
        EXPECT_EQ(w.Label4(k).ForeColor, yellow) << k;
        EXPECT_EQ(w.Label4(k).BackColor, black) << k;
    }
    for (int k = 0; k <= 12; ++k) {
        EXPECT_EQ(w.Text57(k).ForeColor, yellow) << k;
        EXPECT_EQ(w.Text57(k).BackColor, black) << k;
    }
    EXPECT_EQ(w.Text73.ForeColor, yellow);
    EXPECT_EQ(w.Text73.BackColor, black);
}

TEST_F(LayoutTest, PayoffBoxesAreRightAlignedWithABorderAndTheCaptionBoxesHaveNone) {
    // Text57 boxes 1..11 are right-aligned with a single border. Boxes 0 and 12 hold captions
    // instead, so they and Text73 have no border.
    for (int k = 1; k <= 11; ++k) {
        EXPECT_EQ(w.Text57(k).Alignment, forms::kAlignRight) << k;
        EXPECT_EQ(w.Text57(k).BorderStyle, forms::kBorderSingle) << k;
    }
    EXPECT_EQ(w.Text57(0).BorderStyle, forms::kBorderNone);
    EXPECT_EQ(w.Text57(12).BorderStyle, forms::kBorderNone);
    EXPECT_EQ(w.Text73.BorderStyle, forms::kBorderNone);
    for (int k = 0; k <= 7; ++k) EXPECT_EQ(w.Text56(k).Alignment, forms::kAlignCenter) << k;
    EXPECT_EQ(w.Frame3.BorderStyle, forms::kBorderNone);
    EXPECT_EQ(w.Frame6.BorderStyle, forms::kBorderNone);
}

TEST_F(LayoutTest, ControlsHiddenAsDesignedStayHidden) {
    // Every control listed here must be hidden after load.
    const std::vector<forms::Control*> hidden = {
        &w.Frame1,
        &w.Frame2,
        &w.Frame4,
        &w.Frame9,
        &w.List2,
        &w.Drive1,
        &w.Dir1,
        &w.File1,
        &w.MSFlexGrid3,
        &w.MSFlexGrid4,
        &w.Text57(10),
        &w.Text57(11),
        &w.Frame8 /* shown by an entry button */,
    };
    for (forms::Control* c : hidden) EXPECT_FALSE(c->Visible) << c->displayName();
    // All 24 check boxes, 0..23, and all 12 option buttons stay hidden.
    for (int k = 0; k <= 23; ++k) EXPECT_FALSE(w.Check1(k).Visible) << k;
    for (int k = 1; k <= 12; ++k) EXPECT_FALSE(w.Option1(k).Visible) << k;
    // The past-line grid array runs to index 28, and every element 0..28 is hidden.
    for (int k = 0; k <= 28; ++k) EXPECT_FALSE(w.MSFlexGrid1(k).Visible) << k;
    // The file list is set to show only files matching "*.PMD".
    EXPECT_EQ(w.File1.Pattern, "*.PMD");
}

TEST_F(LayoutTest, TheRestOfTheMainScreenIsShown) {
    const std::vector<forms::Control*> shown = {
        &w.Frame3,  &w.Frame5,  &w.Frame6,  &w.Frame7, &w.Label2,   &w.Label3,   &w.Label12,
        &w.Label20, &w.Label15, &w.Label18, &w.Image2, &w.Command1, &w.Command7,
    };
    for (forms::Control* c : shown) EXPECT_TRUE(c->Visible) << c->displayName();
    for (int k = 0; k <= 7; ++k) EXPECT_TRUE(w.Text56(k).Visible) << k;
    // Text57 boxes 10 and 11 are hidden as designed, so only 0..9 and 12 are checked here.
    for (int k = 0; k <= 9; ++k) EXPECT_TRUE(w.Text57(k).Visible) << k;
    EXPECT_TRUE(w.Text57(12).Visible);
}

// The driver pick list grows to the left as far as its lines need, so that each can be read;
// the Select Track list keeps the width it is given.
TEST_F(LayoutTest, OnlyTheDriverListWidensToItsLines) {
    EXPECT_TRUE(w.List2.WidensToItems);
    EXPECT_FALSE(w.List1.WidensToItems);
    // Its lines pad each name to the same number of characters before the rating.
    EXPECT_EQ(w.List2.FontName, "Courier New");
}

// Grid design properties that start-up leaves alone.
TEST_F(LayoutTest, GridsKeepTheirDesignedSizesAndFixedCells) {
    // A grid paired with the row and column counts it should have after load.
    struct Size {
        forms::FlexGrid* grid;
        int rows, cols;
    };
    // Past-line grids 1..23 have 200 rows and 40 columns after load, against the 10 by 45 that
    // grid 1 has before it.
    std::vector<Size> sizes = {
        {&w.MSFlexGrid1(25), 2400, 40}, {&w.MSFlexGrid3, 1500, 21}, {&w.MSFlexGrid4, 100, 18}};
    for (int k = 0; k <= 23; ++k) sizes.push_back({&w.MSFlexGrid2(k), 13, 45});
    for (int k = 1; k <= 23; ++k) sizes.push_back({&w.MSFlexGrid1(k), 200, 40});
    for (const Size& s : sizes) {
        SCOPED_TRACE(s.grid->displayName());
        EXPECT_EQ(s.grid->rows(), s.rows);
        EXPECT_EQ(s.grid->cols(), s.cols);
        // Every grid checked here keeps one fixed row and one fixed column.
        EXPECT_EQ(s.grid->fixedRows(), 1);
        EXPECT_EQ(s.grid->fixedCols(), 1);
    }
    // The fixed cells of past-line grids 0..25 and entries grids 0..23 are light grey, 192 in each
    // channel.
    for (int k = 0; k <= 25; ++k)
        EXPECT_EQ(w.MSFlexGrid1(k).BackColorFixed, RGB(192, 192, 192)) << k;
    for (int k = 0; k <= 23; ++k)
        EXPECT_EQ(w.MSFlexGrid2(k).BackColorFixed, RGB(192, 192, 192)) << k;
    // Past-line grid 1 keeps rows at least 900 high.
    EXPECT_EQ(w.MSFlexGrid1(1).RowHeightMin, 900);
    // The detail grid's rows are drawn as high as the line buttons beside them stand apart.
    EXPECT_EQ(w.MSFlexGrid1(25).RowHeightMin, 300);
    EXPECT_EQ(w.MSFlexGrid4.FontName, "Arial");
}

// The design before start-up touches the fonts and sizes.
TEST(DesignedGrids, HaveTheirFontsAndSizesBeforeTheWindowLoads) {
    // Built with make() but never loaded, so the grids show their design values.
    testsupport::WindowHarness h;
    app::Form1& w = h.make();
    struct Design {
        forms::FlexGrid* grid;
        int rows, cols;
        const char* font;
        bool bold;
    };
    // Only entries grid 1 uses Franklin Gothic Medium, and only past-line grid 25 is bold with 40
    // columns. Past-line grid 1 has just 10 rows, while the others checked have 2400 by 45 in
    // Courier New.
    std::vector<Design> designs = {
        {&w.MSFlexGrid2(1), 13, 45, "Franklin Gothic Medium", false},
        {&w.MSFlexGrid1(1), 10, 45, "Courier New", false},
        {&w.MSFlexGrid1(24), 2400, 45, "Courier New", false},
        {&w.MSFlexGrid1(25), 2400, 40, "Courier New", true},
    };
    // Four spread-out entries grids stand for the ones that keep the Courier New design.
    for (int k : {0, 2, 20, 23})
        designs.push_back({&w.MSFlexGrid2(k), 13, 45, "Courier New", false});
    for (int k : {2, 23}) designs.push_back({&w.MSFlexGrid1(k), 2400, 45, "Courier New", false});
    for (const Design& d : designs) {
        SCOPED_TRACE(d.grid->displayName());
        EXPECT_EQ(d.grid->rows(), d.rows);
        EXPECT_EQ(d.grid->cols(), d.cols);
        EXPECT_EQ(d.grid->FontName, d.font);
        EXPECT_EQ(d.grid->FontSize, 9);
        EXPECT_EQ(d.grid->FontBold, d.bold);
    }
    // Entries grid 1 is shown and grid 21 hidden before load. Command2 buttons 1..23 are captioned
    // with their own index.
    EXPECT_TRUE(w.MSFlexGrid2(1).Visible);
    EXPECT_FALSE(w.MSFlexGrid2(21).Visible);
    for (int k = 1; k <= 23; ++k) EXPECT_EQ(w.Command2(k).Caption, std::to_string(k)) << k;
}

// ---- The menu bar ----

struct MenuState {
    // The menu's component name, compared with name().
    const char* name;
    const char* parent;  // nullptr for a menu of the bar
    // Compared exactly, so double spaces and trailing spaces in the expected captions must match.
    std::string caption;
    bool visible;
    bool enabled;
};

// In drawing order; the states after start-up (Main Screen hidden, Editor shown).
const std::vector<MenuState> kMenus = {
    {"File", nullptr, "File", true, true},
    {"NewRC", "File", "New Race Card", true, true},
    {"RecallRaceCard", "File", "Recall Race Card", true, true},
    {"Save", "File", "Save", true, true},
    {"CloseRC", "File", "Close Race Card", true, true},
    {"ViewSummary", "File", "View Selections", true, true},
    {"Pick3Selections", "File", "View Pick 3-4-5-6  Selections", true, true},
    {"Entries", "File", "View Entries List", true, true},
    {"ViewCondensedProgram", "File", "View Condensed  Program", true, true},
    {"PrintCondensedProgram", "File", "Print Condensed Program", true, true},
    {"DriverList", "File", "Driver Ratings", true, true},
    {"Exit_TW", "File", "Exit", true, true},
    {"Navigation", nullptr, "Navigation", true, true},
    {"MainScreen", "Navigation", "Main Screen", false, true},
    {"SelectionResults", "Navigation", "Selections & Results Summary", true, true},
    {"Pick3Results", "Navigation", "Pick 3-4-5-6  Results", false, true},
    {"EXCEL2", "Navigation", "Betting Profiles", true, true},
    {"ALL", "EXCEL2", "All Tracks", true, true},
    {"Select", "EXCEL2", "Select Track", true, true},
    {"HALF", "EXCEL2", "1/2", true, true},
    {"FIVE", "EXCEL2", "5/8", true, true},
    {"Seven", "EXCEL2", "7/8", true, true},
    {"MILE", "EXCEL2", "1.M", true, true},
    {"QUARTER", "EXCEL2", "1.Q", true, true},
    {"Track_Profile", "Navigation", "Tracks Profile", true, true},
    {"Tools", nullptr, "Tools", true, true},
    {"VUZ", "Tools", "Download Results", true, true},
    {"AutoRecord", "Tools", "Auto Record Payoffs", true, true},
    {"NotePad", "Tools", "Results", true, true},
    {"Reset", "Tools", "Data Vendor Web Site", true, true},
    {"TWR", "Tools", "Trotwise Revisions", true, true},
    {"RTN", "Tools", "RTN", false, true},
    {"USTA", "Tools", "USTA", false, true},
    {"Weather", "Tools", "Race Track Weather Forecast", false, true},
    {"Diagnostic", "Tools", "Diagnostic", false, true},
    {"TestResults", "Tools", "Display Test Results", false, false},
    {"VHeat", "Tools", "View Heat", false, false},
    {"EBET", "Tools", "VUZ Auto Record", false, true},
    {"HeatTool", "Tools", "Heat Winner ", false, true},
    {"Editor", nullptr, "Editor", true, true},
    {"ArchivesEditor", "Editor", "Archives Editor", true, true},
    {"TrackEditor", "Editor", "Track Editor", true, true},
    {"EXE", "Editor", "TrackMaster EXE URL Edit", true, true},
    {"PrintSummary", nullptr, "Print", false, true},
    {"Print2", nullptr, "Print ", false, true},
    {"Help", nullptr, "Help", true, true},
    {"About", "Help", "About", true, true},
    {"Version", "Help", "Version", true, true},
};

TEST_F(LayoutTest, EveryMenuHasItsCaptionAndStateInDrawingOrder) {
    // Menus are collected in the order components() returns them, skipping any component that is
    // not a Menu.
    std::vector<forms::Menu*> menus;
    for (forms::Component* c : w.components())
        if (auto* m = forms::as<forms::Menu>(*c)) menus.push_back(m);
    // The count must match before the loop indexes menus, so that a missing or extra menu stops
    // the test instead of reading past the end.
    ASSERT_EQ(menus.size(), kMenus.size());
    for (std::size_t i = 0; i < kMenus.size(); ++i) {
        const MenuState& expected = kMenus[i];
        const forms::Menu& m = *menus[i];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(m.name(), expected.name);
        if (expected.parent) {
            ASSERT_NE(m.parentMenu(), nullptr);
            EXPECT_EQ(m.parentMenu()->name(), expected.parent);
        } else {
            EXPECT_EQ(m.parentMenu(), nullptr);
        }
        EXPECT_EQ(m.Caption, expected.caption);
        EXPECT_EQ(m.Visible, expected.visible);
        EXPECT_EQ(m.Enabled, expected.enabled);
        // None of the menus is checked after start-up.
        EXPECT_FALSE(m.Checked);
    }
}

TEST(DesignedMenus, MainScreenIsShownAndEditorHiddenUntilTheWindowLoads) {
    testsupport::WindowHarness h;
    // A card of one race is written before make(), so Form_Load has tables to read.
    fixtures::CardBuilder().race().writeTo(h.tablesFolder());
    app::Form1& w = h.make();
    EXPECT_TRUE(w.MainScreen.Visible);
    EXPECT_FALSE(w.Editor.Visible);
    // Form_Load swaps the two menus, hiding Main Screen and showing Editor.
    w.Form_Load();
    EXPECT_FALSE(w.MainScreen.Visible);
    EXPECT_TRUE(w.Editor.Visible);
}

}  // namespace
