// Profile2, its start and its first phase: the view of the betting profile and the choice of
// the recorded cards that take part (all of them, those of one track size or those of one
// track), handed to the money model through the working copy HRA.txt, newest card first. A
// working copy that cannot be written is named, and the profile is not shown: the money model
// would read an earlier copy.

#include <string>
#include <unordered_set>

#include "app/Form1.h"
#include "model/TrackTable.h"
#include "model/WindowSize.h"
#include "reports/ProfileArchive.h"
#include "vb/Error.h"
#include "vb/Text.h"

namespace app {

namespace {

// The profile grid as designed: rows 0 to 1499.
constexpr int kProfileGridRows = 1500;
// The file slot of the working copy.
constexpr int kFilteredArchiveSlot = 1;

}  // namespace

void Form1::Profile2() {
    WinningCards.fill(0);
    ArchiveLines.clear();
    SizeTrackCodes.clear();
    if (ProfileFilter == "EXIT") {
        // Only the track list closes: the view on screen keeps its window, so a profile shown
        // keeps its last column.
        Frame9.Visible = false;
        return;
    }
    ProfileKey = ProfileFilter;
    Frame6.Visible = true;
    Width = model::kMainWindowWidth;
    // Every run starts from an empty grid, so no row or bold mark of an earlier run can stand
    // beside this run's cards; the report then prints nothing of that run either.
    MSFlexGrid3.Clear();
    MSFlexGrid3.Rows = kProfileGridRows;
    MSFlexGrid3.Visible = false;
    ProfileLastRow = 0;
    Print2.Visible = true;
    Caption = "Betting Profile";
    MainScreen.Visible = true;
    if (ProfileFilter.empty()) {
        Frame6.Visible = true;
        Width = model::kMainWindowWidth;
        return;
    }
    ProfileKey = vb::UCase(ProfileKey);
    files().TakeWriteFailures();
    if (!Profile2_SelectCards()) {
        ReportUnwrittenFiles();
        return;
    }
    Profile2_MoneyModel();
}

bool Form1::Profile2_SelectCards() {
    const std::vector<std::string> archive =
        reports::readCardLines(paths().workFile(reports::kResultsArchiveFile));

    if (ProfileKey == "ALL") {
        ArchiveLines = archive;
    } else if (reports::isProfileSize(ProfileKey)) {
        // The tracks of that size; a track listed twice in the table counts once, with the
        // size of its first line, so each of its cards is chosen once.
        std::unordered_set<std::string> codes;
        for (const reports::TrackEntry& track :
             reports::readTrackTable(paths().workFile(model::TrackTable::kFileName))) {
            if (reports::sizeGroupOf(track.size) != reports::sizeGroupOf(ProfileKey)) continue;
            SizeTrackCodes.push_back(track.code);
            codes.insert(track.code);
        }
        for (const std::string& line : archive)
            if (codes.count(reports::trackCodeOf(line))) ArchiveLines.push_back(line);
    } else if (ProfileKey == reports::kTrackListSeparator) {
        // The separator of the track list chooses no card; the window goes to the top left
        // corner of the screen.
        Left = 0;
        Top = 0;
    } else {
        for (const std::string& line : archive)
            if (reports::trackCodeOf(line) == ProfileKey) ArchiveLines.push_back(line);
    }

    vb::skip([&] { files().Close(kFilteredArchiveSlot); });
    const bool written = vb::skip([&] {
        files().Open(paths().workFile(reports::kFilteredArchiveFile), vb::OpenMode::Output,
                     kFilteredArchiveSlot);
        for (auto line = ArchiveLines.rbegin(); line != ArchiveLines.rend(); ++line)
            files().Print(kFilteredArchiveSlot, *line);
        files().Close(kFilteredArchiveSlot);
    });
    if (!written) vb::skip([&] { files().Abandon(kFilteredArchiveSlot); });
    return written;
}

}  // namespace app
