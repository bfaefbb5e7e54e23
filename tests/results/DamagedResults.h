#pragma once
// What the tests of an import of a damaged results file share (DamagedResults*Test.cpp): the
// messages the import gives and the findings they list, the files made from the samples and the
// demo card's results by cutting, changing or leaving out their lines, and the comparison of
// the result tables two imports fill.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "forms/Dialogs.h"
#include "results/ResultsCard.h"

namespace damagedresults {

using resultscard::ResultsCard;

// The message that lists `findings`, one a line.
inline std::string unusedMessage(ResultsCard& card, const std::vector<std::string>& findings) {
    std::string text =
        "Not all of the results file " + card.resultsFile().string() + " could be used:\n\n";
    for (const std::string& finding : findings) text += finding + "\n";
    return text +
           "\nThe rest of the file was imported. Correct the file and import it again before "
           "the card is recorded, or go on knowingly with the results as they stand.";
}

// The message of a file whose only lack is the card's races `races` ("races 6 and 7"), which
// it holds no result for: information, nothing to correct.
inline std::string lacksMessage(ResultsCard& card, const std::string& races) {
    const bool one = races.starts_with("race ");
    return "The results file " + card.resultsFile().string() + " holds no result yet for " + races +
           ". The results of the other races were imported.\n\nA file that holds " +
           (one ? "that race" : "those races") +
           " too can be imported before the card is recorded.";
}

// The messages of an import of `bytes` as the card's results file by the menu command.
inline std::vector<std::string> messagesOfImport(ResultsCard& card, const std::string& bytes) {
    card.writeResults(bytes);
    card.window().AutoRecord_Click();
    return card.h.services.dialogs.messagePrompts();
}

// Imports `bytes` as the card's results file by the menu command: its one message lists
// `findings`, as a warning.
inline void expectFindings(ResultsCard& card, const std::string& bytes,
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
inline std::string finding(int race, int line, const std::string& text) {
    return "Race " + std::to_string(race) + ", line " + std::to_string(line) + ": " + text;
}

// The finding of a file that ends inside race `race`'s results, in its line `line`, cut short
// to `text`.
inline std::string cutShort(int race, int line, const std::string& text) {
    return finding(
        race, line,
        "the file ends inside the race's results, in a line cut short: \"" + text + "\".");
}

// The finding of a file that ends inside race `race`'s results after its line `line`, while
// later races of the card are missing.
inline std::string endsAfterLine(int race, int line) {
    return finding(race, line,
                   "the file ends inside the race's results, after this line, so its payoff "
                   "lines may be cut too.");
}

// The finding of the line `line` of race `race`, read as its finisher `place` ("winner", "third
// finisher") while it is no finish line.
inline std::string misreadAs(int race, int line, const std::string& place) {
    return finding(race, line,
                   "a finish line is missing or joined with the next; this line was read as the " +
                       place + ".");
}

// The finding of the line `line` of race `race` (0: of no race of the card), `text`, which holds
// TAB characters.
inline std::string tabIn(int race, int line, std::string text) {
    std::replace(text.begin(), text.end(), '\t', '?');
    const std::string holds =
        "TAB characters, where a results file holds blanks: \"" + text + "\".";
    if (race == 0) return "Line " + std::to_string(line) + " holds " + holds;
    return finding(race, line, "the line holds " + holds);
}

// The finding of another race's results beginning at the line `line` of race `race`, with no
// race line before them: they are left out, and the race keeps its own.
inline std::string otherRacesResults(int race, int line) {
    return finding(race, line,
                   "another race's results begin at this line, with no race line before them (its "
                   "race line may be lost): they were left out, up to the next race line, and the "
                   "race keeps its own.");
}

// The finding of race `race`, which has no finish, at its first line of results `line`, `text`.
inline std::string noFinish(int race, int line, const std::string& text) {
    return finding(race, line,
                   "the race's results begin at this line, but hold no finish block the import "
                   "reads (a \"PRG\" line followed by the three finish lines), so its finish was "
                   "lost: \"" +
                       text + "\".");
}

// The finding of the line `line` of race `race`, `text`, which joins two payoff lines (quoted
// to its first 60 characters, as a message quotes a long line).
inline std::string joinedAt(int race, int line, const std::string& text) {
    return finding(race, line,
                   "two payoff lines are joined in this line (a line end is lost), and no payoff "
                   "was read from it: \"" +
                       (text.size() > 60 ? text.substr(0, 60) + "..." : text) + "\".");
}

// The races of the demo card, labelled 1 to 10.
inline const std::vector<std::string> kDemoLabels = {"1", "2", "3", "4", "5",
                                                     "6", "7", "8", "9", "10"};

// A line with its letters made small.
inline std::string inSmallLetters(const std::string& line) {
    std::string lower = line;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// The bytes with each payoff's word "paid" written as `paid` ("PAID").
inline std::string withPaidAs(std::string bytes, const std::string& paid) {
    for (std::size_t at = bytes.find(" paid "); at != std::string::npos;
         at = bytes.find(" paid ", at))
        bytes.replace(at + 1, 4, paid);
    return bytes;
}

// The plain sample with its first `from` replaced by `to`.
inline std::string plainWith(const std::string& from, const std::string& to) {
    std::string bytes = ResultsCard::caseBytes("layout-a-plain");
    const std::size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) bytes.replace(at, from.size(), to);
    return bytes;
}

// The bytes cut just after the first `text` (after `from`).
inline std::string cutAfter(const std::string& bytes, const std::string& text,
                            std::size_t from = 0) {
    const std::size_t at = bytes.find(text, from);
    EXPECT_NE(at, std::string::npos) << text;
    return bytes.substr(0, at + text.size());
}

// The bytes cut after the `count`-th line end (CR LF) from the first `text`.
inline std::string cutAfterLines(const std::string& bytes, const std::string& text, int count) {
    std::size_t at = bytes.find(text);
    EXPECT_NE(at, std::string::npos) << text;
    for (int k = 0; k < count && at != std::string::npos; ++k) at = bytes.find("\r\n", at) + 2;
    return bytes.substr(0, at);
}

// The bytes without their lines that begin with `start`.
inline std::string withoutLinesStarting(const std::string& bytes, const std::string& start) {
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
inline std::string plainCutAfter(const std::string& text) {
    return cutAfter(ResultsCard::caseBytes("layout-a-plain"), text);
}

// The bytes with each line (ended by CR LF) that `inLine` picks changed by `change`.
inline std::string changeLines(const std::string& bytes,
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
inline std::string tabbed(const std::string& bytes,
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

inline bool everyLine(const std::string&) {
    return true;
}

// The finish lines of a results file: those that begin with a program number.
inline bool finishLine(const std::string& line) {
    return !line.empty() && line[0] >= '0' && line[0] <= '9';
}

// The payoff lines of a results file: those that begin with the stake.
inline bool payoffLine(const std::string& line) {
    return line.starts_with('$');
}

// The bytes with `tail` after the text of each line that `inLine` picks, as a page copied from
// a browser or a PDF keeps blanks at the ends of its lines.
inline std::string withLineTails(
    const std::string& bytes, const std::string& tail,
    const std::function<bool(const std::string&)>& inLine = everyLine) {
    return changeLines(bytes, inLine, [&](const std::string& line) { return line + tail; });
}

// The bytes with each blank of the lines that `inLine` picks written as `blank`: a page copied
// from a browser writes a non-breaking space for a blank, as one byte or as UTF-8's two.
inline std::string blanksAs(const std::string& bytes, const std::string& blank,
                            const std::function<bool(const std::string&)>& inLine = everyLine) {
    return changeLines(bytes, inLine, [&](const std::string& line) {
        std::string out;
        for (char c : line) out += c == ' ' ? blank : std::string(1, c);
        return out;
    });
}

// Every result table that an import of a ten-race card fills is the same in `a` as in `b`.
inline void expectSameResults(app::Form1& a, app::Form1& b, const std::string& what) {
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

// The first of `count` lines from the line that begins `text`: the bytes without them.
inline std::string withoutLines(const std::string& bytes, const std::string& text, int count = 1) {
    const std::size_t from = bytes.find(text);
    EXPECT_NE(from, std::string::npos) << text;
    std::size_t to = from;
    for (int k = 0; k < count && to != std::string::npos; ++k) to = bytes.find("\r\n", to) + 2;
    return bytes.substr(0, from) + bytes.substr(to);
}

// The bytes with the first `from` after the first `after` replaced by `to`.
inline std::string replacedAfter(std::string bytes, const std::string& after,
                                 const std::string& from, const std::string& to) {
    const std::size_t at = bytes.find(from, bytes.find(after));
    EXPECT_NE(at, std::string::npos) << after << " / " << from;
    return at == std::string::npos ? bytes : bytes.replace(at, from.size(), to);
}

// The bytes without the `count` lines from the first line that begins `text` after `after`.
inline std::string withoutLinesAfter(const std::string& bytes, const std::string& after,
                                     const std::string& text, int count) {
    const std::size_t from = bytes.find(after);
    EXPECT_NE(from, std::string::npos) << after;
    return bytes.substr(0, from) + withoutLines(bytes.substr(from), text, count);
}

// The lines of a file ended by CR LF, and the bytes of lines, each ended by CR LF (the last
// one too when `lastLineEnd`).
inline std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    for (std::size_t from = 0; from < bytes.size();) {
        const std::size_t end = std::min(bytes.find("\r\n", from), bytes.size());
        lines.push_back(bytes.substr(from, end - from));
        from = end + 2;
    }
    return lines;
}
inline std::string bytesOf(const std::vector<std::string>& lines, bool lastLineEnd = true) {
    std::string bytes;
    for (std::size_t k = 0; k < lines.size(); ++k)
        bytes += lines[k] + (k + 1 < lines.size() || lastLineEnd ? "\r\n" : "");
    return bytes;
}

// The index of the race line of race `race` ("Race: 4 ...") in `lines`.
inline std::size_t raceLineOf(const std::vector<std::string>& lines, int race) {
    const std::string start = "Race: " + std::to_string(race) + " ";
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (lines[k].starts_with(start)) return k;
    ADD_FAILURE() << "no race " << race;
    return 0;
}

// The lines without race `race`'s block: its race line, its results and the empty line before
// it, as a file that holds nothing of the race.
inline std::vector<std::string> withoutRaceBlock(std::vector<std::string> lines, int race) {
    const std::size_t from = raceLineOf(lines, race) - 1;
    std::size_t to = from + 1;
    while (to < lines.size() && !lines[to].empty() && !lines[to].starts_with("REFUNDS")) ++to;
    lines.erase(lines.begin() + static_cast<long>(from), lines.begin() + static_cast<long>(to));
    return lines;
}

}  // namespace damagedresults
