// Tools > "Auto Record Payoffs" on a sound results file: a file in either layout, and on a card
// that leaves races of its race table out, gives no message, and a file of the day's first races
// only tells, as information, which races have no result yet. A horse's name never makes a
// finish line a payoff, and a finish price keeps its thousands comma.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "forms/Dialogs.h"
#include "results/DamagedResults.h"
#include "results/ResultsCard.h"
#include "tools/DemoCard.h"
#include "vb/Text.h"

namespace {

using damagedresults::changeLines;
using damagedresults::cutAfterLines;
using damagedresults::endsAfterLine;
using damagedresults::expectFindings;
using damagedresults::finishLine;
using damagedresults::inSmallLetters;
using damagedresults::kDemoLabels;
using damagedresults::lacksMessage;
using damagedresults::messagesOfImport;
using damagedresults::misreadAs;
using damagedresults::noFinish;
using damagedresults::plainWith;
using damagedresults::withLineTails;
using damagedresults::withoutLines;
using damagedresults::withoutLinesStarting;
using damagedresults::withPaidAs;
using resultscard::ResultsCard;
using resultscard::withLineEnds;

// A file of the day's first races, saved as a results page gives them (each race's block ends
// with an empty line), is whole: the message only tells, as information, which races have no
// result yet. One that ends right after a line of a race's results, while later races are
// missing, may have lost that race's payoffs too, and is named among the other damage.
TEST(DamagedResultsFile, AFileOfTheDaysFirstRacesTellsOnlyWhichRacesHaveNoResultYet) {
    const std::vector<std::string>& labels = kDemoLabels;
    const std::string results = demo::demoResults(demo::demoCard());
    const std::string firstFive = results.substr(0, results.find("Race: 6"));
    const std::string sixToTen = "races 6, 7, 8, 9 and 10";
    const std::string lacksSixToTen = "The file holds no result for " + sixToTen + ".";
    const struct {
        const char* what;
        std::string bytes;
        std::string lacking;                     // the races of a file that only lacks races
        std::vector<std::string> findings = {};  // or the findings of a damaged one
    } cases[] = {
        {"races 1 to 5, and the empty line after race 5", firstFive, sixToTen},
        {"races 1 to 5 with LF line ends", withLineEnds(firstFive, "\n"), sixToTen},
        {"races 1 to 5 with CR line ends", withLineEnds(firstFive, "\r"), sixToTen},
        {"races 1 to 5, each line ending in blanks", withLineTails(firstFive, "      "), sixToTen},
        {"races 1 to 5 and a page's footer after the empty line",
         firstFive + "Copyright 2024 Trotwise Downs. All rights reserved.\r\n", sixToTen},
        {"races 1 to 5 and a page's footer right after race 5's payoffs",
         firstFive.substr(0, firstFive.size() - 2) + "Copyright 2024 Trotwise Downs.", sixToTen},
        {"races 9 and 10 cancelled", results.substr(0, results.find("Race: 9")), "races 9 and 10"},
        {"race 10 cancelled, its race line left",
         results.substr(0, results.find("Race: 10")) + "Race: 10   CANCELLED\r\n", "race 10"},
        // Cut right after a line of race 5's results: its later payoff lines may be lost too.
        {"cut after race 5's first payoff line, at its line end",
         cutAfterLines(results, "Race: 5", 6),
         "",
         {lacksSixToTen, endsAfterLine(5, 46)}},
        {"cut after race 5's last payoff line, at its line end",
         firstFive.substr(0, firstFive.size() - 2),
         "",
         {lacksSixToTen, endsAfterLine(5, 48)}},
        {"races 1 to 5 with a price that cannot be read",
         [&] {
             std::string bytes = firstFive;
             return bytes.replace(bytes.find(" paid $") + 7, 1, "X");
         }(),
         "",
         {lacksSixToTen,
          "Race 1, line 9: a price cannot be read: \"$2.00 EXACTA 4-1 paid $X1.40\"."}},
    };
    for (const auto& c : cases) {
        ResultsCard card(labels, "NFLD_20240615.pmd");
        if (!c.findings.empty()) {
            expectFindings(card, c.bytes, c.findings, c.what);
            continue;
        }
        card.writeResults(c.bytes);
        card.window().AutoRecord_Click();
        const auto& shown = card.h.services.dialogs.messages();
        ASSERT_EQ(shown.size(), 1u) << c.what;
        EXPECT_EQ(shown.front().prompt, lacksMessage(card, c.lacking)) << c.what;
        EXPECT_EQ(shown.front().buttons, forms::kInformation) << c.what;
    }
    // The race lines of a page saved before any race was run.
    {
        ResultsCard card;
        card.writeResults(
            "Results\r\nNorthfield Park   Friday 2019-10-18\r\n\r\nRace: 1   Pace   1 Mile\r\n\r\n"
            "Race: 2   Trot   1 Mile\r\n\r\nRace: 3   Pace   1 Mile\r\n");
        card.window().AutoRecord_Click();
        const auto& shown = card.h.services.dialogs.messages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown.front().prompt,
                  "The results file " + card.resultsFile().string() +
                      " holds no result yet for any race of the card.\n\nA file that holds them "
                      "can be imported before the card is recorded.");
        EXPECT_EQ(shown.front().buttons, forms::kInformation);
    }
    // A race the file leaves out between two it holds; the refund lines are no race blocks.
    ResultsCard card;
    card.useCase("layout-a-refunds");
    card.window().AutoRecord_Click();
    EXPECT_EQ(card.h.services.dialogs.messagePrompts(),
              std::vector<std::string>{lacksMessage(card, "race 2")});
}

// The day's first races, whole, in every shape a saved page gives them (blanks at the ends of
// the lines, horses in small letters, "PAID" in capitals, a footer, other line ends): only the
// races without a result yet are told, as information; the whole day gives no message.
TEST(DamagedResultsFile, TheDaysFirstRacesInAnyShapeAreNeverCalledDamaged) {
    const std::vector<std::string>& labels = kDemoLabels;
    const std::string results = demo::demoResults(demo::demoCard());
    const struct {
        const char* what;
        std::function<std::string(const std::string&)> shape;
    } shapes[] = {
        {"as saved", [](const std::string& bytes) { return bytes; }},
        {"blanks at the line ends", [](const std::string& b) { return withLineTails(b, "  \t "); }},
        {"horses in small letters",
         [](const std::string& b) { return changeLines(b, finishLine, inSmallLetters); }},
        {"PAID in capitals", [](const std::string& b) { return withPaidAs(b, "PAID"); }},
        {"a footer", [](const std::string& b) { return b + "Copyright 2024 Trotwise Downs."; }},
        {"LF line ends", [](const std::string& b) { return withLineEnds(b, "\n"); }},
        {"CR line ends", [](const std::string& b) { return withLineEnds(b, "\r"); }},
    };
    for (int races = 1; races <= 10; ++races) {
        const std::string first = results.substr(
            0, races == 10 ? results.find("REFUNDS")
                           : results.find("Race: " + std::to_string(races + 1) + " "));
        std::vector<std::string> lacking;
        for (int r = races + 1; r <= 10; ++r) lacking.push_back(std::to_string(r));
        for (const auto& shape : shapes) {
            ResultsCard card(labels, "NFLD_20240615.pmd");
            card.writeResults(shape.shape(first));
            card.window().AutoRecord_Click();
            std::vector<std::string> expected;
            if (!lacking.empty()) {
                std::string list = lacking.size() == 1 ? "race " : "races ";
                for (std::size_t k = 0; k < lacking.size(); ++k)
                    list += (k == 0 ? "" : k + 1 == lacking.size() ? " and " : ", ") + lacking[k];
                expected.push_back(lacksMessage(card, list));
            }
            EXPECT_EQ(card.h.services.dialogs.messagePrompts(), expected)
                << races << " races, " << shape.what;
        }
    }
}

// A finish line is known by its program number and its prices, whatever its horse is named:
// in small letters, in capitals, with the word "paid" among its words. A payoff joined to a
// finish line by a lost line end is known by what a payoff holds, "paid" followed by its price
// after a "$" or a combination, in any letter case.
TEST(DamagedResultsFile, AHorsesNameNeverMakesAFinishLineAPayoff) {
    const std::vector<std::string>& labels = kDemoLabels;
    const std::string results = demo::demoResults(demo::demoCard());
    const auto renamed = [](std::string bytes, const std::string& from, const std::string& to) {
        const std::size_t at = bytes.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? bytes : bytes.replace(at, from.size(), to);
    };
    const struct {
        const char* what;
        std::string bytes;
    } sound[] = {
        {"every horse in small letters, the first winner \"paid in full\"",
         changeLines(renamed(results, "GOLDEN EXPRESS", "PAID IN FULL  "), finishLine,
                     inSmallLetters)},
        {"a horse \"Paid In Full\" second", renamed(results, "SKY BOLT    ", "Paid In Full")},
        {"a third finisher \"DEBTS PAID\"", renamed(results, "ROYAL CHARM", "DEBTS PAID ")},
        {"a third finisher \"debts paid\"", renamed(results, "ROYAL CHARM", "debts paid ")},
        {"a winner \"I GOT PAID\"", renamed(results, "GOLDEN EXPRESS", "I GOT PAID    ")},
    };
    for (const auto& c : sound) {
        ResultsCard card(labels, "NFLD_20240615.pmd");
        EXPECT_EQ(messagesOfImport(card, c.bytes), std::vector<std::string>{}) << c.what;
        EXPECT_EQ(card.window().Payoff(1, 1), "5.60") << c.what;
        EXPECT_EQ(card.window().Payoff(1, 6), "3.60") << c.what;
    }

    // Race 3's third finisher joined with its exacta line by a lost line end: the exacta's
    // payoff is read as the show price, and the line is named.
    const std::string plain = ResultsCard::caseBytes("layout-a-plain");
    const std::string misread = misreadAs(3, 26, "third finisher");
    const struct {
        const char* what;
        std::string exacta;
    } joined[] = {
        {"paid $1,012.80", "$2.00 EXACTA 6-4 paid $1,012.80"},
        {"PAID $1,012.80", "$2.00 EXACTA 6-4 PAID $1,012.80"},
        {"paid 1,012.80", "$2.00 EXACTA 6-4 paid 1,012.80"},
        {"Paid 1,012.80", "$2.00 EXACTA 6-4 Paid 1,012.80"},
        {"(4 correct) paid 1,234.50", "$1.00 PICK FOUR 2/6/4/6 (4 correct) paid 1,234.50"},
    };
    for (const auto& c : joined) {
        ResultsCard card;
        const std::string bytes =
            plain.substr(0, plain.find("\r\n$2.00 EXACTA 6-4")) + c.exacta + "\r\n";
        expectFindings(card, bytes, {misread}, c.what);
    }

    // A price written with its "$" is a payoff's only one blank after "paid": further from the
    // word, it is a finish line's price in its column after the horse's name.
    const std::string lucky = "9  LUCKY AFFAIR                                  102.20";
    {
        ResultsCard card;
        expectFindings(card, plainWith(lucky, "9  DEBTS PAID $102.20"), {misread},
                       "\"DEBTS PAID $102.20\"");
    }
    for (const std::string third : {"9  DEBTS PAID  $102.20", "9  DEBTS PAID           $102.20"}) {
        ResultsCard card;
        EXPECT_EQ(messagesOfImport(card, plainWith(lucky, third)), std::vector<std::string>{})
            << third;
        EXPECT_EQ(card.window().Payoff(3, 6), "102.20") << third;
    }
}

// Every sound shape of a results file, in each of the line ends a saved file may have and
// without a line end after its last line (a file saved so): dead heats, refunds, the
// superfecta's wordings, payoffs that pay nothing, multi-race lines. The layout-B samples are
// files of the recall's re-import, which Auto Record Payoffs refuses by their date line.
TEST(DamagedResultsFile, SoundFilesGiveNoMessage) {
    const std::vector<std::string> three = {"1", "2", "3"};
    const std::string plain = ResultsCard::caseBytes("layout-a-plain");
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::string> labels;
        std::string cardFileName = "NFLD_20191018.pmd";
        int tableRaces = 0;
    } cases[] = {
        {"layout-a-plain", plain, three},
        {"layout-a-dead-heats", ResultsCard::caseBytes("layout-a-dead-heats"), three},
        {"layout-a-lettered", ResultsCard::caseBytes("layout-a-lettered"), {"1A", "2A", "1", "2"}},
        {"layout-a-multi-race",
         ResultsCard::caseBytes("layout-a-multi-race"),
         {"1", "2", "3", "4", "5"}},
        {"layout-a-offset",
         ResultsCard::caseBytes("layout-a-offset"),
         {"3", "4", "5"},
         "NFLD_20191018.pmd2",
         5},
        {"layout-a-refunds on a card of races 1 and 3",
         ResultsCard::caseBytes("layout-a-refunds"),
         {"1", "3"},
         "NFLD_20191018.pmd",
         3},
        {"the short superfecta wordings",
         [&] {
             std::string bytes = plain;
             bytes.replace(bytes.find("SUPERFECTA 5-3"), 10, "SU");
             return bytes.replace(bytes.find("SUPERFECTA 10"), 10, "SUP");
         }(),
         three},
        {"refund lines after the races",
         plain + "REFUNDS: R2         9\r\nREFUNDS: R3        11\r\n", three},
        // The results a page gives of the finishes alone, as the sample cards' results are.
        {"finish blocks without payoff lines", withoutLinesStarting(plain, "$"), three},
        {"the demo card's finish blocks without payoff lines",
         withoutLinesStarting(demo::demoResults(demo::demoCard()), "$"), kDemoLabels,
         "NFLD_20240615.pmd"},
        {"the demo card's results", demo::demoResults(demo::demoCard()), kDemoLabels,
         "NFLD_20240615.pmd"},
        // A page saved as it is: its last line, after the last race's payoffs, is one the
        // import ignores or one it reads whole.
        {"a footer after the last payoff line",
         plain + "Copyright 2019 Trotwise Downs. All rights reserved.\r\n", three},
        {"a footer after an empty line", plain + "\r\nCopyright 2019 Trotwise Downs.\r\n", three},
        {"a quinella line last", plain + "$2.00 QUINELLA 4-9 paid $12.40\r\n", three},
        {"a hi-5 line last", plain + "$0.20 HI-5 6-4-9-1-2 paid $5,013.44\r\n", three},
        {"a scratch line last", plain + "SCRATCHED - SILVER MOON\r\n", three},
        {"a superfecta line without its \"paid\" last",
         plain + "$1.00 SUPERFECTA 6-4-9-1 $2,001.18\r\n", three},
        {"the demo card's results and a footer",
         withoutLinesStarting(demo::demoResults(demo::demoCard()), "REFUNDS") +
             "Copyright 2019 Trotwise Downs. All rights reserved.\r\n",
         kDemoLabels, "NFLD_20240615.pmd"},
        // Finish lines that only look like other lines: a horse named with a payoff's word in
        // capitals, one whose name stands where a payoff line names its bet, a lettered entry.
        {"horses named like payoff lines",
         [&] {
             std::string bytes = plain;
             bytes.replace(bytes.find("SILVER LANE"), 11, "PAID IN FUL");
             bytes.replace(bytes.find("ROYAL DANCER"), 12, "MY EXACT WAY");
             return bytes.replace(bytes.find("SKY BOLT"), 8, "MR SUNNY");
         }(),
         three},
        // Lines the import ignores, whatever their letters and figures: a footer that ends in a
        // figure of one decimal, bets the import does not read.
        {"a footer that ends in a figure of one decimal last", plain + "Handle $81,234.5\r\n",
         three},
        {"a super hi-5 in small letters last",
         plain + "$1.00 Super Hi-5 6-4-9-1-2 paid $5,013.44\r\n", three},
        {"a quinella in small letters last", plain + "$2.00 Quinella 4-9 paid $12.40\r\n", three},
        {"blanks at the ends of the lines", withLineTails(plain, "   "), three},
        {"the lettered sample with blanks at the ends of its lines",
         withLineTails(ResultsCard::caseBytes("layout-a-lettered"), "      "),
         {"1A", "2A", "1", "2"}},
        {"the offset sample with TABs at the ends of its lines",
         withLineTails(ResultsCard::caseBytes("layout-a-offset"), "\t"),
         {"3", "4", "5"},
         "NFLD_20191018.pmd2",
         5},
        {"a program number after a blank, its horse named like a bet",
         [&] {
             std::string bytes = plain;
             return bytes.replace(bytes.find("5  SILVER LANE"), 14, " 5 ANNEXE LANE");
         }(),
         three},
    };
    for (const auto& c : cases) {
        for (const std::string lineEnd : {"\r\n", "\n", "\r", ""}) {
            // No line end: only the last line's is left off.
            const std::string bytes = lineEnd.empty() ? c.bytes.substr(0, c.bytes.size() - 2)
                                                      : withLineEnds(c.bytes, lineEnd);
            ResultsCard card(c.labels, c.cardFileName, c.tableRaces);
            EXPECT_EQ(messagesOfImport(card, bytes), std::vector<std::string>{})
                << c.what << " " << testing::PrintToString(lineEnd);
        }
    }
}

// A finish price written with its thousands comma is read whole, the comma dropped, as the
// payoffs are: nothing to name. (A decimal comma, "12,40", is no price and is named.)
TEST(DamagedResultsFile, AFinishPriceWithItsThousandsCommaIsReadWhole) {
    ResultsCard card;
    card.writeResults(plainWith("112.40    41.20", "1,112.40    41.20"));
    app::Form1& w = card.window();
    w.AutoRecord_Click();
    EXPECT_TRUE(card.h.services.dialogs.messages().empty());
    EXPECT_EQ(w.Payoff(3, 1), "1112.40");
    EXPECT_EQ(w.Payoff(3, 2), " 41.20");
}

// A finish line whose horse's name is lost (a page that shows the program numbers and prices
// alone) is read by its program number and its prices, in silence; with its header lost, it is
// named as the race's results the import could not read.
TEST(DamagedResultsFile, AFinishLineWithoutItsHorsesNameIsReadByItsNumberAndPrices) {
    const std::string plain = ResultsCard::caseBytes("layout-a-plain");
    const std::string winner = "5                              12.40     6.20     4.00";
    std::string nameless =
        plainWith("5  SILVER LANE                  12.40", "5                              12.40");
    nameless = nameless.replace(nameless.find("ROYAL DANCER"), 12, std::string(12, ' '));
    nameless = nameless.replace(nameless.find("SKY BOLT"), 8, std::string(8, ' '));
    ResultsCard bare;
    ASSERT_EQ(messagesOfImport(bare, plain), std::vector<std::string>{});
    ResultsCard card;
    EXPECT_EQ(messagesOfImport(card, nameless), std::vector<std::string>{});
    for (int slot = 5; slot <= 7; ++slot)
        EXPECT_EQ(card.window().SelRes(1, slot), bare.window().SelRes(1, slot)) << slot;
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_EQ(card.window().Payoff(1, slot), bare.window().Payoff(1, slot)) << slot;

    ResultsCard headerLost;
    expectFindings(headerLost, withoutLines(nameless, "PRG"),
                   {"The file holds no result for race 1.", noFinish(1, 5, winner)},
                   "race 1's header lost");
}

// A payoff's price is judged as the import reads it: a page that lost the blank after "paid", or
// that writes a blank after the "$", gives its price all the same, in silence.
TEST(DamagedResultsFile, APayoffsPriceIsJudgedAsTheImportReadsIt) {
    for (const std::string exacta :
         {"$2.00 EXACTA 5-3 paid$61.20", "$2.00 EXACTA 5-3 paid $ 61.20",
          "$2.00 EXACTA 5-3 PAID$61.20", "$2.00 EXACTA 5-3 paid\xA0$61.20"}) {
        ResultsCard card;
        EXPECT_EQ(messagesOfImport(card, plainWith("$2.00 EXACTA 5-3 paid $61.20", exacta)),
                  std::vector<std::string>{})
            << exacta;
        EXPECT_EQ(vb::Trim(card.window().Payoff(1, 7)), "61.20") << exacta;
    }
}

// An exacta or trifecta line that goes on past its combination with other words in place of a
// payoff (no winning ticket, a pool) pays nothing: it stores no payoff, in silence, and its slot
// keeps what it held, as a pick without a winning ticket does. A pool's amount is no payoff.
TEST(DamagedResultsFile, AnExoticLineThatPaysNothingStoresNoPayoff) {
    const struct {
        std::string from;
        std::string to;
        int slot;
    } cases[] = {
        {"$2.00 EXACTA 5-3 paid $61.20", "$2.00 EXACTA 5-3 NO WINNING TICKETS", 7},
        {"$2.00 EXACTA 5-3 paid $61.20", "$2.00 EXACTA 5-3 Pool $12,345", 7},
        {"$1.00 TRIFECTA 5-3-1 paid $245.60", "$1.00 TRIFECTA 5-3-1 REFUNDED", 8},
        {"$1.00 TRIFECTA 5-3-1 paid $245.60", "$1.00 TRIFECTA 5-3-1 CARRYOVER $1,234.00", 8},
    };
    for (const auto& c : cases) {
        ResultsCard card;
        card.window().Payoff(1, c.slot) = "old";
        EXPECT_EQ(messagesOfImport(card, plainWith(c.from, c.to)), std::vector<std::string>{})
            << c.to;
        EXPECT_EQ(card.window().Payoff(1, c.slot), "old") << c.to;
    }
}

}  // namespace
