// Buttons that stand beside the rows of a grid follow the rows when the grid is scrolled: the
// entry column (scratch, entry and heat-option buttons, row k beside entries-grid row k) and
// the line buttons beside the detail grid. The rows scroll under the fixed header row; the
// buttons of a row scrolled out of sight are hidden, so that no button ever stands beside
// another row than its own.

#include "app/Form1.h"
#include "app/RowButtons.h"
#include "model/CardLimits.h"

namespace app {

namespace {

constexpr int kDetailGrid = 25;

}  // namespace

void Form1::MSFlexGrid1_Scroll(int Index) {
    if (Index == kDetailGrid) PlaceLineButtons();
}

void Form1::MSFlexGrid2_Scroll(int Index) {
    // Only the shown race's grid has the entry column beside it.
    if (Index == ShownRace) PlaceEntryRowButtons();
}

void Form1::PlaceEntryRowButtons() {
    int shown = 1;  // the first row in sight below the header
    if (ShownRace >= model::kFirstRace && ShownRace <= model::kLastRace)
        shown = MSFlexGrid2(ShownRace).topRow();
    for (int k = model::kFirstEntry; k <= model::kLastEntry; ++k) {
        const int top = EntryRowButtonTop(k, shown);
        const bool inSight = k >= shown;
        Command4(k).Top = top;
        Command9(k).Top = top;
        Option1(k).Top = top;
        Command4(k).Visible = inSight;
        Command9(k).Visible = inSight;
        Option1(k).Visible = inSight && HeatTool.Checked.get();
    }
}

}  // namespace app
