/*
 * Grows a race's past-line grid so that a requested row exists; grids of other indexes stay as
 * they are.
 */
#include "handicap/PastLineGrid.h"

#include "model/CardLimits.h"

namespace handicap {

void ensurePastLineRow(forms::FlexGrid& grid, int race, int row) {
    if (race < model::kFirstRace || race > model::kLastRace) return;
    // Rows counts from 0, so row 200 needs 201 rows; a grid that is already big enough is never
    // shrunk.
    if (row >= grid.rows()) grid.Rows = row + 1;
}

}  // namespace handicap
