// The totals row (win counts and the money total of each bet column) and the percentage row
// (each selection's win rate over the card's races) of the summary grid.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "SummaryCard.h"

namespace {

using summarytest::Race;
using summarytest::SummaryCard;

TEST(SummaryTotals, TheTotalsRowHoldsTheWinCountsAndTheFormattedTotals) {
    SummaryCard card;
    std::vector<Race> races;
    // Race 1: S1 wins, S2 second; the exactas pay 7, the trifecta and superfecta nothing.
    races.push_back({{"1", "2", "3", "4"},
                     {"1", "2", "5", "6"},
                     {{1, "12.40"}, {2, ".40"}, {3, "1234.50"}, {7, "7"}, {8, "30.00"}}});
    // Races 2 to 4: S3 wins, nothing paid.
    for (int r = 2; r <= 4; ++r) races.push_back({{"5", "6", "7", "8"}, {"7", "1", "2", "3"}, {}});
    // Races 5 to 8: no selection in the first four.
    for (int r = 5; r <= 8; ++r) races.push_back({{"5", "6", "7", "8"}, {"1", "2", "3", "4"}, {}});
    card.races(races);
    card.run();

    const std::map<int, std::string> totals = {
        {1, "1"},        {2, "0"},     {3, "3"},     {4, "0"},     {11, "12.40"}, {12, ".40"},
        {13, "1234.50"}, {15, "7.00"}, {16, "7.00"}, {17, "7.00"}, {18, "7.00"},  {19, "7.00"},
        {22, ".00"},     {23, ".00"},  {24, ".00"},  {26, ".00"},  {27, ".00"},   {28, ".00"}};
    for (int c = 0; c <= 29; ++c) {
        const auto it = totals.find(c);
        EXPECT_EQ(card.cell(21, c), it == totals.end() ? "" : it->second) << c;
    }
    // 1 of 8 is 12.5 percent, rounded up; 3 of 8 is 37.5.
    const std::vector<std::string> percents = {"", " 13%", "", " 38%", "", ""};
    for (int c = 0; c <= 5; ++c)
        EXPECT_EQ(card.cell(22, c), percents[static_cast<std::size_t>(c)]) << c;
    EXPECT_EQ(card.w.MSFlexGrid1(0).Height.get(), 11000);
}

TEST(SummaryTotals, PercentagesAreWholeNumbersRightAlignedInThree) {
    const struct {
        int races, wins;
        const char* percent;
    } cases[] = {{3, 2, " 67%"}, {3, 3, "100%"},  {3, 1, " 33%"},
                 {3, 0, ""},     {20, 1, "  5%"}, {1, 1, "100%"}};
    for (const auto& c : cases) {
        SummaryCard card;
        std::vector<Race> races;
        for (int r = 1; r <= c.races; ++r) {
            const bool won = r <= c.wins;
            races.push_back({{"9", "2", "3", "4"}, {won ? "2" : "1", "5", "6", "7"}, {}});
        }
        card.races(races);
        card.run();
        EXPECT_EQ(card.cell(21, 2), c.wins == 0 ? "0" : std::to_string(c.wins));
        EXPECT_EQ(card.cell(22, 2), c.percent) << c.races << " races, " << c.wins << " wins";
    }
}

TEST(SummaryTotals, ACardWithoutRacesHasNoRates) {
    SummaryCard card;
    card.w.RaceCount = 0;
    card.run();
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(card.cell(21, k), "0");
        EXPECT_EQ(card.cell(22, k), "");
    }
    EXPECT_EQ(card.cell(21, 11), ".00");
    EXPECT_EQ(card.cell(21, 28), ".00");
    EXPECT_EQ(card.w.SuperRaces, 0);
}

}  // namespace
