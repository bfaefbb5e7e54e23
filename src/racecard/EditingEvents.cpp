// The events of the scratch buttons, the driver pick list, the entry and line buttons and Edit.
// (The race-grid click that opens the driver pick list is bound with the other grid clicks.)

#include "app/Form1.h"

namespace app {

void Form1::bindEditingEvents() {
    for (auto& b : Command4) b.onClick = [this, k = b.index()] { Command4_Click(k); };
    List2.onClick = [this] { List2_Click(); };
    for (auto& b : Command9) b.onClick = [this, k = b.index()] { Command9_Click(k); };
    for (auto& b : Command3) b.onClick = [this, k = b.index()] { Command3_Click(k); };
    Command7.onClick = [this] { Command7_Click(); };
}

}  // namespace app
