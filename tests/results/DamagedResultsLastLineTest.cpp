// Tools > "Auto Record Payoffs" on a results file judged by its last line: a file cut inside
// the last price of its last line names that line as cut short, and a whole bet line that gives
// no price ends the file after it, not inside it.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "results/DamagedResults.h"
#include "results/ResultsCard.h"
#include "tools/DemoCard.h"

namespace {

using damagedresults::cutShort;
using damagedresults::expectFindings;
using damagedresults::kDemoLabels;
using damagedresults::messagesOfImport;
using damagedresults::plainCutAfter;
using damagedresults::plainWith;
using resultscard::ResultsCard;

// A file cut inside the last price of its last line reads a price anyway ("$27.4" for 27.40):
// a results page gives every price with two decimals, so that line is named as cut short,
// with or without a line end after it.
TEST(DamagedResultsFile, AFileCutInsideItsLastPriceNamesTheLine) {
    const std::vector<std::string> three = {"1", "2", "3"};
    const std::string plain = ResultsCard::caseBytes("layout-a-plain");
    const std::string third = "9  LUCKY AFFAIR                                  102.20";
    const std::string results = demo::demoResults(demo::demoCard());
    const std::string firstFive = results.substr(0, results.find("Race: 6"));
    const std::size_t superfecta5 = firstFive.find("$0.20 SUPERFECTA", firstFive.find("Race: 5"));
    const std::string superfecta5Line =
        firstFive.substr(superfecta5, firstFive.find("\r\n", superfecta5) - superfecta5);
    const std::string superfecta5Cut =
        superfecta5Line.substr(0, superfecta5Line.find("paid $") + 6) + "27.4";
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::string> labels;
        std::vector<std::string> findings;
    } cases[] = {
        {"the exacta cut to $1,012.8",
         plainCutAfter("$1,012.8"),
         three,
         {cutShort(3, 27, "$2.00 EXACTA 6-4 paid $1,012.8")}},
        {"the exacta cut to $1,012.",
         plainCutAfter("$1,012."),
         three,
         {cutShort(3, 27, "$2.00 EXACTA 6-4 paid $1,012.")}},
        {"the exacta cut to $1,012.8, at a line end",
         plainCutAfter("$1,012.8") + "\r\n",
         three,
         {cutShort(3, 27, "$2.00 EXACTA 6-4 paid $1,012.8")}},
        {"the third finisher's show price cut to 102.",
         plain.substr(0, plain.find(third) + third.size() - 2),
         three,
         {cutShort(3, 26, third.substr(0, third.size() - 2))}},
        {"the third finisher's show price cut to 102.2, at a line end",
         plain.substr(0, plain.find(third) + third.size() - 1) + "\r\n",
         three,
         {cutShort(3, 26, third.substr(0, third.size() - 1))}},
        {"race 5's superfecta cut to $27.4, later races missing",
         firstFive.substr(0, superfecta5) + superfecta5Cut,
         kDemoLabels,
         {"The file holds no result for races 6, 7, 8, 9 and 10.",
          cutShort(5, 48, superfecta5Cut)}},
    };
    for (const auto& c : cases) {
        ResultsCard card(c.labels,
                         c.labels.size() == 10 ? "NFLD_20240615.pmd" : "NFLD_20191018.pmd");
        expectFindings(card, c.bytes, c.findings, c.what);
    }
    // A price of one decimal inside the file is no cut: it is read as the price it gives.
    ResultsCard card;
    EXPECT_EQ(messagesOfImport(card, plainWith("102.20", "102.2")), std::vector<std::string>{});
    EXPECT_EQ(card.window().Payoff(3, 6), "102.20");
}

// A payoff line that goes on past its combination with other words, no price after "paid"
// (a pool without a winning ticket, a carryover), is whole as the file's last line, and so is
// a line of a bare amount: the file ends after them, not inside them. What a whole line would
// go on from is still a cut.
TEST(DamagedResultsFile, AWholeBetLineWithoutAPriceNeverEndsTheFileInsideIt) {
    const std::string results = demo::demoResults(demo::demoCard());
    const std::string day = results.substr(0, results.find("REFUNDS"));
    for (const std::string lastLine : {"$0.20 PICK SIX 5/2/6/1/4/4 NO WINNING TICKETS",
                                       "$0.50 PICK FIVE 2/6/1/4/4 Carryover $1,234",
                                       "$0.20 PICK SIX 5/2/6/1/4/4 (6 correct) NO WINNING TICKETS",
                                       "$0.20 SUPER HI-5 JACKPOT $12,345", "$500", "$5,000"}) {
        for (const std::string lineEnd : {"\r\n", ""}) {
            ResultsCard card(kDemoLabels, "NFLD_20240615.pmd");
            EXPECT_EQ(messagesOfImport(card, day + lastLine + lineEnd), std::vector<std::string>{})
                << lastLine << testing::PrintToString(lineEnd);
        }
    }
    // Line 95, after race 10's superfecta.
    for (const std::string lastLine :
         {"$0.20 PICK SIX 5/2/6/1/4/4", "$0.20 PICK SIX 5/2/6/1/4/4 (6 cor",
          "$1.00 PICK FOUR 2/6/1/4 (4 correct) paid", "$0.20 PICK SIX 5/2/6/1/4/4 paid $1,0",
          "$0.20"}) {
        ResultsCard card(kDemoLabels, "NFLD_20240615.pmd");
        expectFindings(card, day + lastLine + "\r\n", {cutShort(10, 95, lastLine)}, lastLine);
    }
    // A pool without a winning ticket pays nothing: its legs are the race's winners all the same.
    ResultsCard card(kDemoLabels, "NFLD_20240615.pmd");
    app::Form1& w = card.window();
    w.ExoticPayoff(10, 6) = "earlier";
    card.writeResults(day + "$0.20 PICK SIX 5/2/6/1/4/8 (6 correct) NO WINNING TICKETS\r\n");
    w.AutoRecord_Click();
    EXPECT_EQ(w.ExoticPayoff(10, 6), "earlier");
    EXPECT_EQ(w.LegWinner(5, 1), "5");
    EXPECT_EQ(w.LegWinner(10, 1), "8 ");
}

}  // namespace
