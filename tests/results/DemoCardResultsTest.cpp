// The demo card's season flow: Start, Auto Record Payoffs fills every race's results and the
// tote board, and Record appends exactly one archive line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/DbfWriter.h"
#include "results/DamagedResults.h"
#include "support/WindowHarness.h"
#include "tools/DemoCard.h"

namespace {

TEST(DemoCardResults, TheDemoCardsResultsFileIsImportedWhole) {
    testsupport::WindowHarness h;
    demo::writeDemoCard(h.root.path());
    app::Form1& w = h.load();
    w.Command1_Click();
    ASSERT_EQ(w.CardFileName, "NFLD_20240615.pmd");
    ASSERT_EQ(w.RaceCount, 10);

    const std::size_t startMessages = h.services.dialogs.messagePrompts().size();
    EXPECT_TRUE(startMessages <= 1u);  // the Start run's hint only
    w.AutoRecord_Click();
    EXPECT_EQ(h.services.dialogs.messagePrompts().size(), startMessages);  // a sound file
    for (int r = 1; r <= 10; ++r) {
        for (int slot = 5; slot <= 8; ++slot) EXPECT_FALSE(w.SelRes(r, slot).empty()) << r;
        for (int slot = 1; slot <= 9; ++slot) EXPECT_GT(std::stod(w.Payoff(r, slot)), 0) << r;
    }
    // Race 1 on the tote board.
    EXPECT_EQ(w.Text56(4).Text, "4 ");
    EXPECT_EQ(w.Text57(1).Text, "5.60");
    EXPECT_EQ(w.Text57(9).Text, "214.38");
    // The dead heat for win in race 6, the refund in race 4.
    EXPECT_EQ(w.WinLineCount(6), 2);
    EXPECT_EQ(w.SelRes(6, 6), "7 ");
    EXPECT_EQ(w.Payoff(6, 20), "  9.40");
    EXPECT_EQ(w.Payoff(4, 10), "  6");
    // The daily double ending in race 2 and the pick 4 over races 6 to 9.
    EXPECT_EQ(w.ExoticPayoff(2, 2), "38.40");
    EXPECT_EQ(w.LegWinner(1, 1), "4");
    EXPECT_EQ(w.LegWinner(2, 1), "2 ");
    EXPECT_EQ(w.ExoticPayoff(9, 4), "1,234.50");
    EXPECT_EQ(w.LegWinner(6, 1), "4");
    EXPECT_EQ(w.LegWinner(6, 2), "7");
    EXPECT_EQ(w.LegWinner(7, 1), "3");
    EXPECT_EQ(w.LegWinner(8, 1), "9");
    EXPECT_EQ(w.LegWinner(9, 1), "6 ");

    // The summary's rows as it fills them (its own scoring is not needed for Record's line).
    forms::FlexGrid& grid = w.MSFlexGrid1(0);
    for (int r = 1; r <= 10; ++r) {
        grid.TextMatrix(r, 1) = w.SelRes(r, 1);
        grid.TextMatrix(r, 6) = w.SelRes(r, 5);
        grid.TextMatrix(r, 7) = w.SelRes(r, 6);
    }
    w.Command8.Enabled = true;
    w.Command8_Click();
    const std::string archive = testsupport::WindowHarness::readFile(h.paths.workFile("HRA.ini"));
    EXPECT_EQ(archive.substr(0, 17), " NFLD_20240615 10");
    EXPECT_EQ(archive.find("\r\n"), archive.size() - 2);  // exactly one line
    EXPECT_FALSE(w.Command8.Enabled);
}

// What the demo card records when its results file holds `results`: the messages from the
// import to Record, the two archives, the summary's report and the card file File > Save writes
// after them.
struct Recorded {
    std::vector<std::string> messages;
    std::string archive;
    std::string stars;
    std::string summary;
    std::string cardFile;
};
Recorded recordDemoCardWith(const std::string& results) {
    testsupport::WindowHarness h;
    demo::writeDemoCard(h.root.path());
    app::Form1& w = h.load();
    w.Command1_Click();
    const auto resultsFile = h.paths.cardFile(model::CardFolder::Results, "NFLD_20240615.pmr");
    fixtures::writeFileBytes(resultsFile, results);
    const std::size_t startMessages = h.services.dialogs.messagePrompts().size();
    w.AutoRecord_Click();
    w.SelectionResults_Click();
    if (w.Command8.Enabled.get()) w.Command8_Click();
    w.Save_Click();
    const std::vector<std::string> prompts = h.services.dialogs.messagePrompts();
    return {
        std::vector<std::string>(prompts.begin() + static_cast<long>(startMessages), prompts.end()),
        testsupport::WindowHarness::readFile(h.paths.workFile("HRA.ini")),
        testsupport::WindowHarness::readFile(h.paths.workFile("Stars5.ini")),
        testsupport::WindowHarness::readFile(h.paths.workFile("Todays Results.txt")),
        testsupport::WindowHarness::readFile(
            h.paths.cardFile(model::CardFolder::RaceCards, "NFLD_20240615.pmd"))};
}

// A page saved with blanks (or a TAB) after the text of every line records the same archive
// lines as the page without them, and says nothing.
TEST(DemoCardResults, ResultsWhoseLinesEndInBlanksRecordTheSameArchives) {
    const std::string results = demo::demoResults(demo::demoCard());
    const Recorded bare = recordDemoCardWith(results);
    ASSERT_EQ(bare.messages, std::vector<std::string>{});
    ASSERT_FALSE(bare.archive.empty());
    ASSERT_FALSE(bare.stars.empty());
    for (const std::string tail : {"      ", "\t", "  \t "}) {
        std::string padded;
        for (std::size_t from = 0; from < results.size();) {
            const std::size_t end = results.find("\r\n", from);
            padded += results.substr(from, end - from) + tail + "\r\n";
            from = end + 2;
        }
        const Recorded recorded = recordDemoCardWith(padded);
        EXPECT_EQ(recorded.messages, std::vector<std::string>{}) << testing::PrintToString(tail);
        EXPECT_EQ(recorded.archive, bare.archive) << testing::PrintToString(tail);
        EXPECT_EQ(recorded.stars, bare.stars) << testing::PrintToString(tail);
    }
}

// Lines of a page that pay nothing the import reads, a Super Hi-5 after race 5's superfecta or
// a pool without a winning ticket as the day's last line, record the same summary and archive
// lines as the page without them, and say nothing.
TEST(DemoCardResults, LinesThatPayNothingTheImportReadsRecordTheSameArchives) {
    const std::string results = demo::demoResults(demo::demoCard());
    const std::string superfecta5 = "$0.20 SUPERFECTA 5-8-2-6 paid $388.52\r\n";
    const std::size_t afterRace5 = results.find(superfecta5) + superfecta5.size();
    const std::string day = results.substr(0, results.find("REFUNDS"));
    const struct {
        std::string bare;
        std::string with;
    } cases[] = {
        {results, results.substr(0, afterRace5) + "$0.20 SUPER HI-5 6-3-8-5-1 paid $1,245.60\r\n" +
                      results.substr(afterRace5)},
        {day, day + "$0.20 PICK SIX 5/2/6/1/4/4 NO WINNING TICKETS\r\n"},
        {day, day + "$0.20 PICK SIX 5/2/6/1/4/4 NO WINNING TICKETS"},
    };
    for (const auto& c : cases) {
        const Recorded bare = recordDemoCardWith(c.bare);
        ASSERT_EQ(bare.messages, std::vector<std::string>{});
        ASSERT_FALSE(bare.archive.empty());
        ASSERT_FALSE(bare.summary.empty());
        const Recorded recorded = recordDemoCardWith(c.with);
        const std::string what = c.with.substr(c.with.size() - 60);
        EXPECT_EQ(recorded.messages, std::vector<std::string>{}) << what;
        EXPECT_EQ(recorded.archive, bare.archive) << what;
        EXPECT_EQ(recorded.stars, bare.stars) << what;
        EXPECT_EQ(recorded.summary, bare.summary) << what;
    }
}

// A page copied from a browser, every blank of its finish and payoff lines a non-breaking space
// (UTF-8's two bytes, or one), records the same summary and archive lines as the page with
// blanks, and says nothing.
TEST(DemoCardResults, NonBreakingSpacesForBlanksRecordTheSameArchives) {
    const std::string results = demo::demoResults(demo::demoCard());
    const Recorded bare = recordDemoCardWith(results);
    ASSERT_EQ(bare.messages, std::vector<std::string>{});
    ASSERT_FALSE(bare.archive.empty());
    for (const std::string blank : {"\xC2\xA0", "\xA0"}) {
        const Recorded recorded = recordDemoCardWith(
            damagedresults::blanksAs(results, blank, [](const std::string& line) {
                return damagedresults::finishLine(line) || damagedresults::payoffLine(line);
            }));
        const std::string what = testing::PrintToString(blank);
        EXPECT_EQ(recorded.messages, std::vector<std::string>{}) << what;
        EXPECT_EQ(recorded.archive, bare.archive) << what;
        EXPECT_EQ(recorded.stars, bare.stars) << what;
        EXPECT_EQ(recorded.summary, bare.summary) << what;
    }
}

// A page copied from a browser's table, every finish and payoff line indented by a non-breaking
// space (one byte, or UTF-8's two), records the same summary, archive lines and card file as the
// page without the indent, and says nothing: the winners and their hits are the page's own.
TEST(DemoCardResults, FinishAndPayoffLinesIndentedByANonBreakingSpaceRecordTheSameArchives) {
    const std::string results = demo::demoResults(demo::demoCard());
    const Recorded bare = recordDemoCardWith(results);
    ASSERT_EQ(bare.messages, std::vector<std::string>{});
    ASSERT_FALSE(bare.archive.empty());
    ASSERT_FALSE(bare.summary.empty());
    ASSERT_FALSE(bare.cardFile.empty());
    for (const std::string indent : {"\xA0", "\xC2\xA0"}) {
        const Recorded recorded = recordDemoCardWith(damagedresults::changeLines(
            results,
            [](const std::string& line) {
                return damagedresults::finishLine(line) || damagedresults::payoffLine(line);
            },
            [&](const std::string& line) { return indent + line; }));
        const std::string what = testing::PrintToString(indent);
        EXPECT_EQ(recorded.messages, std::vector<std::string>{}) << what;
        EXPECT_EQ(recorded.archive, bare.archive) << what;
        EXPECT_EQ(recorded.stars, bare.stars) << what;
        EXPECT_EQ(recorded.summary, bare.summary) << what;
        EXPECT_EQ(recorded.cardFile, bare.cardFile) << what;
    }
}

// A page that lost a race's line (with its header, or alone), or joined two payoff lines in one,
// is named in a warning, and records what the page without the lost race's results (or without
// the two payoff lines) records: every other race keeps its own results, in the summary and in
// the archives.
TEST(DemoCardResults, LostAndJoinedLinesRecordWhatThePageWithoutTheirResultsRecords) {
    const std::vector<std::string> lines =
        damagedresults::linesOf(demo::demoResults(demo::demoCard()));
    const auto raceLine = [&](int race) {
        return lines.begin() + static_cast<long>(damagedresults::raceLineOf(lines, race));
    };
    const auto without = [&](auto from, auto to) {
        std::vector<std::string> rest(lines.begin(), from);
        rest.insert(rest.end(), to, lines.end());
        return rest;
    };
    const std::vector<std::string> exactaAndTrifecta1 = {*(raceLine(1) + 5), *(raceLine(1) + 6)};
    std::vector<std::string> joined = without(raceLine(1) + 5, raceLine(1) + 7);
    joined.insert(joined.begin() + (raceLine(1) - lines.begin()) + 5,
                  exactaAndTrifecta1[0] + exactaAndTrifecta1[1]);
    const struct {
        const char* what;
        std::vector<std::string> damaged;
        std::vector<std::string> whole;
        bool race1Whole = true;  // whether race 1's results are all in the damaged page
    } cases[] = {
        {"race 2's race line and header lost", without(raceLine(2), raceLine(2) + 2),
         damagedresults::withoutRaceBlock(lines, 2)},
        {"race 4's race line lost", without(raceLine(4), raceLine(4) + 1),
         damagedresults::withoutRaceBlock(lines, 4)},
        {"race 1's exacta and trifecta joined", joined, without(raceLine(1) + 5, raceLine(1) + 7),
         false},
    };
    const Recorded clean = recordDemoCardWith(damagedresults::bytesOf(lines));
    ASSERT_FALSE(clean.archive.empty());
    for (const auto& c : cases) {
        const Recorded whole = recordDemoCardWith(damagedresults::bytesOf(c.whole));
        ASSERT_FALSE(whole.summary.empty()) << c.what;
        const Recorded damaged = recordDemoCardWith(damagedresults::bytesOf(c.damaged));
        ASSERT_FALSE(damaged.messages.empty()) << c.what;
        EXPECT_TRUE(damaged.messages.front().starts_with("Not all of the results file"))
            << c.what << ": " << damaged.messages.front();
        EXPECT_EQ(damaged.archive, whole.archive) << c.what;
        EXPECT_EQ(damaged.stars, whole.stars) << c.what;
        EXPECT_EQ(damaged.summary, whole.summary) << c.what;
        // Race 1's line of the summary is the one of the page without damage.
        const auto race1 = [](const std::string& summary) {
            const std::size_t at = summary.find(" Race 1 ");
            return at == std::string::npos ? std::string()
                                           : summary.substr(at, summary.find('\n', at) - at);
        };
        if (c.race1Whole) {
            EXPECT_EQ(race1(damaged.summary), race1(clean.summary)) << c.what;
        }
    }
}

// A page's lines besides its results, each where a page holds it (notes, a field list headed like
// a finish, pools and carryovers in any letters, a Tri-Super, a conditions line, a footer), record
// the same summary and archive lines as the page without them, and say nothing.
TEST(DemoCardResults, APagesOtherLinesRecordTheSameArchives) {
    const std::vector<std::string> lines =
        damagedresults::linesOf(demo::demoResults(demo::demoCard()));
    std::vector<std::string> with;
    for (const std::string& line : lines) {
        if (line.starts_with("PRG")) with.push_back("PGM 7 SCRATCHED - VET");
        with.push_back(line);
        if (line.starts_with("Northfield Park")) {
            with.push_back("$0.20 PICK SIX CARRYOVER $12,345");
            with.push_back("$1.00 SUPERFECTA AVAILABLE IN RACES 5 AND 10");
            with.push_back("PGM = program number, DH = dead heat");
            with.push_back("PGM  HORSE  DRIVER  ODDS");
            with.push_back("10 RACES   TOTAL HANDLE 1,234,567.89");
        }
        if (line.starts_with("Race: "))
            with.push_back("3 YEAR OLD COLTS AND GELDINGS  PURSE 12,000.00");
        if (line.starts_with("$0.20 SUPERFECTA")) {
            with.push_back("$1.00 TRIFECTA POOL $12,345");
            with.push_back("$1.00 Trifecta pool $12,345");
            with.push_back("$2.00 EXACTA CARRYOVER $1,234");
            with.push_back("$1.00 Pick 4 Carryover $1,234");
            with.push_back("$1.00 TRI-SUPER 5-8-7 / 1-2-3-4 paid $1,234.50");
            with.push_back("$1.00 Tri-Super 5-8-7 / 1-2-3-4 paid $1,234.50");
            with.push_back("Pgm 7 scratched (vet)");
        }
    }
    with.push_back("10 races, total handle $1,234,567.00");
    const Recorded bare = recordDemoCardWith(damagedresults::bytesOf(lines));
    ASSERT_FALSE(bare.archive.empty());
    const Recorded recorded = recordDemoCardWith(damagedresults::bytesOf(with, false));
    EXPECT_EQ(recorded.messages, std::vector<std::string>{});
    EXPECT_EQ(recorded.archive, bare.archive);
    EXPECT_EQ(recorded.stars, bare.stars);
    EXPECT_EQ(recorded.summary, bare.summary);
}

}  // namespace
