// Win, place and show scoring: the cells "Win", "Place" and "Show" of S1, the highlighted cells
// of winning selections and the win counts, race by race, dead heats included.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "SummaryCard.h"

namespace {

using summarytest::Race;
using summarytest::SummaryCard;

// The prices of every race below: win, place and show of the winner (slots 1-3), place and
// show of the second (4, 5), show of the third (6), the dead-heat price (20).
const std::vector<std::pair<int, std::string>> kPrices = {
    {1, "8.40"}, {2, "4.20"}, {3, "3.00"}, {4, "5.60"}, {5, "3.80"}, {6, "2.80"}, {20, "9.00"}};

struct Case {
    const char* what;
    std::array<std::string, 4> selections;
    std::array<std::string, 4> finish;
    std::int16_t winLines, placeLines;
    std::array<const char*, 3> cells;  // expected Win, Place, Show
    std::set<int> winners;             // selections (1..4) highlighted and counted
    // The horse the dead-heat price belongs to, when not the one SummaryCard gives by default.
    std::optional<std::string> deadHeatHorse = std::nullopt;
};

const std::vector<Case> kCases = {
    {"S1 wins", {"3", "5", "1", "7"}, {"3", "1", "5", "2"}, 0, 0, {"8.40", "4.20", "3.00"}, {1}},
    {"S1 1A is not the winner 1",
     {"1A", "5", "2", "7"},
     {"1", "5", "6", "2"},
     0,
     0,
     {"", "", ""},
     {}},
    {"padding does not count",
     {" 5", "4", "2", "7"},
     {"5 ", "1", "6", "2"},
     1,
     0,
     {"8.40", "4.20", "3.00"},
     {1}},
    {"S1 second", {"5", "4", "9", "7"}, {"2", "5", "6", "1"}, 0, 0, {"", "5.60", "3.80"}, {}},
    {"S1 third", {"5", "4", "9", "7"}, {"2", "4", "5", "1"}, 0, 0, {"", "", "2.80"}, {}},
    {"S1 out of the money", {"5", "4", "9", "7"}, {"2", "1", "3", "8"}, 0, 0, {"", "", ""}, {}},
    {"no first selection, no finishers",
     {"", "", "", ""},
     {"", "", "", ""},
     0,
     0,
     {"", "", ""},
     {}},
    {"selections but no finishers", {"5", "4", "9", "7"}, {"", "", "", ""}, 0, 0, {"", "", ""}, {}},
    {"finishers but no first selection",
     {"", "4", "9", "7"},
     {"2", "4", "5", "1"},
     0,
     0,
     {"", "", ""},
     {}},
    {"dead heat for win, S1 first winner",
     {"3", "5", "1", "7"},
     {"3", "5", "1", "2"},
     2,
     0,
     {"8.40", "4.20", "3.00"},
     {1}},
    {"dead heat for win, S1 second winner",
     {"5", "4", "1", "7"},
     {"3", "5", "1", "2"},
     2,
     0,
     {"9.00", "5.60", "3.80"},
     {1}},
    {"triple dead heat, S1 second winner",
     {"5", "4", "1", "7"},
     {"3", "5", "1", "2"},
     3,
     0,
     {"9.00", "5.60", "3.80"},
     {1}},
    {"dead heat for win, S2 the first winner",
     {"5", "3", "1", "7"},
     {"3", "5", "1", "2"},
     2,
     0,
     {"9.00", "5.60", "3.80"},
     {1, 2}},
    {"dead heat for win, S2 the second winner",
     {"6", "5", "1", "7"},
     {"3", "5", "1", "2"},
     2,
     0,
     {"", "", ""},
     {}},
    {"S2 wins after a dead heat",
     {"6", "3", "1", "7"},
     {"3", "5", "1", "2"},
     0,
     0,
     {"", "", ""},
     {2}},
    {"dead heat for place, S1 the first horse second",
     {"5", "4", "9", "7"},
     {"2", "5", "6", "1"},
     0,
     2,
     {"", "5.60", "3.80"},
     {}},
    {"dead heat for place, S1 the second horse second",
     {"6", "4", "9", "7"},
     {"2", "5", "6", "1"},
     0,
     2,
     {"", "9.00", "2.80"},
     {}},
    {"S3 wins", {"5", "4", "2", "7"}, {"2", "4", "5", "1"}, 0, 0, {"", "", "2.80"}, {3}},
    {"S4 wins", {"5", "4", "9", "1"}, {"1", "4", "3", "5"}, 0, 0, {"", "", ""}, {4}},
    {"S4 1 against R1 1A", {"5", "4", "9", "1"}, {"1A", "4", "3", "2"}, 0, 0, {"", "", ""}, {}},
};

std::vector<Race> races(const std::vector<Case>& cases = kCases) {
    std::vector<Race> list;
    for (const Case& c : cases)
        list.push_back(
            {c.selections, c.finish, kPrices, c.winLines, c.placeLines, c.deadHeatHorse});
    return list;
}

TEST(WinPlaceShowScoring, EachRaceCollectsWhatItsFinishPays) {
    SummaryCard card;
    card.races(races());
    card.run();

    double expectedTotal[3] = {0, 0, 0};
    int expectedWins[5] = {0, 0, 0, 0, 0};
    for (std::size_t k = 0; k < kCases.size(); ++k) {
        const Case& c = kCases[k];
        const int r = static_cast<int>(k + 1);
        SCOPED_TRACE(c.what);
        for (int b = 0; b < 3; ++b) {
            EXPECT_EQ(card.cell(r, 11 + b), c.cells[static_cast<std::size_t>(b)]) << 11 + b;
            expectedTotal[b] += std::stod(std::string("0") + c.cells[static_cast<std::size_t>(b)]);
        }
        for (int s = 1; s <= 4; ++s) {
            EXPECT_EQ(card.highlighted(r, s), c.winners.contains(s)) << "S" << s;
            if (c.winners.contains(s)) ++expectedWins[s];
        }
    }
    for (int b = 0; b < 3; ++b) EXPECT_NEAR(card.total(11 + b), expectedTotal[b], 1e-9);
    EXPECT_EQ(card.w.S1Wins, expectedWins[1]);
    EXPECT_EQ(card.w.S2Wins, expectedWins[2]);
    EXPECT_EQ(card.w.S3Wins, expectedWins[3]);
    EXPECT_EQ(card.w.S4Wins, expectedWins[4]);
    // Counted by hand from the table: S1 wins 6 races, S2 2, S3 1, S4 1.
    EXPECT_EQ(expectedWins[1], 6);
    EXPECT_EQ(expectedWins[2], 2);
    EXPECT_EQ(expectedWins[3], 1);
    EXPECT_EQ(expectedWins[4], 1);
}

TEST(WinPlaceShowScoring, ScoringLeavesTheCardAsItWasSoASecondRunGivesTheSameFigures) {
    SummaryCard card;
    card.races(races());
    card.run();
    std::vector<std::string> first;
    for (int c = 0; c <= 29; ++c) first.push_back(card.cell(card.w.SummaryTotalsRow(), c));

    card.runAgain();
    for (std::size_t k = 0; k < kCases.size(); ++k) {
        const int r = static_cast<int>(k + 1);
        EXPECT_EQ(card.w.WinLineCount(r), kCases[k].winLines) << kCases[k].what;
        EXPECT_EQ(card.w.PlaceLineCount(r), kCases[k].placeLines) << kCases[k].what;
        EXPECT_EQ(card.cell(r, 11), kCases[k].cells[0]) << kCases[k].what;
        EXPECT_EQ(card.highlighted(r, 1), kCases[k].winners.contains(1)) << kCases[k].what;
    }
    for (int c = 0; c <= 29; ++c)
        EXPECT_EQ(card.cell(card.w.SummaryTotalsRow(), c), first[static_cast<std::size_t>(c)]) << c;
    EXPECT_EQ(card.w.S1Wins, 6);
}

TEST(WinPlaceShowScoring, RacesBeyondTheCardAreNotScored) {
    // Race 2 of the tables holds a finish that would pay, but the card has one race.
    SummaryCard card;
    card.races({{{"3", "5", "1", "7"}, {"3", "1", "5", "2"}, kPrices}});
    card.race(2, {{"4", "5", "1", "7"}, {"4", "1", "5", "2"}, kPrices});
    card.race(24, {{"", "", "", ""}, {"", "", "", ""}, kPrices});
    card.run();
    EXPECT_EQ(card.cell(2, 11), "");
    EXPECT_EQ(card.cell(2, 1), "");
    EXPECT_DOUBLE_EQ(card.total(11), 8.4);
    EXPECT_DOUBLE_EQ(card.total(12), 4.2);
    EXPECT_DOUBLE_EQ(card.total(13), 3.0);
    EXPECT_EQ(card.w.S1Wins, 1);
}

// Lettered program numbers and the owner of the dead-heat price, race by race: the cells,
// highlights, totals and win counts each case's finish gives.
TEST(WinPlaceShowScoring, LetteredNumbersAndTheDeadHeatPricesOwner) {
    const std::vector<Case> cases = {
        {"an also-eligible S1 wins",
         {"AE", "5", "1", "7"},
         {"AE", "1", "5", "2"},
         0,
         0,
         {"8.40", "4.20", "3.00"},
         {1}},
        {"padding does not count for letters",
         {" AE", "5", "1", "7"},
         {"AE ", "1", "5", "2"},
         1,
         0,
         {"8.40", "4.20", "3.00"},
         {1}},
        {"case counts", {"ae", "5", "1", "7"}, {"AE", "1", "5", "2"}, 0, 0, {"", "", ""}, {}},
        {"a lettered S1 second",
         {"1A", "5", "4", "7"},
         {"2", "1A", "6", "1"},
         0,
         0,
         {"", "5.60", "3.80"},
         {}},
        {"a lettered S1 third",
         {"B", "5", "4", "7"},
         {"2", "1", "B", "4"},
         0,
         0,
         {"", "", "2.80"},
         {}},
        {"S2 to S4 lettered winners",
         {"5", "AE", "1", "7"},
         {"AE", "5", "1", "2"},
         0,
         0,
         {"", "5.60", "3.80"},
         {2}},
        {"a lettered second winner of a dead heat",
         {"AE", "4", "1", "7"},
         {"3", "AE", "1", "2"},
         2,
         0,
         {"9.00", "5.60", "3.80"},
         {1}},
        // A "2nd" line after a dead heat for win took the second winner's place as R2, with
        // the place and show prices of slots 4 and 5: the dead-heat price stays with the
        // second winner, 7, and those two go to the horse second.
        {"dead heat for win, S1 the horse second after it",
         {"5", "4", "1", "9"},
         {"3", "5", "1", "2"},
         2,
         0,
         {"", "5.60", "3.80"},
         {},
         "7"},
        {"dead heat for win, S1 the second winner listed before a second",
         {"7", "4", "1", "9"},
         {"3", "5", "1", "2"},
         2,
         0,
         {"9.00", "", ""},
         {1},
         "7"},
        // 2nd 3 and 2nd 8 dead-heated, then 3rd 1: R3 is 1, the dead-heat price is 8's.
        {"dead heat for place, S1 the horse third after it",
         {"1", "4", "6", "9"},
         {"2", "3", "1", "4"},
         0,
         2,
         {"", "", "2.80"},
         {},
         "8"},
        {"dead heat for place, S1 the second horse placed before a third",
         {"8", "4", "6", "9"},
         {"2", "3", "1", "4"},
         0,
         2,
         {"", "9.00", ""},
         {},
         "8"},
        // Dead heats for both win and place: the price is the second winner's win price,
        // paid once.
        {"dead heats for win and place, S1 the second winner",
         {"7", "4", "6", "9"},
         {"3", "5", "1", "4"},
         2,
         2,
         {"9.00", "", ""},
         {1},
         "7"},
        {"dead heat for place, the second horse placed lettered",
         {"AE", "4", "6", "9"},
         {"2", "3", "AE", "4"},
         0,
         2,
         {"", "9.00", "2.80"},
         {}},
    };
    SummaryCard card;
    card.races(races(cases));
    card.run();

    double expectedTotal[3] = {0, 0, 0};
    int expectedWins[5] = {0, 0, 0, 0, 0};
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        const int r = static_cast<int>(k + 1);
        SCOPED_TRACE(c.what);
        for (int b = 0; b < 3; ++b) {
            EXPECT_EQ(card.cell(r, 11 + b), c.cells[static_cast<std::size_t>(b)]) << 11 + b;
            expectedTotal[b] += std::stod(std::string("0") + c.cells[static_cast<std::size_t>(b)]);
        }
        for (int sel = 1; sel <= 4; ++sel) {
            EXPECT_EQ(card.highlighted(r, sel), c.winners.contains(sel)) << "S" << sel;
            if (c.winners.contains(sel)) ++expectedWins[sel];
        }
    }
    for (int b = 0; b < 3; ++b) EXPECT_NEAR(card.total(11 + b), expectedTotal[b], 1e-9);
    // Counted by hand from the table: S1 wins 5 races, S2 1.
    EXPECT_EQ(card.w.S1Wins, 5);
    EXPECT_EQ(card.w.S2Wins, 1);
    EXPECT_EQ(card.w.S3Wins, 0);
    EXPECT_EQ(card.w.S4Wins, 0);
    EXPECT_EQ(expectedWins[1], 5);
    EXPECT_EQ(expectedWins[2], 1);
}

}  // namespace
