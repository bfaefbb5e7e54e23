// Ranking a race: the five passes with their tie preferences, and the picks recorded in the
// race's tables. Each ranking case gives the ratings of entries 1..12 and the picks expected,
// worked out by hand pass by pass. `formerly` says what the passes gave while the pick indexes
// carried over from race to race, a pass that took nothing left its index as it was and blanks
// ranked as 0; it is empty where those rules give the same picks.

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>

#include "app/Form1.h"
#include "support/WindowHarness.h"

namespace {

// A prefix followed by a number ("T" and 3 give "T3").
std::string numbered(const char* prefix, int n) {
    std::string text(prefix);
    text += std::to_string(n);
    return text;
}

constexpr int kRace = 4;

struct RankingCase {
    const char* name;
    std::array<const char*, 13> ratings;  // entries 0..12; slot 0 unused
    std::array<int, 5> picks;             // PickIndex1..5; 0 = no pick
    const char* formerly;                 // "" where the former rules agree
};

// Cases print as their names in test reports.
void PrintTo(const RankingCase& c, std::ostream* os) {
    *os << c.name;
}

// Entries not listed have empty ratings (no entry, or no part in the ranking).
constexpr const char* _ = "";

const RankingCase kCases[] = {
    {"TieInPassOneTakesTheLastAndPickFiveStaysEmpty",
     {_, "12.0", "10.5", "10.5", "13.0", _, _, _, _, _, _, _, _},
     {3, 2, 1, 4, 0},
     "pick 5 kept the index of an earlier race"},
    {"SixEntriesPassFourTakesTheLowerNumberedOfATie",
     {_, "10.0", "11.0", "12.0", "14.0", "14.0", "15.0", _, _, _, _, _, _},
     {1, 2, 3, 4, 5},
     ""},
    {"FiveEntriesPassFourSeedsTheLastOfATieAndPassFiveTakesTheOther",
     {_, "10.0", "11.0", "12.0", "14.0", "14.0", _, _, _, _, _, _, _},
     {1, 2, 3, 5, 4},
     "entry 4 was never picked; pick 5 kept an earlier race's index"},
    {"TieInPassTwoTakesTheLast",
     {_, "10.0", "11.0", "11.0", _, _, _, _, _, _, _, _, _},
     {1, 3, 2, 0, 0},
     "picks 4 and 5 kept an earlier race's indexes"},
    {"PassFourKeepsTheSeedWhenItHasTheLowestRating",
     {_, "10.0", "11.0", "12.0", "13.0", "14.0", "13.0", _, _, _, _, _, _},
     {1, 2, 3, 6, 4},
     ""},
    {"PassFourTakesNothingWhenTheRestTiesWithAnEarlierPick",
     {_, "10.0", "11.0", "12.0", "12.0", _, _, _, _, _, _, _, _},
     {1, 2, 4, 3, 0},
     "entry 3 was never picked; picks 4 and 5 kept earlier indexes"},
    {"EmptyRatingIsNeverPicked",
     {_, "10.0", _, "11.0", _, _, _, _, _, _, _, _, _},
     {1, 3, 0, 0, 0},
     "picks 3 to 5 kept an earlier race's indexes"},
    {"BlankRatingRanksLikeUnratedNotAsTheBest",
     {_, "12.0", "     ", "11.0", _, _, _, _, _, _, _, _, _},
     {3, 1, 2, 0, 0},
     "the blank rating read 0 and was pick 1"},
    {"UnratedEntriesTieLikeAnyOtherPair",
     {_, "99.9", "99.9", "50.0", _, _, _, _, _, _, _, _, _},
     {3, 2, 1, 0, 0},
     "picks 4 and 5 kept an earlier race's indexes"},
    {"RatingsAboveUnratedStillGiveAPickOne",
     {_, "105.0", "103.0", "103.0", _, _, _, _, _, _, _, _, _},
     {3, 2, 1, 0, 0},
     "pass 1 took nothing, so pick 1 was an earlier race's entry"},
    {"RatingAboveUnratedCanBeALaterPick",
     {_, "105.0", "50.0", _, _, _, _, _, _, _, _, _, _},
     {2, 1, 0, 0, 0},
     "picks 3 to 5 kept an earlier race's indexes"},
    {"TwelveEntriesLeaveSevenUnpicked",
     {_, "20.0", "19.0", "18.0", "17.0", "16.0", "15.0", "14.0", "13.0", "12.0", "11.0", "10.0",
      "10.0"},
     {12, 11, 10, 9, 8},
     ""},
    {"NoRatedEntryGivesNoPick",
     {_, _, _, _, _, _, _, _, _, _, _, _, _},
     {0, 0, 0, 0, 0},
     "every pick kept an earlier race's index"},
};

class RankingTest : public ::testing::TestWithParam<RankingCase> {};

TEST_P(RankingTest, FivePassesGiveThePicks) {
    const RankingCase& c = GetParam();
    testsupport::WindowHarness h;
    app::Form1& w = h.make();
    w.CurrentRace = kRace;
    for (int i = 1; i <= 12; ++i) w.PowerRating(kRace, i) = c.ratings[static_cast<std::size_t>(i)];
    // Picks of an earlier race, entries this race does not have.
    w.PickIndex1 = 7;
    w.PickIndex2 = 8;
    w.PickIndex3 = 9;
    w.PickIndex4 = 10;
    w.PickIndex5 = 11;

    w.RankRace_FivePasses();

    const std::array<int, 5> picks = {w.PickIndex1, w.PickIndex2, w.PickIndex3, w.PickIndex4,
                                      w.PickIndex5};
    EXPECT_EQ(picks, c.picks) << (*c.formerly ? "formerly: " : "") << c.formerly;
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, RankingTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A window with race kRace ranked from the given entries (post, rating, program number).
class RecordPicksTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Entries 1..6; entry 3 takes no part (empty rating).
        const char* ratings[] = {"", " 12.5", " 10.0", "", " 11.0", "  9.5", " 13.0"};
        const char* names[] = {"",
                               "SKY BOLT",
                               "RIVER DANCER",
                               "NIGHT HANOVER",
                               "A NAME OF TWENTY SIX LETTERS",
                               "GOLDEN EXPRESS",
                               "ROYAL TIME"};
        for (int i = 1; i <= 6; ++i) {
            w.PowerRating(kRace, i) = ratings[i];
            w.HorseName(kRace, i) = names[i];
            w.ProgramNo(kRace, i) = numbered("  ", i);
            w.HorsePP(kRace, i) = numbered("   ", i);
            w.MorningLine(kRace, i) = numbered(" ", i) + "/1";
            w.HorseDriver(kRace, i) = numbered("SMITH,J", i);
            w.HorseDriverUDR(kRace, i) = numbered(" .3", i) + "0";
            w.HorseDriverNo(kRace, i) = static_cast<std::int16_t>(10 + i);
            w.DriverName(10 + i) = numbered("SMITH,J", i);
            w.BestTrack(kRace, i) = "YR";
        }
        w.HorseDriverNo(kRace, 6) = 301;  // outside the driver table
        w.SelRes(kRace, 5) = "9";         // an official finisher: not a pick slot
        w.CurrentRace = kRace;
    }

    testsupport::WindowHarness h;
    app::Form1& w = h.make();
};

TEST_F(RecordPicksTest, RecordsEachPickInTheRaceTables) {
    w.RankRace();

    // Ratings 12.5, 10.0, -, 11.0, 9.5, 13.0: picks 5, 2, 4, 1, 6.
    ASSERT_EQ(w.PickIndex1, 5);
    ASSERT_EQ(w.PickIndex2, 2);
    ASSERT_EQ(w.PickIndex3, 4);
    ASSERT_EQ(w.PickIndex4, 1);
    ASSERT_EQ(w.PickIndex5, 6);
    EXPECT_EQ(w.SelRes(kRace, 1), "  5");
    EXPECT_EQ(w.SelRes(kRace, 2), "  2");
    EXPECT_EQ(w.SelRes(kRace, 3), "  4");
    EXPECT_EQ(w.SelRes(kRace, 4), "  1");
    EXPECT_EQ(w.SelRes(kRace, 9), "  6");
    EXPECT_EQ(w.SelRes(kRace, 5), "9");
    EXPECT_EQ(w.PickPP(kRace, 1), "   5");
    EXPECT_EQ(w.PickMorningLine(kRace, 3), " 4/1");
    // Ratings rewritten with one decimal and no leading blanks.
    EXPECT_EQ(w.PowerRating(kRace, 5), "9.5");
    EXPECT_EQ(w.PowerRating(kRace, 6), "13.0");
    EXPECT_EQ(w.PowerRating(kRace, 3), "");
    EXPECT_EQ(w.PickPower(kRace, 1), "9.5");
    EXPECT_EQ(w.PickPower(kRace, 5), "13.0");
    // Track codes of the four selections only, right-aligned in five.
    EXPECT_EQ(w.BestTrack(kRace, 1), "   YR");
    EXPECT_EQ(w.BestTrack(kRace, 6), "YR");
    // Names filled out to 20; a longer one stays whole.
    EXPECT_EQ(w.HorseName(kRace, 5).str(), "GOLDEN EXPRESS      ");
    EXPECT_EQ(w.PickName(kRace, 1), "GOLDEN EXPRESS      ");
    EXPECT_EQ(w.PickName(kRace, 3), "A NAME OF TWENTY SIX LETTERS");
    EXPECT_EQ(w.HorseName(kRace, 3).str(), "NIGHT HANOVER");
    // The driver right-aligned in 15, a blank, the rating; the driver table widened to 15.
    EXPECT_EQ(w.PickDriver(kRace, 2), "       SMITH,J2  .320");
    EXPECT_EQ(w.DriverName(12), "SMITH,J2       ");
    EXPECT_EQ(w.DriverName(13), "SMITH,J3");
    // A driver number outside the table: the rest of the pick is still recorded.
    EXPECT_EQ(w.PickDriver(kRace, 5), "       SMITH,J6  .360");
    EXPECT_EQ(w.PickName(kRace, 5), "ROYAL TIME          ");
}

TEST_F(RecordPicksTest, AnEmptyPickLeavesItsSlotsEmptyAndWidensNothing) {
    // Only entries 1 and 2 take part: picks 3 to 5 are empty. The slots held an earlier
    // run's texts.
    for (int i = 4; i <= 6; ++i) w.PowerRating(kRace, i) = "";
    for (int k = 1; k <= 5; ++k) {
        w.PickPower(kRace, k) = "old";
        w.PickName(kRace, k) = "old";
        w.PickDriver(kRace, k) = "old";
        w.PickPP(kRace, k) = "old";
        w.PickMorningLine(kRace, k) = "old";
    }
    for (int s : {1, 2, 3, 4, 9}) w.SelRes(kRace, s) = "old";
    w.HorseName(kRace, 0) = "NO POST";
    w.DriverName(0) = "NOBODY";

    w.RankRace();

    EXPECT_EQ(w.PickIndex1, 2);
    EXPECT_EQ(w.PickIndex2, 1);
    EXPECT_EQ(w.PickIndex3, 0);
    EXPECT_EQ(w.SelRes(kRace, 1), "  2");
    EXPECT_EQ(w.SelRes(kRace, 2), "  1");
    for (int s : {3, 4, 9}) EXPECT_EQ(w.SelRes(kRace, s), "") << "slot " << s;
    for (int k = 3; k <= 5; ++k) {
        EXPECT_EQ(w.PickPower(kRace, k), "") << "pick " << k;
        EXPECT_EQ(w.PickName(kRace, k), "") << "pick " << k;
        EXPECT_EQ(w.PickDriver(kRace, k), "") << "pick " << k;
        EXPECT_EQ(w.PickPP(kRace, k), "") << "pick " << k;
        EXPECT_EQ(w.PickMorningLine(kRace, k), "") << "pick " << k;
    }
    EXPECT_EQ(w.HorseName(kRace, 0).str(), "NO POST");
    EXPECT_EQ(w.DriverName(0), "NOBODY");
    EXPECT_EQ(w.HorseName(kRace, 4).str(), "A NAME OF TWENTY SIX LETTERS");
    EXPECT_EQ(w.HorseName(kRace, 6).str(), "ROYAL TIME");
}

}  // namespace
