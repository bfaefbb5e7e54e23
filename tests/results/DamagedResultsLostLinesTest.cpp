// Tools > "Auto Record Payoffs" on a results file that has lost lines: a finish line lost or
// joined with the next, a race line or a finish header lost, races given out of order and cut
// inside one. The message names the line that took the lost one's place, and never tells a race
// whose results the file holds that it has no result yet, on every kind of card.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/Form1.h"
#include "forms/Dialogs.h"
#include "results/DamagedResults.h"
#include "results/ResultsCard.h"
#include "tools/DemoCard.h"

namespace {

using damagedresults::cutAfterLines;
using damagedresults::endsAfterLine;
using damagedresults::expectFindings;
using damagedresults::kDemoLabels;
using damagedresults::lacksMessage;
using damagedresults::messagesOfImport;
using damagedresults::misreadAs;
using damagedresults::noFinish;
using damagedresults::otherRacesResults;
using damagedresults::replacedAfter;
using damagedresults::withLineTails;
using damagedresults::withoutLines;
using damagedresults::withoutLinesAfter;
using damagedresults::withoutLinesStarting;
using resultscard::ResultsCard;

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
          otherRacesResults(1, 9)}},
    };
    for (const auto& c : cases) {
        ResultsCard card;
        expectFindings(card, c.bytes, c.findings, c.what);
    }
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
         {lacks4, otherRacesResults(3, 32)}},
        {"race 4's race line and the empty line before it lost",
         replacedAfter(results, "", "\r\n\r\nRace: 4   Pace   1 Mile\r\n", "\r\n"),
         {lacks4, otherRacesResults(3, 31)}},
        {"race 4's race line lost, its header written PGM",
         replacedAfter(withoutLines(results, "Race: 4"), "$0.20 SUPERFECTA 7-3", "PRG", "PGM"),
         {lacks4, otherRacesResults(3, 32)}},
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
         {lacks4, noFinish(4, 33, "  " + header)}},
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
          "Race 1A, line 10: another race's results begin at this line, with no race line before "
          "them (its race line may be lost): they were left out, up to the next race line, and "
          "the race keeps its own."}},
        {"a card of 23 races without race 23's line",
         labels23,
         "NFLD_20191018.pmd",
         0,
         withoutLines(day23, "Race: 23"),
         // Race 23's header takes its lost line's place, 7 lines a race from line 4.
         {"The file holds no result for race 23.", otherRacesResults(22, 4 + 22 * 7)}},
    };
    for (const auto& c : cases) {
        ResultsCard card(c.labels, c.cardFileName, c.tableRaces);
        expectFindings(card, c.bytes, c.findings, c.what);
    }
}

}  // namespace

namespace {

using damagedresults::bytesOf;
using damagedresults::expectSameResults;
using damagedresults::joinedAt;
using damagedresults::linesOf;
using damagedresults::plainWith;
using damagedresults::raceLineOf;
using damagedresults::withoutRaceBlock;

// A race keeps its own results: where another race's begin in them with no race line before
// them (a second finish, a header that opens one; or, the header lost too, the lost race's exacta,
// whose combination is not the race's finish), nothing more is stored into the race up to the
// next race line, and the lost race is named in the warning. The lost race's finish lines without
// their header are passed over. The tables are those of the file that holds nothing of the lost
// race.
TEST(DamagedResultsFile, ARaceKeepsItsOwnResultsWhereAnotherRacesBeginWithoutARaceLine) {
    const std::vector<std::string> lines = linesOf(demo::demoResults(demo::demoCard()));
    const struct {
        const char* what;
        // The lines without the lost ones, and the index of the line where the lost race's
        // results begin.
        std::function<std::pair<std::vector<std::string>, std::size_t>(int)> lose;
    } losses[] = {
        // The exacta follows the three finish lines.
        {"its race line and its PRG line lost",
         [&](int race) {
             std::vector<std::string> with = lines;
             const std::size_t at = raceLineOf(with, race);
             with.erase(with.begin() + static_cast<long>(at),
                        with.begin() + static_cast<long>(at) + 2);
             return std::pair(with, at + 3);
         }},
        {"its race line's colon and its PRG line lost",
         [&](int race) {
             std::vector<std::string> with = lines;
             const std::size_t at = raceLineOf(with, race);
             with[at] = "Race " + std::to_string(race) + "   Pace   1 Mile";
             with.erase(with.begin() + static_cast<long>(at) + 1);
             return std::pair(with, at + 4);
         }},
        {"its race line's colon lost",
         [&](int race) {
             std::vector<std::string> with = lines;
             const std::size_t at = raceLineOf(with, race);
             with[at] = "Race " + std::to_string(race) + "   Pace   1 Mile";
             return std::pair(with, at + 1);
         }},
        // Its header, right before the second's line, opens a finish all the same.
        {"its race line and its winner's line lost",
         [&](int race) {
             std::vector<std::string> with = lines;
             const std::size_t at = raceLineOf(with, race);
             with.erase(with.begin() + static_cast<long>(at) + 2);
             with.erase(with.begin() + static_cast<long>(at));
             return std::pair(with, at);
         }},
        {"its race line lost",
         [&](int race) {
             std::vector<std::string> with = lines;
             const std::size_t at = raceLineOf(with, race);
             with.erase(with.begin() + static_cast<long>(at));
             return std::pair(with, at);
         }},
    };
    for (const int race : {2, 4, 6, 10}) {
        ResultsCard without(kDemoLabels, "NFLD_20240615.pmd");
        messagesOfImport(without, bytesOf(withoutRaceBlock(lines, race)));
        for (const auto& loss : losses) {
            const auto [damaged, begins] = loss.lose(race);
            for (const std::string lineEnd : {"\r\n", "\n", "\r"}) {
                const std::string what = "race " + std::to_string(race) + ", " + loss.what + ", " +
                                         testing::PrintToString(lineEnd);
                ResultsCard card(kDemoLabels, "NFLD_20240615.pmd");
                expectFindings(card, resultscard::withLineEnds(bytesOf(damaged), lineEnd),
                               {"The file holds no result for race " + std::to_string(race) + ".",
                                otherRacesResults(race - 1, static_cast<int>(begins) + 1)},
                               what);
                expectSameResults(card.window(), without.window(), what);
            }
        }
    }
}

// A second finish named once, whatever else its first line holds: a header in small letters; and
// in the block of a race that no race table holds, whose results are left out with it.
TEST(DamagedResultsFile, AnotherRacesResultsAreNamedOnceWhereTheyBegin) {
    const std::vector<std::string> lines = linesOf(demo::demoResults(demo::demoCard()));
    {
        std::vector<std::string> with = lines;
        const std::size_t at = raceLineOf(with, 4);
        with.erase(with.begin() + static_cast<long>(at));
        with[at] = "Prg Horse                       Win    Place     Show";
        ResultsCard card(kDemoLabels, "NFLD_20240615.pmd");
        expectFindings(card, bytesOf(with),
                       {"The file holds no result for race 4.",
                        otherRacesResults(3, static_cast<int>(at) + 1)},
                       "race 4's line lost, its header in small letters");
    }
    // Race 2's block named as no race's, and race 3's line lost in it.
    const std::string bytes = withoutLines(plainWith("Race: 2", "RACE: 99"), "Race: 3");
    ResultsCard card;
    expectFindings(card, bytes,
                   {"The file holds no result for races 2 and 3.",
                    "Line 13 names no race of the card's race table, and its results were left "
                    "out: \"RACE: 99   Trot   1 Mile\".",
                    "Line 22 heads a second finish block in the results of a race the card leaves "
                    "out, with no race line before it: the next race's line may be lost, and its "
                    "results were left out."},
                   "a block of race 99 holding race 3's");
}

// Two payoff lines joined by a lost line end give no bet a price: the line is named, and each
// payoff slot keeps what it held, as it would were both lines lost.
TEST(DamagedResultsFile, TwoPayoffLinesJoinedInOneAreNamedAndGiveNoPayoff) {
    const struct {
        const char* what;
        std::string from;
        std::string to;
        std::vector<int> slots;  // the Payoff slots of race 1 that keep their old text
        bool fourthKept;         // whether the fourth finisher keeps its old text
    } cases[] = {
        {"the exacta joined with the trifecta",
         "$2.00 EXACTA 5-3 paid $61.20\r\n$1.00 TRIFECTA",
         "$2.00 EXACTA 5-3 paid $61.20$1.00 TRIFECTA",
         {7, 8},
         false},
        {"the exacta cut and joined with a double's end",
         "$2.00 EXACTA 5-3 paid $61.20",
         "$2.00 EXACTA 5-3 paid $61. 2/9 paid $4.80",
         {7},
         false},
        {"the trifecta joined with the superfecta",
         "$1.00 TRIFECTA 5-3-1 paid $245.60\r\n$0.20",
         "$1.00 TRIFECTA 5-3-1 paid $245.60$0.20",
         {8, 9},
         true},
        {"a Quinella joined with the exacta",
         "$2.00 EXACTA 5-3 paid $61.20",
         "$2.00 QUINELLA 3-5 paid $30.20$2.00 EXACTA 5-3 paid $61.20",
         {7},
         false},
        {"the exacta joined with a Quinella",
         "$2.00 EXACTA 5-3 paid $61.20",
         "$2.00 EXACTA 5-3 paid $61.20 $2.00 QUINELLA 3-5 paid $30.20",
         {7},
         false},
        {"the exacta joined with the trifecta, in small letters",
         "$2.00 EXACTA 5-3 paid $61.20\r\n$1.00 TRIFECTA",
         "$2.00 Exacta 5-3 paid $61.20$1.00 Trifecta",
         {7, 8},
         false},
    };
    for (const auto& c : cases) {
        ResultsCard card;
        app::Form1& w = card.window();
        for (int slot = 7; slot <= 9; ++slot) w.Payoff(1, slot) = "old";
        w.SelRes(1, 8) = "old";
        const std::string bytes = plainWith(c.from, c.to);
        const std::size_t at = bytes.find(c.to);
        const std::string line = bytes.substr(at, bytes.find("\r\n", at) - at);
        expectFindings(card, bytes, {joinedAt(1, 9 + (c.slots.front() - 7), line)}, c.what);
        for (int slot = 7; slot <= 9; ++slot) {
            const bool kept = std::find(c.slots.begin(), c.slots.end(), slot) != c.slots.end();
            if (kept)
                EXPECT_EQ(w.Payoff(1, slot), "old") << c.what << " " << slot;
            else
                EXPECT_NE(w.Payoff(1, slot), "old") << c.what << " " << slot;
        }
        EXPECT_EQ(w.SelRes(1, 8) == "old", c.fourthKept) << c.what;
    }
}

}  // namespace
