// The rating factors one by one, on a window whose members are set as the Start run sets them
// before each call. Every expected figure is worked out from the factor tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Form1.h"
#include "support/WindowHarness.h"
#include "vb/Error.h"

namespace {

constexpr const char* kSingleA = "\xBA";
constexpr const char* kSingleB = "\xB0";
constexpr const char* kDoubleA = "\xBA\xBA";
constexpr const char* kDoubleB = "\xB0\xB0";
constexpr const char* kMixed = "\xBA\xB0";

class RatingFactors : public ::testing::Test {
  protected:
    testsupport::WindowHarness h;
    app::Form1& w = h.make();
};

// ---- LastQuarterCalc ----

struct BaseCase {
    const char* distance;
    const char* finish;
    const char* lastQuarter;
    const char* finalTime;   // HorseFinalTime: seconds within the last minute
    const char* leaderTime;  // LeaderQ3Time
    const char* expected;    // LQC afterwards (empty: no figure)
};

TEST_F(RatingFactors, LastQuarterCalcGivesTheBaseFigure) {
    const BaseCase cases[] = {
        {"1", "3", "29.1", "57.2", "27.3", "74.3"},     // 171.6 - 27.3 - 70
        {"1", "1", "28", "56.4", "26.2", "73"},         // 169.2 - 26.2 - 70
        {"1", "2", "29", "01.4", "27.3", "86.9"},       // past two minutes: T = 61.4
        {"1", "2", "29", "59.0", "28.", "79"},          // a replaced final time: T = 59
        {"1.0625", "2", "29", "57.2", "27.3", "99.9"},  // over a mile: unrated
        {"0.875", "2", "29", "57.2", "24.0", "-94"},    // under a mile: T = 0
        {"", "2", "29", "57.2", "24.0", "-94"},         // no distance counts as under a mile
        {"1", "0", "29", "57.2", "27.3", ""},           // no finish: no figure
        {"1", "2", "0", "57.2", "27.3", ""},            // no last quarter: no figure
    };
    for (const BaseCase& c : cases) {
        w.CurrentRace = 2;
        w.EntryIndex = 3;
        w.CurrentLine = 4;
        w.LQC = "";
        w.Text65.Text = c.distance;
        w.Text26.Text = c.finish;
        w.Text27.Text = c.lastQuarter;
        w.HorseFinalTime = c.finalTime;
        w.LeaderQ3Time = c.leaderTime;
        w.LastQuarterCalc();
        EXPECT_EQ(w.LQC, c.expected) << c.distance << " " << c.finalTime;
        EXPECT_EQ(w.LineDistance(2, 3, 4).str(), c.distance);
    }
}

TEST_F(RatingFactors, LastQuarterCalcFailsOnALastQuarterThatIsNoNumber) {
    w.CurrentRace = 1;
    w.EntryIndex = 1;
    w.CurrentLine = 1;
    w.LQC = "";
    w.Text65.Text = "1";
    w.Text26.Text = "2";
    w.Text27.Text = "";
    w.HorseFinalTime = "57.2";
    w.LeaderQ3Time = "27.3";
    EXPECT_THROW(w.LastQuarterCalc(), vb::Error);
    EXPECT_EQ(w.LQC, "");
    EXPECT_EQ(w.LineDistance(1, 1, 1).str(), "1");  // stored before the failure
}

// ---- PostPosition and Last_PP ----

struct PostCase {
    const char* size;
    int post;
    int gate;
    const char* expected;  // LQC after PostPosition from 70.3
};

TEST_F(RatingFactors, PostPositionByTodaysSizeAndGate) {
    const PostCase cases[] = {
        {"1.Q", 1, 12, "70.3"},   {"1.Q", 2, 12, "70.31"},  {"1.Q", 6, 12, "70.35"},
        {"1.Q", 7, 12, "71"},     {"1.Q", 9, 12, "71.8"},   {"1.Q", 12, 8, "72.3"},
        {"1.Q", 12, 20, "72.3"},  {"1.M", 5, 12, "70.34"},  {"1.M", 6, 12, "70.9"},
        {"1", 8, 12, "71.8"},     {"1.M", 9, 12, "72.8"},   {"1.M", 10, 12, "73.8"},
        {"1.M", 10, 8, "70.9"},   {"1.M", 10, 10, "70.9"},  {"7/8", 6, 12, "71"},
        {"3/1", 8, 12, "72.05"},  {"7/8", 9, 12, "72.975"}, {"7/8", 10, 12, "74.3"},
        {"7/8", 11, 10, "71"},    {"3/4", 9, 12, "70.3"},   {"3/4", 12, 8, "70.3"},
        {"5/8", 5, 12, "70.7"},   {"5/8", 7, 12, "72.3"},   {"5/8", 9, 12, "73.3"},
        {"5/8", 10, 12, "74.55"}, {"5/8", 10, 10, "71.3"},  {"1/2", 3, 8, "70.32"},
        {"1/2", 5, 8, "71.1"},    {"1/2", 7, 8, "73.8"},    {"1/2", 8, 8, "74.8"},
        {"1/2", 9, 8, "71.8"},    {"1/2", 9, 10, "75.8"},   {"1/2", 12, 0, "71.8"},
        {"", 9, 12, "70.3"},      {"1.q", 9, 12, "70.3"},   {"1/2", 0, 8, "70.3"},
    };
    for (const PostCase& c : cases) {
        w.LQC = "70.3";
        w.PostFlag = "";
        w.TodayTrackSize = c.size;
        w.EntryIndex = static_cast<std::int16_t>(c.post);
        w.GateWidth = static_cast<std::int16_t>(c.gate);
        w.PostPosition();
        EXPECT_EQ(w.LQC, c.expected) << c.size << " post " << c.post << " gate " << c.gate;
        EXPECT_EQ(w.PostFlag, "1");
    }
}

TEST_F(RatingFactors, LastPostCreditByTodaysSize) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"1.Q", "69.9"}, {"1", "69.8"},   {"1.M", "69.8"}, {"3/1", "69.7"}, {"7/8", "69.7"},
        {"3/4", "70.3"}, {"5/8", "69.5"}, {"1/2", "69.4"}, {"", "70.3"},
    };
    for (const auto& [size, expected] : cases) {
        w.LQC = "70.3";
        w.TodayTrackSize = size;
        w.Last_PP();
        EXPECT_EQ(w.LQC, expected) << size;
    }
}

TEST_F(RatingFactors, PostStepsOnAnUnratedFigureFailAndLeaveIt) {
    w.TodayTrackSize = "1/2";
    w.GateWidth = 8;
    w.EntryIndex = 7;
    w.LQC = "   - ";
    w.PostFlag = "";
    EXPECT_THROW(w.PostPosition(), vb::Error);
    EXPECT_EQ(w.LQC, "   - ");
    EXPECT_EQ(w.PostFlag, "1");  // set before the failing step
    EXPECT_THROW(w.Last_PP(), vb::Error);
    EXPECT_EQ(w.LQC, "   - ");
    // A post without a penalty reads no figure, so nothing fails.
    w.EntryIndex = 1;
    EXPECT_NO_THROW(w.PostPosition());
}

// ---- Lead, parked-out and finish factors ----

struct CallCase {
    const char* pos1;
    const char* pos2;
    const char* pos3;
    const char* park1;
    const char* park2;
    const char* park3;
    const char* lineSize;
    const char* lead;     // after LeadHorse
    const char* parked;   // then ParkOuts
    const char* wind;     // then ParkOutsWind
    const char* doubled;  // then ParkOutsDouble
};

TEST_F(RatingFactors, LeadAndParkedCreditsPerCall) {
    const CallCase cases[] = {
        // Led at one call, then all three.
        {"1", "3", "3", "", "", "", "1/2", "70.1", "70.1", "70.1", "70.1"},
        {"3", "1", "3", "", "", "", "1/2", "70.1", "70.1", "70.1", "70.1"},
        {"3", "3", "1", "", "", "", "1/2", "69.9", "69.9", "69.9", "69.9"},
        {"1", "1", "1", "", "", "", "1/2", "69.5", "69.5", "69.5", "69.5"},
        // A position of 11 or 0 is not a lead; "01" reads 1.
        {"11", "0", "01", "", "", "", "1/2", "69.9", "69.9", "69.9", "69.9"},
        // Single marks by the line's size (fifth at each call: no wind credit).
        {"5", "5", "5", kSingleA, "", "", "1/2", "70.3", "69.5", "69.5", "69.5"},
        {"5", "5", "5", "", kSingleB, "", "5/8", "70.3", "69.7", "69.7", "69.7"},
        {"5", "5", "5", "", "", kSingleA, "7/8", "70.3", "69.9", "69.9", "69.9"},
        {"5", "5", "5", kSingleA, kSingleB, kSingleA, "1.M", "70.3", "69.1", "69.1", "69.1"},
        {"5", "5", "5", kSingleA, "", "", "3/4", "70.3", "70.3", "70.3", "70.3"},
        {"5", "5", "5", kSingleA, "", "", "1.Q", "70.3", "70.3", "70.3", "70.3"},
        {"5", "5", "5", kSingleA, "", "", "1", "70.3", "70.3", "70.3", "70.3"},
        // Parked while first or second (an empty position counts as second or better).
        {"2", "5", "1", kSingleA, "", kSingleB, "3/4", "69.9", "69.9", "69.3", "69.3"},
        {"", "5", "5", kSingleA, "", "", "3/4", "70.3", "70.3", "70.1", "70.1"},
        // The example: singles at calls 1 and 3, fifth at call 1 and first at call 3.
        {"5", "4", "1", kSingleA, "", kSingleA, "1/2", "69.9", "68.3", "67.9", "67.9"},
        // Doubled marks: calls 1 and 2 by size, call 3 twice that.
        {"5", "5", "5", kDoubleA, "", "", "1/2", "70.3", "70.3", "70.3", "69.5"},
        {"5", "5", "5", "", "", kDoubleB, "1/2", "70.3", "70.3", "70.3", "68.7"},
        {"5", "5", "5", "", kDoubleA, kDoubleA, "5/8", "70.3", "70.3", "70.3", "68.5"},
        {"5", "5", "5", "", "", kDoubleA, "7/8", "70.3", "70.3", "70.3", "69.5"},
        {"5", "5", "5", "", "", kDoubleB, "1.M", "70.3", "70.3", "70.3", "69.5"},
        {"2", "2", "2", kDoubleA, kDoubleB, kDoubleA, "3/4", "70.3", "70.3", "70.3", "70.3"},
        // Mixed single and double marks across the calls of one line.
        {"2", "5", "5", kSingleA, kDoubleA, kSingleB, "1/2", "70.3", "68.7", "68.5", "67.7"},
        // A pair of different marks, or three marks, is no mark at all.
        {"1", "5", "5", kMixed, "\xBA\xBA\xBA", "", "1/2", "70.1", "70.1", "70.1", "70.1"},
    };
    for (const CallCase& c : cases) {
        w.LQC = "70.3";
        w.Pos1 = c.pos1;
        w.Pos2 = c.pos2;
        w.Pos3 = c.pos3;
        w.Park1 = c.park1;
        w.Park2 = c.park2;
        w.Park3 = c.park3;
        w.LineTrackSize = c.lineSize;
        const std::string where = std::string(c.pos1) + "/" + c.pos2 + "/" + c.pos3 + " at " +
                                  c.lineSize + " marks " + c.park1 + "|" + c.park2 + "|" + c.park3;
        w.LeadHorse();
        EXPECT_EQ(w.LQC, c.lead) << where;
        w.ParkOuts();
        EXPECT_EQ(w.LQC, c.parked) << where;
        w.ParkOutsWind();
        EXPECT_EQ(w.LQC, c.wind) << where;
        w.ParkOutsDouble();
        EXPECT_EQ(w.LQC, c.doubled) << where;
    }
}

TEST_F(RatingFactors, CallCreditsOnAnUnratedFigureFailAndLeaveIt) {
    w.Pos1 = "1";
    w.Park1 = kSingleA;
    w.Park2 = kDoubleA;
    w.LineTrackSize = "1/2";
    w.LQC = "   - ";
    EXPECT_THROW(w.LeadHorse(), vb::Error);
    EXPECT_THROW(w.ParkOuts(), vb::Error);
    EXPECT_THROW(w.ParkOutsWind(), vb::Error);
    EXPECT_THROW(w.ParkOutsDouble(), vb::Error);
    EXPECT_EQ(w.LQC, "   - ");
    // Without a credit to give nothing is read, so nothing fails.
    w.Pos1 = "4";
    w.Park1 = "";
    w.Park2 = "";
    EXPECT_NO_THROW(w.LeadHorse());
    EXPECT_NO_THROW(w.ParkOuts());
    EXPECT_NO_THROW(w.ParkOutsWind());
    EXPECT_NO_THROW(w.ParkOutsDouble());
}

TEST_F(RatingFactors, FinishCredit) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"1", "66.3"}, {"2", "67.3"}, {"3", "68.3"}, {"4", "69.3"},
        {"5", "70.3"}, {"0", "70.3"}, {"", "70.3"},
    };
    for (const auto& [finish, expected] : cases) {
        w.LQC = "70.3";
        w.Text26.Text = finish;
        w.WPS();
        EXPECT_EQ(w.LQC, expected) << finish;
    }
    // Its own failures are skipped: an unrated figure stays as it is, without an error.
    w.LQC = "   - ";
    w.Text26.Text = "1";
    EXPECT_NO_THROW(w.WPS());
    EXPECT_EQ(w.LQC, "   - ");
}

TEST_F(RatingFactors, EmptyStepsChangeNothing) {
    w.LQC = "70.3";
    w.LengthOfStretch();
    w.LengthsGained();
    w.DriverRating();
    EXPECT_EQ(w.LQC, "70.3");
}

}  // namespace
