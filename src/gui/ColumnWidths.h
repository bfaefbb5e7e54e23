#pragma once
// How the columns of a grid on the screen make room for their texts (widths in pixels, one
// per column, as the grid's own widths give them). A column whose longest text does not fit
// is widened, first as far as that text needs drawn as narrow as a text is drawn, so that
// nothing is cut, then as far as it needs drawn as it is:
// - a grid that keeps its width takes those pixels from its columns with room to spare, those
//   with the most room first, each keeping the width that its own longest text needs drawn
//   whole with its ordinary margins (a column without text lends nothing); so the columns
//   still end where the program laid them out, and what stands beside the grid stays beside
//   it;
// - a grid that widens to its texts grows instead: the columns that the view does not show
//   whole take their texts' whole widths (the grid scrolls to them anyway), those it shows
//   take what their texts need drawn narrowest and share the room beside the columns for the
//   rest.
// Where the pixels at hand are fewer than the columns lack, each column gets a share by what
// it lacks.

#include <vector>

namespace gui {

// What a column's longest text needs (pixels): `least` drawn narrowest, `whole` drawn as it
// is (both with the narrow margins), and `kept`, the width a column keeps when it lends room.
// All 0 for a column that holds no text or is hidden.
struct ColumnText {
    int least = 0;
    int whole = 0;
    int kept = 0;
};

// `widths` of a grid that keeps its width, with `texts`, one per column.
void lendRoomToTexts(std::vector<int>& widths, const std::vector<ColumnText>& texts);

// `widths` of a grid that widens to its texts, with `texts`, one per column, shown in a view
// `viewWidth` pixels wide that scrolls across columns 0 to `used` - 1.
void widenToTexts(std::vector<int>& widths, const std::vector<ColumnText>& texts, int used,
                  int viewWidth);

}  // namespace gui
