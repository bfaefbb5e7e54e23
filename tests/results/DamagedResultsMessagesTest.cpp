// Tools > "Auto Record Payoffs" on a damaged results file: the import goes on with what it can
// read, and one message lists what it could not use (prices it cannot read or the archive cannot
// hold, races given twice or of no race of the card's race table, TABs, a file cut short), the
// first lines of a long list and the count of the rest. Races of the race table that the card
// leaves out are no damage, and the recall's re-import of a file stays silent.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/Form1.h"
#include "results/DamagedResults.h"
#include "results/ResultsCard.h"
#include "tools/DemoCard.h"

namespace {

using damagedresults::cutAfter;
using damagedresults::cutAfterLines;
using damagedresults::cutShort;
using damagedresults::endsAfterLine;
using damagedresults::expectFindings;
using damagedresults::expectSameResults;
using damagedresults::finishLine;
using damagedresults::kDemoLabels;
using damagedresults::plainCutAfter;
using damagedresults::plainWith;
using damagedresults::tabbed;
using damagedresults::tabIn;
using damagedresults::unusedMessage;
using resultscard::ResultsCard;

TEST(DamagedResultsFile, OneMessageListsWhatTheImportCouldNotUse) {
    const std::string kNoRaceTable =
        "names no race of the card's race table, and its results "
        "were left out: ";
    const struct {
        const char* what;
        std::function<std::string()> bytes;
        std::vector<std::string> findings;
    } cases[] = {
        // Cut at a line end after race 1's payoffs: a later payoff line (a daily double) may
        // be lost with races 2 and 3.
        {"cut in half",
         [] { return plainCutAfter("paid $312.44\r\n"); },
         {"The file holds no result for races 2 and 3.", endsAfterLine(1, 11)}},
        {"cut inside a finish line",
         [] { return plainCutAfter("GOLDEN STAR                   4.2"); },
         {"The file holds no result for race 3.",
          "Race 2, line 15: a price cannot be read: \"10 GOLDEN STAR                   4.2\"."}},
        {"a win price that is no number",
         [] { return plainWith("12.40     6.20", "  ABC     6.20"); },
         {"Race 1, line 6: a price cannot be read: "
          "\"5  SILVER LANE                    ABC     6.20     4.00\"."}},
        {"a negative place price",
         [] { return plainWith("     6.20", "    -6.60"); },
         {"Race 1, line 6: a price cannot be read: "
          "\"5  SILVER LANE                  12.40    -6.60     4.00\"."}},
        {"an exacta in exponent form",
         [] { return plainWith("$61.20", "$1e308"); },
         {"Race 1, line 9: a price cannot be read: \"$2.00 EXACTA 5-3 paid $1e308\"."}},
        {"NUL bytes in a show price",
         [] { return plainWith("5.40     3.80", std::string("5.40     3.\0\0", 13)); },
         {"Race 1, line 7: a price cannot be read: "
          "\"3  ROYAL DANCER                           5.40     3.??\"."}},
        {"a superfecta payoff that is no number",
         [] { return plainWith("$2,001.18", "$ABC"); },
         {"Race 2, line 20: a price cannot be read: \"$0.20 SUPERFECTA 10-2-7-12 paid $ABC\"."}},
        {"a win price too wide for the archive",
         [] { return plainWith("12.40     6.20", "99999999999.99     6.20"); },
         {"Race 1, line 6: the price 99999999999.99 is too wide for the results archive."}},
        {"a trifecta too wide for the archive",
         [] { return plainWith("$245.60", "$99999999999.99"); },
         {"Race 1, line 10: the price 99999999999.99 is too wide for the results archive."}},
        {"a trifecta of a million",
         [] { return plainWith("$245.60", "$1,000,000.00"); },
         {"Race 1, line 10: the price 1000000.00 is too wide for the results archive."}},
        {"a race 99",
         [] { return plainWith("Race: 3", "RACE: 99"); },
         {"The file holds no result for race 3.",
          "Line 22 " + kNoRaceTable + "\"RACE: 99   Pace   1 Mile\"."}},
        {"a race -3",
         [] { return plainWith("Race: 3", "RACE: -3"); },
         {"The file holds no result for race 3.",
          "Line 22 " + kNoRaceTable + "\"RACE: -3   Pace   1 Mile\"."}},
        {"a race X",
         [] { return plainWith("Race: 2", "RACE: X"); },
         {"The file holds no result for race 2.",
          "Line 13 " + kNoRaceTable + "\"RACE: X   Trot   1 Mile\"."}},
        {"damage of every kind at once",
         [] {
             std::string bytes = plainCutAfter("paid $38.80\r\n");
             bytes.replace(bytes.find("12.40"), 5, "  ABC");
             return bytes + "\r\nRACE: 99\r\n$2.00 EXACTA 1-2 paid $9.80\r\n";
         },
         {"The file holds no result for race 3.",
          "Race 1, line 6: a price cannot be read: "
          "\"5  SILVER LANE                    ABC     6.20     4.00\".",
          "Line 20 " + kNoRaceTable + "\"RACE: 99\"."}},
        {"a finish price with a decimal comma",
         [] { return plainWith("12.40     6.20", "12,40     6.20"); },
         {"Race 1, line 6: a price cannot be read: "
          "\"5  SILVER LANE                  12,40     6.20     4.00\"."}},
        // A table copied from a page: the program numbers keep a TAB, which no selection
        // matches.
        {"TABs for blanks in the finish lines",
         [] { return tabbed(ResultsCard::caseBytes("layout-a-plain"), finishLine); },
         {tabIn(1, 6, "5\tSILVER LANE\t12.40\t6.20\t4.00"),
          tabIn(1, 7, "3\tROYAL DANCER\t5.40\t3.80"), tabIn(1, 8, "1\tSKY BOLT\t2.60"),
          tabIn(2, 15, "10 GOLDEN STAR\t4.20\t3.00\t2.40"),
          tabIn(2, 16, "2\tRIVER CHARM\t8.60\t5.20"), tabIn(2, 17, "7\tNIGHT DREAM\t3.20"),
          tabIn(3, 24, "6\tTHUNDER JET\t112.40\t41.20\t14.60"),
          tabIn(3, 25, "4\tBLUE LEGACY\t9.80\t6.40"), tabIn(3, 26, "9\tLUCKY AFFAIR\t102.20")}},
        // A TAB in a race line: its race text is no race.
        {"a TAB in one line",
         [] { return plainWith("Race: 2   Trot", "Race: 2\tTrot"); },
         {"The file holds no result for race 2.", tabIn(0, 13, "Race: 2\tTrot   1 Mile"),
          "Line 13 " + kNoRaceTable + "\"Race: 2?Trot   1 Mile\"."}},
        {"a race label given twice",
         [] { return plainWith("Race: 3", "RACE: 1"); },
         {"The file holds no result for race 3.",
          "Race 1 is given twice, at lines 4 and 22: the results of the block at line 22 now "
          "stand."}},
        {"a race label given three times",
         [] {
             std::string bytes = plainWith("Race: 2", "Race: 1");
             return bytes.replace(bytes.find("Race: 3"), 7, "Race: 1");
         },
         {"The file holds no result for races 2 and 3.",
          "Race 1 is given 3 times, at lines 4, 13 and 22: the results of the block at line 22 "
          "now stand."}},
        // Cut inside a line: what the import could not read of that line is lost with it.
        {"cut inside a line of no kind yet",
         [] { return plainCutAfter("$0.20 S"); },
         {"The file holds no result for races 2 and 3.", cutShort(1, 11, "$0.20 S")}},
        {"cut before the superfecta's payoff",
         [] { return plainCutAfter("$0.20 SUPERFECTA 5-3-1-8"); },
         {"The file holds no result for races 2 and 3.",
          cutShort(1, 11, "$0.20 SUPERFECTA 5-3-1-8")}},
        {"cut after the winner's prices",
         [] { return plainCutAfter("12.40     6.20     4.00"); },
         {"The file holds no result for races 2 and 3.",
          "Race 1, line 6: the file ends inside the race's finish, before its second and third "
          "finishers."}},
        {"cut inside the second's show price",
         [] { return plainCutAfter("ROYAL DANCER                           5.40     3.8"); },
         {"The file holds no result for races 2 and 3.",
          "Race 1, line 7: the file ends inside the race's finish, before its third finisher."}},
        {"cut after a finish header",
         [] { return plainCutAfter("PRG HORSE                       WIN    PLACE     SHOW"); },
         {"The file holds no result for races 1, 2 and 3.",
          "Race 1, line 5: the file ends inside the race's finish, before its finishers."}},
        // Cut at a line end, as a page copied from the web usually stops: judged as the same
        // cut without its line end.
        {"cut after the last race's winner line, at its line end",
         [] { return plainCutAfter("14.60\r\n"); },
         {"Race 3, line 24: the file ends inside the race's finish, before its second and third "
          "finishers."}},
        {"cut after the last race's second finisher, at its line end",
         [] { return plainCutAfter("6.40\r\n"); },
         {"Race 3, line 25: the file ends inside the race's finish, before its third finisher."}},
        {"cut after the first winner line, at its line end",
         [] { return plainCutAfter("12.40     6.20     4.00\r\n"); },
         {"The file holds no result for races 2 and 3.",
          "Race 1, line 6: the file ends inside the race's finish, before its second and third "
          "finishers."}},
        {"cut after race 2's finish lines, at a line end",
         [] { return plainCutAfter("3.20\r\n"); },
         {"The file holds no result for race 3.", endsAfterLine(2, 17)}},
        {"cut inside a line of no kind yet, at a line end",
         [] { return plainCutAfter("$0.20 S") + "\r\n"; },
         {"The file holds no result for races 2 and 3.", cutShort(1, 11, "$0.20 S")}},
        // Payoff lines stopped before their price: the cut is named, not the price it lacks,
        // with or without a line end after it.
        {"cut inside the word EXACTA",
         [] { return plainCutAfter("$2.00 EXAC"); },
         {"The file holds no result for races 2 and 3.", cutShort(1, 9, "$2.00 EXAC")}},
        {"cut inside the word EXACTA, at a line end",
         [] { return plainCutAfter("$2.00 EXAC") + "\r\n"; },
         {"The file holds no result for races 2 and 3.", cutShort(1, 9, "$2.00 EXAC")}},
        {"cut inside the exacta's \"paid\"",
         [] { return plainCutAfter("$2.00 EXACTA 5-3 pa"); },
         {"The file holds no result for races 2 and 3.", cutShort(1, 9, "$2.00 EXACTA 5-3 pa")}},
        {"cut before the last race's exacta payoff, at a line end",
         [] { return plainCutAfter("$2.00 EXACTA 6-4 paid") + "\r\n"; },
         {cutShort(3, 27, "$2.00 EXACTA 6-4 paid")}},
        {"cut at a stake alone, at a line end",
         [] { return plainCutAfter("paid $245.60\r\n$0.20") + "\r\n"; },
         {"The file holds no result for races 2 and 3.", cutShort(1, 11, "$0.20")}},
    };
    for (const auto& c : cases) {
        ResultsCard card;
        expectFindings(card, c.bytes(), c.findings, c.what);
        // The import went on with the rest.
        EXPECT_EQ(card.window().CurrentRace, 1) << c.what;
    }
}

// The demo card's results damaged in ways that used to pass in silence: each is named, and the
// import fills the same tables as the recall's silent reading of the same file.
TEST(DamagedResultsFile, TheDemoCardsResultsNameTabsARaceGivenTwiceAndACut) {
    const std::vector<std::string>& labels = kDemoLabels;
    const std::string results = demo::demoResults(demo::demoCard());
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::string> findings;
    } cases[] = {
        // Every finish line is named, the first twelve of them listed.
        {"TABs for blanks in the finish lines", tabbed(results, finishLine),
         [&] {
             const std::string bytes = tabbed(results, finishLine);
             std::vector<std::string> findings;
             int line = 0;
             int race = 0;
             for (std::size_t from = 0; from < bytes.size(); from = bytes.find("\r\n", from) + 2) {
                 const std::string text = bytes.substr(from, bytes.find("\r\n", from) - from);
                 ++line;
                 if (text.starts_with("Race: ")) race = std::stoi(text.substr(6));
                 if (text.find('\t') != std::string::npos && findings.size() < 12)
                     findings.push_back(tabIn(race, line, text));
             }
             findings.push_back("... and 18 more.");
             return findings;
         }()},
        {"race 6 labelled 1",
         [&] {
             std::string bytes = results;
             return bytes.replace(bytes.find("Race: 6"), 7, "RACE: 1");
         }(),
         {"The file holds no result for race 6.",
          "Race 1 is given twice, at lines 4 and 50: the results of the block at line 50 now "
          "stand."}},
        {"cut at race 5's first superfecta line",
         cutAfter(results, "$0.20 S", results.find("Race: 5")),
         {"The file holds no result for races 6, 7, 8, 9 and 10.", cutShort(5, 48, "$0.20 S")}},
        {"cut before the daily double's payoff",
         cutAfter(results, "$2.00 DOUBLE 4/2"),
         {"The file holds no result for races 3, 4, 5, 6, 7, 8, 9 and 10.",
          cutShort(2, 21, "$2.00 DOUBLE 4/2")}},
        // Race 5's exacta, trifecta and superfecta are lost with races 6 to 10.
        {"cut at the line end after race 5's finish lines",
         cutAfterLines(results, "Race: 5", 5),
         {"The file holds no result for races 6, 7, 8, 9 and 10.", endsAfterLine(5, 45)}},
        {"cut at the line end after the last race's winner line",
         cutAfterLines(results, "Race: 10", 3),
         {"Race 10, line 89: the file ends inside the race's finish, before its second and "
          "third finishers."}},
    };
    for (const auto& c : cases) {
        ResultsCard card(labels, "NFLD_20240615.pmd");
        expectFindings(card, c.bytes, c.findings, c.what);
        app::Form1& w = card.window();

        ResultsCard silent(labels, "NFLD_20240615.pmd");
        silent.writeResults(c.bytes);
        app::Form1& s = silent.window();
        s.LayoutA_Import();
        EXPECT_TRUE(silent.h.services.dialogs.messages().empty()) << c.what;
        expectSameResults(w, s, c.what);
    }
}

// A file whose every table holds TABs gives no race of the card: the message says so, and
// names the TABs.
TEST(DamagedResultsFile, AFileThatGaveNoRaceNamesItsTabs) {
    ResultsCard card;
    card.writeResults(
        tabbed(ResultsCard::caseBytes("layout-a-plain"), [](const std::string&) { return true; }));
    card.window().AutoRecord_Click();
    // No line belongs to a race of the card: each is named by its number alone.
    std::string tabs;
    const std::pair<int, std::string> listed[] = {
        {2, "Northfield Park\tFriday 2019-10-18"},
        {4, "Race: 1\tPace\t1 Mile"},
        {5, "PRG HORSE\tWIN\tPLACE\tSHOW"},
        {6, "5\tSILVER LANE\t12.40\t6.20\t4.00"},
        {7, "3\tROYAL DANCER\t5.40\t3.80"},
        {8, "1\tSKY BOLT\t2.60"},
        {13, "Race: 2\tTrot\t1 Mile"},
        {14, "PRG HORSE\tWIN\tPLACE\tSHOW"},
        {15, "10 GOLDEN STAR\t4.20\t3.00\t2.40"},
        {16, "2\tRIVER CHARM\t8.60\t5.20"},
        {17, "7\tNIGHT DREAM\t3.20"},
        {22, "Race: 3\tPace\t1 Mile"},
    };
    for (const auto& [line, text] : listed) tabs += tabIn(0, line, text) + "\n";
    EXPECT_EQ(card.h.services.dialogs.messagePrompts(),
              std::vector<std::string>{
                  "No results were imported: the results file " + card.resultsFile().string() +
                  " holds no race line of this card.\n\n" + tabs + "... and 4 more."});
}

TEST(DamagedResultsFile, TheImportGoesOnWithWhatItCanRead) {
    ResultsCard card;
    card.writeResults(plainCutAfter("paid $312.44\r\n"));
    app::Form1& w = card.window();
    w.SelRes(2, 5) = "earlier";
    w.AutoRecord_Click();
    EXPECT_EQ(card.h.services.dialogs.messagePrompts().size(), 1u);
    // Race 1 as a whole file gives it; the races the file no longer holds keep what they held.
    EXPECT_EQ(w.SelRes(1, 5), "5 ");
    EXPECT_EQ(w.Payoff(1, 9), "312.44");
    EXPECT_EQ(w.SelRes(2, 5), "earlier");
}

TEST(DamagedResultsFile, ALongListIsCountedBeyondItsFirstLines) {
    ResultsCard card({"1"});
    std::string bytes =
        "Results\r\n2019-10-18\r\nRace: 1\r\nPRG\r\n5  SKY  4.20  3.00  2.40\r\n"
        "3  BOLT  3.00  2.20\r\n1  STAR  2.10\r\n";
    for (int k = 0; k < 15; ++k) bytes += "$2.00 EXACTA 5-3 paid $ABC\r\n";
    card.writeResults(bytes);
    card.window().AutoRecord_Click();
    std::vector<std::string> findings;
    for (int line = 8; line < 8 + 12; ++line)
        findings.push_back("Race 1, line " + std::to_string(line) +
                           ": a price cannot be read: \"$2.00 EXACTA 5-3 paid $ABC\".");
    findings.push_back("... and 3 more.");
    EXPECT_EQ(card.h.services.dialogs.messagePrompts(),
              std::vector<std::string>{unusedMessage(card, findings)});
}

// Races of the race table that the card leaves out are no damage: an offset card's earlier
// races, races after the card's last. A race beyond the race table is.
TEST(DamagedResultsFile, RacesTheCardLeavesOutAreNoDamage) {
    // The offset sample holds races 1 to 5.
    {
        // The card rates races 3 to 5 of a race table of 5.
        ResultsCard card({"3", "4", "5"}, "NFLD_20191018.pmd2", 5);
        card.useCase("layout-a-offset");
        card.window().AutoRecord_Click();
        EXPECT_TRUE(card.h.services.dialogs.messages().empty());
        EXPECT_EQ(card.window().SelRes(1, 5), "5 ");
        EXPECT_EQ(card.window().SelRes(3, 5), "4 ");
    }
    {
        // The card rates races 1 to 3 of a race table of 5.
        ResultsCard card({"1", "2", "3"}, "NFLD_20191018.pmd", 5);
        card.useCase("layout-a-offset");
        card.window().AutoRecord_Click();
        EXPECT_TRUE(card.h.services.dialogs.messages().empty());
    }
    {
        // No race table of the card in place (another card prepared since): the races the
        // results tables hold stand for it.
        ResultsCard card({"3", "4", "5"}, "NFLD_20191018.pmd2", 5);
        card.window().Data4.close();
        card.useCase("layout-a-offset");
        card.window().AutoRecord_Click();
        EXPECT_TRUE(card.h.services.dialogs.messages().empty());
    }
    {
        // A race table of 3 races: races 4 and 5 of the file are no race of it.
        ResultsCard card({"1", "2", "3"}, "NFLD_20191018.pmd", 3);
        card.useCase("layout-a-offset");
        card.window().AutoRecord_Click();
        const std::string left =
            " names no race of the card's race table, and its results "
            "were left out: ";
        EXPECT_EQ(card.h.services.dialogs.messagePrompts(),
                  std::vector<std::string>{
                      unusedMessage(card, {"Line 23" + left + "\"Race: 4   Pace   1 Mile\".",
                                           "Line 30" + left + "\"Race: 5   Pace   1 Mile\"."})});
    }
}

// The recall's re-import of a card's results file, in either layout, gives the card back its
// dead heats without a word: the file was reported when it was imported.
TEST(DamagedResultsFile, TheRecallsReImportStaysSilent) {
    for (const char* sample : {"layout-a-dead-heats", "layout-b-dead-heats", "layout-b-plain"}) {
        for (const bool cut : {false, true}) {
            ResultsCard card;
            const std::string bytes = ResultsCard::caseBytes(sample);
            card.writeResults(cut ? bytes.substr(0, bytes.size() / 2) : bytes);
            card.window().AutoRecord2();
            EXPECT_TRUE(card.h.services.dialogs.messages().empty()) << sample << cut;
        }
    }
}

}  // namespace
