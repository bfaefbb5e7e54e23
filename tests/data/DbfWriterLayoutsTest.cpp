// Tables as the common writers lay them out, each put together byte by byte from the DBF
// format's published layout (not by the card builder): the reader reads every live record as
// the writer stored it, and the same table with its header length one byte off, or with a
// record that does not begin with its deleted flag, is refused as damaged.
//
// The layout: a 32-byte header (version, date of the last update, record count at 4, header
// length at 8, record length at 10, table flags at 28, code page at 29), one 32-byte
// description per field (name in 0-10, type at 11, its place in the record at 12-15 in FoxPro
// tables, length at 16, decimals at 17, field flags at 18, autoincrement values at 19-23, the
// dBase IV index tag flag at 31), the end mark 0x0D, whatever the writer leaves before the
// first record (Visual FoxPro: a 263-byte backlink area, the path of the table's database or
// NULs), the records, each led by its deleted flag (a blank, or "*"), and the end-of-file mark
// 0x1A that most writers add.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "data/DbfError.h"
#include "data/DbfTable.h"
#include "fixtures/DbfWriter.h"

namespace {

// A field, with what the three records of a test table store in it and the text each shows
// (the second record is the deleted one in most layouts).
struct Field {
    std::string name;
    char type;
    std::size_t length;
    int decimals;
    std::vector<std::string> stored;  // exactly `length` bytes each
    std::vector<std::string> texts;
    std::vector<std::pair<std::size_t, unsigned char>> descriptorBytes{};  // writer's extras
};

std::string left(std::string text, std::size_t length) {
    text.resize(length, ' ');
    return text;
}

std::string right(const std::string& text, std::size_t length) {
    return std::string(length - text.size(), ' ') + text;
}

// The fields every layout below holds, as the card's tables have them: a name, a race
// number and a rating.
std::vector<Field> commonFields() {
    return {
        {"NAME",
         'C',
         20,
         0,
         {left("SKY BOLT", 20), left("GONE", 20), left("ADAMS,BEN", 20)},
         {"SKY BOLT", "GONE", "ADAMS,BEN"}},
        {"RACE", 'N', 2, 0, {" 3", " 7", "12"}, {"3", "7", "12"}},
        {"UDR", 'N', 5, 3, {"0.350", "     ", " .400"}, {"0.35", "", "0.4"}},
    };
}

const std::string kBinaryOne("\x01\0\0\0", 4);

Field dBaseMemo() {
    return {"NOTES", 'M', 10, 0, {right("1", 10), left("", 10), right("2", 10)}, {"", "", ""}};
}

struct Layout {
    std::string writer;
    unsigned char version;
    unsigned char tableFlags = 0;      // byte 28
    unsigned char codePage = 0;        // byte 29
    bool displacements = false;        // FoxPro: each description gives its field's place
    std::string afterEndMark = "";     // what the writer leaves between the end mark and records
    std::vector<Field> extra = {};     // the writer's own fields beside the common ones
    std::string deletedFlags = " * ";  // one a record
    bool endOfFileMark = true;
};

void PrintTo(const Layout& layout, std::ostream* out) {
    *out << layout.writer;
}

std::vector<Field> fieldsOf(const Layout& layout) {
    std::vector<Field> fields = commonFields();
    fields.insert(fields.end(), layout.extra.begin(), layout.extra.end());
    return fields;
}

std::size_t headerLengthOf(const Layout& layout) {
    return 32 + 32 * fieldsOf(layout).size() + 1 + layout.afterEndMark.size();
}

// The bytes of record `r` (from 0), its deleted flag first.
std::string recordOf(const Layout& layout, std::size_t r) {
    std::string record(1, layout.deletedFlags[r]);
    for (const Field& field : fieldsOf(layout)) record += field.stored[r];
    return record;
}

std::string fileOf(const Layout& layout) {
    const std::vector<Field> fields = fieldsOf(layout);
    std::string file(32, '\0');
    file[0] = static_cast<char>(layout.version);
    file[1] = static_cast<char>(124);  // last written 2024-03-15
    file[2] = 3;
    file[3] = 15;
    fixtures::setU32(file, 4, static_cast<std::uint32_t>(layout.deletedFlags.size()));
    fixtures::setU16(file, 8, static_cast<std::uint16_t>(headerLengthOf(layout)));
    file[28] = static_cast<char>(layout.tableFlags);
    file[29] = static_cast<char>(layout.codePage);
    std::size_t place = 1;
    for (const Field& field : fields) {
        std::string description(32, '\0');
        description.replace(0, field.name.size(), field.name);
        description[11] = field.type;
        if (layout.displacements) fixtures::setU32(description, 12, place);
        description[16] = static_cast<char>(field.length);
        description[17] = static_cast<char>(field.decimals);
        for (const auto& [at, value] : field.descriptorBytes)
            description[at] = static_cast<char>(value);
        file += description;
        place += field.length;
    }
    fixtures::setU16(file, 10, static_cast<std::uint16_t>(place));
    file += '\x0D';
    file += layout.afterEndMark;
    for (std::size_t r = 0; r < layout.deletedFlags.size(); ++r) file += recordOf(layout, r);
    if (layout.endOfFileMark) file += '\x1A';
    return file;
}

const std::string kFreeTableBacklink(263, '\0');

std::string databaseBacklink() {
    std::string backlink = "..\\DATA\\TRACKMASTER.DBC";
    backlink.resize(263, '\0');
    return backlink;
}

const std::vector<Layout> kLayouts = {
    {.writer = "dBase III", .version = 0x03},
    {.writer = "dBase III PLUS with a memo file", .version = 0x83, .extra = {dBaseMemo()}},
    // Production index flag and language driver in the header, an index tag on a field.
    {.writer = "dBase IV",
     .version = 0x03,
     .tableFlags = 0x01,
     .codePage = 0x57,
     .extra = {{"DATE",
                'D',
                8,
                0,
                {"20191018", "        ", "20240315"},
                {"20191018", "", "20240315"},
                {{31, 0x01}}},
               {"SCRATCHED", 'L', 1, 0, {"T", "?", "F"}, {"True", "", "False"}}}},
    {.writer = "dBase IV with a memo file",
     .version = 0x8B,
     .tableFlags = 0x01,
     .codePage = 0x57,
     .extra = {dBaseMemo(),
               {"DATE",
                'D',
                8,
                0,
                {"20191018", "        ", "20240315"},
                {"20191018", "", "20240315"},
                {{31, 0x01}}}}},
    {.writer = "Clipper or Visual Objects with a memo file",
     .version = 0x87,
     .extra = {dBaseMemo()}},
    {.writer = "FoxPro 2.x", .version = 0x03, .codePage = 0x03},
    {.writer = "FoxPro 2.x with a memo file",
     .version = 0xF5,
     .codePage = 0x03,
     .extra = {dBaseMemo()}},
    {.writer = "Visual FoxPro, free table",
     .version = 0x30,
     .codePage = 0x03,
     .displacements = true,
     .afterEndMark = kFreeTableBacklink},
    // A memo block number of four bytes, a field that may be null and the hidden field that
    // notes which fields are null.
    {.writer = "Visual FoxPro with a memo file and null flags",
     .version = 0x30,
     .tableFlags = 0x02,
     .codePage = 0x03,
     .displacements = true,
     .afterEndMark = kFreeTableBacklink,
     .extra = {{"NOTES",
                'M',
                4,
                0,
                {kBinaryOne, std::string(4, '\0'), kBinaryOne},
                {"", "", ""},
                {{18, 0x02}}},
               {"_NullFlags",
                '0',
                1,
                0,
                {std::string(1, '\0'), std::string(1, '\x01'), std::string(1, '\0')},
                {"", "", ""},
                {{18, 0x05}}}}},
    {.writer = "Visual FoxPro, table of a database",
     .version = 0x30,
     .tableFlags = 0x04,
     .codePage = 0x03,
     .displacements = true,
     .afterEndMark = databaseBacklink()},
    {.writer = "Visual FoxPro with an autoincrement field",
     .version = 0x31,
     .codePage = 0x03,
     .displacements = true,
     .afterEndMark = kFreeTableBacklink,
     .extra = {{"ID",
                'I',
                4,
                0,
                {kBinaryOne, std::string("\x02\0\0\0", 4), std::string("\x03\0\0\0", 4)},
                {"1", "2", "3"},
                {{18, 0x0C}, {19, 4}, {23, 1}}}}},
    // Writers of older days and some libraries leave a NUL after the end mark.
    {.writer = "a writer that leaves a NUL after the end mark",
     .version = 0x03,
     .afterEndMark = std::string(1, '\0')},
    {.writer = "a library writer that adds no end-of-file mark",
     .version = 0x03,
     .endOfFileMark = false},
    // Spreadsheet and geodata writers give numbers room: 24 characters with 15 decimals, and
    // up to 32.
    {.writer = "a library writer of wide numbers",
     .version = 0x03,
     .extra = {{"WIDE",
                'N',
                24,
                15,
                {right("12.500000000000000", 24), right("", 24), right("-0.250000000000000", 24)},
                {"12.5", "", "-0.25"}},
               {"WIDEST",
                'F',
                32,
                10,
                {right("0.3500000000", 32), right("", 32), right("1234567.0000000000", 32)},
                {"0.35", "", "1234567"}}}},
    {.writer = "dBase III, no records", .version = 0x03, .deletedFlags = ""},
    {.writer = "dBase III, no records and no end-of-file mark",
     .version = 0x03,
     .deletedFlags = "",
     .endOfFileMark = false},
    {.writer = "Visual FoxPro, no records",
     .version = 0x30,
     .codePage = 0x03,
     .displacements = true,
     .afterEndMark = kFreeTableBacklink,
     .deletedFlags = ""},
    {.writer = "dBase III, every record deleted", .version = 0x03, .deletedFlags = "***"},
    {.writer = "Visual FoxPro, every record deleted",
     .version = 0x30,
     .codePage = 0x03,
     .displacements = true,
     .afterEndMark = databaseBacklink(),
     .deletedFlags = "**"},
};

class TablesOfCommonWriters : public ::testing::TestWithParam<Layout> {};

TEST_P(TablesOfCommonWriters, ReadEveryLiveRecordAsStored) {
    const Layout& layout = GetParam();
    const std::vector<Field> fields = fieldsOf(layout);
    for (const Field& field : fields)
        for (const std::string& stored : field.stored)
            ASSERT_EQ(stored.size(), field.length) << field.name;

    const data::DbfTable table = data::DbfTable::parse(fileOf(layout), "TABLE.DBF");

    EXPECT_EQ(table.version(), layout.version);
    ASSERT_EQ(table.fieldCount(), fields.size());
    EXPECT_EQ(table.storedRecordCount(), layout.deletedFlags.size());
    std::size_t live = 0;
    for (std::size_t r = 0; r < layout.deletedFlags.size(); ++r) {
        if (layout.deletedFlags[r] == '*') continue;
        ASSERT_LT(live, table.recordCount());
        EXPECT_EQ(table.recordBytes(live), recordOf(layout, r)) << "record " << r;
        for (std::size_t f = 0; f < fields.size(); ++f)
            EXPECT_EQ(table.text(live, f), fields[f].texts[r])
                << "record " << r << ", field " << fields[f].name;
        ++live;
    }
    EXPECT_EQ(table.recordCount(), live);
}

// A header length one byte longer takes in the first record's deleted flag (or the end-of-file
// mark); one byte shorter puts the first record on the last byte of the header. A table
// without records has no first record to misplace: only the longer header is refused there.
// The table as the writer left it is read, so that the refusal is the damage's own.
TEST_P(TablesOfCommonWriters, AreRefusedWithTheirHeaderLengthOneByteOff) {
    const Layout& layout = GetParam();
    const std::string sound = fileOf(layout);
    ASSERT_NO_THROW(data::DbfTable::parse(sound, "TABLE.DBF"));
    const std::size_t headerLength = headerLengthOf(layout);
    for (const int off : {+1, -1}) {
        if (off < 0 && layout.deletedFlags.empty()) continue;
        SCOPED_TRACE("header length " + std::to_string(headerLength + off));
        std::string bytes = sound;
        fixtures::setU16(bytes, 8, static_cast<std::uint16_t>(headerLength + off));
        EXPECT_THROW(data::DbfTable::parse(bytes, "TABLE.DBF"), data::DbfError);
    }
}

class RecordsOfCommonWriters : public TablesOfCommonWriters {};

// Records whose bytes are NULs, or a single record whose deleted flag is a NUL (the table as
// the writer left it being read).
TEST_P(RecordsOfCommonWriters, AreRefusedWhenOneDoesNotBeginWithItsDeletedFlag) {
    const Layout& layout = GetParam();
    const std::size_t records = layout.deletedFlags.size();
    const std::string sound = fileOf(layout);
    ASSERT_NO_THROW(data::DbfTable::parse(sound, "TABLE.DBF"));
    const std::size_t recordLength = recordOf(layout, 0).size();
    const std::size_t first = headerLengthOf(layout);
    std::string nuls = sound;
    nuls.replace(first, records * recordLength, records * recordLength, '\0');
    EXPECT_THROW(data::DbfTable::parse(nuls, "TABLE.DBF"), data::DbfError);
    for (std::size_t r = 0; r < records; ++r) {
        SCOPED_TRACE("record " + std::to_string(r + 1));
        std::string bytes = sound;
        bytes[first + r * recordLength] = '\0';
        EXPECT_THROW(data::DbfTable::parse(bytes, "TABLE.DBF"), data::DbfError);
    }
}

std::string testName(const ::testing::TestParamInfo<Layout>& info) {
    std::string name;
    for (const char c : info.param.writer) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) name += c;
    }
    return name;
}

std::vector<Layout> layoutsWithRecords() {
    std::vector<Layout> layouts;
    for (const Layout& layout : kLayouts)
        if (!layout.deletedFlags.empty()) layouts.push_back(layout);
    return layouts;
}

INSTANTIATE_TEST_SUITE_P(Writers, TablesOfCommonWriters, ::testing::ValuesIn(kLayouts), testName);
INSTANTIATE_TEST_SUITE_P(Writers, RecordsOfCommonWriters, ::testing::ValuesIn(layoutsWithRecords()),
                         testName);

}  // namespace
