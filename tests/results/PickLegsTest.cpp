// Pick3: a multi-race winning combination split into the winners of its legs.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "support/WindowHarness.h"

namespace {

struct LegCase {
    const char* combination;
    int legs;
    int race;  // the race of the result line
    std::map<std::pair<int, int>, std::string> winners;
    int raceAfter;
    int legsAfter;
};

TEST(PickLegs, SplitsTheCombinationIntoTheWinnersOfEachLeg) {
    const LegCase cases[] = {
        // A daily double on race 4 starts at race 3.
        {"5/3", 2, 4, {{{3, 1}, "5"}, {{4, 1}, "3"}}, 4, 0},
        // Dead-heated winners of one leg fill its slots; a 1 and a 0 make 10.
        {"1,7/10/4", 3, 6, {{{4, 1}, "1"}, {{4, 2}, "7"}, {{5, 1}, "10"}, {{6, 1}, "4"}}, 6, 0},
        // Blanks around it, as cut from a line: the last winner keeps a trailing blank.
        {" 5/3 ", 2, 4, {{{3, 1}, "5"}, {{4, 1}, "3 "}}, 4, 0},
        // One "/" too few: the split ends a race before the line's race.
        {"5/3", 3, 6, {{{4, 1}, "5"}, {{5, 1}, "3"}, {{6, 1}, ""}}, 5, 0},
        // Three digits in a row: 12 and then 3 in the same slot.
        {"123", 0, 2, {{{2, 1}, "3"}}, 2, 0},
        // A leg count of 0 writes from the line's race on.
        {"4/5", 0, 2, {{{2, 1}, "4"}, {{3, 1}, "5"}}, 3, 0},
        // A pick 10 on race 12 starts at race 3.
        {"1/2/3/4/5/6/7/8/9/10", 10, 12, {{{3, 1}, "1"}, {{11, 1}, "9"}, {{12, 1}, "10"}}, 12, 0},
        // Failures stop the split where it is and keep the leg count: a first leg before
        // race 0, a seventh winner of one leg, a combination longer than 40 characters (whose
        // 40th character ends the last program number).
        {"5/3/1", 3, 1, {}, -1, 3},
        {"1,2,3,4,5,6,7/8", 2, 3, {{{2, 6}, "6"}, {{3, 1}, ""}}, 2, 2},
        {"1/2/3/4/5/6/7/8/9/1/2/3/4/5/6/7/8/9/1/234", 1, 1, {{{20, 1}, "23"}}, 20, 1},
    };
    testsupport::WindowHarness h;
    app::Form1& w = h.make();
    for (const LegCase& c : cases) {
        w.LegWinner.erase();
        w.PickCombination = c.combination;
        w.PickLegs = static_cast<std::int16_t>(c.legs);
        w.CurrentRace = static_cast<std::int16_t>(c.race);
        w.Pick3();
        for (const auto& [at, text] : c.winners)
            EXPECT_EQ(w.LegWinner(at.first, at.second), text)
                << c.combination << " leg " << at.first << " slot " << at.second;
        EXPECT_EQ(w.CurrentRace, c.raceAfter) << c.combination;
        EXPECT_EQ(w.PickLegs, c.legsAfter) << c.combination;
    }
    // A digit in the 40th position of a longer combination stands alone.
    w.LegWinner.erase();
    w.PickCombination = "1/2/3/4/5/6/7/8/9/1/2/3/4/5/6/7/8/9/1/ 35";
    w.PickLegs = 0;
    w.CurrentRace = 1;
    w.Pick3();
    EXPECT_EQ(w.LegWinner(20, 1), "3");
    EXPECT_EQ(w.LegWinner(19, 1), "1");
}

TEST(PickLegs, ALegWrittenAgainKeepsNoWinnerOfAnEarlierSplit) {
    testsupport::WindowHarness h;
    app::Form1& w = h.make();
    // An earlier split left a dead heat in race 3 and a winner in race 5 (another wager).
    const struct {
        int race, slot;
        const char* winner;
    } earlier[] = {{3, 1, "2"}, {3, 2, "6"}, {4, 3, "9"}, {5, 1, "8"}};
    for (const auto& e : earlier) w.LegWinner(e.race, e.slot) = std::string(e.winner);
    w.PickCombination = "5/3";
    w.PickLegs = 2;
    w.CurrentRace = 4;
    w.Pick3();
    EXPECT_EQ(w.LegWinner(3, 1), "5");
    EXPECT_EQ(w.LegWinner(3, 2), "");
    EXPECT_EQ(w.LegWinner(4, 1), "3");
    EXPECT_EQ(w.LegWinner(4, 3), "");
    EXPECT_EQ(w.LegWinner(5, 1), "8");  // not a leg of this wager
}

}  // namespace
