// The running-line loop of the Start run on small cards: the past-line grid rows and their
// entry headings, the line archive, the per-line tables, the recent-line colouring and counts,
// the race buttons and the diagnostic trace, and the cases where the loop follows what each
// line names rather than one record per change (an entry without lines, a race without lines,
// an entry without a post, a card whose races are offset or lettered).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handicap/RunLinesCard.h"

namespace {

using runlines::Steps;

constexpr forms::Color kYellow = forms::RGB(255, 255, 100);
constexpr forms::Color kCyan = forms::RGB(0, 255, 255);
const std::string kSingle = "\xBA";

// The own background colour of a cell, 0 when it has none.
std::uint32_t backColour(const forms::FlexGrid& grid, int row, int col) {
    const forms::CellFormat* format = grid.cellFormat(row, col);
    return format && format->backColor ? format->backColor->value : 0;
}

// Whether columns 1 to 39 of a row all have `colour` (0: no colour of their own).
void expectRowColour(const forms::FlexGrid& grid, int row, forms::Color colour) {
    for (int c = 1; c <= 39; ++c)
        ASSERT_EQ(backColour(grid, row, c), colour.value) << "row " << row << " column " << c;
}

// The card of the main test. Race 1: ALPHA (post 1, four lines: within 33 days, two within 50,
// one older; the most recent the favourite), BRAVO (post 2, no lines: a first-time starter),
// DELTA (post 99, one recent line, the favourite), CHARLIE (post 3, two lines within 50 days,
// the second the favourite). Race 2: two entries, no lines. Race 3: ECHO (post 1, one line:
// post 8, led and parked at the first call, won), FOXTROT (post 2, one line without a post
// and without a date), GOLF (post 3, driver 4, no lines).
loading::CardData smallCard() {
    loading::CardData card;
    card.races = {
        {{"TRACK", "HALF"}, {"RACE", "1"}, {"TODAYS_CR", "70"}, {"POSTTIME", "6:45"}},
        {{"TRACK", "HALF"}, {"RACE", "2"}, {"TODAYS_CR", "66"}, {"POSTTIME", "7:10"}},
        {{"TRACK", "HALF"},
         {"RACE", "3"},
         {"TODAYS_CR", "65"},
         {"POSTTIME", "7:35"},
         {"PURSE", "12000"},
         {"RACETEXT1", "RACE THREE CONDITIONS"}},
    };
    card.entries = {
        {{"RACE", "1"},
         {"HN", "1"},
         {"PP", "1"},
         {"PROGRAM", "1"},
         {"HORSE_NAME", "ALPHA"},
         {"DN", "1"},
         {"MORN_ODDS", "5/2"}},
        {{"RACE", "1"},
         {"HN", "2"},
         {"PP", "2"},
         {"PROGRAM", "2"},
         {"HORSE_NAME", "BRAVO"},
         {"DN", "2"}},
        {{"RACE", "1"},
         {"HN", "3"},
         {"PP", "99"},
         {"PROGRAM", "SC"},
         {"HORSE_NAME", "DELTA"},
         {"DN", "3"}},
        {{"RACE", "1"},
         {"HN", "4"},
         {"PP", "3"},
         {"PROGRAM", "3"},
         {"HORSE_NAME", "CHARLIE"},
         {"DN", "3"},
         {"MORN_ODDS", "4/1"}},
        {{"RACE", "2"}, {"HN", "5"}, {"PP", "1"}, {"HORSE_NAME", "HOTEL"}},
        {{"RACE", "2"}, {"HN", "6"}, {"PP", "2"}, {"HORSE_NAME", "INDIA"}},
        {{"RACE", "3"},
         {"HN", "7"},
         {"PP", "1"},
         {"PROGRAM", "1"},
         {"HORSE_NAME", "ECHO"},
         {"DN", "2"},
         {"MORN_ODDS", "3/1"}},
        {{"RACE", "3"},
         {"HN", "8"},
         {"PP", "2"},
         {"PROGRAM", "2"},
         {"HORSE_NAME", "FOXTROT"},
         {"DN", "1"}},
        {{"RACE", "3"},
         {"HN", "9"},
         {"PP", "3"},
         {"PROGRAM", "3"},
         {"HORSE_NAME", "GOLF"},
         {"DN", "4"}},
    };
    const fixtures::Values half = {{"TRACK", "HALF"}, {"TRACKSIZE", "1/2"}};
    const auto line = [&](const std::string& race, const std::string& hn,
                          const fixtures::Values& values) {
        fixtures::Values v = half;
        v["TODAYSRACE"] = race;
        v["HN"] = hn;
        for (const auto& [field, value] : values) v[field] = value;
        return v;
    };
    card.lines = {
        line("1", "1", {{"DATE", "20191004"}, {"FAV", "*"}, {"DN", "1"}}),
        line("1", "1", {{"DATE", "20190910"}, {"DN", "1"}}),
        line("1", "1", {{"DATE", "20190901"}, {"DN", "1"}}),
        line("1", "1", {{"DATE", "20190801"}, {"DN", "1"}}),
        line("1", "3", {{"DATE", "20191011"}, {"FAV", "*"}, {"DN", "3"}}),
        line("1", "4", {{"DATE", "20190905"}, {"DN", "3"}}),
        line("1", "4", {{"DATE", "20190901"}, {"FAV", "*"}, {"DN", "3"}}),
        line("3", "7",
             {{"DATE", "20191004"},
              {"DN", "2"},
              {"POST", "8"},
              {"CALL_1Q_PO", "1"},
              {"CALL_1Q_PK", kSingle},
              {"CALL_FN_PO", "1"}}),
        line("3", "8",
             {{"DATE", ""}, {"DN", "1"}, {"POST", "0"}, {"CALL_1Q_BF", "x"}, {"ODDS", "-1"}}),
    };
    card.drivers = {{{"DRIVERNAME", "ADAMS, BEN"}, {"DRS_UDR", "0.350"}},
                    {{"DRIVERNAME", "BAKER, CAL"}, {"DRS_UDR", "0.250"}},
                    {{"DRIVERNAME", "CLARK, DON"}, {"DRS_UDR", "0.150"}},
                    {{"DRIVERNAME", "DAVIS, ED"}, {"DRS_UDR", "0.200"}}};
    card.trainers = {{}};
    return card;
}

// The small card loaded and run through the loading phases and the running-line loop, with
// the trace started by the hidden Diagnostic item (which writes its header) before the loop.
app::Form1& runSmallCard(testsupport::WindowHarness& h) {
    loading::writeCard(smallCard(), h.tablesFolder());
    runlines::trackTable().writeTo(h.paths.root());
    app::Form1& w = h.load();
    loading::runLoadingPhases(w);
    w.Diagnostic_Click();
    w.StartRun_RunLines();
    return w;
}

class SmallCard : public ::testing::Test {
  protected:
    testsupport::WindowHarness h;
    app::Form1& w = runSmallCard(h);
};

TEST_F(SmallCard, FillsThePastLineGridsRowByRow) {
    const forms::FlexGrid& g1 = w.MSFlexGrid1(1);
    // Entry headings: ALPHA by the loading phase; DELTA and CHARLIE by the entry changes
    // (CHARLIE's heading overwrites DELTA's lower rows: DELTA has one line).
    const std::vector<std::string> column0 = {"RACE 1", "ALPHA",   "ADAMS, B  ( .35)",  "5/2", "",
                                              "DELTA",  "CHARLIE", "CLARK, D   ( .15)", "4/1"};
    for (int r = 0; r < static_cast<int>(column0.size()); ++r)
        EXPECT_EQ(g1.TextMatrix(r, 0), column0[static_cast<std::size_t>(r)]) << "row " << r;
    ASSERT_NE(g1.cellFormat(8, 0), nullptr);
    EXPECT_EQ(g1.cellFormat(8, 0)->alignment, forms::kFlexAlignLeftCenter);

    // Line 1 of ALPHA, column by column.
    const std::vector<std::string> row1 = {
        "",       "20191004", "1",     "1",       "1",  "1",        "",      "HALF",
        "1",      "FT",       "10000", "NW2PMLT", "70", "28.1",     "57.3",  "1:26.2",
        "1:55.4", "3",        "",      "3",       "",   "2",        "",      "3",
        "",       "2",        "",      "2",       "",   "1",        "2",     "2",
        "29.0",   "1:55.5",   "*",     "3.50",    "1",  "ADAMS, B", " 64.3", "1"};
    for (int c = 1; c <= 39; ++c)
        EXPECT_EQ(g1.TextMatrix(1, c), row1[static_cast<std::size_t>(c)]) << "column " << c;

    // Rows in running-line order, the line number within the race in column 39, the post of
    // the line's own entry in column 4 (DELTA's 99, not BRAVO's 2).
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"1", "20191004"},  {"1", "20190910"}, {"1", "20190901"}, {"1", "20190801"},
        {"99", "20191011"}, {"3", "20190905"}, {"3", "20190901"}};
    for (int r = 1; r <= 7; ++r) {
        EXPECT_EQ(g1.TextMatrix(r, 4), rows[static_cast<std::size_t>(r - 1)].first) << r;
        EXPECT_EQ(g1.TextMatrix(r, 1), rows[static_cast<std::size_t>(r - 1)].second) << r;
        EXPECT_EQ(g1.TextMatrix(r, 39), std::to_string(r)) << r;
    }
    EXPECT_EQ(g1.TextMatrix(5, 3), "SC");
    EXPECT_EQ(g1.TextMatrix(8, 1), "");  // no eighth line in race 1
}

TEST_F(SmallCard, ARaceWithoutLinesLendsNothingToTheNext) {
    // Race 3's title, heading and header come from race 3's own record.
    const forms::FlexGrid& g3 = w.MSFlexGrid1(3);
    EXPECT_EQ(g3.TextMatrix(0, 0), "RACE 3");
    EXPECT_EQ(g3.TextMatrix(1, 0), "ECHO");
    EXPECT_EQ(g3.TextMatrix(2, 0), "FOXTROT");  // FOXTROT's heading, one row lower
    EXPECT_EQ(g3.TextMatrix(3, 0), "ADAMS, B   ( .35)");
    EXPECT_EQ(g3.TextMatrix(4, 0), "5/2");
    EXPECT_EQ(g3.TextMatrix(1, 39), "1");  // the line count starts again in a new race
    EXPECT_EQ(g3.TextMatrix(2, 39), "2");
    EXPECT_EQ(w.RaceTodaysCR(3), "65");
    EXPECT_EQ(w.RacePostTime(3), "7:35");
    EXPECT_EQ(w.RacePurse(3), "12000");
    EXPECT_EQ(w.RaceClassText(3), "RACE THREE CONDITIONS");
    EXPECT_EQ(w.RacePostTime(2), "");  // race 2 had no line to take its header
    EXPECT_EQ(w.MSFlexGrid1(2).TextMatrix(1, 1), "");

    // Race buttons of the races with lines only.
    EXPECT_TRUE(w.Command2(1).Visible);
    EXPECT_EQ(w.Command2(1).Caption, "1");
    EXPECT_FALSE(w.Command2(2).Visible);
    EXPECT_TRUE(w.Command2(3).Visible);
    EXPECT_EQ(w.Command2(3).Caption, "3");
    for (int r = 1; r <= 3; ++r) EXPECT_FALSE(w.MSFlexGrid1(r).Visible) << r;

    // The drivers the loading phase stored stay: GOLF (post 3 of race 3) keeps driver 4.
    EXPECT_EQ(w.HorseDriverNo(3, 3), 4);
    EXPECT_EQ(w.HorseDriverNo(3, 1), 2);
    EXPECT_EQ(w.LetterCardCount, 0);
}

TEST_F(SmallCard, ColoursAndCountsRecentLinesPerEntry) {
    const forms::FlexGrid& g1 = w.MSFlexGrid1(1);
    expectRowColour(g1, 1, kYellow);         // ALPHA: within 33 days
    expectRowColour(g1, 2, kCyan);           // within 50
    expectRowColour(g1, 3, kCyan);           // within 50
    expectRowColour(g1, 4, forms::Color{});  // older
    expectRowColour(g1, 5, kYellow);         // DELTA, by its own counts
    expectRowColour(g1, 6, kCyan);           // CHARLIE: none within 33, two within 50
    expectRowColour(g1, 7, kCyan);
    expectRowColour(w.MSFlexGrid1(3), 1, kYellow);         // ECHO
    expectRowColour(w.MSFlexGrid1(3), 2, forms::Color{});  // FOXTROT: no date, not recent

    EXPECT_EQ(w.RecentLineCount(1, 1), 1);
    EXPECT_EQ(w.RecentLineCount50(1, 1), 3);
    EXPECT_EQ(w.RecentLineCount(1, 0), 1);  // the post-99 entry keeps its own counts
    EXPECT_EQ(w.RecentLineCount50(1, 0), 1);
    EXPECT_EQ(w.RecentLineCount(1, 2), 0);  // BRAVO has no lines
    EXPECT_EQ(w.RecentLineCount50(1, 2), 0);
    EXPECT_EQ(w.RecentLineCount(1, 3), 0);
    EXPECT_EQ(w.RecentLineCount50(1, 3), 2);
    EXPECT_EQ(w.RecentLineCount(3, 2), 0);  // a date that cannot be read is not recent
    EXPECT_EQ(w.RecentLineCount50(3, 2), 0);

    EXPECT_EQ(w.HorseFav(1, 1), "");   // ALPHA's last line
    EXPECT_EQ(w.HorseFav(1, 0), "*");  // DELTA's, on its own entry
    EXPECT_EQ(w.HorseFav(1, 3), "*");
}

TEST_F(SmallCard, KeepsEveryLineInThePerLineTablesAndTheArchive) {
    // Running-line number, archive row and the line's place in the tables.
    struct Placed {
        int race, entry, line, record, row;
    };
    const Placed placed[] = {{1, 1, 1, 1, 1}, {1, 1, 2, 2, 2}, {1, 1, 3, 3, 3},
                             {1, 1, 4, 4, 4}, {1, 0, 1, 5, 5}, {1, 3, 1, 6, 6},
                             {1, 3, 2, 7, 7}, {3, 1, 1, 8, 1}, {3, 2, 1, 9, 2}};
    for (const Placed& p : placed) {
        SCOPED_TRACE("record " + std::to_string(p.record));
        EXPECT_EQ(w.LineRecordNo(p.race, p.entry, p.line), p.record);
        const forms::FlexGrid& grid = w.MSFlexGrid1(p.race);
        for (int c = 1; c <= 39; ++c)
            EXPECT_EQ(w.LineArchive(p.record, c), grid.TextMatrix(p.row, c)) << "column " << c;
        EXPECT_EQ(w.LineArchive(p.record, 38), w.LineRating(p.race, p.entry, p.line));
    }
    EXPECT_EQ(w.RunLineRecordNo, 9);
    EXPECT_EQ(w.LineArchive(10, 1), "");
    EXPECT_EQ(w.LineRecordNo(1, 2, 1), 0);  // BRAVO

    // The fields of a line as the tables keep them.
    EXPECT_EQ(w.LineDate(1, 1, 2), "20190910");
    EXPECT_EQ(w.LineTrack(1, 1, 1), "HALF");
    EXPECT_EQ(w.LinePurse(1, 1, 1), "10");  // the table's text, not the grid's 10000
    EXPECT_EQ(w.LineDistance(1, 0, 1).str(), "1");
    EXPECT_EQ(w.LineClass(1, 3, 2), "NW2PMLT");
    EXPECT_EQ(w.LineClassRating(1, 3, 2), "70");
    EXPECT_EQ(w.LineLeadTime3Q(3, 1, 1), "1:26.2");
    EXPECT_EQ(w.LinePost(3, 1, 1), "8");
    EXPECT_EQ(w.LineCall1Q_PO(3, 1, 1), "1");
    EXPECT_EQ(w.LineCall1Q_PK(3, 1, 1), kSingle);
    EXPECT_EQ(w.LineFinishPos(3, 1, 1), "1");
    EXPECT_EQ(w.LineLastQuarter(3, 1, 1), "29");  // without the ".0" of the grid
    EXPECT_EQ(w.LineFinalTime(3, 2, 1), "1:55.5");
    EXPECT_EQ(w.LineDriver(3, 1, 1), "BAKER, C");
    EXPECT_EQ(w.LineDriver(1, 0, 1), "CLARK, D");
    EXPECT_EQ(w.LineCall1Q_BF(3, 2, 1), "x");
    EXPECT_EQ(w.LinePost(3, 2, 1), "0");
}

TEST_F(SmallCard, ALineWithoutAPostShowsDashesAndTakesNothingFromTheLineBefore) {
    const forms::FlexGrid& g3 = w.MSFlexGrid1(3);
    EXPECT_EQ(g3.TextMatrix(2, 17), "  --  ");
    EXPECT_EQ(g3.TextMatrix(2, 18), "x");
    for (int c = 19; c <= 31; ++c) EXPECT_EQ(g3.TextMatrix(2, c), "-") << c;
    EXPECT_EQ(g3.TextMatrix(2, 35), ".00");  // negative odds show as 0
    EXPECT_EQ(g3.TextMatrix(2, 1), "");
    EXPECT_EQ(w.RatedLinePost, 0);
    EXPECT_EQ(w.Pos1, "");
    EXPECT_EQ(w.Park1, "");
}

TEST_F(SmallCard, RatesEveryLineAndTracesItAfterTheHeader) {
    using runlines::traceRow;
    // ALPHA: the favourite credit on every line after its favourite line 1. DELTA: no post
    // penalty, its own favourite credit. CHARLIE: post 3 (+0.02, lost in the rounding); the
    // favourite in line 2 gives nothing. ECHO: post 8 won (-0.9), led (-0.2) and parked
    // (-0.8, -0.2) at the first call, down 5 in class (-5), won (-4). FOXTROT: no post, so
    // none of ECHO's credits; down 5 in class (-5).
    const Steps alpha = {"70.3", "70.3", "70.3", "70.3", "70.3",
                         "70.3", "70.3", "70.3", "67.3", "64.3"};
    const Steps charlie = {"70.3", "70.3", "70.3", "70.3", "70.3",
                           "70.3", "70.3", "70.3", "70.3", "67.3"};
    const Steps echo = {"70.3", "69.4", "69.2", "68.4", "68.2",
                        "68.2", "68.2", "63.2", "63.2", "59.2"};
    const Steps foxtrot = {"70.3", "70.3", "70.3", "70.3", "70.3",
                           "70.3", "70.3", "65.3", "65.3", "62.3"};
    const std::string expected =
        " RACE  PP    LQC    POST   LH     PO     POW    POD    QU     CL     FAV    WPS\r\n" +
        traceRow(1, 1, alpha, " 64.3") + traceRow(1, 1, alpha, " 64.3") +
        traceRow(1, 1, alpha, " 64.3") + traceRow(1, 1, alpha, " 64.3") +
        traceRow(1, 0, alpha, " 64.3") + traceRow(1, 3, charlie, " 67.3") +
        traceRow(1, 3, charlie, " 67.3") + traceRow(3, 1, echo, " 59.2") +
        traceRow(3, 2, foxtrot, " 62.3");
    EXPECT_EQ(runlines::traceFile(h), expected);

    EXPECT_EQ(w.LineRating(1, 1, 4), " 64.3");
    EXPECT_EQ(w.LineRating(1, 0, 1), " 64.3");
    EXPECT_EQ(w.LineRating(1, 3, 2), " 67.3");
    EXPECT_EQ(w.LineRating(3, 1, 1), " 59.2");
    EXPECT_EQ(w.LineRating(3, 2, 1), " 62.3");
    EXPECT_EQ(w.MSFlexGrid1(3).TextMatrix(2, 38), " 62.3");
}

TEST(RunLines, WithoutTheDiagnosticItemTheTraceIsCreatedEmpty) {
    testsupport::WindowHarness h;
    loading::CardData card;
    card.races = {{{"TRACK", "HALF"}}};
    card.entries = {{}};
    card.lines = {{{"TRACK", "HALF"}}, {{"TRACK", "HALF"}}};
    card.drivers = {{}};
    card.trainers = {{}};
    app::Form1& w = runlines::runLines(h, card, false);
    EXPECT_TRUE(std::filesystem::exists(h.paths.workFile("TEST.txt")));
    EXPECT_EQ(runlines::traceFile(h), "");
    EXPECT_EQ(w.LineRating(1, 1, 2), " 67.3");
}

TEST(RunLines, AGridGrowsForARaceOfMoreThan199Lines) {
    // One race of twelve entries with twenty lines each: 240 lines.
    testsupport::WindowHarness h;
    loading::CardData card;
    card.races = {{{"TRACK", "HALF"}}};
    for (int e = 1; e <= 12; ++e) {
        card.entries.push_back({{"HN", std::to_string(e)},
                                {"PP", std::to_string(e)},
                                {"HORSE_NAME", "HORSE " + std::to_string(e)}});
        for (int l = 1; l <= 20; ++l)
            card.lines.push_back(
                {{"HN", std::to_string(e)}, {"TRACK", "HALF"}, {"DATE", "20180101"}});
    }
    card.drivers = {{}};
    card.trainers = {{}};
    app::Form1& w = runlines::runLines(h, card, false);

    const forms::FlexGrid& g = w.MSFlexGrid1(1);
    EXPECT_GE(g.rows(), 241);
    EXPECT_EQ(g.TextMatrix(221, 0), "HORSE 12");  // the last entry's heading
    EXPECT_EQ(g.TextMatrix(223, 0), "5/2");
    for (const int row : {199, 200, 240}) {
        SCOPED_TRACE("row " + std::to_string(row));
        EXPECT_EQ(g.TextMatrix(row, 39), std::to_string(row));
        EXPECT_EQ(g.TextMatrix(row, 1), "20180101");
        for (int c = 1; c <= 39; ++c) EXPECT_EQ(w.LineArchive(row, c), g.TextMatrix(row, c));
    }
    EXPECT_EQ(w.LineRecordNo(1, 12, 20), 240);
    // Post 12 at a half-mile track of gate 8: +1.5 on 70.3, then -3 for second.
    EXPECT_EQ(w.LineRating(1, 12, 20), " 68.8");
    EXPECT_EQ(g.TextMatrix(240, 38), " 68.8");
}

// A card whose running lines start at race 3 while the race table starts at race 1: race
// index r is TODAYSRACE r + 2, for every line, and its header comes from record r + 2.
TEST(RunLines, EveryLineOfAnOffsetCardGoesToItsRaceIndex) {
    testsupport::WindowHarness h;
    loading::CardData card;
    for (int r = 1; r <= 4; ++r)
        card.races.push_back({{"TRACK", "HALF"},
                              {"RACE", std::to_string(r)},
                              {"TODAYS_CR", std::to_string(60 + r)},
                              {"POSTTIME", "7:0" + std::to_string(r)}});
    card.entries = {{{"RACE", "3"}, {"HN", "31"}, {"PP", "1"}, {"HORSE_NAME", "THIRD ONE"}},
                    {{"RACE", "4"}, {"HN", "41"}, {"PP", "1"}, {"HORSE_NAME", "FOURTH ONE"}}};
    card.lines = {{{"TODAYSRACE", "3"}, {"HN", "31"}, {"TRACK", "HALF"}},
                  {{"TODAYSRACE", "3"}, {"HN", "31"}, {"TRACK", "HALF"}},
                  {{"TODAYSRACE", "4"}, {"HN", "41"}, {"TRACK", "HALF"}},
                  {{"TODAYSRACE", "4"}, {"HN", "41"}, {"TRACK", "HALF"}}};
    card.drivers = {{}};
    card.trainers = {{}};
    app::Form1& w = runlines::runLines(h, card, false);

    ASSERT_EQ(w.RaceOffset, 2);
    // Today's CR of race index 1 is race 3's 63: the default line's 70 is 7 above, -7.
    for (int l = 1; l <= 2; ++l) EXPECT_EQ(w.LineRating(1, 1, l), " 60.3") << l;
    // Race index 2 is race 4, today's CR 64: -6.
    for (int l = 1; l <= 2; ++l) EXPECT_EQ(w.LineRating(2, 1, l), " 61.3") << l;
    EXPECT_EQ(w.MSFlexGrid1(1).TextMatrix(2, 39), "2");
    for (int row = 1; row <= 2; ++row)  // nothing filed under race 3's own number
        EXPECT_EQ(w.MSFlexGrid1(3).TextMatrix(row, 1), "") << row;
    EXPECT_EQ(w.MSFlexGrid1(2).TextMatrix(0, 0), "RACE 4");
    EXPECT_EQ(w.RaceTodaysCR(2), "64");
    EXPECT_EQ(w.RacePostTime(2), "7:04");
    EXPECT_EQ(w.Command2(2).Caption, "4");
    EXPECT_TRUE(w.Command2(2).Visible);
    EXPECT_EQ(w.LineRecordNo(2, 1, 2), 4);
}

// A card whose first two races carry the card letter A: the race list counts them once.
TEST(RunLines, LetteredRacesAreCountedOnce) {
    testsupport::WindowHarness h;
    loading::CardData card;
    card.races = {{{"TRACK", "HALF"}, {"RACE", "1"}, {"CARD_ID", "A"}},
                  {{"TRACK", "HALF"}, {"RACE", "2"}, {"CARD_ID", "A"}, {"TODAYS_CR", "67"}},
                  {{"TRACK", "HALF"}, {"RACE", "1"}, {"TODAYS_CR", "73"}}};
    card.entries = {{{"RACE", "1"}, {"HN", "1"}, {"PP", "1"}},
                    {{"RACE", "2"}, {"HN", "2"}, {"PP", "1"}},
                    {{"RACE", "3"}, {"HN", "3"}, {"PP", "1"}}};
    card.lines = {{{"TODAYSRACE", "1"}, {"HN", "1"}, {"TRACK", "HALF"}},
                  {{"TODAYSRACE", "2"}, {"HN", "2"}, {"TRACK", "HALF"}},
                  {{"TODAYSRACE", "3"}, {"HN", "3"}, {"TRACK", "HALF"}}};
    card.drivers = {{}};
    card.trainers = {{}};
    app::Form1& w = runlines::runLines(h, card, false);

    EXPECT_EQ(w.LetterCardCount, 2);
    EXPECT_EQ(w.Command2(2).Caption, "2A");
    EXPECT_EQ(w.Command2(3).Caption, "1");
    EXPECT_EQ(w.MSFlexGrid1(2).TextMatrix(0, 0), "RACE 2A");
    EXPECT_EQ(w.MSFlexGrid1(3).TextMatrix(0, 0), "RACE 1");
    EXPECT_EQ(w.RaceTodaysCR(2), "67");
    EXPECT_EQ(w.RaceTodaysCR(3), "73");
    // Race 3 (today 73, the line 70): up 3 in class, second: +1.5.
    EXPECT_EQ(w.LineRating(3, 1, 1), " 68.8");
}

}  // namespace
