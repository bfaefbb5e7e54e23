// A lettered program number (an also-eligible entry "AE", a coupled entry "1A") is a horse
// like any other: a race won by one counts in the summary grid, in the report and in the
// line Record writes to HRA.ini, with every ticket it completes. Expected bytes by hand.

#include <gtest/gtest.h>

#include <string>

#include "SummaryCard.h"

namespace {

using summarytest::SummaryCard;

std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

std::string times(int n, const std::string& text) {
    std::string out;
    for (int k = 0; k < n; ++k) out += text;
    return out;
}

const std::string kRule = std::string(173, '-') + "\r\n";

TEST(LetteredNumbers, ALetteredWinnerCountsInTheGridTheReportAndTheArchive) {
    SummaryCard card;
    // The selections finish in their order: every ticket wins.
    card.races(
        {{{"AE", "2", "1A", "4"},
          {"AE", "2", "1A", "4"},
          {{1, "8.40"}, {2, "4.20"}, {3, "3.00"}, {7, "21.60"}, {8, "88.20"}, {9, "301.40"}}}});
    card.w.Label1.Caption = "YR";
    card.w.Label13.Caption = "YONKERS RACEWAY";
    card.w.Label8.Caption = "20191018";
    card.run();

    // The grid: S1 highlighted and counted, its prices and every ticket's payoff.
    EXPECT_TRUE(card.highlighted(1, 1));
    EXPECT_EQ(card.w.S1Wins, 1);
    const int totals = card.w.SummaryTotalsRow();
    EXPECT_EQ(card.cell(totals, 1), "1");
    EXPECT_EQ(card.cell(card.w.SummaryPercentRow(), 1), "100%");
    EXPECT_EQ(card.cell(1, 11), "8.40");
    for (int column : {15, 16, 17, 18, 19}) EXPECT_EQ(card.cell(1, column), "21.60") << column;
    for (int column : {22, 23, 24}) EXPECT_EQ(card.cell(1, column), "88.20") << column;
    for (int column : {26, 27, 28}) EXPECT_EQ(card.cell(1, column), "301.40") << column;

    // The report: the lettered numbers stand in their fields like any number.
    const std::string payoffs = "    8.40    4.20    3.00" + times(5, "    21.60") +
                                times(3, "     88.20") + times(3, "     301.40");
    const std::string race = " Race 1" + std::string("  AE   2  1A   4") + "  " +
                             "  AE   2  1A   4" + payoffs + "\r\r\n";
    const std::string totalsLine =
        "       " + std::string("   1") + blanks(12) + "  " + blanks(16) + payoffs + "\r\r\n";
    const std::string percents = "       " + std::string("100%") + blanks(12) + "  " + blanks(16) +
                                 blanks(24) + blanks(45) + blanks(30) + blanks(33) + "\r\r\n";
    const std::string report = card.report();
    const std::string tail = race + kRule + totalsLine + kRule + "\r\r\n" + percents + kRule;
    ASSERT_GE(report.size(), tail.size());
    EXPECT_EQ(report.substr(report.size() - tail.size()), tail);
    EXPECT_EQ(race.size(), 176u);

    // The archive line: one win for S1 and every total.
    card.w.Command8_Click();
    const std::string line = "   YR_20191018" + std::string("  1") + "    1    0    0    0" +
                             "     8.40     4.20     3.00" + times(5, "    21.60") +
                             times(3, "    88.20") + times(3, "    301.40") + "  1\r\n";
    EXPECT_EQ(card.h.readFile(card.h.paths.workFile("HRA.ini")), line);
    EXPECT_EQ(line.size(), 171u);  // 169 characters and CR LF
}

}  // namespace
