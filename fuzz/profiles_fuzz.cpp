// libFuzzer target of the readers of the results archive HRA.ini and the track table as the
// reports read them: the input gives both files (ProfilesInput.h). The summary's check whether
// the archive holds the card reads every archive line; the Betting Profiles items (all tracks,
// a track size) choose the archive's cards by track and size through the track table and run
// the money model over their fixed columns; Select Track lists the archive's
// tracks and a click on a listed item runs its profile; Print writes the profile report;
// the tracks profile counts races and wins per track and size. Files of any bytes must never
// crash, hang or read out of bounds.
//
// The window is made once for the process: every profile, the track list and the tracks
// profile empty their tables and grids before they read, and the summary is left for the main
// screen after its check.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

#include "ProfilesInput.h"
#include "WindowInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string_view> parts =
        fuzzwindow::splitParts(input, fuzzinput::kTrackTableSeparator);
    const model::Paths& paths = fuzzwindow::scratchRoot("profiles");
    fuzzwindow::writeFile(paths.workFile("HRA.ini"), parts[0]);
    fuzzwindow::writeFile(paths.workFile("TrackEditor.ini"),
                          parts.size() > 1 ? parts[1] : fuzzinput::kProfileTracks);

    static fuzzwindow::Window w(paths);
    // The recorded-card check of the summary, for a card the hand-written archives hold.
    w->CardFileName = "NFLD_20240601.pmd";
    w->RaceCount = 3;
    w->SelectionResults_Click();
    w->MainScreen_Click();

    // All tracks, and one of the track sizes (which one follows from the input, so that an
    // input always takes the same way).
    w->ALL_Click();
    w->Print2_Click();
    w->MainScreen_Click();
    forms::Menu* const sizes[] = {&w->HALF, &w->FIVE, &w->Seven, &w->MILE, &w->QUARTER};
    sizes[size % std::size(sizes)]->onClick();
    w->MainScreen_Click();

    // The track list, and a click on one of its items (a track, the separator or EXIT).
    w->Select_Click();
    const int listed = w->List1.ListCount;
    if (listed > 0) {
        w->List1.userClick(
            static_cast<int>(size / std::size(sizes) % static_cast<std::size_t>(listed)));
        w->Print2_Click();
    }
    w->MainScreen_Click();

    w->Track_Profile_Click();
    w->MainScreen_Click();
    return 0;
}
