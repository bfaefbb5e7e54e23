// Tools > "Auto Record Payoffs": the import of the card's results file in its first layout.
//
// A line is read by the first test it passes (results/LayoutALines.h): a line holding ":" is a
// race line; "PRG" heads a finish block whose next three lines are the winner, the second and
// the third; characters 7 and on name the exacta ("EX"), trifecta ("TR"), superfecta ("SU"),
// daily double ("DD", "DOUBLE") and pick-n ("PICK") lines; a Super Hi-5 or a Tri-Super line,
// and a line that names no combination after its bet (a pool, a carryover), is no payoff line.
// For example:
//
//   Race: 3   Pace   1 Mile
//   PRG HORSE                    WIN    PLACE     SHOW
//   5  SILVER LANE             12.40     6.20     4.00
//   3  ROYAL DANCER                      5.40     3.80
//   1  SKY BOLT                                   2.60
//   $2.00 EXACTA 5-3 paid $61.20
//   $0.20 SUPERFECTA 5-3-1-8 paid $312.44
//   $2.00 DOUBLE 4/5 paid $38.40
//   $1.00 PICK FOUR 2/6/4/5 (4 correct) paid $1,234.50
//
// Every line is read with its non-breaking spaces as blanks, and without the blanks, TABs and form
// feeds at its end, which a page copied from a browser or a PDF often keeps, and without the form
// feed of a page break at its start: a payoff is read from the end of its line, and the refund's
// program number too. The file is read whole for the identity check before anything is imported.
// Results land on the race of the card whose label the race line names; prices are the numbers
// that end each finish line. A race keeps its own results: where another race's begin in them
// with no race line before them (a second finish, its race line lost), nothing more is stored
// into the race up to the next race line. A line that joins two payoff lines (a line end lost)
// gives no bet its price, and a line that pays nothing (no winning ticket) stores no payoff. A dead
// heat shows as a second finisher with a win price (dead heat for win) or a third finisher with a
// place price (dead heat for place): both horses and their prices are recorded, with the counts of
// the dead heat, as the recall's re-import records them. The refunds of every race are rebuilt from
// the file's refund lines at each import, so an import repeated gives the same tables.
//
// The menu command names a file that gives no results of the card (missing, unreadable,
// empty, or without a race line of the card) in one message, so that an import that read
// nothing is never taken for one that worked; after an import it lists in one message what
// the import could not use (ImportReport.h), so that a damaged file is never scored and
// recorded as a whole one. The recall's re-import runs the same import silently: the file was
// reported when it was imported, and the re-import only gives a saved card its dead heats back.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Form1.h"
#include "app/TextFileLines.h"
#include "results/ArchiveColumns.h"
#include "results/ImportReport.h"
#include "results/LayoutALines.h"
#include "results/ResultsFile.h"
#include "results/ResultsImport.h"
#include "vb/Error.h"
#include "vb/Format.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app {

namespace {

using results::TrailingPrices;

// A finish price as the tote-board tables keep it: two decimals, right-aligned in six.
std::string finishPrice(const std::string& price) {
    return vb::AlignRight(vb::Format(vb::Val(price), "###.#0"), 6);
}

// The identity pass: true when the file may be imported (it belongs to the card, or it has no
// "Results" header and so is not compared).
bool identityPass(Form1& w, const std::vector<std::string>& lines) {
    results::ResultsIdentity identity;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (w.TrackFound != "" || !identity.header(w, lines[k])) continue;
        // The line after the header gives the date: a year beginning with "2", a separator,
        // the month, a separator and the day (2019-10-21, Date: 2019/10/21).
        if (k + 1 < lines.size()) {
            const std::string& dateLine = lines[k + 1];
            vb::skip([&] {
                const long p = vb::InStr(dateLine, "2");
                identity.setDate(vb::Mid(dateLine, p, 4) + vb::Mid(dateLine, p + 5, 2) +
                                 vb::Mid(dateLine, p + 8, 2));
            });
        }
        if (!identity.date().empty()) return identity.check(w);
    }
    return true;
}

class LayoutAImport {
  public:
    // With a report, what the import cannot use is noted in it.
    LayoutAImport(Form1& w, results::ImportReport* report) : w_(w), report_(report) {
        if (report_) raceTable_.emplace(w);
    }

    // Whether a race line named a race of the card.
    bool metCardRace() const { return metCardRace_; }

    void run(const std::vector<std::string>& lines) {
        const std::vector<Line> read = results::ReadLayoutALines(lines);
        // Lines before the first race line belong to no race.
        w_.CurrentRace = 0;
        bool endsOnResults = false;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const std::string& line = lines[k];
            const std::size_t first = k;
            w_.TextLine = line;
            lineNumber_ = static_cast<long>(k) + 1;
            const Line& parsed = read[k];
            if (parsed.kind != LineKind::Race && !otherRacesResults_ &&
                beginsOtherRacesResults(read, k)) {
                otherRacesResults_ = true;
                if (report_ && raceLineMet_)
                    report_->otherRacesResults(onCard() ? race() : 0, lineNumber_);
            }
            if (otherRacesResults_ && parsed.kind != LineKind::Race) {
                // Another race's results, up to the next race line: nothing of them is stored.
                endsOnResults = false;
            } else {
                if (report_) {
                    if (onCard())
                        checkLine(line, parsed, k + 1 == lines.size());
                    else
                        checkLineOfNoCardRace(line, parsed);
                }
                noteFinish(parsed);
                readLine(lines, read, k);
                endsOnResults = results::IsResultsKind(parsed.kind);
            }
            // The lines just read, with the race they belong to (a race line's own race).
            for (std::size_t at = first; report_ && at <= k && at < lines.size(); ++at)
                if (lines[at].find('\t') != std::string::npos)
                    report_->tabLine(onCard() ? race() : 0, static_cast<long>(at) + 1, lines[at]);
        }
        if (endsOnResults) fileEnd(static_cast<long>(lines.size()));
    }

  private:
    using Line = results::LayoutALine;
    using LineKind = results::LayoutALineKind;

    // Whether the line at `k` begins another race's results, in the results of a race that has
    // its finish already, with no race line before it (the next race's line lost): a finish
    // header that opens a finish (whether the import reads its spelling or not), or a winner's
    // line after a line that is no finish line (the race's payoffs, the empty line that ends its
    // block), as when the header is lost with the race line. The finish lines of a dead heat
    // (four under one header) follow one another.
    bool beginsOtherRacesResults(const std::vector<Line>& read, std::size_t k) const {
        if (!finishInBlock_) return false;
        const Line& line = read[k];
        if (line.opensFinish) return true;
        if (!results::IsWinnerLine(line) || k == 0) return false;
        const Line& before = read[k - 1];
        return !before.header && before.finishPrices == 0;
    }

    // The race's finish, read or not: a finish header that opens one, or a winner's line (its
    // header lost).
    void noteFinish(const Line& line) {
        if (line.kind == LineKind::Finish || line.opensFinish || results::IsWinnerLine(line))
            finishInBlock_ = true;
    }

    // What a line of the card's race tells of the file before it is read: the file's last line
    // cut short (named first, as it is why a payoff cannot be read), two payoff lines joined, a
    // line left out for its small letters, and a line of the race's results that the import does
    // not read as a finish block.
    void checkLine(const std::string& line, const Line& parsed, bool last) {
        if (last && results::LastLineCutShort(parsed, line)) lastLineCut(line);
        if (parsed.joined)
            report_->joinedLine(race(), lineNumber_, line);
        else if (results::ReadInCapitalsOnly(parsed))
            report_->notInCapitals(race(), lineNumber_, line);
        if (parsed.kind == LineKind::Race) return;
        // A race's first such line is the one named; a payoff line the import reads is one.
        if (parsed.kind != LineKind::Finish && !report_->resultsLineOf(race()) &&
            results::HoldsResults(parsed))
            report_->resultsLine(race(), lineNumber_, line);
    }

    // What a line outside the card's races tells of the file before it is read: results before
    // any race line may be a card race's whose race line was lost. (A block of a race no race
    // table holds is named once results follow its race line; another race's results in a
    // block are named as they begin.)
    void checkLineOfNoCardRace(const std::string& line, const Line& parsed) {
        if (raceLineMet_ || resultsBeforeAnyRaceNamed_ || !results::HoldsResults(parsed)) return;
        report_->resultsBeforeAnyRace(lineNumber_, line);
        resultsBeforeAnyRaceNamed_ = true;
    }

    // Reads the line at `k` (a finish block moves `k` to its last line).
    void readLine(const std::vector<std::string>& lines, const std::vector<Line>& read,
                  std::size_t& k) {
        const std::string& line = lines[k];
        const Line& parsed = read[k];
        if (results::IsResultsKind(parsed.kind)) resultsOfRace();
        // Two payoff lines joined: no bet takes another's price.
        if (parsed.joined) return;
        switch (parsed.kind) {
            case LineKind::Race:
                raceLine(line);
                break;
            case LineKind::Finish:
                finishBlock(lines, read, k);
                k += 3;
                break;
            case LineKind::Exacta:
                exoticLine(line, parsed, 7, results::kExactaTotalWidth);
                break;
            case LineKind::Trifecta:
                exoticLine(line, parsed, 8, results::kTrifectaTotalWidth);
                break;
            case LineKind::Superfecta:
                superfecta(line, parsed);
                break;
            case LineKind::DailyDouble:
                dailyDouble(line, parsed);
                break;
            case LineKind::Pick:
                pick(line, parsed);
                break;
            case LineKind::Other:
                break;
        }
    }

    // The file's last line, the beginning of a payoff line cut short: the file ends inside
    // it, whether or not a line end follows it (an editor may add one when the file is
    // saved), and what it held of the race is lost.
    void lastLineCut(const std::string& line) {
        if (report_ && onCard()) report_->endsInLine(race(), lineNumber_, line);
    }

    // The end of the file, right after its line `lastLine`, a line of results: inside a
    // race's block of results when the last race line names a race of the card and results
    // followed it. A file that ends after any other line (the empty line that ends a block, a
    // page's footer, a line the import ignores) does not end inside a block.
    void fileEnd(long lastLine) {
        if (report_ && onCard() && !cardRaceLine_) report_->endsInBlock(race(), lastLine);
    }

    int race() const { return w_.CurrentRace; }
    bool onCard() const { return w_.CurrentRace >= 1; }

    // A value of the current race; nothing while the lines belong to no race of the card, and
    // a store outside the tables is skipped.
    template <class Store>
    void store(Store&& statement) {
        if (onCard()) vb::skip(statement);
    }

    void raceLine(const std::string& line) {
        const std::size_t colon = line.find(':');
        const std::string raceText = line.substr(colon + 1, 3);
        w_.CurrentRace = static_cast<std::int16_t>(results::RaceOfResultsText(w_, raceText));
        if (onCard()) metCardRace_ = true;
        // A race the card leaves out is not reported; one no race table holds is, once results
        // follow its line (a refund line or the date line is followed by none).
        unknownRaceLine_.reset();
        raceLineMet_ = true;
        blockOfUnknownRace_ = !onCard() && raceTable_ && !raceTable_->names(raceText);
        if (blockOfUnknownRace_) unknownRaceLine_ = std::pair(lineNumber_, line);
        cardRaceLine_.reset();
        if (onCard()) cardRaceLine_ = std::pair(race(), lineNumber_);
        finishInBlock_ = false;
        otherRacesResults_ = false;
    }

    // A line of results: the race block it belongs to names no race at all when its race line
    // names none; one that names a race of the card is a block of that race's results.
    void resultsOfRace() {
        if (unknownRaceLine_) {
            report_->unknownRace(unknownRaceLine_->first, unknownRaceLine_->second);
            unknownRaceLine_.reset();
        }
        if (cardRaceLine_ && report_) {
            report_->raceBlock(cardRaceLine_->first, cardRaceLine_->second);
            cardRaceLine_.reset();
        }
    }

    static std::string exoticPayoff(const std::string& line) {
        return results::CommaRemoved(results::PayoffAfterDollar(line, 10));
    }

    // An exacta, trifecta or superfecta line: its payoff into Payoff slot `slot`. A line that
    // pays nothing (a pool without a winning ticket) stores none.
    void exoticLine(const std::string& line, const Line& parsed, int slot, long totalWidth) {
        if (parsed.end == results::PayoffEnd::Nothing) return;
        const std::string payoff = exoticPayoff(line);
        store([&] { w_.Payoff(race(), slot) = payoff; });
        if (report_ && onCard())
            report_->payoffLine(race(), lineNumber_, line, parsed.price, payoff, totalWidth);
    }

    void finishBlock(const std::vector<std::string>& lines, const std::vector<Line>& read,
                     std::size_t header) {
        const auto lineAt = [&](std::size_t k) -> const std::string* {
            return k < lines.size() ? &lines[k] : nullptr;
        };
        const long headerLine = lineNumber_;
        if (const std::string* winner = lineAt(header + 1)) {
            lineNumber_ = headerLine + 1;
            finisherRead(*winner, read[header + 1], 1);
            winnerLine(*winner);
        }
        if (const std::string* second = lineAt(header + 2)) {
            lineNumber_ = headerLine + 2;
            finisherRead(*second, read[header + 2], 2);
            secondLine(*second);
        }
        if (const std::string* third = lineAt(header + 3)) {
            lineNumber_ = headerLine + 3;
            finisherRead(*third, read[header + 3], 3);
            thirdLine(*third);
        }
        // The file ends inside the block, with or without a line end after its last line: the
        // finishers after it are lost.
        const std::size_t missing = header + 4 > lines.size() ? header + 4 - lines.size() : 0;
        if (!report_ || !onCard()) return;
        if (missing > 0) {
            report_->endsInFinish(race(), lineNumber_, static_cast<int>(missing));
        } else if (header + 4 == lines.size()) {
            // The third finisher is the file's last line: cut inside its last price, it ends
            // the file inside the line.
            const std::vector<std::string> ending = TrailingPrices(lines[header + 3], 1);
            if (!ending.empty() && results::PriceCutShort(ending.front()))
                report_->endsInLine(race(), lineNumber_, lines[header + 3]);
        }
    }

    // The line read as the race's finisher `place` (1 to 3): the import reads it so whatever it
    // holds, and a line of another kind is named as a finish line lost.
    void finisherRead(const std::string& line, const Line& parsed, int place) {
        if (report_ && onCard() && results::IsOtherThanFinishLine(parsed, line))
            report_->misreadFinisher(race(), lineNumber_, place);
    }

    // The prices read from a finish line of the race, of which it holds at least `expected`.
    void checkPrices(const std::string& line, const std::vector<std::string>& prices,
                     std::size_t expected) {
        if (report_ && onCard()) report_->finishLine(race(), lineNumber_, line, prices, expected);
    }

    void winnerLine(const std::string& line) {
        const auto prices = TrailingPrices(line, 3);
        checkPrices(line, prices, 3);
        if (report_ && onCard()) report_->finished(race());
        store([&] { w_.SelRes(race(), 5) = vb::Left(line, 2); });
        store([&] { w_.WinLineCount(race()) = 1; });
        for (std::size_t k = 0; k < prices.size(); ++k)
            store([&] { w_.Payoff(race(), static_cast<int>(k) + 1) = finishPrice(prices[k]); });
    }

    void secondLine(const std::string& line) {
        const auto prices = TrailingPrices(line, 3);
        // Place and show, and a win price first in a dead heat for win.
        checkPrices(line, prices, 2);
        store([&] { w_.SelRes(race(), 6) = vb::Left(line, 2); });
        if (prices.size() == 3) {
            // A second winner: a dead heat for win.
            store([&] { w_.WinLineCount(race()) = 2; });
            store([&] { w_.Payoff(race(), 20) = finishPrice(prices[0]); });
            store([&] { w_.DeadHeatHorse(race()) = vb::Left(line, 2); });
            store([&] { w_.Payoff(race(), 4) = finishPrice(prices[1]); });
            store([&] { w_.Payoff(race(), 5) = finishPrice(prices[2]); });
            return;
        }
        store([&] { w_.PlaceLineCount(race()) = 1; });
        if (!prices.empty()) store([&] { w_.Payoff(race(), 4) = finishPrice(prices[0]); });
        if (prices.size() > 1) store([&] { w_.Payoff(race(), 5) = finishPrice(prices[1]); });
    }

    void thirdLine(const std::string& line) {
        const auto prices = TrailingPrices(line, 2);
        // Show, and a place price first in a dead heat for place.
        checkPrices(line, prices, 1);
        store([&] { w_.SelRes(race(), 7) = vb::Left(line, 2); });
        if (prices.size() == 2) {
            // A second horse placed: a dead heat for place.
            store([&] { w_.PlaceLineCount(race()) = 2; });
            store([&] { w_.Payoff(race(), 20) = finishPrice(prices[0]); });
            store([&] { w_.DeadHeatHorse(race()) = vb::Left(line, 2); });
            store([&] { w_.Payoff(race(), 6) = finishPrice(prices[1]); });
        } else if (prices.size() == 1) {
            store([&] { w_.Payoff(race(), 6) = finishPrice(prices[0]); });
        }
    }

    void superfecta(const std::string& line, const Line& parsed) {
        // The payoff mark "paid" (a page may write it "PAID") follows the combination; a line
        // without it pays nothing.
        const long mark = vb::Len(line) >= 10 ? vb::InStr(10, vb::LCase(line), "p") : 0;
        if (mark == 0) return;
        exoticLine(line, parsed, 9, results::kSuperfectaTotalWidth);
        const std::string word = vb::Mid(line, 7, 3);
        if (word != "SU " && word != "SUP") return;
        // The fourth finisher: the combination's last program number, after its third "-".
        const std::string combination = vb::Mid(line, 10, mark - 10);
        std::size_t dash = std::string::npos;
        for (int k = 0; k < 3; ++k) {
            dash = combination.find('-', dash == std::string::npos ? 0 : dash + 1);
            if (dash == std::string::npos) return;
        }
        const std::string rest = vb::Trim(combination.substr(dash + 1));
        const std::string fourth = rest.substr(0, rest.find(' '));
        if (!fourth.empty()) store([&] { w_.SelRes(race(), 8) = " " + fourth; });
    }

    // The combination of a multi-race line: from `from` up to the first "(" after it, or the
    // first "paid" (in any letter case) when it has none; empty when the line gives none.
    static std::string combinationFrom(const std::string& line, long from) {
        if (from < 1 || from > vb::Len(line)) return {};
        long end = vb::InStr(from, line, "(");
        if (end == 0) end = vb::InStr(from, vb::LCase(line), "paid");
        if (end <= from) return {};
        return vb::Mid(line, from, end - from);
    }

    // A multi-race result: its payoff, then the legs split from the combination. A line whose
    // combination or leg count cannot be read stores nothing; one that pays nothing (a pool
    // without a winning ticket, a carryover) stores no payoff, and its legs are split.
    void multiRace(const std::string& line, const Line& parsed, int legs, int column,
                   const std::string& combination, const std::string& payoff) {
        if (vb::Trim(combination).empty() || !onCard() || legs == 0) return;
        if (parsed.end != results::PayoffEnd::Nothing) {
            vb::skip([&] { w_.ExoticPayoff(race(), column) = vb::RTrim(payoff); });
            // Multi-race payoffs are not archived: no column to fit.
            if (report_) report_->payoffLine(race(), lineNumber_, line, parsed.price, payoff, 0);
        }
        w_.PickCombination = combination;
        w_.PickLegs = static_cast<std::int16_t>(legs);
        vb::skip([&] { w_.Pick3(); });
    }

    void dailyDouble(const std::string& line, const Line& parsed) {
        const long skip = vb::Mid(line, 7, 2) == "DD" ? 2 : 6;
        long word = vb::InStr(line, "DOUBLE");
        if (word == 0) word = vb::InStr(line, "DD");
        multiRace(line, parsed, 2, 2, combinationFrom(line, word + skip),
                  results::PayoffAfterDollar(line, 10));
    }

    void pick(const std::string& line, const Line& parsed) {
        const std::string word = vb::Mid(line, 12, 4);
        int legs = 0;
        if (word == "THRE") legs = 3;
        if (word == "FOUR") legs = 4;
        if (word == "FIVE") legs = 5;
        if (word == "SIX ") legs = 6;
        if (word == "TEN ") legs = 10;
        multiRace(line, parsed, legs, legs, combinationFrom(line, 16),
                  results::PayoffAfterDollar(line, 11));
    }

    Form1& w_;
    results::ImportReport* report_;
    std::optional<results::RaceTableRaces> raceTable_;  // with a report only
    long lineNumber_ = 0;                               // of the line being read, from 1
    // The last race line, while it names no race of the race table and no results followed it.
    std::optional<std::pair<long, std::string>> unknownRaceLine_;
    // The card's race and the line number of the last race line, while it names a race of the
    // card and no results followed it.
    std::optional<std::pair<int, long>> cardRaceLine_;
    bool metCardRace_ = false;
    // Whether the race's finish (read or not) stood in the lines since the last race line, and
    // whether another race's results began after it, with no race line before them.
    bool finishInBlock_ = false;
    bool otherRacesResults_ = false;
    // Whether a race line was read, and whether the last one names no race of the race table.
    bool raceLineMet_ = false;
    bool blockOfUnknownRace_ = false;
    // Whether results before the first race line were named (once, at their first line).
    bool resultsBeforeAnyRaceNamed_ = false;
};

// The refund lines (the scratch command's "REFUNDS: R<race>" lines): each race's refunds are
// the program numbers of its lines, every one after a blank.
void refundsPass(Form1& w, const std::vector<std::string>& lines) {
    for (int r = 0; r <= w.Payoff.upper(0); ++r) w.Payoff(r, 10).clear();
    for (const std::string& line : lines) {
        if (line.find("REFUNDS:") == std::string::npos) continue;
        vb::skip([&] {
            const int race = vb::CInt(vb::Val(vb::Mid(line, 11, 2)));
            std::string& refunds = w.Payoff(race, 10);
            refunds += ' ';
            refunds += vb::Right(line, 2);
        });
    }
}

}  // namespace

results::ResultsImport Form1::LayoutA_Import(results::ImportReport* report) {
    using results::ResultsImport;
    CardMode = "RX";
    WinLineCount.erase();
    PlaceLineCount.erase();
    DeadHeatHorse.erase();
    TrackFound = "";
    DateFound = "";

    const auto file = results::ResultsFileOf(*this);
    if (!file) return ResultsImport::NoCard;
    auto lines = ReadTextFileLines(*file);
    if (!lines) {
        std::error_code ec;
        const bool there = std::filesystem::exists(*file, ec) || ec;
        return there ? ResultsImport::Unreadable : ResultsImport::Missing;
    }
    for (std::string& line : *lines) results::ReadAsLine(line);
    const bool blank = std::all_of(lines->begin(), lines->end(),
                                   [](const std::string& line) { return vb::Trim(line).empty(); });
    if (!identityPass(*this, *lines)) return ResultsImport::Refused;

    LayoutAImport import(*this, report);
    import.run(*lines);
    refundsPass(*this, *lines);

    // Race 1 on show, its prices trimmed; the other races keep them right-aligned.
    for (int k = 1; k <= 9; ++k) Payoff(1, k) = vb::Trim(Payoff(1, k));
    ShowRace(1);
    if (blank) return ResultsImport::Empty;
    return import.metCardRace() ? ResultsImport::Imported : ResultsImport::NoRaceOfCard;
}

void Form1::AutoRecord_Click() {
    using results::ResultsImport;
    results::ImportReport report;
    const ResultsImport outcome = LayoutA_Import(&report);
    std::string problem;
    switch (outcome) {
        case ResultsImport::Missing:
            problem = "does not exist";
            break;
        case ResultsImport::Empty:
            problem = "is empty";
            break;
        case ResultsImport::Unreadable:
            problem = "cannot be read";
            break;
        case ResultsImport::NoRaceOfCard:
            problem = "holds no race line of this card";
            break;
        case ResultsImport::Imported:
            // What the import could not use, in one message; none for a sound file. A file that
            // only lacks races (the day's first races) is told so as information.
            if (const auto unused = report.message(*this, results::ResultsFileOf(*this)->string());
                !unused.text.empty())
                services().dialogs.MsgBox(
                    unused.text, unused.information ? forms::kInformation : forms::kExclamation);
            return;
        case ResultsImport::NoCard:
            // The words of Tools > "Results" and of Record in the same state.
            services().dialogs.MsgBox(
                "No race card is loaded, so there are no results to import.\n\nStart a card or "
                "recall one first.",
                forms::kOKOnly | forms::kExclamation);
            return;
        case ResultsImport::Refused:  // the two messages of the check have been shown
            return;
    }
    std::string text = "No results were imported: the results file " +
                       results::ResultsFileOf(*this)->string() + " " + problem + ".";
    // A page's table copied with its TABs: the likely reason no race line was read.
    if (const std::string tabs = report.tabLines(*this); !tabs.empty())
        text += "\n\n" + tabs.substr(0, tabs.size() - 1);
    services().dialogs.MsgBox(text, forms::kExclamation);
}

}  // namespace app
