// Race display: a race button shows its own race everywhere (labels, grids, entry buttons,
// selection and results boxes, tote board, colours), on a plain and on a lettered card; the
// heat-final path is taken only by a button the heat tool made.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "RatedCardByHand.h"
#include "app/Form1.h"
#include "forms/Color.h"

namespace {

using forms::RGB;

const forms::Color kWhite = RGB(255, 255, 255);
const forms::Color kRed = RGB(255, 0, 0);
const forms::Color kYellow = RGB(255, 255, 100);
const forms::Color kPink = RGB(255, 100, 255);

// What the screen shows for one race, written out by hand from the card's values.
struct Shown {
    int n;
    std::string label3;
    std::array<std::string, 9> header;  // Label5, 6, 7, 9, 10, 11, 1, 13, 19
    std::array<std::string, 12> entryCaptions;
    std::array<std::string, 8> boxes;
    std::array<std::string, 12> tote;  // Text57(0..11)
    std::string refunds;               // Text73
    forms::Color firstTwo;             // background of Text56(0) and Text56(1)
};

const std::vector<Shown> kPlainCard = {
    {1,
     "1",
     {"$ 5000", "CLASS ONE", "71", "EXACTA TRIFECTA", "6:45", "P", "NFLD", "NORTHFIELD PARK 1/2",
      "1"},
     {"  1", "  2", "  3", "  4", "  5", "  6", "  7", "  8", "", "", "", ""},
     {"3", "1", "5", "2", "1", "3", "6", "2"},
     {"RACE:  1", "4.20", "3.00", "2.60", "5.40", "3.80", "4.00", "21.60", "88.20", "301.40",
      "9.90", "DD 3-1 14.20"},
     "7",
     kYellow},  // 5.3 - 5.1 is 0.2 at 15 digits
    {2,
     "2",
     {"$ 6000", "CLASS TWO", "72", "PICK 3", "7:10", "T", "M1", "MEADOWLANDS 1M", "1"},
     {"  1", "  2", "", "  4", "  5", "  6", "", "", "", "", "", ""},
     {"4", "2", "6", "1", "", "", "", ""},
     {"RACE:  2", "", "", "", "", "", "", "", "", "", "", ""},
     "",
     kPink},  // 12.1 - 12.2 is below 0.1
    {3,
     "3",
     {"$ 7000", "CLASS THREE", "73", "SUPERFECTA", "7:35", "P", "YR", "YONKERS RACEWAY 1/2",
      "1 1/16"},
     {"  1", "  2", "  3", "  4", "  5", "  6", "  7", "", "", "", "", ""},
     {"6", "5", "1", "7", "5", "6", "1", "2"},
     {"RACE:  3", "12.40", "6.20", "4.40", "7.00", "5.20", "3.60", "50.20", "310.00", "1200.80", "",
      ""},
     "3,4",
     kWhite},  // 12.4 - 12.2 reads 0.200000000000001
};

void expectShown(app::Form1& w, const Shown& s) {
    SCOPED_TRACE("race " + std::to_string(s.n));
    EXPECT_EQ(w.Label3.Caption.get(), s.label3);
    const std::array<forms::Label*, 9> header = {&w.Label5, &w.Label6,  &w.Label7,
                                                 &w.Label9, &w.Label10, &w.Label11,
                                                 &w.Label1, &w.Label13, &w.Label19};
    for (std::size_t k = 0; k < header.size(); ++k)
        EXPECT_EQ(header[k]->Caption.get(), s.header[k]) << header[k]->name();
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(w.Command9(i).Caption.get(), s.entryCaptions[static_cast<std::size_t>(i - 1)])
            << "entry button " << i;
    for (int k = 0; k <= 7; ++k)
        EXPECT_EQ(w.Text56(k).Text.get(), s.boxes[static_cast<std::size_t>(k)]) << "box " << k;
    for (int k = 0; k <= 11; ++k)
        EXPECT_EQ(w.Text57(k).Text.get(), s.tote[static_cast<std::size_t>(k)]) << "Text57 " << k;
    EXPECT_EQ(w.Text73.Text.get(), s.refunds);
    EXPECT_EQ(w.Text56(0).BackColor.get(), s.firstTwo);
    EXPECT_EQ(w.Text56(1).BackColor.get(), s.firstTwo);
    for (int k = 2; k <= 7; ++k) EXPECT_EQ(w.Text56(k).BackColor.get(), kWhite);
    for (int k = 0; k <= 3; ++k)
        EXPECT_EQ(w.Label4(k).Caption.get(), s.boxes[static_cast<std::size_t>(4 + k)]);

    // The race's grid and marker alone; its button red, every other one white; all enabled.
    for (int i = 1; i <= 23; ++i) {
        EXPECT_EQ(w.MSFlexGrid2(i).Visible.get(), i == s.n) << "race grid " << i;
        EXPECT_EQ(w.Check1(i).Visible.get(), i == s.n) << "marker " << i;
        EXPECT_EQ(w.Command2(i).BackColor.get(), i == s.n ? kRed : kWhite) << "button " << i;
        EXPECT_TRUE(w.Command2(i).Enabled.get());
        EXPECT_FALSE(w.MSFlexGrid1(i).Visible.get()) << "past-line grid " << i;
    }
    EXPECT_EQ(w.MSFlexGrid2(s.n).Top.get(), 1800);
    EXPECT_EQ(w.MSFlexGrid2(s.n).TextMatrix(1, 0), bycard::gridName(s.n, 1));
    EXPECT_EQ(w.Check1(s.n).Caption.get(), s.label3);
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(w.Command9(i).BackColor.get(), forms::kButtonFace) << "entry button " << i;

    EXPECT_EQ(w.CurrentRace, s.n);
    EXPECT_EQ(w.ShownRace, s.n);
    EXPECT_EQ(w.EntryIndex, 1);
}

// Leaves on screen what a race button must clear or reset.
void dirtyTheScreen(app::Form1& w) {
    w.MSFlexGrid1(25).Visible = true;
    w.Frame8.Visible = true;
    w.HeatTool.Checked = true;
    for (int i = 1; i <= 12; ++i) w.Option1(i).Visible = true;
    for (int i = 1; i <= 12; ++i) w.Command9(i).BackColor = kYellow;
    w.List2.Visible = true;
    w.EntryIndex = 7;
    w.Text57(12).Text = "Refunds:";
}

TEST(RaceDisplay, EachRaceButtonShowsItsRaceEverywhere) {
    bycard::RatedCardByHand card;
    app::Form1& w = card.window();
    // From race 1 to 3 and back, so that every race is shown after another one.
    for (int n : {2, 3, 1, 3, 2}) {
        dirtyTheScreen(w);
        w.Command2_Click(n);
        expectShown(w, kPlainCard[static_cast<std::size_t>(n - 1)]);
        EXPECT_FALSE(w.MSFlexGrid1(25).Visible.get());
        EXPECT_FALSE(w.Frame8.Visible.get());
        EXPECT_FALSE(w.HeatTool.Checked.get());
        for (int i = 1; i <= 12; ++i) EXPECT_FALSE(w.Option1(i).Visible.get());
        EXPECT_FALSE(w.List2.Visible.get());
        EXPECT_EQ(w.Text57(12).Text.get(), "Refunds:");
    }
}

TEST(RaceDisplay, TheUsersPressReachesTheHandler) {
    bycard::RatedCardByHand card;
    app::Form1& w = card.window();
    ASSERT_TRUE(w.Command2(3).userClick());
    expectShown(w, kPlainCard[2]);
}

TEST(RaceDisplay, ProgramNumbersArePaddedInPlaceAndOtherMarksKeptUnchanged) {
    bycard::RatedCardByHand card;
    app::Form1& w = card.window();
    w.Command2_Click(2);
    EXPECT_EQ(w.ProgramNo(2, 1).str(), "  1");
    EXPECT_EQ(w.ProgramNo(2, 6).str(), "  6");
    EXPECT_EQ(w.ProgramNo(2, 3).str(), "AE");
    EXPECT_EQ(w.ProgramNo(2, 7).str(), "");
    // The other races' numbers are not touched.
    EXPECT_EQ(w.ProgramNo(3, 1).str(), "1");
}

TEST(RaceDisplay, BeforeAStartRunTheRacesPastLineGridIsShownAndEntryIndexKept) {
    bycard::RatedCardByHand card;
    app::Form1& w = card.window();
    w.Command1.Caption = "Start";
    w.EntryIndex = 7;
    w.Command2_Click(2);
    for (int i = 1; i <= 23; ++i) EXPECT_EQ(w.MSFlexGrid1(i).Visible.get(), i == 2) << i;
    EXPECT_EQ(w.EntryIndex, 7);
}

TEST(RaceDisplay, EditedBoxesAreLostWhenAnotherRaceButtonIsPressed) {
    bycard::RatedCardByHand card;
    app::Form1& w = card.window();
    w.Command2_Click(1);
    ASSERT_TRUE(w.Text56(4).userEdit("9"));
    ASSERT_TRUE(w.Text57(1).userEdit("99.00"));
    w.Command2_Click(2);
    w.Command2_Click(1);
    EXPECT_EQ(w.Text56(4).Text.get(), "1");
    EXPECT_EQ(w.Text57(1).Text.get(), "4.20");
    EXPECT_EQ(w.SelRes(1, 5), "1");
    EXPECT_EQ(w.Payoff(1, 1), "4.20");
}

TEST(RaceDisplay, TheToteBoardIsLaidOutForTheDeadHeatOfTheRaceShown) {
    bycard::RatedCardByHand card;
    app::Form1& w = card.window();
    w.WinLineCount(1) = 2;    // dead heat for win in race 1
    w.PlaceLineCount(3) = 2;  // dead heat for place in race 3

    w.Command2_Click(2);
    w.Command2_Click(1);
    EXPECT_TRUE(w.Text57(10).Visible.get());
    EXPECT_EQ(w.Text57(10).Left.get(), 720);
    EXPECT_EQ(w.Text57(10).Top.get(), 840);
    EXPECT_EQ(w.Label4(1).Left.get(), 120);
    EXPECT_EQ(w.Label4(2).Left.get(), 2280);

    w.Command2_Click(3);
    EXPECT_TRUE(w.Text57(10).Visible.get());
    EXPECT_EQ(w.Text57(10).Left.get(), 1800);
    EXPECT_EQ(w.Text57(10).Top.get(), 1320);
    EXPECT_EQ(w.Label4(1).Left.get(), 1200);
    EXPECT_EQ(w.Label4(2).Left.get(), 1200);

    w.Command2_Click(2);
    EXPECT_FALSE(w.Text57(10).Visible.get());
    EXPECT_EQ(w.Label4(1).Left.get(), 1200);
    EXPECT_EQ(w.Label4(2).Left.get(), 2280);
}

TEST(RaceDisplay, ARealRaceAboveARecountedRaceCountIsShownAsItself) {
    // Race 2 had no running lines, so its button stays hidden and the recount of the visible
    // buttons leaves RaceCount at 2 while race 3's button is shown.
    bycard::RatedCardByHand card;
    app::Form1& w = card.window();
    w.Command2(2).Visible = false;
    w.RaceCount = 2;
    w.MSFlexGrid2(3).TextMatrix(1, 32) = "12.2";

    w.Command2_Click(3);
    expectShown(w, kPlainCard[2]);
    // The heat tables did not overwrite the race's rows or ratings.
    EXPECT_EQ(w.MSFlexGrid2(3).TextMatrix(1, 0), bycard::gridName(3, 1));
    EXPECT_EQ(w.MSFlexGrid2(3).TextMatrix(1, 32), "12.2");
    EXPECT_EQ(w.MSFlexGrid2(3).TextMatrix(1, 2), "");
}

TEST(RaceDisplay, AHeatFinalButtonShowsTheHeatRatingsAndTheirSelections) {
    bycard::RatedCardByHand card;
    app::Form1& w = card.window();
    w.Command2_Click(1);
    // What the heat tool leaves for heat race 5: four horses carried in with their ratings.
    const int heat = 5;
    struct Carried {
        int post;
        const char* name;
        const char* rating;
    };
    for (const Carried& c : {Carried{1, "IRON MAIDEN", "12.5"}, Carried{2, "SKY BOLT", "10.4"},
                             Carried{4, "RED ROVER", "10.4"}, Carried{6, "LUCKY LOU", "9.8"},
                             Carried{7, "BIG JIM", "11"}}) {
        w.HeatPost(heat, c.post) = static_cast<std::int16_t>(c.post);
        w.HeatRating(heat, c.post) = c.rating;
        w.HorseName(heat, c.post) = c.name;
    }
    w.HeatFinalButton[heat] = true;
    w.Command2(heat).Caption = "5";
    w.Command2(heat).Visible = true;

    w.Command2_Click(heat);

    forms::FlexGrid& grid = w.MSFlexGrid2(heat);
    EXPECT_TRUE(grid.Visible.get());
    EXPECT_EQ(grid.TextMatrix(2, 0), "SKY BOLT");
    EXPECT_EQ(grid.TextMatrix(2, 2), "2");
    EXPECT_EQ(grid.TextMatrix(2, 3), "2");
    EXPECT_EQ(grid.TextMatrix(2, 32), "10.4");
    EXPECT_EQ(grid.TextMatrix(3, 0), "");  // no horse at post 3
    EXPECT_EQ(grid.TextMatrix(3, 2), "0");
    EXPECT_EQ(grid.TextMatrix(3, 32), "");
    // The four lowest heat ratings, the lower post first on a tie.
    const std::array<const char*, 4> selections = {"6", "2", "4", "7"};
    for (int k = 0; k <= 3; ++k) EXPECT_EQ(w.Text56(k).Text.get(), selections[k]) << k;

    EXPECT_EQ(w.Label3.Caption.get(), "5");
    EXPECT_EQ(w.Command2(heat).Caption.get(), "5");
    EXPECT_EQ(w.Command2(heat).BackColor.get(), kRed);
    EXPECT_EQ(w.ShownRace, heat);
    EXPECT_EQ(w.CurrentRace, heat);
    // The display ends before the header and tote board of the heat race: race 1's stay.
    EXPECT_EQ(w.Label6.Caption.get(), "CLASS ONE");

    // Another race button keeps the heat button's caption.
    w.Command2_Click(1);
    EXPECT_EQ(w.Command2(heat).Caption.get(), "5");
    EXPECT_EQ(w.Command2(1).Caption.get(), "1");
}

// ---- A lettered card: 1A and 2A at indexes 1 and 2, then 1 and 2 at indexes 3 and 4 ----

TEST(RaceDisplay, OnALetteredCardEachButtonShowsItsOwnRace) {
    bycard::RatedCardByHand card(bycard::letteredRaces());
    app::Form1& w = card.window();

    struct Case {
        int n;
        const char* label;
        const char* className;
        std::array<const char*, 8> boxes;
        const char* toteCaption;
        const char* firstEntryCaption;
        const char* winPrice;
    };
    const std::vector<Case> cases = {
        {3,
         "1",
         "CLASS THREE",
         {"6", "5", "1", "7", "5", "6", "1", "2"},
         "RACE:  3",
         "  1",
         "12.40"},
        {4, "2", "CLASS FOUR", {"8", "7", "2", "1", "7", "8", "2", "1"}, "RACE:  4", "  1", "3.20"},
        {2, "2A", "CLASS TWO", {"4", "2", "6", "1", "", "", "", ""}, "RACE:  2", "  1", ""},
        {1, "1A", "CLASS ONE", {"3", "1", "5", "2", "1", "3", "6", "2"}, "RACE:  1", "  1", "4.20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        w.Command2_Click(c.n);
        EXPECT_EQ(w.Label3.Caption.get(), c.label);
        EXPECT_EQ(w.Label6.Caption.get(), c.className);
        for (int k = 0; k <= 7; ++k) EXPECT_EQ(w.Text56(k).Text.get(), c.boxes[k]) << k;
        EXPECT_EQ(w.Text57(0).Text.get(), c.toteCaption);
        EXPECT_EQ(w.Text57(1).Text.get(), c.winPrice);
        EXPECT_EQ(w.Command9(1).Caption.get(), c.firstEntryCaption);
        EXPECT_TRUE(w.MSFlexGrid2(c.n).Visible.get());
        EXPECT_EQ(w.Command2(c.n).BackColor.get(), kRed);
        EXPECT_EQ(w.Check1(c.n).Caption.get(), c.label);
        EXPECT_EQ(w.CurrentRace, c.n);
        EXPECT_EQ(w.ShownRace, c.n);
    }
    // Race 2 (2A) has an also-eligible entry at post 3; the unlettered race 1 at index 3 does
    // not, so an empty caption there shows which race's entries are on the buttons.
    w.Command2_Click(2);
    EXPECT_EQ(w.Command9(3).Caption.get(), "");
    w.Command2_Click(3);
    EXPECT_EQ(w.Command9(3).Caption.get(), "  3");
}

TEST(RaceDisplay, EditsOfARaceOnALetteredCardAreStoredIntoThatRace) {
    bycard::RatedCardByHand card(bycard::letteredRaces());
    app::Form1& w = card.window();
    w.Command2_Click(3);  // the unlettered race 1
    ASSERT_TRUE(w.Text56(4).userEdit("7"));
    w.Command5_Click();
    EXPECT_EQ(w.SelRes(3, 5), "7");
    EXPECT_EQ(w.SelRes(1, 5), "1");  // race 1A keeps its results
}

}  // namespace
