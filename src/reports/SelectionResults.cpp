// Navigation > Selections & Results Summary: the command as a whole, the summary view it
// turns the window into, the emptying of the report file and the recorded-card check that
// decides whether Record may be pressed.
//
// The command shows no message, unless the report cannot be written: then one message names
// it and why. After the first window changes every failing step is skipped and the next one
// runs; a value such a step would have produced keeps what it held.

#include <algorithm>
#include <string>

#include "app/Form1.h"
#include "model/CardLimits.h"
#include "model/WindowSize.h"
#include "reports/SummaryColumns.h"
#include "vb/Error.h"
#include "vb/Files.h"
#include "vb/Text.h"

namespace app {

namespace {

constexpr const char* kReportFile = "Todays Results.txt";
constexpr int kReportSlot = 8;

}  // namespace

int Form1::SummaryRaceCount() const {
    return std::clamp<int>(RaceCount, 0, model::kLastRace);
}

void Form1::SelectionResults_Click() {
    if (!SummaryView_SetUp()) return;
    // A report that cannot be written is named at the end; the earlier report stays whole.
    files().TakeWriteFailures();

    using vb::skip;
    SummaryView_Menus();
    SummaryReport_Open();
    SummaryPayoffTotal.fill(0);
    Command8.Enabled = true;

    if (CurrentRace < 1)
        CurrentRace = 1;
    else if (CurrentRace > RaceCount + RaceOffset)
        CurrentRace = RaceCount;

    Frame6.Visible = false;
    Frame3.Visible = false;
    S1Wins = 0;
    S2Wins = 0;
    S3Wins = 0;
    S4Wins = 0;

    SummaryRecordedCardCheck();
    // What the boxes of the race on screen hold reaches the race's tables before scoring.
    skip([&] { Get_Textbox_Data(); });

    skip([&] { SummaryGrid_LayOut(); });
    skip([&] { SummaryGrid_Fill(); });
    MainScreen.Visible = true;
    SelectionResults.Visible = false;
    skip([&] { SummaryGrid_TrimPayoffs(); });

    skip([&] { SummaryScore_WinPlaceShow(); });
    skip([&] { SummaryScore_Exotics(); });
    skip([&] { SummaryTotals(); });
    skip([&] { SummaryReport_Write(); });
    skip([&] { SummaryReport_CountSuperRaces(); });

    // Closing puts the whole report on disk before the command returns.
    skip([&] { files().Close(kReportSlot); });
    ReportUnwrittenFiles();
}

bool Form1::SummaryView_SetUp() {
    // A failure here ends the command quietly, leaving the window as far as it got.
    try {
        Pick3Selections.Enabled = true;
        MSFlexGrid1(28).Visible = false;
        Pick3Results.Visible = true;
        Frame6.Visible = true;  // hidden again once CurrentRace is bounded
        Caption = "Selection & Results Summary";
        MSFlexGrid3.Visible = false;
        MSFlexGrid4.Visible = false;
        Width = model::kSummaryWindowWidth;
        Height = model::kWindowHeight;
        PrintSummary.Visible = true;
    } catch (const vb::Error&) {
        return false;
    }
    return true;
}

void Form1::SummaryView_Menus() {
    vb::skip([&] { Frame4.Caption = SummaryFrameCaption(); });
    PrintSummary.Visible = true;
    File.Visible = true;
    for (forms::Menu* item : {&NewRC, &RecallRaceCard, &ViewCondensedProgram, &ViewSummary,
                              &PrintCondensedProgram, &CloseRC, &VUZ, &AutoRecord, &Reset})
        item->Visible = false;
    NotePad.Visible = true;
}

std::string Form1::SummaryFrameCaption() const {
    const long underscore = vb::InStr(CardFileName, "_");
    const std::string track = underscore > 0 ? vb::Left(CardFileName, underscore - 1) : "";
    // The date digits end where the extension begins: ".pmd", or ".pmd2" for a card not yet
    // saved after a run whose races start above the race table's first race.
    const long extension = CardFileName.ends_with(".pmd2") ? 5 : 4;
    const long length = vb::Len(CardFileName);
    const std::string digits =
        length > extension ? vb::Right(vb::Left(CardFileName, length - extension), 8) : "";
    const std::string month = vb::Mid(digits, 5, 2);
    const std::string day = vb::Right(digits, 2);
    const std::string year = vb::Left(digits, 4);
    return track + " " + month + "-" + day + "-" + year;
}

void Form1::SummaryReport_Open() {
    using vb::skip;
    const std::filesystem::path report = paths().workFile(kReportFile);
    skip([&] { files().Close(kReportSlot); });
    skip([&] { files().Open(report, vb::OpenMode::Append, kReportSlot); });
    skip([&] { files().Close(kReportSlot); });
    skip([&] { files().Open(report, vb::OpenMode::Output, kReportSlot); });
}

void Form1::SummaryRecordedCardCheck() {
    // A card that a stopped Record left in one archive only is completed in the other first.
    CompleteInterruptedRecord();
    if (ResultsArchiveHoldsCard()) Command8.Enabled = false;
}

}  // namespace app
