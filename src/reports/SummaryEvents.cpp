// The events of Navigation > Selections & Results Summary.

#include "app/Form1.h"

namespace app {

void Form1::bindSummaryEvents() {
    SelectionResults.onClick = [this] { SelectionResults_Click(); };
}

}  // namespace app
