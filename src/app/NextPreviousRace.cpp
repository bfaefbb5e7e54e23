// Next and previous race: ">" (Command5) and "<" (Command6) on the tote board. Unlike a race
// button, both first store what the boxes of the shown race hold (Get_Textbox_Data), so that
// typed selections, results and payoffs survive the move. Neither has error handling of its
// own; the race they move to always lies within the race grids.

#include <algorithm>
#include <string>

#include "app/Form1.h"
#include "forms/Color.h"
#include "model/CardLimits.h"
#include "vb/Number.h"

namespace app {

namespace {

// What ">" and "<" show of the race they moved to, alike from the tote board's boxes down.
void showRaceMovedTo(Form1& w, int race) {
    for (int k = 1; k <= 11; ++k) w.Text57(k).Text = "";
    w.ShowRaceGrids(race);
    w.Text57(0).Text = "RACE:  " + std::to_string(race);
    w.Label3.Caption = w.RaceLabel(race);
    w.ShowRaceHeader(race);
    w.DeadHeat();
    w.FillSelectionBoxes(race);
    w.FillToteBoard(race);
    w.FillEntryButtons(race);
    for (int i = model::kFirstEntry; i <= model::kLastEntry; ++i)
        w.Command9(i).BackColor = forms::kButtonFace;
}

}  // namespace

int Form1::RaceOnScreen() const {
    if (ShownRace >= model::kFirstRace) return ShownRace;
    // No race has been shown since start-up: the race label names the race, as it always did.
    return vb::CInt(vb::Val(Label3.Caption));
}

void Form1::Command5_Click() {
    ClearHeatToolState();
    const int shown = RaceOnScreen();
    CurrentRace = static_cast<std::int16_t>(shown);
    Get_Textbox_Data();
    ClearLastIndex();

    const int next = shown + 1;
    if (next < model::kFirstRace || next > std::min<int>(RaceCount, model::kLastRace)) {
        // The last race: the screen stays as it is, and CurrentRace names the race on it.
        CurrentRace = static_cast<std::int16_t>(shown);
        return;
    }
    CurrentRace = static_cast<std::int16_t>(next);
    SetShownRace(next);

    FillSelectionBoxes(next);
    showRaceMovedTo(*this, next);
    TEXT_56();
    DeadHeat();
}

void Form1::Command6_Click() {
    ClearHeatToolState();
    ClearLastIndex();
    const int shown = RaceOnScreen();
    CurrentRace = static_cast<std::int16_t>(shown);
    Get_Textbox_Data();

    const int previous = shown - 1;
    if (previous < model::kFirstRace || previous > model::kLastRace) {
        // The first race: the screen stays as it is, and CurrentRace names the race on it.
        CurrentRace = static_cast<std::int16_t>(shown);
        return;
    }
    CurrentRace = static_cast<std::int16_t>(previous);
    SetShownRace(previous);

    for (int k = 0; k <= 7; ++k) Text56(k).Text = "";
    showRaceMovedTo(*this, previous);
}

void Form1::ShowRaceGrids(int race) {
    for (int i = model::kFirstRace; i <= model::kLastRace; ++i) MSFlexGrid2(i).Visible = false;
    MSFlexGrid2(race).Visible = true;
    MSFlexGrid2(race).Top = 1800;

    // The shown race's button is disabled under its marker box; the captions stay.
    MarkRaceStrip(race);
    Command2(race).Enabled = false;

    for (int i = model::kFirstRace; i <= model::kLastRace; ++i) MSFlexGrid1(i).Visible = false;
    if (Command1.Caption == "Start") MSFlexGrid1(race).Visible = true;
}

}  // namespace app
