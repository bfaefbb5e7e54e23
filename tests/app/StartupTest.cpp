// Start-up over a root folder holding a fixture card: the state the user meets (race bar,
// grids, entry column, boxes), the reset model, the printer, the data controls on their first
// records, the grid bound to the running-line table, and the hand-over file.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/ExpectedGrids.h"
#include "app/Form1.h"
#include "fixtures/CardBuilder.h"
#include "forms/Printer.h"
#include "support/WindowHarness.h"

namespace {

using forms::RGB;

// Two races at NFLD on 2019-10-18; the first race record is what the bound labels show.
void writeCard(const std::filesystem::path& folder) {
    // The builder adds records in the order given. Each entry belongs to the race added most
    // recently, and each line to the entry added most recently. The bound-grid test relies on this
    // order: SKY BOLT's two lines fill rows 1 and 2, RED DUST's line row 3, and GOLD LEAF's line
    // in race 2 row 4.
    fixtures::CardBuilder card;
    card.race({{"TRACK", "NFLD"},
               {"BULLETDATE", "20191018"},
               {"DISTANCE", "1"},
               {"POSTTIME", "7:05"},
               {"GAIT", "P"},
               {"PURSE", "12000"},
               {"TODAYS_CR", "72"},
               {"RACETEXT1", "NW 2 RACES"},
               {"RACEWAGERS", "EXACTA"}});
    card.entry({{"HORSE_NAME", "SKY BOLT"}, {"MORN_ODDS", "5-2"}});
    card.line({{"TRACK", "NFLD"}, {"HRSE_TM_4Q", "29.2"}});
    card.line({{"TRACK", "YR"}, {"HRSE_TM_4Q", "30.1"}});
    card.entry({{"HORSE_NAME", "RED DUST"}});
    card.line({{"TRACK", "NFLD"}});
    card.race({{"TRACK", "NFLD"}, {"BULLETDATE", "20191018"}, {"DISTANCE", "1"}});
    card.entry({{"HORSE_NAME", "GOLD LEAF"}});
    card.line({{"TRACK", "PCD"}});
    // One driver and one trainer record, which the bound text boxes show as their first records.
    card.driver({{"DRIVERNAME", "ADAMS,BEN"}});
    card.trainer({{"TRAINNAME", "COLE,ANN"}});
    card.writeTo(folder);
}

// Every test here starts from this card and from a hand-over file holding one full line. The
// labels therefore show YRK and 1018 from the hand-over rather than the race record's NFLD and
// 20191018.
class StartupTest : public ::testing::Test {
  protected:
    StartupTest() {
        writeCard(h.tablesFolder());
        h.writeWorkFile("CrossOver.ini", "YRK1018abcde\r\n");
    }

    testsupport::WindowHarness h;
};

TEST_F(StartupTest, TheRaceBarShowsStartWithTheHeaderLabelsHidden) {
    app::Form1& w = h.load();
    struct LabelState {
        forms::Label* label;
        bool visible;
        std::string caption;
    };
    const std::vector<LabelState> labels = {
        {&w.Label1, false, "YRK"},  // hand-over track
        {&w.Label13, true, ""},     // emptied
        {&w.Label2, true, "RACE"},
        {&w.Label3, true, "1"},
        {&w.Label12, true, "Post Time:"},
        {&w.Label10, true, ""},
        {&w.Label11, true, ""},
        {&w.Label7, false, "72"},  // bound to the first race record
        {&w.Label20, true, "Distance:"},
        {&w.Label19, true, "1"},
        {&w.Label5, false, "12000"},
        {&w.Label6, false, "NW 2 RACES"},
        {&w.Label8, false, "1018"},  // hand-over date
        {&w.Label9, false, "EXACTA"},
    };
    // SCOPED_TRACE adds the label's name to any failure, since all the labels are checked in one
    // loop.
    for (const LabelState& s : labels) {
        SCOPED_TRACE(s.label->name());
        EXPECT_EQ(s.label->Visible, s.visible);
        EXPECT_EQ(s.label->Caption, s.caption);
    }
    EXPECT_TRUE(w.Command1.Visible);
    EXPECT_TRUE(w.Command1.Enabled);
    EXPECT_EQ(w.Command1.Caption, "Start");
}

// All of buttons 0 to 23 are hidden. Only button 1 is disabled and painted red; the rest keep the
// button-face colour. Captions are checked from button 1 up, so button 0's caption is not tested.
TEST_F(StartupTest, RaceButtonsAreHiddenAndEmptyWithRaceOneRedAndDisabled) {
    app::Form1& w = h.load();
    for (int k = 0; k <= 23; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(w.Command2(k).Visible);
        EXPECT_EQ(w.Command2(k).Enabled, k != 1);
        if (k >= 1) {
            EXPECT_EQ(w.Command2(k).Caption, "");
        }
        EXPECT_EQ(w.Command2(k).BackColor, k == 1 ? RGB(255, 0, 0) : forms::kButtonFace);
    }
}

TEST_F(StartupTest, OnlyTheEntriesGridOfRaceOneIsVisible) {
    app::Form1& w = h.load();
    for (int k = 0; k <= 23; ++k) EXPECT_EQ(w.MSFlexGrid2(k).Visible, k == 1) << k;
    for (int k = 0; k <= 28; ++k) EXPECT_FALSE(w.MSFlexGrid1(k).Visible) << k;
    EXPECT_FALSE(w.MSFlexGrid3.Visible);
    EXPECT_FALSE(w.MSFlexGrid4.Visible);
}

// In each entries grid, only row 0 may hold text. The text count must equal the number of
// non-empty headers, so no cell outside the header row and no extra header may carry text.
TEST_F(StartupTest, EntriesGridsCarryOnlyTheirHeadersWidthsAndRowHeights) {
    app::Form1& w = h.load();
    for (int k = 1; k <= 23; ++k) {
        SCOPED_TRACE(k);
        const forms::FlexGrid& g = w.MSFlexGrid2(k);
        int texts = 0;
        g.forEachText([&](int row, int col, const std::string&) {
            EXPECT_EQ(row, 0) << "col " << col;
            ++texts;
        });
        int headers = 0;
        for (int c = 0; c < static_cast<int>(expected::kEntriesColumns.size()); ++c) {
            const expected::Column& column = expected::kEntriesColumns[static_cast<std::size_t>(c)];
            EXPECT_EQ(g.TextMatrix(0, c), column.header) << "col " << c;
            EXPECT_EQ(g.ColWidth(c), column.width) << "col " << c;
            // A header counts only if its first character is not NUL, so every entry in
            // kEntriesColumns must have a header string here.
            headers += *column.header != '\0';
        }
        EXPECT_EQ(texts, headers);
        // Columns 33 to 44 are never set and keep the grid's default width.
        for (int c = 33; c <= 44; ++c) EXPECT_EQ(g.ColWidth(c), forms::FlexGrid::kDefaultColWidth);
        for (int row = 1; row <= 12; ++row) EXPECT_EQ(g.RowHeight(row), 320) << "row " << row;
        EXPECT_EQ(g.RowHeight(0), forms::FlexGrid::kDefaultRowHeight);

        const forms::CellFormat* corner = g.cellFormat(0, 0);
        ASSERT_NE(corner, nullptr);
        EXPECT_EQ(corner->fontName, "Arial Narrow");
        EXPECT_EQ(corner->fontBold, true);
        EXPECT_EQ(corner->fontSize, 8);
        EXPECT_EQ(corner->backColor, RGB(255, 0, 0));
    }
    // The grid of no race is only cleared.
    int texts = 0;
    // Grid 0, which belongs to no race, has neither text nor cell formats.
    w.MSFlexGrid2(0).forEachText([&](int, int, const std::string&) { ++texts; });
    EXPECT_EQ(texts, 0);
    EXPECT_EQ(w.MSFlexGrid2(0).formattedCellCount(), 0u);
}

TEST_F(StartupTest, EntriesGridsOneToTwentyGetTheHeaderFontAndTwentyOneToTwentyThreeKeepTheirs) {
    app::Form1& w = h.load();
    for (int k = 0; k <= 23; ++k) {
        SCOPED_TRACE(k);
        const forms::FlexGrid& g = w.MSFlexGrid2(k);
        EXPECT_EQ(g.FontName, k <= 20 ? "Arial Narrow" : "Courier New");
        EXPECT_EQ(g.FontBold, k <= 20);
        EXPECT_EQ(g.FontSize, 9);
        // Grids 1..20 were cleared after their header cells were formatted, so only the corner
        // painted again last keeps a format; 21..23 keep every header cell's format.
        if (k >= 1) {
            // For grids 21 to 23 the count of 40 is one formatted header cell for each of columns
            // 0 to 39.
            EXPECT_EQ(g.formattedCellCount(), k <= 20 ? 1u : 40u);
        }
    }
    // The last header cell of grid 21 keeps the Arial Narrow format even though the grid's own
    // font is Courier New, so the cell format and the grid font are separate.
    const forms::CellFormat* last = w.MSFlexGrid2(21).cellFormat(0, 39);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->fontName, "Arial Narrow");
    EXPECT_EQ(last->fontSize, 9);
}

TEST_F(StartupTest, PastLineGridsAreEmptyWithTheirWidthsAndRaceOneTitled) {
    app::Form1& w = h.load();
    for (int k = 1; k <= 23; ++k) {
        SCOPED_TRACE(k);
        const forms::FlexGrid& g = w.MSFlexGrid1(k);
        EXPECT_EQ(g.rows(), 200);
        EXPECT_EQ(g.cols(), 40);
        EXPECT_EQ(g.Width, 17000);
        EXPECT_EQ(g.FontName, "Arial Narrow");
        EXPECT_EQ(g.formattedCellCount(), 0u);
        for (int c = 0; c < 40; ++c)
            EXPECT_EQ(g.ColWidth(c), expected::kPastLineColumns[static_cast<std::size_t>(c)].width)
                << "col " << c;
        int texts = 0;
        g.forEachText([&](int, int, const std::string&) { ++texts; });
        // Only grid 1 holds text: its title in cell (0,0). With no race label loaded the title is
        // "RACE " plus an empty label; compare "RACE 1A" when race 1 is labelled.
        EXPECT_EQ(texts, k == 1 ? 1 : 0);
    }
    EXPECT_EQ(w.MSFlexGrid1(1).TextMatrix(0, 0), "RACE ");
    // Columns 2..6 and 36 are hidden whatever they hold.
    for (int c : {2, 3, 4, 5, 6, 36}) EXPECT_EQ(w.MSFlexGrid1(1).ColWidth(c), 0) << c;
}

TEST_F(StartupTest, TheDetailGridIsNotClearedAndKeepsItsHeaders) {
    app::Form1& w = h.load();
    const forms::FlexGrid& g = w.MSFlexGrid1(25);
    for (int c = 0; c < 40; ++c) {
        const expected::Column& column = expected::kPastLineColumns[static_cast<std::size_t>(c)];
        // A header of nullptr in kPastLineColumns is expected to show as empty text.
        EXPECT_EQ(g.TextMatrix(0, c), column.header ? column.header : "") << "col " << c;
    }
    EXPECT_EQ(g.Width, 19000);
    ASSERT_NE(g.cellFormat(0, 0), nullptr);
    EXPECT_EQ(g.cellFormat(0, 0)->backColor, RGB(255, 0, 0));
    EXPECT_EQ(g.formattedCellCount(), 40u);
}

TEST_F(StartupTest, TheEntryColumnAndBoxesStandReady) {
    app::Form1& w = h.load();
    EXPECT_TRUE(w.Frame6.Visible);
    // The z-order checks put the entry column (Frame6) above Frame5, and Frame5 above race 1's
    // entries grid and summary grid 28.
    EXPECT_GT(w.Frame6.zOrder(), w.Frame5.zOrder());
    EXPECT_GT(w.Frame5.zOrder(), w.MSFlexGrid2(1).zOrder());
    EXPECT_GT(w.Frame5.zOrder(), w.MSFlexGrid1(28).zOrder());
    for (int k = 1; k <= 12; ++k) EXPECT_FALSE(w.Command9(k).Enabled) << k;
    for (int k = 0; k <= 13; ++k) EXPECT_FALSE(w.Command3(k).Visible) << k;
    // All eight boxes start empty here because the window is new. The test below shows that
    // start-up itself empties only boxes 0 to 3.
    for (int k = 0; k <= 7; ++k) EXPECT_EQ(w.Text56(k).Text, "") << k;
    EXPECT_FALSE(w.Frame1.Visible);
    EXPECT_FALSE(w.Frame2.Visible);
    EXPECT_FALSE(w.files().IsOpen(1));
}

TEST_F(StartupTest, SelectionBoxesAreEmptiedThroughTheirChangeEvent) {
    // make() builds the window without loading it, so the boxes can be filled and their change
    // hooks set before Form_Load is called by hand.
    app::Form1& w = h.make();
    for (int k = 0; k <= 7; ++k) w.Text56(k).Text = "9";
    int changes = 0;
    for (int k = 0; k <= 7; ++k) w.Text56(k).onChange = [&changes] { ++changes; };
    w.Form_Load();
    for (int k = 0; k <= 3; ++k) EXPECT_EQ(w.Text56(k).Text, "") << k;
    // The results boxes are left as they are.
    for (int k = 4; k <= 7; ++k) EXPECT_EQ(w.Text56(k).Text, "9") << k;
    // There are four changes, one for each emptied box 0 to 3. Boxes 4 to 7 keep their text and
    // fire nothing.
    EXPECT_EQ(changes, 4);
}

TEST_F(StartupTest, TheModelIsResetAndItsTablesErased) {
    app::Form1& w = h.make();
    // A card's worth of values, as a window reused after another card would hold them.
    struct Table {
        const char* name;
        std::function<void()> fill;
        std::function<bool()> empty;
    };
    // Each table gets a name for failure messages, a fill that puts a value into one cell, and a
    // test for that cell after the reset. Some tables are checked with isUnset rather than empty,
    // so the reset must bring those cells back to unset and not just to an empty string.
    const std::vector<Table> erased = {
        {"ProgramNo", [&] { w.ProgramNo(3, 4) = " 4"; },
         [&] { return w.ProgramNo(3, 4).isUnset(); }},
        {"LineRating", [&] { w.LineRating(3, 4, 5) = "12.5"; },
         [&] { return w.LineRating(3, 4, 5).empty(); }},
        {"PowerRating", [&] { w.PowerRating(3, 4) = "12.5"; },
         [&] { return w.PowerRating(3, 4).empty(); }},
        {"EntryRemoved", [&] { w.EntryRemoved(3, 4) = true; },
         [&] { return !w.EntryRemoved(3, 4); }},
        {"PickPower", [&] { w.PickPower(3, 1) = " 12.5"; },
         [&] { return w.PickPower(3, 1).empty(); }},
        {"SelRes", [&] { w.SelRes(3, 1) = "4"; }, [&] { return w.SelRes(3, 1).empty(); }},
        {"TodaysDriver", [&] { w.TodaysDriver(3, 4) = "Adams, B"; },
         [&] { return w.TodaysDriver(3, 4).isUnset(); }},
        {"MorningLine", [&] { w.MorningLine(3, 4) = " 5-2"; },
         [&] { return w.MorningLine(3, 4).isUnset(); }},
        {"HorseName", [&] { w.HorseName(3, 4) = "SKY BOLT"; },
         [&] { return w.HorseName(3, 4).isUnset(); }},
        {"RecentLineCount", [&] { w.RecentLineCount(3, 4) = 2; },
         [&] { return w.RecentLineCount(3, 4) == 0; }},
        {"RecentLineCount50", [&] { w.RecentLineCount50(3, 4) = 3; },
         [&] { return w.RecentLineCount50(3, 4) == 0; }},
        {"Payoff", [&] { w.Payoff(3, 20) = "4.20"; }, [&] { return w.Payoff(3, 20).empty(); }},
        {"DeadHeatHorse", [&] { w.DeadHeatHorse(3) = "7"; },
         [&] { return w.DeadHeatHorse(3).empty(); }},
        {"DriverName", [&] { w.DriverName(7) = "Adams, B"; },
         [&] { return w.DriverName(7).empty(); }},
        {"LineRecordNo", [&] { w.LineRecordNo(3, 4, 1500) = 17; },
         [&] { return w.LineRecordNo(3, 4, 1500) == 0; }},
        {"BestLineRecordNo", [&] { w.BestLineRecordNo(3, 4) = 17; },
         [&] { return w.BestLineRecordNo(3, 4) == 0; }},
    };
    // Every table is filled before the load, so each emptiness check afterwards proves the load
    // erased it.
    for (const Table& t : erased) t.fill();
    w.RaceLabel(1) = "1A";  // not erased: the title of race 1's past-line grid shows it
    // DriverUDR is kept through the load, unlike DriverName.
    w.DriverUDR(7) = " .250";
    // These working values are set to nonzero values so the load can be seen to zero or empty each
    // one.
    w.SelectedLine = 5;
    w.RunLineRecordNo = 9;
    w.LineCounter = 3;
    w.LQC = "12.5";
    w.LeaderQ3Time = "1:29";
    w.TodayPar = "57";
    w.LinePar = "58";
    w.EntryIndex = 4;
    w.CurrentLine = 2;

    w.Form_Load();

    for (const Table& t : erased) EXPECT_TRUE(t.empty()) << t.name;
    EXPECT_EQ(w.RaceLabel(1), "1A");
    EXPECT_EQ(w.DriverUDR(7), " .250");
    // The title is built from the kept label: "RACE " plus "1A".
    EXPECT_EQ(w.MSFlexGrid1(1).TextMatrix(0, 0), "RACE 1A");
    EXPECT_EQ(w.SelectedLine, 0);
    EXPECT_EQ(w.RunLineRecordNo, 0);
    EXPECT_EQ(w.LineCounter, 0);
    EXPECT_EQ(w.LQC, "");
    EXPECT_EQ(w.LeaderQ3Time, "");
    EXPECT_EQ(w.TodayPar, "");
    EXPECT_EQ(w.LinePar, "");
    EXPECT_EQ(w.EntryIndex, 0);
    EXPECT_EQ(w.CurrentLine, 0);
}

TEST_F(StartupTest, NoCardIsLoadedAndTheSharedCountersAreLeftAtTwentyFour) {
    app::Form1& w = h.load();
    // Both counters stand at 24 after the load, one past 23, the highest race index used by the
    // buttons and grids.
    EXPECT_EQ(w.CurrentRace, 24);
    EXPECT_EQ(w.I, 24);
    EXPECT_EQ(w.CardFileName, "");
    EXPECT_EQ(w.RaceCount, 0);
}

TEST_F(StartupTest, ThePrinterIsSetToCourierNewAtHighQuality) {
    // The printer starts from other values so the test can see the load change the font and the
    // quality.
    h.services.printer.FontName = "Arial";
    h.services.printer.PrintQuality = forms::kPrintQualityDraft;
    h.load();
    EXPECT_EQ(h.services.printer.FontName, "Courier New");
    // The quality is compared with the raw value -4, and nothing may be printed during the load.
    EXPECT_EQ(h.services.printer.PrintQuality, -4);
    EXPECT_EQ(h.services.printer.linesPrinted(), 0);
}

TEST_F(StartupTest, EveryDataControlStandsOnItsFirstRecord) {
    app::Form1& w = h.load();
    // Data5 is left out of this loop: its table is empty, so it has no first record to stand on.
    for (data::DataControl* d : {&w.Data1, &w.Data2, &w.Data3, &w.Data4, &w.Data6, &w.Data7})
        EXPECT_EQ(d->currentRecord(), 1);
    EXPECT_EQ(w.Data5.RecordCount(), 0);  // PTTRHR is empty on this card
    EXPECT_EQ(w.Data4.RecordCount(), 2);
    EXPECT_EQ(w.Data6.RecordCount(), 2);
    // These boxes show the first records: the first race (distance, track, post time), the first
    // entry SKY BOLT with its odds, the first line's track, and the one driver and trainer.
    EXPECT_EQ(w.Text67.Text, "1");
    EXPECT_EQ(w.Text68.Text, "NFLD");
    EXPECT_EQ(w.Text58.Text, "7:05");
    EXPECT_EQ(w.Text33.Text, "SKY BOLT");
    EXPECT_EQ(w.Text34.Text, "5-2");
    EXPECT_EQ(w.Text63.Text, "1");
    EXPECT_EQ(w.Text2.Text, "NFLD");
    EXPECT_EQ(w.Text32.Text, "ADAMS,BEN");
    EXPECT_EQ(w.Text71.Text, "COLE,ANN");
}

TEST_F(StartupTest, TheBoundGridShowsTheRunningLineTable) {
    app::Form1& w = h.load();
    const forms::FlexGrid& g = w.MSFlexGrid1(24);
    // The grid has 2400 rows before any growth. Column 0 is the fixed column with no header;
    // columns 1 to 55 carry the field names in row 0.
    EXPECT_EQ(g.rows(), 2400);
    EXPECT_EQ(g.cols(), 56);  // the 55 fields after the fixed column
    const std::vector<std::pair<int, std::string>> names = {{1, "TODAYSRACE"},  {2, "HN"},
                                                            {6, "TRACK"},       {47, "CALL_FN_PO"},
                                                            {52, "HRSE_TM_4Q"}, {55, "COMMENT"}};
    for (const auto& [col, name] : names) EXPECT_EQ(g.TextMatrix(0, col), name) << col;
    EXPECT_EQ(g.TextMatrix(0, 0), "");
    // Records 1..4 in table order.
    EXPECT_EQ(g.TextMatrix(1, 6), "NFLD");
    EXPECT_EQ(g.TextMatrix(1, 52), "29.2");
    EXPECT_EQ(g.TextMatrix(2, 6), "YR");
    EXPECT_EQ(g.TextMatrix(2, 52), "30.1");
    // Row 3 is RED DUST's line, so its HN column holds 2. Row 4 is GOLD LEAF's line in race 2, so
    // its TODAYSRACE column holds 2. Row 5 is past the last record and stays empty.
    EXPECT_EQ(g.TextMatrix(3, 2), "2");
    EXPECT_EQ(g.TextMatrix(4, 1), "2");
    EXPECT_EQ(g.TextMatrix(4, 6), "PCD");
    EXPECT_EQ(g.TextMatrix(5, 6), "");
    EXPECT_EQ(g.TextMatrix(1, 0), "");
}

TEST(StartupBoundGrid, GrowsToHoldEveryRunningLine) {
    testsupport::WindowHarness h;
    fixtures::CardBuilder card;
    card.race().entry();
    // This adds 2500 lines, more than the grid's 2400 rows, each with a CLASS of "C" plus its
    // number, so rows can be matched to records.
    for (int n = 1; n <= 2500; ++n) {
        std::string grade = "C";
        grade += std::to_string(n);
        card.line({{"CLASS", grade}});
    }
    card.writeTo(h.tablesFolder());
    app::Form1& w = h.load();
    const forms::FlexGrid& g = w.MSFlexGrid1(24);
    // The grid grows to 2501 rows: the header row plus one for each of the 2500 lines. Line n
    // shows its CLASS in column 13 of row n.
    EXPECT_EQ(g.rows(), 2501);
    EXPECT_EQ(g.TextMatrix(1, 13), "C1");
    EXPECT_EQ(g.TextMatrix(2399, 13), "C2399");
    EXPECT_EQ(g.TextMatrix(2500, 13), "C2500");
}

TEST(StartupWithoutCard, LoadsWithTheDesignedCaptionsAndEmptyTables) {
    testsupport::WindowHarness h;
    app::Form1& w = h.load();
    EXPECT_EQ(w.Label1.Caption, "TRACK");
    EXPECT_EQ(w.Label8.Caption, "");
    EXPECT_TRUE(w.Data1.Eof());
    EXPECT_TRUE(w.Data4.Eof());
    EXPECT_EQ(w.MSFlexGrid1(24).rows(), 2400);
    // With no card, the bound grid keeps its 2400 rows but shows 45 columns, not the 56 that a
    // card's running-line table gives.
    EXPECT_EQ(w.MSFlexGrid1(24).cols(), 45);
    EXPECT_EQ(w.Command1.Caption, "Start");
    EXPECT_EQ(w.CurrentRace, 24);
}

// ---- The hand-over file ----

struct HandOverCase {
    // Passed to SCOPED_TRACE, so a failure names its case.
    const char* what;
    const char* bytes;  // nullptr: no file
    std::string track;  // Label1's caption after start-up
    std::string date;   // Label8's caption
};

// Without a usable hand-over value the labels show the first race record (NFLD, 20191018).
const std::vector<HandOverCase> kHandOverCases = {
    {"one line of twelve", "YRK1018abcde\r\n", "YRK", "1018"},
    {"several lines: the last counts", "ABC0101xxxxx\r\nDEF0202yyyyy\r\nYRK1018abcde\r\n", "YRK",
     "1018"},
    {"a long last line: its last twelve", "Card for today YRK1018abcde", "YRK", "1018"},
    {"line ends of a single line feed", "ABC0101xxxxx\nYRK1018abcde\n", "YRK", "1018"},
    {"a short last line: its first seven", "NFL10", "NFL", "FL10"},
    {"a short line of nine", "PCD0523xy", "PCD", "0523"},
    {"a value starting with a digit is below A", "1RK1018abcde", "NFLD", "20191018"},
    {"a value starting with a blank is below A", " RK1018abcde", "NFLD", "20191018"},
    {"lower case sorts above A", "yrk1018abcde", "yrk", "1018"},
    {"an empty last line", "YRK1018abcde\r\n\r\n", "NFLD", "20191018"},
    {"an empty file", "", "NFLD", "20191018"},
    {"a missing file", nullptr, "NFLD", "20191018"},
};

// Each case gets a new harness and card. The hand-over file is written only when bytes is not
// nullptr. For a full line such as "YRK1018abcde", the track is its first three characters, "YRK",
// and the date the next four, "1018". In every case both labels stay hidden and file 1 is closed
// afterwards.
TEST(StartupHandOver, TakesTrackAndDateFromTheLastLine) {
    for (const HandOverCase& c : kHandOverCases) {
        SCOPED_TRACE(c.what);
        testsupport::WindowHarness h;
        writeCard(h.tablesFolder());
        if (c.bytes) h.writeWorkFile("CrossOver.ini", c.bytes);
        app::Form1& w = h.load();
        EXPECT_EQ(w.Label1.Caption, c.track);
        EXPECT_EQ(w.Label8.Caption, c.date);
        EXPECT_FALSE(w.Label1.Visible);
        EXPECT_FALSE(w.Label8.Visible);
        EXPECT_EQ(w.Command1.Caption, "Start");
        EXPECT_FALSE(w.files().IsOpen(1));
    }
}

TEST(StartupHandOver, AnUnreadableFileCountsAsEmpty) {
    testsupport::WindowHarness h;
    writeCard(h.tablesFolder());
    // A folder in place of the file makes reading it fail. The labels fall back to the first race
    // record, and CurrentRace at 24 shows the load still ran to its end.
    std::filesystem::create_directory(h.paths.workFile("CrossOver.ini"));
    app::Form1& w = h.load();
    EXPECT_EQ(w.Label1.Caption, "NFLD");
    EXPECT_EQ(w.Label8.Caption, "20191018");
    EXPECT_EQ(w.CurrentRace, 24);
}

TEST(StartupHandOver, FreesFileNumberOneBeforeReading) {
    testsupport::WindowHarness h;
    writeCard(h.tablesFolder());
    h.writeWorkFile("CrossOver.ini", "YRK1018abcde\r\n");
    h.writeWorkFile("Other.txt", "something\r\n");
    app::Form1& w = h.make();
    // Slot 1 is taken by another file before the load. The load must still read the hand-over, and
    // leaves slot 1 closed afterwards.
    w.files().Open(h.paths.workFile("Other.txt"), vb::OpenMode::Input, 1);
    w.Form_Load();
    EXPECT_EQ(w.Label1.Caption, "YRK");
    EXPECT_EQ(w.Label8.Caption, "1018");
    EXPECT_FALSE(w.files().IsOpen(1));
}

}  // namespace
