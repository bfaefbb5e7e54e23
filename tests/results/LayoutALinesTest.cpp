// What a line of a results file in its first layout is, as the import reads it and as its checks
// name it: one reading of each line decides both.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/LayoutALines.h"

namespace {

using app::results::LayoutALine;
using app::results::LayoutALineKind;
using app::results::PayoffEnd;
using app::results::ReadLayoutALine;

// A line as a file reads it with `next` after it, and the file going on after them (a finish
// header opens a finish only when a finish line follows it).
LayoutALine readBefore(const std::string& line, const std::string& next) {
    return app::results::ReadLayoutALines({line, next, ""}).front();
}

const std::string kWinnerLine = "5  SILVER LANE                  12.40     6.20     4.00";
const std::string kSecondLine = "3  ROYAL DANCER                           5.40     3.80";
const std::string kThirdLine = "1  SKY BOLT                                        2.60";

// A line as a file reads it with the lines of a finish after it: a header with the winner's, the
// second's and the third's lines, any other line with the second's and the third's.
LayoutALine readBeforeFinish(const std::string& line) {
    std::vector<std::string> lines = {line, kSecondLine, kThirdLine, ""};
    if (app::results::ReadLayoutALine(line).header) lines.insert(lines.begin() + 1, kWinnerLine);
    return app::results::ReadLayoutALines(lines).front();
}

TEST(LayoutALines, ALineIsReadByTheFirstTestItPasses) {
    const struct {
        std::string line;
        LayoutALineKind kind;
    } cases[] = {
        {"Race: 3   Pace   1 Mile", LayoutALineKind::Race},
        {"$2.00 EXACTA 5-3 paid $61.20 (Pool: $12,345)", LayoutALineKind::Race},
        {"PRG HORSE  WIN  PLACE  SHOW", LayoutALineKind::Finish},
        {"$2.00 EXACTA 5-3 paid $61.20", LayoutALineKind::Exacta},
        {"$2.00 EXACTOR 5-3 paid $61.20", LayoutALineKind::Exacta},
        {"$1.00 TRIFECTA 5-3-1 paid $245.60", LayoutALineKind::Trifecta},
        {"$1.00 TRI 5-3-1 paid $245.60", LayoutALineKind::Trifecta},
        {"$0.20 SUPERFECTA 5-3-1-8 paid $312.44", LayoutALineKind::Superfecta},
        {"$0.20 SUPER 5-3-1-8 paid $312.44", LayoutALineKind::Superfecta},
        {"$0.20 SU 5-3-1-8 paid $312.44", LayoutALineKind::Superfecta},
        {"$2.00 DD 4/2 paid $38.40", LayoutALineKind::DailyDouble},
        {"$2.00 DOUBLE 4/2 paid $38.40", LayoutALineKind::DailyDouble},
        {"$1.00 PICK FOUR 4,7/3/9/6 (4 correct) paid $1,234.50", LayoutALineKind::Pick},
        // A Super Hi-5 is no superfecta, in any of its spellings and letters.
        {"$0.20 SUPER HI-5 6-3-8-5-1 paid $1,245.60", LayoutALineKind::Other},
        {"$0.20 SUPER HI 5 6-3-8-5-1 paid $1,245.60", LayoutALineKind::Other},
        {"$0.20 SUPER HIGH FIVE 6-3-8-5-1 paid $1,245.60", LayoutALineKind::Other},
        {"$0.20 SUPER HI-5 JACKPOT $12,345", LayoutALineKind::Other},
        {"$0.20 Super Hi-5 6-3-8-5-1 paid $1,245.60", LayoutALineKind::Other},
        {"$0.20 SUPER\tHI-5 6-3-8-5-1 paid $1,245.60", LayoutALineKind::Other},
        // The word after a bet's is its combination: "SUPER HIGHWAY" names none.
        {"$0.20 SUPER HIGHWAY 5-3-1-8 paid $312.44", LayoutALineKind::Other},
        // A Tri-Super is no trifecta, in any letters.
        {"$1.00 TRI-SUPER 4-7-9 / 2-8-5-1 paid $412.30", LayoutALineKind::Other},
        {"$1.00 Tri-Super 4-7-9 / 2-8-5-1 paid $412.30", LayoutALineKind::Other},
        {"$1.00 TRI SUPER 4-7-9 / 2-8-5-1 paid $412.30", LayoutALineKind::Other},
        // A line that names no combination after its bet is a page's note: a pool, a
        // carryover, a guarantee.
        {"$1.00 TRIFECTA POOL $12,345", LayoutALineKind::Other},
        {"$2.00 EXACTA CARRYOVER $2,040", LayoutALineKind::Other},
        {"$0.20 PICK SIX CARRYOVER INTO TODAY $18,420", LayoutALineKind::Other},
        {"$1.00 PICK 4 CARRYOVER $1,234", LayoutALineKind::Other},
        {"$1.00 SUPERFECTA AVAILABLE IN RACES 5 AND 10", LayoutALineKind::Other},
        {"$1.00 TRIFECTA POOL 12,345", LayoutALineKind::Other},
        // A horse whose name holds a bet's letters at column 7 names no combination.
        {"4  MISSUS SMITH                             2.40", LayoutALineKind::Other},
        // Bets the import does not read, and words in small letters.
        {"$2.00 QUINELLA 4-9 paid $12.40", LayoutALineKind::Other},
        {"$0.20 HI-5 6-4-9-1-2 paid $5,013.44", LayoutALineKind::Other},
        {"$2.00 Exacta 5-3 paid $61.20", LayoutALineKind::Other},
        {"Prg Horse  Win  Place  Show", LayoutALineKind::Other},
        {"  PRG HORSE  WIN  PLACE  SHOW", LayoutALineKind::Other},
        {"", LayoutALineKind::Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadLayoutALine(c.line).kind, c.kind) << '"' << c.line << '"';
}

// The import reads the finish header and the bets in capitals only: a line that it would read
// were its letters capitals, and store a value from, is left out, and a check names it. A bet the
// import does not read, a pool or a carryover, and a header that opens no finish are no such
// lines, whatever their letters.
TEST(LayoutALines, ALineLeftOutForItsSmallLettersIsOneTheImportReadsInCapitals) {
    const struct {
        std::string line;
        bool leftOut;
    } cases[] = {
        {"Prg Horse  Win  Place  Show", true},
        {"prg horse", true},
        {"$2.00 Exacta 5-3 paid $61.20", true},
        {"$2.00 Exa 5-3 paid $61.20", true},
        {"$1.00 Tri 5-3-1 paid $245.60", true},
        {"$1.00 trifecta 5-3-1 paid $245.60", true},
        {"$0.20 Super 5-3-1-8 paid $312.44", true},
        {"$0.20 Superfecta 5-3-1-8 paid $312.44", true},
        {"$2.00 Double 4/2 paid $38.40", true},
        {"$2.00 Dd 4/2 paid $38.40", true},
        {"$1.00 Pick Four 4,7/3/9/6 (4 correct) paid $1,234.50", true},
        {"$0.20 Super Hi-5 6-3-8-5-1 paid $1,245.60", false},
        {"$0.20 super high five 6-3-8-5-1 paid $1,245.60", false},
        {"$2.00 Quinella 4-9 paid $12.40", false},
        {"$0.20 Hi-5 6-4-9-1-2 paid $5,013.44", false},
        // Read as they are, or no payoff line: a horse whose name holds a bet's letters.
        {"$2.00 EXACTA 5-3 paid $61.20", false},
        {"5  Mr Sunny                  12.40     6.20     4.00", false},
        {"Copyright 2019 Trotwise Downs. All rights reserved.", false},
        {"$1.00 Tri-Super 4-7-9 / 2-8-5-1 paid $412.30", false},
        {"$1.00 Pick 4 Carryover $1,234", false},
        {"$1.00 Trifecta pool $12,345", false},
        {"$2.00 Exacta carryover $2,040", false},
        {"Pgm 7 scratched (vet)", false},
        {"PGM 7 SCRATCHED - VET", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::results::ReadInCapitalsOnly(readBefore(c.line, kWinnerLine)), c.leftOut)
            << '"' << c.line << '"';
    // A header in small letters opens a finish only when a finish line follows it.
    for (const std::string next :
         {"", "3 YEAR OLD FILLIES, NW 2 RACES", "1  SKY EXPRESS  J SMITH  5-2"})
        EXPECT_FALSE(app::results::ReadInCapitalsOnly(readBefore("Prg Horse", next))) << next;
}

// A line gives a race's results by what it holds, whether the import reads it or not; a page's
// other lines give none, so that a race of which a file holds only them holds nothing. A header
// gives results when the lines of a finish follow it, and so does a winner's line followed by the
// second's and the third's; a lone line of one or two prices outside a finish is no results line
// (a conditions line has the same shape), and nor is a line that pays nothing.
TEST(LayoutALines, ALineHoldsResultsByWhatItHolds) {
    const struct {
        std::string line;
        bool results;
    } cases[] = {
        {"PRG HORSE  WIN  PLACE  SHOW", true},
        {"PGM HORSE  WIN  PLACE  SHOW", true},
        {"PGR HORSE  WIN  PLACE  SHOW", true},
        {"   PRG HORSE  WIN  PLACE  SHOW", true},
        {"Prg Horse", true},
        {"5  SILVER LANE                  12.40     6.20     4.00", true},
        {" 5 ANNEXE LANE                  12.40     6.20     4.00", true},
        {"1A SKY BOLT                     12.40     6.20     4.00", true},
        {"5                               12.40     6.20     4.00", true},
        {"$2.00 EXACTA 5-3 paid $61.20", true},
        {"$1.00 Tri 5-3-1 paid $245.60", true},
        {"", false},
        {"$0.20 PICK SIX 5/2/6/1/4/4 NO WINNING TICKETS", false},
        {"Results", false},
        {"Northfield Park   Friday 2019-10-18", false},
        {"Copyright 2024 Trotwise Downs. All rights reserved.", false},
        {"Handle $81,234.50", false},
        {"1 Mile Pace   Purse $12,000.00", false},
        {"2024 Handle 81,234.50", false},
        {"$2.00 QUINELLA 4-9 paid $12.40", false},
        {"$0.20 SUPER HI-5 6-3-8-5-1 paid $1,245.60", false},
        {"$1.00 TRI-SUPER 4-7-9 / 2-8-5-1 paid $412.30", false},
        {"$500", false},
        {"SCRATCHED - SILVER MOON", false},
        {"5  SILVER LANE", false},
        {"1  SKY BOLT                                        2.60", false},
        {"3  ROYAL DANCER                           5.40     3.80", false},
        {"3 YEAR OLD COLTS AND GELDINGS  PURSE 12,000.00", false},
        {"10 RACES   TOTAL HANDLE 1,234,567.89", false},
        {"$0.20 PICK SIX CARRYOVER $12,345", false},
        {"$1.00 Trifecta pool $12,345", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::results::HoldsResults(readBeforeFinish(c.line)), c.results)
            << '"' << c.line << '"';
    // A note that begins like a header, with no finish line after it: a field list's entries,
    // a line of one number.
    for (const std::string note : {"PGM 7 SCRATCHED - VET", "PGMS 1 AND 1A COUPLED",
                                   "PGM  HORSE  DRIVER  ODDS", "Pgm 8 declared a non-starter"})
        for (const std::string next :
             {"", "PRG HORSE  WIN  PLACE  SHOW", "1  SKY EXPRESS  J SMITH  5-2", "Race: 4",
              "1  SKY EXPRESS  J SMITH  5.20", "10 RACES   TOTAL HANDLE 1,234,567.89"})
            EXPECT_FALSE(app::results::HoldsResults(readBefore(note, next)))
                << note << " / " << next;
}

// The file's last line is cut short only where a whole line of its kind would go on.
TEST(LayoutALines, ALastLineIsCutOnlyWhereAWholeLineWouldGoOn) {
    const struct {
        std::string line;
        bool cut;
    } cases[] = {
        // Inside the stake, the bet's word, the combination, at "paid", inside the price.
        {"$", true},
        {"$0.", true},
        {"$0.2", true},
        {"$0.20", true},
        {"$0.20 S", true},
        {"$2.00 D", true},
        {"$2.00 DOU", true},
        {"$1.00 PIC", true},
        {"$2.00 EXAC", true},
        {"$2.00 EXACTA", true},
        {"$2.00 EXACTA 5-", true},
        {"$2.00 EXACTA 5-3", true},
        {"$0.20 SUPERFECTA 5-3-1-8", true},
        {"$0.20 SUPER", true},
        {"$1.00 PICK", true},
        {"$1.00 PICK FOUR", true},
        {"$1.00 PICK FOUR 4,7/3/9/6", true},
        {"$1.00 PICK FOUR 4,7/3/9/6 (4 cor", true},
        {"$1.00 PICK FOUR 4,7/3/9/6 (4 correct)", true},
        {"$1.00 PICK FOUR 4,7/3/9/6 (4 correct) paid", true},
        {"$2.00 EXACTA 5-3 p", true},
        {"$2.00 EXACTA 5-3 pa", true},
        {"$2.00 EXACTA 5-3 PAI", true},
        {"$2.00 EXACTA 5-3 paid", true},
        {"$2.00 EXACTA 5-3 paid $", true},
        {"$2.00 EXACTA 5-3 paid $6", true},
        {"$2.00 EXACTA 6-4 paid $1,0", true},
        {"$2.00 EXACTA 6-4 paid $1,012.", true},
        {"$2.00 EXACTA 6-4 paid $1,012.8", true},
        {"$2.00 EXACTA 6-4 PAID 1,012.8", true},
        {"$1.00 SUPERFECTA 6-4-9-1 $2,001.1", true},
        {"$0.20 SU 5-3-1-1A", true},
        {"$2.00 EXACTA 5 - 3 paid $61.2", true},
        {"$2.00 EXACTA 5 -", true},
        // Whole: a price of two decimals, a line that goes on past its combination with other
        // words, and every line that is no payoff line of a bet the import reads.
        {"$2.00 EXACTA 6-4 paid $1,012.80", false},
        {"$2.00 EXACTA 6-4 Paid 1,012.80", false},
        {"$1.00 SUPERFECTA 6-4-9-1 $2,001.18", false},
        {"$1.00 PICK FOUR 4,7/3/9/6 (4 correct) paid $1,234.50", false},
        {"$0.20 PICK SIX 5/2/6/1/4/4 NO WINNING TICKETS", false},
        {"$0.50 PICK FIVE 2/6/1/4/4 Carryover $1,234", false},
        {"$0.20 PICK SIX 5/2/6/1/4/4 (5 correct) paid $123.40 Carryover $12,345", false},
        {"$2.00 EXACTA 5-3 Pool $12,345", false},
        {"$2.00 EXACTA 5-3 paid $61.20 Pool $12,345", false},
        {"$2.00 EXACTA 5 - 3 paid $61.20", false},
        {"$0.20 SUPER HI", false},
        {"$0.20 SUPER HI-5 6-3-8-5-1 paid $1,245.6", false},
        {"$0.20 SUPER HI-5 JACKPOT $12,345", false},
        {"$2.00 QUINELLA 4-9 paid $12.4", false},
        {"$0.20 H", false},
        {"$500", false},
        {"$5,000", false},
        {"$5", false},
        {"Handle $81,234.5", false},
        {"Copyright 2019 Trotwise Downs.", false},
        {"9  LUCKY AFFAIR                                  102.2", false},
        {"Race: 3", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::results::LastLineCutShort(ReadLayoutALine(c.line), c.line), c.cut)
            << '"' << c.line << '"';
}

// A payoff line that goes on past its combination with other words in place of its payoff pays
// nothing; one with a payoff, cut short or no payoff line of a bet the import reads is none.
TEST(LayoutALines, ALineThatGoesOnPastItsCombinationWithOtherWordsPaysNothing) {
    const struct {
        std::string line;
        bool paysNothing;
    } cases[] = {
        {"$0.20 PICK SIX 5/2/6/1/4/4 NO WINNING TICKETS", true},
        {"$0.20 PICK SIX 5/2/6/1/4/4 (6 correct) NO WINNING TICKETS", true},
        {"$0.50 PICK FIVE 2/6/1/4/4 Carryover $1,234", true},
        {"$2.00 DOUBLE 4/2 No Winners", true},
        {"$2.00 EXACTA 5-3 Pool $12,345", true},
        {"$1.00 PICK FOUR 4,7/3/9/6 (4 correct) paid $1,234.50", false},
        {"$2.00 DOUBLE 4/2 paid $38.40", false},
        {"$1.00 SUPERFECTA 6-4-9-1 $2,001.18", false},
        {"$0.20 PICK SIX 5/2/6/1/4/4", false},
        {"$0.20 PICK SIX 5/2/6/1/4/4 paid", false},
        {"$0.20 SUPER HI-5 JACKPOT $12,345", false},
        {"$2.00 QUINELLA 4-9 NO WINNING TICKETS", false},
    };
    for (const auto& c : cases) {
        const LayoutALine read = ReadLayoutALine(c.line);
        EXPECT_EQ(read.bet != LayoutALineKind::Other && read.end == PayoffEnd::Nothing,
                  c.paysNothing)
            << '"' << c.line << '"';
    }
}

// A line is read with each non-breaking space (one byte, or UTF-8's two) as a blank, without the
// form feeds of a page break at its start and without the blanks, TABs and form feeds at its end.
// The byte A0 that ends another UTF-8 character is no non-breaking space. A line that is no valid
// UTF-8 is Windows-1252, where every A0 is one.
TEST(LayoutALines, ALineIsReadWithoutWhatCannotBeSeenAroundIt) {
    const struct {
        std::string line;
        std::string read;
    } cases[] = {
        {"$2.00 EXACTA 5-3 paid $61.20", "$2.00 EXACTA 5-3 paid $61.20"},
        {"$2.00 EXACTA 5-3 paid $61.20 \t  ", "$2.00 EXACTA 5-3 paid $61.20"},
        {"$2.00 EXACTA 5-3 paid $61.20\xA0", "$2.00 EXACTA 5-3 paid $61.20"},
        {"$2.00 EXACTA 5-3 paid $61.20\xC2\xA0\xC2\xA0 ", "$2.00 EXACTA 5-3 paid $61.20"},
        {"\fPRG HORSE", "PRG HORSE"},
        {"\f\f$2.00 EXACTA 5-3 paid $61.20", "$2.00 EXACTA 5-3 paid $61.20"},
        {"\f", ""},
        {"  PRG HORSE", "  PRG HORSE"},
        {"5\tSILVER LANE\t12.40", "5\tSILVER LANE\t12.40"},
        {"\xC2\xA0", ""},
        {"$2.00 EXACTA 5-3 paid $61.20\f", "$2.00 EXACTA 5-3 paid $61.20"},
        {"4\xA0 SKY EXPRESS", "4  SKY EXPRESS"},
        {"4\xC2\xA0 SKY EXPRESS", "4  SKY EXPRESS"},
        {"paid\xA0$53.50", "paid $53.50"},
        {"\xA0\xA0PRG", "  PRG"},
        {"\xC2\xA0\xA0PRG", "\xC2  PRG"},
        {"$2.00\xC2\xA0"
         "EXACTA\xC2\xA0"
         "5-3",
         "$2.00 EXACTA 5-3"},
        {"CAF\xC3\xA0", "CAF\xC3\xA0"},
        {"DAGGER \xE2\x80\xA0", "DAGGER \xE2\x80\xA0"},
        {"CAF\xC3\xA0 BLEU", "CAF\xC3\xA0 BLEU"},
        {"CAF\xC3\xA0\xA0", "CAF\xC3"},
    };
    for (const auto& c : cases) {
        std::string line = c.line;
        app::results::ReadAsLine(line, app::results::EncodingOf({line}));
        EXPECT_EQ(line, c.read) << testing::PrintToString(c.line);
    }
}

// Two payoff lines joined by a lost line end hold two payoffs: a second "paid" after a
// combination, or a stake, a bet and a combination after the first price. One of them must be a
// bet the import reads. A line that goes on past its price with a pool, a carryover or the price
// for another stake holds one.
TEST(LayoutALines, TwoPayoffLinesJoinedInOneAreKnown) {
    const struct {
        std::string line;
        bool joined;
    } cases[] = {
        {"$2.00 EXACTA 2-8 paid $8.00$1.00 TRIFECTA 2-8-5 paid $13.70", true},
        {"$2.00 EXACTA 2-8 paid $8. 2/9 paid $4.80", true},
        {"$2.00 EXACTA 5-8 paid $24.60$0.20 SUPERFECTA 5-8-2-6 paid $388.52", true},
        {"$2.00 EXACTA 5-8 paid $24.60 $0.20 SUPERFECTA 5-8-2-6 paid $388.52", true},
        {"$1.00 SUPERFECTA 6-4-9-1 $2,001.18$2.00 DOUBLE 4/2 $38.40", true},
        {"$2.00 Exacta 2-8 paid $8.00$1.00 Trifecta 2-8-5 paid $13.70", true},
        {"$2.00 QUINELLA 4-7 paid $6.70$2.00 EXACTA 4-7 paid $13.20", true},
        {"$2.00 EXACTA 4-7 paid $13.20$2.00 QUINELLA 4-7 paid $6.70", true},
        {"$2.00 EXACTA 5-3 paid $61.20", false},
        {"$2.00 EXACTA 5-3 paid $61.20 Pool $12,345", false},
        {"$2.00 EXACTA 4-7 paid $53.50  $1.00 pays $26.75", false},
        {"$2.00 EXACTA 4-7 paid $53.50 ($1.00 pays $26.75)", false},
        {"$0.20 PICK SIX 5/2/6/1/4/4 (5 correct) paid $123.40 Carryover $12,345", false},
        {"$2.00 QUINELLA 4-7 paid $6.70$0.20 HI-5 4-9-3-1-6 paid $9.00", false},
        {"5  PAID IN FULL                 12.40     6.20     4.00", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadLayoutALine(c.line).joined, c.joined) << '"' << c.line << '"';
}

// The price of a payoff line is read where the line gives it, after its combination and its
// "paid", as a page copied from a PDF may write it without the blank between them.
TEST(LayoutALines, APayoffLinesPriceIsReadAfterItsCombination) {
    const struct {
        std::string line;
        std::string price;
    } cases[] = {
        {"$2.00 EXACTA 5-3 paid $61.20", "61.20"},
        {"$2.00 EXACTA 5-3 paid$17.20", "17.20"},
        {"$2.00 EXACTA 5-3 paid $ 61.20", "61.20"},
        {"$1.00 TRIFECTA 10-2-7 paid $1,234.50", "1234.50"},
        {"$1.00 SUPERFECTA 6-4-9-1 $2,001.18", "2001.18"},
        {"$1.00 PICK FOUR 4,7/3/9/6 (4 correct) paid $1,234.50", "1234.50"},
        {"$2.00 EXACTA 5-3 PAID 61.20", "61.20"},
        {"$2.00 EXACTA 5-3 paid $61.20 Pool $12,345", "61.20"},
        {"$2.00 EXACTA 5-3 paid $ABC", ""},
        {"$2.00 EXACTA 5-3 paid $1e308", ""},
        {"$0.20 PICK SIX 5/2/6/1/4/4 NO WINNING TICKETS", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadLayoutALine(c.line).price, c.price) << '"' << c.line << '"';
}

}  // namespace

namespace {

// A payoff line is read into its values: its bet, the program numbers of its combination, how
// it ends and its price, wherever the line begins and whatever word stands before the price.
TEST(LayoutALines, APayoffLineIsReadIntoItsValues) {
    using K = LayoutALineKind;
    const struct {
        std::string line;
        LayoutALineKind kind;
        std::vector<std::string> combination;
        PayoffEnd end;
        std::string price;
    } cases[] = {
        {"$2.00 EXACTA 5-3 paid $61.20", K::Exacta, {"5", "3"}, PayoffEnd::Price, "61.20"},
        {"   $2.00 EXACTA 5-3 paid $61.20", K::Exacta, {"5", "3"}, PayoffEnd::Price, "61.20"},
        {"$2.00 EXACTA AE-2 paid $38.20", K::Exacta, {"AE", "2"}, PayoffEnd::Price, "38.20"},
        {"$0.20 SUPERFECTA 1A-4-9-12 paid $88.00",
         K::Superfecta,
         {"1A", "4", "9", "12"},
         PayoffEnd::Price,
         "88.00"},
        {"$1.00 SUPERFECTA (6-3-8-5) paid $257.50",
         K::Superfecta,
         {"6", "3", "8", "5"},
         PayoffEnd::Price,
         "257.50"},
        {"$2.00 EXACTA 5 - 3 paid $61.20", K::Exacta, {"5", "3"}, PayoffEnd::Price, "61.20"},
        {"$2.00 EXACTA 4-7 PAYS $53.50", K::Exacta, {"4", "7"}, PayoffEnd::Price, "53.50"},
        {"$1.00 TRIFECTA 4-7-5 returned $53.30",
         K::Trifecta,
         {"4", "7", "5"},
         PayoffEnd::Price,
         "53.30"},
        {"$1.00 TRIFECTA 4-7-9 = $19.50", K::Trifecta, {"4", "7", "9"}, PayoffEnd::Price, "19.50"},
        {"$2.00 EXACTA 4-7 $53.50", K::Exacta, {"4", "7"}, PayoffEnd::Price, "53.50"},
        {"$2.00 EXACTA 6-4 paid $17.20 (pool $12,345)",
         K::Exacta,
         {"6", "4"},
         PayoffEnd::Price,
         "17.20"},
        {"$2.00 EXACTA 4-7 paid $53.50 ($1.00 pays $26.75)",
         K::Exacta,
         {"4", "7"},
         PayoffEnd::Price,
         "53.50"},
        {"$1.00 TRIFECTA 4-7-5 paid $53.30  ($0.50 Trifecta paid $26.65)",
         K::Trifecta,
         {"4", "7", "5"},
         PayoffEnd::Price,
         "53.30"},
        {"$2.00 EXACTA 6-4 paid $61.20  Pool $876.00 Carryover $0.00",
         K::Exacta,
         {"6", "4"},
         PayoffEnd::Price,
         "61.20"},
        {"$2.00 DD 3,8/1 (2-5) paid $22.40",
         K::DailyDouble,
         {"3", "8", "1"},
         PayoffEnd::Price,
         "22.40"},
        {"$2.00 EXACTA 2-4-6 NO WINNING TICKETS",
         K::Exacta,
         {"2", "4", "6"},
         PayoffEnd::Nothing,
         ""},
        {"$1.00 TRIFECTA 5-8-7 refunded", K::Trifecta, {"5", "8", "7"}, PayoffEnd::Nothing, ""},
        // The whole word names the bet: a Tri-Superfecta is no trifecta.
        {"$1.00 TRI-SUPERFECTA 4-7-9 / 2-8-5-1 paid $412.30", K::Other, {}, PayoffEnd::Price, ""},
        // A range of races names no combination.
        {"$2.00 DOUBLE RACES 1-2 POOL $8,140", K::Other, {}, PayoffEnd::Price, ""},
        {"$0.50 PICK FIVE (RACES 3-7) GUARANTEED $20,000 POOL", K::Other, {}, PayoffEnd::Price, ""},
    };
    for (const auto& c : cases) {
        const LayoutALine read = ReadLayoutALine(c.line);
        EXPECT_EQ(read.kind, c.kind) << '"' << c.line << '"';
        EXPECT_EQ(read.combination, c.combination) << '"' << c.line << '"';
        EXPECT_EQ(read.end, c.end) << '"' << c.line << '"';
        EXPECT_EQ(read.price, c.price) << '"' << c.line << '"';
        EXPECT_FALSE(read.joined) << '"' << c.line << '"';
    }
    // A multi-race line's legs and combination as the legs are split from it.
    const LayoutALine pick =
        ReadLayoutALine("$1.00 PICK FOUR 10/3,8/1/6 (4 correct) paid $1,234.50");
    EXPECT_EQ(pick.legs, 4);
    EXPECT_EQ(pick.combinationText, "10/3,8/1/6");
    EXPECT_EQ(pick.priceAsWritten, "1,234.50");
    EXPECT_EQ(ReadLayoutALine("$1.00 PICK SEVEN 5/10/3/1/6/2/2 paid $99.00").legs, 0);
}

// A finish line is its program number (its first word, wherever the line begins) and the prices
// that end it; a line whose first word is none is no finish line.
TEST(LayoutALines, AFinishLineIsReadIntoItsProgramNumberAndPrices) {
    const struct {
        std::string line;
        std::string programNumber;
        std::vector<std::string> prices;
    } cases[] = {
        {"5  SILVER LANE                  12.40     6.20     4.00", "5", {"12.40", "6.20", "4.00"}},
        {" 12 GOLDEN STAR                  4.20     3.00     2.40", "12", {"4.20", "3.00", "2.40"}},
        {"    10 RIVER CHARM                8.60     5.20", "10", {"8.60", "5.20"}},
        {"1A THUNDER JET                   8.40     4.20     3.00", "1A", {"8.40", "4.20", "3.00"}},
        {"AE MIDNIGHT JET                  8.40     4.20     3.00", "AE", {"8.40", "4.20", "3.00"}},
        {"5  SILVER LANE                  12.40    -6.60     4.00", "5", {"4.00"}},
        {"PRG HORSE                       WIN    PLACE     SHOW", "", {}},
        {"$2.00 EXACTA 5-3 paid $61.20", "", {}},
        {"2024 Handle 81,234.50", "", {}},
    };
    for (const auto& c : cases) {
        const LayoutALine read = ReadLayoutALine(c.line);
        EXPECT_EQ(read.programNumber, c.programNumber) << '"' << c.line << '"';
        EXPECT_EQ(read.prices, c.prices) << '"' << c.line << '"';
    }
    // A payoff joined to a finish line's end makes it none.
    EXPECT_FALSE(app::results::IsFinishLine(
        ReadLayoutALine("1  SKY BOLT               2.60$2.00 EXACTA 5-3 paid $61.20")));
    EXPECT_TRUE(app::results::IsFinishLine(
        ReadLayoutALine("5  DEBTS PAID                   12.40     6.20     4.00")));
}

// A coupled entry's number in a combination is its betting interest: "1" is the finish's "1A".
TEST(LayoutALines, ACoupledEntryIsOneBettingInterest) {
    using app::results::SameBettingInterest;
    EXPECT_TRUE(SameBettingInterest("1", "1A"));
    EXPECT_TRUE(SameBettingInterest("1A", "1"));
    EXPECT_TRUE(SameBettingInterest("12", "12"));
    EXPECT_TRUE(SameBettingInterest("AE", "AE"));
    EXPECT_FALSE(SameBettingInterest("1", "11"));
    EXPECT_FALSE(SameBettingInterest("1", "AE"));
    EXPECT_FALSE(SameBettingInterest("2", "12"));
}

// A race line's race text and refunds; a payoff line joined before its race word by a lost line
// end is known.
TEST(LayoutALines, ARaceLineIsReadIntoItsRaceAndRefunds) {
    const LayoutALine race = ReadLayoutALine("Race: 8   Pace   1 Mile");
    EXPECT_EQ(race.kind, LayoutALineKind::Race);
    EXPECT_EQ(race.raceText, " 8 ");
    EXPECT_FALSE(race.payoffBeforeRaceLine);
    EXPECT_TRUE(ReadLayoutALine("$0.20 SUPERFECTA 8-6-1-2 paid $275.20RACE: 8   PACE")
                    .payoffBeforeRaceLine);
    EXPECT_TRUE(ReadLayoutALine("$0.20 SUPERFECTA 8-6-1-2 paid $275.20 Race: 8   Pace")
                    .payoffBeforeRaceLine);
    const LayoutALine refunds = ReadLayoutALine("REFUNDS: R3         2REFUNDS: R10       11");
    ASSERT_EQ(refunds.refunds.size(), 2u);
    EXPECT_EQ(refunds.refunds[0].raceText, "3 ");
    EXPECT_EQ(refunds.refunds[0].programNumber, " 2");
    EXPECT_EQ(refunds.refunds[1].raceText, "10");
    EXPECT_EQ(refunds.refunds[1].programNumber, "11");
}

}  // namespace
