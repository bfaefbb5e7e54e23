// The main window as designed: every control's place and size in twips (inside a frame,
// relative to the frame), its designed caption or text, colours, alignment and visibility, the
// grids' design properties, and the menu bar's captions and states. Form_Load then moves some
// of these to their start-up places; what it does not touch stays as laid out here.

#include "app/EntriesGridColumns.h"
#include "app/Form1.h"
#include "app/RowButtons.h"
#include "model/CardLimits.h"
#include "model/WindowSize.h"

namespace app {

namespace {

void place(forms::Control& control, int left, int top, int width, int height) {
    control.Left = left;
    control.Top = top;
    control.Width = width;
    control.Height = height;
}

// The tote board's look: yellow text on black.
constexpr forms::Color kToteText = forms::RGB(255, 255, 0);
constexpr forms::Color kToteBack = forms::RGB(0, 0, 0);
// Fixed cells of every grid.
constexpr forms::Color kFixedGrey = forms::RGB(192, 192, 192);

void toteBox(forms::TextBox& box, int left, int top, int width, int height, bool border,
             int alignment) {
    place(box, left, top, width, height);
    box.ForeColor = kToteText;
    box.BackColor = kToteBack;
    box.BorderStyle = border ? forms::kBorderSingle : forms::kBorderNone;
    box.Alignment = alignment;
}

void toteLabel(forms::Label& label, int left, int top, int width, int height) {
    place(label, left, top, width, height);
    label.ForeColor = kToteText;
    label.BackColor = kToteBack;
    label.Alignment = forms::kAlignCenter;
}

// A grid's design: size, one fixed row and column, whole-grid font, grey fixed cells.
void designGrid(forms::FlexGrid& grid, int rows, int cols, const char* font, double points,
                bool bold) {
    grid.Rows = rows;
    grid.Cols = cols;
    grid.FixedRows = 1;
    grid.FixedCols = 1;
    grid.FontName = font;
    grid.FontSize = points;
    grid.FontBold = bold;
    grid.BackColorFixed = kFixedGrey;
}

void menu(forms::Menu& item, const char* caption, bool visible = true, bool enabled = true) {
    item.Caption = caption;
    item.Visible = visible;
    item.Enabled = enabled;
}

}  // namespace

void Form1::layOutControls() {
    Caption = "Trotwise Professional ";
    Width = model::kMainWindowWidth;
    Height = model::kWindowHeight;

    // ---- Race bar ----
    place(Frame3, 0, 0, 15960, 1800);
    Frame3.BorderStyle = forms::kBorderNone;
    place(Label1, 120, 50, 700, 345);
    Label1.Caption = "TRACK";
    place(Label13, 960, 50, 4800, 345);
    Label13.Caption = "Track Info";
    place(Label2, 5880, 50, 615, 345);
    Label2.Caption = "RACE";
    place(Label3, 6480, 50, 372, 348);
    Label3.Caption = "1";
    place(Label12, 6960, 50, 1212, 324);
    Label12.Caption = "Post Time:";
    place(Label10, 8400, 50, 852, 348);
    place(Label11, 9240, 50, 852, 348);
    place(Label7, 10440, 50, 615, 345);
    place(Label20, 11280, 48, 972, 348);
    Label20.Caption = "Distance:";
    place(Label19, 12360, 48, 732, 348);
    place(Label5, 120, 480, 885, 345);
    place(Label6, 1305, 480, 11310, 450);
    place(Label8, 50, 960, 1092, 312);
    place(Label9, 1305, 960, 11310, 345);
    place(Command1, 50, 1300, 1920, 350);
    Command1.Caption = "Start";
    for (auto& button : Command2) {
        const int k = button.index();
        place(button, k == 0 ? 10320 : 2040 + 360 * (k - 1), 1300, 350, 350);
        button.Caption = std::to_string(k);
    }
    // Race markers lie over their race buttons and are shown only by the race display.
    for (auto& marker : Check1) {
        const int k = marker.index();
        place(marker, k == 0 ? 10320 : 2040 + 360 * (k - 1), 1280, 375, 375);
        marker.Visible = false;
    }
    place(Label21, 0, 1680, model::kMainWindowWidth, 50);
    place(Image1, 13440, 0, 1890, 1890);

    // ---- Entries grids (race n in element n; element 0 belongs to no race) ----
    for (auto& grid : MSFlexGrid2) {
        place(grid, 0, 1800, model::kMainWindowWidth, 4150);
        if (grid.index() == 1)
            designGrid(grid, 13, 45, "Franklin Gothic Medium", 9, false);
        else
            designGrid(grid, 13, 45, "Courier New", 9, false);
        grid.Visible = grid.index() == 1;
        // The races after those that Fonts gives the header font keep "Courier New", whose
        // letters are too wide for the columns: the screen draws them in race 1's font, so
        // that every race reads alike.
        if (grid.index() > kLastEntriesGridInHeaderFont) grid.DrawnInFontOf = &MSFlexGrid2(1);
    }

    // ---- Past-line grids and the grids that share their place ----
    for (auto& grid : MSFlexGrid1) {
        const int k = grid.index();
        place(grid, 0, 6500, 17000, 4000);
        grid.Visible = false;
        if (k == 0) {
            designGrid(grid, 30, 30, "Courier New", 9, true);  // the summary grid
        } else if (k == 1) {
            designGrid(grid, 10, 45, "Courier New", 9, false);
            grid.RowHeightMin = 900;
        } else if (k <= 24) {
            designGrid(grid, 2400, 45, "Courier New", 9, false);
        } else if (k == 25) {
            // The detail grid: its rows are drawn as high as the line buttons beside them
            // stand apart, so that each button stays level with its row.
            designGrid(grid, 2400, 40, "Courier New", 9, true);
            grid.RowHeightMin = kDetailRowHeight;
        } else {
            designGrid(grid, 2, 2, "Courier New", 9, false);
        }
    }
    place(MSFlexGrid3, 0, 0, 17100, 10000);
    designGrid(MSFlexGrid3, 1500, 21, "Courier New", 9, false);
    MSFlexGrid3.Visible = false;
    place(MSFlexGrid4, 0, 0, 15795, 10005);
    designGrid(MSFlexGrid4, 100, 18, "Arial", 9, false);
    MSFlexGrid4.Visible = false;
    // The profiles' card names, labels and captions can be longer than their columns: the
    // screen widens a column to its longest text, so that each reads whole.
    MSFlexGrid3.WidensToTexts = true;
    MSFlexGrid4.WidensToTexts = true;

    // ---- Entry column ----
    // Right of the race grid's columns through "PR", which show whole beside it.
    place(Frame6, kEntryColumnLeft, 1800, 1035, 4260);
    Frame6.BorderStyle = forms::kBorderNone;
    place(Command11(0), kEntryButtonLeft, 10, kEntryButtonWidth, 300);
    Command11(0).Caption = "PPP";
    place(Command4(0), kScratchButtonLeft, 0, kScratchButtonWidth, 300);
    Command4(0).Caption = "X";
    for (int k = model::kFirstEntry; k <= model::kLastEntry; ++k) {
        const int top = EntryRowButtonTop(k);
        place(Command4(k), kScratchButtonLeft, top, kScratchButtonWidth, 320);
        Command4(k).Caption = "Scr";
        place(Command9(k), kEntryButtonLeft, top, kEntryButtonWidth, 320);
        place(Option1(k), kHeatOptionLeft, top, 330, 255);
        Option1(k).Visible = false;  // shown only by the heat tool
    }

    // ---- Driver pick list, Edit button, selection and results boxes ----
    // The driver list grows to the left as far as its lines need, so that each driver's name
    // and rating can be read; its lines pad the names with blanks, so a font of one width
    // for every character shows the ratings one under another.
    place(List2, 14700, 1800, 1212, 3210);
    List2.WidensToItems = true;
    List2.FontName = "Courier New";
    List2.Visible = false;
    place(Frame5, 6700, 5900, 3195, 525);
    place(Command7, 840, 250, 1410, 315);
    Command7.Caption = "Edit";
    place(Label15, 120, 6000, 1335, 345);
    Label15.Caption = "Selection";
    place(Label18, 11880, 6000, 1095, 345);
    Label18.Caption = "Results";
    constexpr int kBoxLeft[8] = {1560, 1960, 2355, 2750, 13000, 13400, 13800, 14200};
    for (auto& box : Text56) {
        const int k = box.index();
        place(box, kBoxLeft[k], 6100, k == 4 ? 410 : 400, 360);
        box.Alignment = forms::kAlignCenter;
    }

    // ---- Line buttons ----
    // The line buttons are shown only while an entry's past lines are (by its entry button).
    place(Frame8, 7500, kLineButtonFrameTop, kLineButtonFrameWidth, kLineButtonFrameHeight);
    Frame8.Visible = false;
    for (auto& button : Command3)
        place(button, kLineButtonLeft, LineButtonTop(button.index()), kLineButtonWidth,
              kLineButtonHeight);
    Command3(0).Caption = "X";

    // ---- Tote board ----
    place(Frame7, 9500, 7200, 5655, 3255);
    Frame7.Caption = "Tote Board";
    Frame7.ForeColor = kToteText;
    Frame7.BackColor = kToteBack;
    toteLabel(Label4(0), 120, 360, 495, 350);
    toteLabel(Label4(1), 1200, 840, 492, 348);
    toteLabel(Label4(2), 2280, 1320, 495, 345);
    toteLabel(Label4(3), 3480, 1800, 495, 345);
    struct PayoffBox {
        int index;
        int left;
        int top;
    };
    constexpr PayoffBox kPayoffBoxes[] = {
        {1, 720, 360},  {2, 1800, 360}, {3, 2880, 360},  {7, 4080, 360},  {4, 1800, 840},
        {5, 2880, 840}, {8, 4080, 840}, {10, 720, 1320}, {6, 2880, 1320}, {9, 4080, 1320},
    };
    for (const PayoffBox& box : kPayoffBoxes)
        toteBox(Text57(box.index), box.left, box.top, 1095, 360, true, forms::kAlignRight);
    toteBox(Text57(11), 2880, 2280, 2535, 360, true, forms::kAlignRight);
    toteBox(Text57(0), 120, 1920, 1335, 345, false, forms::kAlignLeft);
    Text57(0).Text = "Race:   1";
    toteBox(Text57(12), 120, 2640, 1335, 345, false, forms::kAlignLeft);
    Text57(12).Text = "Refunds:";
    toteBox(Text73, 1560, 2640, 3975, 360, false, forms::kAlignLeft);
    // The dead-heat box appears only in a dead-heat layout; the daily-double box never.
    Text57(10).Visible = false;
    Text57(11).Visible = false;
    place(Command6, 1920, 1920, 615, 350);
    Command6.Caption = "<";
    place(Command5, 2640, 1920, 615, 350);
    Command5.Caption = ">";
    place(Image2, 960, 8200, 2700, 1725);

    // ---- Record frame (shown only in the summary view) ----
    place(Frame4, 0, 9000, 3015, 975);
    Frame4.Visible = false;
    place(Command8, 240, 360, 1410, 450);
    Command8.Caption = "Record";

    // ---- Recall picker: drive, folder and file lists side by side below the race bar, in
    // front of the entries grid while a recall shows them ----
    place(Drive1, 2040, 1920, 3255, 315);
    Drive1.Visible = false;
    place(Dir1, 2040, 2280, 3255, 3150);
    Dir1.Visible = false;
    place(File1, 5400, 1920, 3255, 3510);
    File1.Visible = false;
    File1.Pattern = "*.PMD";

    // ---- Track list of the betting profile ----
    place(Frame9, 4080, 0, 1335, 1455);
    Frame9.Caption = "Select Track";
    Frame9.Visible = false;
    place(List1, 0, 360, 1335, 930);

    // ---- Hidden frames of the boxes bound to the card's tables: a row of small boxes each,
    // never shown to the user ----
    place(Frame1, 0, 10400, 9000, 700);
    place(Label14, 60, 240, 900, 285);
    Label14.Caption = "Races";
    place(Frame2, 0, 10400, 16000, 700);
    Frame2.Visible = false;
    place(Label17, 60, 240, 900, 285);
    Label17.Caption = "Lines";
    forms::TextBox* const raceBoxes[] = {&Text67, &Text62, &Text69, &Text68, &Text38, &Text42,
                                         &Text54, &Text55, &Text58, &Text59, &Text64};
    int left = 1000;
    for (forms::TextBox* box : raceBoxes) {
        place(*box, left, 240, 700, 285);
        left += 720;
    }
    forms::TextBox* const lineBoxes[] = {&Text63, &Text35, &Text31, &Text2,  &Text25, &Text26,
                                         &Text27, &Text65, &Text32, &Text61, &Text71, &Text41,
                                         &Text40, &Text39, &Text34, &Text33, &Text60, &Text72};
    left = 1000;
    for (forms::TextBox* box : lineBoxes) {
        place(*box, left, 240, 700, 285);
        left += 720;
    }

    // ---- Menu bar ----
    menu(File, "File");
    menu(NewRC, "New Race Card");
    menu(RecallRaceCard, "Recall Race Card");
    menu(Save, "Save");
    menu(CloseRC, "Close Race Card");
    menu(ViewSummary, "View Selections");
    menu(Pick3Selections, "View Pick 3-4-5-6  Selections");
    menu(Entries, "View Entries List");
    menu(ViewCondensedProgram, "View Condensed  Program");
    menu(PrintCondensedProgram, "Print Condensed Program");
    menu(DriverList, "Driver Ratings");
    menu(Exit_TW, "Exit");

    menu(Navigation, "Navigation");
    menu(MainScreen, "Main Screen");
    menu(SelectionResults, "Selections & Results Summary");
    menu(Pick3Results, "Pick 3-4-5-6  Results", false);
    menu(EXCEL2, "Betting Profiles");
    menu(ALL, "All Tracks");
    menu(Select, "Select Track");
    menu(HALF, "1/2");
    menu(FIVE, "5/8");
    menu(Seven, "7/8");
    menu(MILE, "1.M");
    menu(QUARTER, "1.Q");
    menu(Track_Profile, "Tracks Profile");

    menu(Tools, "Tools");
    menu(VUZ, "Download Results");
    menu(AutoRecord, "Auto Record Payoffs");
    menu(NotePad, "Results");
    menu(Reset, "Data Vendor Web Site");
    menu(TWR, "Trotwise Revisions");
    menu(RTN, "RTN", false);
    menu(USTA, "USTA", false);
    menu(Weather, "Race Track Weather Forecast", false);
    menu(Diagnostic, "Diagnostic", false);
    menu(TestResults, "Display Test Results", false, false);
    menu(VHeat, "View Heat", false, false);
    menu(EBET, "VUZ Auto Record", false);
    menu(HeatTool, "Heat Winner ", false);

    // The Editor menu is shown by Form_Load.
    menu(Editor, "Editor", false);
    menu(ArchivesEditor, "Archives Editor");
    menu(TrackEditor, "Track Editor");
    menu(EXE, "TrackMaster EXE URL Edit");

    // The two print entries of the menu bar belong to the summary and the profile views.
    menu(PrintSummary, "Print", false);
    menu(Print2, "Print ", false);

    menu(Help, "Help");
    menu(About, "About");
    menu(Version, "Version");
}

}  // namespace app
