// Tools > "Auto Record Payoffs" reads each line of a results file once into its values and stores
// exactly those values: a finish line's program number is its first word wherever the line
// begins, and its prices the numbers that end it; a payoff line's price is the amount that
// follows its combination, whatever word stands between them or note follows; a program number is
// written as the card writes it ("AE", "1A"), in a combination with or without brackets. A race's
// results end only where a line the import reads gives values that disagree with the race's own,
// so a page's other lines (conditions, field lists, pools, handle, summaries, notices) never cost
// a race its results, while a race whose lines are lost is named and never gives its payoffs to
// the race before it.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Form1.h"
#include "results/DamagedResults.h"
#include "results/ResultsCard.h"
#include "support/WindowHarness.h"
#include "tools/DemoCard.h"

namespace {

using damagedresults::blanksAs;
using damagedresults::bytesOf;
using damagedresults::changeLines;
using damagedresults::expectSameResults;
using damagedresults::finding;
using damagedresults::finishLine;
using damagedresults::kDemoLabels;
using damagedresults::lacksMessage;
using damagedresults::linesOf;
using damagedresults::messagesOfImport;
using damagedresults::otherRacesResults;
using damagedresults::payoffLine;
using damagedresults::raceLineOf;
using damagedresults::unusedMessage;
using damagedresults::withoutRaceBlock;
using resultscard::expectRace;
using resultscard::RaceExpected;
using resultscard::ResultsCard;

const std::vector<std::string> kPlainLabels = {"1", "2", "3"};

// A card whose results file the menu command imported, and the messages it gave.
struct Imported {
    std::unique_ptr<ResultsCard> card;
    std::vector<std::string> messages;
    app::Form1& window() const { return card->window(); }
};

Imported importedAs(const std::string& bytes, const std::vector<std::string>& labels = kDemoLabels,
                    const std::string& cardFile = "NFLD_20240615.pmd") {
    Imported imported{std::make_unique<ResultsCard>(labels, cardFile), {}};
    imported.messages = messagesOfImport(*imported.card, bytes);
    return imported;
}

// The results file of the three-race plain card imported.
Imported importedPlain(const std::string& bytes) {
    return importedAs(bytes, kPlainLabels, "NFLD_20191018.pmd");
}

const std::string& demoResults() {
    static const std::string bytes = demo::demoResults(demo::demoCard());
    return bytes;
}

// The demo card's results without the refund line the scratch command appends: a page as a
// results site gives it, ending after the last race's payoffs.
std::string demoDay() {
    return demoResults().substr(0, demoResults().find("REFUNDS"));
}

// The lines with `added` put before the line at index `at`.
std::vector<std::string> insertedAt(std::vector<std::string> lines, std::size_t at,
                                    const std::vector<std::string>& added) {
    lines.insert(lines.begin() + static_cast<long>(at), added.begin(), added.end());
    return lines;
}

// The index right after race `race`'s payoff lines: where a page puts its lines after them.
std::size_t afterPayoffsOf(const std::vector<std::string>& lines, int race) {
    std::size_t k = raceLineOf(lines, race) + 5;
    while (k < lines.size() && lines[k].starts_with('$')) ++k;
    return k;
}

// The first `from` in `bytes` replaced by `to`.
std::string replaced(std::string bytes, const std::string& from, const std::string& to) {
    const std::size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? bytes : bytes.replace(at, from.size(), to);
}

// The import of a file read as another is: `variant` gives no message and fills every result
// table as `clean` does.
void expectReadAsClean(const Imported& clean, const Imported& variant, const std::string& what) {
    EXPECT_EQ(variant.messages, std::vector<std::string>{}) << what;
    expectSameResults(variant.window(), clean.window(), what);
}

// A sound line before a race's "PRG" line, conditions that end in the purses or a field list
// whose entries end in their odds, is no finish: the race keeps its results, in silence.
TEST(DamagedResultsOneReading, ASoundLineBeforeARacesHeaderLeavesTheRaceItsResults) {
    const std::vector<std::string> lines = linesOf(demoResults());
    const Imported clean = importedAs(demoResults());
    ASSERT_EQ(clean.messages, std::vector<std::string>{});
    const std::string conditions = "2 YEAR OLD PACE  PURSE  12,500.00  7,500.00  5,000.00";
    const std::vector<std::string> fieldList = {"PGM  HORSE                 ML    ODDS",
                                                "5    SILVER ANGEL          3.00  4.00",
                                                "7    NIGHT DREAM           5.00  6.50"};
    const struct {
        const char* what;
        std::vector<std::string> added;
    } cases[] = {
        {"conditions with the purses", {conditions}},
        {"a field list with odds", fieldList},
        {"conditions and a field list", {conditions, fieldList[0], fieldList[1], fieldList[2]}},
    };
    for (const auto& c : cases) {
        for (const int race : {1, 3, 6, 10}) {
            const std::string what = std::string(c.what) + " in race " + std::to_string(race);
            const Imported with =
                importedAs(bytesOf(insertedAt(lines, raceLineOf(lines, race) + 1, c.added)));
            expectReadAsClean(clean, with, what);
        }
    }
}

// The plain card with race 3 finishing `first`, `second`, 5 and 7, program numbers as the card
// writes them, its exacta, trifecta and superfecta on them.
std::string plainWithRace3(const std::string& first, const std::string& second) {
    const std::string plain = ResultsCard::caseBytes("layout-a-plain");
    const auto numbered = [](const std::string& number) {
        return number + std::string(3 - number.size(), ' ');
    };
    return plain.substr(0, plain.find("Race: 3")) +
           "Race: 3   Pace   1 Mile\r\n"
           "PRG HORSE                       WIN    PLACE     SHOW\r\n" +
           numbered(first) + "THUNDER JET                  21.40     9.20     5.60\r\n" +
           numbered(second) + "BLUE LEGACY                            6.40     4.20\r\n" +
           "5  LUCKY AFFAIR                                    3.80\r\n" + "$2.00 EXACTA " + first +
           "-" + second + " paid $38.20\r\n" + "$1.00 TRIFECTA " + first + "-" + second +
           "-5 paid $55.90\r\n" + "$0.20 SUPERFECTA " + first + "-" + second +
           "-5-7 paid $123.40\r\n";
}

// What Record writes into the archives after the summary, the card's picks in race 3 on its
// first four.
struct Archives {
    std::string archive;
    std::string stars;
};
Archives recordedWithPicks(const Imported& imported, const std::vector<std::string>& picks) {
    app::Form1& w = imported.window();
    for (int r = 1; r <= 3; ++r)
        for (int k = 1; k <= 4; ++k)
            w.SelRes(r, k) = r == 3 ? picks[static_cast<std::size_t>(k - 1)] : std::to_string(k);
    w.SelectionResults_Click();
    if (w.Command8.Enabled.get()) w.Command8_Click();
    return {testsupport::WindowHarness::readFile(imported.card->h.paths.workFile("HRA.ini")),
            testsupport::WindowHarness::readFile(imported.card->h.paths.workFile("Stars5.ini"))};
}

// The also-eligible entry "AE", winner or second, leads or stands in the combinations of the
// race's payoffs: each stores its price, in silence, and the summary scores the picks' exacta,
// trifecta and superfecta on them as on a numbered entry's.
TEST(DamagedResultsOneReading, PayoffsOnAnAlsoEligibleEntryStoreTheirPrices) {
    const struct {
        const char* what;
        std::string first, second;                  // the entry "AE" among them
        std::string numberedFirst, numberedSecond;  // the same race, the entry numbered 8
    } cases[] = {
        {"AE wins", "AE", "2", "8", "2"},
        {"AE second", "2", "AE", "2", "8"},
    };
    for (const auto& c : cases) {
        const Imported numbered = importedPlain(plainWithRace3(c.numberedFirst, c.numberedSecond));
        ASSERT_EQ(numbered.messages, std::vector<std::string>{}) << c.what;
        const Imported ae = importedPlain(plainWithRace3(c.first, c.second));
        EXPECT_EQ(ae.messages, std::vector<std::string>{}) << c.what;
        app::Form1& w = ae.window();
        EXPECT_EQ(w.Payoff(3, 7), "38.20") << c.what;
        EXPECT_EQ(w.Payoff(3, 8), "55.90") << c.what;
        EXPECT_EQ(w.Payoff(3, 9), "123.40") << c.what;
        EXPECT_EQ(w.SelRes(3, 5), c.first == "AE" ? "AE" : "2 ") << c.what;
        EXPECT_EQ(w.SelRes(3, 6), c.second == "AE" ? "AE" : "2 ") << c.what;
        EXPECT_EQ(w.SelRes(3, 8), " 7") << c.what;
        for (int slot = 1; slot <= 20; ++slot)
            EXPECT_EQ(w.Payoff(3, slot), numbered.window().Payoff(3, slot))
                << c.what << " " << slot;

        // The picks on the race's first four: the same hits, in the archives, as on the card
        // that numbers the entry 8.
        const Archives withAe = recordedWithPicks(ae, {c.first, c.second, "5", "7"});
        const Archives with8 =
            recordedWithPicks(numbered, {c.numberedFirst, c.numberedSecond, "5", "7"});
        ASSERT_FALSE(with8.archive.empty()) << c.what;
        EXPECT_EQ(withAe.archive, with8.archive) << c.what;
        EXPECT_EQ(withAe.stars, with8.stars) << c.what;
    }
}

// The plain card with race 2's second numbered 12: finish lines of one-digit and two-digit
// program numbers.
std::string plainWithTwelve() {
    std::string bytes = ResultsCard::caseBytes("layout-a-plain");
    bytes = replaced(bytes, "2  RIVER CHARM", "12 RIVER CHARM");
    bytes = replaced(bytes, "EXACTA 10-2 ", "EXACTA 10-12 ");
    bytes = replaced(bytes, "TRIFECTA 10-2-7 ", "TRIFECTA 10-12-7 ");
    return replaced(bytes, "SUPERFECTA 10-2-7-12 ", "SUPERFECTA 10-12-7-2 ");
}

// What the import of plainWithTwelve() stores, worked out from its lines: a one-digit program
// number keeps its blank after it.
const std::vector<RaceExpected> kTwelve = {
    {1,
     {"5 ", "3 ", "1 ", " 8"},
     {{1, "12.40"},
      {2, "6.20"},
      {3, "4.00"},
      {4, "5.40"},
      {5, "3.80"},
      {6, "2.60"},
      {7, "61.20"},
      {8, "245.60"},
      {9, "312.44"}}},
    {2,
     {"10", "12", "7 ", " 2"},
     {{1, "  4.20"},
      {2, "  3.00"},
      {3, "  2.40"},
      {4, "  8.60"},
      {5, "  5.20"},
      {6, "  3.20"},
      {7, "38.80"},
      {8, "1234.50"},
      {9, "2001.18"}}},
    {3,
     {"6 ", "4 ", "9 ", ""},
     {{1, "112.40"},
      {2, " 41.20"},
      {3, " 14.60"},
      {4, "  9.80"},
      {5, "  6.40"},
      {6, "102.20"},
      {7, "1012.80"}}},
};

// The lines that `which` picks indented by blanks or non-breaking spaces, as a browser copies a
// table's cells, are read as the same lines without the indent: the plain card with two-digit
// program numbers stores exactly its values, and the demo card's tables (its daily double and pick
// four too) are the same, in silence.
void expectIndentedReadAsUnindented(const std::function<bool(const std::string&)>& which,
                                    const std::string& lines) {
    const std::string plain = plainWithTwelve();
    const Imported cleanPlain = importedPlain(plain);
    ASSERT_EQ(cleanPlain.messages, std::vector<std::string>{});
    for (const RaceExpected& e : kTwelve) expectRace(cleanPlain.window(), e);
    const Imported cleanDemo = importedAs(demoResults());
    ASSERT_EQ(cleanDemo.messages, std::vector<std::string>{});
    for (const std::string indent : {" ", "   ", "\xA0", "\xC2\xA0", "\xA0\xA0"}) {
        const auto indented = [&](const std::string& line) { return indent + line; };
        const std::string what = lines + " indented by " + testing::PrintToString(indent);
        SCOPED_TRACE(what);
        const Imported fromPlain = importedPlain(changeLines(plain, which, indented));
        expectReadAsClean(cleanPlain, fromPlain, what + ", plain card");
        for (const RaceExpected& e : kTwelve) expectRace(fromPlain.window(), e);
        expectReadAsClean(cleanDemo, importedAs(changeLines(demoResults(), which, indented)),
                          what + ", demo card");
    }
}

// A finish line indented: its program number is its first word, "12", "10" or "5 ".
TEST(DamagedResultsOneReading, AnIndentedFinishLineIsReadAsTheLineWithoutItsIndent) {
    expectIndentedReadAsUnindented(finishLine, "finish lines");
}

// A payoff line indented: exacta, trifecta, superfecta and the fourth finisher, the daily double
// and the pick four, as from the line without its indent.
TEST(DamagedResultsOneReading, AnIndentedPayoffLineIsReadAsTheLineWithoutItsIndent) {
    expectIndentedReadAsUnindented(payoffLine, "payoff lines");
}

// A payoff line written as a page writes it, in the place of race 1's line of its bet, on a
// race 1 that finishes `finish`; `plain` is the same payoff as the plain line "paid $x".
struct PayoffRewrite {
    std::array<std::string, 4> finish;
    std::string line;
    std::string plain;
    int slot;  // the bet's Payoff slot: 7 exacta, 8 trifecta, 9 superfecta
    std::string price;
};

// The plain card with race 1 finishing `finish` (one-digit program numbers), its exacta, trifecta
// and superfecta on them, and its line of the bet of Payoff slot `slot` replaced by `payoff`.
std::string plainRace1(const std::array<std::string, 4>& finish, int slot,
                       const std::string& payoff) {
    const std::string& f1 = finish[0];
    const std::string& f2 = finish[1];
    const std::string& f3 = finish[2];
    std::string bytes = ResultsCard::caseBytes("layout-a-plain");
    bytes = replaced(bytes, "5  SILVER LANE", f1 + "  SILVER LANE");
    bytes = replaced(bytes, "3  ROYAL DANCER", f2 + "  ROYAL DANCER");
    bytes = replaced(bytes, "1  SKY BOLT", f3 + "  SKY BOLT");
    bytes = replaced(bytes, "EXACTA 5-3 ", "EXACTA " + f1 + "-" + f2 + " ");
    bytes = replaced(bytes, "TRIFECTA 5-3-1 ", "TRIFECTA " + f1 + "-" + f2 + "-" + f3 + " ");
    bytes = replaced(bytes, "SUPERFECTA 5-3-1-8 ",
                     "SUPERFECTA " + f1 + "-" + f2 + "-" + f3 + "-" + finish[3] + " ");
    static const char* const kBets[] = {" EXACTA ", " TRIFECTA ", " SUPERFECTA "};
    const std::size_t bet = bytes.find(kBets[slot - 7]);
    EXPECT_NE(bet, std::string::npos) << slot;
    if (bet == std::string::npos) return bytes;
    const std::size_t start = bytes.rfind("\r\n", bet) + 2;
    return bytes.replace(start, bytes.find("\r\n", bet) - start, payoff);
}

// Each rewrite stores its price, as the plain line would, and is silent; a superfecta's fourth
// finisher is its combination's fourth program number.
void expectPayoffsRead(const std::vector<PayoffRewrite>& rewrites) {
    for (const PayoffRewrite& r : rewrites) {
        const Imported plain = importedPlain(plainRace1(r.finish, r.slot, r.plain));
        ASSERT_EQ(plain.messages, std::vector<std::string>{}) << r.plain;
        ASSERT_EQ(plain.window().Payoff(1, r.slot), r.price) << r.plain;
        const Imported rewritten = importedPlain(plainRace1(r.finish, r.slot, r.line));
        expectReadAsClean(plain, rewritten, r.line);
        EXPECT_EQ(rewritten.window().Payoff(1, r.slot), r.price) << r.line;
        if (r.slot == 9) {
            EXPECT_EQ(rewritten.window().SelRes(1, 8), " " + r.finish[3]) << r.line;
        }
    }
}

// A payoff's price is the amount that follows its combination: a note after it (a pool, a ticket
// count, the price for another stake, a carryover) is no payoff, and another word for "paid"
// ("PAYS", "returned", "=") or none stands for it.
TEST(DamagedResultsOneReading, APayoffsPriceIsTheAmountAfterItsCombination) {
    const std::array<std::string, 4> f6418 = {"6", "4", "1", "8"};
    const std::array<std::string, 4> f4759 = {"4", "7", "5", "9"};
    const std::array<std::string, 4> f4795 = {"4", "7", "9", "5"};
    const std::array<std::string, 4> f5318 = {"5", "3", "1", "8"};
    expectPayoffsRead({
        // A note after the price.
        {f6418, "$2.00 EXACTA 6-4 paid $17.20 (pool $12,345)", "$2.00 EXACTA 6-4 paid $17.20", 7,
         "17.20"},
        {f6418, "$2.00 EXACTA 6-4 paid $14.10  Pool $21,345", "$2.00 EXACTA 6-4 paid $14.10", 7,
         "14.10"},
        {f4759, "$2.00 EXACTA 4-7 paid $53.50 ($1.00 pays $26.75)", "$2.00 EXACTA 4-7 paid $53.50",
         7, "53.50"},
        {f4759, "$1.00 TRIFECTA 4-7-5 paid $53.30  ($0.50 Trifecta paid $26.65)",
         "$1.00 TRIFECTA 4-7-5 paid $53.30", 8, "53.30"},
        {f5318, "$2.00 EXACTA 5-3 paid $61.20  Pool $876.00 Carryover $0.00",
         "$2.00 EXACTA 5-3 paid $61.20", 7, "61.20"},
        {f5318, "$1.00 TRIFECTA 5-3-1 paid $245.60 (12 TICKETS)",
         "$1.00 TRIFECTA 5-3-1 paid $245.60", 8, "245.60"},
        {f5318, "$0.20 SUPERFECTA 5-3-1-8 paid $312.44 (pool $5,432)",
         "$0.20 SUPERFECTA 5-3-1-8 paid $312.44", 9, "312.44"},
        // Another word for "paid", or none.
        {f4759, "$2.00 EXACTA 4-7 PAYS $53.50", "$2.00 EXACTA 4-7 paid $53.50", 7, "53.50"},
        {f4759, "$1.00 TRIFECTA 4-7-5 returned $53.30", "$1.00 TRIFECTA 4-7-5 paid $53.30", 8,
         "53.30"},
        {f4795, "$1.00 TRIFECTA 4-7-9 = $19.50", "$1.00 TRIFECTA 4-7-9 paid $19.50", 8, "19.50"},
        {f4759, "$0.20 SUPERFECTA 4-7-5-9 PAYS $312.44", "$0.20 SUPERFECTA 4-7-5-9 paid $312.44", 9,
         "312.44"},
        {f4759, "$0.20 SUPERFECTA 4-7-5-9 returned $312.44",
         "$0.20 SUPERFECTA 4-7-5-9 paid $312.44", 9, "312.44"},
        {f4759, "$2.00 EXACTA 4-7 $53.50", "$2.00 EXACTA 4-7 paid $53.50", 7, "53.50"},
    });
}

// A combination in brackets is the same combination: the superfecta's fourth finisher is "5", not
// "5)".
TEST(DamagedResultsOneReading, ACombinationInBracketsIsReadAsItsProgramNumbers) {
    const std::array<std::string, 4> f6385 = {"6", "3", "8", "5"};
    expectPayoffsRead({
        {f6385, "$1.00 SUPERFECTA (6-3-8-5) paid $257.50", "$1.00 SUPERFECTA 6-3-8-5 paid $257.50",
         9, "257.50"},
        {f6385, "$2.00 EXACTA (6-3) paid $40.20", "$2.00 EXACTA 6-3 paid $40.20", 7, "40.20"},
        {f6385, "$1.00 TRIFECTA (6-3-8) paid $120.10", "$1.00 TRIFECTA 6-3-8 paid $120.10", 8,
         "120.10"},
    });
}

// A Tri-Superfecta, in capitals or not, is a Tri-Super: passed over, the race keeps its own
// trifecta, and nothing is named.
TEST(DamagedResultsOneReading, ATriSuperfectaIsPassedOverInAnyLetters) {
    const std::vector<std::string> lines = linesOf(demoResults());
    const Imported clean = importedAs(demoResults());
    ASSERT_EQ(clean.messages, std::vector<std::string>{});
    ASSERT_EQ(clean.window().Payoff(9, 8), "84.60");
    for (const std::string line : {"$1.00 TRI-SUPERFECTA 4-7-9 / 2-8-5-1 paid $412.30",
                                   "$1.00 Tri-Superfecta 4-7-9 / 2-8-5-1 paid $412.30",
                                   "$1.00 TRI-SUPERFECTA 6-4-8 / 1-2-3-4 paid $1,234.50"}) {
        for (const int race : {3, 9}) {
            const std::string what = line + " after race " + std::to_string(race) + "'s payoffs";
            const Imported with =
                importedAs(bytesOf(insertedAt(lines, afterPayoffsOf(lines, race), {line})));
            expectReadAsClean(clean, with, what);
            EXPECT_EQ(with.window().Payoff(race, 8), clean.window().Payoff(race, 8)) << what;
        }
    }
}

// A page's tables and recaps hold rows that begin with a number and end in amounts, or that head
// a field like a finish: none is another race's results, wherever it stands, and none is named.
TEST(DamagedResultsOneReading, APagesTablesAreNeverAnotherRacesResults) {
    const std::vector<std::string> lines = linesOf(demoResults());
    const std::vector<std::string> day = linesOf(demoDay());
    const Imported clean = importedAs(demoResults());
    ASSERT_EQ(clean.messages, std::vector<std::string>{});
    const Imported cleanDay = importedAs(demoDay());
    ASSERT_EQ(cleanDay.messages, std::vector<std::string>{});
    // The file's last lines, after the last race's payoffs.
    const struct {
        const char* what;
        std::vector<std::string> table;
    } last[] = {
        {"pools by race",
         {"MUTUEL POOLS", "RACE  WIN        PLACE       SHOW        EXACTA",
          "1        12,345.00    6,789.00    3,210.00     45,678.00",
          "2        11,234.00    5,678.00    2,109.00     34,567.00"}},
        {"the handle",
         {"RACES  ON-TRACK      SIMULCAST       TOTAL",
          "10     234,567.89    1,000,000.00    1,234,567.89"}},
        {"a summary of winners",
         {"SUMMARY OF WINNERS", "1   4    VELVET BARON Z     7.80    3.80    3.20",
          "2   2    STORMY STAR        12.40   6.20    4.00"}},
    };
    for (const auto& c : last) {
        const Imported with = importedAs(bytesOf(insertedAt(day, day.size(), c.table)));
        expectReadAsClean(cleanDay, with, c.what);
    }
    // The carryovers above the races.
    {
        const Imported with = importedAs(bytesOf(
            insertedAt(lines, 2, {"CARRYOVERS", "5     PICK 4     1,234.00  0.00  1,234.00"})));
        expectReadAsClean(clean, with, "carryovers above the races");
    }
    // After a race's payoffs: pools by horse, a field list with odds, a recap of the winner.
    for (const int race : {3, 6, 10}) {
        const std::size_t at = afterPayoffsOf(lines, race);
        const std::string winner = lines[raceLineOf(lines, race) + 2];
        const struct {
            const char* what;
            std::vector<std::string> table;
        } after[] = {
            {"pools by horse",
             {"PGM  WIN POOL    PLACE POOL   SHOW POOL", "5    12,345.00   6,789.00     3,210.00"}},
            {"a field list with odds",
             {"PGM  HORSE                 ML    ODDS", "5    SILVER ANGEL          3.00  4.00",
              "7    NIGHT DREAM           5.00  6.50"}},
            {"a recap of the winner", {"WINNER", winner}},
            {"a recap of a winner",
             {"WINNER", "5    SILVER ANGEL                  10.00      4.80      3.60"}},
        };
        for (const auto& c : after) {
            const std::string what =
                std::string(c.what) + " after race " + std::to_string(race) + "'s payoffs";
            expectReadAsClean(clean, importedAs(bytesOf(insertedAt(lines, at, c.table))), what);
        }
    }
    // A field list with odds under the line of a race not yet run: the information alone.
    std::vector<std::string> upcoming(lines.begin(), lines.begin() + raceLineOf(lines, 6));
    upcoming.push_back("Race: 6   Pace   1 Mile");
    const Imported bareUpcoming = importedAs(bytesOf(upcoming));
    ASSERT_EQ(bareUpcoming.messages, std::vector<std::string>{lacksMessage(
                                         *bareUpcoming.card, "races 6, 7, 8, 9 and 10")});
    const Imported field = importedAs(bytesOf(insertedAt(
        upcoming, upcoming.size(),
        {"PGM  HORSE                 ML    ODDS", "5    SILVER ANGEL          3.00  4.00",
         "7    NIGHT DREAM           5.00  6.50"})));
    EXPECT_EQ(field.messages,
              std::vector<std::string>{lacksMessage(*field.card, "races 6, 7, 8, 9 and 10")});
    expectSameResults(field.window(), bareUpcoming.window(), "a field list under race 6's line");
}

// A race whose race line is lost with its header and its winner's line, or with its whole finish,
// its payoffs kept: its exacta disagrees with the finish of the race before, so its results begin
// there and are named, and the race before keeps exactly its own exacta, trifecta, superfecta and
// fourth finisher.
TEST(DamagedResultsOneReading, ARaceLostWithItsWinnerIsNamedAtItsFirstPayoff) {
    const std::vector<std::string> lines = linesOf(demoResults());
    const Imported clean = importedAs(demoResults());
    ASSERT_EQ(clean.messages, std::vector<std::string>{});
    const struct {
        const char* what;
        int lost;  // the lines lost from the race line on: race line, header, finish lines
    } losses[] = {
        {"its race line, header and winner's line lost", 3},
        {"its race line, header and finish lost", 5},
    };
    for (const int race : {2, 4, 10}) {
        const Imported whole = importedAs(bytesOf(withoutRaceBlock(lines, race)));
        for (const auto& loss : losses) {
            const std::string what = "race " + std::to_string(race) + ", " + loss.what;
            std::vector<std::string> damaged = lines;
            const std::size_t at = raceLineOf(lines, race);
            damaged.erase(damaged.begin() + static_cast<long>(at),
                          damaged.begin() + static_cast<long>(at) + loss.lost);
            // The race's exacta, the first line whose values disagree with the race before.
            const std::size_t exacta = at + 5 - static_cast<std::size_t>(loss.lost);
            ASSERT_TRUE(damaged[exacta].starts_with("$2.00 EXACTA")) << what;
            const Imported imported = importedAs(bytesOf(damaged));
            EXPECT_EQ(imported.messages,
                      std::vector<std::string>{unusedMessage(
                          *imported.card,
                          {"The file holds no result for race " + std::to_string(race) + ".",
                           otherRacesResults(race - 1, static_cast<int>(exacta) + 1)})})
                << what;
            expectSameResults(imported.window(), whole.window(), what);
            for (int slot = 7; slot <= 9; ++slot)
                EXPECT_EQ(imported.window().Payoff(race - 1, slot),
                          clean.window().Payoff(race - 1, slot))
                    << what << " " << slot;
            EXPECT_EQ(imported.window().SelRes(race - 1, 8), clean.window().SelRes(race - 1, 8))
                << what;
        }
    }
}

// A note that begins "PRG" before the header opens no finish: the header after it does, and the
// race's finish is read from its own lines, in silence.
TEST(DamagedResultsOneReading, ANoteBeginningPrgBeforeTheHeaderOpensNoFinish) {
    const std::vector<std::string> lines = linesOf(demoResults());
    const Imported clean = importedAs(demoResults());
    ASSERT_EQ(clean.messages, std::vector<std::string>{});
    for (const std::string note : {"PRG 3 SCRATCHED - VET", "PRG 7 SCRATCHED"}) {
        for (const int race : {2, 6, 10}) {
            const std::string what = note + " before race " + std::to_string(race) + "'s header";
            const Imported with =
                importedAs(bytesOf(insertedAt(lines, raceLineOf(lines, race) + 1, {note})));
            expectReadAsClean(clean, with, what);
            EXPECT_EQ(with.window().SelRes(race, 5), clean.window().SelRes(race, 5)) << what;
            EXPECT_EQ(with.window().Payoff(race, 1), clean.window().Payoff(race, 1)) << what;
        }
    }
}

// The finding of the line `line` of race `race`, a payoff line joined with the next race line.
std::string payoffJoinedWithRaceLine(int race, int line, const std::string& text) {
    return finding(race, line,
                   "a payoff line and the next race line are joined in this line (a line end is "
                   "lost), and no payoff was read from it: \"" +
                       (text.size() > 60 ? text.substr(0, 60) + "..." : text) + "\".");
}

// A payoff line joined with the next race line by a lost line end: the payoff is lost and named by
// its race and line, and the next race is read as before.
TEST(DamagedResultsOneReading, APayoffLineJoinedWithTheNextRaceLineIsNamed) {
    const std::vector<std::string> lines = linesOf(demoResults());
    for (const int race : {3, 7}) {
        // The page without the empty line that ends the race's block: sound.
        std::vector<std::string> close = lines;
        const std::size_t next = raceLineOf(close, race + 1);
        close.erase(close.begin() + static_cast<long>(next) - 1);
        const std::size_t superfecta = next - 2;
        ASSERT_TRUE(close[superfecta].starts_with("$0.20 SUPERFECTA")) << race;
        ASSERT_EQ(importedAs(bytesOf(close)).messages, std::vector<std::string>{}) << race;
        // The same page without the superfecta line: the tables with its payoff lost.
        std::vector<std::string> lost = close;
        lost.erase(lost.begin() + static_cast<long>(superfecta));
        const Imported withoutSuperfecta = importedAs(bytesOf(lost));
        for (const std::string between : {"", " "}) {
            std::vector<std::string> joined = lost;
            const std::string line = close[superfecta] + between + close[superfecta + 1];
            joined[superfecta] = line;
            const std::string what = line;
            const Imported imported = importedAs(bytesOf(joined));
            EXPECT_EQ(imported.messages,
                      std::vector<std::string>{unusedMessage(
                          *imported.card, {payoffJoinedWithRaceLine(
                                              race, static_cast<int>(superfecta) + 1, line)})})
                << what;
            expectSameResults(imported.window(), withoutSuperfecta.window(), what);
        }
    }
}

// Notices that name races by a range ("RACES 3-7", "IN RACES 5-10", "RACES 1-2") give no result:
// above the races they are silent, under a race not yet run the information stays alone.
TEST(DamagedResultsOneReading, NoticesThatNameRacesByARangeAreNoResults) {
    const std::vector<std::string> lines = linesOf(demoResults());
    const Imported clean = importedAs(demoResults());
    ASSERT_EQ(clean.messages, std::vector<std::string>{});
    std::vector<std::string> upcoming(lines.begin(), lines.begin() + raceLineOf(lines, 6));
    upcoming.push_back("Race: 6   Pace   1 Mile");
    const Imported bareUpcoming = importedAs(bytesOf(upcoming));
    for (const std::string notice :
         {"$0.50 PICK FIVE (RACES 3-7) GUARANTEED $20,000 POOL",
          "$1.00 SUPERFECTA AVAILABLE IN RACES 5-10", "$2.00 DOUBLE RACES 1-2 POOL $8,140"}) {
        expectReadAsClean(clean, importedAs(bytesOf(insertedAt(lines, 2, {notice}))),
                          notice + " above the races");
        const Imported under = importedAs(bytesOf(insertedAt(upcoming, upcoming.size(), {notice})));
        EXPECT_EQ(under.messages,
                  std::vector<std::string>{lacksMessage(*under.card, "races 6, 7, 8, 9 and 10")})
            << notice;
        expectSameResults(under.window(), bareUpcoming.window(), notice + " under race 6's line");
    }
    expectReadAsClean(clean,
                      importedAs(bytesOf(insertedAt(lines, afterPayoffsOf(lines, 3),
                                                    {"$2.00 DOUBLE RACES 1-2 POOL $8,140"}))),
                      "a double's pool after race 3's payoffs");
}

// Payoff lines in small letters that would store nothing were they in capitals (no winning ticket,
// a carryover, a refund) lose nothing, and are not named.
TEST(DamagedResultsOneReading, SmallLettersThatWouldStoreNothingAreNotNamed) {
    const std::vector<std::string> lines = linesOf(demoResults());
    const Imported clean = importedAs(demoResults());
    ASSERT_EQ(clean.messages, std::vector<std::string>{});
    for (const std::string line :
         {"$0.20 Pick Six 6/2/3/6/1/4 No Winning Tickets", "$2.00 Exacta 2-4-6 No Winning Tickets",
          "$0.50 Pick 5 2/3/6/1/4 Carryover $1,234.00", "$1.00 Trifecta 5-8-7 refunded"}) {
        for (const int race : {3, 10}) {
            const std::string what = line + " after race " + std::to_string(race) + "'s payoffs";
            expectReadAsClean(
                clean, importedAs(bytesOf(insertedAt(lines, afterPayoffsOf(lines, race), {line}))),
                what);
        }
    }
}

// The demo card's results with horses named in Windows-1252's accented letters ("É" is C9, "à"
// E0, "À" C0), a letter right before the padding after the name.
std::string withAccentedNames(std::string bytes) {
    bytes = replaced(bytes, "GOLDEN EXPRESS", "GOLDEN JOS\xC9   ");
    bytes = replaced(bytes, "ROYAL CHARM", "ROYAL VOIL\xE0");
    return replaced(bytes, "STORMY STAR", "STORMY D\xC9J\xC0");
}

// A file that is not valid UTF-8 is Windows-1252 throughout: each byte A0 is a blank, after an
// accented letter too. In a valid UTF-8 file C2 A0 is a blank. A form feed inside a line is a
// blank. Each is read as the file with blanks, in silence.
TEST(DamagedResultsOneReading, NonBreakingSpacesAndFormFeedsAreBlanksInTheFilesOwnEncoding) {
    const std::string results = demoResults();
    const std::string accented = withAccentedNames(results);
    const std::string utf8 =
        replaced(replaced(replaced(results, "GOLDEN EXPRESS", "GOLDEN JOS\xC3\x89   "),
                          "ROYAL CHARM", "ROYAL VOIL\xC3\xA0"),
                 "STORMY STAR", "STORMY D\xC3\x89J\xC3\x80");
    const auto resultsLine = [](const std::string& line) {
        return finishLine(line) || payoffLine(line);
    };
    // The blank before each line's last word a form feed.
    const auto formFeeds = [](std::string line) {
        const std::size_t at = line.find_last_not_of(' ', line.rfind(' '));
        return at == std::string::npos ? line : line.replace(at + 1, 1, "\f");
    };
    const struct {
        const char* what;
        std::string clean;
        std::string variant;
    } cases[] = {
        {"Windows-1252, every blank A0", accented, blanksAs(accented, "\xA0")},
        {"Windows-1252, the blanks of the finish and payoff lines A0", accented,
         blanksAs(accented, "\xA0", resultsLine)},
        {"UTF-8, every blank C2 A0", utf8, blanksAs(utf8, "\xC2\xA0")},
        {"a form feed before the last word of each finish and payoff line", results,
         changeLines(results, resultsLine, formFeeds)},
    };
    for (const auto& c : cases) {
        const Imported clean = importedAs(c.clean);
        ASSERT_EQ(clean.messages, std::vector<std::string>{}) << c.what;
        const Imported variant = importedAs(c.variant);
        expectReadAsClean(clean, variant, c.what);
        EXPECT_EQ(variant.window().Payoff(1, 1), "5.60") << c.what;
        EXPECT_EQ(variant.window().Payoff(1, 6), "3.60") << c.what;
        EXPECT_EQ(variant.window().Payoff(2, 1), " 12.40") << c.what;
    }
}

// A message quotes a line in the file's own encoding: a valid UTF-8 file's line converted to
// Windows-1252, the encoding of the program's messages (a character it lacks shown as "?"), a
// Windows-1252 file's line as it is.
TEST(DamagedResultsOneReading, AMessageQuotesALineInTheFilesOwnEncoding) {
    const std::vector<std::string> lines = linesOf(demoResults());
    const std::string winner = lines[5];
    ASSERT_TRUE(winner.starts_with("4  GOLDEN EXPRESS")) << winner;
    // The winner's line of race 1 with its horse named `name` and a win price that is no number,
    // short enough to be quoted whole in either encoding.
    const auto damagedWinner = [&](const std::string& name) {
        return replaced(replaced(winner, "GOLDEN EXPRESS  ", name + " "), "5.60", " ABC");
    };
    const struct {
        const char* what;
        std::string name;    // as the file writes it
        std::string quoted;  // as the message quotes it
    } cases[] = {
        // "à" C3 A0, "†" E2 80 A0, "É" C3 89, "Ω" (no letter of Windows-1252) CE A9.
        {"UTF-8", "VOIL\xC3\xA0 D\xC3\x89J\xC3\x80 \xE2\x80\xA0 \xCE\xA9",
         "VOIL\xE0 D\xC9J\xC0 \x86 ?"},
        {"Windows-1252", "VOIL\xE0 D\xC9J\xC0 \x86 X", "VOIL\xE0 D\xC9J\xC0 \x86 X"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> damaged = lines;
        damaged[5] = damagedWinner(c.name);
        const Imported imported = importedAs(bytesOf(damaged));
        EXPECT_EQ(imported.messages,
                  std::vector<std::string>{
                      unusedMessage(*imported.card, {"Race 1, line 6: a price cannot be read: \"" +
                                                     damagedWinner(c.quoted) + "\"."})})
            << c.what;
    }
}

}  // namespace
