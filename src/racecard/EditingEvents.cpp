// The events of the scratch buttons, the driver pick list, the entry and line buttons and Edit.

#include "app/Form1.h"

namespace app {

void Form1::bindEditingEvents() {}

}  // namespace app
