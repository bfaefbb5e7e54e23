// Choosing another past line for an entry of the race on screen: with the entry's lines open in
// the detail grid, the line button Command3(k) beside a line, or the race editor's "Edit"
// button Command7 and the line's number, makes that line the entry's rated line. The line is
// read from the race's past-line grid, whose row number is the line's number: its rating
// becomes the entry's power rating, CommandThree rewrites the entry's race-grid row from it,
// and the race's picks are chosen again. Command3(0) ("X") closes the detail.
//
// Every number read from the detail grid, the past-line grid or the reply is checked before
// it is used: a line outside the race's grid, or one whose entry column names no entry of the
// race, changes nothing. A line rated as unrated (a rating that is not a number) rates its
// entry "99.9", as an unrated entry is rated everywhere else.
//
// A scratched entry (its program number among the race's refunds) stays out of the race: a
// line chosen for it changes nothing, and a message says so. A removed entry may be given a
// line: that undoes the removal, and the entry is back in the race with the line's rating.

#include <cmath>
#include <optional>
#include <string>

#include "app/Form1.h"
#include "model/CardLimits.h"
#include "racecard/RaceGridColumns.h"
#include "vb/Error.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app {

namespace {

constexpr int kDetailGrid = 25;
constexpr int kLastLineButton = 13;
constexpr int kLastDetailLine = 15;

// Past-line grid columns.
constexpr int kEntryColumn = 4;
constexpr int kTrackColumn = 7;
constexpr int kRatingColumn = 38;
constexpr int kLineColumn = 39;

// Race-grid columns.
constexpr int kGridDriverColumn = 30;
constexpr int kGridUdrColumn = 31;

// A number as a 16-bit whole number (halves to even); none outside the 16-bit range.
std::optional<std::int16_t> wholeNumber(double value) {
    std::optional<std::int16_t> number;
    vb::skip([&] { number = vb::CInt(value); });
    return number;
}

}  // namespace

void Form1::Command3_Click(int Index) {
    if (Index == 0) {
        // The detail keeps its lines: the race editor still reads them.
        CloseEntryDetail(false);
        return;
    }
    if (Index < 1 || Index > kLastLineButton) return;
    const auto line = wholeNumber(vb::Val(MSFlexGrid1(kDetailGrid).cellText(Index, kLineColumn)));
    SelectedLine = line.value_or(0);
    if (SelectedLine <= 0) return;
    ApplySelectedLine();
}

void Form1::Command7_Click() {
    ProfileFilter = services().dialogs.InputBox("Enter Line Number of the selected race: ",
                                                "Trotwise Race Editor");
    const double reply = vb::Val(ProfileFilter);

    // The lines the detail grid shows: from the number of its first line, as many as it holds.
    const forms::FlexGrid& detail = MSFlexGrid1(kDetailGrid);
    const double first = vb::Val(detail.cellText(1, kLineColumn));
    int count = 0;
    for (int row = 1; row <= kLastDetailLine; ++row)
        if (vb::Val(detail.cellText(row, kLineColumn)) > 0) ++count;
    const double last = first + count - 1;

    const auto line = wholeNumber(reply);
    if (line && *line <= 0) {
        SelectedLine = *line;
        return;
    }
    if (!line || *line < first || *line > last) {
        services().dialogs.MsgBox("Line Number is incorrect.  Enter a Line Number between " +
                                  vb::CStr(first) + " and " + vb::CStr(last));
        SelectedLine = 0;
        return;
    }
    SelectedLine = *line;
    ApplySelectedLine();
}

void Form1::ApplySelectedLine() {
    const int race = ShownRace;
    if (race < model::kFirstRace || race > model::kLastRace) return;
    const forms::FlexGrid& lines = MSFlexGrid1(race);
    if (SelectedLine < 1 || SelectedLine >= lines.rows()) return;
    const auto entry = wholeNumber(vb::Val(lines.TextMatrix(SelectedLine, kEntryColumn)));
    if (!entry || *entry < model::kFirstEntry || *entry > model::kLastEntry) return;
    if (HorseName(race, *entry).str().empty()) return;
    if (EntryScratched(race, *entry)) {
        services().dialogs.MsgBox("Program Number " + ProgramNo(race, *entry).str() + "...   " +
                                      vb::RTrim(HorseName(race, *entry).str()) +
                                      " has been scratched: it cannot be given another line.",
                                  forms::kOKOnly | forms::kExclamation, "Trotwise Race Editor");
        return;
    }

    CurrentRace = static_cast<std::int16_t>(race);
    EntryIndex = *entry;
    const std::string& rating = lines.TextMatrix(SelectedLine, kRatingColumn);
    PowerRating(race, EntryIndex) = vb::IsNumeric(rating) ? rating : std::string("99.9");
    // A removed entry given a line is back in the race.
    EntryRemoved(race, EntryIndex) = false;
    // The sheets the choice cannot rewrite are listed at its end.
    files().TakeWriteFailures();
    CommandThree();
    ReRankShownRace();
    ReportUnwrittenFiles();
}

void Form1::CommandThree() {
    const int race = CurrentRace;
    const int e = EntryIndex;
    forms::FlexGrid& grid = MSFlexGrid2(race);
    const forms::FlexGrid& lines = MSFlexGrid1(race);
    const int line = SelectedLine;

    grid.TextMatrix(e, 0) = HorseName(race, e).str();
    grid.Row = e;
    grid.Col = 1;
    grid.CellAlignment = forms::kFlexAlignRightCenter;
    MorningLine(race, e) = vb::LTrim(vb::RTrim(MorningLine(race, e)));
    grid.TextMatrix(e, 1) = MorningLine(race, e).str();
    grid.TextMatrix(e, 2) = ProgramNo(race, e).str();
    grid.TextMatrix(e, 4) = lines.TextMatrix(line, kTrackColumn);
    for (int c = 5; c <= 29; ++c) grid.TextMatrix(e, c) = lines.TextMatrix(line, c + 5);
    // The entry's rating as it now stands ("99.9" for an unrated line), so that a save, which
    // takes the ratings back from this column, keeps it.
    grid.TextMatrix(e, racecard::kPowerRatingColumn) = PowerRating(race, e);
    // Today's driver: the one a saved card or a driver change holds, else the Start run's.
    const std::string todays = TodaysDriver(race, e).str();
    grid.TextMatrix(e, kGridDriverColumn) =
        vb::Trim(todays).empty() ? HorseDriver(race, e) : todays;
    grid.TextMatrix(e, kGridUdrColumn) = HorseDriverUDR(race, e);
    // The rating is shown once, in "PR". A copy in a column after it, one without a caption
    // that neither a save nor a recall reads, would only make the grid scroll past "PR".
}

}  // namespace app
