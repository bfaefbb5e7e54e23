// The past-line archive row of a rated line: a copy of its past-line grid row, which is what a
// saved card keeps of its past lines and what a recalled card rebuilds its grids from.

#include <string>

#include "app/Form1.h"

namespace app {

// Copies columns 1 to 39 of row I of the past-line grid of CurrentRace into row
// RunLineRecordNo of LineArchive. An archive row outside the table, or a grid row the grid
// does not have, fails before the first cell is written.
void Form1::GetTextboxData2() {
    const forms::FlexGrid& grid = MSFlexGrid1(CurrentRace);
    for (int c = 1; c <= 39; ++c) {
        const std::string& cell = grid.TextMatrix(I, c);
        LineArchive(RunLineRecordNo, c) = cell;
    }
}

}  // namespace app
