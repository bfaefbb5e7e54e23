// An entry's past lines: the entry button Command9(i) beside row i of the race on screen copies
// the lines of entry i out of the race's past-line grid MSFlexGrid1(race) into the detail grid
// MSFlexGrid1(25) below the entries grid, coloured by how recent they are (light yellow within
// 33 days, cyan within 50), and shows a line button Command3(k) level with each detail row k,
// captioned with the line's number, and the close button Command3(0) ("X"). The buttons follow
// the rows when the detail grid is scrolled; they stand at the window's inside right edge, and
// the detail grid ends where they begin. A newly shown entry's lines are shown from their
// first row and column.
//
// The detail shows at most 15 lines; only the first 13 have a line button (the frame of the
// buttons holds no more). Every filled row of the race's past-line grid is looked at, however
// many lines the race has. The detail belongs to the race on screen: showing another race
// closes it (SetShownRace).

#include <string>

#include "app/Form1.h"
#include "app/RowButtons.h"
#include "forms/Color.h"
#include "model/CardLimits.h"
#include "vb/Error.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app {

namespace {

constexpr int kDetailGrid = 25;
constexpr int kDetailRows = 16;  // the caption row and 15 lines
constexpr int kLastLineButton = 13;

// Past-line grid columns.
constexpr int kEntryColumn = 4;
constexpr int kClassColumn = 11;
constexpr int kRatingColumn = 38;
constexpr int kLineColumn = 39;

constexpr forms::Color kWithin33Days = forms::RGB(255, 255, 100);
constexpr forms::Color kWithin50Days = forms::RGB(0, 255, 255);

}  // namespace

void Form1::Command9_Click(int Index) {
    if (Index < model::kFirstEntry || Index > model::kLastEntry) return;
    const int race = ShownRace;
    if (race < model::kFirstRace || race > model::kLastRace) return;
    forms::FlexGrid& detail = MSFlexGrid1(kDetailGrid);

    detail.Clear();
    detail.Visible = false;
    Frame8.Visible = false;
    DetailEntry = static_cast<std::int16_t>(Index);
    CurrentRace = static_cast<std::int16_t>(race);
    for (int k = 1; k <= kLastLineButton; ++k) Command3(k).Caption = "";
    LastEntryButton = static_cast<std::int16_t>(Index);

    // The line buttons end at the window's inside right edge, so each is seen whole.
    Frame8.Left = LineButtonFrameLeft(ScaleWidth);
    Frame8.Top = kLineButtonFrameTop;
    Frame8.Visible = true;
    // A recalled card: the offset of its running lines' race numbers from its name.
    if (CardMode == "R")
        RaceOffset = static_cast<std::int16_t>(vb::Val(vb::Right(CardFileName, 1)));
    vb::skip([&] { ClearLastIndex(); });

    detail.Clear();
    detail.Left = 0;
    detail.Top = 6500;
    detail.Height = 4000;
    detail.Rows = kDetailRows;
    // A newly shown entry starts at its first line and first column, whatever the lines shown
    // before were scrolled to.
    detail.TopRow = 1;
    detail.LeftCol = 1;

    // The entry's lines, in the order the race's grid holds them.
    const forms::FlexGrid& lines = MSFlexGrid1(race);
    const std::string entry = vb::CStr(static_cast<long>(Index));
    const int recent = RecentLineCount(race, Index);
    const int recent50 = RecentLineCount50(race, Index);
    int n = 0;
    for (int row = 1; row < lines.rows() && n < kDetailRows - 1; ++row) {
        if (lines.TextMatrix(row, kEntryColumn) != entry) continue;
        ++n;
        for (int c = 1; c <= kLineColumn; ++c) {
            if (c == 2) continue;
            detail.Row = n;
            detail.Col = c;
            if (n <= recent)
                detail.CellBackColor = kWithin33Days;
            else if (n <= recent50)
                detail.CellBackColor = kWithin50Days;
            if (c == kClassColumn) detail.CellAlignment = forms::kFlexAlignLeftCenter;
            if (c == kRatingColumn) detail.CellAlignment = forms::kFlexAlignRightCenter;
            detail.TextMatrix(n, c) = lines.TextMatrix(row, c);
        }
    }

    // Captions, widths and the entry's name and driver in the title column. The detail then
    // ends where the line buttons' frame begins, so that its vertical scroll bar lies beside
    // the buttons, not under them.
    vb::skip([&] { FlexGrid1(); });
    detail.Width = Frame8.Left - detail.Left;
    for (int row = 0; row <= 13; ++row) detail.RowHeight(row) = kDetailRowHeight;
    for (int c = 1; c <= kLineColumn; ++c) {
        detail.Row = 0;
        detail.Col = c;
        detail.CellFontName = "Arial Narrow";
        detail.CellFontSize = 9;
        detail.CellFontBold = true;
    }
    detail.Visible = true;
    DetailEntry = static_cast<std::int16_t>(Index);

    // A line button beside each shown line, captioned with the line's number.
    Command3(0).Visible = true;
    for (int k = 1; k <= kLastLineButton; ++k) {
        const double line = vb::Val(detail.TextMatrix(k, kLineColumn).get());
        if (line > 0) Command3(k).Caption = vb::CStr(line);
    }
    PlaceLineButtons();
}

void Form1::PlaceLineButtons() {
    // The detail's rows are as high as the buttons are apart, so button k stands level with
    // row k; rows scrolled under the header take their buttons out of sight with them.
    const forms::FlexGrid& detail = MSFlexGrid1(kDetailGrid);
    const int shown = detail.topRow();
    for (int k = 1; k <= kLastLineButton; ++k) {
        Command3(k).Top = LineButtonTop(k, shown);
        Command3(k).Visible = k >= shown && vb::Val(detail.TextMatrix(k, kLineColumn)) > 0;
    }
}

void Form1::CloseEntryDetail(bool clearLines) {
    forms::FlexGrid& detail = MSFlexGrid1(kDetailGrid);
    detail.Visible = false;
    Frame8.Visible = false;
    DetailEntry = 0;
    if (clearLines) detail.Clear();
}

}  // namespace app
