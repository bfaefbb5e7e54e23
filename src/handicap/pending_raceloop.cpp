// Placeholders until the race loop and the end of the Start run land; deleted by their author.
#include "app/Form1.h"
namespace app {
void Form1::StartRun_RaceLoop() {}
void Form1::StartRun_Finish() {}
}  // namespace app
