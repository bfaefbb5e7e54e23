// The summary of a card rated by a real Start run, with its official results put into the
// race tables as the results import leaves them: every race has its row, the totals and
// percentages stand below, the report opens in the viewer, and Record may be pressed.

#include <gtest/gtest.h>

#include <string>

#include "app/Form1.h"
#include "fixtures/CardBuilder.h"
#include "fixtures/TrackTable.h"
#include "support/WindowHarness.h"

namespace {

TEST(SummaryAfterStart, ScoresEveryRaceOfARatedCard) {
    testsupport::WindowHarness h;
    fixtures::TypicalCard shape;
    shape.races = 10;
    fixtures::CardBuilder::typical(shape).writeTo(h.tablesFolder());
    fixtures::TrackTable tracks;
    tracks.add({.code = "NFLD",
                .description = "NORTHFIELD PARK OH",
                .size = "1/2",
                .number = "35",
                .par = "61",
                .gateWidth = "8"});
    tracks.writeTo(h.paths.root());
    app::Form1& w = h.load();
    w.Command1_Click();
    ASSERT_EQ(w.RaceCount, 10);

    // Odd races finish S1 S2 S3 S4, even races S2 S1 S3 S4; every race pays the same prices.
    const char* prices[] = {"8.40", "4.20",  "3.00",  "5.60",  "3.80",
                            "2.80", "21.60", "88.20", "301.40"};
    for (int r = 1; r <= 10; ++r) {
        const bool odd = r % 2 == 1;
        w.SelRes(r, 5) = w.SelRes(r, odd ? 1 : 2);
        w.SelRes(r, 6) = w.SelRes(r, odd ? 2 : 1);
        w.SelRes(r, 7) = w.SelRes(r, 3);
        w.SelRes(r, 8) = w.SelRes(r, 4);
        for (int slot = 1; slot <= 9; ++slot) w.Payoff(r, slot) = prices[slot - 1];
    }
    // Race 1 is on screen: its boxes show the results too.
    for (int k = 4; k <= 7; ++k) w.Text56(k).Text = w.SelRes(1, k + 1);
    for (int k = 1; k <= 9; ++k) w.Text57(k).Text = w.Payoff(1, k);

    ASSERT_TRUE(w.SelectionResults.userClick());
    const forms::FlexGrid& grid = w.MSFlexGrid1(0);
    for (int r = 1; r <= 10; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(grid.TextMatrix(r, 0), "Race " + std::to_string(r));
        EXPECT_FALSE(grid.TextMatrix(r, 1).empty());
        EXPECT_EQ(grid.TextMatrix(r, 6), w.SelRes(r, r % 2 == 1 ? 1 : 2));
        EXPECT_EQ(grid.TextMatrix(r, 16), "21.60");
        EXPECT_EQ(grid.TextMatrix(r, 27), "301.40");
    }
    // Five wins each for S1 and S2; Win 5 x 8.40; Place 5 x 4.20 + 5 x 5.60; Show 5 x 3.00 +
    // 5 x 3.80; E1/2 5 x 21.60; E1-2 10 x 21.60; T1-2-3 10 x 88.20; S1/2-3-4 5 x 301.40;
    // S2-1/3-4 and the box 10 x 301.40.
    const struct {
        int column;
        const char* text;
    } totals[] = {{1, "5"},        {2, "5"},        {3, "0"},       {4, "0"},       {11, "42.00"},
                  {12, "49.00"},   {13, "34.00"},   {15, "108.00"}, {16, "216.00"}, {24, "882.00"},
                  {26, "1507.00"}, {27, "3014.00"}, {28, "3014.00"}};
    for (const auto& t : totals) EXPECT_EQ(grid.TextMatrix(21, t.column), t.text) << t.column;
    EXPECT_EQ(grid.TextMatrix(22, 1), " 50%");
    EXPECT_EQ(grid.TextMatrix(22, 2), " 50%");
    EXPECT_EQ(w.SuperRaces, 10);
    EXPECT_TRUE(w.Command8.Enabled.get());
    EXPECT_TRUE(w.Frame4.Visible.get());

    ASSERT_TRUE(w.PrintSummary.userClick());
    ASSERT_EQ(h.services.shell.textFiles().size(), 1u);
    const std::string report = h.readFile(h.services.shell.textFiles()[0]);
    EXPECT_NE(report.find("\r\nRace 10"), std::string::npos);
    EXPECT_NE(report.find("\r\nNFLD " + w.Label13.Caption.get() + "\r\n10-18-2019\r\n"),
              std::string::npos);
}

}  // namespace
