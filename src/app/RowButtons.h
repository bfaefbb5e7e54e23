#pragma once
// Where the buttons that stand beside grid rows are placed (twips, from the top of their
// frame), one rule for the layout and for the buttons following a scrolled grid:
// - row k of the entry column (scratch, entry and heat-option buttons) beside row k of a
//   race's entries grid, whose rows are as high as the column's rows are apart;
// - line button k beside row k of the detail grid, whose rows are drawn as high as the
//   buttons are apart (button 0, "X", beside the header row).
// `shown` is the row shown in the place of the first scrollable row (the grid's TopRow), so
// the place of a row scrolled out of sight lies above the first place.

namespace app {

inline constexpr int kEntryRowHeight = 320;
inline constexpr int kDetailRowHeight = 300;

constexpr int EntryRowButtonTop(int k, int shown = 1) {
    return 300 + kEntryRowHeight * (k - shown);
}

constexpr int LineButtonTop(int k, int shown = 1) {
    return 100 + kDetailRowHeight * (k - shown + 1);
}

}  // namespace app
