#pragma once
// What an import of the card's results file could not use, gathered while the import reads the
// file, so that Tools > "Auto Record Payoffs" can tell the user in one message before the card is
// scored and recorded: the card's races that the file gives no finish (a file cut short, a race
// left out), each race block whose race line names no race of the card's race table (its results
// are dropped), each price that could not be read (not a number, a negative one, one too wide for
// the results archive), each line that holds TAB characters (a page's table copied as it is: the
// import reads blanks, not TABs), each race whose label the file gives to more than one block of
// results (the last block's results replace the earlier ones'), another race's results in a race's
// results with no race line before them (the next race's line lost: they are left out, and the race
// keeps its own), two payoff lines joined in one by a lost line end, a payoff line joined with the
// next race line, results before the file's first race line, a race without a finish whose results
// the file holds all the same (its "PRG" line lost, misspelt or joined with the race line, its
// finish block lost), each line that a finish block reads as a finisher while it is a line of
// another kind (a finish line lost, or joined with the next), each line left out because the import
// reads its words in capitals only ("Prg", "$2.00 Exacta", "$1.00 Tri"), and a file that ends
// inside a race's block: in a line cut short (a payoff line stopped before its price, or a last
// line whose last price has fewer than the two decimals every price has), in a finish short of its
// three lines, or (when the card has later races that the file lacks) right after a line of the
// block's results, so that the race's payoff lines may be cut too. A file that ends after the empty
// line that closes a block, or after a line the import ignores (a page's footer), ends after the
// block. A file is judged the same with or without a line end after its last line. A file whose
// only lack is races of which it holds nothing, no line of results between their race line (if any)
// and the next race's (the day's first races, the last races cancelled), is told so as information:
// there is nothing in it to correct. The import itself goes on with what it can read, as a user may
// knowingly go on with a partial file.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "results/LayoutALines.h"

namespace app {

class Form1;

namespace results {

class ImportReport {
  public:
    // The encoding of the file's bytes: a message quotes a line of a UTF-8 file in the
    // program's Windows-1252, so that "à" shows as itself.
    void setEncoding(TextEncoding encoding) { encoding_ = encoding; }
    // The card's race `race` got its winner from the file.
    void finished(int race) { finished_.insert(race); }
    // A race block at line `lineNumber` (from 1) whose race line names no race of the card's
    // race table: the block's results were dropped.
    void unknownRace(long lineNumber, std::string_view line);
    // A finish line of the card's race `race` from which `prices` were read while it holds
    // at least `expected`: fewer mean that a price in it could not be read ("ABC", "-6.60",
    // "1e308", NUL bytes), and each price is checked against the width of the archive's
    // finish-price totals. A line named already (read as a finisher while it is no finish
    // line) is not named again.
    void finishLine(int race, long lineNumber, std::string_view line,
                    const std::vector<std::string>& prices, std::size_t expected);
    // A payoff line of the card's race `race` that gives the price `price` (cleaned of "$" and
    // commas, as the line's reading found it after its combination; empty when the line gives
    // none: a word that is no number, a line cut short): the import stored it, and it must be a
    // price that fits `totalWidth` columns (none: 0). A line named already (cut short) is not
    // named again.
    void payoffLine(int race, long lineNumber, std::string_view line, std::string_view price,
                    long totalWidth);
    // The line `lineNumber` holds a TAB character; it belongs to the card's race `race`, or to
    // none (0).
    void tabLine(int race, long lineNumber, std::string_view line);
    // A race line at `lineNumber` that names the card's race `race` and is followed by results.
    void raceBlock(int race, long lineNumber) { blocks_[race].push_back(lineNumber); }
    // The line `lineNumber` of the card's race `race`, a line of another kind, was read as its
    // finisher `place` (1 winner, 2 second, 3 third): a finish line is missing there.
    void misreadFinisher(int race, long lineNumber, int place);
    // Another race's results begin at the line `lineNumber` (a second finish, or a payoff whose
    // combination is not the race's finish, with no race line before it) in the results of the
    // card's race `race`: the next race's line may be lost. They were left out up to the next
    // race line, so that the race keeps its own. Race 0: in the results of a race the card
    // leaves out, where the line is a finish header (`header`) or a payoff line.
    void otherRacesResults(int race, long lineNumber, bool header);
    // The line `lineNumber` joins a payoff line of the card's race `race` with the next race
    // line by a lost line end: the race line was read, and no payoff from it.
    void payoffJoinedWithRaceLine(int race, long lineNumber, std::string_view line);
    // The line `lineNumber` of the card's race `race` holds two payoff lines joined by a lost
    // line end: no payoff was read from it.
    void joinedLine(int race, long lineNumber, std::string_view line);
    // The line `lineNumber` gives results before any race line of the file, by its values (a
    // finish header that opens a finish, the lines of a finish, a payoff line that gives a
    // price): the race's line may be lost, and they were left out.
    void resultsBeforeAnyRace(long lineNumber, std::string_view line);
    // The line `lineNumber` gives results of the card's race `race` by its values (a finish
    // header in any spelling followed by the lines of a finish, the lines of a finish whose
    // header is lost, a payoff line that gives a price) that the import did not read as a
    // finish block.
    // Named, for the first such line of a race, when the race gets no finish at all: the file
    // holds its results, and they were lost.
    void resultsLine(int race, long lineNumber, std::string_view line);
    // Whether a line of results of the card's race `race` was noted so.
    bool resultsLineOf(int race) const { return resultsLines_.contains(race); }
    // The line `lineNumber` of the card's race `race` was left out, as the import reads its
    // words (a finish header's "PRG", a payoff line's bet) in capitals only.
    void notInCapitals(int race, long lineNumber, std::string_view line);
    // The file ends inside the block of the card's race `race`, at its line `lineNumber`:
    // `line` is a payoff line cut short (named before the line is read, and then not named
    // again for the price it lacks), or the race's finish block lacks the `missingFinishers`
    // lines that would follow line `lineNumber` (not named when that line is named already).
    void endsInLine(int race, long lineNumber, std::string_view line);
    void endsInFinish(int race, long lineNumber, int missingFinishers);
    // The file ends inside the block of results of the card's race `race`, right after its line
    // of results `lastLine`. Named when the card has later races that the file lacks (the file
    // may have been cut there, and the block's payoff lines with it), unless the end was named
    // already or the file gives the race more than once (which is named).
    void endsInBlock(int race, long lastLine) { fileEnd_ = {race, lastLine}; }

    // The lines that hold TAB characters, one a line; empty when no line holds one. Part of
    // message(), and of the menu command's message on a file that gave no race of the card.
    std::string tabLines(const Form1& w) const;

    // What the menu command tells the user after an import of the results file `fileName`.
    struct Message {
        std::string text;  // empty when it used the whole file and every race got its finish
        // Whether the text only tells of the card's races of which the file holds nothing: a
        // file of the day's first races, whole, or a day whose last races were cancelled. There
        // is nothing in it to correct, so it is information, not a warning.
        bool information = false;
    };
    // The message that lists everything the import could not use; when the only thing is the
    // card's races that the file holds no result for, the message that tells just that.
    Message message(const Form1& w, const std::string& fileName) const;

  private:
    // A line as a message quotes it (see ImportReport.cpp).
    std::string quoted(std::string_view line) const;
    // The line `lineNumber` of the card's race `race` joins `what` ("two payoff lines are") by a
    // lost line end: no payoff was read from it.
    void joined(int race, long lineNumber, std::string_view what, std::string_view line);

    struct Finding {
        int race;  // 0 for a race block that names no race of the card
        long lineNumber;
        std::string text;
    };
    // A finding, kept among the others in the order of their lines.
    void add(Finding finding);
    // Whether a finding names the line `lineNumber`, the line being read or the last one read:
    // findings are kept in the order of their lines.
    bool named(long lineNumber) const;
    // "Race 1 is given twice, at lines 4 and 22: ...", one per race given more than once.
    std::vector<std::string> racesGivenAgain(const Form1& w) const;

    // The finding of a file that ends inside a race's block, right after a line of its results;
    // none when it names nothing (see endsInBlock).
    std::optional<Finding> endInBlock(const Form1& w) const;
    // Every finding, in the order of their lines: those gathered while the file was read, the
    // file's end, each race without a finish whose results the file holds (at its first line
    // of results, unless a finding names that line already) and the lines with TABs (first
    // among the findings of their line).
    std::vector<Finding> allFindings(const Form1& w) const;
    // The findings as the message lists them, one a line, the first kListedFindings of them.
    std::string listedFindings(const Form1& w, const std::vector<Finding>& findings) const;

    TextEncoding encoding_ = TextEncoding::Windows1252;
    std::set<int> finished_;
    std::vector<Finding> findings_;
    // Whether a finding names where the file ends (a line cut short, a finish cut).
    bool endNamed_ = false;
    // The card's race and the last line of the file, when the file ends inside a race's block.
    std::optional<std::pair<int, long>> fileEnd_;
    std::vector<Finding> tabLines_;
    // Card race -> its first line of results that the import did not read as a finish block.
    std::map<int, Finding> resultsLines_;
    // Card race -> the line numbers of the race lines that begin its blocks of results.
    std::map<int, std::vector<long>> blocks_;
};

}  // namespace results
}  // namespace app
