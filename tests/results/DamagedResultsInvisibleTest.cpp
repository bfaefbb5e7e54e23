// Tools > "Auto Record Payoffs" on a results file with what a page copied from a browser or
// turned from a PDF holds and cannot be seen: blanks and TABs at the ends of its lines,
// non-breaking spaces, form feeds. The import reads past them, fills the same tables as from the
// file without them, and says nothing.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "results/DamagedResults.h"
#include "results/ResultsCard.h"
#include "tools/DemoCard.h"

namespace {

using damagedresults::blanksAs;
using damagedresults::changeLines;
using damagedresults::everyLine;
using damagedresults::expectFindings;
using damagedresults::expectSameResults;
using damagedresults::finishLine;
using damagedresults::kDemoLabels;
using damagedresults::messagesOfImport;
using damagedresults::payoffLine;
using damagedresults::plainWith;
using damagedresults::withLineTails;
using resultscard::ResultsCard;
using resultscard::withLineEnds;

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
        plainWith("$2.00 EXACTA 5-3 paid $61.20", "$2.00 EXACTA 5-3 paid $53.50      "));
    card.window().AutoRecord_Click();
    EXPECT_TRUE(card.h.services.dialogs.messages().empty());
    EXPECT_EQ(card.window().Payoff(1, 7), "53.50");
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

// A non-breaking space inside a line is a blank: the columns of a line stand where the user sees
// them, so that the program numbers, prices, payoffs and fourth finishers are read as from the
// file with blanks, in silence.
TEST(DamagedResultsFile, ANonBreakingSpaceInsideALineIsReadAsABlank) {
    const std::string results = demo::demoResults(demo::demoCard());
    ResultsCard bare(kDemoLabels, "NFLD_20240615.pmd");
    ASSERT_EQ(messagesOfImport(bare, results), std::vector<std::string>{});
    const auto resultsLine = [](const std::string& line) {
        return finishLine(line) || payoffLine(line);
    };
    // Replaces the first `from` of a line with `to`.
    const auto first = [](const std::string& from, const std::string& to) {
        return [=](std::string line) {
            const std::size_t at = line.find(from);
            return at == std::string::npos ? line : line.replace(at, from.size(), to);
        };
    };
    // Replaces the last blank of a line with `to`.
    const auto lastBlank = [](const std::string& to) {
        return [=](std::string line) { return line.replace(line.rfind(' '), 1, to); };
    };
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"every blank of the finish and payoff lines as C2 A0",
         blanksAs(results, "\xC2\xA0", resultsLine)},
        {"every blank of the finish and payoff lines as A0",
         blanksAs(results, "\xA0", resultsLine)},
        {"every blank of every line as C2 A0", blanksAs(results, "\xC2\xA0", everyLine)},
        {"a winner's program number followed by A0",
         changeLines(results, finishLine,
                     [](std::string line) { return line.replace(line.find(' '), 1, "\xA0"); })},
        {"a program number followed by C2 A0",
         changeLines(results, finishLine,
                     [](std::string line) { return line.replace(line.find(' '), 1, "\xC2\xA0"); })},
        {"\"paid\" and its price apart by A0",
         changeLines(results, payoffLine, first(" paid $", " paid\xA0$"))},
        {"\"paid\" between two C2 A0",
         changeLines(results, payoffLine, first(" paid ", "\xC2\xA0paid\xC2\xA0"))},
        {"an A0 before each last finish price",
         changeLines(results, finishLine, lastBlank("\xA0"))},
        {"a C2 A0 before each last finish price",
         changeLines(results, finishLine, lastBlank("\xC2\xA0"))},
        {"an A0 after each race line's number",
         changeLines(
             results, [](const std::string& l) { return l.starts_with("Race: "); },
             first("   Pace", "\xA0  Pace"))},
        {"a form feed at the end of every line", withLineTails(results, "\f")},
    };
    for (const auto& c : cases) {
        ResultsCard card(kDemoLabels, "NFLD_20240615.pmd");
        EXPECT_EQ(messagesOfImport(card, c.bytes), std::vector<std::string>{}) << c.what;
        expectSameResults(card.window(), bare.window(), c.what);
    }
}

// The byte A0 that ends another UTF-8 character ("à" is C3 A0, "†" is E2 80 A0) is no
// non-breaking space: a message quotes the character whole, as the program's Windows-1252 writes
// it ("à" is E0, "†" is 86).
TEST(DamagedResultsFile, ACharacterThatEndsInA0IsKeptWhole) {
    const struct {
        std::string ending;
        std::string quoted;
    } cases[] = {
        {"Caf\xC3\xA0", "Caf\xE0"},
        {"\xE2\x80\xA0", "\x86"},
        {"Caf\xC3\xA0   ", "Caf\xE0"},
    };
    for (const auto& c : cases) {
        ResultsCard card;
        const std::string raceLine = "RACE: 99   Pace   1 Mile   " + c.ending;
        expectFindings(card, plainWith("Race: 3   Pace   1 Mile", raceLine),
                       {"The file holds no result for race 3.",
                        "Line 22 names no race of the card's race table, and its results were "
                        "left out: \"RACE: 99   Pace   1 Mile   " +
                            c.quoted + "\"."},
                       c.ending);
    }
}

}  // namespace
