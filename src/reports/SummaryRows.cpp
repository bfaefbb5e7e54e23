// Where the summary grid's totals stand.

#include <algorithm>

#include "app/Form1.h"

namespace app {

int Form1::SummaryTotalsRow() const {
    // Rows 1 to 20 hold the races of an ordinary card; a longer card's races keep their rows
    // and push the totals below the last of them.
    constexpr int kTotalsRow = 21;
    return std::max<int>(kTotalsRow, RaceCount + 1);
}

}  // namespace app
