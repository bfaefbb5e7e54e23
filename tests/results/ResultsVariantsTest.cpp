// Tools > "Auto Record Payoffs" over every shape of results file that users have. The clean
// results file of each kind of card (ResultsVariants.h) is imported once as it is and then once
// for each file made from it, in one window per card kind:
// - sound files give exactly the clean file's tables and messages: each line a page holds
//   besides its results, where a page holds it; each payoff line written in other words, with a
//   note after its price or its combination in brackets; finish and payoff lines indented by
//   blanks or non-breaking spaces; every blank written as a non-breaking space; a file with
//   accented names saved in Windows-1252; other line ends;
// - damaged files, every single line lost and every two neighbouring lines joined (a lost line
//   end, with and without a blank between), never give a race another race's values, and never
//   lose a value in silence: a race whose values differ is named by the warning, unless no
//   reading can see the loss (a whole payoff or refund line lost, a line the import passes over
//   lost or joined with an empty line).
// Each card kind's failures come in one report that names each variant (its kind, the line and
// its text, what differed, the message), so that it can become a case of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "forms/Dialogs.h"
#include "results/DamagedResults.h"
#include "results/PageLines.h"
#include "results/ResultsCard.h"
#include "results/ResultsVariants.h"

namespace {

using damagedresults::blanksAs;
using damagedresults::bytesOf;
using damagedresults::lacksMessage;
using pagelines::kPageLines;
using pagelines::PageLine;
using pagelines::Where;
using resultsvariants::allowanceOfJoinedLines;
using resultsvariants::allowanceOfLostLine;
using resultsvariants::Baseline;
using resultsvariants::baselineOf;
using resultsvariants::Block;
using resultsvariants::CardKind;
using resultsvariants::cardKinds;
using resultsvariants::cleanVerdict;
using resultsvariants::damagedVerdict;
using resultsvariants::Failures;
using resultsvariants::Importer;
using resultsvariants::inWindows1252;
using resultsvariants::Layout;
using resultsvariants::layoutOf;
using resultsvariants::LineKind;
using resultsvariants::payoffRewrites;
using resultsvariants::quotedText;
using resultsvariants::racesListed;
using resultsvariants::soundVerdict;
using resultsvariants::withoutLine;

// Tables of a page, a heading with its rows (whose rows alone are in kPageLines too): a field
// list with odds, a recap of the winner, pools by horse, carryovers, pools and handle by race, a
// summary of winners.
const struct {
    Where where;
    std::vector<std::string> lines;
} kPageTables[] = {
    {Where::Before,
     {"PGM  HORSE                 ML    ODDS", "5    SILVER ANGEL          3.00  4.00"}},
    {Where::After, {"WINNER", "5    SILVER ANGEL                  10.00      4.80      3.60"}},
    {Where::After,
     {"PGM  WIN POOL    PLACE POOL   SHOW POOL", "5    12,345.00   6,789.00     3,210.00"}},
    {Where::Above, {"CARRYOVERS", "5     PICK 4     1,234.00  0.00  1,234.00"}},
    {Where::Last,
     {"MUTUEL POOLS", "RACE  WIN        PLACE       SHOW        EXACTA",
      "1        12,345.00    6,789.00    3,210.00     45,678.00"}},
    {Where::Last,
     {"RACES  ON-TRACK      SIMULCAST       TOTAL",
      "10     234,567.89    1,000,000.00    1,234,567.89"}},
    {Where::Last, {"SUMMARY OF WINNERS", "1   4    VELVET BARON Z     7.80    3.80    3.20"}},
    {Where::Upcoming,
     {"PGM  HORSE                 ML    ODDS", "5    SILVER ANGEL          3.00  4.00"}},
};

const char* nameOf(Where where) {
    switch (where) {
        case Where::Above:
            return "above the races";
        case Where::Before:
            return "before the PRG line of race";
        case Where::Between:
            return "between the finish and the payoffs of race";
        case Where::After:
            return "after the payoffs of race";
        case Where::Last:
            return "as the file's last line";
        case Where::Upcoming:
            return "under the race line of a race not yet run";
    }
    return "";
}

// The index at which a line put `where` in the block `block` stands.
std::size_t placeIn(const Block& block, Where where) {
    switch (where) {
        case Where::Before:
            return block.header;
        case Where::Between:
            return block.finishEnd;
        default:
            return block.end;
    }
}

// A line of the file as a failure names it: its number (from 1) and its text.
std::string lineNamed(std::size_t index, const std::string& text) {
    return "line " + std::to_string(index + 1) + " " + quotedText(text);
}

// The lines with `put` put before the line at `at`.
std::vector<std::string> withLinesAt(std::vector<std::string> lines, std::size_t at,
                                     const std::vector<std::string>& put) {
    lines.insert(lines.begin() + static_cast<long>(at), put.begin(), put.end());
    return lines;
}

class ResultsFileVariants : public testing::TestWithParam<std::size_t> {
  protected:
    const CardKind kind_ = cardKinds()[GetParam()].make();
};

TEST_P(ResultsFileVariants, SoundFilesGiveTheCleanFilesTablesAndMessages) {
    Importer importer(kind_);
    const std::string file = importer.fileName();
    const Layout layout = layoutOf(kind_.results, kind_.labels);
    const Baseline clean = baselineOf(kind_, importer.import(kind_.results), layout);
    Failures failures(kind_.name);
    failures.check("clean file", "", "the file as it is", cleanVerdict(kind_, clean, file));
    const std::vector<std::string>& lines = layout.lines;
    ASSERT_FALSE(layout.blocks.empty());
    const auto sound = [&](const std::string& kind, const std::string& subject,
                           const std::string& variant, const std::string& bytes,
                           const Baseline& expected) {
        failures.check(kind, subject, variant,
                       soundVerdict(expected, importer.import(bytes), file));
    };

    // The file of the day's first races, whole blocks, and the race line of the next race of
    // the card, not yet run (the first after half the blocks, and after a race of the card):
    // the information that the later races have no result yet.
    std::size_t next = layout.blocks.size() / 2;
    while (next < layout.blocks.size() &&
           (layout.blocks[next].race == 0 ||
            std::none_of(layout.blocks.begin(), layout.blocks.begin() + static_cast<long>(next),
                         [](const Block& b) { return b.race != 0; })))
        ++next;
    ASSERT_LT(next, layout.blocks.size());
    const std::vector<std::string> firstRaces(
        lines.begin(), lines.begin() + static_cast<long>(layout.blocks[next].raceLine) + 1);
    std::vector<std::string> lacking;
    for (const std::string& label : kind_.labels)
        if (std::none_of(layout.blocks.begin(), layout.blocks.begin() + static_cast<long>(next),
                         [&](const Block& b) { return b.label == label; }))
            lacking.push_back(label);
    Baseline upcoming;
    upcoming.clean = importer.import(bytesOf(firstRaces));
    Baseline lacks;
    lacks.clean = {{{lacksMessage(importer.card(), racesListed(lacking)), forms::kInformation}},
                   upcoming.clean.races};
    failures.check("file of the first races", "",
                   "the blocks before " +
                       lineNamed(layout.blocks[next].raceLine, firstRaces.back()) + " and it",
                   soundVerdict(lacks, upcoming.clean, file));

    // Each line of a page, and each table with its heading, where a page holds it.
    const auto pageLines = [&](Where where, const std::vector<std::string>& put) {
        std::string what;
        for (const std::string& line : put) what += (what.empty() ? "" : " + ") + quotedText(line);
        what += std::string(" ") + nameOf(where);
        switch (where) {
            case Where::Above:
                sound("page line", what, what + " (line 3)", bytesOf(withLinesAt(lines, 2, put)),
                      clean);
                break;
            case Where::Before:
            case Where::Between:
            case Where::After:
                for (const Block& block : layout.blocks) {
                    const std::size_t at = placeIn(block, where);
                    const std::vector<std::string> with = withLinesAt(lines, at, put);
                    const std::string variant =
                        what + " " + block.label + " (line " + std::to_string(at + 1) + ")";
                    sound("page line", what, variant, bytesOf(with), clean);
                    if (at == lines.size())
                        sound("page line", what, variant + ", no line end after it",
                              bytesOf(with, false), clean);
                }
                break;
            case Where::Last:
            case Where::Upcoming: {
                const bool last = where == Where::Last;
                const std::vector<std::string>& file = last ? lines : firstRaces;
                const std::vector<std::string> with = withLinesAt(file, file.size(), put);
                const std::string variant =
                    what + " (line " + std::to_string(file.size() + 1) + ")";
                sound("page line", what, variant, bytesOf(with), last ? clean : upcoming);
                sound("page line", what, variant + ", no line end after it", bytesOf(with, false),
                      last ? clean : upcoming);
                break;
            }
        }
    };
    for (const PageLine& page : kPageLines) pageLines(page.where, {page.line});
    for (const auto& table : kPageTables) pageLines(table.where, table.lines);

    // Each payoff line of the races in other words, with a note after its price, or its
    // combination in brackets; and every finish and payoff line indented, one by one and all
    // at once.
    const std::vector<std::pair<const char*, std::string>> indents = {
        {"a blank", " "},
        {"a non-breaking space A0", "\xA0"},
        {"a non-breaking space C2 A0", "\xC2\xA0"}};
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const LineKind kind = layout.info[k].kind;
        if (kind == LineKind::Payoff) {
            for (const auto& rewrite : payoffRewrites()) {
                std::vector<std::string> with = lines;
                with[k] = rewrite.rewrite(lines[k]);
                if (with[k].empty()) continue;
                sound("payoff line in other words",
                      std::string(rewrite.name) + ", " + resultsvariants::wordsOf(lines[k])[1],
                      std::string(rewrite.name) + ", " + lineNamed(k, with[k]), bytesOf(with),
                      clean);
            }
        }
        if (kind != LineKind::Payoff && kind != LineKind::Finisher) continue;
        for (const auto& [name, indent] : indents) {
            std::vector<std::string> with = lines;
            with[k] = indent + lines[k];
            sound("line indented", std::string(name) + ", " + resultsvariants::nameOf(kind),
                  std::string("indented by ") + name + ", " + lineNamed(k, lines[k]), bytesOf(with),
                  clean);
        }
    }
    for (const auto& [name, indent] : indents) {
        std::vector<std::string> with = lines;
        for (std::size_t k = 0; k < lines.size(); ++k)
            if (layout.info[k].kind == LineKind::Payoff ||
                layout.info[k].kind == LineKind::Finisher)
                with[k] = indent + lines[k];
        sound("line indented", "every line",
              std::string("every finish and payoff line indented by ") + name, bytesOf(with),
              clean);
    }

    const auto whole = [&](const std::string& kind, const std::string& variant,
                           const std::string& bytes) {
        sound(kind, variant, variant, bytes, clean);
    };
    // The whole file: its blanks as non-breaking spaces, saved in Windows-1252 (a file with
    // accented names), page breaks of a PDF turned into text, its lines ended by LF or CR alone.
    whole("blanks", "every blank written as A0", blanksAs(kind_.results, "\xA0"));
    whole("blanks", "every blank written as C2 A0", blanksAs(kind_.results, "\xC2\xA0"));
    if (std::any_of(kind_.results.begin(), kind_.results.end(),
                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        whole("Windows-1252", "saved in Windows-1252", inWindows1252(kind_.results));
        whole("Windows-1252", "saved in Windows-1252, every blank written as A0",
              inWindows1252(blanksAs(kind_.results, "\xC2\xA0")));
    }
    for (const LineKind at : {LineKind::Race, LineKind::Payoff}) {
        std::vector<std::string> with = lines;
        for (std::size_t k = 0; k < lines.size(); ++k)
            if (layout.info[k].kind == at) with[k] = "\f" + lines[k];
        const std::string variant = std::string("a form feed before each ") +
                                    (at == LineKind::Race ? "race line" : "payoff line");
        whole("page breaks", variant, bytesOf(with));
    }
    whole("line ends", "lines ended by LF", resultscard::withLineEnds(kind_.results, "\n"));
    whole("line ends", "lines ended by CR", resultscard::withLineEnds(kind_.results, "\r"));

    if (!failures.empty()) ADD_FAILURE() << failures.report();
}

TEST_P(ResultsFileVariants, DamagedFilesKeepEachRacesOwnValuesOrNameTheRace) {
    Importer importer(kind_);
    const std::string file = importer.fileName();
    const Layout layout = layoutOf(kind_.results, kind_.labels);
    const Baseline clean = baselineOf(kind_, importer.import(kind_.results), layout);
    const std::vector<std::string>& lines = layout.lines;
    Failures failures(kind_.name);
    for (std::size_t k = 0; k < lines.size(); ++k)
        failures.check("line lost", resultsvariants::nameOf(layout.info[k].kind),
                       lineNamed(k, lines[k]) + " lost",
                       damagedVerdict(kind_, clean, importer.import(withoutLine(lines, k)),
                                      allowanceOfLostLine(layout, k), file));
    for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
        for (const std::string between : {"", " "}) {
            failures.check(
                between.empty() ? "line end lost" : "line end lost, a blank between",
                std::string(resultsvariants::nameOf(layout.info[k].kind)) + " + " +
                    resultsvariants::nameOf(layout.info[k + 1].kind),
                "lines " + std::to_string(k + 1) + " and " + std::to_string(k + 2) +
                    " joined: " + quotedText(lines[k] + between + lines[k + 1]),
                damagedVerdict(kind_, clean,
                               importer.import(resultsvariants::joinedWithNext(lines, k, between)),
                               allowanceOfJoinedLines(layout, k), file));
        }
    }
    if (!failures.empty()) ADD_FAILURE() << failures.report();
}

INSTANTIATE_TEST_SUITE_P(, ResultsFileVariants, testing::Range<std::size_t>(0, cardKinds().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return std::string(cardKinds()[info.param].testName);
                         });

}  // namespace
