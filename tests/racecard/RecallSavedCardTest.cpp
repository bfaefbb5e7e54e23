// The two-race card saved and recalled in a new window over the same root folder, as after a
// restart of the program: the model, the race grids, race 1's header and boxes, the entry
// buttons, the past-line grids and the "View Races" state; and a save of the recalled card.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HandWrittenFiles.h"
#include "Picker.h"
#include "TwoRaceCard.h"
#include "fixtures/CardBuilder.h"
#include "support/WindowHarness.h"

namespace {

struct RecalledTwoRaceCard : ::testing::Test {
    void SetUp() override {
        fixtures::CardBuilder::typical({.races = 1, .entries = 2, .lines = 1})
            .writeTo(h.tablesFolder());
        app::Form1& first = h.load();
        tworace::setUp(first);
        first.Save_Click();
        ASSERT_TRUE(h.services.dialogs.messages().empty());
        // A new window, as the program started again.
        app::Form1& w = h.load();
        picker::recall(w, "NFLD_20191018.pmd");
    }
    app::Form1& w() { return h.window(); }
    testsupport::WindowHarness h;
};

TEST_F(RecalledTwoRaceCard, IsInItsViewRacesState) {
    EXPECT_TRUE(h.services.dialogs.messages().empty());
    EXPECT_EQ(w().CardFileName, "NFLD_20191018.pmd");
    // Race 2 holds a dead-heat price, so the recall re-read the results: a results import's
    // mode.
    EXPECT_EQ(w().CardMode, "RX");
    EXPECT_EQ(w().Command1.Caption.get(), "View Races");
    EXPECT_TRUE(w().Command1.Enabled.get());
    EXPECT_FALSE(w().NewRC.Enabled.get());
    EXPECT_FALSE(w().RecallRaceCard.Enabled.get());
    EXPECT_FALSE(w().File1.Visible.get());
    EXPECT_FALSE(w().Drive1.Visible.get());
    EXPECT_FALSE(w().Dir1.Visible.get());
    EXPECT_EQ(w().RaceCount, 2);
    EXPECT_EQ(w().ShownRace, 1);
    EXPECT_EQ(w().CurrentRace, 1);
    EXPECT_EQ(w().CardDate, "20191018");
    for (int r = 1; r <= 23; ++r) {
        EXPECT_EQ(w().Command2(r).Visible.get(), r <= 2) << r;
        EXPECT_EQ(w().MSFlexGrid2(r).Visible.get(), r == 1) << r;
        EXPECT_FALSE(w().MSFlexGrid1(r).Visible.get()) << r;
    }
    EXPECT_EQ(w().Command2(1).Caption.get(), "1");
    EXPECT_EQ(w().Command2(2).Caption.get(), "2");
}

TEST_F(RecalledTwoRaceCard, TheModelHoldsWhatTheFileKeeps) {
    app::Form1& c = w();
    EXPECT_EQ(c.HorseName(1, 1), "SKY BOLT");
    EXPECT_EQ(c.MorningLine(1, 1), " 5/2");  // kept as saved; the grid shows it trimmed
    EXPECT_EQ(c.ProgramNo(1, 1), "  1");
    EXPECT_EQ(c.BestTrack(1, 2), "  YR ");  // kept as saved; the grid shows it trimmed
    EXPECT_EQ(c.BestPurse(1, 1), "12.5");
    EXPECT_EQ(c.BestClassRating(1, 1), "--");
    EXPECT_EQ(c.BestCall1Q_BF(1, 1), "a");
    EXPECT_EQ(c.BestCall3Q_PK(1, 1), "y");
    EXPECT_EQ(c.BestCall3Q_AF(1, 1), "1 1/2");
    EXPECT_EQ(c.HorseFav(1, 1), "*");
    EXPECT_EQ(c.TodaysDriver(1, 1), "SMITH, J");
    EXPECT_TRUE(c.TodaysDriver(1, 2).isUnset());
    EXPECT_EQ(c.HorseDriverUDR(1, 2), ".275");
    EXPECT_EQ(c.PowerRating(1, 2), "72.5");
    EXPECT_EQ(c.RecentLineCount(1, 1), 2);
    EXPECT_EQ(c.RecentLineCount50(1, 1), 3);
    EXPECT_EQ(c.HorseTrainer(1, 1), "JONES  B");
    EXPECT_TRUE(c.HorseName(1, 3).isUnset());

    EXPECT_EQ(c.RaceLabel(1), "1");
    EXPECT_EQ(c.RaceDistance(1), "1");
    EXPECT_EQ(c.RaceLabel(2), "2");
    EXPECT_EQ(c.RaceDistance(2), "1 1/8");
    EXPECT_EQ(c.RaceClassText(1), "N/W 2 PM, ''A'' L5");
    EXPECT_EQ(c.RaceWagering(1), "EXACTA, TRIFECTA");
    EXPECT_EQ(c.RaceTrackInfo(2), "  THE MEADOWLANDS NJ");
    EXPECT_EQ(c.RaceGait(2), "T");

    EXPECT_EQ(c.SelRes(1, 5), "2");
    EXPECT_EQ(c.SelRes(1, 9), "");  // the fifth pick is not kept
    EXPECT_EQ(c.Payoff(1, 11), "DD 1-1 14.20");
    EXPECT_EQ(c.Payoff(2, 1), "8.40");
    EXPECT_EQ(c.Payoff(2, 20), "5.10");
    EXPECT_EQ(c.Payoff(2, 21), "X");
    EXPECT_EQ(c.PickDriver(1, 2), "         LEE, B .275");
    EXPECT_EQ(c.PickPower(2, 1), " 99.9");
    EXPECT_EQ(c.PickName(1, 5), "");

    EXPECT_EQ(c.LineArchive(1, 37), "SMITH, J");
    EXPECT_EQ(c.LineArchive(3, 37), "O''BRIEN");
    EXPECT_EQ(c.LineArchive(3, 40), "");  // column 40 is not kept
}

TEST_F(RecalledTwoRaceCard, TheRaceGridsShowTheEntries) {
    const forms::FlexGrid& g = w().MSFlexGrid2(1);
    const std::vector<std::pair<int, std::string>> row1 = {
        {0, "SKY BOLT"}, {1, "5/2"},    {2, "  1"},  {3, "1"},         {4, "NFLD"},  {5, "12500"},
        {6, "QUA"},      {7, "--"},     {8, "28.1"}, {11, "1:55.4"},   {12, "3"},    {13, "a"},
        {14, "2"},       {24, "1 1/2"}, {29, "*"},   {30, "SMITH, J"}, {31, ".350"}, {32, "70.0"}};
    for (const auto& [column, text] : row1) EXPECT_EQ(g.TextMatrix(1, column), text) << column;
    EXPECT_EQ(g.TextMatrix(2, 4), "YR");
    EXPECT_EQ(g.TextMatrix(2, 5), "8000");
    EXPECT_EQ(g.TextMatrix(2, 30), "");
    for (int c = 0; c <= 32; ++c) EXPECT_EQ(g.TextMatrix(5, c), "") << c;
    EXPECT_EQ(g.TextMatrix(0, 0), "ENTRY");  // the header row is there
    EXPECT_EQ(w().MSFlexGrid2(2).TextMatrix(1, 2), " 1A");
    EXPECT_EQ(w().MSFlexGrid2(2).TextMatrix(1, 7), "--");

    // Cell alignments of the redraw; the program number's cell coloured as number 1.
    const auto alignment = [&](int column) {
        forms::FlexGrid& grid = w().MSFlexGrid2(1);
        grid.Row = 1;
        grid.Col = column;
        return grid.CellAlignment.get();
    };
    EXPECT_EQ(alignment(1), forms::kFlexAlignRightCenter);
    EXPECT_EQ(alignment(2), forms::kFlexAlignCenterCenter);
    EXPECT_EQ(alignment(4), forms::kFlexAlignLeftCenter);
    EXPECT_EQ(alignment(5), forms::kFlexAlignRightCenter);
    EXPECT_EQ(alignment(6), forms::kFlexAlignLeftCenter);
    EXPECT_EQ(alignment(7), forms::kFlexAlignGeneral);
    EXPECT_EQ(alignment(14), forms::kFlexAlignRightCenter);
    EXPECT_EQ(alignment(15), forms::kFlexAlignGeneral);
    EXPECT_EQ(alignment(26), forms::kFlexAlignRightCenter);
    EXPECT_EQ(alignment(32), forms::kFlexAlignCenterCenter);
    w().MSFlexGrid2(1).Col = 2;
    EXPECT_EQ(w().MSFlexGrid2(1).CellBackColor.get(), forms::RGB(255, 0, 0));
}

TEST_F(RecalledTwoRaceCard, RaceOneIsOnTheScreen) {
    app::Form1& c = w();
    EXPECT_EQ(c.Label3.Caption.get(), "1");
    EXPECT_EQ(c.Label10.Caption.get(), "7:05");
    EXPECT_EQ(c.Label5.Caption.get(), "5000");
    EXPECT_EQ(c.Label6.Caption.get(), "N/W 2 PM, ''A'' L5");
    EXPECT_EQ(c.Label7.Caption.get(), "71");
    EXPECT_EQ(c.Label9.Caption.get(), "EXACTA, TRIFECTA");
    EXPECT_EQ(c.Label11.Caption.get(), "P");
    EXPECT_EQ(c.Text59.Text.get(), "P");
    EXPECT_EQ(c.Label1.Caption.get(), "nfld");
    EXPECT_EQ(c.Label13.Caption.get(), "  NORTHFIELD PARK OH");
    EXPECT_EQ(c.Label8.Caption.get(), "20191018");
    EXPECT_EQ(c.Label19.Caption.get(), "1");
    for (forms::Label* label :
         {&c.Label1, &c.Label5, &c.Label6, &c.Label7, &c.Label8, &c.Label9, &c.Label13})
        EXPECT_TRUE(label->Visible.get());

    const char* selections[] = {"1", "2", "", "", "2", "1", "", ""};
    for (int k = 0; k <= 7; ++k) EXPECT_EQ(c.Text56(k).Text.get(), selections[k]) << k;
    EXPECT_EQ(c.Text57(1).Text.get(), "4.20");
    EXPECT_EQ(c.Text57(7).Text.get(), "21.60");
    EXPECT_EQ(c.Text57(11).Text.get(), "DD 1-1 14.20");
    EXPECT_EQ(c.Text73.Text.get(), "7");
    EXPECT_EQ(c.Label4(0).Caption.get(), "2");  // the finishers follow the results boxes
    // The caption "Race:   1" of start-up stays.
    EXPECT_EQ(c.Text57(0).Text.get(), "Race:   1");

    EXPECT_EQ(c.Command9(1).Caption.get(), "  1");
    EXPECT_EQ(c.Command9(2).Caption.get(), "  2");
    EXPECT_EQ(c.Command9(3).Caption.get(), "");
    EXPECT_TRUE(c.Check1(1).Visible.get());
}

TEST_F(RecalledTwoRaceCard, ThePastLineGridsAreRebuiltFromTheArchive) {
    const forms::FlexGrid& race1 = w().MSFlexGrid1(1);
    const std::vector<std::string> line1 = {
        "20191004", "1",     "  1",   "1",  "1",        "",     "NFLD",   "1",
        "FT",       "12500", "QUA",   "NA", "28.1",     "57.3", "1:26.2", "1:55.4",
        "3",        "a",     "2",     "o",  "1",        "b",    "3",      "x",
        "2",        "c",     "4",     "y",  "1 1/2",    "2",    "1",      "29.0",
        "1:55.4",   "*",     " 5.20", "1",  "SMITH, J", "70.0", "1"};
    for (int c = 1; c <= 39; ++c)
        EXPECT_EQ(race1.TextMatrix(1, c), line1[static_cast<std::size_t>(c - 1)]) << c;
    // Each entry's first line carries its name, and the row below it its morning line until
    // the next entry's name lands there.
    EXPECT_EQ(race1.TextMatrix(1, 0), "SKY BOLT");
    EXPECT_EQ(race1.TextMatrix(2, 0), "RIVER RUN");
    EXPECT_EQ(race1.TextMatrix(3, 0), "3/1");
    EXPECT_EQ(race1.TextMatrix(2, 39), "2");
    EXPECT_EQ(race1.TextMatrix(0, 1), "Date");

    const forms::FlexGrid& race2 = w().MSFlexGrid1(2);
    EXPECT_EQ(race2.TextMatrix(1, 0), "LATE MAIL");
    EXPECT_EQ(race2.TextMatrix(2, 0), "10/1");
    EXPECT_EQ(race2.TextMatrix(1, 37), "O''BRIEN");
    EXPECT_EQ(race2.TextMatrix(1, 39), "1");
    EXPECT_EQ(race2.TextMatrix(2, 1), "");
}

TEST_F(RecalledTwoRaceCard, SavedAgainItKeepsItsBytes) {
    w().Save_Click();
    // The redraw shows morning lines and tracks trimmed but keeps them in the model as read.
    const std::string saved =
        h.readFile(h.paths.cardFile(model::CardFolder::RaceCards, "NFLD_20191018.pmd"));
    EXPECT_EQ(saved, handfile::bytesOf(tworace::expectedCardLines()));
    EXPECT_EQ(h.readFile(h.paths.cardFile(model::CardFolder::Archives, "NFLD_20191018.pmx")),
              handfile::bytesOf(tworace::expectedArchiveLines()));
    EXPECT_EQ(w().CardMode, "RX");  // only recall mode ends with the save's copy of the boxes

    // Recalled and saved once more, the card keeps its bytes.
    app::Form1& again = h.load();
    picker::recall(again, "NFLD_20191018.pmd");
    again.Save_Click();
    EXPECT_EQ(h.readFile(h.paths.cardFile(model::CardFolder::RaceCards, "NFLD_20191018.pmd")),
              saved);
}

}  // namespace
