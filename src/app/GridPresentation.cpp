// The look of the main window's grids: the header row, column widths and row heights of the
// race entries grids (MSFlex2), the header fonts of the entries and past-line grids (Fonts),
// the header row, widths and two-line title of the past-line grids (FlexGrid1), and the colours
// of an entry's program-number cell (Colors). They write only into the grids and the shared
// counters I and CurrentRace, which they leave where later procedures expect them.

#include <array>

#include "app/EntriesGridColumns.h"
#include "app/Form1.h"
#include "app/RowButtons.h"
#include "model/CardLimits.h"
#include "vb/Error.h"
#include "vb/Format.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app {

namespace {

// Past-line grid, columns 0..39. A header cell marked kKeep (no header) gets no text, so it
// keeps what it holds (column 0 carries the title in rows 1 and 2); width 0 hides the column.
struct PastLineColumn {
    const char* header;
    int width;
};
constexpr const char* kKeep = nullptr;
constexpr std::array<PastLineColumn, 40> kPastLineColumns = {{
    {kKeep, 1900}, {"Date", 920},    {"", 0},      {kKeep, 0},      {kKeep, 0},     {"", 0},
    {kKeep, 0},    {"Track", 590},   {"Dis", 500}, {"CD", 345},     {"Purse", 640}, {"Class", 1200},
    {"CR", 300},   {"L1", 500},      {"L2", 500},  {"L3", 500},     {"LF", 500},    {"PP", 290},
    {kKeep, 230},  {"P1", 285},      {"", 240},    {"", 230},       {"", 230},      {"P2", 285},
    {"", 240},     {"", 230},        {"", 230},    {"P3", 285},     {"", 240},      {"", 230},
    {"PS", 290},   {"PF", 290},      {"TQ", 450},  {"Fin", 575},    {"F", 175},     {"Odds", 550},
    {kKeep, 0},    {"Driver", 1300}, {"PR", 500},  {"Line #", 900},
}};
constexpr int kPastLineGridWidth = 19000;

constexpr forms::Color kLightRed = forms::RGB(255, 0, 0);
constexpr const char* kHeaderFont = "Arial Narrow";

// Program-number colours 1..12 (slot 0 unused). The near-black of 3 and 5 is RGB(1, 1, 1),
// since a grid cell colour of 0 means "no colour of its own"; the black text of 6, 7 and 11 is
// written as 0 and so drawn in the grid's own (black) text colour.
struct NumberColours {
    forms::Color back;
    forms::Color fore;
};
constexpr forms::Color kWhite = forms::RGB(255, 255, 255);
constexpr forms::Color kBlack = forms::RGB(0, 0, 0);
constexpr forms::Color kNearBlack = forms::RGB(1, 1, 1);
constexpr std::array<NumberColours, 13> kNumberColours = {{
    {kBlack, kBlack},                                // (unused)
    {forms::RGB(255, 0, 0), kWhite},                 // 1 light red
    {forms::RGB(0, 0, 255), kWhite},                 // 2 light blue
    {kWhite, kNearBlack},                            // 3 bright white
    {forms::RGB(0, 128, 0), kWhite},                 // 4 green
    {kNearBlack, kWhite},                            // 5 black
    {forms::RGB(255, 255, 0), kBlack},               // 6 light yellow
    {forms::RGB(255, 0, 255), kBlack},               // 7 light magenta
    {forms::RGB(128, 128, 128), kWhite},             // 8 grey
    {forms::RGB(128, 0, 128), kWhite},               // 9 magenta
    {forms::RGB(0, 0, 255), forms::RGB(255, 0, 0)},  // 10 light blue, light red number
    {forms::RGB(0, 255, 255), kBlack},               // 11 light cyan
    {forms::RGB(128, 0, 0), kWhite},                 // 12 red
}};

// The top-left header cell: light red, in the header font.
void paintCorner(forms::FlexGrid& grid, double points) {
    grid.Row = 0;
    grid.Col = 0;
    grid.CellFontName = kHeaderFont;
    grid.CellFontBold = true;
    grid.CellFontSize = points;
    grid.CellBackColor = kLightRed;
}

// Header cells (0, 1..39) in the header font, 9 points bold; leaves (0, 39) current.
void boldHeaders(forms::FlexGrid& grid) {
    for (int k = 1; k <= 39; ++k) {
        grid.Row = 0;
        grid.Col = k;
        grid.CellFontName = kHeaderFont;
        grid.CellFontSize = 9;
        grid.CellFontBold = true;
    }
}

// The header cells (0, 1..39) made current in turn, as boldHeaders does, without their formats;
// leaves (0, 39) current.
void walkHeaders(forms::FlexGrid& grid) {
    for (int k = 1; k <= 39; ++k) {
        grid.Row = 0;
        grid.Col = k;
    }
}

// The whole-grid font becomes the header font, bold; the current cell gets size 10.
void headerFontWholeGrid(forms::FlexGrid& grid) {
    grid.FontName = kHeaderFont;
    grid.CellFontSize = 10;
    grid.FontBold = true;
}

}  // namespace

void Form1::MSFlex2() {
    for (CurrentRace = model::kFirstRace; CurrentRace <= model::kLastRace; ++CurrentRace) {
        forms::FlexGrid& grid = MSFlexGrid2(CurrentRace);
        paintCorner(grid, 8);
        for (int c = 0; c < static_cast<int>(kEntriesColumns.size()); ++c)
            grid.TextMatrix(0, c) = kEntriesColumns[static_cast<std::size_t>(c)].header;
        for (int c = 0; c < static_cast<int>(kEntriesColumns.size()); ++c)
            grid.ColWidth(c) = kEntriesColumns[static_cast<std::size_t>(c)].width;
    }
    for (I = model::kFirstRace; I <= model::kLastRace; ++I)
        for (int row = model::kFirstEntry; row <= model::kLastEntry; ++row)
            MSFlexGrid2(I).RowHeight(row) = kEntryRowHeight;
}

void Form1::Fonts(bool clearedAfter) {
    const auto headers = [clearedAfter](forms::FlexGrid& grid, bool cleared) {
        if (clearedAfter && cleared)
            walkHeaders(grid);
        else
            boldHeaders(grid);
    };
    for (I = 1; I <= 25; ++I) paintCorner(MSFlexGrid1(I), 9);
    for (I = 1; I <= 25; ++I) headers(MSFlexGrid1(I), I <= 24);
    for (I = model::kFirstRace; I <= model::kLastRace; ++I) headers(MSFlexGrid2(I), I <= 20);
    for (I = 1; I <= 25; ++I) headerFontWholeGrid(MSFlexGrid1(I));
    // Entries grids 21..23 keep their own whole-grid font.
    for (I = 0; I <= kLastEntriesGridInHeaderFont; ++I) headerFontWholeGrid(MSFlexGrid2(I));
}

void Form1::FlexGrid1() {
    // The title names the entry of the race in CurrentRace itself: race indexes are already
    // corrected for a card whose running lines start above the race table's first race.
    //
    // With no card mode the procedure protects itself from its title step on: a failing step
    // (a race or entry index outside the tables) is skipped and the rest is still written.
    // With a card mode there is no such protection and a failure ends it.
    bool skipping = false;
    auto step = [&skipping](auto&& statement) {
        if (skipping)
            vb::skip(statement);
        else
            statement();
    };
    for (I = 1; I <= 25; ++I) {
        forms::FlexGrid& grid = MSFlexGrid1(I);
        step([&] { grid.Width = kPastLineGridWidth; });
        if (CardMode.empty()) skipping = true;
        step([&] { grid.TextMatrix(1, 0) = HorseName(CurrentRace, LastEntryButton); });
        step([&] { grid.TextMatrix(2, 0) = HorseDriver(CurrentRace, LastEntryButton); });
        for (int c = 0; c < static_cast<int>(kPastLineColumns.size()); ++c) {
            const char* header = kPastLineColumns[static_cast<std::size_t>(c)].header;
            if (header != kKeep) step([&] { grid.TextMatrix(0, c) = header; });
        }
        for (int c = 0; c < static_cast<int>(kPastLineColumns.size()); ++c)
            step([&] { grid.ColWidth(c) = kPastLineColumns[static_cast<std::size_t>(c)].width; });
    }
}

void Form1::Colors() {
    ProgramNo(CurrentRace, EntryIndex) =
        vb::Format(vb::Trim(ProgramNo(CurrentRace, EntryIndex)), "@@@");
    const double number = vb::Val(ProgramNo(CurrentRace, EntryIndex));
    for (int n = 1; n <= 12; ++n) {
        if (number != n) continue;
        forms::FlexGrid& grid = MSFlexGrid2(CurrentRace);
        grid.Row = EntryIndex;
        grid.Col = 2;
        grid.CellBackColor = kNumberColours[static_cast<std::size_t>(n)].back;
        grid.CellForeColor = kNumberColours[static_cast<std::size_t>(n)].fore;
        grid.CellFontName = "Bookman Old Style";
        grid.CellFontSize = 10;
        grid.CellFontBold = true;
        grid.CellAlignment = forms::kFlexAlignCenterCenter;
        if (n == 1) grid.BorderStyle = forms::kBorderSingle;
        break;
    }
}

}  // namespace app
