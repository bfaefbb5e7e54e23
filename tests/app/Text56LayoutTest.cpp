// TEXT_56: the tote board of the race on screen laid out for a dead heat for win or place,
// the dead-heat price copied to the top selection's slot, and the finisher labels; and
// Text56_Change, which runs it for every change of a selection or results box.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/Form1.h"
#include "support/WindowHarness.h"

namespace {

constexpr int kRace = 6;

struct LayoutCase {
    const char* name;
    int winCount;
    int placeCount;
    // SelRes slots 1 (top selection), 5, 6 and 7 (the first three finishers listed).
    const char* top;
    const char* first;
    const char* second;
    const char* third;
    // Expected:
    bool deadHeatBox;
    int boxLeft;
    int boxTop;
    int label1Left;
    int label2Left;
    const char* winPrice;    // Payoff slot 1
    const char* placePrice;  // Payoff slot 4
};

// Cases print as their names in test reports.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

// Payoff slot 1 "4.20", slot 4 "3.10", slot 20 (the dead-heat price) "5.60".
const LayoutCase kCases[] = {
    {"NoDeadHeat", 1, 1, "4", "2", "4", "7", false, 0, 0, 1200, 2280, "4.20", "3.10"},
    {"WinDeadHeatTopListedSecondTakesTheDeadHeatPrice", 2, 1, "4", "2", "4", "7", true, 720, 840,
     120, 2280, "5.60", "3.10"},
    {"WinDeadHeatTopListedFirstKeepsItsPrice", 2, 1, "2", "2", "4", "7", true, 720, 840, 120, 2280,
     "4.20", "3.10"},
    {"PlaceDeadHeatTopListedThirdTakesTheDeadHeatPrice", 1, 2, "7", "2", "4", "7", true, 1800, 1320,
     1200, 1200, "4.20", "5.60"},
    {"PlaceDeadHeatTopListedSecondKeepsItsPrice", 1, 2, "4", "2", "4", "7", true, 1800, 1320, 1200,
     1200, "4.20", "3.10"},
    {"BothDeadHeatsTakeThePlaceLayoutOnly", 2, 2, "4", "2", "3", "4", true, 1800, 1320, 1200, 1200,
     "4.20", "5.60"},
    {"ThreeWinnersIsNoDeadHeat", 3, 0, "4", "2", "4", "7", false, 0, 0, 1200, 2280, "4.20", "3.10"},
    {"EmptySlotsCopyNothing", 2, 0, "", "", "", "", true, 720, 840, 120, 2280, "4.20", "3.10"},
};

class Text56LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Text56LayoutTest, LaysOutTheToteBoardOfTheShownRace) {
    const LayoutCase& c = GetParam();
    testsupport::WindowHarness h;
    app::Form1& w = h.make();
    w.ShownRace = kRace;
    w.CurrentRace = 2;  // a race with no dead heat: not the one on screen
    w.WinLineCount(kRace) = static_cast<std::int16_t>(c.winCount);
    w.PlaceLineCount(kRace) = static_cast<std::int16_t>(c.placeCount);
    w.SelRes(kRace, 1) = c.top;
    w.SelRes(kRace, 5) = c.first;
    w.SelRes(kRace, 6) = c.second;
    w.SelRes(kRace, 7) = c.third;
    w.Payoff(kRace, 1) = "4.20";
    w.Payoff(kRace, 4) = "3.10";
    w.Payoff(kRace, 20) = "5.60";
    w.Text57(10).Visible = !c.deadHeatBox;
    w.Text57(10).Left = 5;
    w.Text57(10).Top = 5;
    w.Label4(1).Left = 5;
    w.Label4(2).Left = 5;

    w.TEXT_56();

    EXPECT_EQ(w.Text57(10).Visible.get(), c.deadHeatBox);
    if (c.deadHeatBox) {
        EXPECT_EQ(w.Text57(10).Left.get(), c.boxLeft);
        EXPECT_EQ(w.Text57(10).Top.get(), c.boxTop);
    }
    EXPECT_EQ(w.Label4(1).Left.get(), c.label1Left);
    EXPECT_EQ(w.Label4(2).Left.get(), c.label2Left);
    EXPECT_EQ(w.Payoff(kRace, 1), c.winPrice);
    EXPECT_EQ(w.Payoff(kRace, 4), c.placePrice);
}

INSTANTIATE_TEST_SUITE_P(DeadHeats, Text56LayoutTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Text56Layout, EachRaceShowsItsOwnLayoutInTurn) {
    testsupport::WindowHarness h;
    app::Form1& w = h.make();
    w.WinLineCount(1) = 2;
    w.PlaceLineCount(2) = 2;

    w.ShownRace = 1;
    w.TEXT_56();
    EXPECT_TRUE(w.Text57(10).Visible.get());
    EXPECT_EQ(w.Text57(10).Left.get(), 720);
    EXPECT_EQ(w.Text57(10).Top.get(), 840);
    EXPECT_EQ(w.Label4(1).Left.get(), 120);
    EXPECT_EQ(w.Label4(2).Left.get(), 2280);

    w.ShownRace = 2;
    w.TEXT_56();
    EXPECT_TRUE(w.Text57(10).Visible.get());
    EXPECT_EQ(w.Text57(10).Left.get(), 1800);
    EXPECT_EQ(w.Text57(10).Top.get(), 1320);
    EXPECT_EQ(w.Label4(1).Left.get(), 1200);
    EXPECT_EQ(w.Label4(2).Left.get(), 1200);

    w.ShownRace = 3;
    w.TEXT_56();
    EXPECT_FALSE(w.Text57(10).Visible.get());
    EXPECT_EQ(w.Label4(1).Left.get(), 1200);
    EXPECT_EQ(w.Label4(2).Left.get(), 2280);
}

TEST(Text56Layout, AChangedBoxRelaysTheFinishersAtOnce) {
    testsupport::WindowHarness h;
    app::Form1& w = h.make();
    w.ShownRace = kRace;
    w.WinLineCount(kRace) = 2;
    w.Text57(10).Visible = false;

    // A procedure's write of a results box runs the layout inside the write.
    w.Text56(4).Text = "3";
    EXPECT_TRUE(w.Text57(10).Visible.get());
    EXPECT_EQ(w.Label4(0).Caption.get(), "3");

    w.Text56(5).Text = "8";
    w.Text56(6).Text = "1";
    w.Text56(7).Text = "12";
    EXPECT_EQ(w.Label4(1).Caption.get(), "8");
    EXPECT_EQ(w.Label4(2).Caption.get(), "1");
    EXPECT_EQ(w.Label4(3).Caption.get(), "12");
}

TEST(Text56Layout, ARaceBeyondTheDeadHeatCountsKeepsTheLayout) {
    testsupport::WindowHarness h;
    app::Form1& w = h.make();
    w.ShownRace = 27;
    w.Text57(10).Visible = true;
    w.Text57(10).Left = 720;
    w.Label4(1).Left = 120;
    w.Text56(4).Text = "5";

    w.TEXT_56();

    EXPECT_TRUE(w.Text57(10).Visible.get());
    EXPECT_EQ(w.Text57(10).Left.get(), 720);
    EXPECT_EQ(w.Label4(1).Left.get(), 120);
    EXPECT_EQ(w.Label4(0).Caption.get(), "5");
}

}  // namespace
