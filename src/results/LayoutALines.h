#pragma once
// What a line of a results file in its first layout is: the one classification that the import
// reads the file by and that its checks name the file's damage by. A line is read by the first
// test it passes: a line holding ":" is a race line; "PRG" heads a finish block; the letters at
// column 7 name the bet of a payoff line, by the table of the bets the import reads (EX, TR,
// SU, DD, DOUBLE, PICK). The same table tells a line that the import leaves out for its small
// letters, and where a payoff line cut short at the end of the file stops. Used by
// src/results only.

#include <string_view>

namespace app::results {

enum class LayoutALineKind { Race, Finish, Exacta, Trifecta, Superfecta, DailyDouble, Pick, Other };

// A line as the import reads it: without the form feeds at its start (a page break of a PDF
// turned into text) and without the blanks, TABs and non-breaking spaces at its end (a page
// copied from a browser or a PDF keeps them). A payoff is read from the end of its line, where
// they would stand in the price's place.
std::string_view LineAsRead(std::string_view line);

// The kind of a line as the import reads it, in capitals and by its columns. A Super Hi-5 line
// is no superfecta line, whatever its letters: it is passed over like the other bets the import
// does not read.
LayoutALineKind KindOfLine(std::string_view line);

// The kinds of the lines that give a race's results (its finish block and its payoffs), and of
// those that give its payoffs.
bool IsResultsKind(LayoutALineKind kind);
bool IsBetKind(LayoutALineKind kind);

// Whether a line's bet, from its column 7 and in any letter case, is the Super Hi-5 ("SUPER
// HI-5", "Super Hi 5", "SUPER HIGH FIVE").
bool IsSuperHiFive(std::string_view line);

// Whether a line the import passes over would be read were its letters capitals: a finish
// header ("Prg Horse Win Place Show") or a payoff line, which begins with its stake, whose bet
// the import reads ("$2.00 Exacta", "$1.00 Tri", "$0.20 Super 5-3-1-8"). Its race's results in
// it are lost. A bet the import does not read (a Quinella, a Super Hi-5) is no such line.
bool ReadInCapitalsOnly(std::string_view line);

// Whether a line heads a race's finish, as the import reads it or in a spelling it does not
// read: "PRG", "PGM" or "PGR" (in any letter case) begins its first word, after any blanks.
bool IsFinishHeader(std::string_view line);

// Whether a line gives a race's results by what it holds, whether the import reads it or not: a
// finish header in any spelling, a finish line (a program number, a name and the prices that end
// it, with no "$" and two decimals each), or a payoff line of a bet the import reads, in any
// letter case. A page's other lines (conditions, a footer, a purse of "$12,000.00", a Quinella)
// are none.
bool HoldsResults(std::string_view line);

// Whether a line that a finish block reads as a finisher is a line of another kind, so that a
// finish line is missing there (or was joined with the next line by a lost line end): an empty
// line, a race line, a finish header, a payoff line (it begins with "$", the import reads it as
// one, or a payoff ends it). A finish line begins with its program number, whatever its horse
// is named.
bool IsOtherThanFinishLine(std::string_view line);

// Whether a payoff line of a bet the import reads goes on past its combination with other words
// in place of its payoff: a pool without a winning ticket ("5/2/6/1/4/4 NO WINNING TICKETS"), a
// carryover ("2/6/1/4/4 Carryover $1,234"). It pays nothing, so no payoff is read from it.
bool PaysNothing(std::string_view line);

// Whether the file's last line stops where a whole line of its kind would go on: a payoff line
// of a bet the import reads that ends inside its stake, its bet's word or its combination, at
// its "paid", or inside the price after it (fewer than the two decimals every price has), or a
// stake whose bet is named by no more than the beginning of a bet the import reads ("$0.20",
// "$0.20 S", "$2.00 DOU"). A payoff line that goes on past its combination with other words (a
// carryover, "NO WINNING TICKETS", a jackpot) is whole, and so is every line that is no payoff
// line: a footer, a bare amount ("$500"), a bet the import does not read.
bool LastLineCutShort(std::string_view line);

}  // namespace app::results
