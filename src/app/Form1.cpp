// The main window's construction: its control arrays, the boxes bound to the card's tables
// and the binding of every event to its handler. The designed layout is in Form1Layout.cpp.

#include "app/Form1.h"

#include <initializer_list>
#include <memory>

#include "handicap/RunLineRecord.h"
#include "model/CardLimits.h"

namespace app {

Form1::Form1(const model::Paths& paths, const forms::Services& services)
    : forms::Form("Form1"),
      paths_(paths),
      services_(services),
      runLine_(std::make_unique<handicap::RunLineRecord>()) {
    // Control arrays, element by element, in their containers. Markers are made after the race
    // buttons so that a shown marker lies over its button.
    Command2.createRange(0, model::kLastRace, Frame3);
    Check1.createRange(0, model::kLastRace, Frame3);
    MSFlexGrid2.createRange(0, model::kLastRace, *this);
    MSFlexGrid1.createRange(0, 28, *this);
    Command11.create(0, Frame6);
    Command4.createRange(0, model::kLastEntry, Frame6);
    Command9.createRange(model::kFirstEntry, model::kLastEntry, Frame6);
    Option1.createRange(model::kFirstEntry, model::kLastEntry, Frame6);
    Text56.createRange(0, 7, *this);
    Command3.createRange(0, 13, Frame8);
    Label4.createRange(0, 3, Frame7);
    Text57.createRange(0, 12, Frame7);
    // The arrays are made after every single control, so the controls that lie over the
    // grids when they are shown (the driver pick list, the line buttons, the recall picker,
    // the Record frame, the track list) are brought in front of them again.
    for (forms::Control* over : std::initializer_list<forms::Control*>{
             &List2, &Frame8, &Drive1, &Dir1, &File1, &Frame4, &Frame9})
        over->ZOrder(0);

    layOutControls();
    bindDataFields();
    bindEvents();
}

// Defined here, where the Start run's private state is a complete type.
Form1::~Form1() = default;

void Form1::bindDataFields() {
    auto box = [](forms::TextBox& b) { return [&b](const std::string& t) { b.Text = t; }; };
    auto label = [](forms::Label& l) { return [&l](const std::string& t) { l.Caption = t; }; };

    Data4.bind("RACE", box(Text67));
    Data4.bind("RACE", box(Text62));
    Data4.bind("CARD_ID", box(Text69));
    Data4.bind("TRACK", box(Text68));
    Data4.bind("PURSE", box(Text38));
    Data4.bind("RACETEXT1", box(Text42));
    Data4.bind("TODAYS_CR", box(Text54));
    Data4.bind("RACEWAGERS", box(Text55));
    Data4.bind("POSTTIME", box(Text58));
    Data4.bind("GAIT", box(Text59));
    Data4.bind("DISTANCE", box(Text64));
    Data4.bind("TRACK", label(Label1));
    Data4.bind("BULLETDATE", label(Label8));
    Data4.bind("PURSE", label(Label5));
    Data4.bind("RACETEXT1", label(Label6));
    Data4.bind("TODAYS_CR", label(Label7));
    Data4.bind("RACEWAGERS", label(Label9));
    Data4.bind("DISTANCE", label(Label19));

    Data1.bind("TODAYSRACE", box(Text63));
    Data1.bind("TODAYSRACE", box(Text35));
    Data1.bind("DN", box(Text31));
    Data1.bind("TRACK", box(Text2));
    Data1.bind("CALL_ST_PO", box(Text25));
    Data1.bind("CALL_FN_PO", box(Text26));
    Data1.bind("HRSE_TM_4Q", box(Text27));
    Data1.bind("DIST_MILES", box(Text65));

    Data2.bind("DRIVERNAME", box(Text32));
    Data2.bind("DRS_UDR", box(Text61));
    Data7.bind("TRAINNAME", box(Text71));

    Data3.bind("RACE", box(Text41));
    Data3.bind("PP", box(Text40));
    Data3.bind("PROGRAM", box(Text39));
    Data3.bind("MORN_ODDS", box(Text34));
    Data3.bind("HORSE_NAME", box(Text33));
    Data3.bind("DN", box(Text60));
    Data3.bind("TN", box(Text72));
}

void Form1::bindEvents() {
    onQueryUnload = [this](int mode) { return Form_QueryUnload(mode); };
    onUnload = [this] { Form_Unload(); };

    Command1.onClick = [this] { Command1_Click(); };
    for (auto& b : Command2) b.onClick = [this, k = b.index()] { Command2_Click(k); };
    Command5.onClick = [this] { Command5_Click(); };
    Command6.onClick = [this] { Command6_Click(); };
    for (auto& t : Text56) t.onChange = [this, k = t.index()] { Text56_Change(k); };
    for (auto& g : MSFlexGrid1) g.onClick = [this, k = g.index()] { MSFlexGrid1_Click(k); };
    for (auto& g : MSFlexGrid2) g.onClick = [this, k = g.index()] { MSFlexGrid2_Click(k); };
    for (auto& g : MSFlexGrid1) g.onScroll = [this, k = g.index()] { MSFlexGrid1_Scroll(k); };
    for (auto& g : MSFlexGrid2) g.onScroll = [this, k = g.index()] { MSFlexGrid2_Scroll(k); };

    NewRC.onClick = [this] { NewRC_Click(); };
    ViewSummary.onClick = [this] { ViewSummary_Click(); };
    Pick3Selections.onClick = [this] { Pick3Selections_Click(); };
    Entries.onClick = [this] { Entries_Click(); };
    ViewCondensedProgram.onClick = [this] { ViewCondensedProgram_Click(); };
    PrintCondensedProgram.onClick = [this] { PrintCondensedProgram_Click(); };
    DriverList.onClick = [this] { DriverList_Click(); };
    Exit_TW.onClick = [this] { Exit_TW_Click(); };
    MainScreen.onClick = [this] { MainScreen_Click(); };
    VUZ.onClick = [this] { VUZ_Click(); };
    NotePad.onClick = [this] { NotePad_Click(); };
    Reset.onClick = [this] { Reset_Click(); };
    TWR.onClick = [this] { TWR_Click(); };
    RTN.onClick = [this] { RTN_Click(); };
    USTA.onClick = [this] { USTA_Click(); };
    Weather.onClick = [this] { Weather_Click(); };
    Diagnostic.onClick = [this] { Diagnostic_Click(); };
    TestResults.onClick = [this] { TestResults_Click(); };
    VHeat.onClick = [this] { VHeat_Click(); };
    ArchivesEditor.onClick = [this] { ArchivesEditor_Click(); };
    TrackEditor.onClick = [this] { TrackEditor_Click(); };
    EXE.onClick = [this] { EXE_Click(); };
    PrintSummary.onClick = [this] { PrintSummary_Click(); };
    About.onClick = [this] { About_Click(); };
    Version.onClick = [this] { Version_Click(); };

    bindRaceCardEvents();
    bindEditingEvents();
    bindResultsEvents();
    bindSummaryEvents();
    bindProfileEvents();
}

void Form1::End() {
    files_.Close();
    programEnded_ = true;
    if (onEndProgram) onEndProgram();
}

}  // namespace app
