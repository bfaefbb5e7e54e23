// The events of the results imports of the Tools menu, Record and the heat tool.

#include "app/Form1.h"

namespace app {

void Form1::bindResultsEvents() {
    AutoRecord.onClick = [this] { AutoRecord_Click(); };
    EBET.onClick = [this] { EBET_Click(); };
    HeatTool.onClick = [this] { HeatTool_Click(); };
    Command8.onClick = [this] { Command8_Click(); };
    for (auto& button : Option1) button.onClick = [this, k = button.index()] { Option1_Click(k); };
}

}  // namespace app
