// Reading DBF tables: what the card builder writes comes back field by field, deleted
// records are skipped, and damaged files are rejected with an error naming the file.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "data/DbfError.h"
#include "data/DbfTable.h"
#include "fixtures/DbfWriter.h"
#include "fixtures/TempFolder.h"

namespace {

using fixtures::DbfVersion;
using fixtures::TableBuilder;

// One field of each type the reader knows, and one it does not (B).
TableBuilder everyType() {
    // Each field is given as name, type, length, decimals and a default value; every default here
    // is empty. B is a type the reader does not read.
    TableBuilder table("MIXED", {
                                    {"NAME", 'C', 12, 0, ""},
                                    {"TM_4Q", 'N', 4, 1, ""},
                                    {"UDR", 'N', 5, 3, ""},
                                    {"ODDS", 'F', 8, 2, ""},
                                    {"DATE", 'D', 8, 0, ""},
                                    {"SCRATCHED", 'L', 1, 0, ""},
                                    {"COUNT", 'I', 4, 0, ""},
                                    {"NOTES", 'M', 10, 0, ""},
                                    {"WEIGHT", 'B', 8, 0, ""},
                                });
    // NAME starts with two blanks that must survive reading. The values cover a number with one
    // decimal, one written without a leading zero, a float, a date, a logical, a negative integer,
    // a memo field and 8 bytes in the unread type.
    table.add({{"NAME", "  SKY BOLT"},
               {"TM_4Q", "29.0"},
               {"UDR", ".350"},
               {"ODDS", "12.50"},
               {"DATE", "20191018"},
               {"SCRATCHED", "T"},
               {"COUNT", "-42"},
               {"NOTES", "         3"},
               {"WEIGHT", "abcdefgh"}});
    // Fields not given are written blank. 70000 exceeds the 16-bit range, so COUNT is checked
    // beyond it.
    table.add({{"NAME", "\xBA\xB0"}, {"TM_4Q", "-1.5"}, {"SCRATCHED", "F"}, {"COUNT", "70000"}});
    // Asterisks fill the numeric field and "?" the logical; both read as empty.
    table.add({{"TM_4Q", "****"}, {"SCRATCHED", "?"}});  // everything else blank
    return table;
}

// The expected text for each record and field. Numbers lose trailing zeros and gain a leading 0
// ("29.0" reads "29", ".350" reads "0.35"). Logicals read "True" or "False", the memo and B fields
// read empty, and a blank integer reads "0".
const std::vector<std::vector<std::string>> kEveryTypeTexts = {
    {"  SKY BOLT", "29", "0.35", "12.5", "20191018", "True", "-42", "", ""},
    {"\xBA\xB0", "-1.5", "", "", "", "False", "70000", "", ""},
    {"", "", "", "", "", "", "0", "", ""},
};

// Each test below runs once for DBase3 and once for FoxPro.
class DbfVersions : public ::testing::TestWithParam<DbfVersion> {};

TEST_P(DbfVersions, ReadsEveryFieldAsTheBuilderWroteIt) {
    // parse reads bytes already in memory; the name passed is the one its errors report.
    const data::DbfTable table = data::DbfTable::parse(everyType().bytes(GetParam()), "MIXED.DBF");
    // The enum's value is the first byte written, and version() reports that byte.
    EXPECT_EQ(table.version(), static_cast<unsigned char>(GetParam()));
    ASSERT_EQ(table.fieldCount(), 9u);
    ASSERT_EQ(table.recordCount(), 3u);
    for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t f = 0; f < 9; ++f)
            EXPECT_EQ(table.text(r, f), kEveryTypeTexts[r][f])
                << "record " << r << ", field " << table.fields()[f].name;
}

TEST_P(DbfVersions, KeepsTheFieldDescriptors) {
    const data::DbfTable table = data::DbfTable::parse(everyType().bytes(GetParam()), "MIXED.DBF");
    const std::vector<data::DbfField>& fields = table.fields();
    ASSERT_EQ(fields.size(), 9u);
    EXPECT_EQ(fields[0].name, "NAME");
    EXPECT_EQ(fields[0].type, 'C');
    EXPECT_EQ(fields[0].length, 12u);
    // Offsets count from the record's start, where byte 0 is the deleted flag. So NAME starts at
    // 1, TM_4Q at 1 + 12 = 13 and UDR at 13 + 4 = 17.
    EXPECT_EQ(fields[0].offset, 1u);  // after the deleted flag
    EXPECT_EQ(fields[1].name, "TM_4Q");
    EXPECT_EQ(fields[1].type, 'N');
    EXPECT_EQ(fields[1].decimals, 1);
    EXPECT_EQ(fields[1].offset, 13u);
    EXPECT_EQ(fields[2].offset, 17u);
    // The last field starts after the flag and the eight lengths before it: 1 + 52 = 53.
    EXPECT_EQ(fields[8].offset, 1u + 12 + 4 + 5 + 8 + 8 + 1 + 4 + 10);
    // raw gives the stored bytes unchanged where text gives "29". A character field's raw keeps
    // its trailing blanks up to the full length of 12.
    EXPECT_EQ(table.raw(0, 1), "29.0");
    EXPECT_EQ(table.raw(1, 0), "\xBA\xB0          ");
}

INSTANTIATE_TEST_SUITE_P(DBase3AndFoxPro, DbfVersions,
                         ::testing::Values(DbfVersion::DBase3, DbfVersion::FoxPro));

// ---- The first byte: the writer and version of a table ----

// First bytes of tables whose header, field list and records lie as dBase III lays them out.
struct ReadVersion {
    unsigned char byte;
    const char* writer;
};

// Every byte here must read with the same layout as 0x03.
const ReadVersion kReadVersions[] = {
    {0x03, "dBase III, IV or V, FoxBASE+ or FoxPro"},
    {0x83, "dBase III with memo"},
    {0x07, "Visual Objects or Clipper, dBase III"},
    {0x87, "Visual Objects or Clipper, dBase III with memo"},
    {0x7B, "dBase IV with memo"},
    {0x8B, "dBase IV or V with memo"},
    {0x43, "dBase IV SQL table"},
    {0x63, "dBase IV SQL system file"},
    {0x8E, "dBase IV SQL table"},
    {0xCB, "dBase IV SQL table with memo"},
    {0xF5, "FoxPro 2 with memo"},
    {0x30, "Visual FoxPro"},
    {0x31, "Visual FoxPro with an autoincrement field"},
};

// First bytes of writers whose tables are laid out otherwise, or of no layout published;
// every byte neither here nor above is refused as well.
const struct {
    unsigned char byte;
    const char* writer;
    const char* reason;
} kRefusedVersions[] = {
    {0x02, "dBase II", "it is not a dBase or FoxPro table (its first byte is 0x02)"},
    {0x04, "dBase 7", "it is not a dBase or FoxPro table (its first byte is 0x04)"},
    {0x8C, "dBase 7 with memo", "it is not a dBase or FoxPro table (its first byte is 0x8C)"},
    {0x32, "Visual FoxPro with Varchar fields",
     "it is not a dBase or FoxPro table (its first byte is 0x32)"},
    {0xB3, "FlagShip", "it is not a dBase or FoxPro table (its first byte is 0xB3)"},
    {0xE5, "HiPer-SIx with SMT memo", "it is not a dBase or FoxPro table (its first byte is 0xE5)"},
    {0x86, "HiPer-SIx, encrypted", "it is not a dBase or FoxPro table (its first byte is 0x86)"},
    {0x05, "dBase 5 in some lists", "it is not a dBase or FoxPro table (its first byte is 0x05)"},
    {0xFB, "FoxBASE", "it is not a dBase or FoxPro table (its first byte is 0xFB)"},
    {0x00, "no writer", "it is not a dBase or FoxPro table (its first byte is 0x00)"},
    {0xFF, "no writer", "it is not a dBase or FoxPro table (its first byte is 0xFF)"},
};

// Formats a byte as "0x" and two upper-case hex digits, e.g. 140 as "0x8C". Eight chars hold those
// four characters and the terminator.
std::string hexOf(unsigned char byte) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(byte));
    return hex;
}

// The reason a table whose first byte is `byte` is refused with.
std::string refusal(unsigned char byte) {
    // The refusal names the byte in hexOf's form, e.g. 0x78 for a file of x's.
    return "it is not a dBase or FoxPro table (its first byte is " + hexOf(byte) + ")";
}

// `table` holds what `expected` holds: the same fields at the same places, the same records
// counted and live, each with the same bytes and texts.
void expectTheSameTable(const data::DbfTable& table, const data::DbfTable& expected) {
    ASSERT_EQ(table.fieldCount(), expected.fieldCount());
    for (std::size_t f = 0; f < expected.fieldCount(); ++f) {
        const data::DbfField& got = table.fields()[f];
        const data::DbfField& want = expected.fields()[f];
        EXPECT_EQ(got.name, want.name);
        EXPECT_EQ(got.type, want.type) << want.name;
        EXPECT_EQ(got.length, want.length) << want.name;
        EXPECT_EQ(got.decimals, want.decimals) << want.name;
        EXPECT_EQ(got.offset, want.offset) << want.name;
    }
    EXPECT_EQ(table.storedRecordCount(), expected.storedRecordCount());
    ASSERT_EQ(table.recordCount(), expected.recordCount());
    for (std::size_t r = 0; r < expected.recordCount(); ++r) {
        EXPECT_EQ(table.recordBytes(r), expected.recordBytes(r)) << "record " << r;
        for (std::size_t f = 0; f < expected.fieldCount(); ++f)
            EXPECT_EQ(table.text(r, f), expected.text(r, f))
                << "record " << r << ", field " << expected.fields()[f].name;
    }
}

// The same table with each first byte in turn: a byte of the dBase III layout reads the
// fields and records the table holds with 0x03; any other byte is refused with a reason that
// names it.
TEST(DbfTableVersions, TheDBaseIIILayoutReadsAsWithItsOwnByteAndOtherBytesAreRefusedByName) {
    // One deleted and one further live record are added, giving 5 stored and 4 live. So every
    // accepted byte is also checked for skipping deleted records.
    TableBuilder builder = everyType();
    builder.addDeleted({{"NAME", "GONE"}}).add({{"NAME", "LAST"}, {"COUNT", "7"}});
    const std::string dBase3 = builder.bytes(DbfVersion::DBase3);
    const data::DbfTable expected = data::DbfTable::parse(dBase3, "MIXED.DBF");
    ASSERT_EQ(expected.recordCount(), 4u);

    for (const ReadVersion& version : kReadVersions) {
        SCOPED_TRACE(hexOf(version.byte) + ": " + version.writer);
        std::string bytes = dBase3;
        // Only the first byte changes; header, field list and records stay those of the 0x03
        // table.
        bytes[0] = static_cast<char>(version.byte);
        try {
            const data::DbfTable table = data::DbfTable::parse(bytes, "MIXED.DBF");
            EXPECT_EQ(table.version(), version.byte);
            expectTheSameTable(table, expected);
        } catch (const data::DbfError& error) {
            // ADD_FAILURE records the refusal and lets the loop try the remaining bytes.
            ADD_FAILURE() << "refused: " << error.what();
        }
    }

    // Returns the refusal's reason, or "read" when the byte was accepted, so a wrongly accepted
    // byte fails the comparison with a readable value. It also checks that the error names the
    // file given to parse.
    const auto parseRefused = [&dBase3](unsigned char byte) -> std::string {
        std::string bytes = dBase3;
        bytes[0] = static_cast<char>(byte);
        try {
            data::DbfTable::parse(bytes, "MIXED.DBF");
        } catch (const data::DbfError& error) {
            EXPECT_EQ(error.file(), "MIXED.DBF");
            return error.reason();
        }
        return "read";
    };
    for (const auto& version : kRefusedVersions) {
        SCOPED_TRACE(version.writer);
        EXPECT_EQ(parseRefused(version.byte), version.reason);
    }
    // The counter is unsigned rather than unsigned char: after 0xFF an unsigned char would wrap to
    // 0 and the loop would never end.
    for (unsigned value = 0; value <= 0xFF; ++value) {
        const auto byte = static_cast<unsigned char>(value);
        bool read = false;
        // A byte is skipped when kReadVersions lists it. Every other byte, including those already
        // in kRefusedVersions, must be refused.
        for (const ReadVersion& version : kReadVersions) read = read || version.byte == byte;
        if (!read) {
            EXPECT_EQ(parseRefused(byte), refusal(byte)) << hexOf(byte);
        }
    }
}

// Deleted records sit at the start, middle and end. storedRecordCount counts all 5, while
// recordCount and the record index of text cover only the 2 live ones, so index 1 is SECOND.
TEST(DbfTable, SkipsDeletedRecords) {
    TableBuilder builder("T", {{"NAME", 'C', 6, 0, ""}});
    builder.addDeleted({{"NAME", "GONE1"}})
        .add({{"NAME", "FIRST"}})
        .addDeleted({{"NAME", "GONE2"}})
        .add({{"NAME", "SECOND"}})
        .addDeleted({{"NAME", "GONE3"}});
    const data::DbfTable table = data::DbfTable::parse(builder.bytes(), "T.DBF");
    EXPECT_EQ(table.storedRecordCount(), 5u);
    ASSERT_EQ(table.recordCount(), 2u);
    EXPECT_EQ(table.text(0, 0), "FIRST");
    EXPECT_EQ(table.text(1, 0), "SECOND");
}

// Every type of a dBase or FoxPro table at the lengths and decimals it may have: the reader
// reads the table, and shows the types it does not read as empty.
TEST(DbfTable, ReadsEveryFieldShapeOfDBaseAndFoxProTables) {
    // The fifth element of each descriptor is the value a record gets when add is given none. The
    // lengths sit at the edges: 1 and 254 for character, 1 and 20 with 19 decimals for numeric,
    // and both 4- and 10-byte memos.
    TableBuilder builder("SHAPES", {
                                       {"TEXT1", 'C', 1, 0, "A"},
                                       {"TEXT254", 'C', 254, 0, "LONG"},
                                       {"NUMBER1", 'N', 1, 0, "7"},
                                       {"NUMBER20", 'N', 20, 19, "0.5"},
                                       {"FLOAT20", 'F', 20, 2, "12.50"},
                                       {"DATE", 'D', 8, 0, "20191018"},
                                       {"FLAG", 'L', 1, 0, "T"},
                                       {"COUNT", 'I', 4, 0, "7"},
                                       {"MEMO4", 'M', 4, 0, ""},
                                       {"MEMO10", 'M', 10, 0, ""},
                                       {"OLE", 'G', 10, 0, "0000000001"},
                                       {"PICTURE", 'P', 4, 0, "ABCD"},
                                       {"DOUBLE", 'B', 8, 2, "ABCDEFGH"},
                                       {"BINARY", 'B', 10, 0, "0000000002"},
                                       {"MONEY", 'Y', 8, 4, "ABCDEFGH"},
                                       {"STAMP", 'T', 8, 0, "ABCDEFGH"},
                                       {"_NULLFLAGS", '0', 1, 0, "A"},
                                   });
    // One record made only of the descriptors' defaults.
    builder.add();
    // Texts are listed in field order. The first eight types are read, and every later type shows
    // as empty whatever bytes it holds.
    const std::vector<std::string> texts = {"A",    "LONG", "7", "0.5", "12.5", "20191018",
                                            "True", "7",    "",  "",    "",     "",
                                            "",     "",     "",  "",    ""};
    for (const DbfVersion version : {DbfVersion::DBase3, DbfVersion::FoxPro}) {
        const data::DbfTable table = data::DbfTable::parse(builder.bytes(version), "SHAPES.DBF");
        ASSERT_EQ(table.fieldCount(), texts.size());
        for (std::size_t f = 0; f < texts.size(); ++f)
            EXPECT_EQ(table.text(0, f), texts[f]) << table.fields()[f].name;
    }
}

TEST(DbfTable, ReadsATableWithoutRecords) {
    // A header and field list with no records read as one field and zero records.
    const data::DbfTable table =
        data::DbfTable::parse(TableBuilder("T", {{"NAME", 'C', 6, 0, ""}}).bytes(), "T.DBF");
    EXPECT_EQ(table.fieldCount(), 1u);
    EXPECT_EQ(table.recordCount(), 0u);
}

TEST(DbfTable, ReadsUpToTheCountedRecordsWhateverFollowsThem) {
    TableBuilder builder("T", {{"NAME", 'C', 6, 0, ""}});
    builder.add({{"NAME", "ONE"}});
    std::string bytes = builder.bytes();
    // The file ends right after the counted record, with no end-of-file byte, and still reads.
    bytes.pop_back();  // no end-of-file byte
    EXPECT_EQ(data::DbfTable::parse(bytes, "T.DBF").recordCount(), 1u);
    // Bytes after the end-of-file mark that do not form a counted record are not read.
    bytes += "\x1A garbage that is not a record";
    const data::DbfTable table = data::DbfTable::parse(bytes, "T.DBF");
    ASSERT_EQ(table.recordCount(), 1u);
    EXPECT_EQ(table.text(0, 0), "ONE");
}

// What follows the counted records is no record that the count leaves out when it is the
// end-of-file mark and whatever follows that, fewer bytes than a record, or a record's worth
// of bytes that does not begin with a deleted flag.
TEST(DbfTable, BytesAfterTheCountedRecordsThatAreNoRecordAreNotRead) {
    TableBuilder builder("T", {{"NAME", 'C', 6, 0, ""}});
    builder.add({{"NAME", "ONE"}});
    // The table with its one counted record and no end-of-file byte; each case appends its own
    // bytes to it.
    std::string counted = builder.bytes();
    counted.pop_back();  // no end-of-file byte
    // Records are 7 bytes (flag plus NAME C6). The appended bytes are: the mark plus six bytes,
    // six bytes, seven beginning with a letter, and seven NULs.
    const struct {
        const char* what;
        std::string after;
    } cases[] = {
        {"the end mark and a record after it", "\x1A TWO  "},
        {"fewer bytes than a record", " TWO  "},
        {"a record's worth that begins with a letter", "XTWO   "},
        {"a record's worth of NULs", std::string(7, '\0')},
    };
    for (const auto& c : cases) {
        // In every case the count of 1 stands and no error is raised.
        const data::DbfTable table = data::DbfTable::parse(counted + c.after, "T.DBF");
        ASSERT_EQ(table.recordCount(), 1u) << c.what;
        EXPECT_EQ(table.text(0, 0), "ONE") << c.what;
    }
}

TEST(DbfTable, HonoursAHeaderLengthLongerThanTheDescriptors) {
    // Some writers leave bytes between the descriptor end and the first record.
    TableBuilder builder("T", {{"NAME", 'C', 6, 0, ""}});
    builder.add({{"NAME", "ONE"}});
    std::string bytes = builder.bytes();
    // A 32-byte header, one 32-byte field descriptor and the 1-byte end mark.
    const std::size_t headerLength = 32 + 32 + 1;
    // Five NULs go in at the first record's place, and the header length becomes 70, so the record
    // starts after the padding. The same length 70 without the NULs is refused as
    // HeaderIntoTheRecords below.
    bytes.insert(headerLength, 5, '\0');
    fixtures::setU16(bytes, fixtures::kDbfHeaderLengthAt, headerLength + 5);
    const data::DbfTable table = data::DbfTable::parse(bytes, "T.DBF");
    ASSERT_EQ(table.recordCount(), 1u);
    EXPECT_EQ(table.text(0, 0), "ONE");
}

// findField gives the 0-based index, matching without regard to case. A prefix of a name, or the
// empty name, finds nothing.
TEST(DbfTable, FindsFieldsWithoutRegardToCase) {
    const data::DbfTable table = data::DbfTable::parse(everyType().bytes(), "MIXED.DBF");
    EXPECT_EQ(table.findField("TM_4Q"), 1u);
    EXPECT_EQ(table.findField("tm_4q"), 1u);
    EXPECT_EQ(table.findField("Date"), 4u);
    EXPECT_FALSE(table.findField("TM_4"));
    EXPECT_FALSE(table.findField(""));
}

// Indices past the live records or fields raise std::out_of_range, not DbfError.
TEST(DbfTable, RejectsRecordsAndFieldsThatDoNotExist) {
    const data::DbfTable table = data::DbfTable::parse(everyType().bytes(), "MIXED.DBF");
    EXPECT_THROW(table.text(3, 0), std::out_of_range);
    EXPECT_THROW(table.text(0, 9), std::out_of_range);
    EXPECT_THROW(table.raw(3, 0), std::out_of_range);
}

TEST(DbfTable, TextsStayWhereTheyAreWhileOthersAreReadAndAgreeWithTextInto) {
    // Texts taken first from the last records and fields, then the rest of the table in every
    // order: each text read earlier stays valid and unchanged, and is the text textInto gives.
    TableBuilder builder("LINES", {{"NAME", 'C', 30, 0, ""}, {"RACE", 'N', 3, 0, ""}});
    // 300 records, with names that differ by number and races running 0 to 22.
    for (int r = 0; r < 300; ++r)
        builder.add({{"NAME", "HORSE NUMBER " + std::to_string(r) + " OF THE CARD"},
                     {"RACE", std::to_string(r % 23)}});
    const data::DbfTable table = data::DbfTable::parse(builder.bytes(), "LINES.DBF");
    ASSERT_EQ(table.recordCount(), 300u);
    std::vector<const std::string*> kept;
    // Pushes in reverse order: record 299's RACE first at index 0, record 0's NAME last at 599.
    for (std::size_t r = 300; r-- > 0;)
        for (std::size_t f = 2; f-- > 0;) kept.push_back(&table.text(r, f));
    std::string out;
    for (std::size_t r = 0; r < 300; ++r) {
        for (std::size_t f = 0; f < 2; ++f) {
            const std::string& text = table.text(r, f);
            // Picks the pointer pushed for (r, f): r = 0, f = 0 gives (299 - 0) * 2 + 1 = 599, and
            // r = 299, f = 1 gives 0. Equal addresses show that text returns a reference that
            // later reads do not move.
            EXPECT_EQ(&text, kept[(299 - r) * 2 + (1 - f)]) << r << ' ' << f;
            table.textInto(r, f, out);
            // textInto writes the same text into a string the caller owns.
            EXPECT_EQ(text, out) << r << ' ' << f;
        }
    }
    // 299 is 13 * 23, so record 299's race is "0".
    EXPECT_EQ(*kept.front(), std::to_string(299 % 23));  // record 299's race
    EXPECT_EQ(*kept.back(), "HORSE NUMBER 0 OF THE CARD");
}

TEST(DbfTable, ReadsAFile) {
    fixtures::TempFolder folder;
    TableBuilder builder("RACESHR", {{"TRACK", 'C', 5, 0, ""}});
    builder.add({{"TRACK", "NFLD"}});
    // writeTo returns the path it wrote, which read opens. fileName then reports that full path.
    const data::DbfTable table = data::DbfTable::read(builder.writeTo(folder.path()));
    EXPECT_EQ(table.fileName(), (folder / "RACESHR.DBF").string());
    ASSERT_EQ(table.recordCount(), 1u);
    EXPECT_EQ(table.text(0, 0), "NFLD");
}

TEST(DbfTable, NamesAMissingFile) {
    fixtures::TempFolder folder;
    const std::string file = (folder / "RACESHR.DBF").string();
    try {
        // read raises DbfError for a missing file, and what() is the path followed by ": cannot
        // open the file".
        data::DbfTable::read(file);
        FAIL() << "a missing file was read";
    } catch (const data::DbfError& error) {
        EXPECT_EQ(error.file(), file);
        EXPECT_EQ(std::string(error.what()), file + ": cannot open the file");
    }
}

// A damaged table: a valid two-record file of one field NAME C6 (header 65 bytes, records of
// 7 bytes, file of 65 + 14 + 1 bytes; in the Visual FoxPro layout the header holds the
// 263-byte backlink area as well) changed by `damage`.
struct Damage {
    const char* name;
    std::function<void(std::string&)> damage;
    const char* reason;  // the error's reason, whole
    DbfVersion version = DbfVersion::DBase3;
};

// Lets googletest print a case by its name, since Damage holds a std::function it cannot print.
void PrintTo(const Damage& d, std::ostream* out) {
    *out << d.name;
}

class DamagedTable : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedTable, IsRejectedWithAnErrorNamingTheFile) {
    TableBuilder builder("T", {{"NAME", 'C', 6, 0, ""}});
    builder.add({{"NAME", "ONE"}}).add({{"NAME", "TWO"}});
    std::string bytes = builder.bytes(GetParam().version);
    // 65 + 2 * 7 + 1 = 80 bytes; the FoxPro layout adds the 263-byte backlink area to the header.
    ASSERT_EQ(bytes.size(), GetParam().version == DbfVersion::DBase3 ? 80u : 80u + 263);
    // Examples: a header length of 81 against an 80-byte file; 50, which cuts the descriptor
    // starting at 32; a length byte of 200, making the fields take 1 + 200 = 201 bytes against a
    // record length of 7; and a count of 1 with two records present, which leaves 1 out.
    GetParam().damage(bytes);
    try {
        data::DbfTable::parse(bytes, "DAMAGED.DBF");
        // Reached only if parse returned a table.
        FAIL() << "a damaged table was read";
    } catch (const data::DbfError& error) {
        EXPECT_EQ(error.file(), "DAMAGED.DBF");
        EXPECT_EQ(error.reason(), GetParam().reason);
        // what() is the file name, ": " and the reason.
        EXPECT_EQ(std::string(error.what()), std::string("DAMAGED.DBF: ") + GetParam().reason);
    }
}

using fixtures::setU16;
using fixtures::setU32;

// The offsets the damages use are: byte 0 is the first byte; 4 holds the 32-bit record count; 8
// the 16-bit header length; and 10 the 16-bit record length. The field's descriptor starts at 32,
// with its type at 32 + 11, length at 32 + 16 and decimals at 32 + 17. The end mark is at 64,
// record 1 at 65 and record 2 at 72.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedTable,
    ::testing::Values(Damage{"EmptyFile", [](std::string& b) { b.clear(); },
                             "the file is too short to be a table (0 bytes)"},
                      Damage{"ShortHeader", [](std::string& b) { b.resize(31); },
                             "the file is too short to be a table (31 bytes)"},
                      Damage{"TextFile", [](std::string& b) { b = std::string(100, 'x'); },
                             "it is not a dBase or FoxPro table (its first byte is 0x78)"},
                      Damage{"UnknownVersion", [](std::string& b) { b[0] = 0x02; },
                             "it is not a dBase or FoxPro table (its first byte is 0x02)"},
                      Damage{"HeaderLengthZero", [](std::string& b) { setU16(b, 8, 0); },
                             "its header is too short to list any field (header length 0)"},
                      Damage{"HeaderLengthPastTheFile", [](std::string& b) { setU16(b, 8, 81); },
                             "its header length (81 bytes) is longer than the file (80 bytes)"},
                      Damage{"HeaderCutsADescriptor", [](std::string& b) { setU16(b, 8, 50); },
                             "the description of field 1 runs past its header (50 bytes)"},
                      Damage{"NoDescriptorEnd", [](std::string& b) { b[64] = 'X'; },
                             "its list of fields has no end mark (0x0D) after field NAME"},
                      // The end mark blanked: the backlink area's NULs follow the blank.
                      Damage{"NoDescriptorEndBeforeTheBacklink", [](std::string& b) { b[64] = ' '; },
                             "its list of fields has no end mark (0x0D) after field NAME",
                             DbfVersion::FoxPro},
                      Damage{"DescriptorEndPastTheHeader", [](std::string& b) { setU16(b, 8, 64); },
                             "its list of fields does not end within its header (64 bytes)"},
                      Damage{"NoFields", [](std::string& b) { b[32] = 0x0D; }, "it has no fields"},
                      Damage{"FieldWithoutName", [](std::string& b) { b[32] = '\0'; },
                             "field 1 has no name"},
                      Damage{"FieldOfLengthZero", [](std::string& b) { b[32 + 16] = 0; },
                             "field NAME has a length of 0"},
                      // The header length must put the first record after the end mark and
                      // the padding writers leave (NULs, Visual FoxPro's backlink area), and
                      // every record must begin with its deleted flag.
                      Damage{"HeaderOneByteLonger", [](std::string& b) { setU16(b, 8, 66); },
                             "its header length (66 bytes) takes in 1 byte after its list of "
                             "fields that is not padding, so its first record cannot start where "
                             "the header says"},
                      Damage{"HeaderIntoTheRecords", [](std::string& b) { setU16(b, 8, 70); },
                             "its header length (70 bytes) takes in 5 bytes after its list of "
                             "fields that are not all padding, so its first record cannot start "
                             "where the header says"},
                      Damage{"HeaderOneByteLongerThanTheBacklink",
                             [](std::string& b) { setU16(b, 8, 65 + 263 + 1); },
                             "its header length (329 bytes) takes in 1 byte after its list of "
                             "fields and backlink area that is not padding, so its first record "
                             "cannot start where the header says",
                             DbfVersion::FoxPro},
                      Damage{"FirstRecordOfNuls",
                             [](std::string& b) { b.replace(65, 7, 7, '\0'); },
                             "record 1 begins with 0x00 instead of a blank or \"*\" (the deleted "
                             "mark), so either its header puts the records in the wrong place or "
                             "their bytes are damaged"},
                      Damage{"SecondRecordsFlagALetter", [](std::string& b) { b[72] = 'X'; },
                             "record 2 begins with \"X\" instead of a blank or \"*\" (the "
                             "deleted mark), so either its header puts the records in the wrong "
                             "place or their bytes are damaged"},
                      Damage{"HeaderOneByteShorterThanTheBacklink",
                             [](std::string& b) { setU16(b, 8, 65 + 263 - 1); },
                             "record 1 begins with 0x00 instead of a blank or \"*\" (the deleted "
                             "mark), so either its header puts the records in the wrong place or "
                             "their bytes are damaged",
                             DbfVersion::FoxPro},
                      Damage{"RecordLongerThanItsFields", [](std::string& b) { setU16(b, 10, 8); },
                             "its header gives a record length of 8 bytes but its fields take 7"},
                      Damage{"RecordShorterThanItsFields", [](std::string& b) { setU16(b, 10, 0); },
                             "its header gives a record length of 0 bytes but its fields take 7"},
                      Damage{"FieldLongerThanTheRecord",
                             [](std::string& b) { b[32 + 16] = static_cast<char>(200); },
                             "its header gives a record length of 7 bytes but its fields take 201"},
                      Damage{"OneRecordTooMany", [](std::string& b) { setU32(b, 4, 3); },
                             "its header counts 3 records but the file holds 2"},
                      Damage{"LastRecordCut", [](std::string& b) { b.resize(b.size() - 4); },
                             "its header counts 2 records but the file holds 1"},
                      // Whole records after the counted ones, before the end-of-file mark: a
                      // header whose count was not brought up to date leaves them out.
                      Damage{"OneRecordPastTheCount", [](std::string& b) { setU32(b, 4, 1); },
                             "its header counts 1 record, but 1 more record follows in the file, "
                             "which the count leaves out"},
                      Damage{"NoRecordCountedOfTwo", [](std::string& b) { setU32(b, 4, 0); },
                             "its header counts 0 records, but 2 more records follow in the file, "
                             "which the count leaves out"},
                      Damage{"DeletedRecordPastTheCount",
                             [](std::string& b) {
                                 // A count of 1 with the second record flagged deleted: it is
                                 // still a whole record that the count leaves out.
                                 setU32(b, 4, 1);
                                 b[72] = '*';
                             },
                             "its header counts 1 record, but 1 more record follows in the file, "
                             "which the count leaves out"},
                      Damage{"RecordsPastTheCountWithoutAnEndMark",
                             [](std::string& b) {
                                 // A count of 0 with the end-of-file byte removed: both records
                                 // are still found past the count.
                                 setU32(b, 4, 0);
                                 b.pop_back();
                             },
                             "its header counts 0 records, but 2 more records follow in the file, "
                             "which the count leaves out"},
                      Damage{"CutInTheHeader", [](std::string& b) { b.resize(60); },
                             "its header length (65 bytes) is longer than the file (60 bytes)"},
                      Damage{"HugeRecordCount", [](std::string& b) { setU32(b, 4, 0xFFFFFFFF); },
                             "its header counts 4294967295 records but the file holds 2"},
                      // The field's type, length and decimals (bytes 11, 16 and 17 of its
                      // description) must make a field the reader knows.
                      Damage{"FieldOfUnknownType", [](std::string& b) { b[32 + 11] = 'X'; },
                             "field NAME has the type \"X\", which is no field type of a dBase or "
                             "FoxPro table"},
                      Damage{"FieldTypeInLowerCase", [](std::string& b) { b[32 + 11] = 'c'; },
                             "field NAME has the type \"c\", which is no field type of a dBase or "
                             "FoxPro table"},
                      Damage{"FieldTypeNoVisibleCharacter", [](std::string& b) { b[32 + 11] = 0; },
                             "field NAME has the type 0x00, which is no field type of a dBase or "
                             "FoxPro table"},
                      Damage{"TextWithDecimals", [](std::string& b) { b[32 + 17] = 2; },
                             "field NAME (type \"C\") has 2 decimals; a field of that type has "
                             "none"},
                      Damage{"TextOf255Bytes",
                             [](std::string& b) { b[32 + 16] = static_cast<char>(255); },
                             "field NAME (type \"C\") is 255 bytes long; a field of that type "
                             "takes 1 to 254 bytes"},
                      Damage{"NumberOf33Bytes",
                             [](std::string& b) {
                                 // The type becomes N so the numeric length rule applies; 33 is
                                 // one past the 32 allowed.
                                 b[32 + 11] = 'N';
                                 b[32 + 16] = 33;
                             },
                             "field NAME (type \"N\") is 33 bytes long; a field of that type "
                             "takes 1 to 32 bytes"},
                      Damage{"NumberWithoutRoomForItsPoint",
                             [](std::string& b) {
                                 // A 6-byte numeric field with 6 decimals: the point needs a byte,
                                 // so such a field holds at most 5.
                                 b[32 + 11] = 'N';
                                 b[32 + 17] = 6;
                             },
                             "field NAME (type \"N\") has 6 decimals; a field of that type and "
                             "length has at most 5"},
                      Damage{"DateOfSixBytes", [](std::string& b) { b[32 + 11] = 'D'; },
                             "field NAME (type \"D\") is 6 bytes long; a field of that type "
                             "takes 8 bytes"},
                      Damage{"LogicalOfSixBytes", [](std::string& b) { b[32 + 11] = 'L'; },
                             "field NAME (type \"L\") is 6 bytes long; a field of that type "
                             "takes 1 byte"},
                      Damage{"IntegerOfSixBytes", [](std::string& b) { b[32 + 11] = 'I'; },
                             "field NAME (type \"I\") is 6 bytes long; a field of that type "
                             "takes 4 bytes"},
                      Damage{"MemoOfSixBytes", [](std::string& b) { b[32 + 11] = 'M'; },
                             "field NAME (type \"M\") is 6 bytes long; a field of that type "
                             "takes 4 or 10 bytes"}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
