// The heat tool: carries a horse of the race on screen into a race of heat finishers (a race
// number above the card's races). "Heat Winner " shows the option buttons beside the race
// grid's rows; an option button asks for the heat race, the horse's finish and its post in the
// heat race, gives it a heat rating (its power rating less a bonus for the finish, less half a
// point per post of the race it ran when it draws outside post 5), stores it in the heat race's
// slots, shows the heat race's button and appends the horse to RACE(<heat race>).txt.

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/Form1.h"
#include "model/CardLimits.h"
#include "vb/Error.h"
#include "vb/Files.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app {

namespace {

constexpr int kHeatRaceFile = 6;

double finishBonus(double finish) {
    if (finish == 1) return 0.6;
    if (finish == 2) return 0.4;
    if (finish == 3) return 0.2;
    if (finish == 4) return 0.1;
    return 0;
}

}  // namespace

void Form1::HeatTool_Click() {
    const bool shown = !HeatTool.Checked;
    HeatTool.Checked = shown;
    // The options show beside the rows in sight.
    PlaceEntryRowButtons();
}

void Form1::Option1_Click(int Index) {
    // A step that fails ends the tool there; what the steps before it did remains. A heat race
    // file that cannot be written is named at the end and keeps what it held.
    files().TakeWriteFailures();
    try {
        // The race on screen and the entry on the button's row.
        const int race = ShownRace;
        CurrentRace = static_cast<std::int16_t>(race);
        EntryIndex = vb::CInt(vb::Val(MSFlexGrid2(race).TextMatrix(Index, 3)));

        forms::Dialogs& dialogs = services().dialogs;
        ProfileFilter = dialogs.InputBox("Enter Heat Race Number", "Heat Results");
        ClearLastIndex();
        const int heat = vb::CInt(vb::Val(ProfileFilter));
        // The heat race takes the race button of its number; the race buttons end at the last
        // race's.
        if (heat < 0 || heat > model::kLastRace) {
            dialogs.MsgBox("Race Number Exceeds Capacity");
            return;
        }
        if (heat <= RaceCount) {
            // The card's own race would lose the entry at that post.
            dialogs.MsgBox("A heat race needs a race number above the card's races (1 to " +
                           vb::CStr(static_cast<long>(RaceCount)) + ").");
            return;
        }
        Command2(heat).Visible = true;
        Command2(heat).Caption = vb::CStr(static_cast<long>(heat));
        HeatFinalButton[static_cast<std::size_t>(heat)] = true;

        const std::string name = HorseName(race, EntryIndex).str();
        ProfileFilter =
            dialogs.InputBox("Enter " + name + "  finish positon  1-2-3-4 ", name + " Finish");
        double rating =
            vb::Val(PowerRating(race, EntryIndex)) - finishBonus(vb::Val(ProfileFilter));
        LQC = vb::CStr(rating);

        ProfileFilter = dialogs.InputBox("Enter " + name + "  Post Position:", name + " Finish");
        const int post = vb::CInt(vb::Val(ProfileFilter));
        HeatPost(heat, post) = static_cast<std::int16_t>(post);
        // Drawing outside post 5 counts half a point per post of the race the horse has run.
        if (post > 5) rating -= 0.5 * EntryIndex;
        LQC = vb::CStr(rating);
        HeatRating(heat, post) = LQC;
        HorseName(heat, post) = HorseName(race, EntryIndex);
        HorseDriver(heat, post) = HorseDriver(race, EntryIndex);
        HorseDriverUDR(heat, post) = HorseDriverUDR(race, EntryIndex);

        files().Close(kHeatRaceFile);
        files().Open(HeatRaceFile(heat), vb::OpenMode::Append, kHeatRaceFile);
        files().Print(kHeatRaceFile, "");
        files().Print(kHeatRaceFile, vb::AlignRight(vb::CStr(static_cast<long>(post)), 3) +
                                         vb::AlignRight(HorseName(heat, post).str(), 30) +
                                         vb::AlignRight(HorseDriver(heat, post), 15) +
                                         vb::AlignRight(HorseDriverUDR(heat, post), 4) +
                                         vb::AlignRight(HeatRating(heat, post), 10));
        files().Close(kHeatRaceFile);
    } catch (const vb::Error&) {
        vb::skip([&] { files().Close(kHeatRaceFile); });
    }
    ReportUnwrittenFiles();
}

}  // namespace app
