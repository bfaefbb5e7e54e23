// Tools > "Auto Record Payoffs" on a results file in other letters than a results page gives:
// a payoff's "paid" is read in any letter case, a header or a bet the import reads in capitals
// only is named when it is left out for its small letters, and a Super Hi-5 line, whatever its
// spelling, is passed over.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/DamagedResults.h"
#include "results/ResultsCard.h"
#include "tools/DemoCard.h"

namespace {

using damagedresults::expectFindings;
using damagedresults::expectSameResults;
using damagedresults::finding;
using damagedresults::kDemoLabels;
using damagedresults::messagesOfImport;
using damagedresults::plainWith;
using damagedresults::tabIn;
using damagedresults::withPaidAs;
using resultscard::ResultsCard;

// A page that writes the payoff's "paid" in capitals, or with a capital, gives the same results
// as one that writes it in small letters: the superfecta's fourth finisher and payoff, the
// daily double's and the pick's combinations are all read up to that word.
TEST(DamagedResultsFile, ThePayoffsPaidIsReadInAnyLetterCase) {
    const std::vector<std::string>& labels = kDemoLabels;
    const std::string results = demo::demoResults(demo::demoCard());
    ResultsCard bare(labels, "NFLD_20240615.pmd");
    ASSERT_EQ(messagesOfImport(bare, results), std::vector<std::string>{});
    for (const std::string paid : {"PAID", "Paid"}) {
        ResultsCard card(labels, "NFLD_20240615.pmd");
        EXPECT_EQ(messagesOfImport(card, withPaidAs(results, paid)), std::vector<std::string>{})
            << paid;
        expectSameResults(card.window(), bare.window(), paid);
    }
}

// The import reads a finish header's "PRG" and a payoff line's bet in capitals only: a line that
// gives them in small letters is left out, and named, as its race's results are lost with it.
// A bet the import does not read stays silent in any letters (SoundFilesGiveNoMessage).
TEST(DamagedResultsFile, ALineLeftOutForItsSmallLettersIsNamed) {
    const auto leftOut = [](int race, int line, const std::string& text) {
        return finding(race, line,
                       "the line was left out, as the import reads its words in capital letters "
                       "only: \"" +
                           text + "\".");
    };
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::string> findings;
    } cases[] = {
        {"race 2's finish header in small letters",
         plainWith("PRG HORSE                       WIN    PLACE     SHOW\r\n10",
                   "Prg Horse                       Win    Place     Show\r\n10"),
         {"The file holds no result for race 2.",
          leftOut(2, 14, "Prg Horse                       Win    Place     Show")}},
        {"race 1's exacta in small letters",
         plainWith("$2.00 EXACTA 5-3", "$2.00 Exacta 5-3"),
         {leftOut(1, 9, "$2.00 Exacta 5-3 paid $61.20")}},
        {"race 2's superfecta in small letters",
         plainWith("$0.20 SUPERFECTA 10", "$0.20 superfecta 10"),
         {leftOut(2, 20, "$0.20 superfecta 10-2-7-12 paid $2,001.18")}},
        // The short words of a bet, which the import reads in capitals by their first letters.
        {"race 1's trifecta as \"Tri\"",
         plainWith("$1.00 TRIFECTA 5-3-1", "$1.00 Tri 5-3-1"),
         {leftOut(1, 10, "$1.00 Tri 5-3-1 paid $245.60")}},
        {"race 1's superfecta as \"Super\"",
         plainWith("$0.20 SUPERFECTA 5-3-1-8", "$0.20 Super 5-3-1-8"),
         {leftOut(1, 11, "$0.20 Super 5-3-1-8 paid $312.44")}},
        {"race 1's exacta as \"Exa\"",
         plainWith("$2.00 EXACTA 5-3", "$2.00 Exa 5-3"),
         {leftOut(1, 9, "$2.00 Exa 5-3 paid $61.20")}},
    };
    for (const auto& c : cases) {
        ResultsCard card;
        expectFindings(card, c.bytes, c.findings, c.what);
    }
    // The same lines in races the card leaves out (an offset card's first races) lose nothing of
    // the card: silence.
    std::string offset = ResultsCard::caseBytes("layout-a-offset");
    const std::string race1Third = "7  NOT ON CARD                                     2.40\r\n";
    offset.insert(offset.find(race1Third) + race1Third.size(),
                  "$2.00 Exacta 9-8 paid $8.40\r\n$1.00 Tri 9-8-7 paid $20.20\r\n");
    offset.replace(offset.find("PRG HORSE"), 9, "Prg Horse");
    ResultsCard card({"3", "4", "5"}, "NFLD_20191018.pmd2", 5);
    EXPECT_EQ(messagesOfImport(card, offset), std::vector<std::string>{});
}

// A Super Hi-5 line is no superfecta line, whatever its spelling: the race keeps its
// superfecta's payoff and fourth finisher, and nothing is named.
TEST(DamagedResultsFile, ASuperHiFiveLineIsPassedOver) {
    const std::string results = demo::demoResults(demo::demoCard());
    ResultsCard bare(kDemoLabels, "NFLD_20240615.pmd");
    ASSERT_EQ(messagesOfImport(bare, results), std::vector<std::string>{});
    ASSERT_EQ(bare.window().SelRes(5, 8), " 6");
    for (const std::string superHiFive :
         {"$0.20 SUPER HI-5 6-3-8-5-1 paid $1,245.60", "$0.20 SUPER HI 5 6-3-8-5-1 paid $1,245.60",
          "$0.20 SUPER HIGH FIVE 6-3-8-5-1 paid $1,245.60",
          "$0.20 Super Hi-5 6-3-8-5-1 paid $1,245.60", "$0.20 SUPER HI-5 JACKPOT $12,345"}) {
        const std::string superfecta5 = "$0.20 SUPERFECTA 5-8-2-6 paid $388.52\r\n";
        std::string bytes = results;
        bytes.insert(bytes.find(superfecta5) + superfecta5.size(), superHiFive + "\r\n");
        ResultsCard card(kDemoLabels, "NFLD_20240615.pmd");
        EXPECT_EQ(messagesOfImport(card, bytes), std::vector<std::string>{}) << superHiFive;
        expectSameResults(card.window(), bare.window(), superHiFive);
    }
    // Its words joined by a TAB, read by the same blank test as the rest of the file: the TAB is
    // named, and the superfecta stands.
    const std::string superfecta5 = "$0.20 SUPERFECTA 5-8-2-6 paid $388.52\r\n";
    std::string bytes = results;
    bytes.insert(bytes.find(superfecta5) + superfecta5.size(),
                 "$0.20 SUPER\tHI-5 6-3-8-5-1 paid $1,245.60\r\n");
    ResultsCard card(kDemoLabels, "NFLD_20240615.pmd");
    expectFindings(card, bytes, {tabIn(5, 49, "$0.20 SUPER\tHI-5 6-3-8-5-1 paid $1,245.60")},
                   "a TAB between SUPER and HI-5");
    expectSameResults(card.window(), bare.window(), "a TAB between SUPER and HI-5");
}

}  // namespace
