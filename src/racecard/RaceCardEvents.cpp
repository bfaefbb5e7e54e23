// The events of File > Save, Close Race Card and Recall Race Card, and the recall picker's lists.

#include "app/Form1.h"

namespace app {

void Form1::bindRaceCardEvents() {}

}  // namespace app
