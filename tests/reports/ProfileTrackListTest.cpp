// Select Track: the list of the archive's tracks in Frame9, the file TargetTracks.txt it
// leaves beside it, and what a click on an item of the list does.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ArchiveByHand.h"
#include "fixtures/TrackTable.h"
#include "support/WindowHarness.h"

namespace {

using reportstest::shortCard;

const std::string kSeparator = "---------------------";

std::vector<std::string> items(const forms::ListBox& list) {
    return list.items();
}

struct ListWindow {
    explicit ListWindow(const std::string& archive) {
        if (!archive.empty()) h.writeWorkFile("HRA.ini", archive);
        h.writeWorkFile("TrackEditor.ini",
                        fixtures::TrackTable().add({.code = "PCD", .size = "5/8"}).text());
        h.load();
    }
    app::Form1& w() { return h.window(); }
    std::string targetTracks() { return h.readFile(h.paths.workFile("TargetTracks.txt")); }
    testsupport::WindowHarness h;
};

TEST(ProfileTrackList, ListsTheArchivesTracksOnceInUpperCase) {
    // A lower-case code is the same track; a blank line and a blank code carry no track.
    const std::string archive =
        shortCard("NFLD_20240601", "9", "2") + "\r\n" + shortCard("PCD_20240602", "8", "1") +
        "\r\n\r\n" + shortCard("pcd_20240603", "8", "1") + "\r\n" +
        shortCard("_20240604", "8", "1") + "\r\n" + shortCard("9MR_20240605", "7", "3") + "\r\n" +
        shortCard("NFLD_20240606", "9", "2") + "\r\n";
    ListWindow l(archive);
    app::Form1& w = l.w();
    // A list file left by an earlier version of the archive is not read.
    l.h.writeWorkFile("TargetTracks.txt", "OLD\r\n");
    ASSERT_TRUE(w.Select.userClick());
    EXPECT_EQ(items(w.List1), (std::vector<std::string>{"NFLD", "PCD", "9MR", kSeparator, "EXIT"}));
    // Five items of 270 twips and the list's border of 60; the frame 360 above and 100 below
    // the list.
    EXPECT_EQ(w.List1.Height, 1410);
    EXPECT_EQ(w.Frame9.Height, 1870);
    EXPECT_TRUE(w.Frame9.Visible);
    EXPECT_EQ(l.targetTracks(), "NFLD\r\nPCD\r\n9MR\r\n");

    // A card recorded since shows its track at the next Select Track.
    l.h.writeWorkFile("HRA.ini", archive + shortCard("YNK_20240607", "10", "4") + "\r\n");
    ASSERT_TRUE(w.Select.userClick());
    EXPECT_EQ(items(w.List1),
              (std::vector<std::string>{"NFLD", "PCD", "9MR", "YNK", kSeparator, "EXIT"}));
    EXPECT_EQ(w.List1.Height, 1680);
    EXPECT_EQ(w.Frame9.Height, 2140);
    EXPECT_EQ(l.targetTracks(), "NFLD\r\nPCD\r\n9MR\r\nYNK\r\n");
}

TEST(ProfileTrackList, WithoutAnArchiveOnlyTheSeparatorAndExit) {
    ListWindow l("");
    app::Form1& w = l.w();
    ASSERT_TRUE(w.Select.userClick());
    EXPECT_EQ(items(w.List1), (std::vector<std::string>{kSeparator, "EXIT"}));
    EXPECT_EQ(w.List1.Height, 600);
    EXPECT_EQ(w.Frame9.Height, 1060);
    EXPECT_TRUE(w.Frame9.Visible);
    EXPECT_TRUE(std::filesystem::exists(l.h.paths.workFile("TargetTracks.txt")));
    EXPECT_EQ(l.targetTracks(), "");

    // A pick leaves the list 50 twips high in its hidden frame; the next Select Track shows
    // both items again.
    ASSERT_TRUE(w.List1.userClick(1));
    EXPECT_EQ(w.List1.Height, 50);
    EXPECT_FALSE(w.Frame9.Visible);
    ASSERT_TRUE(w.Select.userClick());
    EXPECT_EQ(w.List1.Height, 600);
    EXPECT_EQ(w.Frame9.Height, 1060);
}

TEST(ProfileTrackList, TheListShowsEveryItemUpToTheWindowsInside) {
    // The list stands 360 twips down its frame at the window's top; each item takes 270
    // twips, the list's border 60 more, and the frame reaches 100 below the list. The main
    // screen's window is 11200 high, 10510 inside (less the title bar, the menu bar and the
    // borders), which leaves the list 10510 - 360 - 100 = 10050 twips: 37 items exactly, or
    // 35 tracks with the separator and EXIT. A longer list ends at the window's inside and
    // scrolls.
    const struct {
        int tracks;
        int windowHeight;
        int list;
        int frame;
    } cases[] = {
        {1, 11200, 870, 1330},      // a track, the separator and EXIT
        {2, 11200, 1140, 1600},     //
        {34, 11200, 9780, 10240},   //
        {35, 11200, 10050, 10510},  // the most that fit: the frame ends at the inside's bottom
        {36, 11200, 10050, 10510},  // one item more is scrolled to
        {60, 11200, 10050, 10510},  //
        {20, 6000, 4850, 5310},     // a lower window, 5310 inside
        {1, 6000, 870, 1330},       //
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tracks) + " tracks, window " +
                     std::to_string(c.windowHeight));
        std::string archive;
        for (int k = 0; k < c.tracks; ++k)
            archive += shortCard("T" + std::to_string(k) + "_20240601", "8", "1") + "\r\n";
        ListWindow l(archive);
        app::Form1& w = l.w();
        w.Height = c.windowHeight;
        ASSERT_TRUE(w.Select.userClick());
        EXPECT_EQ(w.List1.ListCount, c.tracks + 2);
        EXPECT_EQ(w.List1.Height, c.list);
        EXPECT_EQ(w.Frame9.Height, c.frame);
        EXPECT_LE(w.Frame9.Top + w.Frame9.Height, w.ScaleHeight);
    }
}

TEST(ProfileTrackList, OneTrackIsListedWithExitAndItsClickShowsTheProfile) {
    ListWindow l(shortCard("NFLD_20240601", "9", "2") + "\r\n");
    app::Form1& w = l.w();
    ASSERT_TRUE(w.Select.userClick());
    ASSERT_EQ(items(w.List1), (std::vector<std::string>{"NFLD", kSeparator, "EXIT"}));
    ASSERT_TRUE(w.List1.userClick(0));
    EXPECT_FALSE(w.Frame9.Visible);
    EXPECT_TRUE(w.MSFlexGrid3.Visible);
    EXPECT_EQ(w.MSFlexGrid3.TextMatrix(9, 0), " 1 Race Cards");
    EXPECT_EQ(w.MSFlexGrid3.TextMatrix(11, 0), " NFLD_20240601");
}

TEST(ProfileTrackList, ATrackPickedRunsItsProfile) {
    ListWindow l(reportstest::threeCardArchive());
    app::Form1& w = l.w();
    ASSERT_TRUE(w.Select.userClick());
    ASSERT_EQ(items(w.List1), (std::vector<std::string>{"NFLD", "PCD", kSeparator, "EXIT"}));
    ASSERT_TRUE(w.List1.userClick(1));
    EXPECT_EQ(w.ProfileFilter, "PCD");
    EXPECT_FALSE(w.Frame9.Visible);
    EXPECT_EQ(w.List1.Height, 50);
    EXPECT_EQ(w.Frame9.Height, 2100);
    EXPECT_TRUE(w.MSFlexGrid3.Visible);
    EXPECT_EQ(w.MSFlexGrid3.TextMatrix(9, 0), " 1 Race Cards");
    EXPECT_EQ(w.MSFlexGrid3.TextMatrix(11, 0), "  PCD_20240602");
}

// EXIT closes the list and nothing else: the window keeps the width of the view on screen,
// the betting profile's 17300 (which its grid of 17100 needs) or the main screen's 16250.
TEST(ProfileTrackList, ExitClosesTheListAndKeepsTheWindowsWidth) {
    const struct {
        const char* view;
        bool profile;
        int width;
    } cases[] = {
        {"the betting profile", true, 17300},
        {"the main screen", false, 16250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        ListWindow l(reportstest::threeCardArchive());
        app::Form1& w = l.w();
        if (c.profile) {
            ASSERT_TRUE(w.ALL.userClick());
        }
        ASSERT_EQ(w.Width, c.width);
        ASSERT_TRUE(w.Select.userClick());
        ASSERT_TRUE(w.List1.userClick(3));
        EXPECT_EQ(w.ProfileFilter, "EXIT");
        EXPECT_FALSE(w.Frame9.Visible);
        EXPECT_EQ(w.Width, c.width);
        EXPECT_EQ(w.MSFlexGrid3.Visible, c.profile);
    }
}

TEST(ProfileTrackList, ExitClosesTheListAndKeepsTheProfile) {
    ListWindow l(reportstest::threeCardArchive());
    app::Form1& w = l.w();
    ASSERT_TRUE(w.ALL.userClick());
    ASSERT_TRUE(w.Select.userClick());
    ASSERT_TRUE(w.List1.userClick(3));
    EXPECT_EQ(w.ProfileFilter, "EXIT");
    EXPECT_FALSE(w.Frame9.Visible);
    EXPECT_TRUE(w.MSFlexGrid3.Visible);
    EXPECT_EQ(w.MSFlexGrid3.TextMatrix(9, 0), " 3 Race Cards");
    EXPECT_EQ(w.ProfileLastRow, 13);
}

TEST(ProfileTrackList, TheSeparatorChoosesNoCard) {
    ListWindow l(reportstest::threeCardArchive());
    app::Form1& w = l.w();
    w.Left = 3000;
    w.Top = 2000;
    ASSERT_TRUE(w.Select.userClick());
    ASSERT_TRUE(w.List1.userClick(2));
    EXPECT_EQ(w.Left, 0);
    EXPECT_EQ(w.Top, 0);
    EXPECT_EQ(l.h.readFile(l.h.paths.workFile("HRA.txt")), "");
    EXPECT_EQ(w.MSFlexGrid3.TextMatrix(9, 0), " 0 Race Cards");
    EXPECT_EQ(w.Caption.get(), "Betting Profile");
}

}  // namespace
