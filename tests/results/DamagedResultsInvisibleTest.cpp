// Tools > "Auto Record Payoffs" on a results file with what a page copied from a browser or
// turned from a PDF holds and cannot be seen: blanks and TABs at the ends of its lines,
// non-breaking spaces, form feeds. The import reads past them, fills the same tables as from the
// file without them, and says nothing.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "results/DamagedResults.h"
#include "results/ResultsCard.h"
#include "tools/DemoCard.h"

namespace {

using damagedresults::everyLine;
using damagedresults::expectSameResults;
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
        plainWith("$2.00 EXACTA 5-3 paid $61.20", "$2.00 EXACTA 4-7 paid $53.50      "));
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

}  // namespace
