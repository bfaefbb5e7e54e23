// Tools > "Auto Record Payoffs" on a damaged results file: the import goes on with what it can
// read, and one message lists what it could not use. A sound file, in either layout and on a
// card that leaves races of its race table out, gives no message.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "results/ResultsCard.h"

namespace {

using resultscard::ResultsCard;

// The message that lists `findings`, one a line.
std::string unusedMessage(ResultsCard& card, const std::vector<std::string>& findings) {
    std::string text =
        "Not all of the results file " + card.resultsFile().string() + " could be used:\n\n";
    for (const std::string& finding : findings) text += finding + "\n";
    return text +
           "\nThe rest of the file was imported. Correct the file and import it again before "
           "the card is recorded, or go on knowingly with the results as they stand.";
}

// The plain sample with its first `from` replaced by `to`.
std::string plainWith(const std::string& from, const std::string& to) {
    std::string bytes = ResultsCard::caseBytes("layout-a-plain");
    const std::size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) bytes.replace(at, from.size(), to);
    return bytes;
}

// The plain sample cut just after the first `text`.
std::string plainCutAfter(const std::string& text) {
    const std::string bytes = ResultsCard::caseBytes("layout-a-plain");
    return bytes.substr(0, bytes.find(text) + text.size());
}

TEST(DamagedResultsFile, OneMessageListsWhatTheImportCouldNotUse) {
    const std::string kNoRaceTable =
        "names no race of the card's race table, and its results "
        "were left out: ";
    const struct {
        const char* what;
        std::function<std::string()> bytes;
        std::vector<std::string> findings;
    } cases[] = {
        {"cut in half",
         [] { return plainCutAfter("paid $312.44\r\n"); },
         {"The file holds no result for races 2 and 3."}},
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
        // The refund lines are no race blocks: only the race the file leaves out is named.
        {"a race left out",
         [] { return ResultsCard::caseBytes("layout-a-refunds"); },
         {"The file holds no result for race 2."}},
    };
    for (const auto& c : cases) {
        ResultsCard card;
        card.writeResults(c.bytes());
        app::Form1& w = card.window();
        w.AutoRecord_Click();
        EXPECT_EQ(card.h.services.dialogs.messagePrompts(),
                  std::vector<std::string>{unusedMessage(card, c.findings)})
            << c.what;
        // The import went on with the rest.
        EXPECT_EQ(w.CurrentRace, 1) << c.what;
    }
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

TEST(DamagedResultsFile, SoundFilesGiveNoMessage) {
    const struct {
        const char* sample;
        std::vector<std::string> labels;
    } cases[] = {
        {"layout-a-plain", {"1", "2", "3"}},
        {"layout-a-dead-heats", {"1", "2", "3"}},
        {"layout-a-lettered", {"1A", "2A", "1", "2"}},
        {"layout-a-multi-race", {"1", "2", "3", "4", "5"}},
    };
    for (const auto& c : cases) {
        ResultsCard card(c.labels);
        card.useCase(c.sample);
        card.window().AutoRecord_Click();
        EXPECT_TRUE(card.h.services.dialogs.messages().empty()) << c.sample;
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
