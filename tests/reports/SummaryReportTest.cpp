// The summary report "Todays Results.txt", byte for byte, and the count of the races that paid
// a superfecta.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SummaryCard.h"

namespace {

using summarytest::Race;
using summarytest::SummaryCard;

std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

const std::string kRule = std::string(173, '-') + "\r\n";

const std::string kHead =
    "TROTWISE Selections\r\n"
    "Selections and official results of the card, race by race\r\n"
    "S1-S4: the selections; R1-R4: the official order\r\n"
    "Payoffs as recorded from the official results\r\n"
    "YR YONKERS RACEWAY\r\n"
    "10-18-2019\r\n"
    "\r\n" +
    kRule +
    "         Selections        Results\r\n"
    "         S1  S2  S3  S4    R1  R2  R3  R4     Win   Place    Show     E1/2     E1-2   "
    "E1/2-3   E1-2-3 E1-2-3-4    T1/2-3  T1/2-3-4    T1-2-3   S1/2-3-4   S1,2/3-4   "
    "S1-2-3-4\r\n" +
    kRule + "\r\r\n";

// The three races: race 1 won by S1, race 2 won by S2 with S1 second (its finishers padded as
// the results import may leave them), race 3 without results yet.
std::vector<Race> threeRaces() {
    return {
        {{"3", "5", "1", "7"},
         {"3", "1", "5", "2"},
         {{1, "8.40"},
          {2, "4.20"},
          {3, "3.00"},
          {4, "5.60"},
          {5, "3.80"},
          {6, "2.80"},
          {7, "21.60"},
          {8, "88.20"},
          {9, "301.40"}}},
        {{"4", "2", "6", "1"},
         {"2 ", "4", " 6", "1"},
         {{1, "6.20"},
          {2, "3.40"},
          {3, "2.60"},
          {4, "4.00"},
          {5, "3.00"},
          {6, "2.40"},
          {7, "30.40"},
          {8, "120.60"},
          {9, "455.80"}}},
        {{"8", "3", "2", "5"}, {"", "", "", ""}, {}},
    };
}

SummaryCard& threeRaceCard(SummaryCard& card) {
    card.races(threeRaces());
    card.w.Label1.Caption = "YR";
    card.w.Label13.Caption = "YONKERS RACEWAY";
    card.w.Label8.Caption = "20191018";
    return card;
}

// Race 1: Win, Place, Show 8.40 4.20 3.00; E1/2-3, E1-2-3, E1-2-3-4 21.60; the three
// trifectas 88.20; R4 (2) is no selection, so no superfecta.
const std::string kRace1 =
    " Race 1"
    "   3   5   1   7"
    "  "
    "   3   1   5   2"
    "    8.40    4.20    3.00" +
    blanks(9) + blanks(9) + "    21.60    21.60    21.60" + "     88.20     88.20     88.20" +
    blanks(33) + "\r\r\n";
// Race 2: S1 second: Place 4.00, Show 3.00; E1-2, E1-2-3, E1-2-3-4 30.40; T1-2-3 120.60; S2
// on top: S2-1/3-4 and the box 455.80.
const std::string kRace2 =
    " Race 2"
    "   4   2   6   1"
    "  "
    "   2   4   6   1" +
    blanks(8) + "    4.00    3.00" + blanks(9) + "    30.40" + blanks(9) + "    30.40    30.40" +
    blanks(20) + "    120.60" + blanks(11) + "     455.80     455.80" + "\r\r\n";
const std::string kRace3 =
    " Race 3"
    "   8   3   2   5"
    "  " +
    blanks(16) + blanks(24) + blanks(45) + blanks(30) + blanks(33) + "\r\r\n";
// Totals: S1 and S2 one win each; Win 8.40, Place 4.20 + 4.00, Show 3.00 + 3.00, E1/2 none,
// E1-2 30.40, E1/2-3 21.60, E1-2-3 and E1-2-3-4 21.60 + 30.40, T1/2-3 and T1/2-3-4 88.20,
// T1-2-3 88.20 + 120.60, S1/2-3-4 none, S2-1/3-4 and S1-2-3-4 455.80.
const std::string kTotals =
    "       "
    "   1   1" +
    blanks(8) + "  " + blanks(16) + "    8.40    8.20    6.00" + blanks(9) +
    "    30.40    21.60    52.00    52.00" + "     88.20     88.20    208.80" + blanks(11) +
    "     455.80     455.80" + "\r\r\n";
// One win in three races: 33 percent.
const std::string kPercents =
    "       "
    " 33% 33%" +
    blanks(8) + "  " + blanks(16) + blanks(24) + blanks(45) + blanks(30) + blanks(33) + "\r\r\n";

TEST(SummaryReport, AThreeRaceCardByteForByte) {
    SummaryCard card;
    threeRaceCard(card).run();
    const std::string expected =
        kHead + kRace1 + kRace2 + kRace3 + kRule + kTotals + kRule + "\r\r\n" + kPercents + kRule;
    EXPECT_EQ(card.report(), expected);
    EXPECT_EQ(kRace1.size(), 176u);  // 173 characters and CR CR LF
    EXPECT_EQ(kTotals.size(), 176u);
    EXPECT_EQ(kPercents.size(), 176u);
    EXPECT_EQ(card.w.SuperRaces, 2);
    EXPECT_EQ(card.w.S1Wins, 1);
    EXPECT_EQ(card.w.S2Wins, 1);
}

TEST(SummaryReport, AnOffsetCardEndsAfterItsRacesWithoutTheFooter) {
    SummaryCard card;
    threeRaceCard(card);
    card.w.RaceOffset = 1;
    card.run();
    EXPECT_EQ(card.report(), kHead + kRace1 + kRace2 + kRace3 + kRule);
}

TEST(SummaryReport, ACardWithoutRacesHasTheHeaderAndTheFooter) {
    SummaryCard card;
    card.w.RaceCount = 0;
    card.w.Label1.Caption = "YR";
    card.w.Label13.Caption = "YONKERS RACEWAY";
    card.w.Label8.Caption = "20191018";
    card.run();
    const std::string empty = "       " + blanks(16) + "  " + blanks(16) + blanks(24) + blanks(45) +
                              blanks(30) + blanks(33) + "\r\r\n";
    EXPECT_EQ(card.report(), kHead + kRule + empty + kRule + "\r\r\n" + empty + kRule);
}

TEST(SummaryReport, AnEmptyDateCaptionGivesTwoHyphens) {
    SummaryCard card;
    threeRaceCard(card);
    card.w.Label8.Caption = "";
    card.run();
    EXPECT_NE(card.report().find("YR YONKERS RACEWAY\r\n--\r\n\r\n"), std::string::npos);
}

TEST(SummaryReport, ALongTextPushesTheRestOfItsLineRight) {
    SummaryCard card;
    card.races({{{"3", "5", "1", "7"}, {"3", "1", "9", "8"}, {{1, "123456.80"}}}});
    card.w.RaceOffset = 1;  // no footer
    card.run();
    const std::string race =
        " Race 1"
        "   3   5   1   7"
        "  "
        "   3   1   9   8"
        "123456.80" +
        blanks(8) + blanks(8) + blanks(45) + blanks(30) + blanks(33) + "\r\r\n";
    const std::string report = card.report();
    ASSERT_GE(report.size(), race.size() + kRule.size());
    EXPECT_EQ(report.substr(report.size() - race.size() - kRule.size(), race.size()), race);
}

TEST(SummaryReport, SuperRacesCountsTheCardsRacesThatPaidASuperfecta) {
    const struct {
        const char* price;
        int counted;
    } cases[] = {{"455.80", 1}, {"1,204.40", 1}, {".00", 0}, {"", 0}, {"N/A", 0}, {"0.40", 1}};
    for (const auto& c : cases) {
        SummaryCard card;
        card.races({{{"3", "5", "1", "7"}, {"9", "8", "6", "4"}, {{9, c.price}}}});
        // A race beyond the card with a superfecta price is not counted.
        card.race(2, {{}, {}, {{9, "99.00"}}});
        card.run();
        EXPECT_EQ(card.w.SuperRaces, c.counted) << c.price;
    }
}

}  // namespace
