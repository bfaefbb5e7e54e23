// What the Start run checks before anything changes: a card table that is missing, empty or
// damaged, and a card date that is not a date, refuse the run with one message that says
// what is wrong; a track table that is missing, unreadable or holds no tracks makes the run
// ask whether to go on without it. A refused or stopped run writes nothing: every earlier
// file stays as it was, and Start stays enabled.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "BadInputCard.h"
#include "fixtures/DbfWriter.h"
#include "fixtures/TrackTable.h"
#include "vb/Text.h"

namespace {

namespace fs = std::filesystem;
using badinput::kHint;

// The window as a refused run must leave it: nothing of the card read, nothing written.
void expectNothingChanged(testsupport::WindowHarness& h,
                          const std::map<std::string, std::string>& filesBefore) {
    // The window left by the loading alone: Start enabled with its "Start" caption, no card file
    // name, no races counted, the first race label and first driver name blank, and the first
    // Command9 button disabled, so nothing of the card reached the window.
    app::Form1& w = h.window();
    EXPECT_TRUE(w.Command1.Enabled);
    EXPECT_EQ(w.Command1.Caption.get(), "Start");
    EXPECT_EQ(w.CardFileName, "");
    EXPECT_EQ(w.RaceCount, 0);
    EXPECT_EQ(w.RaceLabel(1), "");
    EXPECT_EQ(w.DriverName(1), "");
    EXPECT_FALSE(w.Command9(1).Enabled);
    // The list of files taken before the click must equal the list after it, so a refused run
    // neither creates nor deletes a file.
    EXPECT_EQ(badinput::filesWritten(h.paths), filesBefore);
    // The list alone would miss a file rewritten in place, so each run file must also still hold
    // the text it held before the click.
    for (const fs::path& file : badinput::runFiles(h.paths))
        EXPECT_TRUE(badinput::holdsEarlierText(file)) << file;
}

// ---- Damaged, missing and empty tables ----

// Record lengths of the small card's tables, from their fields: HORSEHR 1 + 156 = 157 bytes,
// DRIVERHR 1 + 4 + 30 + 5 + 5 + 5 = 50 bytes. The card has 6 entries, 20 drivers and 18
// running lines; a dBase III file ends with one end-of-file byte after its records.
struct TableCase {
    // Used as the test's name, so it must be unique among the cases and made only of letters,
    // digits and underscores.
    std::string name;
    // Run on the tables folder after the card is written; it edits, cuts or removes one or more of
    // the card's tables.
    std::function<void(const fs::path& tables)> damage;
    // The whole of the one message the click must show, closing sentence included.
    std::string prompt;
};
// Googletest calls PrintTo to show a parameter when a case fails; printing the name alone keeps
// the std::function member out of the output.
void PrintTo(const TableCase& c, std::ostream* os) {
    *os << c.name;
}

// Changes the bytes of table `table` in the folder.
std::function<void(const fs::path&)> changeBytes(std::string table,
                                                 std::function<void(std::string&)> change) {
    // The table name and the change are captured by value, so the returned function can run after
    // this call returns. It reads the whole file, lets the change edit the bytes in memory and
    // writes them back over the same file, so the table must already be written when the function
    // runs.
    return [table, change](const fs::path& tables) {
        const fs::path file = tables / (table + ".DBF");
        std::string bytes = testsupport::WindowHarness::readFile(file);
        change(bytes);
        fixtures::writeFileBytes(file, bytes);
    };
}

// Bytes 8 and 9 of a dBase header hold the header length, low byte first. For HORSEHR's 513 bytes
// (0x0201), byte 8 is 0x01 and byte 9 is 0x02, giving 1 | 2 << 8 = 513. Each byte goes through
// unsigned char first, so a byte above 0x7F is not sign-extended.
std::size_t headerLengthOf(const std::string& bytes) {
    return static_cast<unsigned char>(bytes[8]) |
           static_cast<std::size_t>(static_cast<unsigned char>(bytes[9])) << 8;
}

// Table `table` with its header length one byte longer: every record would be read one byte
// off.
std::function<void(const fs::path&)> headerOneByteLonger(std::string table) {
    return changeBytes(std::move(table), [](std::string& b) {
        // Only the header length changes and the record length stays, so the first record would
        // start one byte late. For HORSEHR the stored length goes from 513 to 514, the number the
        // expected message gives.
        fixtures::setU16(b, 8, static_cast<std::uint16_t>(headerLengthOf(b) + 1));
    });
}

// Table `table` with every byte of its records a NUL (the end-of-file byte stays).
std::function<void(const fs::path&)> recordsOfNuls(std::string table) {
    return changeBytes(std::move(table), [](std::string& b) {
        // The records start where the header ends and run up to the last byte, which is the
        // end-of-file byte, so size - 1 - first is the length of all the records. For DRIVERHR,
        // 193 + 20 x 50 + 1 = 1194 bytes: the 1000 bytes from byte 193 on become NULs, and the
        // header and the last byte keep their values.
        const std::size_t first = headerLengthOf(b);
        b.replace(first, b.size() - 1 - first, b.size() - 1 - first, '\0');
    });
}

// A table's bytes made those of the table without records: its count 0, its records gone.
void withoutRecords(std::string& b) {
    // Bytes 4 to 7 hold the record count. With the count at 0, the file cut back to its header and
    // the 0x1A end byte put back, the result is a well-formed table of no records, which the run
    // reports as missing or empty rather than damaged.
    fixtures::setU32(b, 4, 0);
    // The length is read from the header before the cut, so the field descriptions and their end
    // byte stay.
    b.resize(headerLengthOf(b));
    b += '\x1A';
}

// Table `table` whose header counts `counted` of its records: those after them are whole
// records that the count leaves out.
std::function<void(const fs::path&)> headerCounts(std::string table, std::uint32_t counted) {
    // Only the count changes, and every record stays in the file, so whole records follow the
    // counted ones. HORSEHR counted as 1 leaves 5 of its 6 records after the counted one, the
    // numbers in its case's message.
    return changeBytes(std::move(table),
                       [counted](std::string& b) { fixtures::setU32(b, 4, counted); });
}

// Each TableCase below becomes one test of this fixture, which adds nothing to its base.
class UnusableTables : public ::testing::TestWithParam<TableCase> {};

TEST_P(UnusableTables, AreNamedWithWhatIsWrongAndNothingIsWritten) {
    testsupport::WindowHarness h;
    // The card and the standard track table are written before the damage runs, because
    // changeBytes edits a file that already exists. The earlier run files are planted before the
    // window loads.
    badinput::smallCard().writeTo(h.tablesFolder());
    loading::standardTracks().writeTo(h.paths.root());
    // Called through GetParam, so each instantiated case brings its own damage. A case may also
    // remove a file or change two tables.
    GetParam().damage(h.tablesFolder());
    badinput::plantEarlierFiles(h.paths);
    app::Form1& w = h.load();
    // The snapshot is taken after loading, so whatever the loading leaves in the folders is the
    // baseline and only changes made by the click count.
    const auto before = badinput::filesWritten(h.paths);

    // The Start button: expectNothingChanged checks that it still reads "Start" and stays enabled.
    w.Command1_Click();

    // The vector must hold exactly the case's prompt. A second message, such as kHint after a run
    // that went on, fails this line.
    EXPECT_EQ(h.services.dialogs.messagePrompts(), std::vector<std::string>{GetParam().prompt});
    expectNothingChanged(h, before);
}

// The leading newline follows the "\n" that every prompt ends with, so the last sentence stands
// after an empty line, as in "...holds 5.\n\nThe card cannot be handicapped."
const std::string kCannot = "\nThe card cannot be handicapped.";

// The name generator on the last line turns each case's name into the test's name, so a failing
// case is reported by name.
INSTANTIATE_TEST_SUITE_P(Tables, UnusableTables,
                         ::testing::Values(TableCase{"EntriesLastRecordCut",
                                                     changeBytes("HORSEHR",
                                                                 [](std::string& b) {
                                                                     // HORSEHR is header + 6 x 157 + 1 bytes. Cutting 158
                                                                     // bytes removes the end-of-file byte and the whole
                                                                     // sixth record, leaving 5 whole records under a
                                                                     // header that still counts 6.
                                                                     b.resize(b.size() - 158);
                                                                 }),
                                                     "The entry table HORSEHR is damaged: its "
                                                     "header counts 6 records but the file "
                                                     "holds 5.\n" +
                                                         kCannot},
                                           TableCase{"EntriesHeaderCountsMore",
                                                     changeBytes("HORSEHR",
                                                                 [](std::string& b) {
                                                                     // 120 in the record count (bytes 4 to 7) against the
                                                                     // 6 records present gives the two numbers in the
                                                                     // message.
                                                                     fixtures::setU32(b, 4, 120);
                                                                 }),
                                                     "The entry table HORSEHR is damaged: its "
                                                     "header counts 120 records but the "
                                                     "file holds 6.\n" +
                                                         kCannot},
                                           TableCase{"EntriesRecordLengthZero",
                                                     changeBytes("HORSEHR",
                                                                 [](std::string& b) {
                                                                     // Bytes 10 and 11 hold the record length. Here it is
                                                                     // 0 against the 157 bytes that HORSEHR's fields add
                                                                     // up to (1 + 156).
                                                                     fixtures::setU16(b, 10, 0);
                                                                 }),
                                                     "The entry table HORSEHR is damaged: its "
                                                     "header gives a record length of 0 "
                                                     "bytes but its fields take 157.\n" +
                                                         kCannot},
                                           TableCase{
                                               "EntriesMissing",
                                               [](const fs::path& tables) {
                                                   // A removed file gets the same message as a table
                                                   // without records, the next case.
                                                   fs::remove(tables / "HORSEHR.DBF");
                                               },
                                               "The entry table HORSEHR is missing or empty.\n" +
                                                   kCannot},
                                           TableCase{
                                               "EntriesEmpty",
                                               changeBytes("HORSEHR", withoutRecords),
                                               "The entry table HORSEHR is missing or empty.\n" +
                                                   kCannot},
                                           TableCase{"DriversRecordLengthZero",
                                                     changeBytes("DRIVERHR",
                                                                 [](std::string& b) {
                                                                     // The same fault as on the entry table. DRIVERHR's
                                                                     // fields take 1 + 4 + 30 + 5 + 5 + 5 = 50 bytes, the
                                                                     // number the message gives.
                                                                     fixtures::setU16(b, 10, 0);
                                                                 }),
                                                     "The driver table DRIVERHR is damaged: its "
                                                     "header gives a record length of 0 "
                                                     "bytes but its fields take 50.\n" +
                                                         kCannot},
                                           // Header of 32 bytes, five descriptors of 32 and the end
                                           // byte: 193 bytes.
                                           TableCase{
                                               "DriversCutInTheHeader",
                                               changeBytes("DRIVERHR",
                                                           [](std::string& b) { b.resize(100); }),
                                               "The driver table DRIVERHR is damaged: its header "
                                               "length (193 bytes) is longer "
                                               "than the file (100 bytes).\n" +
                                                   kCannot},
                                           TableCase{
                                               "DriversNotATable",
                                               changeBytes("DRIVERHR",
                                                           [](std::string& b) {
                                                               // The first byte of this text is 'N', 0x4E, which is
                                                               // no dBase or FoxPro version byte. The message shows
                                                               // it in hex.
                                                               b = "NOT A TABLE, ONLY A LINE OF "
                                                                   "TEXT\r\n";
                                                           }),
                                               "The driver table DRIVERHR is damaged: it is not a "
                                               "dBase or FoxPro table (its "
                                               "first byte is 0x4E).\n" +
                                                   kCannot},
                                           TableCase{
                                               "DriversEmpty",
                                               changeBytes("DRIVERHR", withoutRecords),
                                               "The driver table DRIVERHR is missing or empty.\n" +
                                                   kCannot},
                                           TableCase{
                                               "RunningLinesOneMore",
                                               changeBytes("RUNLINHR",
                                                           [](std::string& b) {
                                                               // 19 is one more than the 18 running lines the file
                                                               // holds.
                                                               fixtures::setU32(b, 4, 19);
                                                           }),
                                               "The running-line table RUNLINHR is damaged: its "
                                               "header counts 19 records but "
                                               "the file holds 18.\n" +
                                                   kCannot},
                                           // A field description that makes no field the
                                           // reader knows: bytes 11 (type) and 17 (decimals)
                                           // of the description, which starts at byte 32.
                                           TableCase{
                                               "RunningLinesFirstFieldOfTypeX",
                                               changeBytes("RUNLINHR",
                                                           [](std::string& b) { b[32 + 11] = 'X'; }),
                                               "The running-line table RUNLINHR is "
                                               "damaged: field TODAYSRACE has the type "
                                               "\"X\", which is no field type of a dBase "
                                               "or FoxPro table.\n" +
                                                   kCannot},
                                           TableCase{"RacesTrackFieldAsLogical",
                                                     changeBytes(
                                                         "RACESHR",
                                                         [](std::string& b) { b[32 + 11] = 'L'; }),
                                                     "The race table RACESHR is damaged: field "
                                                     "TRACK (type \"L\") is 5 bytes long; a "
                                                     "field of that type takes 1 byte.\n" +
                                                         kCannot},
                                           TableCase{
                                               "EntriesRaceWithTwoDecimals",
                                               changeBytes("HORSEHR",
                                                           [](std::string& b) { b[32 + 17] = 2; }),
                                               "The entry table HORSEHR is damaged: field "
                                               "RACE (type \"N\") has 2 decimals; a field "
                                               "of that type and length has at most 1.\n" +
                                                   kCannot},
                                           TableCase{"TrainersFirstFieldOfTypeX",
                                                     changeBytes(
                                                         "TRAINRHR",
                                                         [](std::string& b) { b[32 + 11] = 'X'; }),
                                                     "The trainer table TRAINRHR is damaged: "
                                                     "field TN has the type \"X\", which is no "
                                                     "field type of a dBase or FoxPro table.\n" +
                                                         kCannot},
                                           // Records not where the header puts them. The
                                           // headers: HORSEHR 32 + 15 x 32 + 1 = 513 bytes,
                                           // RUNLINHR 32 + 55 x 32 + 1 = 1793 bytes.
                                           TableCase{
                                               "EntriesHeaderOneByteLonger",
                                               headerOneByteLonger("HORSEHR"),
                                               "The entry table HORSEHR is damaged: its "
                                               "header length (514 bytes) takes in 1 byte "
                                               "after its list of fields that is not "
                                               "padding, so its first record cannot start "
                                               "where the header says.\n" +
                                                   kCannot},
                                           TableCase{"RunningLinesHeaderOneByteLonger",
                                                     headerOneByteLonger("RUNLINHR"),
                                                     "The running-line table RUNLINHR is "
                                                     "damaged: its header length (1794 bytes) "
                                                     "takes in 1 byte after its list of fields "
                                                     "that is not padding, so its first record "
                                                     "cannot start where the header says.\n" +
                                                         kCannot},
                                           TableCase{"DriversRecordsOfNuls",
                                                     recordsOfNuls("DRIVERHR"),
                                                     "The driver table DRIVERHR is damaged: "
                                                     "record 1 begins with 0x00 instead of a "
                                                     "blank or \"*\" (the deleted mark), so "
                                                     "either its header puts the records in the "
                                                     "wrong place or their bytes are damaged.\n" +
                                                         kCannot},
                                           TableCase{"RunningLinesRecordsOfNuls",
                                                     recordsOfNuls("RUNLINHR"),
                                                     "The running-line table RUNLINHR is "
                                                     "damaged: record 1 begins with 0x00 instead "
                                                     "of a blank or \"*\" (the deleted mark), so "
                                                     "either its header puts the records in the "
                                                     "wrong place or their bytes are damaged.\n" +
                                                         kCannot},
                                           // Records past the count: the small card's 6
                                           // entries, 20 drivers and 18 running lines.
                                           TableCase{"EntriesHeaderCountsFiveFewer",
                                                     headerCounts("HORSEHR", 1),
                                                     "The entry table HORSEHR is damaged: its "
                                                     "header counts 1 record, but 5 more records "
                                                     "follow in the file, which the count leaves "
                                                     "out.\n" +
                                                         kCannot},
                                           TableCase{"RunningLinesHeaderCountsOneFewer",
                                                     headerCounts("RUNLINHR", 17),
                                                     "The running-line table RUNLINHR is "
                                                     "damaged: its header counts 17 records, but "
                                                     "1 more record follows in the file, which "
                                                     "the count leaves out.\n" +
                                                         kCannot},
                                           // A trainer table that counts no record is no
                                           // empty table when its records follow.
                                           TableCase{"TrainersHeaderCountsNone",
                                                     headerCounts("TRAINRHR", 0),
                                                     "The trainer table TRAINRHR is damaged: its "
                                                     "header counts 0 records, but 15 more "
                                                     "records follow in the file, which the "
                                                     "count leaves out.\n" +
                                                         kCannot},
                                           TableCase{"EntriesAndDrivers",
                                                     [](const fs::path& tables) {
                                                         // Two faults in two tables: the message gives one
                                                         // line to each, the entry table first, and one
                                                         // closing sentence. So the run checks the other
                                                         // tables instead of stopping at the first fault.
                                                         changeBytes("HORSEHR", [](std::string& b) {
                                                             // The same cut as EntriesLastRecordCut: the end byte
                                                             // and the sixth record.
                                                             b.resize(b.size() - 158);
                                                         })(tables);
                                                         // This touches a different file from the cut above,
                                                         // so the order of the two changes does not matter.
                                                         fs::remove(tables / "DRIVERHR.DBF");
                                                     },
                                                     "The entry table HORSEHR is damaged: its "
                                                     "header counts 6 records but the file "
                                                     "holds 5.\n"
                                                     "The driver table DRIVERHR is missing or "
                                                     "empty.\n" +
                                                         kCannot}),
                         [](const auto& info) { return info.param.name; });

// The trainers only name the entries' trainers: a card without a trainer table is run, with
// blank trainers, as it always was.
TEST(TrainerTable, MissingIsNoReasonToRefuseTheRun) {
    // Only the trainer table is taken away; the card's other tables and the standard track table
    // are written as in the refused cases.
    testsupport::WindowHarness h;
    badinput::smallCard().writeTo(h.tablesFolder());
    loading::standardTracks().writeTo(h.paths.root());
    // Removed after the card is written, so the run sees every other table whole.
    fs::remove(h.tablesFolder() / "TRAINRHR.DBF");
    app::Form1& w = h.load();

    w.Command1_Click();

    // kHint alone, the same message that follows each run that goes through in the tests below, so
    // a missing trainer table adds no message.
    EXPECT_EQ(h.services.dialogs.messagePrompts(), std::vector<std::string>{kHint});
    EXPECT_EQ(w.Command1.Caption.get(), "Select Race");
    // The trainer at (1, 1) is blank because no table gives it a name.
    EXPECT_EQ(w.HorseTrainer(1, 1), "");
}

TEST(UnreadableTable, IsNamedAndTheRunIsRefused) {
    testsupport::WindowHarness h;
    badinput::smallCard().writeTo(h.tablesFolder());
    loading::standardTracks().writeTo(h.paths.root());
    const fs::path file = h.tablesFolder() / "HORSEHR.DBF";
    // With every permission removed, an ordinary user cannot open the file. The expected message
    // depends on the open failing.
    fs::permissions(file, fs::perms::none, fs::perm_options::replace);
    // A temporary ifstream shows whether the file can still be read. Where it can, the refusal
    // could not happen, so the test is skipped instead of failing.
    if (std::ifstream(file).is_open()) GTEST_SKIP() << "this user may read any file";
    badinput::plantEarlierFiles(h.paths);
    app::Form1& w = h.load();
    const auto before = badinput::filesWritten(h.paths);

    w.Command1_Click();

    // "Cannot be read" is worded apart from the missing and damaged cases, with the same closing
    // sentence.
    EXPECT_EQ(h.services.dialogs.messagePrompts(),
              std::vector<std::string>{
                  "The entry table HORSEHR cannot be read (cannot open the file).\n" + kCannot});
    expectNothingChanged(h, before);
}

// ---- The card date ----

struct DateCase {
    std::string name;
    std::string date;  // BULLETDATE of every race record
    std::string prompt;
};
void PrintTo(const DateCase& c, std::ostream* os) {
    *os << c.name;
}

class UnreadableCardDates : public ::testing::TestWithParam<DateCase> {};

TEST_P(UnreadableCardDates, RefuseTheRunNamingTheField) {
    fixtures::CardBuilder card = badinput::smallCard();
    // The same card with another date on its race records.
    fixtures::TableBuilder races = card.races();
    // A new table with the old table's name and fields gets a value-by-value copy of each race
    // record with BULLETDATE overwritten, so the date is the only difference from the small card.
    fixtures::TableBuilder redated(races.name(), races.fields());
    for (std::size_t r = 0; r < races.size(); ++r) {
        fixtures::Values values;
        for (const auto& field : races.fields()) values[field.name] = races.value(r, field.name);
        values["BULLETDATE"] = GetParam().date;
        redated.add(values);
    }
    // The redated table replaces the race table in the card, before the card is loaded.
    card.races() = redated;
    testsupport::WindowHarness h;
    badinput::plantEarlierFiles(h.paths);
    // Earlier files are planted before the card is loaded, so the snapshot on the next line
    // includes them.
    app::Form1& w = badinput::load(h, card);
    const auto before = badinput::filesWritten(h.paths);

    w.Command1_Click();

    EXPECT_EQ(h.services.dialogs.messagePrompts(), std::vector<std::string>{GetParam().prompt});
    expectNothingChanged(h, before);
}

std::string notADate(const std::string& date) {
    // The date is quoted as stored. "2019101" gives: The card date (field BULLETDATE of the race
    // table RACESHR) is not a date: "2019101".\n\nThe card cannot be handicapped.
    return "The card date (field BULLETDATE of the race table RACESHR) is not a date: \"" + date +
           "\".\n" + kCannot;
}

// The 30th of February, all noughts and all nines have eight digits, as a date needs, but name no
// day, so the run checks the calendar as well as the digits. An empty date gets its own wording
// instead of notADate's.
INSTANTIATE_TEST_SUITE_P(
    Dates, UnreadableCardDates,
    ::testing::Values(DateCase{"Letters", "VXB99XYZ", notADate("VXB99XYZ")},
                      DateCase{"AllNoughts", "00000000", notADate("00000000")},
                      DateCase{"AllNines", "99999999", notADate("99999999")},
                      DateCase{"ThirtiethOfFebruary", "20190230", notADate("20190230")},
                      DateCase{"SevenDigits", "2019101", notADate("2019101")},
                      DateCase{"WithDashes", "2019-10-", notADate("2019-10-")},
                      DateCase{
                          "Empty", "",
                          "The card date (field BULLETDATE of the race table RACESHR) is empty.\n" +
                              kCannot}),
    [](const auto& info) { return info.param.name; });

// ---- Entries that reach no race ----

struct EntriesCase {
    std::string name;
    // The RACE and PP of entry record `record` (from 0) of the small card's six.
    std::function<std::pair<std::string, std::string>(std::size_t record)> racePost;
};
void PrintTo(const EntriesCase& c, std::ostream* os) {
    *os << c.name;
}

// The small card with its entry records' RACE and PP given by the case.
fixtures::CardBuilder cardWithEntries(const EntriesCase& c) {
    // The same copy-and-overwrite as for the dates, on the entry table: each of the six records
    // keeps its other fields and takes RACE and PP from the case.
    fixtures::CardBuilder card = badinput::smallCard();
    const fixtures::TableBuilder entries = card.entries();
    fixtures::TableBuilder placed(entries.name(), entries.fields());
    for (std::size_t r = 0; r < entries.size(); ++r) {
        fixtures::Values values;
        for (const auto& field : entries.fields())
            values[field.name] = entries.value(r, field.name);
        // std::tie assigns the pair's first value to RACE and its second to PP in one statement.
        std::tie(values["RACE"], values["PP"]) = c.racePost(r);
        placed.add(values);
    }
    card.entries() = placed;
    // The card is returned unwritten; each test loads it into its own harness.
    return card;
}

class EntriesOfNoRace : public ::testing::TestWithParam<EntriesCase> {};

TEST_P(EntriesOfNoRace, RefuseTheRunNamingTheEntryTableAndWriteNothing) {
    testsupport::WindowHarness h;
    badinput::plantEarlierFiles(h.paths);
    app::Form1& w = badinput::load(h, cardWithEntries(GetParam()));
    const auto before = badinput::filesWritten(h.paths);

    w.Command1_Click();

    // One message only. It names the file by its full path on a line of its own, so the expected
    // text is built from this harness's tables folder.
    EXPECT_EQ(h.services.dialogs.messagePrompts(),
              std::vector<std::string>{
                  "The entry table HORSEHR places no entry in any race of the card: none of its "
                  "records gives a race of the card's running lines (field RACE) and a post from "
                  "1 to 12 (field PP).\n" +
                  (h.tablesFolder() / "HORSEHR.DBF").string() + "\n" + kCannot});
    expectNothingChanged(h, before);
}

// The card's running lines are of races 1 and 2, its entries three a race at posts 1 to 3.
INSTANTIATE_TEST_SUITE_P(
    Entries, EntriesOfNoRace,
    ::testing::Values(
        // A numeric field holding text reads as no number: race 0.
        EntriesCase{"RaceNotANumber",
                    [](std::size_t r) {
                        // Posts 1, 2, 3, 1, 2, 3 for records 0 to 5 are valid, so the race that
                        // reads as 0 is the only fault.
                        return std::pair<std::string, std::string>("X*", std::to_string(r % 3 + 1));
                    }},
        EntriesCase{"RaceZero",
                    [](std::size_t r) {
                        // Race 0 comes before the card's first race, 1.
                        return std::pair<std::string, std::string>("0", std::to_string(r % 3 + 1));
                    }},
        EntriesCase{"RacesAfterTheCardsLast",
                    [](std::size_t r) {
                        // r / 3 + 3 gives races 3, 3, 3, 4, 4, 4, past the card's races 1 and 2.
                        return std::pair<std::string, std::string>(std::to_string(r / 3 + 3),
                                                                   std::to_string(r % 3 + 1));
                    }},
        // Post 99 is entry 0, which no race shows; a race shows posts 1 to 12.
        EntriesCase{"PostsOf99",
                    [](std::size_t r) {
                        // r / 3 + 1 gives the card's own races 1, 1, 1, 2, 2, 2, so the post alone
                        // keeps each entry out.
                        return std::pair<std::string, std::string>(std::to_string(r / 3 + 1), "99");
                    }},
        EntriesCase{"PostsAboveTwelve",
                    [](std::size_t r) {
                        // r % 3 + 13 gives posts 13, 14, 15, each above the 12 a race shows.
                        return std::pair<std::string, std::string>(std::to_string(r / 3 + 1),
                                                                   std::to_string(r % 3 + 13));
                    }},
        EntriesCase{"PostsZero",
                    [](std::size_t r) {
                        // Post 0 is below the first post, 1.
                        return std::pair<std::string, std::string>(std::to_string(r / 3 + 1), "0");
                    }}),
    [](const auto& info) { return info.param.name; });

// One entry in a race of the card is enough: the run goes on and writes its sheets.
TEST(EntriesPlaced, OneEntryInARaceOfTheCardIsEnough) {
    // Records 0 to 4 get the race "X*", which reads as no number. Record 5 is placed in race 2 at
    // post 3, so exactly one entry reaches the card.
    const EntriesCase lastPlaced{"LastRecordPlaced", [](std::size_t r) {
                                     return r == 5 ? std::pair<std::string, std::string>("2", "3")
                                                   : std::pair<std::string, std::string>("X*", "1");
                                 }};
    testsupport::WindowHarness h;
    badinput::plantEarlierFiles(h.paths);
    const fixtures::CardBuilder card = cardWithEntries(lastPlaced);
    app::Form1& w = badinput::load(h, card);

    w.Command1_Click();

    // The records of no race of the card are left out with a word.
    EXPECT_EQ(h.services.dialogs.messagePrompts(),
              (std::vector<std::string>{
                  badinput::leftOutEntriesNotice(
                      h,
                      "5 records whose race (field RACE) is no race of the race table RACESHR; "
                      "the first of them gives the race \"X*\". They are left out: none of "
                      "them gets a row, a rating or a pick."),
                  kHint}));
    // The run went on past the entry check.
    EXPECT_EQ(w.Command1.Caption.get(), "Select Race");
    // The placed record shows at race 2, post 3. The window's text is trimmed of blanks before it
    // is compared with the name the builder gave.
    EXPECT_EQ(vb::Trim(w.HorseName(2, 3).str()), card.entries().value(5, "HORSE_NAME"));
    // After a finished run, each run file has lost the earlier text, unlike after a refusal.
    for (const fs::path& file : badinput::runFiles(h.paths))
        EXPECT_FALSE(badinput::holdsEarlierText(file)) << file;
}

// On a card whose running lines start at race 3 (race offset 2), the entries of races 3 and 4
// are the card's; those of races 1 and 2 belong to no race of it.
TEST(EntriesPlaced, AreCountedByTheRaceOffsetOfTheRunningLines) {
    // Each case gives a label for the trace, the races of the two entries and whether the run must
    // go through.
    const struct {
        const char* what;
        const char* firstRace;
        const char* secondRace;
        bool runs;
    } cases[] = {{"entries of races 3 and 4", "3", "4", true},
                 {"entries of races 1 and 2", "1", "2", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fixtures::CardBuilder card;
        // Four race records, one track and one date, but the running lines name only races 3 and
        // 4. Each entry is at post 1, in the race the case gives.
        for (int r = 0; r < 4; ++r) card.race({{"TRACK", "NFLD"}, {"BULLETDATE", "20191018"}});
        card.entry({{"RACE", c.firstRace}, {"PP", "1"}});
        // A running line is added after each entry. The first line names race 3 and the second
        // race 4, so the lines start at race 3.
        card.line({{"TODAYSRACE", "3"}, {"TRACK", "NFLD"}});
        card.entry({{"RACE", c.secondRace}, {"PP", "1"}});
        card.line({{"TODAYSRACE", "4"}, {"TRACK", "NFLD"}});
        card.driver();
        card.trainer();
        testsupport::WindowHarness h;
        badinput::plantEarlierFiles(h.paths);
        app::Form1& w = badinput::load(h, card);

        w.Command1_Click();

        // Both cases show exactly one message. The line below tells the refusal from the message
        // of a run that went through.
        ASSERT_EQ(h.services.dialogs.messagePrompts().size(), 1u);
        const std::string prompt = h.services.dialogs.messagePrompts()[0];
        // The prompt starts with the refusal exactly when the run must not go through: entries of
        // races 1 and 2 reach no race on this card.
        EXPECT_EQ(prompt.starts_with("The entry table HORSEHR places no entry"), !c.runs) << prompt;
        EXPECT_EQ(w.Command1.Caption.get(), c.runs ? "Select Race" : "Start");
        if (c.runs) {
            // With the lines starting at race 3, the offset is 3 - 1 = 2. The two lines, races 3
            // and 4, give a race count of 2.
            EXPECT_EQ(w.RaceOffset, 2);
            EXPECT_EQ(w.RaceCount, 2);
        }
    }
}

// ---- The track table ----

struct TrackTableCase {
    std::string name;
    std::function<void(const fs::path& root)> make;  // the track table, or none
    std::string fault;
};
void PrintTo(const TrackTableCase& c, std::ostream* os) {
    *os << c.name;
}

std::string trackTableQuestion(const std::string& fault) {
    // The fault sits between the table's name and the first period. "is missing" gives "The track
    // table TrackEditor.ini is missing.\n\nWithout it no track par is applied...", ending with the
    // question.
    return "The track table TrackEditor.ini " + fault +
           ".\n\nWithout it no track par is applied and the races get no track description, "
           "so every rating differs from a run with the track table.\n\n"
           "Handicap the card without the track table?";
}

class TrackTablesThatCannotBeUsed : public ::testing::TestWithParam<TrackTableCase> {
  protected:
    // The small card with the case's track table, loaded; `answer` is scripted for the
    // question.
    app::Form1& load(testsupport::WindowHarness& h, int answer) {
        // Unlike the table cases, the standard tracks are not written: the case's make alone
        // decides what, if anything, stands at TrackEditor.ini in the root folder.
        badinput::smallCard().writeTo(h.tablesFolder());
        GetParam().make(h.paths.root());
        badinput::plantEarlierFiles(h.paths);
        // The answer is scripted before loading, so it is in place when the click asks the
        // question.
        h.services.dialogs.answerMessage(answer);
        return h.load();
    }
};

TEST_P(TrackTablesThatCannotBeUsed, AskFirstAndNoStopsTheRunBeforeAnythingChanges) {
    testsupport::WindowHarness h;
    // No is the answer that must stop the run.
    app::Form1& w = load(h, forms::kNo);
    const auto before = badinput::filesWritten(h.paths);

    w.Command1_Click();

    const auto& messages = h.services.dialogs.messages();
    // Only the question is shown: after No, the run stops without a further message.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].prompt, trackTableQuestion(GetParam().fault));
    // The buttons value carries both the button set and the default. Here that is Yes and No, with
    // the second button, No, as the default.
    EXPECT_EQ(forms::buttonSetOf(messages[0].buttons), forms::kYesNo);
    EXPECT_EQ(forms::defaultButtonOf(messages[0].buttons), 2);  // No
    expectNothingChanged(h, before);
}

TEST_P(TrackTablesThatCannotBeUsed, YesRunsTheCardWithoutTrackPars) {
    testsupport::WindowHarness h;
    app::Form1& w = load(h, forms::kYes);

    w.Command1_Click();

    // With Yes, the question comes first and then kHint, as after any run that goes through.
    EXPECT_EQ(h.services.dialogs.messagePrompts(),
              (std::vector<std::string>{trackTableQuestion(GetParam().fault), kHint}));
    EXPECT_EQ(w.Command1.Caption.get(), "Select Race");
    // The card file name and the race count come out as a finished run of the small card gives
    // them, though no track table was read.
    EXPECT_EQ(w.CardFileName, "NFLD_20191018.pmd");
    EXPECT_EQ(w.RaceCount, 2);
    EXPECT_EQ(w.RaceTrackInfo(1), "");  // no track description
    // Each run file has been rewritten, so the run went through all the way even without a track
    // table.
    for (const fs::path& file : badinput::runFiles(h.paths))
        EXPECT_FALSE(badinput::holdsEarlierText(file)) << file;
}

INSTANTIATE_TEST_SUITE_P(
    TrackTables, TrackTablesThatCannotBeUsed,
    ::testing::Values(
        TrackTableCase{"Missing", [](const fs::path&) {}, "is missing"},
        TrackTableCase{
            "EmptyFile",
            [](const fs::path& root) { fixtures::writeFileBytes(root / "TrackEditor.ini", ""); },
            "holds no tracks"},
        // The run reads the table up to its first empty line.
        TrackTableCase{"FirstLineEmpty",
                       [](const fs::path& root) {
                           // The empty line comes first, so the reading stops before the standard
                           // tracks that follow it, and the table counts as holding no tracks.
                           fixtures::writeFileBytes(root / "TrackEditor.ini",
                                                    "\r\n" + loading::standardTracks().text());
                       },
                       "holds no tracks"},
        TrackTableCase{"AFolderOfThatName",
                       [](const fs::path& root) { fs::create_directory(root / "TrackEditor.ini"); },
                       "cannot be read"},
        // A table of nothing but lines without a code (blanks or a control character in
        // columns 1 to 5) holds no tracks either.
        TrackTableCase{"LinesWithoutACode",
                       [](const fs::path& root) {
                           // Each line starts with blanks or a tab, so none has a code in columns
                           // 1 to 5.
                           fixtures::writeFileBytes(
                               root / "TrackEditor.ini",
                               "     this is not a track table\r\n"
                               "\tNFLD after a tab\r\n"
                               "     %%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%\r\n");
                       },
                       "holds no tracks"},
        TrackTableCase{"Nuls",
                       [](const fs::path& root) {
                           // 2000 NUL bytes with no line break. NUL is a control character, so the
                           // code columns hold no code.
                           fixtures::writeFileBytes(root / "TrackEditor.ini",
                                                    std::string(2000, '\0'));
                       },
                       "holds no tracks"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
