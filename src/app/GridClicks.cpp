// The grid clicks of the main screen: a row of the selections-and-results summary grid takes
// the user back to the main screen with that row's race shown (MSFlexGrid1_Click), and the
// "Todays Dr" cell of a race grid opens the driver pick list for its entry
// (MSFlexGrid2_Click). The pick itself belongs to the list's own click handler (src/racecard).

#include "app/Form1.h"
#include "app/TextFileLines.h"
#include "model/CardLimits.h"
#include "vb/Error.h"

namespace app {

namespace {

constexpr int kSummaryGrid = 0;
constexpr int kTodaysDriverColumn = 30;

}  // namespace

void Form1::MSFlexGrid1_Click(int Index) {
    // One handler serves the whole grid array; only a row of the summary grid names a race.
    // A click in a past-line grid or the detail grid does nothing.
    if (Index != kSummaryGrid) return;

    const int n = MSFlexGrid1(kSummaryGrid).Row;
    // The header row and the rows past the card's races (the totals) name no race.
    if (n < model::kFirstRace || n > RaceCount || n > model::kLastRace) return;

    RestoreMainScreen();
    // The boxes of the race shown before are not stored: the summary stored them when it
    // opened.
    vb::skip([&] { ShowRaceSteps(n, true); });
}

void Form1::MSFlexGrid2_Click(int Index) {
    // Only the shown race's grid is on screen, so the clicked grid's index is the race (the
    // number read back from the tote board's caption would be whatever the user typed there).
    CurrentRace = static_cast<std::int16_t>(Index);
    forms::FlexGrid& grid = MSFlexGrid2(Index);
    if (grid.Col == kTodaysDriverColumn) {
        // The list remembers the entry it was opened for.
        DriverPickRow = static_cast<std::int16_t>(grid.Row.get());
        DriverPickRace = static_cast<std::int16_t>(Index);
        List2.Visible = true;
        List2.Height = 3000;
        // In front of the entry column, which lies over its right part.
        List2.ZOrder(0);
    }

    // Refilled on every click, so the list holds the file once: the loaded card's own driver
    // list when there is one (a recalled card offers its own drivers, not those of the card
    // rated last), else the list of the last Start run. Without either (a working folder
    // where no Start run wrote one) only "EXIT" is offered.
    if (FillDriverListFromCard()) return;
    List2.Clear();
    if (auto lines = ReadTextFileLines(paths().workFile("DriverList.txt")))
        for (const std::string& line : *lines) List2.AddItem(line);
    List2.AddItem("EXIT");
}

}  // namespace app
