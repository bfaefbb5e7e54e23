// Placeholders until the running-line loop and the rating factors land; deleted by their
// author.
#include "app/Form1.h"
namespace app {
void Form1::StartRun_RunLines() {}
void Form1::StartRun_RateLine() {}
void Form1::LastQuarterCalc() {}
void Form1::LengthOfStretch() {}
void Form1::PostPosition() {}
void Form1::Last_PP() {}
void Form1::LeadHorse() {}
void Form1::ParkOuts() {}
void Form1::ParkOutsWind() {}
void Form1::ParkOutsDouble() {}
void Form1::LengthsGained() {}
void Form1::DriverRating() {}
void Form1::WPS() {}
void Form1::Scr_adj() {}
void Form1::ChangeHorseName() {}
void Form1::GetTextboxData2() {}
}  // namespace app
