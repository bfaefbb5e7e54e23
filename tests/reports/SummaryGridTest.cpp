// The summary grid: its layout, the race labels, the selections and finishers copied from the
// race tables, the trimmed payoff texts, and cards of more than 20 races, whose races all keep
// their rows with the figure rows below them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SummaryCard.h"
#include "forms/FlexGrid.h"

namespace {

using summarytest::Race;
using summarytest::SummaryCard;

TEST(SummaryGrid, IsLaidOutWithItsCaptionsWidthsAndAlignment) {
    SummaryCard card;
    card.races({{{"3", "5", "1", "7"}, {"3", "1", "5", "2"}, {}}});
    card.run();
    forms::FlexGrid& grid = card.w.MSFlexGrid1(0);

    // Thirty columns and thirty rows even for this one-race card, so the size does not follow the
    // race count at twenty races or fewer.
    EXPECT_EQ(grid.Cols.get(), 30);
    EXPECT_EQ(grid.Rows.get(), 30);
    const std::vector<std::string> captions = {
        "",       "S1",     "S2",       "S3",       "S4",       "",      "R1",     "R2",
        "R3",     "R4",     "",         "Win",      "Place",    "Show",  "",       "E1/2",
        "E1-2",   "E1/2-3", "E1-2-3",   "E1-2-3-4", "",         "",      "T1/2-3", "T1/2-3-4",
        "T1-2-3", "",       "S1/2-3-4", "S2-1/3-4", "S1-2-3-4", "Pick 3"};
    // Widths cover columns 0 to 28 only: the 10-wide columns are the gaps between the groups, and
    // the Pick 3 column keeps the grid's default width, as checked below.
    const std::vector<int> widths = {950, 375, 375, 375, 375, 10,  375,  375,  375, 375,
                                     10,  730, 730, 730, 10,  950, 950,  950,  950, 950,
                                     10,  5,   970, 970, 970, 10,  1000, 1000, 1000};
    for (int c = 0; c <= 29; ++c) EXPECT_EQ(grid.TextMatrix(0, c), captions[c]) << c;
    for (int c = 0; c <= 28; ++c) EXPECT_EQ(grid.ColWidth(c), widths[c]) << c;
    EXPECT_EQ(grid.ColWidth(29), forms::FlexGrid::kDefaultColWidth);
    for (int r = 0; r <= 29; ++r) EXPECT_EQ(grid.RowHeight(r), 300) << r;
    // Only columns 1 to 10 (selections, gap, finishers) are right-aligned; the race label and the
    // Win column keep general alignment in every row below the captions.
    for (int r = 1; r <= 29; ++r) {
        for (int c = 0; c <= 11; ++c) {
            grid.Row = r;
            grid.Col = c;
            const bool aligned = c >= 1 && c <= 10;
            EXPECT_EQ(grid.CellAlignment.get(),
                      aligned ? forms::kFlexAlignRightCenter : forms::kFlexAlignGeneral)
                << r << "," << c;
        }
    }
    EXPECT_EQ(grid.FontName.get(), "Courier New");
    EXPECT_EQ(grid.FontSize.get(), 9);
    EXPECT_TRUE(grid.FontBold.get());
}

// Race 2 shows that a blank S1 leaves the whole row empty, finishers included, although they are
// stored; race 3's padded "5 " is copied untrimmed.
TEST(SummaryGrid, RowsCarryTheirRaceAsStored) {
    SummaryCard card;
    card.races({
        {{"3", "5", "1", "7"}, {"3", "1", "5", "2"}, {}},
        {{"", "5", "1", "7"}, {"4", "1", "5", "2"}, {}},  // no first selection
        {{"6", "5", "1", ""}, {"5 ", "6", "1", ""}, {}},  // no fourth selection or finisher
        {{"1A", "10", "2", "8"}, {"10", "1A", "4", "8"}, {}},
    });
    card.run();
    const std::vector<std::vector<std::string>> rows = {
        {"Race 1", "3", "5", "1", "7", "", "3", "1", "5", "2"},
        {"Race 2", "", "", "", "", "", "", "", "", ""},
        {"Race 3", "6", "5", "1", "", "", "5 ", "6", "1", ""},
        {"Race 4", "1A", "10", "2", "8", "", "10", "1A", "4", "8"},
    };
    for (int r = 1; r <= 4; ++r)
        for (int c = 0; c <= 9; ++c)
            EXPECT_EQ(card.cell(r, c),
                      rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)])
                << r << "," << c;
    // Rows past the card's four races have no label, down to the totals rows.
    EXPECT_EQ(card.cell(5, 0), "");
    EXPECT_EQ(card.cell(22, 0), "");
}

// races() makes the race count 8 and race(9) leaves it so; with the offset of 2, labels run to row
// 10, but race 9's 8.40 shows neither in its row nor in the Win total.
TEST(SummaryGrid, AnOffsetCardLabelsItsExtraRowsButScoresOnlyItsRaces) {
    SummaryCard card;
    std::vector<Race> races(8, Race{{"3", "5", "1", "7"}, {"9", "8", "6", "4"}, {}});
    card.races(races);
    card.race(9, {{"3", "5", "1", "7"}, {"3", "1", "5", "2"}, {{1, "8.40"}}});
    card.w.RaceOffset = 2;
    card.run();
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(card.cell(r, 0), "Race " + std::to_string(r));
    EXPECT_EQ(card.cell(11, 0), "");
    EXPECT_EQ(card.cell(9, 1), "");
    EXPECT_EQ(card.cell(9, 11), "");
    EXPECT_EQ(card.cell(21, 11), ".00");
}

// Only blanks are trimmed, only from slot 1 up and only through race 23: slot 0 and race 24 keep
// their blanks even though the card has one race, and the tab stays.
TEST(SummaryGrid, PayoffTextsLoseTheirBlanks) {
    SummaryCard card;
    card.races({{{"3", "5", "1", "7"},
                 {"3", "1", "5", "2"},
                 {{1, "  4.20 "},
                  {2, "   "},
                  {7, " 21.60"},
                  {20, "9.00  "},
                  {21, " x "},
                  {11, "\t3.00 "}}}});
    card.race(23, {{}, {}, {{9, " 5.00 "}}});
    card.race(24, {{}, {}, {{9, " 5.00 "}}});
    card.w.Payoff(1, 0) = " 0 ";
    card.run();
    EXPECT_EQ(card.w.Payoff(1, 1), "4.20");
    EXPECT_EQ(card.w.Payoff(1, 2), "");
    EXPECT_EQ(card.w.Payoff(1, 7), "21.60");
    EXPECT_EQ(card.w.Payoff(1, 20), "9.00");
    EXPECT_EQ(card.w.Payoff(1, 21), "x");
    EXPECT_EQ(card.w.Payoff(1, 11), "\t3.00");  // only blanks go
    EXPECT_EQ(card.w.Payoff(1, 0), " 0 ");
    EXPECT_EQ(card.w.Payoff(23, 9), "5.00");
    EXPECT_EQ(card.w.Payoff(24, 9), " 5.00 ");
    EXPECT_EQ(card.cell(1, 11), "4.20");
}

// A card of n races, race r selecting r, 1, 2, 3 and won by its S1 at r.40.
std::vector<Race> longCard(int n) {
    std::vector<Race> races;
    for (int r = 1; r <= n; ++r) {
        const std::string s1 = std::to_string(r);
        races.push_back({{s1, "91", "92", "93"}, {s1, "94", "95", "96"}, {{1, s1 + ".40"}}});
    }
    return races;
}

TEST(SummaryGrid, ACardOfMoreThanTwentyRacesKeepsEveryRaceRow) {
    // Twenty and twenty-three straddle the twenty-race layout: up to 20 races the totals sit in
    // row 21, beyond it right after the last race, so no race row is overwritten.
    for (int n : {20, 21, 22, 23}) {
        SCOPED_TRACE(n);
        SummaryCard card;
        card.races(longCard(n));
        card.run();
        const int totals = card.w.SummaryTotalsRow();
        EXPECT_EQ(totals, n <= 20 ? 21 : n + 1);
        for (int r = 1; r <= n; ++r) {
            const std::string s1 = std::to_string(r);
            EXPECT_EQ(card.cell(r, 0), "Race " + s1);
            EXPECT_EQ(card.cell(r, 1), s1);
            EXPECT_EQ(card.cell(r, 2), "91");
            EXPECT_EQ(card.cell(r, 6), s1);
            EXPECT_EQ(card.cell(r, 11), s1 + ".40");
        }
        // Every race won by S1: n wins, 100 percent.
        EXPECT_EQ(card.cell(totals, 0), "");
        // S2 never wins, so its count shows "0" and its percentage stays blank, while S1's full
        // rate "100%" fills four characters with no leading blank.
        EXPECT_EQ(card.cell(totals, 1), std::to_string(n));
        EXPECT_EQ(card.cell(totals, 2), "0");
        EXPECT_EQ(card.cell(totals + 1, 0), "");
        EXPECT_EQ(card.cell(totals + 1, 1), "100%");
        EXPECT_EQ(card.cell(totals + 1, 2), "");
        // 1.40 + 2.40 + ... + n.40 = n(n+1)/2 + 0.4n.
        const std::string sums[] = {"218.00", "239.40", "261.80", "285.20"};  // n = 20..23
        // For n = 21: 21 x 22 / 2 = 231, plus 21 x 0.40 = 8.40, gives 239.40.
        EXPECT_EQ(card.cell(totals, 11), sums[n - 20]);
        // The win count is kept on the window as well as written into the grid, and it counts
        // every race of the long card.
        EXPECT_EQ(card.w.S1Wins, n);
    }
}

}  // namespace
