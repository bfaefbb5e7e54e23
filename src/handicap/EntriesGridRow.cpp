// The row of entry EntryIndex in its race's entries grid MSFlexGrid2(CurrentRace), written by
// the Start run once the entry's chosen line and power rating are settled. Columns 4 to 29
// describe the chosen line as the running-line table gives it: they are read from the chosen
// line's record through MSFlexGrid1(24), the grid bound to RUNLINHR (row n = record n, column
// c = field c), not from the Best* tables. A saved card takes these cells back.
//
// The run is in skip mode: a statement that fails is skipped and the row goes on. The row's
// texts are gathered as they are worked out and written in one step at the end, as writing
// each at once would leave them: nothing reads the row before, and only a statement that is
// skipped can fail on the way (a text whose statement fails is not put, and its cell keeps
// what it held).

#include <string>
#include <string_view>

#include "app/Form1.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app {

namespace {

// The bound grid that shows the running-line table.
constexpr int kRunLineGrid = 24;
constexpr int kGridWidth = 19000;

// A column of the row and the running-line field (bound-grid column) it shows.
struct LineCell {
    int column;
    int field;
};

// Columns 4 to 29 in the order they are written.
constexpr LineCell kLineCells[] = {
    {4, 6},    // TRACK
    {5, 11},   // PURSE (x 1000)
    {6, 13},   // CLASS
    {7, 14},   // CR ("NA" when not above 0)
    {8, 18},   // LEAD_TM_1Q
    {9, 19},   // LEAD_TM_2Q
    {10, 20},  // LEAD_TM_3Q
    {11, 21},  // LEAD_TM_FN
    {12, 23},  // POST
    {13, 25},  // CALL_1Q_BF
    {14, 26},  // CALL_1Q_PO
    {15, 27},  // CALL_1Q_PK
    {16, 28},  // CALL_1Q_AF
    {17, 30},  // CALL_2Q_BF
    {18, 31},  // CALL_2Q_PO
    {19, 32},  // CALL_2Q_PK
    {20, 33},  // CALL_2Q_AF
    {21, 35},  // CALL_3Q_BF
    {22, 36},  // CALL_3Q_PO
    {23, 37},  // CALL_3Q_PK
    {24, 38},  // CALL_3Q_AF
    {25, 41},  // CALL_ST_PO
    {26, 47},  // CALL_FN_PO
    {27, 52},  // HRSE_TM_4Q (".0" added to a two-character time)
    {28, 53},  // HRSE_TM_FN
    {29, 49},  // FAV
};

}  // namespace

void Form1::StartRun_EntriesGridRow() {
    const int r = CurrentRace;
    const int e = EntryIndex;
    const int record = BestLineRecordNo(r, e);
    forms::FlexGrid& grid = MSFlexGrid2(r);
    const forms::FlexGrid& lines = MSFlexGrid1(kRunLineGrid);
    forms::FlexGrid::RowTexts texts;
    const auto put = [&](int column, std::string_view text) { texts.put(column, text); };
    const auto align = [&](int column, int alignment) {
        vb::skip([&] {
            grid.Row = e;
            grid.Col = column;
            grid.CellAlignment = alignment;
        });
    };

    put(0, HorseName(r, e));
    put(1, MorningLine(r, e));
    put(2, ProgramNo(r, e));
    put(30, HorseDriver(r, e));
    put(31, HorseDriverUDR(r, e));
    vb::skip([&] { Colors(); });
    put(3, vb::CStr(static_cast<long>(e)));

    for (const LineCell& cell : kLineCells) {
        if (cell.column == 4 || cell.column == 6) align(cell.column, forms::kFlexAlignLeftCenter);
        if (cell.column == 8 || cell.column == 9) align(cell.column, forms::kFlexAlignRightCenter);
        // An entry without a chosen line has no record (row 0 of the bound grid is its header
        // row): its line columns stay empty.
        if (record == 0) {
            put(cell.column, "");
            continue;
        }
        vb::skip([&] {
            const std::string_view text = lines.TextMatrixView(record, cell.field);
            switch (cell.column) {
                case 5:  // a purse that is not a number leaves the cell as it was
                    put(5, vb::CStr(vb::CDbl(text) * 1000));
                    break;
                case 7:
                    put(7, vb::test([&] { return vb::CDbl(text) <= 0; }) ? "NA" : text);
                    break;
                case 27:
                    put(27, vb::Len(text) == 2 ? std::string(text) + ".0" : std::string(text));
                    break;
                default:
                    put(cell.column, text);
                    break;
            }
        });
    }

    put(32, PowerRating(r, e));
    // A row outside the grid fails here, as each of its cells would (a column the grid lacks
    // is left out).
    vb::skip([&] { grid.setRowTexts(e, texts); });
    vb::skip([&] { grid.Width = kGridWidth; });
}

}  // namespace app
