#pragma once
// A two-race card set by hand into a loaded window, in the state a save meets: the model's
// tables, the race grids (whose chosen-line and rating columns the save copies back), the
// boxes of race 1 on the screen, the track and date captions and a past-line archive of three
// lines. Beside it, the race-card file and archive that saving it must write, line by line,
// worked out from the file layout.
//
// What the card shows on the way:
// - race 1 entry 1 is a qualifier ("QUA"): its class rating is kept as "--"; its trainer holds
//   a line break, written as a blank; its model chosen line is stale and the grid's is saved;
// - race 1 entry 2 has a class rating " 45 ", kept trimmed, and no TodaysDriver (an empty
//   line); row 5 of race 1's grid holds a stray cell but no entry, so it is not copied back;
// - race 1's class text holds a double quote, written as two single quotes;
// - race 2 is labelled "2" at "1 1/8", joined "21 1/8"; its entry's class rating "-99" is
//   kept as "--"; its first payoff "08.40" loses its leading 0;
// - the track caption is "nfld", so the card is named NFLD_20191018.pmd (it was .pmd2).

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "HandWrittenFiles.h"
#include "app/Form1.h"
#include "fixtures/CardBuilder.h"
#include "support/WindowHarness.h"

namespace tworace {

// Race-grid columns 6..29 and 32 of a row, by column.
struct GridRow {
    int row;
    std::vector<std::pair<int, std::string>> cells;
};

inline void setChosenLineStale(app::Form1& w, int r, int j) {
    w.BestClass(r, j) = "stale";
    w.BestClassRating(r, j) = "stale";
    w.BestLeadTime1Q(r, j) = "stale";
    w.BestPost(r, j) = "stale";
    w.BestCall3Q_AF(r, j) = "stale";
    w.HorseFav(r, j) = "stale";
    w.PowerRating(r, j) = "stale";
}

// Puts the two-race card into a loaded window.
inline void setUp(app::Form1& w) {
    w.CardFileName = "NFLD_20191018.pmd2";
    w.RaceCount = 2;
    w.Label1.Caption = "nfld";
    w.Label8.Caption = "20191018";

    // Race 1.
    w.RaceLabel(1) = "1";
    w.RaceDistance(1) = "1";
    w.RacePostTime(1) = "7:05";
    w.RacePurse(1) = "5000";
    w.RaceClassText(1) = "N/W 2 PM, \"A\" L5";
    w.RaceTodaysCR(1) = "71";
    w.RaceWagering(1) = "EXACTA, TRIFECTA";
    w.RaceTrack(1) = "NFLD";
    w.RaceTrackInfo(1) = "  NORTHFIELD PARK OH";
    w.RaceGait(1) = "P";

    w.HorseName(1, 1) = "SKY BOLT";
    w.MorningLine(1, 1) = " 5/2";
    w.ProgramNo(1, 1) = "  1";
    w.BestTrack(1, 1) = "NFLD";
    w.BestPurse(1, 1) = "12.5";
    setChosenLineStale(w, 1, 1);
    w.TodaysDriver(1, 1) = "SMITH, J";
    w.HorseDriverUDR(1, 1) = ".350";
    w.RecentLineCount(1, 1) = 2;
    w.RecentLineCount50(1, 1) = 3;
    w.HorseTrainer(1, 1) = "JONES\r\nB";

    w.HorseName(1, 2) = "RIVER RUN";
    w.MorningLine(1, 2) = " 3/1";
    w.ProgramNo(1, 2) = "  2";
    w.BestTrack(1, 2) = "  YR ";
    w.BestPurse(1, 2) = "8";
    setChosenLineStale(w, 1, 2);
    w.HorseDriverUDR(1, 2) = ".275";
    w.RecentLineCount50(1, 2) = 1;
    w.HorseTrainer(1, 2) = "LEE";

    // Race 2.
    w.RaceLabel(2) = "2";
    w.RaceDistance(2) = "1 1/8";
    w.RacePostTime(2) = "7:30";
    w.RacePurse(2) = "6000";
    w.RaceClassText(2) = "CLM 10000";
    w.RaceTodaysCR(2) = "68";
    w.RaceWagering(2) = "PICK 3";
    w.RaceTrack(2) = "M1";
    w.RaceTrackInfo(2) = "  THE MEADOWLANDS NJ";
    w.RaceGait(2) = "T";

    w.HorseName(2, 1) = "LATE MAIL";
    w.MorningLine(2, 1) = "10/1";
    w.ProgramNo(2, 1) = " 1A";
    w.BestTrack(2, 1) = "M1";
    w.BestPurse(2, 1) = "20";
    setChosenLineStale(w, 2, 1);
    w.TodaysDriver(2, 1) = "";
    w.RecentLineCount(2, 1) = 1;
    w.RecentLineCount50(2, 1) = 1;

    const std::vector<std::pair<int, GridRow>> rows = {
        {1, {1, {{6, "QUA"},     {7, "45"},    {8, "28.1"},    {9, "57.3"},   {10, "1:26.2"},
                 {11, "1:55.4"}, {12, "3"},    {13, "a"},      {14, "2"},     {15, "o"},
                 {16, "1"},      {17, "b"},    {18, "3"},      {19, "x"},     {20, "2"},
                 {21, "c"},      {22, "4"},    {23, "y"},      {24, "1 1/2"}, {25, "2"},
                 {26, "1"},      {27, "29.0"}, {28, "1:55.4"}, {29, "*"},     {32, "70.0"}}}},
        {1, {2, {{6, "C20"}, {7, " 45 "}, {12, "5"}, {32, "72.5"}}}},
        {1, {5, {{6, "JUNK"}}}},
        {2, {1, {{6, "C20"}, {7, "-99"}, {32, "99.9"}}}},
    };
    for (const auto& [race, row] : rows)
        for (const auto& [column, text] : row.cells)
            w.MSFlexGrid2(race).TextMatrix(row.row, column) = text;

    // Selections, finishers and payoffs: race 1's from its boxes on the screen, race 2's from
    // the model.
    w.ShownRace = 1;
    w.CurrentRace = 1;
    const char* selections[] = {"1", "2", "", "", " 2 ", "1", "", ""};
    for (int k = 0; k <= 7; ++k) w.Text56(k).Text = selections[k];
    w.SelRes(1, 9) = "3";
    const char* tote[] = {"", "4.20",  "3.00", "2.60", "3.80", "2.80",
                          "", "21.60", "",     "",     "",     "DD 1-1 14.20"};
    for (int k = 1; k <= 11; ++k) w.Text57(k).Text = tote[k];
    w.Payoff(1, 10) = "7";
    w.SelRes(2, 1) = "1";
    w.SelRes(2, 5) = "1";
    w.Payoff(2, 1) = "08.40";
    w.Payoff(2, 20) = "5.10";
    w.Payoff(2, 21) = "X";

    w.PickName(1, 1) = "SKY BOLT            ";
    w.PickDriver(1, 1) = "       SMITH, J .350";
    w.PickMorningLine(1, 1) = "5/2";
    w.PickPower(1, 1) = " 70.0";
    w.PickName(1, 2) = "RIVER RUN           ";
    w.PickDriver(1, 2) = "         LEE, B .275";
    w.PickMorningLine(1, 2) = "3/1";
    w.PickPower(1, 2) = " 72.5";
    w.PickName(1, 5) = "NOT KEPT";
    w.PickName(2, 1) = "LATE MAIL           ";
    w.PickMorningLine(2, 1) = "10/1";
    w.PickPower(2, 1) = " 99.9";

    const std::vector<std::string> line1 = {
        "20191004", "1",     "  1",   "1",  "1",        "",     "NFLD",   "1",
        "FT",       "12500", "QUA",   "NA", "28.1",     "57.3", "1:26.2", "1:55.4",
        "3",        "a",     "2",     "o",  "1",        "b",    "3",      "x",
        "2",        "c",     "4",     "y",  "1 1/2",    "2",    "1",      "29.0",
        "1:55.4",   "*",     " 5.20", "1",  "SMITH, J", "70.0", "1"};
    for (int c = 1; c <= 39; ++c) w.LineArchive(1, c) = line1[static_cast<std::size_t>(c - 1)];
    w.LineArchive(2, 1) = "20190920";
    w.LineArchive(2, 2) = "1";
    w.LineArchive(2, 4) = "2";
    w.LineArchive(2, 5) = "2";
    w.LineArchive(2, 38) = "72.5";
    w.LineArchive(2, 39) = "2";
    w.LineArchive(3, 2) = "2";
    w.LineArchive(3, 4) = "1";
    w.LineArchive(3, 5) = "3";
    w.LineArchive(3, 37) = "O\"BRIEN";
    w.LineArchive(3, 39) = "1";
    w.LineArchive(3, 40) = "column 40 is not kept";
}

inline handfile::RaceLines race1Lines() {
    return {"\"7:05\"",
            "\"5000\"",
            "\"N/W 2 PM, ''A'' L5\"",
            "\"71\"",
            "\"EXACTA, TRIFECTA\"",
            "\"nfld\"",
            "\"  NORTHFIELD PARK OH\"",
            "\"P\"",
            "\"11\""};
}
inline handfile::RaceLines race2Lines() {
    return {"\"7:30\"",
            "\"6000\"",
            "\"CLM 10000\"",
            "\"68\"",
            "\"PICK 3\"",
            "\"M1\"",
            "\"  THE MEADOWLANDS NJ\"",
            "\"T\"",
            "\"21 1/8\""};
}

// The 44 lines of an entry from its own 32 lines, its race's lines and its last three values.
inline std::vector<std::string> entryLines(std::vector<std::string> own,
                                           const handfile::RaceLines& race,
                                           const std::string& recent, const std::string& recent50,
                                           const std::string& trainer) {
    if (own.size() != 32) throw std::logic_error("an entry's own lines are fields 1 to 32");
    for (int k = 0; k < 7; ++k) own.push_back(race[static_cast<std::size_t>(k)]);
    own.push_back(recent);
    own.push_back(recent50);
    own.push_back(trainer);
    own.push_back(race[7]);
    own.push_back(race[8]);
    return own;
}

inline std::vector<std::string> expectedCardLines() {
    const std::string q = "\"\"";
    handfile::CardText card;
    card.race(1, race1Lines()).race(2, race2Lines());
    card.entry(1, 1,
               entryLines({"\"SKY BOLT\"", "\" 5/2\"", "\"  1\"", "\"NFLD\"", "\"12.5\"", "\"QUA\"",
                           "\"--\"", "\"28.1\"", "\"57.3\"", "\"1:26.2\"", "\"1:55.4\"", "\"3\"",
                           // PO at the three calls, then PK, then BF and AF by call
                           "\"2\"", "\"3\"", "\"4\"", "\"o\"", "\"x\"", "\"y\"", "\"a\"", "\"1\"",
                           "\"b\"", "\"2\"", "\"c\"", "\"1 1/2\"", "\"2\"", "\"1\"", "\"29.0\"",
                           "\"1:55.4\"", "\"*\"", "\"SMITH, J\"", "\".350\"", "\"70.0\""},
                          race1Lines(), "2", "3", "\"JONES  B\""));
    card.entry(1, 2,
               entryLines({"\"RIVER RUN\"",
                           "\" 3/1\"",
                           "\"  2\"",
                           "\"  YR \"",
                           "\"8\"",
                           "\"C20\"",
                           "\"45\"",
                           q,
                           q,
                           q,
                           q,
                           "\"5\"",
                           q,
                           q,
                           q,
                           q,
                           q,
                           q,
                           q,
                           q,
                           q,
                           q,
                           q,
                           q,
                           q,
                           q,
                           q,
                           q,
                           q,
                           "",
                           "\".275\"",
                           "\"72.5\""},
                          race1Lines(), "0", "1", "\"LEE\""));
    card.entry(2, 1,
               entryLines({"\"LATE MAIL\"",
                           "\"10/1\"",
                           "\" 1A\"",
                           "\"M1\"",
                           "\"20\"",
                           "\"C20\"",
                           "\"--\"",
                           q,
                           q,
                           q,
                           q,
                           q,
                           q,
                           q,
                           q,
                           q,
                           q,
                           q,
                           q,
                           q,
                           q,
                           q,
                           q,
                           q,
                           q,
                           q,
                           q,
                           q,
                           q,
                           q,
                           q,
                           "\"99.9\""},
                          race2Lines(), "1", "1", q));
    card.selRes(1, {"\"1\"", "\"2\"", q, q, "\"2\"", "\"1\"", q, q});
    card.selRes(2, {"\"1\"", q, q, q, "\"1\"", q, q, q});
    card.payoffs(1, {"\"4.20\"",
                     "\"3.00\"",
                     "\"2.60\"",
                     "\"3.80\"",
                     "\"2.80\"",
                     q,
                     "\"21.60\"",
                     q,
                     q,
                     "\"7\"",
                     "\"DD 1-1 14.20\"",
                     q,
                     q,
                     q,
                     q,
                     q,
                     q,
                     q,
                     q,
                     q,
                     q});
    card.payoffs(
        2, {"\"8.40\"", q, q, q, q, q, q, q, q, q, q, q, q, q, q, q, q, q, q, "\"5.10\"", "\"X\""});
    card.picks(1, {"\"SKY BOLT            \"", "\"       SMITH, J .350\"", "\"5/2\"", "\" 70.0\"",
                   "\"RIVER RUN           \"", "\"         LEE, B .275\"", "\"3/1\"", "\" 72.5\"",
                   q, q, q, q, q, q, q, q});
    card.picks(2, {"\"LATE MAIL           \"", q, "\"10/1\"", "\" 99.9\"", q, q, q, q, q, q, q, q,
                   q, q, q, q});
    return card.lines();
}

inline std::vector<std::string> expectedArchiveLines() {
    handfile::ArchiveText archive;
    archive.row(1, {"20191004", "1",     "  1",   "1",  "1",        "",     "NFLD",   "1",
                    "FT",       "12500", "QUA",   "NA", "28.1",     "57.3", "1:26.2", "1:55.4",
                    "3",        "a",     "2",     "o",  "1",        "b",    "3",      "x",
                    "2",        "c",     "4",     "y",  "1 1/2",    "2",    "1",      "29.0",
                    "1:55.4",   "*",     " 5.20", "1",  "SMITH, J", "70.0", "1"});
    archive.cell(2, 1, "20190920").cell(2, 2, "1").cell(2, 4, "2").cell(2, 5, "2");
    archive.cell(2, 38, "72.5").cell(2, 39, "2");
    archive.cell(3, 2, "2").cell(3, 4, "1").cell(3, 5, "3").cell(3, 37, "O''BRIEN");
    archive.cell(3, 39, "1");
    return archive.lines();
}

}  // namespace tworace
