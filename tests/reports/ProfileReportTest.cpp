// The betting-profile report "Profile Results.txt": the profile grid as fixed-width text,
// byte for byte as worked out by hand from the grid of the cards in ArchiveByHand.h.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ArchiveByHand.h"
#include "fixtures/TrackTable.h"
#include "support/WindowHarness.h"

namespace {

using reportstest::archiveLine;

std::string blanks(std::size_t n) {
    return std::string(n, ' ');
}
std::string times(const std::string& text, int n) {
    std::string all;
    for (int k = 0; k < n; ++k) all += text;
    return all;
}

const std::string kHeader =
    blanks(14) +
    " Races    S1    S2    S3    S4       Win     Place      Show      E1/2      E1-2    E1/2-3 "
    "   E1-2-3  E1-2-3-4    T1/2-3  T1/2-3-4    T1-2-3  S1/2-3-4  S2-1/3-4  S1-2-3-4\r\n";
// Row lines end with an extra carriage return.
const std::string kEnd = "\r\r\n";

struct ReportWindow {
    ReportWindow(const std::string& archive, const std::string& tracks) {
        h.writeWorkFile("HRA.ini", archive);
        h.writeWorkFile("TrackEditor.ini", tracks);
        h.load();
    }
    std::string print() {
        EXPECT_TRUE(h.window().Print2.userClick());
        return h.readFile(h.paths.workFile("Profile Results.txt"));
    }
    // The report's lines, without their CR LF.
    std::vector<std::string> lines() {
        const std::string bytes = print();
        std::vector<std::string> all;
        std::size_t at = 0;
        while (at < bytes.size()) {
            const std::size_t end = bytes.find("\r\n", at);
            all.push_back(bytes.substr(at, end - at));
            at = end + 2;
        }
        return all;
    }
    testsupport::WindowHarness h;
};

std::string halfMileTrack(const std::string& code) {
    return fixtures::TrackTable().add({.code = code, .size = "1/2"}).text();
}

TEST(ProfileReport, ThreeCardsByteForByte) {
    ReportWindow r(reportstest::threeCardArchive(), fixtures::TrackTable()
                                                        .add({.code = "NFLD", .size = "1/2"})
                                                        .add({.code = "PCD", .size = "5/8"})
                                                        .text());
    ASSERT_TRUE(r.h.window().ALL.userClick());
    const std::string expected =
        kHeader + blanks(140) + kEnd + "    Win Amount" + blanks(30) +
        "     67.80     29.40      7.00     55.00     57.40     50.00    200.00    312.40     "
        "40.00    130.00       .00    200.00     60.00    400.00" +
        kEnd + "  Adjusted Win" + blanks(30) +
        "    406.80    176.40     42.00    330.00    172.20    150.00    200.00    156.20    "
        "120.00    130.00       .00    200.00     30.00    100.00" +
        kEnd + "     Total Bet" + blanks(30) + times("    252.00", 11) + times("    120.00", 3) +
        kEnd + "    Net Profit" + blanks(30) +
        "    154.80    -75.60   -210.00     78.00    -79.80   -102.00    -52.00    -95.80   "
        "-132.00   -122.00   -252.00     80.00    -90.00    -20.00" +
        kEnd + "           ROI" + blanks(30) +
        "     61.4%    -30.0%    -83.3%     31.0%    -31.7%    -40.5%    -20.6%    -38.0%    "
        "-52.4%    -48.4%   -100.0%     66.7%    -75.0%    -16.7%" +
        kEnd + blanks(170) + kEnd + " Winning Cards" + blanks(30) +
        "         2         0         0         2         2         1         1         1       "
        "  1         1         0" +
        blanks(30) + kEnd + "  3 Race Cards    21     7     5     3     1" + blanks(140) + kEnd +
        "\r\n" + "       Win Pct       33.3% 23.8% 14.3%  4.8%     76.2%" + blanks(130) + kEnd +
        "\r\n" + " NFLD_20240603    10     4     1     2     1    198.00     90.00" + blanks(10) +
        "    150.00    135.00       .00       .00    150.00       .00    130.00       .00     "
        "80.00       .00       .00" +
        kEnd +
        "  PCD_20240602     8     2     3     1     0     61.20     50.40     42.00    "
        "180.00       .00    150.00    200.00       .00    120.00       .00       .00      "
        " .00       .00    400.00" +
        kEnd +
        " NFLD_20240601     3     1     1     0     0    147.60     36.00       .00       "
        ".00     37.20       .00       .00      6.20       .00       .00       .00    "
        "120.00     60.00       .00" +
        kEnd;
    EXPECT_EQ(r.print(), expected);
    EXPECT_EQ(r.h.window().I, 20);  // the column counter, past the last column

    // The report is shown in the text viewer, through the one-line batch file.
    const std::filesystem::path report = r.h.paths.workFile("Profile Results.txt");
    ASSERT_FALSE(r.h.services.shell.textFiles().empty());
    EXPECT_EQ(r.h.services.shell.textFiles().back(), report);
    EXPECT_EQ(r.h.readFile(r.h.paths.workFile("Archives.bat")),
              "NOTEPAD " + report.string() + "\r\n");
}

TEST(ProfileReport, NoCardByteForByte) {
    ReportWindow r(reportstest::threeCardArchive(), halfMileTrack("NFLD"));
    ASSERT_TRUE(r.h.window().Seven.userClick());
    const std::string zeros = times("       .00", 14);
    const std::string expected =
        kHeader + blanks(140) + kEnd + "    Win Amount" + blanks(30) + zeros + kEnd +
        "  Adjusted Win" + blanks(30) + zeros + kEnd + "     Total Bet" + blanks(30) + zeros +
        kEnd + "    Net Profit" + blanks(30) + zeros + kEnd + "           ROI" + blanks(170) +
        kEnd + blanks(170) + kEnd + " Winning Cards" + blanks(30) + times("         0", 11) +
        blanks(30) + kEnd + "  0 Race Cards     0     0     0     0     0" + blanks(140) + kEnd +
        // The empty rates are written as blanks, so the rate row is as long as the others.
        "\r\n" + "       Win Pct      " + blanks(24) + blanks(140) + kEnd;
    EXPECT_EQ(r.print(), expected);
}

TEST(ProfileReport, AfterARunWithAnEmptyFilterOnlyTheHeader) {
    // A run with an empty filter shows "Print " but lists no row.
    ReportWindow r(reportstest::threeCardArchive(), halfMileTrack("NFLD"));
    ASSERT_TRUE(r.h.window().ALL.userClick());
    r.h.window().ProfileFilter = "";
    r.h.window().Profile2();
    EXPECT_EQ(r.print(), kHeader);
}

// Where a caption of the header line ends (one past its last character).
std::size_t captionEnd(const std::string& caption) {
    return kHeader.find(" " + caption + " ") + 1 + caption.size();
}

TEST(ProfileReport, WideFiguresStandUnderTheirCaptions) {
    // A Win total of 200000.00 returns 1200000.00, as wide as its column; S1 won every race,
    // a rate of 100.0%, as wide as its column too. A figure that fills its field stands right
    // under its caption where blanks come before it, and one blank away from a figure before
    // it.
    const std::string big = archiveLine(
        {"BIG_20240601",
         "10",
         {"10", "0", "0", "0"},
         {"200000.00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00"},
         {".00", ".00", ".00"},
         "0"});
    ReportWindow r(big + "\r\n", halfMileTrack("BIG"));
    ASSERT_TRUE(r.h.window().ALL.userClick());
    const std::vector<std::string> lines = r.lines();
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[3],
              "  Adjusted Win" + blanks(30) + "1200000.00" + times("       .00", 13) + "\r");
    EXPECT_EQ(lines[5], "    Net Profit" + blanks(30) + "1199880.00" + times("   -120.00", 10) +
                            times("       .00", 3) + "\r");
    EXPECT_EQ(lines[6], "           ROI" + blanks(30) + " 999900.0%" + times("   -100.0%", 10) +
                            blanks(30) + "\r");
    EXPECT_EQ(lines[9], "  1 Race Cards    10    10     0     0     0" + blanks(140) + "\r");
    EXPECT_EQ(lines[11],
              "       Win Pct      100.0%   .0%   .0%   .0%    100.0%" + blanks(130) + "\r");
    EXPECT_EQ(lines[13], "  BIG_20240601    10    10     0     0     0 1200000.00" +
                             times("       .00", 13) + "\r");

    // Each of these figures ends where its caption ends.
    EXPECT_EQ(lines[3].find("1200000.00") + 10, captionEnd("Win"));
    EXPECT_EQ(lines[5].find("1199880.00") + 10, captionEnd("Win"));
    EXPECT_EQ(lines[11].find("100.0%") + 6, captionEnd("S1"));
    EXPECT_EQ(lines[11].rfind("100.0%") + 6, captionEnd("Win"));
}

TEST(ProfileReport, TheRateRowAddsUp) {
    // Three races, each won by another of S1 to S3: three rates of 33.3% add up to 99.9%.
    const std::string card =
        archiveLine({"NFLD_20240601",
                     "3",
                     {"1", "1", "1", "0"},
                     {".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00"},
                     {".00", ".00", ".00"},
                     "0"});
    ReportWindow r(card + "\r\n", halfMileTrack("NFLD"));
    ASSERT_TRUE(r.h.window().ALL.userClick());
    const std::vector<std::string> lines = r.lines();
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[11],
              "       Win Pct       33.3% 33.3% 33.3%   .0%     99.9%" + blanks(130) + "\r");
}

TEST(ProfileReport, EveryCardOfALargeArchiveIsPrinted) {
    std::string archive;
    for (int k = 0; k < 1600; ++k)
        archive +=
            reportstest::shortCard("NFLD_2024" + std::to_string(1000 + k), "1", "0") + "\r\n";
    ReportWindow r(archive, halfMileTrack("NFLD"));
    ASSERT_TRUE(r.h.window().ALL.userClick());
    const std::vector<std::string> lines = r.lines();
    // The header, rows 1 to 1610 and the two empty lines before rows 10 and 11.
    ASSERT_EQ(lines.size(), 1613u);
    // The card count is wider than its field: it is written whole and the rest moves right.
    EXPECT_EQ(lines[9], " 1600 Race Cards  1600     0     0     0     0" + blanks(140) + "\r");
    EXPECT_EQ(lines[13].substr(0, 20), " NFLD_20242599     1");
    EXPECT_EQ(lines[1612].substr(0, 20), " NFLD_20241000     1");
}

}  // namespace
