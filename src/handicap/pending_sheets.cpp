// Placeholders until the card's sheets land; deleted by their author.
#include "app/Form1.h"
namespace app {
void Form1::SelectionSheet() {}
void Form1::KeyHorses() {}
void Form1::Condensed_PPP() {}
void Form1::PrintCondensedProgram_Click() {}
void Form1::Entries_Click() {}
}  // namespace app
