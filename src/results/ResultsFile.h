#pragma once
// The card's official results file as the three results imports read it: where it lies, the
// check that it belongs to the loaded card, the card race that a race line names (and whether
// it names a race of the card's race table at all), and the prices at the end of a finish
// line. Its lines are read by app::ReadTextFileLines, with the program's one line rule. Used
// by src/results only.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class Form1;

namespace results {

// The results file of the loaded card: "Results/" followed by CardFileName up to and including
// its first "." and "pmr" (a ".pmd2" card reads the file of its ".pmd" twin). nullopt while no
// card is loaded (no name, a name without "."), or when the name cannot name a file.
std::optional<std::filesystem::path> ResultsFileOf(const Form1& w);

// The card track code: CardFileName before its first "_" (its base is
// model::cardFileBase(CardFileName)).
std::string CardTrackOf(const Form1& w);

// What a results file tells of its card while it is read: the track, given by its "Results"
// header, and the date, given by its date line. The file belongs to the card when the track,
// "_" and the date make the card base, character for character. The track is the code that
// names the card (the Start run's code, also for a track the track table does not know),
// compared whole.
class ResultsIdentity {
  public:
    // A line read while TrackFound is "": a "Results" header sets the track and TrackFound.
    // Returns whether the line was the header.
    bool header(Form1& w, std::string_view line);
    void setDate(std::string date) { date_ = std::move(date); }
    const std::string& date() const { return date_; }
    // The check, once a date is known: true while the file belongs to the card; on a mismatch
    // the beep sounds, the two messages are shown and false is returned.
    bool check(Form1& w) const;

  private:
    std::string track_;
    std::string date_;
};

// The races of the card's race table (RACESHR) as a results file's race lines name them: its
// records' race numbers, each followed by its card letter ("3", "1A"), and the card's own race
// labels. A results file may hold races that the card leaves out (the races before the first
// race an offset card rates, races beyond its last); those are races of the race table, while
// a race line naming none of them ("RACE: 99", "RACE: X") names no race at all. When the
// tables in place are not the loaded card's (another card was prepared since), the race
// numbers the results tables hold (1 to 30) stand for the race table's races.
class RaceTableRaces {
  public:
    explicit RaceTableRaces(Form1& w);
    // Whether the race text of a race line names one of these races, matched as
    // RaceOfResultsText matches the card's labels.
    bool names(std::string_view raceText) const;

  private:
    std::vector<std::string> labels_;
    bool tableRead_ = false;
    long lastResultsRace_;
};

// The card race (1..RaceCount) that the race text of a results file's race line names,
// matched against the races' labels (RaceLabel, blanks at both ends removed): "1A" names the
// race labelled 1A and "3" the race labelled 3, whatever its index on the card. A card whose
// labels are all empty takes the text's number as the race. 0 when no race of the card has
// the label: the lines that follow belong to no race until the next race line.
int RaceOfResultsText(const Form1& w, std::string_view raceText);

// A race of the card as the user knows it: its label on the race buttons, blanks around it
// removed ("1A"), or its index when it has none.
std::string RaceName(const Form1& w, int race);

// A price word of a results file cleaned of a leading "$" and its thousands commas: digits
// with one decimal point ("$1,234.50" gives 1234.50). Empty when the word is no price: a
// sign, an exponent, a letter or a control character in it, no point or two of them.
std::string PriceOfWord(std::string_view word);

// The prices at the end of a finish line: of the numbers that end the line (words separated by
// blanks or tabs, each a price with a decimal point, "$" and thousands commas allowed), the
// last `count` or as many as there are, in line order, without "$" and commas. A name that
// ends in a digit or a program number is no price.
std::vector<std::string> TrailingPrices(std::string_view line, std::size_t count);

// Whether a price read at the end of a results file (as TrailingPrices gives it) was cut there:
// a results page gives every price with two decimals, so a price with fewer ("27.4", "1012.",
// "102.") stops inside its digits.
bool PriceCutShort(std::string_view price);

}  // namespace results
}  // namespace app
