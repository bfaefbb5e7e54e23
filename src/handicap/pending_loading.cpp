// Placeholders until the Start run's loading phases land; deleted by their author.
#include "app/Form1.h"
namespace app {
void Form1::Command1_Click() {}
void Form1::StartRun_RaceList() {}
bool Form1::StartRun_TodayTrack() { return true; }
void Form1::StartRun_CardFileName() {}
void Form1::StartRun_RaceTracks() {}
void Form1::StartRun_FirstRaceHeader() {}
void Form1::StartRun_Drivers() {}
void Form1::StartRun_Trainers() {}
void Form1::StartRun_Entries() {}
void Form1::StartRun_FirstHeading() {}
void Form1::TrackData() {}
void Form1::Tracks() {}
void Form1::WriteDriverRatingsList() {}
}  // namespace app
