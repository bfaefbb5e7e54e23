// What a line of a results file in its first layout is, as the import reads it and as its checks
// name it: one table of the bets decides both.

#include <gtest/gtest.h>

#include <string>

#include "results/LayoutALines.h"

namespace {

using app::results::LayoutALineKind;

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
        {"$0.20 SUPER HIGHWAY 5-3-1-8 paid $312.44", LayoutALineKind::Superfecta},
        // Bets the import does not read, and words in small letters.
        {"$2.00 QUINELLA 4-9 paid $12.40", LayoutALineKind::Other},
        {"$0.20 HI-5 6-4-9-1-2 paid $5,013.44", LayoutALineKind::Other},
        {"$2.00 Exacta 5-3 paid $61.20", LayoutALineKind::Other},
        {"Prg Horse  Win  Place  Show", LayoutALineKind::Other},
        {"  PRG HORSE  WIN  PLACE  SHOW", LayoutALineKind::Other},
        {"", LayoutALineKind::Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::results::KindOfLine(c.line), c.kind) << '"' << c.line << '"';
}

// The import reads the finish header and the bets in capitals only: a line that it would read
// were its letters capitals is left out, and a check names it. A bet the import does not read
// is no such line, whatever its letters.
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
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::results::ReadInCapitalsOnly(c.line), c.leftOut) << '"' << c.line << '"';
}

// A line gives a race's results by what it holds, whether the import reads it or not; a page's
// other lines give none, so that a race of which a file holds only them holds nothing.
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
        {"1  SKY BOLT                                        2.60", true},
        {"1A SKY BOLT                                        2.60", true},
        {" 5 ANNEXE LANE                  12.40     6.20     4.00", true},
        {"$2.00 EXACTA 5-3 paid $61.20", true},
        {"$1.00 Tri 5-3-1 paid $245.60", true},
        {"$0.20 PICK SIX 5/2/6/1/4/4 NO WINNING TICKETS", true},
        {"", false},
        {"Results", false},
        {"Northfield Park   Friday 2019-10-18", false},
        {"Copyright 2024 Trotwise Downs. All rights reserved.", false},
        {"Handle $81,234.50", false},
        {"1 Mile Pace   Purse $12,000.00", false},
        {"2024 Handle 81,234.50", false},
        {"$2.00 QUINELLA 4-9 paid $12.40", false},
        {"$0.20 SUPER HI-5 6-3-8-5-1 paid $1,245.60", false},
        {"$500", false},
        {"SCRATCHED - SILVER MOON", false},
        {"5  SILVER LANE", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::results::HoldsResults(c.line), c.results) << '"' << c.line << '"';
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
        EXPECT_EQ(app::results::LastLineCutShort(c.line), c.cut) << '"' << c.line << '"';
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
    for (const auto& c : cases)
        EXPECT_EQ(app::results::PaysNothing(c.line), c.paysNothing) << '"' << c.line << '"';
}

// A line is read without the form feeds of a page break at its start and without the blanks,
// TABs and non-breaking spaces (one byte, or UTF-8's two) at its end.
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
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::results::LineAsRead(c.line), c.read) << testing::PrintToString(c.line);
}

}  // namespace
