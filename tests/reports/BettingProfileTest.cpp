// The betting profile: which recorded cards take part (all, one track size, one track) and
// the money model in the profile grid, against figures worked out by hand from the flat stake
// of 12 per race (ArchiveByHand.h lists the cards).

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ArchiveByHand.h"
#include "fixtures/TrackTable.h"
#include "support/WindowHarness.h"

namespace {

using reportstest::archiveLine;
using reportstest::kCardA;
using reportstest::kCardB;
using reportstest::kCardC;
using Row = std::array<std::string, 21>;

// NFLD is a half-mile track, PCD a five-eighths track; NFLD is listed a second time with
// another size, which counts for nothing.
std::string trackTable() {
    return fixtures::TrackTable()
        .add({.code = "NFLD", .description = "Northfield Park", .size = "1/2"})
        .add({.code = "PCD", .description = "Pocono Downs", .size = "5/8"})
        .add({.code = "NFLD", .description = "Northfield again", .size = "5/8"})
        .text();
}

// Builds one loaded window per test: the archive goes to HRA.ini and the track table to
// TrackEditor.ini, and an empty string writes no file at all, which is how
// NoMatchingCardShowsZeroTotals runs with neither file present.
struct ProfileWindow {
    explicit ProfileWindow(const std::string& archive, const std::string& tracks = trackTable()) {
        // Only a non-empty archive is written, so load() then starts from a missing file rather
        // than an empty one.
        if (!archive.empty()) h.writeWorkFile("HRA.ini", archive);
        if (!tracks.empty()) h.writeWorkFile("TrackEditor.ini", tracks);
        // load() must follow both writes so the window sees the files when it starts.
        h.load();
    }
    app::Form1& w() { return h.window(); }
    forms::FlexGrid& grid() { return h.window().MSFlexGrid3; }
    // Reads the 21 columns of one profile grid row; cells never written read back as empty
    // strings, so an untouched row equals Row{}.
    Row row(int r) {
        Row cells;
        for (int c = 0; c <= 20; ++c) cells[static_cast<std::size_t>(c)] = grid().TextMatrix(r, c);
        return cells;
    }
    // A cell with no format record, or one whose fontBold was never set, counts as not bold.
    bool bold(int r, int c) {
        const forms::CellFormat* format = grid().cellFormat(r, c);
        return format && format->fontBold.value_or(false);
    }
    // HRA.txt is the working copy the profile run writes with the cards it chose.
    std::string workingCopy() { return h.readFile(h.paths.workFile("HRA.txt")); }

    testsupport::WindowHarness h;
};

const std::string b10(10, ' ');

// The grid of all three cards, worked out by hand: newest card first from row 11.
const std::vector<Row> kAllTracksGrid = {
    {"",       "Races",    "S1",     "S2",       "S3",       "S4",       "Win",
     "Place",  "Show",     "E1/2",   "E1-2",     "E1/2-3",   "E1-2-3",   "E1-2-3-4",
     "T1/2-3", "T1/2-3-4", "T1-2-3", "S1/2-3-4", "S2-1/3-4", "S1-2-3-4", ""},
    {},
    {"Win Amount", "",           "",
     "",           "",           "",
     "     67.80", "     29.40", "      7.00",
     "     55.00", "     57.40", "     50.00",
     "    200.00", "    312.40", "     40.00",
     "    130.00", "       .00", "    200.00",
     "     60.00", "    400.00", ""},
    {"Adjusted Win",
     "",
     "",
     "",
     "",
     "",
     "    406.80",
     "    176.40",
     "     42.00",
     "    330.00",
     "    172.20",
     "    150.00",
     "    200.00",
     "    156.20",
     "    120.00",
     "    130.00",
     "       .00",
     "    200.00",
     "     30.00",
     "    100.00",
     ""},
    {"Total Bet",  "",           "",
     "",           "",           "",
     "    252.00", "    252.00", "    252.00",
     "    252.00", "    252.00", "    252.00",
     "    252.00", "    252.00", "    252.00",
     "    252.00", "    252.00", "  120.00",
     "  120.00",   "  120.00",   ""},
    {"Net Profit", "",           "",
     "",           "",           "",
     "    154.80", "    -75.60", "   -210.00",
     "     78.00", "    -79.80", "   -102.00",
     "    -52.00", "    -95.80", "   -132.00",
     "   -122.00", "   -252.00", "   80.00",
     "  -90.00",   "  -20.00",   ""},
    {"ROI",    "",       "",        "",       "",       "",       " 61.4%",
     "-30.0%", "-83.3%", " 31.0%",  "-31.7%", "-40.5%", "-20.6%", "-38.0%",
     "-52.4%", "-48.4%", "-100.0%", " 66.7%", "-75.0%", "-16.7%", ""},
    {},
    {"Winning Cards",
     "",
     "",
     "",
     "",
     "",
     " 2",
     " 0",
     " 0",
     " 2",
     " 2",
     " 1",
     " 1",
     " 1",
     " 1",
     " 1",
     " 0",
     "",
     "",
     "",
     ""},
    {" 3 Race Cards", "  21", "    7", "    5", "    3", "    1"},
    {"", "", "33.3%", "23.8%", "14.3%", "4.8%", "76.2%"},
    {" NFLD_20240603", " 10",       "    4",     "    1",     "    2",     "    1",     "   198.00",
     "    90.00",      "         ", "   150.00", "   135.00", "      .00", "      .00", "   150.00",
     "      .00",      "   130.00", "      .00", "80.00",     ".00",       ".00",       "  3"},
    {"  PCD_20240602", "  8",       "    2",     "    3",     "    1",     "    0",     "    61.20",
     "    50.40",      "    42.00", "   180.00", "      .00", "   150.00", "   200.00", "      .00",
     "   120.00",      "      .00", "      .00", ".00",       ".00",       "400.00",    "  5"},
    {" NFLD_20240601", "  3",       "    1",     "    1",     "    0",     "    0",     "   147.60",
     "    36.00",      "      .00", "      .00", "    37.20", "      .00", "      .00", "     6.20",
     "      .00",      "      .00", "      .00", "120.00",    "60.00",     ".00",       "  2"},
};

// ALL keeps every card. Totals come from the flat 12 per race: 21 races give 252 staked. Win's
// 67.80 (24.60 + 10.20 + 33.00) is counted six times, giving 406.80 and a net of 154.80, which is
// an ROI of 61.4%. The superfecta columns stake 12 on each of the 10 races that paid one (2 + 5 +
// 3), so 120.
TEST(BettingProfile, AllTracksGivesEveryCardAndTheTotalsWorkedOutByHand) {
    ProfileWindow p(reportstest::threeCardArchive());
    ASSERT_TRUE(p.w().ALL.userClick());
    EXPECT_EQ(p.w().ProfileFilter, "ALL");
    for (int r = 0; r < static_cast<int>(kAllTracksGrid.size()); ++r)
        EXPECT_EQ(p.row(r), kAllTracksGrid[static_cast<std::size_t>(r)]) << "row " << r;
    // Card rows start at row 11, so three cards end at row 13 (ProfileLastRow) and row 14 stays
    // empty.
    EXPECT_EQ(p.row(14), Row{});
    EXPECT_EQ(p.w().ProfileLastRow, 13);

    // Bold: the returns that beat the card's stake (36, 96 and 120 for cards A, B and C).
    const std::vector<std::pair<int, int>> winners = {{11, 6},  {11, 9}, {11, 10}, {11, 13},
                                                      {11, 15}, {12, 9}, {12, 11}, {12, 12},
                                                      {12, 14}, {13, 6}, {13, 10}};
    // Every cell of the three card rows is checked, so a bold cell that is not in the winners list
    // also fails. For example, card A's Win of 24.60 x 6 = 147.60 beats its stake of 3 x 12 = 36.
    for (int r = 11; r <= 13; ++r)
        for (int c = 0; c <= 20; ++c) {
            const bool winner =
                std::find(winners.begin(), winners.end(), std::make_pair(r, c)) != winners.end();
            EXPECT_EQ(p.bold(r, c), winner) << r << "," << c;
        }
    // WinningCards is indexed by grid column 6 to 16 and counts the bold cells in that column;
    // column 6 has card C (198) and card A (147.60), so 2.
    const std::array<long, 11> winningCards = {2, 0, 0, 2, 2, 1, 1, 1, 1, 1, 0};
    for (int c = 6; c <= 16; ++c)
        EXPECT_EQ(p.w().WinningCards[static_cast<std::size_t>(c)],
                  winningCards[static_cast<std::size_t>(c - 6)])
            << c;

    // The working copy holds the chosen lines newest first; the blank line is not a card.
    EXPECT_EQ(p.workingCopy(), archiveLine(kCardC) + "\r\n" + archiveLine(kCardB) + "\r\n" +
                                   archiveLine(kCardA) + "\r\n");
}

// Checks the geometry and the per-cell alignment after an ALL run; formats reach row 1400, past
// the last card row.
TEST(BettingProfile, TheViewItShows) {
    ProfileWindow p(reportstest::threeCardArchive());
    app::Form1& w = p.w();
    ASSERT_TRUE(w.ALL.userClick());
    forms::FlexGrid& g = p.grid();
    EXPECT_TRUE(g.Visible);
    EXPECT_EQ(g.Left, 0);
    EXPECT_EQ(g.Width, 17100);
    EXPECT_EQ(g.Height, 10000);
    EXPECT_EQ(g.Rows, 1500);
    EXPECT_EQ(w.Width, 17300);
    EXPECT_EQ(w.Height, 11200);
    EXPECT_EQ(w.Caption.get(), "Betting Profile");
    EXPECT_TRUE(w.Print2.Visible);
    EXPECT_TRUE(w.MainScreen.Visible);
    EXPECT_FALSE(w.Frame6.Visible);
    const std::array<int, 21> widths = {
        1400, 550, 600, 600,  600,  600,  800,
        800,  800, 850, 850,  850,  850,  850,
        900,  900, 900, 1000, 1000, 1000, forms::FlexGrid::kDefaultColWidth};
    for (int c = 0; c <= 20; ++c)
        EXPECT_EQ(g.ColWidth(c), widths[static_cast<std::size_t>(c)]) << c;
    // Right and centred everywhere, but the labels of rows 3 to 7 centred at the bottom.
    for (const auto& [r, c, alignment] : std::vector<std::array<int, 3>>{{0, 0, 7},
                                                                         {2, 0, 7},
                                                                         {3, 0, 5},
                                                                         {7, 0, 5},
                                                                         {8, 0, 7},
                                                                         {3, 1, 7},
                                                                         {13, 19, 7},
                                                                         {1400, 19, 7},
                                                                         {1400, 0, 7}}) {
        ASSERT_NE(g.cellFormat(r, c), nullptr) << r << "," << c;
        EXPECT_EQ(g.cellFormat(r, c)->alignment, alignment) << r << "," << c;
    }
    // Column 20 of the last card row holds the superfecta race count but has no format record of
    // its own.
    EXPECT_EQ(g.cellFormat(13, 20), nullptr);
}

// HALF selects NFLD only; its two cards are 10 + 3 = 13 races, and S1 won 4 + 1 = 5, which is
// 38.5%.
TEST(BettingProfile, OneSizeTakesTheCardsOfItsTracksEachOnce) {
    ProfileWindow p(reportstest::threeCardArchive());
    app::Form1& w = p.w();

    ASSERT_TRUE(w.HALF.userClick());
    EXPECT_EQ(w.SizeTrackCodes, std::vector<std::string>{"NFLD"});
    EXPECT_EQ(p.row(9), (Row{" 2 Race Cards", "  13", "    5", "    2", "    2", "    1"}));
    // The sum adds the rates as shown: 38.5 + 15.4 + 15.4 + 7.7 (the exact ones add to 76.92).
    EXPECT_EQ(p.row(10), (Row{"", "", "38.5%", "15.4%", "15.4%", "7.7%", "77.0%"}));
    EXPECT_EQ(p.grid().TextMatrix(11, 0), " NFLD_20240603");
    EXPECT_EQ(p.grid().TextMatrix(12, 0), " NFLD_20240601");
    EXPECT_EQ(p.row(13), Row{});
    // Two cards, so the last row is 10 + 2.
    EXPECT_EQ(w.ProfileLastRow, 12);
    // Win: 33.00 + 24.60 = 57.60, times 6 is 345.60, less 13 races x 12 = 156 is 189.60.
    EXPECT_EQ(p.grid().TextMatrix(2, 6), "     57.60");
    EXPECT_EQ(p.grid().TextMatrix(3, 6), "    345.60");
    EXPECT_EQ(p.grid().TextMatrix(4, 6), "    156.00");
    EXPECT_EQ(p.grid().TextMatrix(5, 6), "    189.60");
    EXPECT_EQ(p.grid().TextMatrix(6, 6), "121.5%");
    // Superfecta: 5 races, 60 staked; S1/2-3-4 returned 200, S2-1/3-4 60 / 2, S1-2-3-4 none.
    EXPECT_EQ(p.grid().TextMatrix(4, 17), "   60.00");
    EXPECT_EQ(p.grid().TextMatrix(5, 17), "  140.00");
    EXPECT_EQ(p.grid().TextMatrix(6, 17), "233.3%");
    EXPECT_EQ(p.grid().TextMatrix(6, 18), "-50.0%");
    EXPECT_EQ(p.grid().TextMatrix(6, 19), "-100.0%");

    // NFLD's second line says 5/8: it counts for nothing, so 5/8 is PCD alone.
    ASSERT_TRUE(w.FIVE.userClick());
    // The first NFLD line in the track table decides its size; the later 5/8 line for NFLD is not
    // used.
    EXPECT_EQ(w.SizeTrackCodes, std::vector<std::string>{"PCD"});
    EXPECT_EQ(p.row(9), (Row{" 1 Race Cards", "   8", "    2", "    3", "    1", "    0"}));
    // A zero rate shows as ".0%", with no leading zero.
    EXPECT_EQ(p.row(10), (Row{"", "", "25.0%", "37.5%", "12.5%", ".0%", "75.0%"}));
    EXPECT_EQ(p.grid().TextMatrix(11, 0), "  PCD_20240602");
    // The working copy is rewritten by each run, so after FIVE it holds card B alone.
    EXPECT_EQ(p.workingCopy(), archiveLine(kCardB) + "\r\n");
}

// A size of "1" and a size of "1.M" both select a track for MILE.
TEST(BettingProfile, AMileTrackGivenAsOneCountsAsAMile) {
    // A line that ends at column 37 gives the size "1".
    const std::string tracks = fixtures::TrackTable()
                                   .raw("MEA  Meadowlands" + std::string(20, ' ') + "1")
                                   .add({.code = "BTV", .size = "1.M"})
                                   .text();
    const std::string archive = reportstest::shortCard("MEA_20240601", "9", "3") + "\r\n" +
                                reportstest::shortCard("BTV_20240602", "6", "1") + "\r\n" +
                                reportstest::shortCard("PCD_20240603", "8", "2") + "\r\n";
    // PCD has no line in this track table, so its card falls outside every size.
    ProfileWindow p(archive, tracks);
    ASSERT_TRUE(p.w().MILE.userClick());
    // SizeTrackCodes keeps the table's order, while the grid lists cards newest first, so BTV
    // comes before MEA.
    EXPECT_EQ(p.w().SizeTrackCodes, (std::vector<std::string>{"MEA", "BTV"}));
    EXPECT_EQ(p.grid().TextMatrix(9, 0), " 2 Race Cards");
    EXPECT_EQ(p.grid().TextMatrix(11, 0), "  BTV_20240602");
    EXPECT_EQ(p.grid().TextMatrix(12, 0), "  MEA_20240601");
}

// Calls Profile2 directly with a hand-set ProfileFilter, the same path a button click takes.
TEST(BettingProfile, TrackCodesMatchWhateverTheirCase) {
    const std::string archive = archiveLine(kCardB) + "\r\n" +
                                reportstest::shortCard("pcd_20240604", "7", "2") + "\r\n" +
                                reportstest::shortCard("9MR_20240605", "5", "1") + "\r\n";
    // The table lists PCD in lower case; a size run still finds both PCD cards.
    ProfileWindow p(archive, fixtures::TrackTable().add({.code = "pcd", .size = "5/8"}).text());
    app::Form1& w = p.w();

    for (const char* pick : {"PCD", "pcd"}) {
        w.ProfileFilter = pick;
        w.Profile2();
        // The filter is upper-cased into ProfileKey whichever case was typed.
        EXPECT_EQ(w.ProfileKey, "PCD");
        EXPECT_EQ(p.grid().TextMatrix(9, 0), " 2 Race Cards") << pick;
        EXPECT_EQ(p.grid().TextMatrix(11, 0), "  pcd_20240604") << pick;
        EXPECT_EQ(p.grid().TextMatrix(12, 0), "  PCD_20240602") << pick;
    }
    // The table's lower-case "pcd" entry with size 5/8 still gathers both the upper-case and
    // lower-case PCD cards.
    ASSERT_TRUE(w.FIVE.userClick());
    EXPECT_EQ(p.grid().TextMatrix(9, 0), " 2 Race Cards");

    // A code that begins with a digit is a track like any other.
    w.ProfileFilter = "9MR";
    w.Profile2();
    EXPECT_EQ(p.grid().TextMatrix(9, 0), " 1 Race Cards");
    EXPECT_EQ(p.grid().TextMatrix(11, 0), "  9MR_20240605");
}

// Runs twice: once with files but a size no track has (7/8), and once with ALL but neither file
// present. Both must give the same zero-filled view.
TEST(BettingProfile, NoMatchingCardShowsZeroTotals) {
    for (const bool withFiles : {true, false}) {
        SCOPED_TRACE(withFiles ? "no 7/8 track" : "no archive and no track table");
        ProfileWindow p(withFiles ? reportstest::threeCardArchive() : std::string(),
                        withFiles ? trackTable() : std::string());
        app::Form1& w = p.w();
        ASSERT_TRUE(withFiles ? w.Seven.userClick() : w.ALL.userClick());
        // Sums have width 10; the three superfecta bet and net cells have width 8.
        const std::string sum = "       .00";
        const std::string superSum = "     .00";
        EXPECT_EQ(p.row(2), (Row{"Win Amount", "",  "",  "",  "",  "",  sum, sum, sum, sum,
                                 sum,          sum, sum, sum, sum, sum, sum, sum, sum, sum}));
        EXPECT_EQ(p.row(4),
                  (Row{"Total Bet", "",  "",  "",  "",  "",  sum, sum,      sum,      sum,
                       sum,         sum, sum, sum, sum, sum, sum, superSum, superSum, superSum}));
        EXPECT_EQ(p.row(5),
                  (Row{"Net Profit", "",  "",  "",  "",  "",  sum, sum,      sum,      sum,
                       sum,          sum, sum, sum, sum, sum, sum, superSum, superSum, superSum}));
        // With nothing staked the ROI cells stay blank, and so does the rates row 10.
        EXPECT_EQ(p.row(6), Row{"ROI"});
        EXPECT_EQ(p.row(8), (Row{"Winning Cards", "", "", "", "", "", " 0", " 0", " 0", " 0", " 0",
                                 " 0", " 0", " 0", " 0", " 0", " 0"}));
        EXPECT_EQ(p.row(9), (Row{" 0 Race Cards", "   0", "    0", "    0", "    0", "    0"}));
        EXPECT_EQ(p.row(10), Row{});
        EXPECT_EQ(p.row(11), Row{});
        // No card rows, so the last row is the rates row 10.
        EXPECT_EQ(w.ProfileLastRow, 10);
        EXPECT_TRUE(p.grid().Visible);
        EXPECT_EQ(p.workingCopy(), "");
        // HRA.txt is still created, as an empty file.
        EXPECT_TRUE(std::filesystem::exists(p.h.paths.workFile("HRA.txt")));
    }
}

// A second run must clear the text, bold and WinningCards left by the first, because
// MainScreen_Click only hides the grid.
TEST(BettingProfile, EveryRunStartsFromAnEmptyGrid) {
    ProfileWindow p(reportstest::threeCardArchive());
    app::Form1& w = p.w();
    ASSERT_TRUE(w.ALL.userClick());
    ASSERT_TRUE(p.bold(11, 6));
    w.MainScreen_Click();  // hides the grid without clearing it
    ASSERT_EQ(p.grid().TextMatrix(13, 0), " NFLD_20240601");

    ASSERT_TRUE(w.FIVE.userClick());
    EXPECT_EQ(p.grid().TextMatrix(11, 0), "  PCD_20240602");
    // Card B's Win is 10.20 x 6 = 61.20, below its stake of 8 x 12 = 96. Its E1/2 is 30 x 6 = 180,
    // which is above it.
    EXPECT_FALSE(p.bold(11, 6));  // card B's Win did not beat its stake
    EXPECT_TRUE(p.bold(11, 9));
    EXPECT_EQ(p.row(12), Row{});
    EXPECT_EQ(p.row(13), Row{});
    EXPECT_FALSE(p.bold(13, 6));
    EXPECT_EQ(w.WinningCards[6], 0);
    EXPECT_EQ(w.WinningCards[9], 1);
}

// An empty filter lays out the view, hides the grid, clears the card rows and ends before any card
// is read.
TEST(BettingProfile, AnEmptyFilterMakesTheViewAndStops) {
    ProfileWindow p(reportstest::threeCardArchive());
    app::Form1& w = p.w();
    ASSERT_TRUE(w.ALL.userClick());
    w.ProfileFilter = "";
    w.Profile2();
    EXPECT_FALSE(p.grid().Visible);
    EXPECT_EQ(p.row(11), Row{});
    EXPECT_EQ(w.ProfileLastRow, 0);
    EXPECT_TRUE(w.Frame6.Visible);
    EXPECT_TRUE(w.Print2.Visible);
    EXPECT_EQ(w.Caption.get(), "Betting Profile");
    EXPECT_EQ(w.Width, 16250);
    // The working copy is left as the run before wrote it.
    EXPECT_EQ(p.workingCopy().size(), 3 * 171u);
}

// Card ODD has 2 races, so its stake is 24. Each card cell shows its payoff scaled by the same
// multipliers as the sums, while the superfecta cells show the archive text.
TEST(BettingProfile, TotalsThatAreNotPlainAmounts) {
    // Three decimals, no number, an exponent, an odd cent halved, a thousands comma.
    const std::string odd = archiveLine(
        {"ODD_20240601",
         "2",
         {"0", "0", "0", "0"},
         {"12.345", "n/a", "1E2", ".00", ".00", ".00", ".00", "12.41", ".00", ".00", ".00"},
         {"7.5", "x", "1,000.00"},
         "1"});
    ProfileWindow p(odd + "\r\n");
    ASSERT_TRUE(p.w().ALL.userClick());
    const Row card = p.row(11);
    EXPECT_EQ(card[6], "    74.07");  // 12.345 x 6, beats the stake of 24
    EXPECT_EQ(card[7], "      n/a");  // shown as it stands, worth nothing
    EXPECT_EQ(card[8], "   600.00");
    EXPECT_EQ(card[13], "     6.21");  // 12.41 / 2 = 6.205, the half rounded up
    EXPECT_EQ(card[17], "7.50");
    EXPECT_EQ(card[18], "  1,000.00");  // as it stands, blanks and all
    EXPECT_EQ(card[19], "         x");
    EXPECT_TRUE(p.bold(11, 6));
    EXPECT_FALSE(p.bold(11, 7));
    EXPECT_TRUE(p.bold(11, 8));
    EXPECT_FALSE(p.bold(11, 13));
    // The sums carry two decimals: 12.345 is added as 12.35.
    EXPECT_EQ(p.grid().TextMatrix(2, 6), "     12.35");
    // 12.35 x 6 = 74.10, against the card's 74.07 from the unrounded 12.345.
    EXPECT_EQ(p.grid().TextMatrix(3, 6), "     74.10");
    EXPECT_EQ(p.grid().TextMatrix(2, 7), "       .00");
    // "1E2" reads as 100, and six times that gives the card's 600.00.
    EXPECT_EQ(p.grid().TextMatrix(2, 8), "    100.00");
    EXPECT_EQ(p.grid().TextMatrix(3, 13), "      6.21");
    EXPECT_EQ(p.grid().TextMatrix(2, 17), "      7.50");
    EXPECT_EQ(p.grid().TextMatrix(2, 18), "      1.00");  // the number before the comma
    EXPECT_EQ(p.grid().TextMatrix(2, 19), "       .00");
}

// Each case builds a one-card archive with zero payoffs, so only row 9 and row 10 differ between
// the cases.
TEST(BettingProfile, TheRateSumAddsTheShownRates) {
    // One card each: its races and the races won by S1 to S4. The sum beside the rates is the
    // sum of the four rates as they are shown, so the row adds up.
    const struct {
        const char* races;
        std::array<std::string, 4> wins;
        std::array<std::string, 4> rates;
        const char* sum;
    } cases[] = {
        // 1/3 each for three selections: 33.3 x 3 (the exact rates add up to 100.0).
        {"3", {"1", "1", "1", "0"}, {"33.3%", "33.3%", "33.3%", ".0%"}, "99.9%"},
        // 36, 23, 14 and 16 of 136: 26.47, 16.91, 10.29, 11.76 shown 26.5, 16.9, 10.3, 11.8
        // (the exact rates add up to 65.44).
        {"136", {"36", "23", "14", "16"}, {"26.5%", "16.9%", "10.3%", "11.8%"}, "65.5%"},
        // 7, 5, 3 and 1 of 21: 33.3 + 23.8 + 14.3 + 4.8, as the exact rates give too.
        {"21", {"7", "5", "3", "1"}, {"33.3%", "23.8%", "14.3%", "4.8%"}, "76.2%"},
        // S1 won every race.
        {"10", {"10", "0", "0", "0"}, {"100.0%", ".0%", ".0%", ".0%"}, "100.0%"},
    };
    // A fresh window per case keeps one card's rates out of the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.races);
        const std::string line = archiveLine(
            {"NFLD_20240601",
             c.races,
             c.wins,
             {".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00"},
             {".00", ".00", ".00"},
             "0"});
        // One card per window, so its counts alone decide the rates row.
        ProfileWindow p(line + "\r\n");
        ASSERT_TRUE(p.w().ALL.userClick());
        const Row rates = p.row(10);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(rates[static_cast<std::size_t>(2 + k)], c.rates[static_cast<std::size_t>(k)]);
        EXPECT_EQ(rates[6], c.sum);
    }
}

// 1600 two-race cards, each with one S1 win.
TEST(BettingProfile, ManyCardsAllGetTheirRow) {
    // More cards than the grid's designed 1500 rows hold: the grid grows to fit them.
    std::string archive;
    for (int k = 0; k < 1600; ++k)
        archive +=
            reportstest::shortCard("NFLD_2024" + std::to_string(1000 + k), "2", "1") + "\r\n";
    ProfileWindow p(archive);
    ASSERT_TRUE(p.w().ALL.userClick());
    // The last row is 10 + 1600 = 1610, and the grid's Rows is one more than that.
    EXPECT_EQ(p.w().ProfileLastRow, 1610);
    EXPECT_EQ(p.grid().Rows, 1611);
    EXPECT_EQ(p.grid().TextMatrix(9, 0), " 1600 Race Cards");
    // 1600 x 2 = 3200 races; the four digits fill the width-4 cell with no padding.
    EXPECT_EQ(p.grid().TextMatrix(9, 1), "3200");
    EXPECT_EQ(p.grid().TextMatrix(11, 0), " NFLD_20242599");
    EXPECT_EQ(p.grid().TextMatrix(1610, 0), " NFLD_20241000");
    // 1600 S1 wins in 3200 races is 50.0%.
    EXPECT_EQ(p.grid().TextMatrix(10, 2), "50.0%");
    ASSERT_NE(p.grid().cellFormat(1610, 0), nullptr);
    // Formatting reaches the grown rows too, down to the last card.
    EXPECT_EQ(p.grid().cellFormat(1610, 0)->alignment, forms::kFlexAlignRightCenter);
}

}  // namespace
