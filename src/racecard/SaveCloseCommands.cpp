// File > Save and File > Close Race Card. Both save the loaded card (a card is loaded while
// CardFileName is not empty); Close then clears the screen for the next card and offers New
// Race Card and Recall Race Card again. A card that could not be saved is not closed, so it is
// never lost from the screen unsaved.

#include <initializer_list>

#include "app/Form1.h"
#include "model/CardLimits.h"
#include "vb/Error.h"

namespace app {

namespace {

constexpr const char* kNoCard = "There is no race card to save.";

}  // namespace

void Form1::Save_Click() {
    if (!CardLoaded()) {
        services().dialogs.MsgBox(kNoCard, forms::kInformation);
        return;
    }
    Save_It();
}

void Form1::CloseRC_Click() {
    using vb::skip;
    if (!CardLoaded()) {
        services().dialogs.MsgBox(kNoCard, forms::kInformation);
    } else {
        Save_It();
        if (!SaveItWroteCard) return;
    }
    NewRC.Enabled = true;
    RecallRaceCard.Enabled = true;

    for (int k = 0; k <= 28; ++k) skip([&] { MSFlexGrid1(k).Clear(); });
    for (int k = 0; k <= model::kLastRace; ++k) skip([&] { MSFlexGrid2(k).Clear(); });
    MSFlexGrid3.Clear();
    MSFlexGrid4.Clear();

    for (forms::Label* label :
         {&Label1, &Label2, &Label3, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10,
          &Label11, &Label12, &Label13, &Label14, &Label15, &Label17, &Label18, &Label19, &Label20})
        label->Caption = "";
    CardFileName.clear();
    for (int k = 0; k <= 12; ++k) skip([&] { Text57(k).Text = ""; });
    for (int k = 0; k <= 7; ++k) skip([&] { Text56(k).Text = ""; });

    // The screen keeps its fixed captions and grid headers for the next card.
    RestoreFixedCaptions();
    skip([&] { ShowRunLineTable(); });
}

void Form1::RestoreFixedCaptions() {
    using vb::skip;
    Label2.Caption = "RACE";
    Label12.Caption = "Post Time:";
    Label20.Caption = "Distance:";
    Label15.Caption = "Selection";
    Label18.Caption = "Results";
    Label14.Caption = "Races";
    Label17.Caption = "Lines";
    skip([&] { Text57(12).Text = "Refunds:"; });

    // The grid headers as start-up writes them; the past-line title names no entry.
    CurrentRace = 1;
    LastEntryButton = 0;
    skip([&] { FlexGrid1(); });
    skip([&] { Fonts(); });
    skip([&] { MSFlex2(); });
    CurrentRace = 1;
}

}  // namespace app
