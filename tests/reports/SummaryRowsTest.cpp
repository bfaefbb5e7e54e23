// The totals and percentage rows of the summary grid stay below every race row.

#include <gtest/gtest.h>

#include "support/WindowHarness.h"

namespace {

TEST(SummaryRows, TotalsStandBelowTheLastRace) {
    testsupport::WindowHarness h;
    app::Form1& w = h.make();
    const struct {
        int raceCount, totals;
    } cases[] = {{0, 21}, {9, 21}, {20, 21}, {21, 22}, {23, 24}};
    for (const auto& c : cases) {
        w.RaceCount = static_cast<std::int16_t>(c.raceCount);
        EXPECT_EQ(w.SummaryTotalsRow(), c.totals) << c.raceCount;
        EXPECT_EQ(w.SummaryPercentRow(), c.totals + 1) << c.raceCount;
    }
}

}  // namespace
