// The end of the Start run: race 1 goes on the main screen, the per-line tables take their
// fixed widths, the user is told how to go on, the selection boxes are coloured by race 1's
// rating gap, the screen enters its "Select Race" state and the card's sheets are written.
//
// Race 1 is the race on screen (ShownRace) from here on: the selection boxes are filled from
// it, whatever race the sheet writers leave in CurrentRace, and the run ends with CurrentRace
// at that race as well. The run is in skip mode: a statement that fails is skipped, and a
// called procedure that fails is abandoned while the run goes on after the call.

#include <string>

#include "app/Form1.h"
#include "app/SelectionBoxColours.h"
#include "model/CardLimits.h"
#include "vb/Format.h"
#include "vb/Text.h"

namespace app {

namespace {

// File numbers the run may still hold: the diagnostic trace (TEST.txt) and the track table.
constexpr int kTraceFile = 1;
constexpr int kTrackTableFile = 2;

constexpr forms::Color kWhite = forms::RGB(255, 255, 255);

constexpr const char* kHint =
    "Select the 'PPP' button to view an entry's Past Performance."
    "  To view another race select from the 'Race' buttons at the top of the screen.";

}  // namespace

void Form1::StartRun_Finish() {
    SetShownRace(1);
    vb::skip([&] { files().Close(kTraceFile); });

    // Race 1's header and grids.
    for (int i = 0; i <= model::kLastRace; ++i) vb::skip([&] { MSFlexGrid1(i).Visible = false; });
    for (forms::Label* label :
         {&Label5, &Label6, &Label7, &Label9, &Label10, &Label11, &Label1, &Label13})
        label->Visible = true;
    Label3.Caption = LetterCardCount > 0 ? "1A" : "1";
    vb::skip([&] { Label5.Caption = RacePurse(1); });
    vb::skip([&] { Label6.Caption = RaceConditionsShown(1); });
    vb::skip([&] { Label7.Caption = RaceTodaysCR(1); });
    vb::skip([&] { Label9.Caption = RaceWagering(1); });
    vb::skip([&] { Label10.Caption = RacePostTime(1); });
    vb::skip([&] { Label11.Caption = RaceGait(1); });
    vb::skip([&] { Label1.Caption = RaceTrack(1); });
    vb::skip([&] { Label13.Caption = RaceTrackInfo(1); });
    vb::skip([&] { Label19.Caption = RaceDistance(1); });

    StartRun_FixedWidthLines();

    // The entry buttons of race 1; a post without a program number keeps its caption.
    for (int e = model::kFirstEntry; e <= model::kLastEntry; ++e) {
        vb::skip([&] {
            if (ProgramNo(1, e) == "") return;
            ProgramNo(1, e) = vb::Format(ProgramNo(1, e).str(), "@@@");
            Command9(e).Caption = ProgramNo(1, e).str();
        });
    }

    // The card date: the eight characters after the first "_" of the card file name.
    vb::skip([&] {
        const long underscore = vb::InStr(CardFileName, "_");
        CardDate = vb::Mid(CardFileName, underscore + 1, 8);
        Label8.Caption = CardDate;
    });

    // The hint, under the program's own title; the run goes on once it is closed.
    services().dialogs.MsgBox(kHint, forms::kOKOnly, "");

    Label1.Visible = true;
    Label8.Visible = true;
    vb::skip([&] { MSFlexGrid2(1).Visible = true; });
    Command1.Enabled = false;

    for (int k = 0; k <= 7; ++k) Text56(k).BackColor = kWhite;
    colourSelectionsByGap(*this, 1);

    CurrentRace = 1;
    vb::skip([&] { files().Close(kTraceFile); });
    vb::skip([&] { files().Close(kTrackTableFile); });

    // The "Select Race" state.
    Command1.Caption = "Select Race";
    NewRC.Enabled = false;
    RecallRaceCard.Enabled = false;

    vb::skip([&] { Condensed_PPP(); });
    // The four selections of the race on screen; the results boxes keep their text.
    for (int k = 0; k <= 3; ++k) vb::skip([&] { Text56(k).Text = SelRes(ShownRace, k + 1); });
    keyHorseSheetWritten_ = false;
    vb::skip([&] { SelectionSheet(); });
    // The key-horse sheet the selection sheet had written.
    vb::skip([&] { files().Close(); });

    vb::skip([&] { Command2(1).Caption = RaceLabel(1); });
    vb::skip([&] {
        Check1(1).Visible = true;
        Check1(1).Caption = RaceLabel(1);
    });
    // The key-horse sheet once more, unless the selection sheet wrote it whole: it is made of
    // the card's wagering, key horses, selections and captions alone, none of which changed
    // since, so writing it again would write the same bytes.
    if (!keyHorseSheetWritten_) vb::skip([&] { KeyHorses(); });

    CurrentRace = ShownRace;
}

}  // namespace app
