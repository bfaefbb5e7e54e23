// Placeholders until race display, navigation, shut-down and viewers land; deleted by their
// author.
#include "app/Form1.h"
namespace app {
// Each handler below has an empty body: whatever its argument, calling it changes no state and
// shows nothing, so a menu item or button that calls it has no effect.
void Form1::ShowRace(int) {}
void Form1::Command2_Click(int) {}
void Form1::Command5_Click() {}
void Form1::Command6_Click() {}
void Form1::MSFlexGrid1_Click(int) {}
void Form1::MSFlexGrid2_Click(int) {}
// Returns false for every argument without looking at it, so each call gives the same answer.
bool Form1::Form_QueryUnload(int) { return false; }
void Form1::Form_Unload() {}
void Form1::Exit_TW_Click() {}
void Form1::NewRC_Click() {}
void Form1::MainScreen_Click() {}
void Form1::About_Click() {}
void Form1::Version_Click() {}
void Form1::ResetCardDisplay() {}
void Form1::ViewSummary_Click() {}
void Form1::Pick3Selections_Click() {}
void Form1::DriverList_Click() {}
void Form1::ViewCondensedProgram_Click() {}
void Form1::NotePad_Click() {}
void Form1::PrintSummary_Click() {}
void Form1::ArchivesEditor_Click() {}
void Form1::TrackEditor_Click() {}
void Form1::EXE_Click() {}
void Form1::Reset_Click() {}
void Form1::VUZ_Click() {}
void Form1::TWR_Click() {}
void Form1::Diagnostic_Click() {}
void Form1::TestResults_Click() {}
void Form1::VHeat_Click() {}
void Form1::RTN_Click() {}
void Form1::USTA_Click() {}
void Form1::Weather_Click() {}
}  // namespace app
