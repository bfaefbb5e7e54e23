#include "handicap/PastLineGrid.h"

namespace handicap {

void ensurePastLineRow(forms::FlexGrid& grid, int race, int row) {
    if (race < kFirstPastLineGrid || race > kLastPastLineGrid) return;
    if (row >= grid.rows()) grid.Rows = row + 1;
}

}  // namespace handicap
