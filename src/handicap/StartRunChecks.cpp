// The checks the Start run makes before anything changes, and the list of unwritten files it
// shows at its end. Bad input never passes in silence: a card whose tables cannot be used,
// whose date cannot be read or whose entries belong to none of its races is refused with a
// message that says what is wrong; a card whose entry table names races the card does not
// have is run without those entries after the user is told of them; a card without a usable
// track table is run only when the user chooses to; a card with more races than the model
// holds is run after the user is told which races are left out. A good card meets none of
// these boxes.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/Form1.h"
#include "data/DbfError.h"
#include "data/TableFile.h"
#include "handicap/CardRaces.h"
#include "model/CardLimits.h"
#include "model/CardName.h"
#include "vb/Date.h"
#include "vb/Error.h"
#include "vb/Number.h"

namespace app {

namespace {

using handicap::fieldNumber;

constexpr std::string_view kRefused = "\nThe card cannot be handicapped.";

// Whether the run can do without a table that is missing or holds no record.
enum class Needed { Always, UnlessMissingOrEmpty };

// What is wrong with a card table, as a line of the refusal ("" when it can be used).
std::string tableFault(const data::DataControl& table, std::string_view what,
                       Needed needed = Needed::Always) {
    const std::string name = "The " + std::string(what);
    if (const auto& error = table.openError()) {
        switch (error->kind()) {
            case data::DbfError::Kind::Damaged:
                return name + " is damaged: " + error->reason() + ".\n";
            case data::DbfError::Kind::Unreadable:
                return name + " cannot be read (" + error->reason() + ").\n";
            case data::DbfError::Kind::Missing:
                break;
        }
    }
    if (table.RecordCount() == 0 && needed == Needed::Always)
        return name + " is missing or empty.\n";
    return {};
}

// Field `field` of record `record` (from 1) as the file stores it, without the blanks or NULs
// that pad it and with control characters shown as "?": what a message quotes of a field
// that may hold no value of its type (a number field holding "X*" reads as empty).
std::string storedText(const data::DataControl& table, long record, std::size_t field) {
    std::string_view bytes = table.table().raw(static_cast<std::size_t>(record - 1), field);
    const auto isPad = [](char c) { return c == ' ' || c == '\0'; };
    while (!bytes.empty() && isPad(bytes.front())) bytes.remove_prefix(1);
    while (!bytes.empty() && isPad(bytes.back())) bytes.remove_suffix(1);
    return model::controlCharactersShown(bytes);
}

// Whether an entry's post gives it one of the posts a race shows (post 99 is entry 0, which
// no race shows).
bool isShownPost(double post) {
    return post >= model::kFirstEntry - 0.5 && post <= model::kLastEntry + 0.5 &&
           vb::CInt(post) >= model::kFirstEntry;
}

// The file of a card table, for a message.
std::filesystem::path tableFile(const model::Paths& paths, std::string_view table) {
    const std::filesystem::path folder = paths.cardFolder(model::CardFolder::TrackMasterFiles);
    try {
        return data::findTableFile(folder, table);
    } catch (const data::DbfError&) {
        return folder / (std::string(table) + ".DBF");
    }
}

}  // namespace

bool Form1::StartRun_CardTablesReady() {
    std::string faults =
        tableFault(Data4, "race table RACESHR") + tableFault(Data1, "running-line table RUNLINHR");
    // A rating run reads the entries and the drivers too; without them it would write empty
    // sheets over good ones, or rate with blank drivers. It reads the trainers as well: a card
    // without a trainer table is run with blank trainers, but a damaged one is not read.
    if (Command1.Caption != "View Races")
        faults += tableFault(Data3, "entry table HORSEHR") +
                  tableFault(Data2, "driver table DRIVERHR") +
                  tableFault(Data7, "trainer table TRAINRHR", Needed::UnlessMissingOrEmpty);
    if (faults.empty()) return true;
    services().dialogs.MsgBox(faults + std::string(kRefused), forms::kExclamation);
    return false;
}

bool Form1::StartRun_CardDateReadable() {
    // The card date names the card and its files: the first race record's BULLETDATE, eight
    // digits year, month, day of a real date.
    const auto field = Data4.table().findField("BULLETDATE");
    std::string date;
    const bool read =
        field && vb::skip([&] { date = Data4.cell(1, static_cast<long>(*field) + 1); });
    if (read && vb::skip([&] { vb::DayNumber(date); })) return true;

    std::string fault = "The card date (field BULLETDATE of the race table RACESHR) ";
    if (!field)
        fault = "The race table RACESHR has no card date (field BULLETDATE).";
    else if (date.empty())
        fault += "is empty.";
    else
        fault += "is not a date: \"" + date + "\".";
    services().dialogs.MsgBox(fault + "\n" + std::string(kRefused), forms::kExclamation);
    return false;
}

bool Form1::StartRun_EntriesPlaced() {
    // An entry is placed when the run gives it a race of the card and its post is one a race
    // shows, as the run stores it.
    const handicap::CardRaces races = StartRun_CardRaces();
    const auto raceField = Data3.table().findField("RACE");
    const auto postField = Data3.table().findField("PP");
    for (long record = 1; record <= Data3.RecordCount(); ++record)
        if (races.raceOf(fieldNumber(Data3, record, raceField).value_or(0)) &&
            isShownPost(fieldNumber(Data3, record, postField).value_or(0)))
            return true;

    services().dialogs.MsgBox(
        "The entry table HORSEHR places no entry in any race of the card: none of its records "
        "gives a race of the card's running lines (field RACE) and a post from " +
            std::to_string(model::kFirstEntry) + " to " + std::to_string(model::kLastEntry) +
            " (field PP).\n" + tableFile(paths(), "HORSEHR").string() + "\n" +
            std::string(kRefused),
        forms::kExclamation);
    return false;
}

void Form1::StartRun_EntriesLeftOut() {
    runEntryLeftOut_.clear();
    // Without a race field there is nothing to judge by, and no record is left out.
    const auto raceField = Data3.table().findField("RACE");
    if (!raceField) return;
    const handicap::CardRaces races = StartRun_CardRaces();

    runEntryLeftOut_.assign(static_cast<std::size_t>(Data3.RecordCount()), false);
    long count = 0;
    std::string firstRace;
    for (long record = 1; record <= Data3.RecordCount(); ++record) {
        if (!races.leavesOut(fieldNumber(Data3, record, raceField).value_or(0))) continue;
        runEntryLeftOut_[static_cast<std::size_t>(record - 1)] = true;
        if (count++ == 0) firstRace = storedText(Data3, record, *raceField);
    }
    if (count == 0) return;

    const std::string shown = "\"" + firstRace + "\"";
    const std::string records =
        count == 1
            ? "1 record whose race (field RACE) is no race of the race table RACESHR: " + shown +
                  ". It is left out: it gets no row, no rating and no pick."
            : std::to_string(count) +
                  " records whose race (field RACE) is no race of the race table RACESHR; the "
                  "first of them gives the race " +
                  shown + ". They are left out: none of them gets a row, a rating or a pick.";
    services().dialogs.MsgBox(
        "The entry table HORSEHR holds " + records + "\n" + tableFile(paths(), "HORSEHR").string(),
        forms::kOKOnly | forms::kExclamation);
}

bool Form1::StartRun_EntryLeftOut(long record) const {
    return record >= 1 && static_cast<std::size_t>(record) <= runEntryLeftOut_.size() &&
           runEntryLeftOut_[static_cast<std::size_t>(record - 1)];
}

void Form1::StartRun_RaceCountNotice() {
    // The card's races as the run numbers them, up to its last running line of a race the
    // race table holds (a line of a race without a record is a bad line, not a race).
    const int races = StartRun_CardRaces().last;
    if (races <= model::kLastRace) return;

    const std::string count = std::to_string(races);
    services().dialogs.MsgBox("The card has " + count + " races; races " +
                                  std::to_string(model::kLastRace + 1) + " to " + count +
                                  " are not handicapped.",
                              forms::kOKOnly | forms::kExclamation);
}

void Form1::ReportUnwrittenFiles() {
    const std::vector<vb::WriteFailure> failures = files().TakeWriteFailures();
    if (failures.empty()) return;
    services().dialogs.MsgBox(
        "These files could not be written; an earlier copy of each stays "
        "as it was:\n\n" +
            vb::FileSlots::DescribeWriteFailures(failures),
        forms::kOKOnly | forms::kExclamation);
}

}  // namespace app
