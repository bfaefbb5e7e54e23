// Navigation > Pick 3-4-5-6 Results: the second window, one grid row per race of the loaded
// card with its key horses for multi-race bets (columns 1-4), its winners as a leg of those
// wagers (columns 6-9) and the payoffs of the multi-race wagers that end in it (columns 11-16).
// A key horse that won its leg is marked in the winners' columns.

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "app/Form1.h"
#include "app/Form2.h"
#include "forms/Color.h"
#include "vb/Format.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app {

namespace {

// The tables of the multi-race wagers hold races 0 to 25, and so does the grid.
constexpr int kLastTableRace = 25;
// Rows 0 to 20 are aligned at least.
constexpr int kAlignedRows = 20;
// The file number the second window closes when it goes (the Start run's driver-ratings list
// and Record's per-race lines are written through it).
constexpr int kClosedSlot = 5;

constexpr forms::Color kMarkColour = forms::RGB(255, 255, 100);

struct Column {
    int col;
    const char* caption;
    int width;
};
constexpr std::array<Column, 17> kColumns = {{{0, "RACE", 600},
                                              {1, "S1", 600},
                                              {2, "S2", 600},
                                              {3, "S3", 600},
                                              {4, "S4", 600},
                                              {5, "", 10},
                                              {6, "Win", 600},
                                              {7, "Win", 600},
                                              {8, "Win", 600},
                                              {9, "Win", 600},
                                              {10, "", 10},
                                              {11, "DD", 1000},
                                              {12, "Pick3", 1000},
                                              {13, "Pick4", 1000},
                                              {14, "Pick5", 1000},
                                              {15, "Pick6", 1000},
                                              {16, "Pick10", 1000}}};

// The ExoticPayoff columns shown in grid columns 11 to 16: the daily double and the pick-3 to
// pick-6 and pick-10 payoffs.
constexpr std::array<int, 6> kPayoffColumns = {2, 3, 4, 5, 6, 10};

// A payoff text as "######.00" when it reads as a number, thousands commas allowed ("1,234.5"
// gives "1234.50"); any other text, the empty text included, as it stands.
std::string payoffFormatted(const std::string& text) {
    std::string plain = text;
    plain.erase(std::remove(plain.begin(), plain.end(), ','), plain.end());
    if (!vb::IsNumeric(plain)) return text;
    return vb::Format(vb::CDbl(plain), "######.00");
}

}  // namespace

void Form1::Pick3Results_Click() {
    // A window the user closed is gone: the run after it starts from the designed state.
    if (!PickWindow || !PickWindow->isLoaded()) {
        PickWindow.reset();
        PickWindow = std::make_shared<Form2>(*this);
    }
    Form2& window = *PickWindow;
    window.Width = 11800;
    window.Height = 6800;

    forms::FlexGrid& grid = window.MSFlexGrid5;
    // Every run starts from an empty grid: nothing of an earlier card stays beside this one.
    grid.Clear();
    grid.Left = 0;
    grid.Top = 0;
    grid.Width = 11800;
    grid.Rows = kLastTableRace + 1;
    grid.Cols = 20;

    // The card's races, as far as the tables reach.
    const int lastRace = std::min<int>(RaceCount, kLastTableRace);

    grid.Row = 0;
    for (int col = 0; col <= 16; ++col) {
        grid.Col = col;
        grid.CellFontBold = true;
    }
    for (const Column& column : kColumns) grid.TextMatrix(0, column.col) = column.caption;
    grid.Col = 0;
    for (int race = 1; race <= lastRace; ++race) {
        grid.TextMatrix(race, 0) = vb::AlignRight(vb::Format(static_cast<double>(race), "##"), 2);
        grid.Row = race;
        grid.CellFontBold = true;
    }
    for (int row = 0; row <= std::max(kAlignedRows, lastRace); ++row) {
        grid.Row = row;
        for (int col = 0; col <= 15; ++col) {
            grid.Col = col;
            grid.CellAlignment = forms::kFlexAlignRightBottom;
        }
    }
    for (const Column& column : kColumns) grid.ColWidth(column.col) = column.width;

    for (int race = 1; race <= lastRace; ++race)
        for (int k = 1; k <= 4; ++k) grid.TextMatrix(race, k) = KeyHorse(race, k);

    for (I = 1; I <= lastRace; ++I) {
        for (int k = 1; k <= 4; ++k) grid.TextMatrix(I, 5 + k) = LegWinner(I, k);
        // The payoffs of the wager being imported are kept in the "######.00" form.
        if (PickLegs >= 0 && PickLegs <= 10)
            ExoticPayoff(I, PickLegs) = payoffFormatted(ExoticPayoff(I, PickLegs));
        for (std::size_t k = 0; k < kPayoffColumns.size(); ++k)
            grid.TextMatrix(I, 11 + static_cast<int>(k)) = ExoticPayoff(I, kPayoffColumns[k]);
    }

    // A race's mark goes to the first winner slot whose horse is one of its key horses; a
    // slot past the first counts only in a dead heat (slot 2 filled). An empty or unnumbered
    // slot is no horse and matches nothing.
    for (int race = 1; race <= lastRace; ++race) {
        std::array<double, 4> keys{};
        for (int k = 1; k <= 4; ++k)
            keys[static_cast<std::size_t>(k - 1)] = vb::Val(KeyHorse(race, k));
        for (int slot = 1; slot <= 4; ++slot) {
            const double winner = vb::Val(LegWinner(race, slot));
            if (winner <= 0 || std::find(keys.begin(), keys.end(), winner) == keys.end()) continue;
            if (slot == 1 || !LegWinner(race, 2).empty()) {
                grid.Row = race;
                grid.Col = 5 + slot;
                grid.CellFontBold = true;
                grid.CellBackColor = kMarkColour;
            }
            break;
        }
    }

    window.Show();
    grid.Visible = true;
}

bool Form2::Form_QueryUnload(int /*UnloadMode*/) {
    main_.files().Close(kClosedSlot);
    return false;
}

}  // namespace app
