// The re-import of a recalled card's results file.

#include "app/Form1.h"

namespace app {

void Form1::AutoRecord2() {}

}  // namespace app
