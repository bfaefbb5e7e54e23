// The Betting Profiles menu and its track list: the filter items, Select Track (the list of
// the archive's tracks in Frame9) and the click on a listed track.

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/Form1.h"
#include "reports/ProfileArchive.h"
#include "vb/Error.h"
#include "vb/Text.h"

namespace app {

namespace {

// The way out of the list, under the separator.
constexpr const char* kExitItem = "EXIT";

// Each item of the list takes this much of its height, the list's border this much more, and
// the frame reaches this far below the list (twips).
constexpr int kItemHeight = 270;
constexpr int kListBorder = 60;
constexpr int kFrameMargin = 100;
// The list and its frame once a track has been picked.
constexpr int kPickedListHeight = 50;
constexpr int kPickedFrameHeight = 2100;

// The file slot of the track list's by-product, TargetTracks.txt.
constexpr int kTargetTracksSlot = 1;

}  // namespace

void Form1::ALL_Click() {
    ProfileFilter = "ALL";
    Profile2();
}

void Form1::HALF_Click() {
    ProfileFilter = "1/2";
    Profile2();
}

void Form1::FIVE_Click() {
    ProfileFilter = "5/8";
    Profile2();
}

void Form1::Seven_Click() {
    ProfileFilter = "7/8";
    Profile2();
}

void Form1::MILE_Click() {
    ProfileFilter = "1.M";
    Profile2();
}

void Form1::QUARTER_Click() {
    ProfileFilter = "1.Q";
    Profile2();
}

void Form1::Select_Click() {
    // The tracks come from the archive as it is now, so a card recorded a moment ago shows
    // its track at once: each code once, in upper case, in the order of first appearance.
    std::vector<std::string> codes;
    std::unordered_set<std::string> seen;
    for (const std::string& line :
         reports::readCardLines(paths().workFile(reports::kResultsArchiveFile))) {
        std::string code = reports::trackCodeOf(line);
        if (!code.empty() && seen.insert(code).second) codes.push_back(std::move(code));
    }

    List1.Clear();
    for (const std::string& code : codes) List1.AddItem(code);
    List1.AddItem(std::string(reports::kTrackListSeparator));
    List1.AddItem(kExitItem);
    TrackList_Fit();

    // TargetTracks.txt keeps the listed codes, one a line: a by-product, so a file that
    // cannot be written leaves the list as it is, and is named once the list is shown.
    files().TakeWriteFailures();
    vb::skip([&] { files().Close(); });
    vb::skip([&] {
        files().Open(paths().workFile(reports::kTargetTracksFile), vb::OpenMode::Output,
                     kTargetTracksSlot);
        for (const std::string& code : codes) files().Print(kTargetTracksSlot, code);
    });
    vb::skip([&] { files().Close(kTargetTracksSlot); });

    Frame9.Visible = true;
    ReportUnwrittenFiles();
}

void Form1::TrackList_Fit() {
    // The list shows every item, the way out included, as far as the window's inside reaches
    // below the list's top; further items are scrolled to.
    const int room = ScaleHeight - Frame9.Top - List1.Top - kFrameMargin;
    const int wanted = kItemHeight * List1.ListCount + kListBorder;
    List1.Height = std::min(wanted, std::max(room, kItemHeight + kListBorder));
    Frame9.Height = List1.Top + List1.Height + kFrameMargin;
}

void Form1::List1_Click() {
    ProfileFilter = vb::Trim(List1.Text.get());
    List1.Height = kPickedListHeight;
    Frame9.Height = kPickedFrameHeight;
    Frame9.Visible = false;
    Profile2();
}

}  // namespace app
