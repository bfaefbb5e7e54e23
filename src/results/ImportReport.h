#pragma once
// What an import of the card's results file could not use, gathered while the import reads
// the file, so that Tools > "Auto Record Payoffs" can tell the user in one message before the
// card is scored and recorded: the card's races that the file gives no finish (a file cut
// short, a race left out), each race block whose race line names no race of the card's race
// table (its results are dropped), and each price that could not be read (not a number, a
// negative one, one too wide for the results archive). The import itself goes on with what it
// can read, as a user may knowingly go on with a partial file.

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class Form1;

namespace results {

class ImportReport {
  public:
    // The card's race `race` got its winner from the file.
    void finished(int race) { finished_.insert(race); }
    // A race block at line `lineNumber` (from 1) whose race line names no race of the card's
    // race table: the block's results were dropped.
    void unknownRace(long lineNumber, std::string_view line);
    // A finish line of the card's race `race` from which `prices` were read while it holds
    // at least `expected`: fewer mean that a price in it could not be read ("ABC", "-6.60",
    // "1e308", NUL bytes), and each price is checked against the width of the archive's
    // finish-price totals.
    void finishLine(int race, long lineNumber, std::string_view line,
                    const std::vector<std::string>& prices, std::size_t expected);
    // A payoff line of the card's race `race` whose payoff the import stored as `stored`: the
    // price that ends the line (its last word, cleaned of "$" and commas) must be a price that
    // fits `totalWidth` columns (none: 0) and be what was stored, blanks and commas aside; a
    // payoff cut out of the line by its position is otherwise a word that is no number or a
    // part of a longer price.
    void payoffLine(int race, long lineNumber, std::string_view line, std::string_view stored,
                    long totalWidth);

    // The message that lists everything the import could not use, for the results file
    // `fileName`; empty when it used the whole file and every race of the card got its finish.
    std::string message(const Form1& w, const std::string& fileName) const;

  private:
    struct Finding {
        int race;  // 0 for a race block that names no race of the card
        long lineNumber;
        std::string text;
    };
    std::set<int> finished_;
    std::vector<Finding> findings_;
};

}  // namespace results
}  // namespace app
