// Tools > "Auto Record Payoffs": the import of the card's results file in its first layout.
//
// Each line is read once into its values (results/LayoutALines.h): a line holding ":" is a race
// line; "PRG" heads a finish block whose next three lines are the winner, the second and the
// third; a payoff line is its stake, its bet (the exacta, trifecta, superfecta, daily double
// and pick-n, written in capitals), its combination and its price. For example:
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
// What the import stores is what that reading gives, wherever the line begins and whatever word
// stands before the price ("paid", "PAYS", "returned", "=" or none): a finish line's program
// number and the prices that end it, a payoff line's price and, of a superfecta, its fourth
// program number, of a multi-race line its legs. The checks name a line by the same values.
// Every line is read with its non-breaking spaces as blanks (the file's encoding decides which
// bytes are), and without the blanks, TABs and form feeds at its end and the form feeds of a page
// break at its start. The file is read whole for the identity check before anything is imported.
// Results land on the race of the card whose label the race line names.
//
// A race keeps its own results: they end only where the file's values disagree with the race's
// own, another race's results beginning with no race line before them (the next race's line
// lost): a second finish, or an exacta, trifecta or superfecta whose combination does not begin
// with the race's first two finishers. From there nothing more is stored into the race up to the
// next race line. A line the import passes over never ends a race's results. A line that joins
// two payoff lines (a line end lost) gives no bet its price, and a line that pays nothing (no
// winning ticket) stores no payoff. A dead heat shows as a second finisher with a win price (dead
// heat for win) or a third finisher with a place price (dead heat for place): both horses and
// their prices are recorded, with the counts of the dead heat, as the recall's re-import records
// them. The refunds of every race are rebuilt from the file's refund lines at each import, so an
// import repeated gives the same tables.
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

using results::LayoutALine;
using results::PayoffEnd;
using LineKind = results::LayoutALineKind;

// A finish price as the tote-board tables keep it: two decimals, right-aligned in six.
std::string finishPrice(const std::string& price) {
    return vb::AlignRight(vb::Format(vb::Val(price), "###.#0"), 6);
}

// A program number as the tables keep it: two characters at least, a one-digit number followed
// by a blank ("5 ").
std::string storedProgramNumber(const std::string& number) {
    return number.size() < 2 ? number + " " : number;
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

// The first two finishers of a race as its finish block gave them, and its dead heat: the
// exacta, trifecta and superfecta of the race begin with them.
struct FirstFinishers {
    std::string first;
    std::string second;
    bool deadHeatForWin = false;
    // In a dead heat for place, the third finisher, who shares second place.
    std::string sharesSecond;

    // Whether a combination begins with them: in either order in a dead heat for win; the
    // winner and either placed horse in a dead heat for place.
    bool begin(const std::vector<std::string>& combination) const {
        using results::SameBettingInterest;
        const std::string& a = combination[0];
        const std::string& b = combination[1];
        if (deadHeatForWin)
            return (SameBettingInterest(a, first) && SameBettingInterest(b, second)) ||
                   (SameBettingInterest(a, second) && SameBettingInterest(b, first));
        return SameBettingInterest(a, first) &&
               (SameBettingInterest(b, second) ||
                (!sharesSecond.empty() && SameBettingInterest(b, sharesSecond)));
    }
};

class LayoutAImport {
  public:
    // With a report, what the import cannot use is noted in it.
    LayoutAImport(Form1& w, results::ImportReport* report) : w_(w), report_(report) {
        if (report_) raceTable_.emplace(w);
    }

    // Whether a race line named a race of the card.
    bool metCardRace() const { return metCardRace_; }

    void run(const std::vector<std::string>& lines, const std::vector<LayoutALine>& read) {
        // Lines before the first race line belong to no race.
        w_.CurrentRace = 0;
        bool endsOnResults = false;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const std::string& line = lines[k];
            const std::size_t first = k;
            w_.TextLine = line;
            lineNumber_ = static_cast<long>(k) + 1;
            const LayoutALine& parsed = read[k];
            if (parsed.kind != LineKind::Race && !otherRacesResults_ &&
                beginsOtherRacesResults(parsed)) {
                otherRacesResults_ = true;
                if (report_ && raceLineMet_)
                    report_->otherRacesResults(onCard() ? race() : 0, lineNumber_, parsed.header);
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
    // Whether a line begins another race's results in the results of a race that has its
    // finish already, with no race line before it (the next race's line lost), by its values:
    // a finish header that opens a second finish (the import's, or one in any spelling followed
    // by the lines of a finish), or an exacta, trifecta or superfecta that gives a price for a
    // combination that does not begin with the race's first two finishers. A line that pays
    // nothing, a multi-race line and every line the import passes over never end them; the
    // finish lines of a dead heat follow one another under one header.
    bool beginsOtherRacesResults(const LayoutALine& line) const {
        if (!finishInBlock_) return false;
        if (line.kind == LineKind::Finish || line.opensFinishByValues) return true;
        const bool exotic = line.kind == LineKind::Exacta || line.kind == LineKind::Trifecta ||
                            line.kind == LineKind::Superfecta;
        return exotic && firstFinishers_ && line.end == PayoffEnd::Price && !line.joined &&
               !line.price.empty() && line.combination.size() >= 2 &&
               !firstFinishers_->begin(line.combination);
    }

    // What a line of the card's race tells of the file before it is read: the file's last line
    // cut short (named first, as it is why a payoff cannot be read), a payoff line joined with
    // the next race line, two payoff lines joined, a line left out for its small letters, and
    // a line of the race's results that the import does not read as a finish block.
    void checkLine(const std::string& line, const LayoutALine& parsed, bool last) {
        if (last && results::LastLineCutShort(parsed, line)) lastLineCut(line);
        if (parsed.payoffBeforeRaceLine && !otherRacesResults_)
            report_->payoffJoinedWithRaceLine(race(), lineNumber_, line);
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
    void checkLineOfNoCardRace(const std::string& line, const LayoutALine& parsed) {
        if (raceLineMet_ || resultsBeforeAnyRaceNamed_ || !results::HoldsResults(parsed)) return;
        report_->resultsBeforeAnyRace(lineNumber_, line);
        resultsBeforeAnyRaceNamed_ = true;
    }

    // Reads the line at `k` (a finish block moves `k` to its last line).
    void readLine(const std::vector<std::string>& lines, const std::vector<LayoutALine>& read,
                  std::size_t& k) {
        const std::string& line = lines[k];
        const LayoutALine& parsed = read[k];
        if (results::IsResultsKind(parsed.kind)) resultsOfRace();
        // Two payoff lines joined: no bet takes another's price.
        if (parsed.joined) return;
        switch (parsed.kind) {
            case LineKind::Race:
                raceLine(line, parsed);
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
                exoticLine(line, parsed, 9, results::kSuperfectaTotalWidth);
                // The fourth finisher: the combination's fourth program number, once the line
                // goes on past it.
                if (parsed.end != PayoffEnd::Nothing && parsed.combinationWhole &&
                    !parsed.combinationJoinedToBet && parsed.combination.size() >= 4)
                    store([&] { w_.SelRes(race(), 8) = " " + parsed.combination[3]; });
                break;
            case LineKind::DailyDouble:
                multiRace(line, parsed, 2);
                break;
            case LineKind::Pick:
                multiRace(line, parsed, parsed.legs);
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

    void raceLine(const std::string& line, const LayoutALine& parsed) {
        w_.CurrentRace = static_cast<std::int16_t>(results::RaceOfResultsText(w_, parsed.raceText));
        if (onCard()) metCardRace_ = true;
        // A race the card leaves out is not reported; one no race table holds is, once results
        // follow its line (a refund line or the date line is followed by none).
        unknownRaceLine_.reset();
        raceLineMet_ = true;
        blockOfUnknownRace_ = !onCard() && raceTable_ && !raceTable_->names(parsed.raceText);
        if (blockOfUnknownRace_) unknownRaceLine_ = std::pair(lineNumber_, line);
        cardRaceLine_.reset();
        if (onCard()) cardRaceLine_ = std::pair(race(), lineNumber_);
        finishInBlock_ = false;
        firstFinishers_.reset();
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

    // The price a payoff line gives, as the checks judge it: none when the line stops short of
    // its price.
    static std::string checkedPrice(const LayoutALine& parsed) {
        return parsed.end == PayoffEnd::Price ? parsed.price : std::string();
    }

    // An exacta, trifecta or superfecta line: its price into Payoff slot `slot`. A line that
    // pays nothing (a pool without a winning ticket) stores none.
    void exoticLine(const std::string& line, const LayoutALine& parsed, int slot, long totalWidth) {
        if (parsed.end == PayoffEnd::Nothing) return;
        if (!parsed.price.empty()) store([&] { w_.Payoff(race(), slot) = parsed.price; });
        if (report_ && onCard())
            report_->payoffLine(race(), lineNumber_, line, checkedPrice(parsed), totalWidth);
    }

    void finishBlock(const std::vector<std::string>& lines, const std::vector<LayoutALine>& read,
                     std::size_t header) {
        finishInBlock_ = true;
        const long headerLine = lineNumber_;
        // The block's lines as its finishers, while the file holds them.
        FirstFinishers finishers;
        bool sound = true;
        const auto finisher = [&](int place, auto&& storeFinisher) {
            const std::size_t k = header + static_cast<std::size_t>(place);
            if (k >= lines.size()) {
                sound = false;
                return;
            }
            lineNumber_ = headerLine + place;
            const LayoutALine& parsed = read[k];
            if (!results::IsFinishLine(parsed)) {
                // A line of another kind read as the finisher: nothing of it is stored.
                if (report_ && onCard()) report_->misreadFinisher(race(), lineNumber_, place);
                sound = false;
                return;
            }
            storeFinisher(lines[k], parsed);
        };
        finisher(1, [&](const std::string& line, const LayoutALine& parsed) {
            sound = winnerLine(line, parsed) && sound;
            finishers.first = parsed.programNumber;
        });
        finisher(2, [&](const std::string& line, const LayoutALine& parsed) {
            sound = secondLine(line, parsed) && sound;
            finishers.second = parsed.programNumber;
            finishers.deadHeatForWin = parsed.prices.size() == 3;
        });
        finisher(3, [&](const std::string& line, const LayoutALine& parsed) {
            sound = thirdLine(line, parsed) && sound;
            if (parsed.prices.size() == 2) finishers.sharesSecond = parsed.programNumber;
        });
        // The race's first two finishers, when the block gave them whole.
        firstFinishers_.reset();
        if (sound) firstFinishers_ = finishers;
        // The file ends inside the block, with or without a line end after its last line: the
        // finishers after it are lost.
        const std::size_t missing = header + 4 > lines.size() ? header + 4 - lines.size() : 0;
        if (!report_ || !onCard()) return;
        if (missing > 0) {
            report_->endsInFinish(race(), lineNumber_, static_cast<int>(missing));
        } else if (header + 4 == lines.size()) {
            // The third finisher is the file's last line: cut inside its last price, it ends
            // the file inside the line.
            const std::vector<std::string>& ending = read[header + 3].prices;
            if (!ending.empty() && results::PriceCutShort(ending.back()))
                report_->endsInLine(race(), lineNumber_, lines[header + 3]);
        }
    }

    // The prices read from a finish line of the race, of which it holds at least `expected`:
    // whether it holds them.
    bool checkPrices(const std::string& line, const std::vector<std::string>& prices,
                     std::size_t expected) {
        if (report_ && onCard()) report_->finishLine(race(), lineNumber_, line, prices, expected);
        return prices.size() >= expected;
    }

    // The winner's line: its program number, and win, place and show.
    bool winnerLine(const std::string& line, const LayoutALine& parsed) {
        const std::vector<std::string>& prices = parsed.prices;
        const bool whole = checkPrices(line, prices, 3);
        if (report_ && onCard()) report_->finished(race());
        store([&] { w_.SelRes(race(), 5) = storedProgramNumber(parsed.programNumber); });
        store([&] { w_.WinLineCount(race()) = 1; });
        for (std::size_t k = 0; k < prices.size(); ++k)
            store([&] { w_.Payoff(race(), static_cast<int>(k) + 1) = finishPrice(prices[k]); });
        return whole;
    }

    // The second's line: place and show, and a win price first in a dead heat for win.
    bool secondLine(const std::string& line, const LayoutALine& parsed) {
        const std::vector<std::string>& prices = parsed.prices;
        const bool whole = checkPrices(line, prices, 2);
        const std::string number = storedProgramNumber(parsed.programNumber);
        store([&] { w_.SelRes(race(), 6) = number; });
        if (prices.size() == 3) {
            // A second winner: a dead heat for win.
            store([&] { w_.WinLineCount(race()) = 2; });
            store([&] { w_.Payoff(race(), 20) = finishPrice(prices[0]); });
            store([&] { w_.DeadHeatHorse(race()) = number; });
            store([&] { w_.Payoff(race(), 4) = finishPrice(prices[1]); });
            store([&] { w_.Payoff(race(), 5) = finishPrice(prices[2]); });
            return whole;
        }
        store([&] { w_.PlaceLineCount(race()) = 1; });
        if (!prices.empty()) store([&] { w_.Payoff(race(), 4) = finishPrice(prices[0]); });
        if (prices.size() > 1) store([&] { w_.Payoff(race(), 5) = finishPrice(prices[1]); });
        return whole;
    }

    // The third's line: show, and a place price first in a dead heat for place.
    bool thirdLine(const std::string& line, const LayoutALine& parsed) {
        // The last two prices of the line.
        const std::vector<std::string> prices(
            parsed.prices.size() > 2 ? parsed.prices.end() - 2 : parsed.prices.begin(),
            parsed.prices.end());
        const bool whole = checkPrices(line, prices, 1);
        const std::string number = storedProgramNumber(parsed.programNumber);
        store([&] { w_.SelRes(race(), 7) = number; });
        if (prices.size() == 2) {
            // A second horse placed: a dead heat for place.
            store([&] { w_.PlaceLineCount(race()) = 2; });
            store([&] { w_.Payoff(race(), 20) = finishPrice(prices[0]); });
            store([&] { w_.DeadHeatHorse(race()) = number; });
            store([&] { w_.Payoff(race(), 6) = finishPrice(prices[1]); });
        } else if (prices.size() == 1) {
            store([&] { w_.Payoff(race(), 6) = finishPrice(prices[0]); });
        }
        return whole;
    }

    // A multi-race result of `legs` legs (a daily double's two, a pick's number): its payoff
    // into ExoticPayoff column `legs`, then the legs split from its combination. A pick of a
    // number of legs the import does not know stores nothing; a line that pays nothing stores
    // no payoff, and its legs are split when a note in brackets follows its combination ("(6
    // correct) NO WINNING TICKETS").
    void multiRace(const std::string& line, const LayoutALine& parsed, int legs) {
        if (!onCard() || legs == 0 || parsed.combination.empty() || !parsed.combinationWhole)
            return;
        if (parsed.end == PayoffEnd::Nothing && !parsed.noteAfterCombination) return;
        if (parsed.end != PayoffEnd::Nothing) {
            if (!parsed.price.empty())
                vb::skip([&] { w_.ExoticPayoff(race(), legs) = vb::RTrim(parsed.priceAsWritten); });
            // Multi-race payoffs are not archived: no column to fit.
            if (report_) report_->payoffLine(race(), lineNumber_, line, checkedPrice(parsed), 0);
        }
        // The legs as the splitter reads them, the last one followed by a blank as the line
        // writes it before its payoff.
        w_.PickCombination = parsed.combinationText + " ";
        w_.PickLegs = static_cast<std::int16_t>(legs);
        vb::skip([&] { w_.Pick3(); });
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
    // Whether the import read the race's finish block since the last race line, its first two
    // finishers when the block gave them whole, and whether another race's results began after
    // it, with no race line before them.
    bool finishInBlock_ = false;
    std::optional<FirstFinishers> firstFinishers_;
    bool otherRacesResults_ = false;
    // Whether a race line was read, and whether the last one names no race of the race table.
    bool raceLineMet_ = false;
    bool blockOfUnknownRace_ = false;
    // Whether results before the first race line were named (once, at their first line).
    bool resultsBeforeAnyRaceNamed_ = false;
};

// The refund lines (the scratch command's "REFUNDS: R<race>" lines): each race's refunds are
// the program numbers of its lines, every one after a blank.
void refundsPass(Form1& w, const std::vector<LayoutALine>& read) {
    for (int r = 0; r <= w.Payoff.upper(0); ++r) w.Payoff(r, 10).clear();
    for (const LayoutALine& line : read) {
        for (const results::Refund& refund : line.refunds) {
            vb::skip([&] {
                const int race = vb::CInt(vb::Val(refund.raceText));
                std::string& refunds = w.Payoff(race, 10);
                refunds += ' ';
                refunds += refund.programNumber;
            });
        }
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
    // A file that is not UTF-8 is Windows-1252 throughout; its messages quote it so.
    const results::TextEncoding encoding = results::EncodingOf(*lines);
    if (report) report->setEncoding(encoding);
    for (std::string& line : *lines) results::ReadAsLine(line, encoding);
    const bool blank = std::all_of(lines->begin(), lines->end(),
                                   [](const std::string& line) { return vb::Trim(line).empty(); });
    if (!identityPass(*this, *lines)) return ResultsImport::Refused;

    const std::vector<results::LayoutALine> read = results::ReadLayoutALines(*lines);
    LayoutAImport import(*this, report);
    import.run(*lines, read);
    refundsPass(*this, read);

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
