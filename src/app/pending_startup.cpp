// Placeholders until start-up and grid presentation land; deleted by their author.
#include "app/Form1.h"
namespace app {
void Form1::layOutControls() {}
void Form1::Form_Load() {}
void Form1::MSFlex2() {}
void Form1::Fonts() {}
void Form1::FlexGrid1() {}
void Form1::Colors() {}
}  // namespace app
