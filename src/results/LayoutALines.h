#pragma once
// What a line of a results file in its first layout holds, read once into its values: the one
// reading that the import stores the file's values from and that its checks name the file's
// damage by. Nothing reads a line a second time, by its columns or by its looks.
//
// A line holding ":" is a race line; "PRG" at its start heads a finish block when a finish line
// follows it; a payoff line is its stake, its bet (the word after the stake), the bet's
// combination (the program numbers after the bet) and its price (the amount that follows the
// combination, after "paid", "PAYS", "returned", "=" or no word at all); a finish line is its
// program number (its first word) and the prices that end it. Every line is read for these
// values whether the import stores them or not, so that the checks name a line only for a value
// the import stores or would store: a finish header in any spelling, a payoff line of a bet the
// import reads in any letter case, two payoff lines joined by a lost line end. A page's other
// lines (notes, pools, carryovers, conditions, tables of numbers) hold none of these values,
// whatever numbers they hold. Used by src/results only.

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
               // ("5/2/6/1/4/4 NO WINNING TICKETS", "2/6/1/4/4 Carryover $1,234", "refunded")
};

// How the file's bytes are to be read: a file that is valid UTF-8 writes a non-breaking space as
// C2 A0; any other file is Windows-1252 throughout, where every byte A0 is one.
enum class TextEncoding { Utf8, Windows1252 };

// The encoding of a file's lines: UTF-8 when they are valid UTF-8 (a file of ASCII alone is).
TextEncoding EncodingOf(const std::vector<std::string>& lines);

// One refund of a refund line ("REFUNDS: R4         6", as the scratch command appends it).
struct Refund {
    std::string raceText;       // the two characters after "REFUNDS: R"
    std::string programNumber;  // the line's last two characters, " 6"
};

// One line of the file, as read.
struct LayoutALine {
    // The kind the import reads the line as: a race line, a finish header that opens a finish
    // (in capitals at the line's start), or a payoff line of a bet the import reads whose bet
    // is written in capitals and that names its combination; Other for every other line.
    LayoutALineKind kind = LayoutALineKind::Other;

    // A race line: the three characters after its first ":", and whether a payoff line of a bet
    // the import reads stands before its race word, joined to it by a lost line end ("...paid
    // $275.20RACE: 8   PACE"). Its refunds, one for each "REFUNDS:" it holds.
    std::string raceText;
    bool payoffBeforeRaceLine = false;
    std::vector<Refund> refunds;

    // A finish header in a spelling the import reads or not: "PRG", "PGM" or "PGR", in any
    // letter case, begins the line's first word after any blanks.
    bool header = false;
    // A finish header the import would read were its letters capitals: "Prg" begins the line.
    bool headerInSmallLetters = false;
    // Set by ReadLayoutALines, which sees the lines after it. A header that begins the line
    // opens a finish for the import when a finish line follows it: a line that begins with a
    // program number and ends in two numbers at least (the winner's line, or the second's when
    // the winner's is lost), or the file's last line, cut inside the winner's; or when the file
    // ends right after the header. A note that begins the same way opens none: "PRG 3 SCRATCHED
    // - VET" before the real header, "Prg Horse Driver Odds" before a field list.
    bool opensFinish = false;
    // A header in any spelling followed by the three lines of a finish, by their values (see
    // startsFinish): the finish of a race whose header is misspelt, indented or in small letters.
    bool opensFinishByValues = false;

    // A finish line: its program number, its first word when that is one as the card writes it
    // ("5", "12", "1A", "AE"); empty for any other line.
    std::string programNumber;
    // The prices that end the line (numbers with a decimal point, "$" and thousands commas
    // allowed), cleaned of "$" and commas: the last three at most, in line order.
    std::vector<std::string> prices;
    // How many of the words that end the line are finish prices: two decimals, no "$"; and how
    // many are numbers of any form ("-6.60" and "12,40" too), after its first word.
    int finishPrices = 0;
    int endingNumbers = 0;
    // Whether a payoff ends the line, joined to it by a lost line end ("1  SKY BOLT   2.60$2.00
    // EXACTA 5-3 paid $61.20"): a horse's name decides nothing, whatever its words ("PAID IN
    // FULL").
    bool payoffAtEnd = false;
    // Whether the line begins the three lines of a finish by their values, as a finish block
    // whose header is lost stands: a winner's line (its program number and three finish prices),
    // a second's (two or three) and a third's (one or two). Set by ReadLayoutALines.
    bool startsFinish = false;

    // A payoff line of a bet the import reads, in any letter case: its bet (Other for every
    // other line, and for a line that names no combination after its bet: a pool, a carryover,
    // a notice), whether the bet's words are the capitals the import reads, a pick's number of
    // legs (3, 4, 5, 6 or 10; 0 for a word the import does not know), and its combination's
    // program numbers as written ("5", "1A", "AE").
    LayoutALineKind bet = LayoutALineKind::Other;
    bool inCapitals = false;
    int legs = 0;
    std::vector<std::string> combination;
    // The combination as the legs of a multi-race wager are split from it: its program numbers
    // and joins, without blanks or brackets ("4,7/3/9/6").
    std::string combinationText;
    // Whether the line goes on after its combination, so that its last program number is whole
    // (a line cut right after "5-3-1-1" may have lost the 0 of 10), and whether a note in
    // brackets follows it ("(4 correct)").
    bool combinationWhole = false;
    bool noteAfterCombination = false;
    // Whether the combination follows the bet's word with no blank between ("SU-5-3-1-4"): the
    // line gives its price, but no fourth finisher is read from so short a line.
    bool combinationJoinedToBet = false;
    // How the line ends, and the price it gives: cleaned of "$" and commas, and as written
    // without its "$" (thousands commas kept). Empty when the line gives no price; a line cut
    // inside its price gives what it holds of it ("1012.8").
    PayoffEnd end = PayoffEnd::Price;
    std::string price;
    std::string priceAsWritten;
    // Whether the line holds two payoffs, one of them of a bet the import reads: two payoff
    // lines joined by a lost line end ("$2.00 EXACTA 2-8 paid $8.00$1.00 TRIFECTA 2-8-5 paid
    // $13.70"). A note after the price is none: a pool, a ticket count, the price for another
    // stake in brackets. No bet takes its price from such a line.
    bool joined = false;
};

// Makes a line of the file the line as the import reads it, in place. Each non-breaking space
// (C2 A0 in a UTF-8 file, the byte A0 in any other), which a page copied from a browser writes
// for a blank, and each form feed inside the line, is read as one blank, so that its words stand
// apart where the user sees them apart; an A0 that ends another UTF-8 character ("à" is C3 A0)
// is kept. Then the form feeds at its start (a page break of a PDF turned into text) and the
// blanks, TABs and form feeds at its end are left out.
void ReadAsLine(std::string& line, TextEncoding encoding);

// The reading of one line (as ReadAsLine leaves it), and of a file's lines, in which a finish
// header is known to open a finish by the lines after it.
LayoutALine ReadLayoutALine(std::string_view line);
std::vector<LayoutALine> ReadLayoutALines(const std::vector<std::string>& lines);

// Whether a word is a program number as the card writes it: one or two digits, the digits and a
// letter of a coupled entry ("1A"), or the also-eligible mark "AE".
bool IsProgramNumber(std::string_view word);

// Whether two program numbers are one betting interest: the same number, a coupled entry's
// letter aside ("1" and "1A"), or both the also-eligible entry.
bool SameBettingInterest(std::string_view a, std::string_view b);

// The kinds of the lines that give a race's results: its finish block and its payoffs.
bool IsResultsKind(LayoutALineKind kind);

// Whether a line is a finish line by its values: its program number first, no race line, no
// payoff joined to its end. A line of another kind that a finish block reads as a finisher (an
// empty line, a race line, a header, a payoff line) stands where a finish line is missing, or was
// joined with the next by a lost line end: its values are not stored as the finisher's.
bool IsFinishLine(const LayoutALine& line);

// Whether a line gives a race's results by its values, whether the import reads it or not: a
// finish header that opens a finish (the import's, or one in any spelling followed by the lines
// of a finish), the first line of a finish whose header is lost, or a payoff line of a bet the
// import reads, in any letter case, that gives its price or is cut short. A page's other lines
// give none: conditions, a footer, a note that begins "PGM", a pool, a carryover, a line that
// pays nothing, a Quinella, a table whose rows hold a number and amounts.
bool HoldsResults(const LayoutALine& line);

// Whether a line the import passes over would be read were its letters capitals, and a value
// stored from it: a "Prg" header that opens a finish, or a payoff line of a bet the import reads
// that gives a price or is cut short ("$2.00 Exacta 5-3 paid $61.20", "$1.00 Tri ..."). A bet
// the import does not read, a pool, a carryover, a line that pays nothing or a pick of a number
// of legs the import does not know is no such line.
bool ReadInCapitalsOnly(const LayoutALine& line);

// Whether the file's last line stops where a whole line of its kind would go on: a payoff line
// of a bet the import reads cut short (PayoffEnd::CutShort), or a stake whose bet is named by no
// more than the beginning of a bet the import reads ("$0.20", "$0.20 S", "$2.00 DOU"). A payoff
// line that goes on past its combination with other words (a carryover, "NO WINNING TICKETS", a
// jackpot) is whole, and so is every line that is no payoff line: a footer, a bare amount
// ("$500"), a bet the import does not read. `text` is the line as read.
bool LastLineCutShort(const LayoutALine& line, std::string_view text);

}  // namespace app::results
