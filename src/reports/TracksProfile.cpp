// Navigation > Tracks Profile: over every card of the results archive, the races run and the
// races won by the card's first selection, per track of the track table (MSFlexGrid4 from row
// 1, columns 0-3) and per track size (rows 1-6, columns 6-9). The six size lines also go to
// "Wins by Track.txt", followed by "END". A report that cannot be written is named at the end,
// the earlier one kept whole; the grid is filled all the same.

#include <string>
#include <unordered_map>

#include "app/Form1.h"
#include "model/TrackTable.h"
#include "model/WindowSize.h"
#include "reports/ProfileArchive.h"
#include "vb/Error.h"
#include "vb/Format.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app {

namespace {

// The grid as designed: rows 0 to 99.
constexpr int kTracksGridRows = 100;
constexpr int kReportSlot = 1;
constexpr int kSizeGroups = 6;

}  // namespace

void Form1::Track_Profile_Click() {
    files().TakeWriteFailures();
    Frame6.Visible = false;
    Frame3.Visible = false;
    MSFlexGrid3.Visible = false;
    Caption = "Tracks Profile";
    Width = model::kMainWindowWidth;
    MainScreen.Visible = true;
    File.Visible = false;
    Tools.Visible = false;
    Help.Visible = false;
    PrintSummary.Visible = false;
    forms::FlexGrid& grid = MSFlexGrid4;
    grid.Clear();
    grid.Rows = kTracksGridRows;
    grid.Top = 0;
    grid.Left = 0;
    // The grid fills the window's inside, so that nothing of the main screen or of another
    // view (the race grids, the past lines, the summary) shows beside or below it.
    grid.Width = ScaleWidth;
    grid.Height = ScaleHeight;
    BringViewInFront(grid);
    grid.Visible = true;

    // The tracks of the track table, each code once, with the size of its first line.
    TrackCode.clear();
    TrackSize.clear();
    std::unordered_map<std::string, std::size_t> trackOf;
    for (reports::TrackEntry& track :
         reports::readTrackTable(paths().workFile(model::TrackTable::kFileName))) {
        trackOf.emplace(track.code, TrackCode.size());
        TrackCode.push_back(std::move(track.code));
        TrackSize.push_back(std::move(track.size));
    }
    TrackRaces.assign(TrackCode.size(), 0);
    TrackWins.assign(TrackCode.size(), 0);

    // Every card counts at its track and in that track's size group. The race and win texts
    // of a group are set only once a card reaches it.
    SizeRaces.fill(0);
    SizeWins.fill(0);
    std::array<std::string, kSizeGroups + 1> raceTexts;
    std::array<std::string, kSizeGroups + 1> winTexts;
    for (const std::string& line :
         reports::readCardLines(paths().workFile(reports::kResultsArchiveFile))) {
        const auto found = trackOf.find(reports::trackCodeOf(line));
        if (found == trackOf.end()) continue;
        const std::size_t n = found->second;
        const long races = vb::CLng(vb::Val(vb::Mid(line, 16, 2)));
        const long wins = vb::CLng(vb::Val(vb::Mid(line, 21, 2)));
        TrackRaces[n] += races;
        TrackWins[n] += wins;
        if (const int group = reports::sizeGroupOf(TrackSize[n]); group != 0) {
            const auto g = static_cast<std::size_t>(group);
            SizeRaces[g] += races;
            SizeWins[g] += wins;
            raceTexts[g] = vb::AlignRight(std::to_string(SizeRaces[g]), 5);
            winTexts[g] = vb::AlignRight(std::to_string(SizeWins[g]), 5);
        }
    }

    vb::skip([&] { files().Close(kReportSlot); });
    vb::skip([&] {
        files().Open(paths().workFile(reports::kWinsByTrackFile), vb::OpenMode::Output,
                     kReportSlot);
    });

    grid.ColWidth(0) = 1350;
    grid.TextMatrix(0, 0) = "TRACK";
    grid.TextMatrix(0, 1) = "RACES";
    grid.TextMatrix(0, 2) = "WINS";
    grid.TextMatrix(0, 3) = "PCT";
    int row = 0;
    for (std::size_t n = 0; n < TrackCode.size(); ++n) {
        if (TrackRaces[n] <= 0) continue;
        ++row;
        if (row >= grid.rows()) grid.Rows = row + 1;
        grid.TextMatrix(row, 0) = TrackCode[n];
        grid.TextMatrix(row, 1) = std::to_string(TrackRaces[n]);
        grid.TextMatrix(row, 2) = std::to_string(TrackWins[n]);
        grid.TextMatrix(row, 3) = vb::Format(
            static_cast<double>(TrackWins[n]) / static_cast<double>(TrackRaces[n]), "##.0%");
        grid.Row = row;
        for (int col = 0; col <= 3; ++col) {
            grid.Col = col;
            grid.CellAlignment = forms::kFlexAlignRightCenter;
        }
    }

    grid.TextMatrix(0, 6) = "SIZE";
    grid.TextMatrix(0, 7) = "RACES";
    grid.TextMatrix(0, 8) = "WINS";
    grid.TextMatrix(0, 9) = "PCT";
    for (int r = 0; r <= 9; ++r) {
        grid.Row = r;
        for (int col = 6; col <= 9; ++col) {
            grid.Col = col;
            grid.CellAlignment = forms::kFlexAlignRightCenter;
        }
    }
    for (int group = 1; group <= kSizeGroups; ++group) {
        const auto g = static_cast<std::size_t>(group);
        std::string percent;
        if (SizeRaces[g] > 0) {
            const double share =
                static_cast<double>(SizeWins[g]) / static_cast<double>(SizeRaces[g]) * 100;
            percent = vb::Format(vb::Format(share, "##.0"), "@@@@%");
        }
        const std::string_view code = reports::kSizeGroups[g - 1];
        vb::skip([&] {
            files().Print(kReportSlot, "  " + std::string(code) + "  " + raceTexts[g] + "  " +
                                           winTexts[g] + "    " + percent);
        });
        grid.TextMatrix(group, 6) = code;
        grid.TextMatrix(group, 7) = raceTexts[g];
        grid.TextMatrix(group, 8) = winTexts[g];
        grid.TextMatrix(group, 9) = percent;
    }
    vb::skip([&] { files().Print(kReportSlot, "END"); });
    vb::skip([&] { files().Close(kReportSlot); });
    ReportUnwrittenFiles();
}

}  // namespace app
