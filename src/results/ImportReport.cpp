// What an import of the results file could not use, and the one message that lists it.

#include "results/ImportReport.h"

#include <algorithm>
#include <iterator>

#include "app/Form1.h"
#include "model/CardName.h"
#include "results/ArchiveColumns.h"
#include "results/ResultsFile.h"
#include "vb/Cp1252.h"
#include "vb/Error.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app::results {

namespace {

// The findings a message lists before it only counts the rest: a file of garbage must not
// give a message taller than the screen.
constexpr std::size_t kListedFindings = 12;
// The characters of a line that a message quotes.
constexpr std::size_t kQuotedLength = 60;

// "4", "4 and 5", "4, 5 and 6".
std::string listed(const std::vector<std::string>& names) {
    std::string list;
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (k > 0) list += k + 1 == names.size() ? " and " : ", ";
        list += names[k];
    }
    return list;
}

// "race 4", "races 4 and 5", "races 4, 5 and 6".
std::string racesList(const std::vector<std::string>& names) {
    return (names.size() == 1 ? "race " : "races ") + listed(names);
}

// "twice", "3 times".
std::string times(std::size_t count) {
    return count == 2 ? "twice" : vb::CStr(static_cast<long>(count)) + " times";
}

// The text of a finding of the line `lineNumber`, which belongs to no race of the card: the
// line named first, as "Line 4 names ...", since the message gives no race before it.
std::string ofLine(long lineNumber, std::string_view text) {
    return "Line " + vb::CStr(lineNumber) + " " + std::string(text);
}

}  // namespace

// A line as a message quotes it: as it stands in the file, its indent kept, so that the user sees
// what to correct, in the program's Windows-1252 (a UTF-8 file's "à" shows as itself); each
// control character (a NUL byte, say) shown as "?", a long line cut.
std::string ImportReport::quoted(std::string_view line) const {
    const std::string trimmed = vb::RTrim(line);
    std::string text = model::controlCharactersShown(
        encoding_ == TextEncoding::Utf8 ? vb::Utf8AsCp1252(trimmed) : trimmed);
    if (text.size() > kQuotedLength) text = text.substr(0, kQuotedLength) + "...";
    return "\"" + text + "\"";
}

void ImportReport::unknownRace(long lineNumber, std::string_view line) {
    add({0, lineNumber,
         ofLine(lineNumber,
                "names no race of the card's race table, and its results were "
                "left out: " +
                    quoted(line) + ".")});
}

void ImportReport::finishLine(int race, long lineNumber, std::string_view line,
                              const std::vector<std::string>& prices, std::size_t expected) {
    if (named(lineNumber)) return;
    if (prices.size() < expected) {
        add({race, lineNumber, "a price cannot be read: " + quoted(line) + "."});
        return;
    }
    for (const std::string& price : prices) {
        if (AmountFits(vb::Val(price), kFinishPriceTotalWidth)) continue;
        add({race, lineNumber, "the price " + price + " is too wide for the results archive."});
        return;
    }
}

void ImportReport::payoffLine(int race, long lineNumber, std::string_view line,
                              std::string_view price, long totalWidth) {
    // A line named already (cut short) is not named again for the price it lacks.
    if (named(lineNumber)) return;
    if (price.empty()) {
        add({race, lineNumber, "a price cannot be read: " + quoted(line) + "."});
        return;
    }
    if (totalWidth > 0 && !AmountFits(vb::Val(price), totalWidth))
        add({race, lineNumber,
             "the price " + std::string(price) + " is too wide for the results archive."});
}

void ImportReport::tabLine(int race, long lineNumber, std::string_view line) {
    const std::string holds =
        "holds TAB characters, where a results file holds blanks: " + quoted(line) + ".";
    tabLines_.push_back(
        {race, lineNumber, race == 0 ? ofLine(lineNumber, holds) : "the line " + holds});
}

void ImportReport::otherRacesResults(int race, long lineNumber, bool header) {
    if (named(lineNumber)) return;
    if (race == 0) {
        add({0, lineNumber,
             ofLine(lineNumber,
                    header ? "heads a second finish block in the results of a race the card "
                             "leaves out, with no race line before it: the next race's line may "
                             "be lost, and its results were left out."
                           : "gives a payoff of another race's finish in the results of a race "
                             "the card leaves out, with no race line before it: the next race's "
                             "line may be lost, and its results were left out.")});
        return;
    }
    add({race, lineNumber,
         "another race's results begin at this line, with no race line before them (its race "
         "line may be lost): they were left out, up to the next race line, and the race keeps "
         "its own."});
}

void ImportReport::joinedLine(int race, long lineNumber, std::string_view line) {
    joined(race, lineNumber, "two payoff lines are", line);
}

void ImportReport::payoffJoinedWithRaceLine(int race, long lineNumber, std::string_view line) {
    joined(race, lineNumber, "a payoff line and the next race line are", line);
}

void ImportReport::joined(int race, long lineNumber, std::string_view what, std::string_view line) {
    if (named(lineNumber)) return;
    add({race, lineNumber,
         std::string(what) +
             " joined in this line (a line end is lost), and no payoff was read from it: " +
             quoted(line) + "."});
}

void ImportReport::resultsBeforeAnyRace(long lineNumber, std::string_view line) {
    add({0, lineNumber,
         ofLine(lineNumber,
                "gives results before any race line, and they were left out (the "
                "race's line may be lost): " +
                    quoted(line) + ".")});
}

void ImportReport::resultsLine(int race, long lineNumber, std::string_view line) {
    // The race's first such line stays: emplace keeps it.
    resultsLines_.emplace(
        race, Finding{race, lineNumber,
                      "the race's results begin at this line, but hold no finish block the "
                      "import reads (a \"PRG\" line followed by the three finish lines), so its "
                      "finish was lost: " +
                          quoted(line) + "."});
}

void ImportReport::endsInLine(int race, long lineNumber, std::string_view line) {
    endNamed_ = true;
    if (named(lineNumber)) return;
    add({race, lineNumber,
         "the file ends inside the race's results, in a line cut short: " + quoted(line) + "."});
}

void ImportReport::endsInFinish(int race, long lineNumber, int missingFinishers) {
    // The finishers lost, by how many of the block's three lines are missing.
    static const char* const kLost[] = {"its third finisher", "its second and third finishers",
                                        "its finishers"};
    if (missingFinishers < 1 || missingFinishers > 3) return;
    endNamed_ = true;
    if (named(lineNumber)) return;
    add({race, lineNumber,
         std::string("the file ends inside the race's finish, before ") +
             kLost[missingFinishers - 1] + "."});
}

void ImportReport::notInCapitals(int race, long lineNumber, std::string_view line) {
    add({race, lineNumber,
         "the line was left out, as the import reads its words in capital "
         "letters only: " +
             quoted(line) + "."});
}

void ImportReport::misreadFinisher(int race, long lineNumber, int place) {
    static const char* const kPlaces[] = {"winner", "second finisher", "third finisher"};
    if (place < 1 || place > 3) return;
    add({race, lineNumber,
         std::string("a finish line is missing or joined with the next; this "
                     "line was read as the ") +
             kPlaces[place - 1] + "."});
}

void ImportReport::add(Finding finding) {
    // Findings come in the order of their lines as the import reads the file, but a finding of
    // a line read earlier (a finish block's) may follow one of a later line: keep them in order,
    // as named() and allFindings() read them so.
    const auto at = std::upper_bound(
        findings_.begin(), findings_.end(), finding.lineNumber,
        [](long lineNumber, const Finding& f) { return lineNumber < f.lineNumber; });
    findings_.insert(at, std::move(finding));
}

bool ImportReport::named(long lineNumber) const {
    // Findings come in the order of their lines, as the import reads the file, and a line is
    // asked about while it is read: only the last findings can name it. (Asked for every
    // finish and payoff line, a scan of them all would make a damaged file's import quadratic.)
    for (auto f = findings_.rbegin(); f != findings_.rend() && f->lineNumber >= lineNumber; ++f)
        if (f->lineNumber == lineNumber) return true;
    return false;
}

std::string ImportReport::listedFindings(const Form1& w,
                                         const std::vector<Finding>& findings) const {
    std::string text;
    for (std::size_t k = 0; k < findings.size() && k < kListedFindings; ++k) {
        const Finding& f = findings[k];
        if (f.race == 0)
            text += f.text + "\n";
        else
            text += "Race " + RaceName(w, f.race) + ", line " + vb::CStr(f.lineNumber) + ": " +
                    f.text + "\n";
    }
    if (findings.size() > kListedFindings)
        text += "... and " + vb::CStr(static_cast<long>(findings.size() - kListedFindings)) +
                " more.\n";
    return text;
}

std::string ImportReport::tabLines(const Form1& w) const {
    return listedFindings(w, tabLines_);
}

std::vector<std::string> ImportReport::racesGivenAgain(const Form1& w) const {
    std::vector<std::string> given;
    for (const auto& [race, lines] : blocks_) {
        if (lines.size() < 2) continue;
        std::vector<std::string> numbers;
        for (long line : lines) numbers.push_back(vb::CStr(line));
        given.push_back("Race " + RaceName(w, race) + " is given " + times(lines.size()) +
                        ", at lines " + listed(numbers) + ": the results of the block at line " +
                        numbers.back() + " now stand.");
    }
    return given;
}

std::optional<ImportReport::Finding> ImportReport::endInBlock(const Form1& w) const {
    if (!fileEnd_ || endNamed_) return std::nullopt;
    const auto [race, lastLine] = *fileEnd_;
    // A race given more than once is named as such, with the block whose results stand.
    const auto block = blocks_.find(race);
    if (block == blocks_.end() || block->second.size() > 1) return std::nullopt;
    for (int later = race + 1; later <= w.RaceCount; ++later)
        if (!finished_.contains(later))
            return Finding{race, lastLine,
                           "the file ends inside the race's results, after this line, so its "
                           "payoff lines may be cut too."};
    return std::nullopt;
}

std::vector<ImportReport::Finding> ImportReport::allFindings(const Form1& w) const {
    const auto byLine = [](const Finding& a, const Finding& b) {
        return a.lineNumber < b.lineNumber;
    };
    // The findings gathered while the file was read come in the order of their lines, and the
    // file's end is its last line.
    std::vector<Finding> read = findings_;
    if (auto end = endInBlock(w)) read.push_back(std::move(*end));
    std::vector<Finding> noFinish;
    for (const auto& [race, first] : resultsLines_) {
        if (finished_.contains(race)) continue;
        const auto at = std::lower_bound(read.begin(), read.end(), first, byLine);
        if (at == read.end() || at->lineNumber != first.lineNumber) noFinish.push_back(first);
    }
    std::sort(noFinish.begin(), noFinish.end(), byLine);
    std::vector<Finding> named;
    named.reserve(read.size() + noFinish.size());
    std::merge(std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()),
               std::make_move_iterator(noFinish.begin()), std::make_move_iterator(noFinish.end()),
               std::back_inserter(named), byLine);
    // A line's TABs first among its findings: they may be why the line could not be read.
    std::vector<Finding> all;
    all.reserve(named.size() + tabLines_.size());
    std::merge(tabLines_.begin(), tabLines_.end(), std::make_move_iterator(named.begin()),
               std::make_move_iterator(named.end()), std::back_inserter(all), byLine);
    return all;
}

ImportReport::Message ImportReport::message(const Form1& w, const std::string& fileName) const {
    std::vector<std::string> unfinished;
    for (int race = 1; race <= w.RaceCount; ++race)
        if (!finished_.contains(race)) unfinished.push_back(RaceName(w, race));
    const std::vector<std::string> givenAgain = racesGivenAgain(w);
    const std::vector<Finding> findings = allFindings(w);
    const bool damaged = !findings.empty() || !givenAgain.empty();
    if (unfinished.empty() && !damaged) return {};
    if (!damaged) {
        // The race lines of a page saved before any race was run give no result at all.
        if (static_cast<int>(unfinished.size()) == w.RaceCount)
            return {"The results file " + fileName +
                        " holds no result yet for any race of the card.\n\nA file that holds "
                        "them can be imported before the card is recorded.",
                    true};
        const bool one = unfinished.size() == 1;
        return {"The results file " + fileName + " holds no result yet for " +
                    racesList(unfinished) + ". The results of the other races were imported." +
                    "\n\nA file that holds " + (one ? "that race" : "those races") +
                    " too can be imported before the card is recorded.",
                true};
    }

    std::string text = "Not all of the results file " + fileName + " could be used:\n\n";
    if (!unfinished.empty())
        text += "The file holds no result for " + racesList(unfinished) + ".\n";
    for (const std::string& given : givenAgain) text += given + "\n";
    text += listedFindings(w, findings);
    return {text +
                "\nThe rest of the file was imported. Correct the file and import it again "
                "before the card is recorded, or go on knowingly with the results as they stand.",
            false};
}

}  // namespace app::results
