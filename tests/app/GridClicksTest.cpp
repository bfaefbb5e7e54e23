// The grid clicks: a row of the summary grid brings back the main screen with that row's race
// shown; the "Todays Dr" cell of a race grid opens the driver pick list for its entry.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RatedCardByHand.h"
#include "app/Form1.h"
#include "forms/Color.h"

namespace {

// The summary view as the selections-and-results summary leaves the window.
void showSummaryView(app::Form1& w) {
    // Hides the main-screen frames and shows the summary controls, so each test can see which of
    // them a click restores.
    w.Frame3.Visible = false;
    w.Frame6.Visible = false;
    w.Caption = "Selection & Results Summary";
    w.Width = 17000;
    w.MSFlexGrid1(0).Visible = true;
    w.MSFlexGrid1(0).TextMatrix(1, 0) = "Race 1";
    w.MSFlexGrid1(0).TextMatrix(2, 0) = "Race 2";
    w.MSFlexGrid1(28).Visible = true;
    w.MSFlexGrid1(28).TextMatrix(1, 1) = "listed";
    w.MSFlexGrid3.Visible = true;
    w.Frame4.Visible = true;
    w.PrintSummary.Visible = true;
    w.Print2.Visible = true;
    w.MainScreen.Visible = true;
    for (forms::Menu* menu : {&w.NewRC, &w.RecallRaceCard, &w.ViewCondensedProgram, &w.ViewSummary,
                              &w.PrintCondensedProgram, &w.CloseRC, &w.SelectionResults, &w.VUZ,
                              &w.AutoRecord, &w.Reset})
        menu->Visible = false;
    // A Start run disabled these; the restore must not enable them.
    w.NewRC.Enabled = false;
    w.RecallRaceCard.Enabled = false;
}

// A click on a row that names no race must leave each of these sampled settings as showSummaryView
// set them.
void expectSummaryViewUnchanged(app::Form1& w) {
    EXPECT_EQ(w.Caption.get(), "Selection & Results Summary");
    EXPECT_FALSE(w.Frame3.Visible.get());
    EXPECT_TRUE(w.MSFlexGrid1(0).Visible.get());
    EXPECT_EQ(w.MSFlexGrid1(0).TextMatrix(2, 0), "Race 2");
    EXPECT_TRUE(w.MainScreen.Visible.get());
}

TEST(SummaryGridClick, ARowBringsBackTheMainScreenWithItsRace) {
    bycard::RatedCardByHand card;
    app::Form1& w = card.window();
    showSummaryView(w);

    // Row 2 of the summary grid names race 2 of the hand-built card.
    ASSERT_TRUE(w.MSFlexGrid1(0).userClick(2, 3));

    EXPECT_TRUE(w.Frame3.Visible.get());
    EXPECT_TRUE(w.Frame6.Visible.get());
    // The restore puts back the main-screen caption and the window size, 11200 high by 16250 wide.
    EXPECT_EQ(w.Caption.get(), "Trotwise Professional Version");
    EXPECT_EQ(w.Height.get(), 11200);
    EXPECT_EQ(w.Width.get(), 16250);
    EXPECT_FALSE(w.MSFlexGrid3.Visible.get());
    EXPECT_FALSE(w.MSFlexGrid4.Visible.get());
    for (forms::Menu* menu :
         {&w.File, &w.Tools, &w.Help, &w.Navigation, &w.NewRC, &w.RecallRaceCard,
          &w.ViewCondensedProgram, &w.ViewSummary, &w.PrintCondensedProgram, &w.CloseRC,
          &w.SelectionResults, &w.VUZ, &w.AutoRecord, &w.Reset})
        EXPECT_TRUE(menu->Visible.get()) << menu->name();
    EXPECT_FALSE(w.NewRC.Enabled.get());
    EXPECT_FALSE(w.RecallRaceCard.Enabled.get());
    EXPECT_FALSE(w.PrintSummary.Visible.get());
    EXPECT_FALSE(w.Print2.Visible.get());
    EXPECT_FALSE(w.MainScreen.Visible.get());
    EXPECT_FALSE(w.Frame4.Visible.get());
    EXPECT_FALSE(w.MSFlexGrid1(0).Visible.get());
    EXPECT_EQ(w.MSFlexGrid1(0).TextMatrix(2, 0), "");
    // The list grid is left as it was (only Navigation > Main Screen clears it).
    EXPECT_TRUE(w.MSFlexGrid1(28).Visible.get());
    EXPECT_EQ(w.MSFlexGrid1(28).TextMatrix(1, 1), "listed");

    // Race 2 on screen.
    EXPECT_EQ(w.Label3.Caption.get(), "2");
    // The shown race's button turns red.
    EXPECT_EQ(w.Command2(2).BackColor.get(), forms::RGB(255, 0, 0));
    EXPECT_TRUE(w.MSFlexGrid2(2).Visible.get());
    EXPECT_FALSE(w.MSFlexGrid2(1).Visible.get());
    EXPECT_EQ(w.Label6.Caption.get(), "CLASS TWO");
    // Both tote boxes are refilled from race 2's tables.
    EXPECT_EQ(w.Text56(0).Text.get(), "4");
    EXPECT_EQ(w.Text57(0).Text.get(), "RACE:  2");
    EXPECT_EQ(w.ShownRace, 2);
    EXPECT_EQ(w.CurrentRace, 2);
}

TEST(SummaryGridClick, OnALetteredCardTheRaceLabelComesFromTheRow) {
    bycard::RatedCardByHand card(bycard::letteredRaces());
    app::Form1& w = card.window();
    showSummaryView(w);
    // Row 3 still selects the card's third race (ShownRace 3), but Label3 shows "1", the label
    // that card gives it rather than the row number.
    ASSERT_TRUE(w.MSFlexGrid1(0).userClick(3, 1));
    EXPECT_EQ(w.Label3.Caption.get(), "1");
    EXPECT_EQ(w.Label6.Caption.get(), "CLASS THREE");
    EXPECT_EQ(w.Text56(0).Text.get(), "6");
    EXPECT_EQ(w.ShownRace, 3);
}

TEST(SummaryGridClick, RowsThatNameNoRaceOfTheCardChangeNothing) {
    struct Case {
        const char* what;
        int raceCount;
        int row;
    };
    // Row 21 is a totals row, row 4 follows the last of three races, row 0 is the header, and a
    // race count of 0 means row 1 names nothing.
    for (const Case& c : {Case{"a totals row", 3, 21}, Case{"the row after the last race", 3, 4},
                          Case{"the header row", 3, 0}, Case{"no card loaded", 0, 1}}) {
        SCOPED_TRACE(c.what);
        bycard::RatedCardByHand card;
        app::Form1& w = card.window();
        // In the no-card case row 1 still reads "Race 1", so it is RaceCount, not the cell's text,
        // that decides whether a row names a race.
        w.RaceCount = static_cast<std::int16_t>(c.raceCount);
        showSummaryView(w);
        ASSERT_TRUE(w.MSFlexGrid1(0).userClick(c.row, 1));
        expectSummaryViewUnchanged(w);
        // The window starts with race 1 shown, and no click here moves it.
        EXPECT_EQ(w.ShownRace, 1);
    }
}

TEST(SummaryGridClick, AClickInAnotherGridOfTheArrayDoesNothing) {
    bycard::RatedCardByHand card;
    app::Form1& w = card.window();
    w.Command2_Click(1);
    // If a click anywhere in the MSFlexGrid1 array acted on grid 0's current row, race 3 would be
    // shown; race 1 staying shown proves grids 25 and 2 are ignored.
    w.MSFlexGrid1(0).Row = 3;  // the summary grid's current row names race 3
    w.MSFlexGrid1(25).Visible = true;
    w.MSFlexGrid1(25).TextMatrix(1, 1) = "10/01";
    w.MSFlexGrid1(2).Visible = true;

    ASSERT_TRUE(w.MSFlexGrid1(25).userClick(1, 1));
    ASSERT_TRUE(w.MSFlexGrid1(2).userClick(1, 1));

    EXPECT_TRUE(w.MSFlexGrid1(25).Visible.get());
    EXPECT_EQ(w.ShownRace, 1);
    EXPECT_EQ(w.Label3.Caption.get(), "1");
    EXPECT_TRUE(w.MSFlexGrid2(1).Visible.get());
}

// ---- The driver pick list ----

constexpr const char* kDriverList =
    "DRIVER RATINGS\r\n"
    "NFLD 20191018\r\n"
    "\r\n"
    "DRIVER                 UDR\r\n"
    "ADAMS,B                .350\r\n"
    "BAKER,C                .180\r\n"
    "CLARK,D                .095\r\n";

// The file's lines in order, the blank one included, with the line ends removed and "EXIT" added
// after the last line.
const std::vector<std::string> kListed = {"DRIVER RATINGS",
                                          "NFLD 20191018",
                                          "",
                                          "DRIVER                 UDR",
                                          "ADAMS,B                .350",
                                          "BAKER,C                .180",
                                          "CLARK,D                .095",
                                          "EXIT"};

TEST(DriverPickList, TheTodaysDriverCellOpensTheListForItsEntry) {
    bycard::RatedCardByHand card;
    card.h.writeWorkFile("DriverList.txt", kDriverList);
    app::Form1& w = card.window();
    w.Command2_Click(2);

    // Column 30 is "Todays Dr", and row 5 is the entry the pick will apply to.
    ASSERT_TRUE(w.MSFlexGrid2(2).userClick(5, 30));
    EXPECT_TRUE(w.List2.Visible.get());
    EXPECT_EQ(w.List2.Height.get(), 3000);
    EXPECT_EQ(w.List2.items(), kListed);
    EXPECT_EQ(w.DriverPickRow, 5);
    EXPECT_EQ(w.DriverPickRace, 2);
    EXPECT_EQ(w.CurrentRace, 2);

    // A second click before a pick: the list holds the file once, and the new row counts.
    ASSERT_TRUE(w.MSFlexGrid2(2).userClick(3, 30));
    // The list is refilled rather than appended to, so it still holds one copy of the file; only
    // DriverPickRow moves.
    EXPECT_EQ(w.List2.items(), kListed);
    EXPECT_EQ(w.DriverPickRow, 3);
}

TEST(DriverPickList, TheRaceIsTheClickedGridsWhateverTheToteCaptionSays) {
    bycard::RatedCardByHand card;
    card.h.writeWorkFile("DriverList.txt", kDriverList);
    app::Form1& w = card.window();
    w.Command2_Click(3);
    // The race comes from which grid was clicked (grid 3), not from the race number typed into the
    // caption box.
    ASSERT_TRUE(w.Text57(0).userEdit("RACE:  1"));  // the caption box takes typing
    ASSERT_TRUE(w.MSFlexGrid2(3).userClick(6, 30));
    EXPECT_EQ(w.DriverPickRace, 3);
    EXPECT_EQ(w.CurrentRace, 3);
    EXPECT_EQ(w.DriverPickRow, 6);
}

TEST(DriverPickList, AnotherColumnRefillsTheListWithoutShowingItOrChangingTheEntry) {
    bycard::RatedCardByHand card;
    card.h.writeWorkFile("DriverList.txt", kDriverList);
    app::Form1& w = card.window();
    w.Command2_Click(2);
    ASSERT_TRUE(w.MSFlexGrid2(2).userClick(5, 30));
    // The list is hidden here, as a completed pick leaves it.
    w.List2.Visible = false;  // as a pick leaves it

    // Columns 29 and 31 flank "Todays Dr". Clicking them refills the list but neither shows it nor
    // changes the entry it was opened for.
    for (int column : {29, 31}) {
        ASSERT_TRUE(w.MSFlexGrid2(2).userClick(7, column));
        EXPECT_FALSE(w.List2.Visible.get());
        EXPECT_EQ(w.DriverPickRow, 5);
        EXPECT_EQ(w.DriverPickRace, 2);
        EXPECT_EQ(w.List2.items(), kListed);
    }
}

TEST(DriverPickList, ShowingAnotherRaceClosesTheList) {
    bycard::RatedCardByHand card;
    card.h.writeWorkFile("DriverList.txt", kDriverList);
    app::Form1& w = card.window();

    struct Move {
        const char* what;
        void (*act)(app::Form1&);
    };
    // Each move leaves race 2: ">" goes to 3, "<" to 1, the button to 3, and summary row 1 to race
    // 1.
    const Move moves[] = {
        {">", [](app::Form1& w) { w.Command5_Click(); }},
        {"<", [](app::Form1& w) { w.Command6_Click(); }},
        {"a race button", [](app::Form1& w) { w.Command2_Click(3); }},
        {"a summary row",
         [](app::Form1& w) {
             w.MSFlexGrid1(0).Visible = true;
             ASSERT_TRUE(w.MSFlexGrid1(0).userClick(1, 1));
         }},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.what);
        // Each move starts from race 2 with the list opened for row 4.
        w.Command2_Click(2);
        ASSERT_TRUE(w.MSFlexGrid2(2).userClick(4, 30));
        ASSERT_TRUE(w.List2.Visible.get());
        move.act(w);
        EXPECT_NE(w.ShownRace, 2);
        EXPECT_FALSE(w.List2.Visible.get());
        // The entry the list was opened for is still known: it belongs to race 2.
        EXPECT_EQ(w.DriverPickRace, 2);
        EXPECT_EQ(w.DriverPickRow, 4);
    }
}

TEST(DriverPickList, WithoutADriverListOnlyExitIsOffered) {
    bycard::RatedCardByHand card;
    app::Form1& w = card.window();
    w.Command2_Click(1);
    ASSERT_TRUE(w.MSFlexGrid2(1).userClick(2, 30));
    EXPECT_TRUE(w.List2.Visible.get());
    // With no DriverList.txt written, the list still ends with "EXIT" and holds nothing else.
    EXPECT_EQ(w.List2.items(), std::vector<std::string>{"EXIT"});
}

TEST(DriverPickList, ADriverListSavedWithLineFeedsAloneReadsTheSame) {
    bycard::RatedCardByHand card;
    // Lines ended by a bare LF, and a last line with no ending at all, are both read as whole
    // lines.
    card.h.writeWorkFile("DriverList.txt",
                         "ADAMS,B                .350\nBAKER,C                .180");
    app::Form1& w = card.window();
    w.Command2_Click(1);
    ASSERT_TRUE(w.MSFlexGrid2(1).userClick(2, 30));
    EXPECT_EQ(w.List2.items(), (std::vector<std::string>{"ADAMS,B                .350",
                                                         "BAKER,C                .180", "EXIT"}));
}

}  // namespace
