// The events of the results imports of the Tools menu, Record and the heat tool.

#include "app/Form1.h"

namespace app {

void Form1::bindResultsEvents() {}

}  // namespace app
