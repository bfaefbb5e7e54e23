// DeadHeat: the first two selection boxes of the race on screen coloured by the gap between
// its two best power ratings, compared as the 15-digit text of the double difference.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/Form1.h"
#include "forms/Color.h"
#include "support/WindowHarness.h"

namespace {

constexpr forms::Color kWhite = forms::RGB(255, 255, 255);
constexpr forms::Color kYellow = forms::RGB(255, 255, 100);
constexpr forms::Color kPink = forms::RGB(255, 100, 255);

struct GapCase {
    const char* name;
    const char* best;    // PickPower slot 1
    const char* second;  // PickPower slot 2
    const char* gapText;
    forms::Color colour;
};

// Cases print as their names in test reports.
void PrintTo(const GapCase& c, std::ostream* os) {
    *os << c.name;
}

const GapCase kCases[] = {
    {"Gap005IsPink", "1.00", "1.05", "0.05", kPink},
    {"Gap01IsYellow", "1.0", "1.1", "0.1", kYellow},
    {"Gap02IsYellow", "5.1", "5.3", "0.2", kYellow},
    {"Gap03IsWhite", "1.0", "1.3", "0.3", kWhite},
    {"Gap124Minus122IsJustAbove02White", "12.2", "12.4", "0.200000000000001", kWhite},
    {"Gap122Minus121IsJustBelow01Pink", "12.1", "12.2", "0.0999999999999996", kPink},
    {"Gap123Minus122IsJustAbove01Yellow", "12.2", "12.3", "0.100000000000001", kYellow},
    {"EqualRatingsArePink", "12.0", "12.0", "0", kPink},
    {"UnratedSecondIsWhite", "12.0", "99.9", "87.9", kWhite},
    {"NegativeGapIsPink", "12.0", "11.0", "-1", kPink},
    {"EmptySecondRatingLeavesGap0Pink", "12.0", "", "0", kPink},
};

class DeadHeatTest : public ::testing::TestWithParam<GapCase> {};

TEST_P(DeadHeatTest, ColoursTheFirstTwoSelectionsOfTheShownRace) {
    const GapCase& c = GetParam();
    testsupport::WindowHarness h;
    app::Form1& w = h.make();
    w.ShownRace = 3;
    w.PickPower(3, 1) = c.best;
    w.PickPower(3, 2) = c.second;
    // Another race in CurrentRace, with a gap of its own: not the race on screen.
    w.CurrentRace = 7;
    w.PickPower(7, 1) = "10.0";
    w.PickPower(7, 2) = "10.15";
    w.RatingGap = std::string(1, '5');  // (not = "5": a false GCC 12 warning)
    for (int k = 0; k <= 7; ++k) w.Text56(k).BackColor = forms::RGB(1, 2, 3);

    w.DeadHeat();

    EXPECT_EQ(w.RatingGap, c.gapText);
    EXPECT_EQ(w.Text56(0).BackColor.get(), c.colour);
    EXPECT_EQ(w.Text56(1).BackColor.get(), c.colour);
    for (int k = 2; k <= 7; ++k) EXPECT_EQ(w.Text56(k).BackColor.get(), kWhite) << "box " << k;
    EXPECT_EQ(w.I, 8);
}

INSTANTIATE_TEST_SUITE_P(Gaps, DeadHeatTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
