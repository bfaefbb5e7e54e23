// Exotic ticket scoring: for each finish, which of the eleven tickets over the four selections
// win, with the race's exacta, trifecta or superfecta payoff in their cells and totals.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "SummaryCard.h"

namespace {

using summarytest::Race;
using summarytest::SummaryCard;

// Each payoff is kept as the exact string a winning cell must show, and kPayoffs files the three
// strings under race slots 7, 8 and 9 for every race.
const std::string kExacta = "21.60";
const std::string kTrifecta = "88.20";
const std::string kSuperfecta = "301.40";
const std::vector<std::pair<int, std::string>> kPayoffs = {
    {7, kExacta}, {8, kTrifecta}, {9, kSuperfecta}};

// Ticket columns: 15 "E1/2", 16 "E1-2", 17 "E1/2-3", 18 "E1-2-3", 19 "E1-2-3-4", 22 "T1/2-3",
// 23 "T1/2-3-4", 24 "T1-2-3", 26 "S1/2-3-4", 27 "S2-1/3-4", 28 "S1-2-3-4".
const std::vector<int> kTicketColumns = {15, 16, 17, 18, 19, 22, 23, 24, 26, 27, 28};

// One race of the card. Selections and finishers are compared as text, and winning holds the
// ticket columns whose cell must show the payoff; every other ticket column must stay empty.
struct Case {
    const char* what;
    std::array<std::string, 4> selections;
    std::array<std::string, 4> finish;
    std::set<int> winning;  // ticket columns that collect
};

const std::array<std::string, 4> kSel = {"1", "2", "3", "4"};

// The padded case wins every ticket, so blanks around a number do not count, while "1A" against
// "1" and "1a" against "1A" win nothing, so the rest of the text must match exactly, case
// included.
const std::vector<Case> kCases = {
    {"S1 S2 S3 S4 in order",
     kSel,
     {"1", "2", "3", "4"},
     {15, 16, 17, 18, 19, 22, 23, 24, 26, 27, 28}},
    {"S2 S1 S3 S4", kSel, {"2", "1", "3", "4"}, {16, 18, 19, 24, 27, 28}},
    {"S1 S3 S2 S4", kSel, {"1", "3", "2", "4"}, {17, 18, 19, 22, 23, 24, 26, 27, 28}},
    {"S1 S4 S2 S3", kSel, {"1", "4", "2", "3"}, {19, 23, 26, 27, 28}},
    {"S2 S3 S1 S4: S2 on top", kSel, {"2", "3", "1", "4"}, {18, 19, 24, 27, 28}},
    {"S3 S1 S2 S4: the box only", kSel, {"3", "1", "2", "4"}, {18, 19, 24, 28}},
    {"padded finishers",
     kSel,
     {" 1", "2 ", "  3", "4 "},
     {15, 16, 17, 18, 19, 22, 23, 24, 26, 27, 28}},
    {"1A is not 1", kSel, {"1A", "2", "3", "4"}, {}},
    {"lettered horses S1 S3 S2 S4",
     {"AE", "2", "1A", "B"},
     {"AE", "1A", " 2", "B "},
     {17, 18, 19, 22, 23, 24, 26, 27, 28}},
    {"an also-eligible S2 on top",
     {"5", "AE", "3", "4"},
     {"AE", "3", "5", "4"},
     {18, 19, 24, 27, 28}},
    {"case counts", {"1a", "2", "3", "4"}, {"1A", "2", "3", "4"}, {}},
    {"no fourth finisher", kSel, {"1", "2", "3", ""}, {15, 16, 17, 18, 19, 22, 23, 24}},
    {"no fourth selection, no fourth finisher",
     {"1", "2", "3", ""},
     {"1", "2", "3", ""},
     {15, 16, 17, 18, 22, 24}},
    {"no fourth selection", {"1", "2", "3", ""}, {"1", "2", "3", "4"}, {15, 16, 17, 18, 22, 24}},
    {"no selections, no finishers", {"", "", "", ""}, {"", "", "", ""}, {}},
    {"no finishers", kSel, {"", "", "", ""}, {}},
    {"S1 and S2 one horse",
     {"1", "1", "3", "4"},
     {"1", "3", "4", "1"},
     {17, 18, 19, 23, 26, 27, 28}},
    {"dead heat recorded S2 first, S1 second", kSel, {"2", "1", "5", "6"}, {16, 18, 19}},
    {"a horse outside the selections third", kSel, {"1", "2", "7", "3"}, {15, 16, 17, 18, 19}},
};

TEST(ExoticScoring, EachFinishPaysTheTicketsItsOrderMakes) {
    SummaryCard card;
    std::vector<Race> races;
    // Every case goes on one card, in table order, so the totals checked below add up over all the
    // cases.
    for (const Case& c : kCases) races.push_back({c.selections, c.finish, kPayoffs});
    card.races(races);
    card.run();

    for (std::size_t k = 0; k < kCases.size(); ++k) {
        const Case& c = kCases[k];
        // Races are numbered from 1, so case k is grid row k + 1.
        const int r = static_cast<int>(k + 1);
        SCOPED_TRACE(c.what);
        for (int column : kTicketColumns) {
            // The column decides the payoff, by the ticket list above: 15 to 19 are exacta
            // tickets, 22 to 24 trifecta tickets and 26 to 28 superfecta tickets. For example,
            // column 23 fails the first test and passes the second, so it expects kTrifecta.
            const std::string& paid = column <= 19   ? kExacta
                                      : column <= 24 ? kTrifecta
                                                     : kSuperfecta;
            // A losing ticket leaves its cell as the empty string, not a zero.
            EXPECT_EQ(card.cell(r, column), c.winning.contains(column) ? paid : "") << column;
        }
    }
    // Each column's total: its payoff once for every race whose ticket won (the S2-1/3-4
    // ticket of "S1 and S2 one horse" included once).
    for (int column : kTicketColumns) {
        // Column 15, for example, wins in six cases ("in order", "padded finishers" and the four
        // cases with no fourth finisher, no fourth selection or an outsider third), so its total
        // must be 6 × 21.6 = 129.6.
        int wins = 0;
        for (const Case& c : kCases) wins += c.winning.contains(column) ? 1 : 0;
        const double amount = column <= 19 ? 21.6 : column <= 24 ? 88.2 : 301.4;
        EXPECT_NEAR(card.total(column), wins * amount, 1e-9) << column;
    }
}

// Selections 1 and 2 name the same horse, yet column 27 must collect only once, so its total is
// one superfecta payoff and not two.
TEST(ExoticScoring, SOneAndSTwoOnTopIsOneTicketThatCollectsOncePerRace) {
    SummaryCard card;
    card.races({{{"1", "1", "3", "4"}, {"1", "3", "4", "1"}, kPayoffs}});
    card.run();
    EXPECT_EQ(card.cell(1, 27), kSuperfecta);
    EXPECT_EQ(card.cell(card.w.SummaryTotalsRow(), 27), "301.40");
    EXPECT_EQ(card.cell(card.w.SummaryTotalsRow(), 26), "301.40");
    EXPECT_EQ(card.cell(card.w.SummaryTotalsRow(), 28), "301.40");
}

TEST(ExoticScoring, RacesBeyondTheCardPayNothing) {
    // Races 2 and 24 of the tables are empty but for their payoffs; the card has one race.
    SummaryCard card;
    // Races 2 and 24 have payoffs but no horses. Their cells stay empty, and a zero total is
    // written as ".00", with no digit before the point.
    card.races({{kSel, {"9", "8", "7", "6"}, kPayoffs}});
    card.race(2, {{"", "", "", ""}, {"", "", "", ""}, kPayoffs});
    card.race(24, {{"", "", "", ""}, {"", "", "", ""}, kPayoffs});
    card.run();
    for (int column : kTicketColumns) {
        EXPECT_EQ(card.cell(2, column), "") << column;
        EXPECT_EQ(card.cell(card.w.SummaryTotalsRow(), column), ".00") << column;
    }
}

}  // namespace
