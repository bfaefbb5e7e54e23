// The events of File > Save, Close Race Card and Recall Race Card, and the recall picker's lists.

#include "app/Form1.h"

namespace app {

void Form1::bindRaceCardEvents() {
    Save.onClick = [this] { Save_Click(); };
    CloseRC.onClick = [this] { CloseRC_Click(); };
    RecallRaceCard.onClick = [this] { RecallRaceCard_Click(); };
    Drive1.onChange = [this] { Drive1_Change(); };
    Dir1.onChange = [this] { Dir1_Change(); };
    File1.onClick = [this] { File1_Click(); };
}

}  // namespace app
