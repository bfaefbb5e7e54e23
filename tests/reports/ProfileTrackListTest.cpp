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
    EXPECT_EQ(w.List1.Height, 810);
    EXPECT_EQ(w.Frame9.Height, 910);
    EXPECT_TRUE(w.Frame9.Visible);
    EXPECT_EQ(l.targetTracks(), "NFLD\r\nPCD\r\n9MR\r\n");

    // A card recorded since shows its track at the next Select Track.
    l.h.writeWorkFile("HRA.ini", archive + shortCard("YNK_20240607", "10", "4") + "\r\n");
    ASSERT_TRUE(w.Select.userClick());
    EXPECT_EQ(items(w.List1),
              (std::vector<std::string>{"NFLD", "PCD", "9MR", "YNK", kSeparator, "EXIT"}));
    EXPECT_EQ(w.List1.Height, 1080);
    EXPECT_EQ(w.Frame9.Height, 1180);
    EXPECT_EQ(l.targetTracks(), "NFLD\r\nPCD\r\n9MR\r\nYNK\r\n");
}

TEST(ProfileTrackList, WithoutAnArchiveOnlyTheSeparatorAndExit) {
    ListWindow l("");
    app::Form1& w = l.w();
    const int listHeight = w.List1.Height;
    const int frameHeight = w.Frame9.Height;
    ASSERT_TRUE(w.Select.userClick());
    EXPECT_EQ(items(w.List1), (std::vector<std::string>{kSeparator, "EXIT"}));
    EXPECT_EQ(w.List1.Height, listHeight);
    EXPECT_EQ(w.Frame9.Height, frameHeight);
    EXPECT_TRUE(w.Frame9.Visible);
    EXPECT_TRUE(std::filesystem::exists(l.h.paths.workFile("TargetTracks.txt")));
    EXPECT_EQ(l.targetTracks(), "");

    // After a pick the list is 50 twips high until a list with tracks sets it again.
    ASSERT_TRUE(w.List1.userClick(1));
    ASSERT_TRUE(w.Select.userClick());
    EXPECT_EQ(w.List1.Height, 50);
    EXPECT_EQ(w.Frame9.Height, 2100);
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

TEST(ProfileTrackList, ExitClosesTheListAndKeepsTheProfile) {
    ListWindow l(reportstest::threeCardArchive());
    app::Form1& w = l.w();
    ASSERT_TRUE(w.ALL.userClick());
    ASSERT_TRUE(w.Select.userClick());
    ASSERT_TRUE(w.List1.userClick(3));
    EXPECT_EQ(w.ProfileFilter, "EXIT");
    EXPECT_FALSE(w.Frame9.Visible);
    EXPECT_EQ(w.Width, 16250);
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
