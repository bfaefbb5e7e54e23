// Shut-down, new race card and main screen: how the program ends (the window's close command
// asks first, File > Exit does not), how it hands over to the companion program for a new
// race card, how the summary and profile views return to the main screen, and the two boxes
// of the Help menu. Nothing here saves the card.

#include <filesystem>
#include <string>
#include <system_error>

#include "app/Form1.h"
#include "forms/Dialogs.h"
#include "model/CardLimits.h"
#include "model/WindowSize.h"
#include "vb/Error.h"

namespace app {

namespace {

// The card's eight data tables, in the order New Race Card releases them.
constexpr const char* kCardTables[] = {
    "DAMHR.DBF",  "RUNLINHR.DBF", "HORSEHR.DBF", "RACESHR.DBF",
    "SIREHR.DBF", "TRAINRHR.DBF", "PTTRHR.DBF",  "DRIVERHR.DBF",
};

// The companion program that puts the next card's tables in place; found on the PATH.
constexpr const char* kCardPrep = "CardPrep";

}  // namespace

bool Form1::Form_QueryUnload(int UnloadMode) {
    // Only the window's own close command asks; an unload from code (File > Exit, New Race
    // Card) and the desktop shutting down close without a question.
    if (UnloadMode == forms::kUnloadFromControlMenu &&
        services().dialogs.MsgBox("Are you sure you want to exit Trotwise?",
                                  forms::kYesNo | forms::kQuestion) == forms::kNo)
        return true;  // the window stays open, nothing has changed
    // Not cancelled: the unload goes on, and Form_Unload ends the program.
    return false;
}

void Form1::Form_Unload() {
    if (!programEnded()) End();
}

void Form1::Exit_TW_Click() {
    Unload();
    if (!programEnded()) End();
}

void Form1::NewRC_Click() {
    // From here on a failing step is skipped.
    // The old program hid the card's tables so that the next card would not be mixed with
    // them; a Linux file has no hidden attribute, so hiding has no equivalent here. What the
    // companion program needs is tables it may replace: their read-only state is cleared.
    for (const char* table : kCardTables) {
        vb::skip([&] {
            const std::filesystem::path file =
                paths().cardFile(model::CardFolder::TrackMasterFiles, table);
            std::error_code error;  // a missing table is skipped
            std::filesystem::permissions(file, std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add, error);
        });
    }
    vb::skip([&] { files().Close(); });

    if (!services().shell.startProgram(kCardPrep, {})) {
        // Ending now would leave the user with neither program: stay open and say why.
        services().dialogs.MsgBox(
            "The companion program CardPrep could not be started (it is looked for on the "
            "PATH), so Trotwise stays open.",
            forms::kOKOnly | forms::kExclamation);
        return;
    }
    Unload();
    if (!programEnded()) End();
}

void Form1::MainScreen_Click() {
    MSFlexGrid1(28).Clear();
    MSFlexGrid1(28).Visible = false;
    RestoreMainScreen();
}

void Form1::RestoreMainScreen() {
    Frame3.Visible = true;
    Frame6.Visible = true;
    Print2.Visible = false;
    Caption = "Trotwise Professional Version";
    MSFlexGrid3.Visible = false;
    MSFlexGrid4.Visible = false;
    Height = model::kWindowHeight;
    Width = model::kMainWindowWidth;
    // Visibility only: items that a Start run or a recall disabled stay disabled.
    for (forms::Menu* menu : {&File, &Tools, &Help, &Navigation, &NewRC, &RecallRaceCard,
                              &ViewCondensedProgram, &ViewSummary, &PrintCondensedProgram, &CloseRC,
                              &SelectionResults, &VUZ, &AutoRecord, &Reset})
        menu->Visible = true;
    PrintSummary.Visible = false;
    MainScreen.Visible = false;
    Frame4.Visible = false;
    MSFlexGrid1(0).Clear();
    MSFlexGrid1(0).Visible = false;
}

void Form1::About_Click() {
    FontSize = 14;
    services().dialogs.MsgBox(
        "Trotwise Professional\n"
        "Harness racing handicapping\n\n"
        "Copyright (c) 2019 The Trotwise Authors.\n"
        "All rights reserved.\n\n"
        "Contact: support@trotwise.example",
        forms::kOKOnly | forms::kInformation, "Trotwise");
}

void Form1::Version_Click() {
    services().dialogs.MsgBox("Trotwise Professional v3.1", forms::kOKOnly);
}

void Form1::ResetCardDisplay() {
    // Nothing calls this: it brings the window back to the state of a fresh start without a
    // card. A failing step is skipped.
    using vb::skip;
    skip([&] { files().Close(); });
    skip([&] {
        for (int k = 0; k <= 20; ++k) MSFlexGrid2(k).Clear();
        for (int k = 0; k <= 24; ++k) MSFlexGrid1(k).Clear();
    });
    Command1.Enabled = true;
    Command1.Caption = "Start";
    skip([&] {
        for (int k = 0; k <= model::kLastRace; ++k) MSFlexGrid1(k).Visible = false;
    });
    skip([&] {
        for (int k = 0; k <= 3; ++k) Text56(k).Text = "";
    });
    Label3.Caption = LetterCardCount > 0 ? "1A" : "1";
    skip([&] {
        for (int k = 0; k <= model::kLastRace; ++k) {
            Command2(k).Visible = false;
            Command2(k).Enabled = true;
        }
    });
    // The old program unloaded and reloaded its window here. Unloading ends the program, so
    // the reload is done in place: the card's members become those of a new window, and the
    // load handler lays out the screen, erases the tables and prepares race 1.
    static_cast<model::RaceCardModel&>(*this) = model::RaceCardModel{};
    HeatFinalButton = {};
    skip([&] { Form_Load(); });
    // Today's track (Label1) is looked up in the track table again.
    skip([&] { TrackData(); });
}

}  // namespace app
