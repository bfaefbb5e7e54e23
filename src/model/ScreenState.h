#pragma once
// Screen and editing state of the main window, and the scratch values its procedures share.
// A base of RaceCardModel, held by the main window.

#include <cstdint>
#include <string>

#include "vb/Array.h"

namespace model {

struct ScreenState {
    // Gap between the two best power ratings of a race while the selection boxes are coloured.
    std::string RatingGap;
    // The past-line number chosen in the line editors.
    std::int16_t SelectedLine = 0;
    // The entry whose past lines the detail grid shows.
    std::int16_t DetailEntry = 0;
    std::int16_t LastEntryButton = 0;
    // The race-grid row highlighted by the last entry-button click, and the race of that grid.
    std::int16_t LastHiliteRow = 0;
    std::int16_t LastHiliteGrid = 0;
    // The race-grid row whose "Todays Dr" cell was clicked, and the race of that grid: the
    // entry a driver picked from the driver list is for. The list closes whenever another
    // race is shown, so a pick never lands on another race's entry.
    std::int16_t DriverPickRow = 0;
    std::int16_t DriverPickRace = 0;
    // Text handed from one procedure to the next: the betting-profile filter (a track size, a
    // track code, "ALL" or "EXIT"), the driver line picked, the replies of the input boxes.
    std::string ProfileFilter;
    // A scratch counter; every procedure sets it before it uses it.
    std::int16_t TempCount = 0;
    // The text line being parsed by the results import and the key-horse sheet.
    std::string TextLine;
    // The results import's identity flags: "True" once the results file's header (its track)
    // and its date line have been met, "" at the start of every import.
    std::string TrackFound;
    std::string DateFound;
    // Positions of the twelve month names (1..12) in the results line being read; 0 when absent.
    vb::Array<std::int16_t, 1> MonthPos{12};
    // The race whose entries grid, boxes and tote board are on the screen. Only the operations
    // that show a race set it (the end of the Start run, the race buttons, ">" and "<", the
    // summary-grid click, a recall); the boxes are read back into this race's tables, never
    // into whatever race a shared counter happens to name.
    std::int16_t ShownRace = 0;
};

}  // namespace model
