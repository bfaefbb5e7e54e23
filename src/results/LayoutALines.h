#pragma once
// What a line of a results file in its first layout holds, read once: the one reading that the
// import stores the file's values by and that its checks name the file's damage by.
//
// The kind a line is read as is decided by the first test it passes: a line holding ":" is a
// race line; "PRG" heads a finish block; the letters at column 7 name the bet of a payoff line,
// by the table of the bets the import reads (EX, TR, SU, DD, DOUBLE, PICK). A page's lines that
// only begin like a payoff line are no payoff lines, whatever their letters: a Super Hi-5 or a
// Tri-Super line (bets the import does not read) and a line that names no combination after its
// bet (a pool, a carryover, a jackpot: "$1.00 TRIFECTA POOL $12,345").
//
// Besides the kind, a line is read for what it holds whether the import reads it or not, so that
// the checks name a line only for a value the import stores or would store: a finish header in
// any spelling, a finish line (its program number, a name and its prices), a payoff line of a bet
// the import reads in any letter case (its stake, bet, combination and price), and two payoff
// lines joined by a lost line end. Used by src/results only.

#include <string>
#include <string_view>
#include <vector>

namespace app::results {

enum class LayoutALineKind { Race, Finish, Exacta, Trifecta, Superfecta, DailyDouble, Pick, Other };

// How a payoff line of a bet the import reads ends.
enum class PayoffEnd {
    Price,     // with its price (a line that goes on past the price is whole too)
    CutShort,  // where a whole line would go on: inside its stake, its bet's word or its
               // combination, at its "paid", or inside the price (fewer than two decimals)
    Nothing,   // past its combination with other words in place of a payoff: it pays nothing
               // ("5/2/6/1/4/4 NO WINNING TICKETS", "2/6/1/4/4 Carryover $1,234")
};

// One line of the file, as read.
struct LayoutALine {
    // The kind the import reads the line as, in capitals and by its columns.
    LayoutALineKind kind = LayoutALineKind::Other;
    // A finish header, in a spelling the import reads or not: "PRG", "PGM" or "PGR", in any
    // letter case, begins the line's first word after any blanks.
    bool header = false;
    // A finish header the import would read were its letters capitals: "Prg" begins the line.
    bool headerInSmallLetters = false;
    // Whether a finish line follows the header, so that it opens a finish: the winner's line,
    // or the second's when the winner's is lost (two prices at least). A page's notes that begin
    // the same way open none: "PGM 7 SCRATCHED", a field list headed "PGM HORSE DRIVER ODDS"
    // (its entries end in odds, or in one number), a legend. Set by ReadLayoutALines, which sees
    // the next line.
    bool opensFinish = false;
    // A finish line by its words: the number of prices that end it after its program number and
    // its horse's name (if any), no "$" and two decimals each; 0 for any other line.
    int finishPrices = 0;
    // The bet of a payoff line of a bet the import reads, in any letter case (the import reads
    // it only in capitals: `kind` is then the same bet); Other for every other line.
    LayoutALineKind bet = LayoutALineKind::Other;
    // How that payoff line ends, and the price it gives, cleaned of "$" and commas (empty when
    // it gives none).
    PayoffEnd end = PayoffEnd::Price;
    std::string price;
    // Whether the line holds two payoffs, one of them of a bet the import reads: two payoff
    // lines joined by a lost line end ("$2.00 EXACTA 2-8 paid $8.00$1.00 TRIFECTA 2-8-5 paid
    // $13.70"). No bet takes its price from such a line.
    bool joined = false;
};

// Makes a line of the file the line as the import reads it, in place. Each non-breaking space (the
// byte A0 at the line's start or after an ASCII character, or UTF-8's pair C2 A0), which a page
// copied from a browser writes for a blank, is read as one blank, so that columns stand where the
// user sees them; an A0 that ends another UTF-8 character ("à" is C3 A0) is kept. Then the form
// feeds at its start (a page break of a PDF turned into text) and the blanks, TABs and form feeds
// at its end are left out.
void ReadAsLine(std::string& line);

// The reading of one line (as ReadAsLine leaves it), and of a file's lines, in which a finish
// header is known to open a finish by the line after it.
LayoutALine ReadLayoutALine(std::string_view line);
std::vector<LayoutALine> ReadLayoutALines(const std::vector<std::string>& lines);

// The kinds of the lines that give a race's results: its finish block and its payoffs.
bool IsResultsKind(LayoutALineKind kind);

// Whether a finish line's words make it a winner's line: its program number, a name and three
// prices (win, place and show).
bool IsWinnerLine(const LayoutALine& line);

// Whether a line gives a race's results by what it holds, whether the import reads it or not: a
// finish header in any spelling that opens a finish, a winner's line, or a payoff line of a bet
// the import reads, in any letter case. A page's other lines (conditions, a footer, a note that
// begins "PGM", a pool or a carryover, a Quinella) are none, and nor is a lone line of one or two
// prices outside a finish (a conditions line "3 YEAR OLD COLTS  PURSE 12,000.00" looks the same).
bool HoldsResults(const LayoutALine& line);

// Whether a line the import passes over would be read were its letters capitals, and a value
// stored from it: a "Prg" header that opens a finish, or a payoff line of a bet the import reads
// ("$2.00 Exacta 5-3 paid $61.20", "$1.00 Tri ..."). A bet the import does not read, a pool or a
// carryover is no such line.
bool ReadInCapitalsOnly(const LayoutALine& line);

// Whether a line that a finish block reads as a finisher is a line of another kind, so that a
// finish line is missing there (or was joined with the next line by a lost line end): an empty
// line, a race line, a finish header, a payoff line (it begins with "$", the import reads it as
// one, or a payoff ends it). A finish line begins with its program number, whatever its horse
// is named. `text` is the line as read.
bool IsOtherThanFinishLine(const LayoutALine& line, std::string_view text);

// Whether the file's last line stops where a whole line of its kind would go on: a payoff line
// of a bet the import reads cut short (PayoffEnd::CutShort), or a stake whose bet is named by no
// more than the beginning of a bet the import reads ("$0.20", "$0.20 S", "$2.00 DOU"). A payoff
// line that goes on past its combination with other words (a carryover, "NO WINNING TICKETS", a
// jackpot) is whole, and so is every line that is no payoff line: a footer, a bare amount
// ("$500"), a bet the import does not read. `text` is the line as read.
bool LastLineCutShort(const LayoutALine& line, std::string_view text);

}  // namespace app::results
