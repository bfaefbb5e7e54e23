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
#include "results/PageLines.h"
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
using pagelines::kPageLines;
using pagelines::PageLine;
using pagelines::Where;
using resultscard::ResultsCard;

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
