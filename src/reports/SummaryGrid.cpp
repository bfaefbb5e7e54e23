// The summary grid MSFlexGrid1(0): its layout (columns, captions, widths, row heights, the
// alignment of the selection and finisher cells, the race labels), the selections and official
// finishers of every race, and the trim of the payoff texts the scoring reads.

#include <algorithm>
#include <string>

#include "app/Form1.h"
#include "model/CardLimits.h"
#include "reports/SummaryColumns.h"
#include "vb/Text.h"

namespace app {

namespace {

struct ColumnDesign {
    const char* caption;
    int width;
};

// Row-0 captions and widths of columns 1 to 28 (column 0 gets its width when the grid is
// shown, column 29 keeps the grid's default width).
constexpr ColumnDesign kColumns[] = {
    {"S1", 375},     {"S2", 375},        {"S3", 375},        {"S4", 375},
    {"", 10},        {"R1", 375},        {"R2", 375},        {"R3", 375},
    {"R4", 375},     {"", 10},           {"Win", 730},       {"Place", 730},
    {"Show", 730},   {"", 10},           {"E1/2", 950},      {"E1-2", 950},
    {"E1/2-3", 950}, {"E1-2-3", 950},    {"E1-2-3-4", 950},  {"", 10},
    {"", 5},         {"T1/2-3", 970},    {"T1/2-3-4", 970},  {"T1-2-3", 970},
    {"", 10},        {"S1/2-3-4", 1000}, {"S2-1/3-4", 1000}, {"S1-2-3-4", 1000},
};
constexpr const char* kPick3Caption = "Pick 3";
constexpr int kPick3Column = 29;

constexpr int kRowHeight = 300;
constexpr int kRaceColumnWidth = 950;
// The selection and finisher cells, and the gaps between them, are right-aligned.
constexpr int kLastAlignedColumn = 10;
constexpr int kLastTrimmedSlot = 21;

}  // namespace

void Form1::SummaryGrid_LayOut() {
    forms::FlexGrid& grid = MSFlexGrid1(reports::kSummaryGrid);
    grid.Cols = reports::kSummaryCols;
    // A card of more than 20 races keeps every race's row: the figure rows move below them.
    if (grid.Rows < SummaryPercentRow() + 1) grid.Rows = SummaryPercentRow() + 1;
    const int lastRow = grid.Rows - 1;

    for (int r = 1; r <= lastRow; ++r) {
        for (int c = 1; c <= kLastAlignedColumn; ++c) {
            grid.Row = r;
            grid.Col = c;
            grid.CellAlignment = forms::kFlexAlignRightCenter;
        }
    }
    for (int c = 1; c <= kPick3Column - 1; ++c) grid.ColWidth(c) = kColumns[c - 1].width;
    for (int r = 0; r <= lastRow; ++r) grid.RowHeight(r) = kRowHeight;

    const int labelled = std::min(RaceCount + RaceOffset, lastRow);
    for (I = 1; I <= labelled; ++I) grid.TextMatrix(I, 0) = "Race " + std::to_string(I);
    grid.TextMatrix(SummaryPercentRow(), 0) = "";

    for (int c = 1; c <= kPick3Column - 1; ++c) grid.TextMatrix(0, c) = kColumns[c - 1].caption;
    grid.TextMatrix(0, kPick3Column) = kPick3Caption;
}

void Form1::SummaryGrid_Fill() {
    forms::FlexGrid& grid = MSFlexGrid1(reports::kSummaryGrid);
    // Only the card's races: a row below them holds the figures, never a race's leftovers.
    const int races = SummaryRaceCount();
    for (int r = 1; r <= races; ++r) {
        if (SelRes(r, 1).empty()) continue;
        for (int k = 0; k <= 3; ++k) {
            grid.TextMatrix(r, reports::kColS1 + k) = SelRes(r, 1 + k);
            grid.TextMatrix(r, reports::kColR1 + k) = SelRes(r, 5 + k);
        }
    }

    // The grid lies over the main screen's boxes and frames, which would hide its lower rows
    // and totals; the Record frame belongs to the summary and stays in front of the grid.
    BringViewInFront(grid);
    Frame4.ZOrder(0);
    grid.Visible = true;
    grid.ColWidth(0) = kRaceColumnWidth;
    grid.Height = 12000;
    grid.Top = 0;
    grid.FontName = "Courier New";
    grid.FontSize = 9;
}

void Form1::SummaryGrid_TrimPayoffs() {
    for (int r = model::kFirstRace; r <= model::kLastRace; ++r)
        for (I = 1; I <= kLastTrimmedSlot; ++I) Payoff(r, I) = vb::Trim(Payoff(r, I));
}

}  // namespace app
