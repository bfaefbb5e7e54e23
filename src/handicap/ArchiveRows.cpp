// The past-line archive row of a rated line: a copy of its past-line grid row, which is what a
// saved card keeps of its past lines and what a recalled card rebuilds its grids from.

#include <algorithm>
#include <string>

#include "app/Form1.h"

namespace app {

// Copies columns 1 to 39 of row I of the past-line grid of CurrentRace into row
// RunLineRecordNo of LineArchive. An archive row outside the table, or a grid row the grid
// does not have, fails before the first cell is written.
void Form1::GetTextboxData2() {
    constexpr int kLastColumn = 39;
    const forms::FlexGrid& grid = MSFlexGrid1(CurrentRace);
    // The first cell is read and its archive slot reached as the copy of every cell reads and
    // reaches them, so that a grid row or archive row that does not exist fails before any
    // cell is written; the columns the grid has are then copied without further checks, and a
    // column it lacks fails as its reading does.
    grid.TextMatrixView(I, 1);
    std::string* const row = &LineArchive(RunLineRecordNo, 0);  // the row's slots side by side
    const int last = std::min(kLastColumn, grid.cols() - 1);
    // An archive row is mostly new, its slots empty: appending to an empty text costs less
    // than replacing it.
    grid.forEachCellView(I, 1, last, [row](int c, std::string_view text) {
        if (row[c].empty())
            row[c].append(text);
        else
            row[c] = text;
    });
    if (last < kLastColumn) grid.TextMatrixView(I, last + 1);
}

}  // namespace app
