// Navigation > Tracks Profile: races and first-selection wins per track and per track size,
// in MSFlexGrid4 and in "Wins by Track.txt", worked out by hand.

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "ArchiveByHand.h"
#include "ViewStacking.h"
#include "fixtures/TrackTable.h"
#include "support/WindowHarness.h"

namespace {

using reportstest::shortCard;
using Row = std::array<std::string, 10>;

// NFLD (half mile), PCD (five-eighths; NFLD listed again as five-eighths, which counts for
// nothing), a blank line, MEA in lower case with its size given as "1" (a mile), FLAMB (seven
// eighths) and YNK with a size that is no size group.
std::string trackTable() {
    return fixtures::TrackTable()
        .add({.code = "NFLD", .size = "1/2"})
        .add({.code = "PCD", .size = "5/8"})
        .add({.code = "NFLD", .size = "5/8"})
        .raw("")
        .raw("mea  Meadowlands" + std::string(20, ' ') + "1")
        .add({.code = "FLAMB", .size = "7/8"})
        .add({.code = "YNK", .size = "9/9"})
        .text();
}

// NFLD 3 + 10 races, 1 + 4 won; PCD 8 races, 2 won; MEA 9 races, 3 won; FLAMB one card
// without races; YNK 6 races, 6 won; XYZ is in no table and counts nowhere.
std::string archive() {
    return shortCard("NFLD_20240601", "3", "1") + "\r\n" + shortCard("PCD_20240602", "8", "2") +
           "\r\n" + shortCard("NFLD_20240603", "10", "4") + "\r\n\r\n" +
           shortCard("MEA_20240604", "9", "3") + "\r\n" + shortCard("FLAMB_20240605", "0", "0") +
           "\r\n" + shortCard("XYZ_20240606", "7", "7") + "\r\n" +
           shortCard("YNK_20240607", "6", "6") + "\r\n";
}

struct TracksWindow {
    TracksWindow(const std::string& archive, const std::string& tracks) {
        if (!archive.empty()) h.writeWorkFile("HRA.ini", archive);
        if (!tracks.empty()) h.writeWorkFile("TrackEditor.ini", tracks);
        h.load();
    }
    app::Form1& w() { return h.window(); }
    Row row(int r) {
        Row cells;
        for (int c = 0; c <= 9; ++c)
            cells[static_cast<std::size_t>(c)] = h.window().MSFlexGrid4.TextMatrix(r, c);
        return cells;
    }
    std::string report() { return h.readFile(h.paths.workFile("Wins by Track.txt")); }
    testsupport::WindowHarness h;
};

TEST(TracksProfile, PerTrackAndPerSizeWorkedOutByHand) {
    TracksWindow t(archive(), trackTable());
    app::Form1& w = t.w();
    ASSERT_TRUE(w.Track_Profile.userClick());

    EXPECT_EQ(t.row(0),
              (Row{"TRACK", "RACES", "WINS", "PCT", "", "", "SIZE", "RACES", "WINS", "PCT"}));
    EXPECT_EQ(t.row(1),
              (Row{"NFLD", "13", "5", "38.5%", "", "", "1/2", "   13", "    5", "38.5%"}));
    EXPECT_EQ(t.row(2), (Row{"PCD", "8", "2", "25.0%", "", "", "5/8", "    8", "    2", "25.0%"}));
    EXPECT_EQ(t.row(3), (Row{"MEA", "9", "3", "33.3%", "", "", "3/4", "", "", ""}));
    EXPECT_EQ(t.row(4), (Row{"YNK", "6", "6", "100.0%", "", "", "7/8", "    0", "    0", ""}));
    EXPECT_EQ(t.row(5), (Row{"", "", "", "", "", "", "1.M", "    9", "    3", "33.3%"}));
    EXPECT_EQ(t.row(6), (Row{"", "", "", "", "", "", "1.Q", "", "", ""}));
    EXPECT_EQ(t.row(7), Row{});

    EXPECT_EQ(t.report(),
              "  1/2     13      5    38.5%\r\n"
              "  5/8      8      2    25.0%\r\n"
              "  3/4        \r\n"
              "  7/8      0      0    \r\n"
              "  1.M      9      3    33.3%\r\n"
              "  1.Q        \r\n"
              "END\r\n");

    // Each code of the table once, with the size of its first line.
    EXPECT_EQ(w.TrackCode, (std::vector<std::string>{"NFLD", "PCD", "MEA", "FLAMB", "YNK"}));
    EXPECT_EQ(w.TrackSize, (std::vector<std::string>{"1/2", "5/8", "1", "7/8", "9/9"}));
    EXPECT_EQ(w.TrackRaces, (std::vector<long>{13, 8, 9, 0, 6}));
    EXPECT_EQ(w.TrackWins, (std::vector<long>{5, 2, 3, 0, 6}));
    EXPECT_EQ(w.SizeRaces, (std::array<long, 7>{0, 13, 8, 0, 0, 9, 0}));
    EXPECT_EQ(w.SizeWins, (std::array<long, 7>{0, 5, 2, 0, 0, 3, 0}));
}

TEST(TracksProfile, TheViewItShows) {
    TracksWindow t(archive(), trackTable());
    app::Form1& w = t.w();
    w.Print2.Visible = true;
    ASSERT_TRUE(w.Track_Profile.userClick());
    const forms::FlexGrid& g = w.MSFlexGrid4;
    EXPECT_TRUE(g.Visible);
    EXPECT_EQ(g.Left, 0);
    EXPECT_EQ(g.Top, 0);
    EXPECT_EQ(g.ColWidth(0), 1350);
    EXPECT_EQ(w.Caption.get(), "Tracks Profile");
    EXPECT_EQ(w.Width, 16250);
    // The grid fills the window's inside (16250 x 11200 less its frame and menu bar), in
    // front of everything the main screen shows.
    EXPECT_EQ(g.Width, 16130);
    EXPECT_EQ(g.Height, 10510);
    EXPECT_EQ(reportstest::shownInFrontOf(w, g), std::vector<std::string>{});
    EXPECT_FALSE(w.Frame3.Visible);
    EXPECT_FALSE(w.Frame6.Visible);
    EXPECT_FALSE(w.MSFlexGrid3.Visible);
    EXPECT_TRUE(w.MainScreen.Visible);
    EXPECT_FALSE(w.File.Visible);
    EXPECT_FALSE(w.Tools.Visible);
    EXPECT_FALSE(w.Help.Visible);
    EXPECT_FALSE(w.PrintSummary.Visible);
    EXPECT_TRUE(w.Print2.Visible);  // left as it was
    for (const auto& [r, c] : std::vector<std::pair<int, int>>{{1, 0}, {4, 3}, {0, 6}, {9, 9}}) {
        ASSERT_NE(g.cellFormat(r, c), nullptr) << r << "," << c;
        EXPECT_EQ(g.cellFormat(r, c)->alignment, forms::kFlexAlignRightCenter) << r << "," << c;
    }
    EXPECT_EQ(g.cellFormat(5, 0), nullptr);  // no track row there
}

// Every line with a code is a track, read as it stands, as every reader reads it: NFLD's size
// is the blank of its first line, which puts it in no size group, a size or par in letters
// still gives PCD its size, and a line of garbage with a code is a track of its own. A line
// without a code (blanks or a control character in columns 1 to 5) gives none.
TEST(TracksProfile, EveryLineWithACodeIsATrackWithItsSizeAsItStands) {
    const std::string tracks = fixtures::TrackTable()
                                   .add({.code = "NFLD", .size = ""})
                                   .add({.code = "NFLD", .size = "1/2"})
                                   .raw("     NORTHFIELD, NO CODE            1/2")
                                   .add({.code = "\tYR", .size = "5/8"})
                                   .raw("%%%%% garbage")
                                   .add({.code = "PCD", .size = "5/8", .par = "XYZW"})
                                   .text();
    TracksWindow t(archive(), tracks);
    app::Form1& w = t.w();
    ASSERT_TRUE(w.Track_Profile.userClick());

    EXPECT_EQ(w.TrackCode, (std::vector<std::string>{"NFLD", "%%%%%", "PCD"}));
    EXPECT_EQ(w.TrackSize, (std::vector<std::string>{"   ", "", "5/8"}));
    EXPECT_EQ(t.row(1), (Row{"NFLD", "13", "5", "38.5%", "", "", "1/2", "", "", ""}));
    EXPECT_EQ(t.row(2), (Row{"PCD", "8", "2", "25.0%", "", "", "5/8", "    8", "    2", "25.0%"}));
}

TEST(TracksProfile, WithoutArchiveOrTrackTableOnlyTheSizes) {
    TracksWindow t("", "");
    ASSERT_TRUE(t.w().Track_Profile.userClick());
    EXPECT_EQ(t.row(0),
              (Row{"TRACK", "RACES", "WINS", "PCT", "", "", "SIZE", "RACES", "WINS", "PCT"}));
    EXPECT_EQ(t.row(1), (Row{"", "", "", "", "", "", "1/2"}));
    EXPECT_EQ(t.row(6), (Row{"", "", "", "", "", "", "1.Q"}));
    EXPECT_EQ(
        t.report(),
        "  1/2        \r\n  5/8        \r\n  3/4        \r\n  7/8        \r\n  1.M        \r\n"
        "  1.Q        \r\nEND\r\n");
}

TEST(TracksProfile, EveryRunStartsAfreshAndManyTracksAllGetARow) {
    TracksWindow t(archive(), trackTable());
    app::Form1& w = t.w();
    ASSERT_TRUE(w.Track_Profile.userClick());
    ASSERT_EQ(t.row(4)[0], "YNK");

    // 150 tracks, each with one card: more than the grid's designed 100 rows.
    fixtures::TrackTable many;
    std::string cards;
    for (int k = 0; k < 150; ++k) {
        const std::string code = std::string("T").append(std::to_string(100 + k));
        many.add({.code = code, .size = "1/2"});
        cards += shortCard(code + "_20240601", "2", "1") + "\r\n";
    }
    t.h.writeWorkFile("HRA.ini", cards);
    t.h.writeWorkFile("TrackEditor.ini", many.text());
    ASSERT_TRUE(w.Track_Profile.userClick());
    EXPECT_EQ(w.MSFlexGrid4.Rows, 151);
    EXPECT_EQ(t.row(1), (Row{"T100", "2", "1", "50.0%", "", "", "1/2", "  300", "  150", "50.0%"}));
    EXPECT_EQ(t.row(4)[0], "T103");
    EXPECT_EQ(t.row(150)[0], "T249");
    EXPECT_EQ(t.row(5)[7], "");
}

}  // namespace
