// The step of the running-line loop that follows the running lines from one horse to the
// next: it moves the entry table onto the line's entry and, at a change of race, the race
// table onto the line's race, takes over the new race's header and writes the new entry's
// heading beside its first line in the race's past-line grid.
//
// Both tables are positioned by what the line names, not by one record per call: the entry
// table moves forward to the first record whose race and horse number are the line's, so an
// entry without running lines (a first-time starter) is passed over instead of taking the next
// horse's lines, and the race table moves to the record of the line's race index (position
// index + RaceOffset, from 1), so a race without running lines does not lend its header to the
// next race.
//
// The procedure has no error handling of its own: a failing statement ends it, and the Start
// run goes on after the call.

#include <cstdint>
#include <string>
#include <string_view>

#include "app/Form1.h"
#include "handicap/PastLineGrid.h"
#include "vb/Error.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app {

namespace {

// Position (from 1) of a field of a table, as reading it by name finds it.
long fieldPosition(const data::DataControl& table, std::string_view name) {
    const auto index = table.table().findField(name);
    if (!index)
        vb::raise(vb::ErrorCode::SubscriptOutOfRange,
                  "Item not found in this collection: field " + std::string(name));
    return static_cast<long>(*index) + 1;
}

// Moves a table forward with next record until it stands on record `position` (from 1).
void moveForwardTo(data::DataControl& table, long position) {
    while (table.currentRecord() < position) table.MoveNext();
}

// Moves the race table to its record at `position`; false, with the table where it stood,
// when the table has no such record.
bool moveRaceTableTo(data::DataControl& table, long position) {
    if (position < 1 || position > table.RecordCount()) return false;
    if (table.currentRecord() == 0 || table.currentRecord() > position) table.MoveFirst();
    moveForwardTo(table, position);
    return true;
}

// The record after the entry table's current one whose race and horse number are the line's;
// 0 when no later record is the line's entry.
long entryRecordOf(const data::DataControl& entries, double race, double horse) {
    const long racePosition = fieldPosition(entries, "RACE");
    const long horsePosition = fieldPosition(entries, "HN");
    const long current = entries.currentRecord();
    if (current == 0) return 0;
    for (long record = current + 1; record <= entries.RecordCount(); ++record)
        if (vb::Val(entries.cell(record, racePosition)) == race &&
            vb::Val(entries.cell(record, horsePosition)) == horse)
            return record;
    return 0;
}

}  // namespace

void Form1::ChangeHorseName() {
    FavLastStart = "";
    const double lineRace = vb::Val(Text35.Text.get());

    if (vb::Val(Text41.Text.get()) != lineRace) {
        // A new race: its index, its record, its button, its grid's title and its header.
        LineCounter = 0;
        CurrentRace = vb::CInt(lineRace - RaceOffset);
        const bool onRecord = moveRaceTableTo(Data4, CurrentRace + RaceOffset);
        Command2(CurrentRace).Caption = RaceLabel(CurrentRace);
        Command2(CurrentRace).Visible = true;
        I = 1;
        MSFlexGrid1(CurrentRace).TextMatrix(0, 0) = "RACE " + RaceLabel(CurrentRace);
        if (onRecord) {
            RacePurse(CurrentRace) = Text38.Text.get();
            RaceClassText(CurrentRace) = vb::Left(Text42.Text.get(), model::kKeptConditionsLength);
            RaceConditions(CurrentRace) = Text42.Text.get();
            RaceTodaysCR(CurrentRace) = Text54.Text.get();
            RaceWagering(CurrentRace) = Text55.Text.get();
            RacePostTime(CurrentRace) = Text58.Text.get();
            RaceGait(CurrentRace) = Text59.Text.get();
            RaceDistance(CurrentRace) = Text64.Text.get();
        }
    } else {
        // Within a race CurrentRace and EntryIndex still name the entry being left, whose
        // driver number the loading phase stored already. (After a change of race they name
        // the new race, whose drivers must not be overwritten.)
        HorseDriverNo(CurrentRace, EntryIndex) = vb::CInt(vb::Val(Text60.Text.get()));
    }

    // The line's entry; when no later record is its entry the table moves on to its next
    // record, as far as a card whose tables list the same entries in the same order needs,
    // passing over the records the run leaves out.
    const long entry = entryRecordOf(Data3, lineRace, vb::Val(Data1.field("HN")));
    if (entry > 0) {
        moveForwardTo(Data3, entry);
    } else {
        Data3.MoveNext();
        while (StartRun_EntryLeftOut(Data3.currentRecord())) Data3.MoveNext();
    }

    // The new entry's heading: name beside its first line, driver beside the second, morning
    // line beside the third.
    forms::FlexGrid& grid = MSFlexGrid1(CurrentRace);
    handicap::ensurePastLineRow(grid, CurrentRace, I + 2);
    grid.TextMatrix(I, 0) = Text33.Text.get();
    const std::int16_t driver = vb::CInt(vb::Val(Text60.Text.get()));
    grid.TextMatrix(I + 1, 0) = DriverName(driver) + "   (" + DriverUDR(driver) + ")";
    grid.Row = I + 2;
    grid.Col = 0;
    grid.CellAlignment = forms::kFlexAlignLeftCenter;
    grid.Text = Text34.Text.get();
}

}  // namespace app
