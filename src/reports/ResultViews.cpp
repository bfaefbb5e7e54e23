// What the three result views (the summary, the betting profile, the tracks profile) share: each
// replaces the main screen with its grid, which lies in front of the main screen's grids, boxes
// and frames while it is shown.

#include "app/Form1.h"

namespace app {

void Form1::BringViewInFront(forms::FlexGrid& grid) {
    grid.ZOrder(0);
    // The track list may be opened over any view: it stays in front of the view's grid.
    Frame9.ZOrder(0);
}

}  // namespace app
