// Tools > "Auto Record Payoffs" on a results page saved with the lines a real page holds besides
// the results: notes, legends, pools and carryovers, conditions, scratch and coupling notes,
// field lists, bets the program does not read, footers. Each, put where a page holds it, in any
// letter case and with its blanks written as non-breaking spaces, gives no message and the same
// results as the page without it. Every check of the import must pass this table.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "results/DamagedResults.h"
#include "results/ResultsCard.h"
#include "tools/DemoCard.h"
#include "vb/Text.h"

namespace {

using damagedresults::blanksAs;
using damagedresults::bytesOf;
using damagedresults::expectSameResults;
using damagedresults::kDemoLabels;
using damagedresults::lacksMessage;
using damagedresults::linesOf;
using damagedresults::messagesOfImport;
using damagedresults::raceLineOf;
using resultscard::ResultsCard;

// Where a page holds a line.
enum class Where {
    Above,     // after the date line, before the first race line
    Before,    // in a race, between its race line and its "PRG" line
    Between,   // in a race, between its last finish line and its first payoff line
    After,     // in a race, after its payoff lines, before the empty line that ends its block
    Last,      // the file's last line, after the last race's block
    Upcoming,  // under the race line of a race not yet run, in a file of the day's first races
};

struct PageLine {
    Where where;
    std::string line;
};

// The sound lines of a results page, each where a page holds it.
const std::vector<PageLine> kPageLines = {
    {Where::Above, "Evening Program - Harness Racing"},
    {Where::Above, "Track condition fast, temperature 41 degrees"},
    {Where::Above, "$2 minimum on Win, Place and Show"},
    {Where::Above, "$0.20 PICK SIX CARRYOVER INTO TODAY $18,420"},
    {Where::Above, "$0.50 PICK FIVE GUARANTEED $20,000 POOL TODAY"},
    {Where::Above, "Super Hi-5 jackpot carryover $7,215.60"},
    {Where::Above, "PGM   HORSE   DRIVER   TRAINER"},
    {Where::Above, "DH = dead heat, SCR = scratched"},
    {Where::Above, "$0.20 PICK SIX CARRYOVER $12,345"},
    {Where::Above, "$1.00 SUPERFECTA AVAILABLE IN RACES 5 AND 10"},
    {Where::Above, "PGM = program number, DH = dead heat"},
    {Where::Above, "10 RACES   TOTAL HANDLE 1,234,567.89"},
    {Where::Above, "CARRYOVERS"},
    {Where::Above, "5     PICK 4     1,234.00  0.00  1,234.00"},
    {Where::Above, "$0.50 PICK FIVE (RACES 3-7) GUARANTEED $20,000 POOL"},
    {Where::Above, "$1.00 SUPERFECTA AVAILABLE IN RACES 5-10"},
    {Where::Before, "Scratched - 6 Moonlight Dancer (vet)"},
    {Where::Before, "PGM 6 SCRATCHED BY JUDGES"},
    {Where::Before, "PGM 7 SCRATCHED - VET"},
    {Where::Before, "3 YEAR OLD FILLIES, NW 2 RACES"},
    {Where::Before, "3 YEAR OLD COLTS AND GELDINGS  PURSE 12,000.00"},
    {Where::Before, "1 and 1A coupled"},
    {Where::Before, "Pgms 2 and 2A entry"},
    {Where::Before, "PGMS 1 AND 1A COUPLED"},
    {Where::Before, "2 YEAR OLD PACE  PURSE  12,500.00  7,500.00  5,000.00"},
    {Where::Before, "PGM  HORSE                 ML    ODDS"},
    {Where::Before, "5    SILVER ANGEL          3.00  4.00"},
    {Where::Before, "PRG 3 SCRATCHED - VET"},
    {Where::Between, "Also ran 6, 1, 8, 2"},
    {Where::Between, "DH - dead heat"},
    {Where::Between, "Winner bay gelding, 4, owned by Pine Hill Stable"},
    {Where::Between, "Purse $12,000.00"},
    {Where::Between, "Claimed 5 Silver Arrow for $7,500"},
    {Where::Between, "Official"},
    {Where::Between, "Disqualified #4 placed 5th"},
    {Where::After, "$2.00 QUINELLA 4-7 paid $6.70"},
    {Where::After, "$0.20 HI-5 4-9-3-1-6 paid $9.00"},
    {Where::After, "$1.00 Pick 4 pool $61,778"},
    {Where::After, "$2.00 Daily Double pool $8,140"},
    {Where::After, "Exacta pool $21,345   Trifecta pool $18,113"},
    {Where::After, "$1.00 Tri-Super 4-7-9 / 2-8-5-1 paid $412.30"},
    {Where::After, "$1.00 TRI-SUPER 4-7-9 / 2-8-5-1 paid $412.30"},
    {Where::After, "$0.20 SUPER HI-5 4-9-3-1-6 JACKPOT CARRYOVER $3,410"},
    {Where::After, "$2.00 Exacta carryover $2,040"},
    {Where::After, "Pgm 8 declared a non-starter, refund on all wagers"},
    {Where::After, "Jackpot carryover $4,512.80 (Super Hi-5)"},
    {Where::After, "Pgm 7 scratched (vet)"},
    {Where::After, "$1.00 Pick 4 Carryover $1,234"},
    {Where::After, "$1.00 Trifecta pool $12,345"},
    {Where::After, "$2.00 Exacta carryover $1,234"},
    {Where::After, "$1.00 Tri-Super 5-8-7 / 1-2-3-4 paid $1,234.50"},
    {Where::After, "WINNER"},
    {Where::After, "5    SILVER ANGEL                  10.00      4.80      3.60"},
    {Where::After, "PGM  WIN POOL    PLACE POOL   SHOW POOL"},
    {Where::After, "5    12,345.00   6,789.00     3,210.00"},
    {Where::After, "PGM  HORSE                 ML    ODDS"},
    {Where::After, "5    SILVER ANGEL          3.00  4.00"},
    {Where::After, "$0.20 Pick Six 6/2/3/6/1/4 No Winning Tickets"},
    {Where::After, "$2.00 Exacta 2-4-6 No Winning Tickets"},
    {Where::After, "$0.50 Pick 5 2/3/6/1/4 Carryover $1,234.00"},
    {Where::After, "$1.00 Trifecta 5-8-7 refunded"},
    {Where::After, "$1.00 TRI-SUPERFECTA 4-7-9 / 2-8-5-1 paid $412.30"},
    {Where::After, "$2.00 DOUBLE RACES 1-2 POOL $8,140"},
    {Where::Last, "Attendance 2,314"},
    {Where::Last, "10 races, total handle $1,234,567.00"},
    {Where::Last, "Copyright 2025, all rights reserved"},
    {Where::Last, "End of results"},
    {Where::Last, "10 RACES   TOTAL HANDLE 1,234,567.89"},
    {Where::Last, "MUTUEL POOLS"},
    {Where::Last, "RACE  WIN        PLACE       SHOW        EXACTA"},
    {Where::Last, "1        12,345.00    6,789.00    3,210.00     45,678.00"},
    {Where::Last, "RACES  ON-TRACK      SIMULCAST       TOTAL"},
    {Where::Last, "10     234,567.89    1,000,000.00    1,234,567.89"},
    {Where::Last, "SUMMARY OF WINNERS"},
    {Where::Last, "1   4    VELVET BARON Z     7.80    3.80    3.20"},
    {Where::Upcoming, "3 YEAR OLD FILLIES, NW 2 RACES"},
    {Where::Upcoming, "3 YEAR OLD COLTS AND GELDINGS  PURSE 12,000.00"},
    {Where::Upcoming, "PGM   HORSE   DRIVER   TRAINER"},
    {Where::Upcoming, "PGM  HORSE  DRIVER  ODDS"},
    {Where::Upcoming, "$0.20 PICK SIX CARRYOVER $12,345"},
    {Where::Upcoming, "PGM  HORSE                 ML    ODDS"},
    {Where::Upcoming, "5    SILVER ANGEL          3.00  4.00"},
    {Where::Upcoming, "$0.50 PICK FIVE (RACES 3-7) GUARANTEED $20,000 POOL"},
};

// A field list under its header, as a page shows the entries of a race not yet run, their odds
// in either form.
const std::vector<std::string> kFieldList = {"PGM  HORSE  DRIVER  ODDS",
                                             "1  SKY EXPRESS       J SMITH     7.20",
                                             "2  ROYAL CHARM       T JONES     5-2"};

// The index at which a line put `where` in race `race` of `lines` stands.
std::size_t placeOf(const std::vector<std::string>& lines, Where where, int race) {
    switch (where) {
        case Where::Above:
            return 2;
        case Where::Before:
            return raceLineOf(lines, race) + 1;
        case Where::Between:
            return raceLineOf(lines, race) + 5;
        case Where::After: {
            std::size_t k = raceLineOf(lines, race) + 5;
            while (k < lines.size() && lines[k].starts_with('$')) ++k;
            return k;
        }
        case Where::Last:
        case Where::Upcoming:
            return lines.size();
    }
    return lines.size();
}

// The shapes a page gives a line in: its letters as they are, in capitals or small, and its
// blanks (and every other blank of the file) as non-breaking spaces.
struct Shape {
    const char* name;
    std::function<std::string(const std::string&)> line;
    std::function<std::string(const std::string&)> file;
};
const std::vector<Shape>& shapes() {
    static const auto same = [](const std::string& text) { return text; };
    static const std::vector<Shape> all = {
        {"as written", same, same},
        {"in capitals", [](const std::string& l) { return vb::UCase(l); }, same},
        {"in small letters", [](const std::string& l) { return vb::LCase(l); }, same},
        {"blanks as UTF-8 non-breaking spaces", same,
         [](const std::string& b) { return blanksAs(b, "\xC2\xA0"); }},
        {"blanks as non-breaking spaces", same,
         [](const std::string& b) { return blanksAs(b, "\xA0"); }},
    };
    return all;
}

TEST(DamagedResultsFile, EveryLineAPageHoldsBesidesItsResultsIsReadPastInSilence) {
    const std::string results = demo::demoResults(demo::demoCard());
    const std::vector<std::string> lines = linesOf(results);
    ResultsCard bare(kDemoLabels, "NFLD_20240615.pmd");
    ASSERT_EQ(messagesOfImport(bare, results), std::vector<std::string>{});
    // The page without the refund lines that the scratch command appends to the file.
    ResultsCard bareWithoutRefunds(kDemoLabels, "NFLD_20240615.pmd");
    ASSERT_EQ(messagesOfImport(bareWithoutRefunds, bytesOf({lines.begin(), lines.end() - 1})),
              std::vector<std::string>{});
    // The day's first five races, race 6's line and what stands under it.
    const std::vector<std::string> firstFive(lines.begin(), lines.begin() + raceLineOf(lines, 6));
    std::vector<std::string> upcoming = firstFive;
    upcoming.push_back("Race: 6   Pace   1 Mile");
    ResultsCard bareUpcoming(kDemoLabels, "NFLD_20240615.pmd");
    messagesOfImport(bareUpcoming, bytesOf(upcoming));

    for (const PageLine& page : kPageLines) {
        for (const Shape& shape : shapes()) {
            const std::string line = shape.line(page.line);
            if (page.where == Where::Upcoming) {
                std::vector<std::string> with = upcoming;
                with.push_back(line);
                for (const bool lastLineEnd : {true, false}) {
                    const std::string what = page.line + ", " + shape.name +
                                             (lastLineEnd ? "" : ", no line end after it");
                    ResultsCard card(kDemoLabels, "NFLD_20240615.pmd");
                    EXPECT_EQ(
                        messagesOfImport(card, shape.file(bytesOf(with, lastLineEnd))),
                        std::vector<std::string>{lacksMessage(card, "races 6, 7, 8, 9 and 10")})
                        << what;
                    expectSameResults(card.window(), bareUpcoming.window(), what);
                }
                continue;
            }
            // In race 3 and in the last race; the file's last line with and without its line
            // end, after the refund lines and right after the last race's payoffs.
            const std::vector<int> races = {3, 10};
            for (const int race : races) {
                for (const bool withRefunds : {true, false}) {
                    std::vector<std::string> with = lines;
                    if (!withRefunds) with.pop_back();
                    with.insert(with.begin() + static_cast<long>(placeOf(with, page.where, race)),
                                line);
                    // With and without a line end after it, when it is the file's last line.
                    const bool last = with.back() == line;
                    for (const bool lastLineEnd : {true, false}) {
                        if (!lastLineEnd && !last) break;
                        const std::string what = page.line + ", " + shape.name + ", race " +
                                                 std::to_string(race) +
                                                 (withRefunds ? "" : ", no refunds") +
                                                 (lastLineEnd ? "" : ", no line end after it");
                        ResultsCard card(kDemoLabels, "NFLD_20240615.pmd");
                        EXPECT_EQ(messagesOfImport(card, shape.file(bytesOf(with, lastLineEnd))),
                                  std::vector<std::string>{})
                            << what;
                        expectSameResults(card.window(),
                                          (withRefunds ? bare : bareWithoutRefunds).window(), what);
                    }
                    // The line can be the file's last only after the last race's payoffs.
                    if (page.where != Where::Last && (page.where != Where::After || race != 10))
                        break;
                }
                if (page.where == Where::Above || page.where == Where::Last) break;
            }
        }
    }
    // A field list under its header, above the first race and under a race not yet run.
    for (const Shape& shape : shapes()) {
        std::vector<std::string> above = lines;
        above.insert(above.begin() + 2, kFieldList.begin(), kFieldList.end());
        ResultsCard card(kDemoLabels, "NFLD_20240615.pmd");
        EXPECT_EQ(messagesOfImport(card, shape.file(bytesOf(above))), std::vector<std::string>{})
            << shape.name;
        expectSameResults(card.window(), bare.window(), shape.name);

        std::vector<std::string> field = upcoming;
        field.insert(field.end(), kFieldList.begin(), kFieldList.end());
        ResultsCard first(kDemoLabels, "NFLD_20240615.pmd");
        EXPECT_EQ(messagesOfImport(first, shape.file(bytesOf(field))),
                  std::vector<std::string>{lacksMessage(first, "races 6, 7, 8, 9 and 10")})
            << shape.name;
    }
}

}  // namespace
