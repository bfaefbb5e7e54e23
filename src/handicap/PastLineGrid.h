#pragma once
// The past-line grids of the races, MSFlexGrid1(1..23): start-up gives each 200 rows; a race
// whose lines (and the heading rows beside them) need more grows its grid, so that no line is
// lost from the grid, the line archive or a saved card.

#include "forms/FlexGrid.h"

namespace handicap {

// Makes sure `grid`, the past-line grid of race `race`, has row `row`. A grid of another
// index (the summary, the grid bound to the running-line table, the detail grid, ...) is
// left as it is.
void ensurePastLineRow(forms::FlexGrid& grid, int race, int row);

}  // namespace handicap
