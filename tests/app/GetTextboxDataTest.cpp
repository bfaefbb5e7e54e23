// Get_Textbox_Data: the boxes of the race on screen copied back into its tables, trimmed, after
// the leading-zero pass over the card's first six payoff slots.

#include <gtest/gtest.h>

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

constexpr int kShown = 4;

class GetTextboxDataTest : public ::testing::Test {
  protected:
    testsupport::WindowHarness h;
    app::Form1& w = h.make();
};

TEST_F(GetTextboxDataTest, LeadingZeroPassCleansSlotsOneToSixOfRacesOneTo25) {
    w.ShownRace = kShown;
    w.Payoff(5, 3) = "05.20";
    w.Payoff(5, 7) = "0.80";    // slot 7 is not cleaned
    w.Payoff(6, 2) = "0";       // becomes empty
    w.Payoff(25, 6) = "0.50";   // the last race cleaned
    w.Payoff(26, 1) = "07.00";  // beyond race 25
    w.Payoff(7, 1) = "00.40";   // one character per call

    w.Get_Textbox_Data();

    EXPECT_EQ(w.Payoff(5, 3), "5.20");
    EXPECT_EQ(w.Payoff(5, 7), "0.80");
    EXPECT_EQ(w.Payoff(6, 2), "");
    EXPECT_EQ(w.Payoff(25, 6), ".50");
    EXPECT_EQ(w.Payoff(26, 1), "07.00");
    EXPECT_EQ(w.Payoff(7, 1), "0.40");
}

TEST_F(GetTextboxDataTest, CopiesTheTrimmedBoxesIntoTheShownRace) {
    w.ShownRace = kShown;
    w.CurrentRace = 9;  // a shared counter naming another race
    const char* boxes[] = {" 3 ", "1", "  12", "7  ", "  7  ", "2", "", "10"};
    for (int k = 0; k <= 7; ++k) w.Text56(k).Text = boxes[k];
    for (int k = 1; k <= 11; ++k) w.Text57(k).Text = numbered("  ", k) + ".20 ";
    w.Text73.Text = "4";
    w.Label1.Caption = "NFLD";
    w.Payoff(kShown, 10) = "refunds";
    w.Payoff(kShown, 20) = "9.90";

    w.Get_Textbox_Data();

    const char* selRes[] = {"", "3", "1", "12", "7", "7", "2", "", "10"};
    for (int s = 1; s <= 8; ++s) EXPECT_EQ(w.SelRes(kShown, s), selRes[s]) << "slot " << s;
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(w.Payoff(kShown, k), std::to_string(k) + ".20") << "slot " << k;
    EXPECT_EQ(w.Payoff(kShown, 11), "11.20");
    EXPECT_EQ(w.Payoff(kShown, 12), "10.20");  // the dead-heat box Text57(10)
    EXPECT_EQ(w.Payoff(kShown, 10), "refunds");
    EXPECT_EQ(w.Payoff(kShown, 20), "9.90");
    EXPECT_EQ(w.RaceTrack(kShown), "NFLD");
    EXPECT_EQ(w.SelRes(9, 1), "");
    EXPECT_EQ(w.Payoff(9, 1), "");
    EXPECT_EQ(w.I, 13);
}

TEST_F(GetTextboxDataTest, ALeadingZeroTypedIntoTheShownRaceSurvivesThisCall) {
    w.ShownRace = kShown;
    w.Payoff(kShown, 2) = "03.00";
    w.Text57(2).Text = "03.00";

    w.Get_Textbox_Data();
    EXPECT_EQ(w.Payoff(kShown, 2), "03.00");
    w.Get_Textbox_Data();
    EXPECT_EQ(w.Payoff(kShown, 2), "03.00");  // the box still holds it
    w.Text57(2).Text = "3.00";
    w.Get_Textbox_Data();
    EXPECT_EQ(w.Payoff(kShown, 2), "3.00");
}

TEST_F(GetTextboxDataTest, FirstCopyAfterARecallGoesToTheRaceOnDisplay) {
    w.CardMode = "R";
    w.ShownRace = kShown;  // the user moved on from race 1 since the recall
    w.CurrentRace = kShown;
    w.Text56(0).Text = "6";

    w.Get_Textbox_Data();

    EXPECT_EQ(w.CardMode, "");
    EXPECT_EQ(w.SelRes(kShown, 1), "6");
    EXPECT_EQ(w.SelRes(1, 1), "");
    EXPECT_EQ(w.CurrentRace, kShown);
}

TEST_F(GetTextboxDataTest, ARaceOutsideTheTablesIsSkippedQuietly) {
    w.ShownRace = 27;  // inside SelRes and Payoff (0..30), outside RaceTrack (0..25)
    w.Text56(0).Text = "5";
    w.Label1.Caption = "YR";
    EXPECT_NO_THROW(w.Get_Textbox_Data());
    EXPECT_EQ(w.SelRes(27, 1), "5");

    w.ShownRace = 31;  // outside every table
    w.Text56(0).Text = "8";
    EXPECT_NO_THROW(w.Get_Textbox_Data());
    EXPECT_EQ(w.I, 13);
}

}  // namespace
