// The track table as the Start run reads it: once for the whole run, its lines of each track
// split into the fields Tracks reads, a missing file failing every lookup as opening it would;
// and a run after an edit of the table reads the edited table.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "LoadingCard.h"
#include "fixtures/TempFolder.h"
#include "model/TrackTable.h"
#include "vb/Error.h"

namespace {

using model::TrackLineFields;
using model::TrackTableOnce;

std::vector<std::string> fieldsOf(const std::vector<TrackLineFields>& lines) {
    std::vector<std::string> texts;
    for (const TrackLineFields& l : lines) texts.push_back(l.size + "|" + l.number42 + "|" + l.par);
    return texts;
}

TEST(TrackTableOnce, SplitsTheLinesOfATrackAsTracksReadsThem) {
    fixtures::TempFolder folder;
    // Columns: code 1-5, size 37-39, number 42-45, par 50-53, counted on the trimmed line. The
    // second NFLD line starts with a blank (its columns count from its first character after
    // trimming); the line after the empty line is never seen.
    const std::string nfld = "NFLD      NORTHFIELD PARK OH        1/2   35     61   08";
    const std::string yr = "YR        YONKERS                   5/8   20     60   08";
    const std::string second = " NFLD      SECOND LINE               5/8   20     60   10";
    const std::string hidden = "NFLD      AFTER THE EMPTY LINE      7/8   10     58   12";
    std::ofstream(folder / "TrackEditor.ini", std::ios::binary) << nfld << "\r\n"
                                                                << yr << "\r\n"
                                                                << second << "\r\n\r\n"
                                                                << hidden << "\r\n";
    const TrackTableOnce table(folder / "TrackEditor.ini");

    const std::vector<std::string> expected = {"1/2| 35 |61  ", "5/8| 20 |60  "};
    EXPECT_EQ(fieldsOf(table.matchesOf("NFLD")), expected);
    EXPECT_EQ(&table.matchesOf("NFLD"), &table.matchesOf("NFLD"));  // split once
    EXPECT_EQ(fieldsOf(table.matchesOf("YR")), std::vector<std::string>{"5/8| 20 |60  "});
    EXPECT_TRUE(table.matchesOf("M1").empty());
    EXPECT_TRUE(table.matchesOf("nfld").empty());
}

TEST(TrackTableOnce, AMissingFileFailsEveryLookupAsOpeningItWould) {
    fixtures::TempFolder folder;
    const TrackTableOnce table(folder / "TrackEditor.ini");
    for (int k = 0; k < 2; ++k) {
        try {
            table.matchesOf("NFLD");
            FAIL() << "a missing table was read";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.code(), vb::ErrorCode::FileNotFound);
        }
        EXPECT_THROW(table.table(), vb::Error);
    }
}

// Two runs of one card with the table edited between them: NFLD, the card's track and the
// track of its past lines, is a half-mile track (built-in par 61) in the first run and a
// five-eighths track (par 60) in the second.
TEST(TrackTableOnce, ARunAfterAnEditReadsTheEditedTable) {
    loading::CardData card{.races = {{}}, .drivers = {{}}, .trainers = {{}}};
    card.entries.push_back({{"RACE", "1"}, {"PP", "1"}});
    card.lines.push_back({{"TODAYSRACE", "1"}, {"HN", "1"}, {"TRACK", "NFLD"}});
    testsupport::WindowHarness h;
    app::Form1& w = loading::loadCard(h, card);

    w.Command1_Click();
    EXPECT_EQ(w.TodayTrackSize, "1/2");
    EXPECT_EQ(w.TodayPar, "61");
    EXPECT_EQ(w.LinePar, "61");
    EXPECT_EQ(w.RaceTrackInfo(1), loading::kNfldFrom11);

    fixtures::TrackTable edited;
    edited.add({.code = "NFLD",
                .description = "NORTHFIELD EDITED",
                .size = "5/8",
                .number = "35",
                .par = "60",
                .gateWidth = "9"});
    edited.writeTo(h.paths.root());
    w.Form_Load();
    w.Command1_Click();
    EXPECT_EQ(w.TodayTrackSize, "5/8");
    EXPECT_EQ(w.TodayPar, "60");
    EXPECT_EQ(w.LinePar, "60");
    EXPECT_EQ(w.GateWidth, 9);
    EXPECT_EQ(w.RaceTrackInfo(1).substr(0, 19), "  NORTHFIELD EDITED");
}

}  // namespace
