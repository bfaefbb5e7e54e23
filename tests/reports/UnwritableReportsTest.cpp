// Report files that cannot be written: the summary report, the betting profile's working copy
// HRA.txt, its track list TargetTracks.txt, its report "Profile Results.txt" and the tracks
// profile's "Wins by Track.txt". Each command names the file and why in one message at its
// end, the earlier file stays whole, and what the command shows on the screen is shown as far
// as it does not rest on the file. Good folders give no message.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ArchiveByHand.h"
#include "SummaryCard.h"
#include "fixtures/TrackTable.h"
#include "support/UnwritableFiles.h"
#include "support/WindowHarness.h"

namespace {

namespace fs = std::filesystem;
namespace unwritable = testsupport::unwritable;

enum class Spoil { None, FolderInItsPlace, FullDisk };

struct ReportCommand {
    std::string name;
    std::string file;  // in the root folder
    // Gets the window ready (before the folders are spoiled), then runs the command.
    std::function<void(testsupport::WindowHarness&)> prepare;
    std::function<void(testsupport::WindowHarness&)> run;
    // What the screen shows after the command, written or not.
    std::function<void(testsupport::WindowHarness&, bool written)> check;
};

struct ReportCase {
    ReportCommand command;
    Spoil spoil;
};
void PrintTo(const ReportCase& c, std::ostream* os) {
    *os << c.command.name << "/" << static_cast<int>(c.spoil);
}

class ReportThatCannotBeWritten : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ReportThatCannotBeWritten, IsNamedAtTheEndAndKeepsItsEarlierContents) {
    const ReportCase& c = GetParam();
    testsupport::WindowHarness h;
    h.writeWorkFile("HRA.ini", reportstest::threeCardArchive());
    h.writeWorkFile("TrackEditor.ini", fixtures::TrackTable()
                                           .add({.code = "NFLD", .size = "1/2"})
                                           .add({.code = "PCD", .size = "5/8"})
                                           .text());
    h.load();
    c.command.prepare(h);
    const fs::path file = h.paths.workFile(c.command.file);
    std::ofstream(file, std::ios::binary) << unwritable::earlierText(file);
    const std::size_t messagesBefore = h.services.dialogs.messages().size();

    switch (c.spoil) {
        case Spoil::None:
            c.command.run(h);
            break;
        case Spoil::FolderInItsPlace:
            unwritable::folderInPlaceOf(file);
            c.command.run(h);
            break;
        case Spoil::FullDisk: {
            const unwritable::FileSizeLimit limit(64);
            c.command.run(h);
            break;
        }
    }

    std::vector<std::string> prompts = h.services.dialogs.messagePrompts();
    prompts.erase(prompts.begin(), prompts.begin() + static_cast<long>(messagesBefore));
    const bool written = c.spoil == Spoil::None;
    if (written) {
        EXPECT_TRUE(prompts.empty());
        EXPECT_NE(h.readFile(file), unwritable::earlierText(file));
    } else {
        const char* reason =
            c.spoil == Spoil::FullDisk ? unwritable::kDiskFull : unwritable::kFolderInTheWay;
        EXPECT_EQ(prompts, std::vector<std::string>{unwritable::message({{file, reason}})});
        if (c.spoil == Spoil::FullDisk) {
            EXPECT_EQ(h.readFile(file), unwritable::earlierText(file));
        }
    }
    c.command.check(h, written);
}

const ReportCommand kWorkingCopy{
    "BettingProfile_HRA_txt", "HRA.txt", [](testsupport::WindowHarness&) {},
    [](testsupport::WindowHarness& h) { ASSERT_TRUE(h.window().ALL.userClick()); },
    // Without its working copy the profile is not shown: it would read an earlier copy.
    [](testsupport::WindowHarness& h, bool written) {
        EXPECT_EQ(h.window().MSFlexGrid3.Visible.get(), written);
        EXPECT_EQ(h.window().ArchiveLines.size(), 3u);
    }};

const ReportCommand kTrackList{
    "SelectTrack_TargetTracks_txt", "TargetTracks.txt", [](testsupport::WindowHarness&) {},
    [](testsupport::WindowHarness& h) { ASSERT_TRUE(h.window().Select.userClick()); },
    // The list is offered all the same.
    [](testsupport::WindowHarness& h, bool) {
        EXPECT_TRUE(h.window().Frame9.Visible.get());
        ASSERT_EQ(h.window().List1.ListCount, 4);
        EXPECT_EQ(h.window().List1.List(0), "NFLD");
        EXPECT_EQ(h.window().List1.List(1), "PCD");
    }};

const ReportCommand kProfileReport{
    "Print_ProfileResults_txt", "Profile Results.txt",
    [](testsupport::WindowHarness& h) { ASSERT_TRUE(h.window().ALL.userClick()); },
    [](testsupport::WindowHarness& h) { ASSERT_TRUE(h.window().Print2.userClick()); },
    // An earlier report is never shown as this profile's.
    [](testsupport::WindowHarness& h, bool written) {
        EXPECT_EQ(h.services.shell.textFiles().size(), written ? 1u : 0u);
    }};

const ReportCommand kWinsByTrack{
    "TracksProfile_WinsByTrack_txt", "Wins by Track.txt", [](testsupport::WindowHarness&) {},
    [](testsupport::WindowHarness& h) { ASSERT_TRUE(h.window().Track_Profile.userClick()); },
    // The grid is filled all the same.
    [](testsupport::WindowHarness& h, bool) {
        EXPECT_EQ(h.window().MSFlexGrid4.TextMatrix(1, 0), "NFLD");
        EXPECT_EQ(h.window().MSFlexGrid4.TextMatrix(1, 1), "13");
        EXPECT_EQ(h.window().MSFlexGrid4.TextMatrix(1, 6), "1/2");
    }};

std::vector<ReportCase> reportCases() {
    std::vector<ReportCase> cases;
    for (const ReportCommand& command : {kWorkingCopy, kTrackList, kProfileReport, kWinsByTrack})
        for (const Spoil spoil : {Spoil::None, Spoil::FolderInItsPlace, Spoil::FullDisk}) {
            // Two short track codes fit in any disk.
            if (command.file == "TargetTracks.txt" && spoil == Spoil::FullDisk) continue;
            cases.push_back({command, spoil});
        }
    return cases;
}

std::string caseName(const ::testing::TestParamInfo<ReportCase>& info) {
    static const char* const kSpoils[] = {"GoodFolders", "AFolderInItsPlace", "AFullDisk"};
    return info.param.command.name + "_" + kSpoils[static_cast<int>(info.param.spoil)];
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportThatCannotBeWritten, ::testing::ValuesIn(reportCases()),
                         caseName);

// The summary on a full disk: the report is named, the earlier report kept, the summary whole.
TEST(SummaryReportOnAFullDisk, IsNamedAndTheEarlierReportStays) {
    summarytest::SummaryCard card;
    card.races({{{"3", "5", "1", "7"}, {"3", "1", "5", "2"}, {{1, "8.40"}, {9, "50.00"}}}});
    const fs::path report = card.h.paths.workFile("Todays Results.txt");
    std::ofstream(report, std::ios::binary) << unwritable::earlierText(report);
    {
        const unwritable::FileSizeLimit limit(64);
        card.run();
    }
    EXPECT_EQ(card.h.services.dialogs.messagePrompts(),
              std::vector<std::string>{unwritable::message({{report, unwritable::kDiskFull}})});
    EXPECT_EQ(card.report(), unwritable::earlierText(report));
    EXPECT_EQ(card.cell(21, 11), "8.40");
    EXPECT_EQ(card.w.SuperRaces, 1);
}

}  // namespace
