// The events of the betting profiles, the tracks profile and the pick 3-4-5-6 window.

#include "app/Form1.h"

namespace app {

void Form1::bindProfileEvents() {}

}  // namespace app
