// A whole Start run on a small three-race card whose past lines are built so that every line
// rating is its base figure alone: today's track and every line's track are the same "3/4"
// track (no par difference, no post penalty), no line led, was parked or finished in the first
// four, and every line's class rating equals today's. With a one-mile final time of 1:55.0 and
// a leader's three-quarter time of 1:Q a line rates 3 x 55 - Q - 70 = 95 - Q.
//
// Checked against values worked out by hand: every entries-grid row, the chosen lines and
// power ratings, SelRes, the pick tables, race 1's labels, the selection boxes and their
// colours, the "Select Race" state, the hint message and the files written.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "fixtures/CardBuilder.h"
#include "fixtures/TrackTable.h"
#include "support/WindowHarness.h"
#include "vb/Files.h"
#include "vb/Text.h"

namespace {

constexpr forms::Color kWhite = forms::RGB(255, 255, 255);
constexpr forms::Color kYellow = forms::RGB(255, 255, 100);

// "r" and a record number: the marker each line carries in CALL_1Q_AF (grid column 16).
std::string recordMarker(int record) {
    std::string marker("r");
    marker += std::to_string(record);
    return marker;
}

struct PastLineValues {
    const char* date;
    const char* leaderQ3;  // LEAD_TM_3Q: the line rates 95 - its seconds
    const char* rating;    // the line's rating, worked out by hand
    const char* post = "3";
    const char* lastQuarter = "29.0";
    const char* lastQuarterCell = "29.0";  // entries-grid column 27
    const char* distance = "1";
    const char* purse = "12.5";
    const char* purseCell = "12500";  // entries-grid column 5
};

struct EntryValues {
    int race;
    int post;
    const char* name;
    const char* program;
    const char* morningLine;
    int driver;
    std::vector<PastLineValues> lines;
    // Expected:
    int chosenLine;  // 0 when the chosen line does not exist
    const char* powerRating;
    int recentCount;  // RecentLineCount after the choice
    const char* programAfter;
};

// Card date 2019-10-18: lines from 2019-09-15 on are within 33 days, from 2019-08-29 on
// within 50.
const std::vector<EntryValues> kEntries = {
    // Race 1. One recent line: line 1.
    {1,
     1,
     "ALPHA",
     "1",
     "5/2",
     1,
     {{"20191004", "1:25.0", "70.0"}, {"20190801", "1:30.0", "65.0"}},
     1,
     " 70.0",
     1,
     "  1"},
    // Two recent lines, line 2 rated worse: line 1.
    {1,
     2,
     "BRAVO",
     "2",
     "3/1",
     2,
     {{"20191010", "1:34.7", "60.3", "3", "29.4", "29.4", "1", "7.5", "7500"},
      {"20191001", "1:33.0", "62.0"}},
     1,
     " 60.3",
     2,
     "  2"},
    // Four recent lines: the scan takes the earlier of the tied lowest; line 5 is older than
    // 50 days and never scanned.
    {1,
     3,
     "CHARLIE",
     "3",
     "4/1",
     3,
     {{"20191012", "1:24.0", "71.0"},
      {"20191005", "1:29.5", "65.5", "4"},
      {"20190928", "1:29.5", "65.5"},
      {"20190920", "1:27.0", "68.0"},
      {"20190801", "1:35.5", "59.5"}},
     2,
     " 65.5",
     4,
     "  3"},
    // Also-eligible with two tied recent lines: its post becomes its program number, the
    // count rises to 3 (below the 4 lines within 50 days) and the rule for three decides.
    {1,
     4,
     "DAWN",
     "4AE",
     "8/1",
     1,
     {{"20191011", "1:34.9", "60.1"},
      {"20191003", "1:34.9", "60.1"},
      {"20190901", "1:26.0", "69.0"},
      {"20190831", "1:25.0", "70.0"}},
     1,
     " 60.1",
     3,
     "  4"},
    // Race 2. One recent line.
    {2,
     1,
     "ECHO",
     "1",
     "2/1",
     2,
     {{"20191015", "1:28.0", "67.0"}, {"20190810", "1:26.0", "69.0"}},
     1,
     " 67.0",
     1,
     "  1"},
    // Four recent lines without a post: the search widens to line 5, which has one.
    {2,
     2,
     "FOXTROT",
     "2",
     "6/1",
     3,
     {{"20191014", "1:30.0", "65.0", "0"},
      {"20191007", "1:31.0", "64.0", "0"},
      {"20190930", "1:32.0", "63.0", "0"},
      {"20190923", "1:33.0", "62.0", "0"},
      {"20190905", "1:27.0", "68.0", "5", "29.0", "29.0", "1", "10", "10000"},
      {"20190901", "1:29.0", "66.0", "2"}},
     5,
     " 68.0",
     5,
     "  2"},
    // Three recent lines: the lowest, the more recent of a tie.
    {2,
     3,
     "GOLF",
     "3",
     "9/2",
     1,
     {{"20191013", "1:29.0", "66.0"},
      {"20191006", "1:27.0", "68.0"},
      {"20190929", "1:29.0", "66.0"}},
     1,
     " 66.0",
     3,
     "  3"},
    // Race 3. One recent line over a mile: unrated, chosen all the same.
    {3,
     1,
     "HOTEL",
     "1",
     "10/1",
     2,
     {{"20191010", "1:25.0", "99.9", "3", "29.0", "29.0", "1.0625"}},
     1,
     " 99.9",
     1,
     "  1"},
    // A last quarter of 9.9 and no line 2: the missing line 2 is chosen (five blanks).
    {3,
     2,
     "INDIA",
     "2",
     "5/1",
     3,
     {{"20191010", "1:25.0", "70.0", "3", "9.9", "9.9"}},
     0,
     "     ",
     2,
     "  2"},
    {3, 3, "JULIET", "3", "7/2", 1, {{"20191016", "1:30.0", "65.0"}}, 1, " 65.0", 1, "  3"},
    // No past line at all (the card's last entry): no rating, no part in the ranking.
    {3, 4, "KILO", "4", "20/1", 2, {}, 0, "", 1, "  4"},
};

const char* const kDrivers[] = {"", "ADAMS, B", "BAKER, C", "CLARK, D"};
const char* const kDriverUdr[] = {"", " .350", " .412", " .000"};

fixtures::TrackLine todaysTrack() {
    return {.code = "NFLD",
            .description = "NORTHFIELD PARK OH",
            .size = "3/4",
            .number = "35",
            .par = "59",
            .gateWidth = "8"};
}

// Writes the card and returns the running-line record number of each entry's lines.
std::vector<std::vector<int>> writeCard(const std::filesystem::path& folder) {
    fixtures::CardBuilder card;
    for (int r = 1; r <= 3; ++r)
        card.race({{"TRACK", "NFLD"},
                   {"BULLETDATE", "20191018"},
                   {"RACE", std::to_string(r)},
                   {"POSTTIME", r == 1 ? "6:45" : "7:10"},
                   {"GAIT", "P"},
                   {"DISTANCE", "1"},
                   {"PURSE", r == 1 ? "10000" : "8000"},
                   {"TODAYS_CR", "70"},
                   {"RACETEXT1", r == 1 ? "NW2 PARI-MUTUEL RACES LIFETIME." : "OPEN."},
                   {"RACEWAGERS", r == 1 ? "EXACTA TRIFECTA" : "EXACTA"}});
    card.driver({{"DRIVERNAME", "ADAMS, BEN"}, {"DRS_UDR", "0.350"}});
    card.driver({{"DRIVERNAME", "BAKER, CAL"}, {"DRS_UDR", "0.412"}});
    card.driver({{"DRIVERNAME", "CLARK, DON"}, {"DRS_UDR", "0"}});
    card.trainer({{"TRAINNAME", "SMITH, ANN"}});

    std::vector<std::vector<int>> records;
    int record = 0;
    for (const EntryValues& e : kEntries) {
        card.entry({{"RACE", std::to_string(e.race)},
                    {"PP", std::to_string(e.post)},
                    {"PROGRAM", e.program},
                    {"HORSE_NAME", e.name},
                    {"MORN_ODDS", e.morningLine},
                    {"DN", std::to_string(e.driver)},
                    {"TN", "1"}});
        records.emplace_back();
        for (const PastLineValues& l : e.lines) {
            ++record;
            records.back().push_back(record);
            card.line({{"DATE", l.date},
                       {"TRACK", "NFLD"},
                       {"TRACKSIZE", "3/4"},
                       {"DIST_MILES", l.distance},
                       {"PURSE", l.purse},
                       {"CLASS", "NW2PMLT"},
                       {"CR", "70"},
                       {"LEAD_TM_1Q", "28.0"},
                       {"LEAD_TM_2Q", "57.0"},
                       {"LEAD_TM_3Q", l.leaderQ3},
                       {"LEAD_TM_FN", "1:54.0"},
                       {"POST", l.post},
                       {"CALL_1Q_BF", ""},
                       {"CALL_1Q_PO", "5"},
                       {"CALL_1Q_PK", ""},
                       {"CALL_1Q_AF", recordMarker(record)},
                       {"CALL_2Q_BF", ""},
                       {"CALL_2Q_PO", "5"},
                       {"CALL_2Q_PK", ""},
                       {"CALL_2Q_AF", "2"},
                       {"CALL_3Q_BF", ""},
                       {"CALL_3Q_PO", "5"},
                       {"CALL_3Q_PK", ""},
                       {"CALL_3Q_AF", "1"},
                       {"CALL_ST_PO", "5"},
                       {"CALL_FN_PO", "5"},
                       {"FAV", ""},
                       {"HRSE_TM_4Q", l.lastQuarter},
                       {"HRSE_TM_FN", "1:55.0"}});
        }
    }
    card.writeTo(folder);
    return records;
}

// The entries-grid row an entry must have, column by column.
std::array<std::string, 33> expectedRow(const EntryValues& e, int record) {
    std::array<std::string, 33> row{};
    row[0] = e.name;
    row[1] = std::string(4 - std::string(e.morningLine).size(), ' ') + e.morningLine;
    row[2] = e.programAfter;
    row[3] = std::to_string(e.post);
    if (e.chosenLine > 0) {
        const PastLineValues& l = e.lines[static_cast<std::size_t>(e.chosenLine - 1)];
        const char* cells[] = {"NFLD",     l.purseCell, "NW2PMLT", "70", "28.0", "57.0",
                               l.leaderQ3, "1:54.0",    l.post,    "",   "5",    "",
                               "",         "",          "5",       "",   "2",    "",
                               "5",        "",          "1",       "5",  "5",    l.lastQuarterCell,
                               "1:55.0",   ""};
        for (int c = 4; c <= 29; ++c) row[static_cast<std::size_t>(c)] = cells[c - 4];
        row[16] = recordMarker(record);
    }
    row[30] = kDrivers[e.driver];
    row[31] = kDriverUdr[e.driver];
    row[32] = e.powerRating;
    return row;
}

class StartRunEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        records = writeCard(h.tablesFolder());
        fixtures::TrackTable tracks;
        tracks.add(todaysTrack());
        tracks.writeTo(h.paths.root());
        h.services.dialogs.scriptOkOnlyBoxes().answerMessage(forms::kOK);
        app::Form1& w = h.load();
        w.Command1_Click();
    }

    app::Form1& w() { return h.window(); }

    testsupport::WindowHarness h;
    std::vector<std::vector<int>> records;
};

TEST_F(StartRunEndToEnd, ChoosesEachEntrysLineAndFillsItsGridRow) {
    for (std::size_t k = 0; k < kEntries.size(); ++k) {
        const EntryValues& e = kEntries[k];
        SCOPED_TRACE(e.name);
        const int record =
            e.chosenLine > 0 ? records[k][static_cast<std::size_t>(e.chosenLine - 1)] : 0;
        EXPECT_EQ(w().BestLineRecordNo(e.race, e.post), record);
        EXPECT_EQ(w().RecentLineCount(e.race, e.post), e.recentCount);
        EXPECT_EQ(w().ProgramNo(e.race, e.post).str(), e.programAfter);
        const std::array<std::string, 33> row = expectedRow(e, record);
        for (int c = 0; c <= 32; ++c)
            EXPECT_EQ(w().MSFlexGrid2(e.race).TextMatrix(e.post, c),
                      row[static_cast<std::size_t>(c)])
                << "column " << c;
        // The line ratings the choice read, brought to one decimal in five positions.
        for (std::size_t l = 0; l < e.lines.size(); ++l)
            EXPECT_EQ(vb::Trim(w().LineRating(e.race, e.post, static_cast<int>(l) + 1)),
                      e.lines[l].rating)
                << "line " << l + 1;
    }
    // Posts without an entry get no row.
    for (int post = 5; post <= 12; ++post) EXPECT_EQ(w().MSFlexGrid2(1).TextMatrix(post, 0), "");
    for (int post = 4; post <= 12; ++post) EXPECT_EQ(w().MSFlexGrid2(2).TextMatrix(post, 0), "");
}

TEST_F(StartRunEndToEnd, RanksEachRaceAndRecordsItsPicks) {
    struct Picks {
        int race;
        std::array<const char*, 5> selRes;  // slots 1..4 and 9
        std::array<const char*, 5> power;
        std::array<const char*, 5> name;
        std::array<int, 5> driver;  // driver number, 0 for no pick
        std::array<const char*, 5> morningLine;
    };
    // Race 1: 70.0, 60.3, 65.5, 60.1: picks 4, 2, 3, 1. Race 2: 67.0, 68.0, 66.0: picks 3,
    // 1, 2. Race 3: 99.9, blanks (ranked like 99.9), 65.0, none: picks 3, 2 (the last of the
    // two unrated), 1. A pick that takes no entry leaves its slots empty; the sheets then
    // bring the selections to two positions and the ratings to five, blanks for an empty one.
    const Picks expected[] = {
        {1,
         {"  4", "  2", "  3", "  1", ""},
         {" 60.1", " 60.3", " 65.5", " 70.0", "     "},
         {"DAWN", "BRAVO", "CHARLIE", "ALPHA", ""},
         {1, 2, 3, 1, 0},
         {" 8/1", " 3/1", " 4/1", " 5/2", ""}},
        {2,
         {"  3", "  1", "  2", "  ", ""},
         {" 66.0", " 67.0", " 68.0", "     ", "     "},
         {"GOLF", "ECHO", "FOXTROT", "", ""},
         {1, 2, 3, 0, 0},
         {" 9/2", " 2/1", " 6/1", "", ""}},
        {3,
         {"  3", "  2", "  1", "  ", ""},
         {" 65.0", "     ", " 99.9", "     ", "     "},
         {"JULIET", "INDIA", "HOTEL", "", ""},
         {1, 3, 2, 0, 0},
         {" 7/2", " 5/1", "10/1", "", ""}},
    };
    const int slots[] = {1, 2, 3, 4, 9};
    for (const Picks& p : expected) {
        SCOPED_TRACE("race " + std::to_string(p.race));
        for (int k = 0; k < 5; ++k) {
            const auto at = static_cast<std::size_t>(k);
            EXPECT_EQ(w().SelRes(p.race, slots[k]), p.selRes[at]) << "slot " << slots[k];
            EXPECT_EQ(w().PickPower(p.race, k + 1), p.power[at]) << "pick " << k + 1;
            std::string name = p.name[at];
            if (!name.empty()) name.resize(20, ' ');
            EXPECT_EQ(w().PickName(p.race, k + 1), name) << "pick " << k + 1;
            const std::string driver =
                p.driver[at] == 0
                    ? ""
                    : std::string(15 - std::string(kDrivers[p.driver[at]]).size(), ' ') +
                          kDrivers[p.driver[at]] + " " + kDriverUdr[p.driver[at]];
            EXPECT_EQ(w().PickDriver(p.race, k + 1), driver) << "pick " << k + 1;
            EXPECT_EQ(w().PickMorningLine(p.race, k + 1), p.morningLine[at]) << "pick " << k + 1;
        }
        for (int s = 5; s <= 8; ++s) EXPECT_EQ(w().SelRes(p.race, s), "") << "slot " << s;
    }
    // The pick indexes are those of the last race ranked.
    EXPECT_EQ(w().PickIndex1, 3);
    EXPECT_EQ(w().PickIndex2, 2);
    EXPECT_EQ(w().PickIndex3, 1);
    EXPECT_EQ(w().PickIndex4, 0);
    EXPECT_EQ(w().PickIndex5, 0);
    // Race 3's blank rating keeps its form; an entry without a rating stays out.
    EXPECT_EQ(w().PowerRating(3, 2), "     ");
    EXPECT_EQ(w().PowerRating(3, 4), "");
    EXPECT_EQ(w().PowerRating(1, 4), "60.1");
}

TEST_F(StartRunEndToEnd, EndsWithRaceOneOnScreenInTheSelectRaceState) {
    app::Form1& win = w();
    // The hint, OK only, under the program's own title.
    ASSERT_EQ(h.services.dialogs.messages().size(), 1u);
    const auto& hint = h.services.dialogs.messages()[0];
    EXPECT_EQ(hint.prompt,
              "Select the 'PPP' button to view an entry's Past Performance.  To view another "
              "race select from the 'Race' buttons at the top of the screen.");
    EXPECT_EQ(hint.buttons, forms::kOKOnly);
    EXPECT_EQ(hint.title, "");

    EXPECT_EQ(win.Command1.Caption.get(), "Select Race");
    EXPECT_FALSE(win.Command1.Enabled.get());
    EXPECT_FALSE(win.NewRC.Enabled.get());
    EXPECT_FALSE(win.RecallRaceCard.Enabled.get());
    EXPECT_TRUE(win.ViewSummary.Enabled.get());
    EXPECT_EQ(win.ShownRace, 1);
    EXPECT_EQ(win.CurrentRace, 1);
    EXPECT_TRUE(win.MSFlexGrid2(1).Visible.get());
    for (int i = 0; i <= 23; ++i) EXPECT_FALSE(win.MSFlexGrid1(i).Visible.get()) << "grid " << i;

    // Race 1's header.
    EXPECT_EQ(win.Label3.Caption.get(), "1");
    EXPECT_EQ(win.Label5.Caption.get(), "10000");
    EXPECT_EQ(win.Label6.Caption.get(), "NW2 PARI-MUTUEL RACES LIFETIME.");
    EXPECT_EQ(win.Label7.Caption.get(), "70");
    EXPECT_EQ(win.Label9.Caption.get(), "EXACTA TRIFECTA");
    EXPECT_EQ(win.Label10.Caption.get(), "6:45");
    EXPECT_EQ(win.Label11.Caption.get(), "P");
    EXPECT_EQ(win.Label1.Caption.get(), "NFLD");
    EXPECT_EQ(win.Label13.Caption.get(), fixtures::TrackTable::line(todaysTrack()).substr(10));
    EXPECT_EQ(win.Label19.Caption.get(), "1");
    EXPECT_EQ(win.Label8.Caption.get(), "20191018");
    EXPECT_EQ(win.CardDate, "20191018");
    for (forms::Label* label : {&win.Label1, &win.Label5, &win.Label6, &win.Label7, &win.Label8,
                                &win.Label9, &win.Label10, &win.Label11, &win.Label13})
        EXPECT_TRUE(label->Visible.get()) << label->name();
    EXPECT_EQ(win.Command2(1).Caption.get(), "1");
    EXPECT_TRUE(win.Check1(1).Visible.get());
    EXPECT_EQ(win.Check1(1).Caption.get(), "1");
    const char* buttons[] = {"", "  1", "  2", "  3", "  4"};
    for (int e = 1; e <= 4; ++e) EXPECT_EQ(win.Command9(e).Caption.get(), buttons[e]);

    // Race 1's four selections; the gap 60.3 - 60.1 reads 0.199999999999996: light yellow.
    const char* selections[] = {"  4", "  2", "  3", "  1"};
    for (int k = 0; k <= 3; ++k) EXPECT_EQ(win.Text56(k).Text.get(), selections[k]) << k;
    for (int k = 4; k <= 7; ++k) EXPECT_EQ(win.Text56(k).Text.get(), "") << k;
    EXPECT_EQ(win.Text56(0).BackColor.get(), kYellow);
    EXPECT_EQ(win.Text56(1).BackColor.get(), kYellow);
    for (int k = 2; k <= 7; ++k) EXPECT_EQ(win.Text56(k).BackColor.get(), kWhite) << k;
}

TEST_F(StartRunEndToEnd, WritesTheCardsFilesCompletely) {
    EXPECT_EQ(w().CardFileName, "NFLD_20191018.pmd");
    const std::filesystem::path files[] = {
        h.paths.workFile("DriverList.txt"),
        h.paths.cardFile(model::CardFolder::Drivers, "NFLD_20191018.pmd2"),
        h.paths.cardFile(model::CardFolder::Programs, "NFLD_20191018.ppp"),
        h.paths.cardFile(model::CardFolder::Selections, "NFLD_20191018.pms"),
        h.paths.workFile("Stars.txt"),
        h.paths.cardFile(model::CardFolder::Selections2, "NFLD_20191018.pmr2"),
    };
    for (const auto& file : files) {
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        EXPECT_GT(std::filesystem::file_size(file), 0u) << file;
    }
    EXPECT_TRUE(std::filesystem::exists(h.paths.workFile("TEST.txt")));
    // Nothing is left open: every file is complete on disk.
    for (int slot = 1; slot <= vb::FileSlots::kSlots; ++slot)
        EXPECT_FALSE(w().files().IsOpen(slot)) << "file " << slot;
    // The condensed program lists race 1's selections as the boxes show them.
    const std::string program = testsupport::WindowHarness::readFile(files[2]);
    EXPECT_NE(program.find("Selections:   4-  2-  3-  1"), std::string::npos);
}

}  // namespace
