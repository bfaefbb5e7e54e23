// Placeholders until the boxes of the shown race land; deleted by their author.
#include "app/Form1.h"
namespace app {
void Form1::Get_Textbox_Data() {}
void Form1::DeadHeat() {}
void Form1::TEXT_56() {}
void Form1::Text56_Change(int) {}
void Form1::ClearLastIndex() {}
}  // namespace app
