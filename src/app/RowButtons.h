#pragma once
// Where the buttons that stand beside grid rows are placed (twips), one rule for the layout
// and for the buttons following a scrolled grid:
// - row k of the entry column (scratch, entry and heat-option buttons) beside row k of a
//   race's entries grid, whose rows are as high as the column's rows are apart;
// - line button k beside row k of the detail grid, whose rows are drawn as high as the
//   buttons are apart (button 0, "X", beside the header row).
// Tops are from the top of the buttons' frame. `shown` is the row shown in the place of the
// first scrollable row (the grid's TopRow), so the place of a row scrolled out of sight lies
// above the first place.
//
// Across, both columns of buttons stand right of their grid's part that must be seen and end
// inside the window: the entry column right of the entries grid's columns through "PR" and
// its border, the line buttons at the window's inside right edge, with the detail grid ending
// where their frame begins, so that its scroll bar lies beside them.

#include "app/EntriesGridColumns.h"
#include "forms/FlexGrid.h"
#include "forms/Form.h"
#include "model/WindowSize.h"

namespace app {

inline constexpr int kEntryRowHeight = 320;
inline constexpr int kDetailRowHeight = 300;

constexpr int EntryRowButtonTop(int k, int shown = 1) {
    return 300 + kEntryRowHeight * (k - shown);
}

constexpr int LineButtonTop(int k, int shown = 1) {
    return 100 + kDetailRowHeight * (k - shown + 1);
}

// The entry column (Frame6), in the window: its scratch buttons Command4 ("X" above them) and
// its entry buttons Command9 ("PPP" above them) side by side, the heat tool's options
// Option1 over the scratch buttons.
inline constexpr int kEntryColumnLeft =
    EntriesColumnsWidth() + 2 * forms::FlexGrid::kSingleBorderWidth;
inline constexpr int kScratchButtonLeft = 0;
inline constexpr int kScratchButtonWidth = 435;
inline constexpr int kHeatOptionLeft = kScratchButtonLeft + 70;
inline constexpr int kEntryButtonLeft = kScratchButtonLeft + kScratchButtonWidth;
inline constexpr int kEntryButtonWidth = 450;
static_assert(kEntryColumnLeft + kEntryButtonLeft + kEntryButtonWidth <=
                  model::kMainWindowWidth - 2 * forms::WindowFrame::kBorder,
              "the entry buttons end inside the main screen's window");

// The line buttons Command3 in their frame (Frame8), which holds them whole, and the frame's
// left edge in a window whose inside is `insideWidth` wide (its ScaleWidth).
inline constexpr int kLineButtonLeft = 50;
inline constexpr int kLineButtonWidth = 425;
inline constexpr int kLineButtonHeight = 300;
inline constexpr int kLineButtonFrameWidth = kLineButtonLeft + kLineButtonWidth;
// Down, the frame holds button 12 whole, level with the last detail row the grid shows; button
// 13 lies below it until the detail is scrolled. The frame stands at kLineButtonFrameTop and
// ends inside the window.
inline constexpr int kLineButtonFrameTop = 6400;
inline constexpr int kLineButtonFrameHeight = LineButtonTop(12) + kLineButtonHeight;
static_assert(kLineButtonFrameTop + kLineButtonFrameHeight <=
                  model::kWindowHeight - forms::WindowFrame::kTitleBar -
                      forms::WindowFrame::kMenuBar - 2 * forms::WindowFrame::kBorder,
              "the line buttons' frame ends inside the main screen's window");
constexpr int LineButtonFrameLeft(int insideWidth) {
    return insideWidth - kLineButtonFrameWidth;
}

}  // namespace app
