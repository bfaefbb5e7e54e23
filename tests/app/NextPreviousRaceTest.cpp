// Next and previous race: ">" and "<" store the boxes of the race they leave, show the next or
// previous race by one index, and at the ends of the card leave the screen, and CurrentRace,
// at the race on screen.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "RatedCardByHand.h"
#include "app/Form1.h"
#include "forms/Color.h"

namespace {

using forms::RGB;

const forms::Color kWhite = RGB(255, 255, 255);
const forms::Color kRed = RGB(255, 0, 0);

// The race-button row and grids as ">" and "<" leave them with race `n` shown.
void expectMovedTo(app::Form1& w, int n, const std::string& label) {
    SCOPED_TRACE("moved to race " + std::to_string(n));
    for (int i = 1; i <= 23; ++i) {
        EXPECT_EQ(w.MSFlexGrid2(i).Visible.get(), i == n) << "race grid " << i;
        EXPECT_EQ(w.Check1(i).Visible.get(), i == n) << "marker " << i;
        EXPECT_EQ(w.Command2(i).Enabled.get(), i != n) << "button " << i;
        EXPECT_EQ(w.Command2(i).BackColor.get(), kWhite) << "button " << i;
    }
    EXPECT_EQ(w.MSFlexGrid2(n).Top.get(), 1800);
    EXPECT_EQ(w.Check1(n).Caption.get(), label);
    EXPECT_EQ(w.Label3.Caption.get(), label);
    EXPECT_EQ(w.Text57(0).Text.get(), "RACE:  " + std::to_string(n));
    EXPECT_EQ(w.CurrentRace, n);
    EXPECT_EQ(w.ShownRace, n);
}

void typeResults(app::Form1& w, const std::array<const char*, 4>& finishers) {
    for (int k = 0; k <= 3; ++k) ASSERT_TRUE(w.Text56(4 + k).userEdit(finishers[k]));
}

TEST(NextPreviousRace, NextStoresTheBoxesOfTheRaceLeftAndPreviousShowsThemAgain) {
    bycard::RatedCardByHand card;
    app::Form1& w = card.window();
    w.Command2_Click(1);
    typeResults(w, {"2", "7", "1", "4"});
    ASSERT_TRUE(w.Text57(1).userEdit(" 6.80 "));
    w.Text57(10).Visible = true;  // as a dead-heat layout shows it
    ASSERT_TRUE(w.Text57(10).userEdit("5.10"));

    w.Command5_Click();
    EXPECT_EQ(w.SelRes(1, 5), "2");
    EXPECT_EQ(w.SelRes(1, 6), "7");
    EXPECT_EQ(w.SelRes(1, 7), "1");
    EXPECT_EQ(w.SelRes(1, 8), "4");
    EXPECT_EQ(w.Payoff(1, 1), "6.80");
    EXPECT_EQ(w.Payoff(1, 12), "5.10");  // the dead-heat box goes to slot 12
    EXPECT_EQ(w.Payoff(1, 20), "9.90");  // and slot 20 stays

    expectMovedTo(w, 2, "2");
    // Race 1's red button is white again; race 2's header, boxes and entries are shown.
    EXPECT_EQ(w.Label5.Caption.get(), "$ 6000");
    EXPECT_EQ(w.Label6.Caption.get(), "CLASS TWO");
    EXPECT_EQ(w.Label1.Caption.get(), "M1");
    EXPECT_EQ(w.Label13.Caption.get(), "MEADOWLANDS 1M");
    EXPECT_EQ(w.Text56(0).Text.get(), "4");
    EXPECT_EQ(w.Text56(4).Text.get(), "");
    EXPECT_EQ(w.Text57(1).Text.get(), "");
    EXPECT_EQ(w.Command9(1).Caption.get(), "  1");
    EXPECT_EQ(w.Command9(3).Caption.get(), "");
    EXPECT_EQ(w.Text56(0).BackColor.get(), RGB(255, 100, 255));  // race 2's gap is negative

    w.Command6_Click();
    expectMovedTo(w, 1, "1");
    EXPECT_EQ(w.Text56(4).Text.get(), "2");
    EXPECT_EQ(w.Text56(7).Text.get(), "4");
    EXPECT_EQ(w.Label4(1).Caption.get(), "7");
    EXPECT_EQ(w.Text57(1).Text.get(), "6.80");
    EXPECT_EQ(w.Text57(10).Text.get(), "9.90");  // shown from slot 20 again
    EXPECT_EQ(w.Text73.Text.get(), "7");
    EXPECT_EQ(w.Text56(0).BackColor.get(), RGB(255, 255, 100));
}

TEST(NextPreviousRace, NextAtTheLastRaceStoresItsBoxesAndLeavesTheScreen) {
    bycard::RatedCardByHand card;
    app::Form1& w = card.window();
    w.Command2_Click(3);
    ASSERT_TRUE(w.Text56(7).userEdit("8"));

    w.Command5_Click();
    EXPECT_EQ(w.SelRes(3, 8), "8");
    EXPECT_EQ(w.CurrentRace, 3);
    EXPECT_EQ(w.ShownRace, 3);
    EXPECT_EQ(w.Label3.Caption.get(), "3");
    EXPECT_TRUE(w.MSFlexGrid2(3).Visible.get());
    EXPECT_EQ(w.Command2(3).BackColor.get(), kRed);  // as the race button left it
    EXPECT_EQ(w.Text56(7).Text.get(), "8");

    // "<" counts from the race still on screen.
    ASSERT_TRUE(w.Text56(6).userEdit("3"));
    w.Command6_Click();
    EXPECT_EQ(w.SelRes(3, 7), "3");
    expectMovedTo(w, 2, "2");
}

TEST(NextPreviousRace, PreviousAtTheFirstRaceStoresItsBoxesAndLeavesTheScreen) {
    bycard::RatedCardByHand card;
    app::Form1& w = card.window();
    w.Command2_Click(1);
    typeResults(w, {"5", "6", "7", "8"});
    w.Command6_Click();
    EXPECT_EQ(w.SelRes(1, 5), "5");
    EXPECT_EQ(w.SelRes(1, 8), "8");
    EXPECT_EQ(w.CurrentRace, 1);
    EXPECT_EQ(w.ShownRace, 1);
    EXPECT_EQ(w.Command2(1).BackColor.get(), kRed);
    EXPECT_TRUE(w.Command2(1).Enabled.get());
    EXPECT_EQ(w.Text56(4).Text.get(), "5");
}

TEST(NextPreviousRace, StepsThroughTheWholeCardAndBack) {
    bycard::RatedCardByHand card;
    app::Form1& w = card.window();
    const std::array<const char*, 3> purses = {"$ 5000", "$ 6000", "$ 7000"};
    for (int n = 2; n <= 3; ++n) {
        w.Command5_Click();
        expectMovedTo(w, n, std::to_string(n));
        EXPECT_EQ(w.Label5.Caption.get(), purses[static_cast<std::size_t>(n - 1)]);
    }
    for (int n = 2; n >= 1; --n) {
        w.Command6_Click();
        expectMovedTo(w, n, std::to_string(n));
        EXPECT_EQ(w.Label5.Caption.get(), purses[static_cast<std::size_t>(n - 1)]);
    }
    // From the state the end of a Start run leaves, nothing typed: the tables are unchanged.
    EXPECT_EQ(w.SelRes(2, 1), "4");
    EXPECT_EQ(w.Payoff(3, 9), "1200.80");
}

TEST(NextPreviousRace, TheMoveClosesTheDetailGridLeavesEntryIndexAndClearsTheHeatTool) {
    bycard::RatedCardByHand card;
    app::Form1& w = card.window();
    w.MSFlexGrid1(25).Visible = true;
    w.MSFlexGrid1(25).TextMatrix(1, 39) = "4";
    w.Frame8.Visible = true;
    w.DetailEntry = 2;
    w.EntryIndex = 6;
    w.HeatTool.Checked = true;
    for (int i = 1; i <= 12; ++i) w.Option1(i).Visible = true;
    w.Command5_Click();
    // The entry's lines belong to the race left: closed, and no line of it can be chosen.
    EXPECT_FALSE(w.MSFlexGrid1(25).Visible.get());
    EXPECT_FALSE(w.Frame8.Visible.get());
    EXPECT_EQ(w.MSFlexGrid1(25).TextMatrix(1, 39), "");
    EXPECT_EQ(w.DetailEntry, 0);
    EXPECT_EQ(w.EntryIndex, 6);
    EXPECT_FALSE(w.HeatTool.Checked.get());
    for (int i = 1; i <= 12; ++i) EXPECT_FALSE(w.Option1(i).Visible.get());

    w.HeatTool.Checked = true;
    w.Option1(4).Visible = true;
    w.Command6_Click();
    EXPECT_FALSE(w.HeatTool.Checked.get());
    EXPECT_FALSE(w.Option1(4).Visible.get());
}

TEST(NextPreviousRace, BeforeAStartRunThePastLineGridOfTheNewRaceIsShown) {
    bycard::RatedCardByHand card;
    app::Form1& w = card.window();
    w.Command1.Caption = "Start";
    w.ShownRace = 0;  // no race shown since start-up: the race label counts
    w.Label3.Caption = "1";
    w.Command5_Click();
    for (int i = 1; i <= 23; ++i) EXPECT_EQ(w.MSFlexGrid1(i).Visible.get(), i == 2) << i;
    EXPECT_EQ(w.ShownRace, 2);
}

TEST(NextPreviousRace, PreviousFromTheLastRaceOfAFullCardLeavesOnlyItsMarker) {
    bycard::RatedCardByHand card;
    app::Form1& w = card.window();
    w.RaceCount = 23;
    for (int r = 4; r <= 23; ++r) w.RaceLabel(r) = std::to_string(r);
    for (int i = 1; i <= 23; ++i) w.Check1(i).Visible = true;
    w.Command2_Click(23);
    w.Command6_Click();
    expectMovedTo(w, 22, "22");
}

// ---- A lettered card: 1A and 2A at indexes 1 and 2, then 1 and 2 at indexes 3 and 4 ----

TEST(NextPreviousRace, OnALetteredCardTheMovesCountByIndex) {
    bycard::RatedCardByHand card(bycard::letteredRaces());
    app::Form1& w = card.window();
    w.Command2_Click(3);  // the unlettered race 1

    w.Command5_Click();
    expectMovedTo(w, 4, "2");
    EXPECT_EQ(w.Label6.Caption.get(), "CLASS FOUR");
    EXPECT_EQ(w.Text56(0).Text.get(), "8");

    // The last race: CurrentRace stays at the race on screen (not the letter count plus the
    // race count, which names no race).
    w.Command5_Click();
    EXPECT_EQ(w.CurrentRace, 4);
    EXPECT_EQ(w.Label3.Caption.get(), "2");

    w.Command6_Click();
    expectMovedTo(w, 3, "1");
    EXPECT_EQ(w.Label6.Caption.get(), "CLASS THREE");
    w.Command6_Click();
    expectMovedTo(w, 2, "2A");
    EXPECT_EQ(w.Text56(0).Text.get(), "4");
}

}  // namespace
