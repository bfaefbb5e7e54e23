#pragma once
// The lines results pages hold besides their results, each where a page holds it, as users save
// pages from a track's or a racing site's page: each is sound, and put where it stands it leaves
// every race's results as the same file without it, in silence. Shared by the tests of the page
// lines on the demo card and of every variant of every kind of card.

#include <string>
#include <vector>

namespace pagelines {

// Where a page holds a line.
enum class Where {
    Above,     // after the date line, before the first race line
    Before,    // in a race, between its race line and its "PRG" line
    Between,   // in a race, between its last finish line and its first payoff line
    After,     // in a race, after its payoff lines, before the empty line that ends its block
    Last,      // the file's last line, after the last race's block
    Upcoming,  // under the race line of a race not yet run, in a file of the day's first races
};

struct PageLine {
    Where where;
    std::string line;
};

// The sound lines of a results page, each where a page holds it: notes, legends, conditions,
// scratches and couplings, field lists, pools and carryovers by race and by horse, bets the import
// does not read, lines that pay nothing, notices, a recap of the winner, footers and summaries.
inline const std::vector<PageLine> kPageLines = {
    {Where::Above, "Evening Program - Harness Racing"},
    {Where::Above, "Track condition fast, temperature 41 degrees"},
    {Where::Above, "$2 minimum on Win, Place and Show"},
    {Where::Above, "$0.20 PICK SIX CARRYOVER INTO TODAY $18,420"},
    {Where::Above, "$0.50 PICK FIVE GUARANTEED $20,000 POOL TODAY"},
    {Where::Above, "Super Hi-5 jackpot carryover $7,215.60"},
    {Where::Above, "PGM   HORSE   DRIVER   TRAINER"},
    {Where::Above, "DH = dead heat, SCR = scratched"},
    {Where::Above, "$0.20 PICK SIX CARRYOVER $12,345"},
    {Where::Above, "$1.00 SUPERFECTA AVAILABLE IN RACES 5 AND 10"},
    {Where::Above, "PGM = program number, DH = dead heat"},
    {Where::Above, "10 RACES   TOTAL HANDLE 1,234,567.89"},
    {Where::Above, "CARRYOVERS"},
    {Where::Above, "5     PICK 4     1,234.00  0.00  1,234.00"},
    {Where::Above, "$0.50 PICK FIVE (RACES 3-7) GUARANTEED $20,000 POOL"},
    {Where::Above, "$1.00 SUPERFECTA AVAILABLE IN RACES 5-10"},
    {Where::Before, "Scratched - 6 Moonlight Dancer (vet)"},
    {Where::Before, "PGM 6 SCRATCHED BY JUDGES"},
    {Where::Before, "PGM 7 SCRATCHED - VET"},
    {Where::Before, "3 YEAR OLD FILLIES, NW 2 RACES"},
    {Where::Before, "3 YEAR OLD COLTS AND GELDINGS  PURSE 12,000.00"},
    {Where::Before, "1 and 1A coupled"},
    {Where::Before, "Pgms 2 and 2A entry"},
    {Where::Before, "PGMS 1 AND 1A COUPLED"},
    {Where::Before, "2 YEAR OLD PACE  PURSE  12,500.00  7,500.00  5,000.00"},
    {Where::Before, "PGM  HORSE                 ML    ODDS"},
    {Where::Before, "5    SILVER ANGEL          3.00  4.00"},
    {Where::Before, "PRG 3 SCRATCHED - VET"},
    {Where::Between, "Also ran 6, 1, 8, 2"},
    {Where::Between, "DH - dead heat"},
    {Where::Between, "Winner bay gelding, 4, owned by Pine Hill Stable"},
    {Where::Between, "Purse $12,000.00"},
    {Where::Between, "Claimed 5 Silver Arrow for $7,500"},
    {Where::Between, "Official"},
    {Where::Between, "Disqualified #4 placed 5th"},
    {Where::After, "$2.00 QUINELLA 4-7 paid $6.70"},
    {Where::After, "$0.20 HI-5 4-9-3-1-6 paid $9.00"},
    {Where::After, "$1.00 Pick 4 pool $61,778"},
    {Where::After, "$2.00 Daily Double pool $8,140"},
    {Where::After, "Exacta pool $21,345   Trifecta pool $18,113"},
    {Where::After, "$1.00 Tri-Super 4-7-9 / 2-8-5-1 paid $412.30"},
    {Where::After, "$1.00 TRI-SUPER 4-7-9 / 2-8-5-1 paid $412.30"},
    {Where::After, "$0.20 SUPER HI-5 4-9-3-1-6 JACKPOT CARRYOVER $3,410"},
    {Where::After, "$2.00 Exacta carryover $2,040"},
    {Where::After, "Pgm 8 declared a non-starter, refund on all wagers"},
    {Where::After, "Jackpot carryover $4,512.80 (Super Hi-5)"},
    {Where::After, "Pgm 7 scratched (vet)"},
    {Where::After, "$1.00 Pick 4 Carryover $1,234"},
    {Where::After, "$1.00 Trifecta pool $12,345"},
    {Where::After, "$2.00 Exacta carryover $1,234"},
    {Where::After, "$1.00 Tri-Super 5-8-7 / 1-2-3-4 paid $1,234.50"},
    {Where::After, "WINNER"},
    {Where::After, "5    SILVER ANGEL                  10.00      4.80      3.60"},
    {Where::After, "PGM  WIN POOL    PLACE POOL   SHOW POOL"},
    {Where::After, "5    12,345.00   6,789.00     3,210.00"},
    {Where::After, "PGM  HORSE                 ML    ODDS"},
    {Where::After, "5    SILVER ANGEL          3.00  4.00"},
    {Where::After, "$0.20 Pick Six 6/2/3/6/1/4 No Winning Tickets"},
    {Where::After, "$2.00 Exacta 2-4-6 No Winning Tickets"},
    {Where::After, "$0.50 Pick 5 2/3/6/1/4 Carryover $1,234.00"},
    {Where::After, "$1.00 Trifecta 5-8-7 refunded"},
    {Where::After, "$1.00 TRI-SUPERFECTA 4-7-9 / 2-8-5-1 paid $412.30"},
    {Where::After, "$2.00 DOUBLE RACES 1-2 POOL $8,140"},
    {Where::Last, "Attendance 2,314"},
    {Where::Last, "10 races, total handle $1,234,567.00"},
    {Where::Last, "Copyright 2025, all rights reserved"},
    {Where::Last, "End of results"},
    {Where::Last, "10 RACES   TOTAL HANDLE 1,234,567.89"},
    {Where::Last, "MUTUEL POOLS"},
    {Where::Last, "RACE  WIN        PLACE       SHOW        EXACTA"},
    {Where::Last, "1        12,345.00    6,789.00    3,210.00     45,678.00"},
    {Where::Last, "RACES  ON-TRACK      SIMULCAST       TOTAL"},
    {Where::Last, "10     234,567.89    1,000,000.00    1,234,567.89"},
    {Where::Last, "SUMMARY OF WINNERS"},
    {Where::Last, "1   4    VELVET BARON Z     7.80    3.80    3.20"},
    {Where::Upcoming, "3 YEAR OLD FILLIES, NW 2 RACES"},
    {Where::Upcoming, "3 YEAR OLD COLTS AND GELDINGS  PURSE 12,000.00"},
    {Where::Upcoming, "PGM   HORSE   DRIVER   TRAINER"},
    {Where::Upcoming, "PGM  HORSE  DRIVER  ODDS"},
    {Where::Upcoming, "$0.20 PICK SIX CARRYOVER $12,345"},
    {Where::Upcoming, "PGM  HORSE                 ML    ODDS"},
    {Where::Upcoming, "5    SILVER ANGEL          3.00  4.00"},
    {Where::Upcoming, "$0.50 PICK FIVE (RACES 3-7) GUARANTEED $20,000 POOL"},
};

}  // namespace pagelines
