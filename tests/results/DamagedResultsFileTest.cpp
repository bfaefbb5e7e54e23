// Tools > "Auto Record Payoffs" on a damaged results file: the import goes on with what it can
// read, and one message lists what it could not use. A sound file, in either layout and on a
// card that leaves races of its race table out, gives no message.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "forms/Dialogs.h"
#include "results/ResultsCard.h"
#include "tools/DemoCard.h"

namespace {

using resultscard::ResultsCard;
using resultscard::withLineEnds;

// The message that lists `findings`, one a line.
std::string unusedMessage(ResultsCard& card, const std::vector<std::string>& findings) {
    std::string text =
        "Not all of the results file " + card.resultsFile().string() + " could be used:\n\n";
    for (const std::string& finding : findings) text += finding + "\n";
    return text +
           "\nThe rest of the file was imported. Correct the file and import it again before "
           "the card is recorded, or go on knowingly with the results as they stand.";
}

// The message of a file whose only lack is the card's races `races` ("races 6 and 7"), which
// it holds no result for: information, nothing to correct.
std::string lacksMessage(ResultsCard& card, const std::string& races) {
    const bool one = races.starts_with("race ");
    return "The results file " + card.resultsFile().string() + " holds no result yet for " + races +
           ". The results of the other races were imported.\n\nA file that holds " +
           (one ? "that race" : "those races") +
           " too can be imported before the card is recorded.";
}

// The messages of an import of `bytes` as the card's results file by the menu command.
std::vector<std::string> messagesOfImport(ResultsCard& card, const std::string& bytes) {
    card.writeResults(bytes);
    card.window().AutoRecord_Click();
    return card.h.services.dialogs.messagePrompts();
}

// Imports `bytes` as the card's results file by the menu command: its one message lists
// `findings`, as a warning.
void expectFindings(ResultsCard& card, const std::string& bytes,
                    const std::vector<std::string>& findings, const std::string& what) {
    EXPECT_EQ(messagesOfImport(card, bytes),
              std::vector<std::string>{unusedMessage(card, findings)})
        << what;
    const auto& shown = card.h.services.dialogs.messages();
    if (!shown.empty()) {
        EXPECT_EQ(shown.front().buttons, forms::kExclamation) << what;
    }
}

// A finding of the line `line` of race `race`.
std::string finding(int race, int line, const std::string& text) {
    return "Race " + std::to_string(race) + ", line " + std::to_string(line) + ": " + text;
}

// The finding of a file that ends inside race `race`'s results, in its line `line`, cut short
// to `text`.
std::string cutShort(int race, int line, const std::string& text) {
    return finding(
        race, line,
        "the file ends inside the race's results, in a line cut short: \"" + text + "\".");
}

// The finding of a file that ends inside race `race`'s results after its line `line`, while
// later races of the card are missing.
std::string endsAfterLine(int race, int line) {
    return finding(race, line,
                   "the file ends inside the race's results, after this line, so its payoff "
                   "lines may be cut too.");
}

// The finding of the line `line` of race `race`, read as its finisher `place` ("winner", "third
// finisher") while it is no finish line.
std::string misreadAs(int race, int line, const std::string& place) {
    return finding(race, line,
                   "a finish line is missing or joined with the next; this line was read as the " +
                       place + ".");
}

// The finding of the line `line` of race `race` (0: of no race of the card), `text`, which holds
// TAB characters.
std::string tabIn(int race, int line, std::string text) {
    std::replace(text.begin(), text.end(), '\t', '?');
    const std::string holds =
        "TAB characters, where a results file holds blanks: \"" + text + "\".";
    if (race == 0) return "Line " + std::to_string(line) + " holds " + holds;
    return finding(race, line, "the line holds " + holds);
}

// The finding of a second finish block at the line `line` of race `race`, with no race line
// before it.
std::string secondFinish(int race, int line) {
    return finding(race, line,
                   "a second finish block in the race's results, with no race line before it: the "
                   "next race's line may be lost, and its results taken for this race's.");
}

// The finding of race `race`, which has no finish, at its first line of results `line`, `text`.
std::string noFinish(int race, int line, const std::string& text) {
    return finding(race, line,
                   "the race's results begin at this line, but hold no finish block the import "
                   "reads (a \"PRG\" line followed by the three finish lines), so its finish was "
                   "lost: \"" +
                       text + "\".");
}

// The races of the demo card, labelled 1 to 10.
const std::vector<std::string> kDemoLabels = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

// A line with its letters made small.
std::string inSmallLetters(const std::string& line) {
    std::string lower = line;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// The bytes with each payoff's word "paid" written as `paid` ("PAID").
std::string withPaidAs(std::string bytes, const std::string& paid) {
    for (std::size_t at = bytes.find(" paid "); at != std::string::npos;
         at = bytes.find(" paid ", at))
        bytes.replace(at + 1, 4, paid);
    return bytes;
}

// The plain sample with its first `from` replaced by `to`.
std::string plainWith(const std::string& from, const std::string& to) {
    std::string bytes = ResultsCard::caseBytes("layout-a-plain");
    const std::size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) bytes.replace(at, from.size(), to);
    return bytes;
}

// The bytes cut just after the first `text` (after `from`).
std::string cutAfter(const std::string& bytes, const std::string& text, std::size_t from = 0) {
    const std::size_t at = bytes.find(text, from);
    EXPECT_NE(at, std::string::npos) << text;
    return bytes.substr(0, at + text.size());
}

// The bytes cut after the `count`-th line end (CR LF) from the first `text`.
std::string cutAfterLines(const std::string& bytes, const std::string& text, int count) {
    std::size_t at = bytes.find(text);
    EXPECT_NE(at, std::string::npos) << text;
    for (int k = 0; k < count && at != std::string::npos; ++k) at = bytes.find("\r\n", at) + 2;
    return bytes.substr(0, at);
}

// The bytes without their lines that begin with `start`.
std::string withoutLinesStarting(const std::string& bytes, const std::string& start) {
    std::string out;
    for (std::size_t from = 0; from < bytes.size();) {
        const std::size_t end = std::min(bytes.find("\r\n", from), bytes.size());
        if (bytes.compare(from, start.size(), start) != 0)
            out += bytes.substr(from, end + 2 - from);
        from = end + 2;
    }
    return out;
}

// The plain sample cut just after the first `text`.
std::string plainCutAfter(const std::string& text) {
    return cutAfter(ResultsCard::caseBytes("layout-a-plain"), text);
}

// The bytes with each line (ended by CR LF) that `inLine` picks changed by `change`.
std::string changeLines(const std::string& bytes,
                        const std::function<bool(const std::string&)>& inLine,
                        const std::function<std::string(const std::string&)>& change) {
    std::string out;
    std::size_t from = 0;
    while (from < bytes.size()) {
        const std::size_t end = std::min(bytes.find("\r\n", from), bytes.size());
        const std::string line = bytes.substr(from, end - from);
        out += (inLine(line) ? change(line) : line) + bytes.substr(end, 2);
        from = end + 2;
    }
    return out;
}

// The bytes with each run of two or more blanks replaced by a TAB in the lines that `inLine`
// picks, as a table copied from a web page gives them.
std::string tabbed(const std::string& bytes,
                   const std::function<bool(const std::string&)>& inLine) {
    return changeLines(bytes, inLine, [](const std::string& line) {
        std::string withTabs;
        for (std::size_t k = 0; k < line.size(); ++k) {
            if (line[k] == ' ' && k + 1 < line.size() && line[k + 1] == ' ') {
                while (k + 1 < line.size() && line[k + 1] == ' ') ++k;
                withTabs += '\t';
            } else {
                withTabs += line[k];
            }
        }
        return withTabs;
    });
}

bool everyLine(const std::string&) {
    return true;
}

// The finish lines of a results file: those that begin with a program number.
bool finishLine(const std::string& line) {
    return !line.empty() && line[0] >= '0' && line[0] <= '9';
}

// The payoff lines of a results file: those that begin with the stake.
bool payoffLine(const std::string& line) {
    return line.starts_with('$');
}

// The bytes with `tail` after the text of each line that `inLine` picks, as a page copied from
// a browser or a PDF keeps blanks at the ends of its lines.
std::string withLineTails(const std::string& bytes, const std::string& tail,
                          const std::function<bool(const std::string&)>& inLine = everyLine) {
    return changeLines(bytes, inLine, [&](const std::string& line) { return line + tail; });
}

// Every result table that an import of a ten-race card fills is the same in `a` as in `b`.
void expectSameResults(app::Form1& a, app::Form1& b, const std::string& what) {
    for (int r = 1; r <= 10; ++r) {
        for (int slot = 5; slot <= 8; ++slot)
            EXPECT_EQ(a.SelRes(r, slot), b.SelRes(r, slot)) << what << " " << r << "/" << slot;
        for (int slot = 1; slot <= 20; ++slot)
            EXPECT_EQ(a.Payoff(r, slot), b.Payoff(r, slot)) << what << " " << r << "/" << slot;
        for (int slot = 1; slot <= 6; ++slot)
            EXPECT_EQ(a.LegWinner(r, slot), b.LegWinner(r, slot))
                << what << " " << r << "/" << slot;
        for (int column = 2; column <= 10; ++column)
            EXPECT_EQ(a.ExoticPayoff(r, column), b.ExoticPayoff(r, column)) << what << " " << r;
        EXPECT_EQ(a.WinLineCount(r), b.WinLineCount(r)) << what << " " << r;
        EXPECT_EQ(a.PlaceLineCount(r), b.PlaceLineCount(r)) << what << " " << r;
    }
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

// The first of `count` lines from the line that begins `text`: the bytes without them.
std::string withoutLines(const std::string& bytes, const std::string& text, int count = 1) {
    const std::size_t from = bytes.find(text);
    EXPECT_NE(from, std::string::npos) << text;
    std::size_t to = from;
    for (int k = 0; k < count && to != std::string::npos; ++k) to = bytes.find("\r\n", to) + 2;
    return bytes.substr(0, from) + bytes.substr(to);
}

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

// A file that gives its races out of order and ends right after a line of a race's results,
// while the card has later races that the file lacks, may have lost that race's payoffs.
TEST(DamagedResultsFile, AFileOfRacesOutOfOrderCutInsideARaceNamesIt) {
    const std::string plain = ResultsCard::caseBytes("layout-a-plain");
    const std::size_t race2 = plain.find("Race: 2");
    const std::size_t race3 = plain.find("Race: 3");
    // Races 1, 3 and 2, cut after race 2's third finisher (line 24).
    const std::string bytes = plain.substr(0, race2) + plain.substr(race3) + "\r\n" +
                              cutAfterLines(plain.substr(race2), "Race: 2", 5);
    ResultsCard card({"1", "2", "3", "4"});
    expectFindings(card, bytes, {"The file holds no result for race 4.", endsAfterLine(2, 24)},
                   "races 1, 3 and 2");
}

// A finish line lost inside the file, or joined with the next: the import reads the line
// that takes its place as the finisher, and the message names it.
TEST(DamagedResultsFile, ALineReadAsAFinisherThatIsNoFinishLineIsNamed) {
    const std::string plain = ResultsCard::caseBytes("layout-a-plain");
    const std::string finishesOnly = withoutLinesStarting(plain, "$");
    const auto misread = misreadAs;
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::string> findings;
    } cases[] = {
        {"race 3's third finisher missing",
         withoutLines(plain, "9  LUCKY AFFAIR"),
         {misread(3, 26, "third finisher")}},
        {"race 3's third finisher joined with its exacta line",
         [&] {
             std::string bytes = withoutLines(plain, "9  LUCKY AFFAIR");
             return bytes.replace(bytes.find("$2.00 EXACTA 6-4"), 16, "9  LUCKY AFFAIR       ");
         }(),
         {misread(3, 26, "third finisher")}},
        {"race 2's second and third finishers missing",
         withoutLines(plain, "2  RIVER CHARM", 2),
         {misread(2, 16, "second finisher"), misread(2, 17, "third finisher")}},
        // The second and third read as the winner and the second lack the prices of those
        // places.
        {"race 1's winner missing",
         withoutLines(plain, "5  SILVER LANE"),
         {"Race 1, line 6: a price cannot be read: "
          "\"3  ROYAL DANCER                           5.40     3.80\".",
          "Race 1, line 7: a price cannot be read: "
          "\"1  SKY BOLT                                        2.60\".",
          misread(1, 8, "third finisher")}},
        // The results of the finishes alone: an empty line, or the next race's line, is read.
        {"race 1's third finisher missing from the finishes",
         withoutLines(finishesOnly, "1  SKY BOLT"),
         {misread(1, 8, "third finisher")}},
        // Race 2's line, read as race 1's third finisher, leaves race 2's finish block in race
        // 1's results.
        {"race 1's third finisher and the empty line after it missing",
         withoutLines(finishesOnly, "1  SKY BOLT", 2),
         {"The file holds no result for race 2.", misread(1, 8, "third finisher"),
          secondFinish(1, 9)}},
    };
    for (const auto& c : cases) {
        ResultsCard card;
        expectFindings(card, c.bytes, c.findings, c.what);
    }
}

// Blanks and TABs at the ends of the lines, as a page copied from a browser or a PDF keeps
// them: every line is read as the same line without them, so the import fills the same tables
// as from the file without them, and says nothing.
TEST(DamagedResultsFile, BlanksAndTabsAtTheEndsOfLinesAreReadAsTheLinesWithoutThem) {
    const std::vector<std::string>& labels = kDemoLabels;
    const std::string results = demo::demoResults(demo::demoCard());
    const struct {
        const char* what;
        std::string tail;
        std::function<bool(const std::string&)> inLine;
    } cases[] = {
        {"six blanks after every line", "      ", everyLine},
        {"six blanks after every payoff line", "      ", payoffLine},
        {"a TAB after every payoff line", "\t", payoffLine},
        {"blanks and TABs after every line", " \t  \t", everyLine},
        {"one blank after every line", " ", everyLine},
    };
    ResultsCard bare(labels, "NFLD_20240615.pmd");
    ASSERT_EQ(messagesOfImport(bare, results), std::vector<std::string>{});
    for (const auto& c : cases) {
        for (const std::string lineEnd : {"\r\n", "\n", ""}) {
            const std::string padded = withLineTails(results, c.tail, c.inLine);
            const std::string bytes = lineEnd.empty() ? padded.substr(0, padded.size() - 2)
                                                      : withLineEnds(padded, lineEnd);
            const std::string what = c.what + (" " + testing::PrintToString(lineEnd));
            ResultsCard card(labels, "NFLD_20240615.pmd");
            EXPECT_EQ(messagesOfImport(card, bytes), std::vector<std::string>{}) << what;
            expectSameResults(card.window(), bare.window(), what);
        }
    }
    // Six blanks after an exacta leave no "$" in the line's last ten characters, which once
    // stored it as 3.50.
    ResultsCard card;
    card.writeResults(
        plainWith("$2.00 EXACTA 5-3 paid $61.20", "$2.00 EXACTA 4-7 paid $53.50      "));
    card.window().AutoRecord_Click();
    EXPECT_TRUE(card.h.services.dialogs.messages().empty());
    EXPECT_EQ(card.window().Payoff(1, 7), "53.50");
}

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

// The bytes with the first `from` after the first `after` replaced by `to`.
std::string replacedAfter(std::string bytes, const std::string& after, const std::string& from,
                          const std::string& to) {
    const std::size_t at = bytes.find(from, bytes.find(after));
    EXPECT_NE(at, std::string::npos) << after << " / " << from;
    return at == std::string::npos ? bytes : bytes.replace(at, from.size(), to);
}

// The bytes without the `count` lines from the first line that begins `text` after `after`.
std::string withoutLinesAfter(const std::string& bytes, const std::string& after,
                              const std::string& text, int count) {
    const std::size_t from = bytes.find(after);
    EXPECT_NE(from, std::string::npos) << after;
    return bytes.substr(0, from) + withoutLines(bytes.substr(from), text, count);
}

// A race whose results the file holds is never told that it has no result yet: the file has
// lost a line, and the race's results are lost or taken for another race's. Only a race of
// which the file holds nothing (no line of results after its race line, if any) is such
// information.
TEST(DamagedResultsFile, ARaceWhoseResultsAreInTheFileIsNeverToldNoResultYet) {
    const std::string results = demo::demoResults(demo::demoCard());
    const std::string header = "PRG HORSE                       WIN    PLACE     SHOW";
    const std::string race4Winner = "1  BLUE MAGIC                   24.60     9.80     5.20";
    const std::string lacks4 = "The file holds no result for race 4.";
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::string> findings;
    } cases[] = {
        // Race 4's finish and payoffs follow race 3's, in race 3's results.
        {"race 4's race line lost",
         withoutLines(results, "Race: 4"),
         {lacks4, secondFinish(3, 32)}},
        {"race 4's race line and the empty line before it lost",
         replacedAfter(results, "", "\r\n\r\nRace: 4   Pace   1 Mile\r\n", "\r\n"),
         {lacks4, secondFinish(3, 31)}},
        {"race 4's race line lost, its header written PGM",
         replacedAfter(withoutLines(results, "Race: 4"), "$0.20 SUPERFECTA 7-3", "PRG", "PGM"),
         {lacks4, secondFinish(3, 32)}},
        // Race 4's finish lines are passed over.
        {"race 4's PRG line lost",
         withoutLinesAfter(results, "Race: 4", "PRG", 1),
         {lacks4, noFinish(4, 33, race4Winner)}},
        {"race 4's header written PGR",
         replacedAfter(results, "Race: 4", "PRG", "PGR"),
         {lacks4, noFinish(4, 33, "PGR" + header.substr(3))}},
        {"race 4's header written PGM",
         replacedAfter(results, "Race: 4", "PRG", "PGM"),
         {lacks4, noFinish(4, 33, "PGM" + header.substr(3))}},
        {"race 4's header indented",
         replacedAfter(results, "Race: 4", "PRG", "  PRG"),
         {lacks4, noFinish(4, 33, header)}},
        {"race 4's header joined with its race line",
         replacedAfter(results, "Race: 4", "1 Mile\r\nPRG", "1 Mile  PRG"),
         {lacks4, noFinish(4, 33, race4Winner)}},
        // Race 4's exacta, trifecta and superfecta are imported all the same.
        {"race 4's finish block lost, its payoffs kept",
         withoutLinesAfter(results, "Race: 4", "PRG", 4),
         {lacks4, noFinish(4, 33, "$2.00 EXACTA 1-9 paid $142.80")}},
        {"every header written PGM",
         [&] {
             std::string bytes = results;
             for (std::size_t at = bytes.find("PRG"); at != std::string::npos;
                  at = bytes.find("PRG", at))
                 bytes.replace(at, 3, "PGM");
             return bytes;
         }(),
         [&] {
             std::vector<std::string> findings = {
                 "The file holds no result for races 1, 2, 3, 4, 5, 6, 7, 8, 9 and 10."};
             const int headers[] = {5, 14, 24, 33, 42, 51, 60, 69, 78, 88};
             for (int race = 1; race <= 10; ++race)
                 findings.push_back(noFinish(race, headers[race - 1], "PGM" + header.substr(3)));
             return findings;
         }()},
    };
    for (const auto& c : cases) {
        ResultsCard card(kDemoLabels, "NFLD_20240615.pmd");
        expectFindings(card, c.bytes, c.findings, c.what);
    }

    // Races of which the file holds nothing, whatever else it holds: information alone.
    const std::string firstFive = results.substr(0, results.find("Race: 6"));
    std::string bareRaceLines;
    for (int race = 6; race <= 10; ++race)
        bareRaceLines += "Race: " + std::to_string(race) + "   Pace   1 Mile\r\n\r\n";
    const std::string footer = "Copyright 2024 Trotwise Downs. All rights reserved.\r\n";
    const struct {
        const char* what;
        std::string bytes;
    } lacking[] = {
        {"the bare race lines of races 6 to 10", firstFive + bareRaceLines},
        {"the bare race lines and a footer", firstFive + bareRaceLines + footer},
        {"the bare race lines, blanks at the line ends",
         withLineTails(firstFive + bareRaceLines + footer, "   ")},
        {"the bare race lines and a Quinella and Super Hi-5 of race 5",
         firstFive.substr(0, firstFive.size() - 2) +
             "$2.00 QUINELLA 5-8 paid $18.20\r\n$0.20 SUPER HI-5 5-8-2-6-1 paid $1,245.60\r\n\r\n" +
             bareRaceLines},
    };
    for (const auto& c : lacking) {
        ResultsCard card(kDemoLabels, "NFLD_20240615.pmd");
        card.writeResults(c.bytes);
        card.window().AutoRecord_Click();
        const auto& shown = card.h.services.dialogs.messages();
        ASSERT_EQ(shown.size(), 1u) << c.what;
        EXPECT_EQ(shown.front().prompt, lacksMessage(card, "races 6, 7, 8, 9 and 10")) << c.what;
        EXPECT_EQ(shown.front().buttons, forms::kInformation) << c.what;
    }
}

// A lost race line on every kind of card: the lost race's results are never taken for a race
// without a result yet. Before the file's first race line they belong to no race; after the
// race line of a race the card leaves out (an offset card's first races) they fall into that
// race's results; after a card race's, into its own.
TEST(DamagedResultsFile, EveryKindOfCardNamesARaceLineLost) {
    const std::string header = "PRG HORSE                       WIN    PLACE     SHOW";
    // A day of 23 races, each with its finish and an exacta.
    std::string day23 = "Results\r\nNorthfield Park   Friday 2019-10-18\r\n\r\n";
    std::vector<std::string> labels23;
    for (int race = 1; race <= 23; ++race) {
        labels23.push_back(std::to_string(race));
        day23 += "Race: " + std::to_string(race) + "   Pace   1 Mile\r\n" + header +
                 "\r\n5  SILVER LANE                  12.40     6.20     4.00\r\n"
                 "3  ROYAL DANCER                           5.40     3.80\r\n"
                 "1  SKY BOLT                                        2.60\r\n"
                 "$2.00 EXACTA 5-3 paid $61.20\r\n\r\n";
    }
    {
        ResultsCard card(labels23);
        ASSERT_EQ(messagesOfImport(card, day23), std::vector<std::string>{});
    }
    const struct {
        const char* what;
        std::vector<std::string> labels;
        std::string cardFileName;
        int tableRaces;
        std::string bytes;
        std::vector<std::string> findings;
    } cases[] = {
        {"the demo card without race 1's line",
         kDemoLabels,
         "NFLD_20240615.pmd",
         0,
         withoutLines(demo::demoResults(demo::demoCard()), "Race: 1 "),
         {"The file holds no result for race 1.",
          "Line 4 gives results before any race line, and they were left out (the race's line "
          "may be lost): \"" +
              header + "\"."}},
        {"an offset card without its first race's line",
         {"3", "4", "5"},
         "NFLD_20191018.pmd2",
         5,
         withoutLines(ResultsCard::caseBytes("layout-a-offset"), "Race: 3"),
         {"The file holds no result for race 3.",
          "Line 17 heads a second finish block in the results of a race the card leaves out, "
          "with no race line before it: the next race's line may be lost, and its results were "
          "left out."}},
        {"a lettered card without race 2A's line",
         {"1A", "2A", "1", "2"},
         "NFLD_20191018.pmd",
         0,
         withoutLines(ResultsCard::caseBytes("layout-a-lettered"), "Race: 2A"),
         {"The file holds no result for race 2A.",
          "Race 1A, line 10: a second finish block in the race's results, with no race line "
          "before it: the next race's line may be lost, and its results taken for this race's."}},
        {"a card of 23 races without race 23's line",
         labels23,
         "NFLD_20191018.pmd",
         0,
         withoutLines(day23, "Race: 23"),
         // Race 23's header takes its lost line's place, 7 lines a race from line 4.
         {"The file holds no result for race 23.", secondFinish(22, 4 + 22 * 7)}},
    };
    for (const auto& c : cases) {
        ResultsCard card(c.labels, c.cardFileName, c.tableRaces);
        expectFindings(card, c.bytes, c.findings, c.what);
    }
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
}

// What a page copied from a browser or turned from a PDF holds and cannot be seen: non-breaking
// spaces at the ends of its lines (one byte, or UTF-8's two), a form feed where a page breaks.
// The import reads past them, and says nothing.
TEST(DamagedResultsFile, WhatAPageHoldsAndCannotBeSeenIsReadPast) {
    const std::string results = demo::demoResults(demo::demoCard());
    ResultsCard bare(kDemoLabels, "NFLD_20240615.pmd");
    ASSERT_EQ(messagesOfImport(bare, results), std::vector<std::string>{});
    const auto formFeedBefore = [&](std::string bytes, const std::string& after,
                                    const std::string& line) {
        return bytes.insert(bytes.find(line, bytes.find(after)), "\f");
    };
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a non-breaking space after each payoff", withLineTails(results, "\xA0", payoffLine)},
        {"UTF-8 non-breaking spaces after every line", withLineTails(results, " \xC2\xA0\xC2\xA0")},
        {"a form feed before race 4's header", formFeedBefore(results, "Race: 4", "PRG")},
        {"a form feed before race 4's exacta", formFeedBefore(results, "Race: 4", "$2.00 EXACTA")},
        {"a form feed before race 4's line", formFeedBefore(results, "", "Race: 4")},
    };
    for (const auto& c : cases) {
        ResultsCard card(kDemoLabels, "NFLD_20240615.pmd");
        EXPECT_EQ(messagesOfImport(card, c.bytes), std::vector<std::string>{}) << c.what;
        expectSameResults(card.window(), bare.window(), c.what);
    }
}

}  // namespace
