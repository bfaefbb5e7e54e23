// Memo fields: the text a memo field points to in the memo file beside its table (FoxPro
// "FPT", dBase III and dBase IV "DBT", as the table's version byte names), and the empty text
// whenever the memo cannot be found.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "data/DbfTable.h"
#include "fixtures/DbfWriter.h"
#include "fixtures/TempFolder.h"

namespace {

using fixtures::DbfVersion;
using fixtures::TableBuilder;

std::string bigEndian32(unsigned value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

// A FoxPro memo file of 64-byte blocks holding `text` as a text memo in block `block`.
std::string fptWith(unsigned block, const std::string& text) {
    std::string bytes(64, '\0');
    bytes[6] = 0;
    bytes[7] = 64;  // block size, big-endian
    bytes.resize(block * 64, '\0');
    bytes += bigEndian32(1) + bigEndian32(static_cast<unsigned>(text.size())) + text;
    return bytes;
}

std::string littleEndian32(unsigned value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

// A memo kept in a memo file: its text and the block it starts in.
struct Memo {
    unsigned block;
    std::string text;
};

// The memo files of the three layouts, each holding `memos` (in ascending blocks, each in
// blocks of its own) and ending with the last memo's bytes.

// dBase III: 512-byte blocks after a header block that starts with the next free block; each
// memo ends with two 0x1A.
std::string dBase3Dbt(const std::vector<Memo>& memos) {
    std::string bytes = littleEndian32(memos.back().block + 1);
    for (const Memo& memo : memos) {
        bytes.resize(memo.block * 512, '\0');
        bytes += memo.text + "\x1A\x1A";
    }
    return bytes;
}

// dBase IV: the block size in the header at 20 (little-endian); each memo led by FF FF 08 00
// and its length, which counts those 8 bytes.
std::string dBase4Dbt(unsigned blockSize, const std::vector<Memo>& memos) {
    std::string bytes = littleEndian32(memos.back().block + 1);
    bytes.resize(20, '\0');
    bytes += {static_cast<char>(blockSize), static_cast<char>(blockSize >> 8)};
    for (const Memo& memo : memos) {
        bytes.resize(memo.block * blockSize, '\0');
        bytes += std::string("\xFF\xFF\x08\x00", 4) +
                 littleEndian32(static_cast<unsigned>(8 + memo.text.size())) + memo.text;
    }
    return bytes;
}

// FoxPro: 64-byte blocks; the next free block and the block size in the header, big-endian.
std::string fpt(const std::vector<Memo>& memos) {
    std::string bytes = bigEndian32(memos.back().block + 1);
    bytes += {0, 0, 0, 64};
    for (const Memo& memo : memos) {
        bytes.resize(memo.block * 64, '\0');
        bytes += bigEndian32(1) + bigEndian32(static_cast<unsigned>(memo.text.size())) + memo.text;
    }
    return bytes;
}

TableBuilder racesWithNotes(int pointerLength, const std::string& pointer) {
    TableBuilder table("RACES", {{"RACE", 'N', 2, 0, "1"}, {"NOTES", 'M', pointerLength, 0, ""}});
    table.add({{"NOTES", pointer}});
    table.add({{"RACE", "2"}});  // no memo
    return table;
}

TEST(MemoField, ReadsTheTextOfItsBlockInTheFoxProMemoFile) {
    fixtures::TempFolder folder;
    const auto file = racesWithNotes(10, "         2").writeTo(folder.path(), DbfVersion::FoxPro);
    fixtures::writeFileBytes(folder / "races.fpt", fptWith(2, "CONDITIONED PACE"));

    const auto table = data::DbfTable::read(file);
    EXPECT_EQ(table.text(0, 1), "CONDITIONED PACE");
    EXPECT_EQ(table.text(1, 1), "");
}

TEST(MemoField, ReadsAFourByteBlockNumber) {
    fixtures::TempFolder folder;
    const auto file =
        racesWithNotes(4, std::string("\x03\0\0\0", 4)).writeTo(folder.path(), DbfVersion::FoxPro);
    fixtures::writeFileBytes(folder / "RACES.FPT", fptWith(3, "TROT"));

    EXPECT_EQ(data::DbfTable::read(file).text(0, 1), "TROT");
}

TEST(MemoField, ReadsADBaseMemoUpToItsEndMark) {
    fixtures::TempFolder folder;
    const auto file = racesWithNotes(10, "1").writeTo(folder.path(), DbfVersion::DBase3);
    std::string dbt(512, '\0');
    dbt += std::string("FILLIES AND MARES\x1A\x1A", 19);
    fixtures::writeFileBytes(folder / "RACES.DBT", dbt);

    EXPECT_EQ(data::DbfTable::read(file).text(0, 1), "FILLIES AND MARES");
}

// Whatever is wrong with the memo, the field reads as empty and the rest of the table is read.
TEST(MemoField, IsEmptyWhenTheMemoCannotBeFound) {
    struct Case {
        const char* name;
        std::string memo;  // empty: no memo file at all
        std::string pointer;
    };
    const Case cases[] = {
        {"no memo file", "", "         2"},
        {"block past the end", fptWith(2, "X"), "        90"},
        {"length past the end", fptWith(2, "X").substr(0, 64 * 2 + 8), "         2"},
        {"pointer not a number", fptWith(2, "X"), "       2A "},
        {"block size 0", std::string(8, '\0') + fptWith(2, "X").substr(8), "         2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixtures::TempFolder folder;
        const auto file = racesWithNotes(10, c.pointer).writeTo(folder.path(), DbfVersion::FoxPro);
        if (!c.memo.empty()) fixtures::writeFileBytes(folder / "RACES.FPT", c.memo);
        const auto table = data::DbfTable::read(file);
        EXPECT_EQ(table.text(0, 1), "");
        EXPECT_EQ(table.text(1, 0), "2");
    }
}

// Three races whose notes are memos in blocks 1 and 3 (and none), each a 10-digit block number.
TableBuilder racesWithTwoNotes() {
    TableBuilder table("RACES", {{"RACE", 'N', 2, 0, ""}, {"NOTES", 'M', 10, 0, ""}});
    table.add({{"RACE", "1"}, {"NOTES", "1"}});
    table.add({{"RACE", "2"}, {"NOTES", "3"}});
    table.add({{"RACE", "3"}});
    return table;
}

// The bytes of a table of that version: Visual FoxPro's with its backlink area, the others
// in the dBase III layout that every other version byte shares.
std::string tableBytes(const TableBuilder& table, unsigned char version) {
    const bool visualFoxPro = version == 0x30 || version == 0x31;
    std::string bytes = table.bytes(visualFoxPro ? DbfVersion::FoxPro : DbfVersion::DBase3);
    bytes[0] = static_cast<char>(version);
    return bytes;
}

const std::vector<Memo> kNotes = {{1, "CONDITIONED PACE"}, {3, "FILLIES AND MARES"}};
// What the memo file that does not belong to the table holds.
const std::vector<Memo> kOtherNotes = {{1, "WRONG MEMO FILE"}, {3, "WRONG MEMO FILE"}};

// The version byte names the memo file (DBT or FPT) and its layout. Both files lie beside each
// table, the other one holding other texts in its own layout, so a table that takes the wrong
// file or reads its file in the wrong layout shows the wrong texts. A copy of the table reads
// them the same.
TEST(MemoField, FollowsTheMemoFileOfItsVersion) {
    const std::string dBase4 = dBase4Dbt(1024, kNotes);
    struct Case {
        unsigned char version;
        std::string dbt;
        std::string fpt;
    };
    const Case cases[] = {
        // dBase III, and the Visual Objects and Clipper tables that keep its memo files.
        {0x03, dBase3Dbt(kNotes), fpt(kOtherNotes)},
        {0x83, dBase3Dbt(kNotes), fpt(kOtherNotes)},
        {0x07, dBase3Dbt(kNotes), fpt(kOtherNotes)},
        {0x87, dBase3Dbt(kNotes), fpt(kOtherNotes)},
        // dBase IV and V with memo, the dBase IV SQL table with memo, and the dBase IV files
        // without memo whose fields are memos all the same.
        {0x8B, dBase4, fpt(kOtherNotes)},
        {0x7B, dBase4, fpt(kOtherNotes)},
        {0xCB, dBase4, fpt(kOtherNotes)},
        {0x43, dBase4, fpt(kOtherNotes)},
        {0x63, dBase4, fpt(kOtherNotes)},
        {0x8E, dBase4, fpt(kOtherNotes)},
        // FoxPro 2, and Visual FoxPro without and with an autoincrement field.
        {0xF5, dBase3Dbt(kOtherNotes), fpt(kNotes)},
        {0x30, dBase4Dbt(512, kOtherNotes), fpt(kNotes)},
        {0x31, dBase4Dbt(512, kOtherNotes), fpt(kNotes)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "version 0x" << std::hex << int{c.version});
        fixtures::TempFolder folder;
        const auto file = folder / "RACES.DBF";
        fixtures::writeFileBytes(file, tableBytes(racesWithTwoNotes(), c.version));
        fixtures::writeFileBytes(folder / "RACES.DBT", c.dbt);
        fixtures::writeFileBytes(folder / "RACES.FPT", c.fpt);

        const auto table = data::DbfTable::read(file);
        const data::DbfTable copy(table);
        for (const data::DbfTable* read : {&table, &copy}) {
            EXPECT_EQ(read->text(0, 1), kNotes[0].text);
            EXPECT_EQ(read->text(1, 1), kNotes[1].text);
            EXPECT_EQ(read->text(2, 1), "");
        }
    }
}

// A damaged dBase IV memo file: a memo whose mark or length does not fit the file reads as
// empty and leaves the other memo readable; a block size that places no memo anywhere leaves
// them all empty. The first row is the file undamaged.
TEST(MemoField, ReadsOnlyTheSoundMemosOfADamagedDBaseIVMemoFile) {
    constexpr unsigned kBlockSize = 512;
    constexpr std::size_t kFirst = 1 * kBlockSize;   // where the first memo starts
    constexpr std::size_t kSecond = 3 * kBlockSize;  // and the second, the last in the file
    const std::string sound = dBase4Dbt(kBlockSize, kNotes);
    const std::string& first = kNotes[0].text;
    const std::string& second = kNotes[1].text;
    struct Case {
        const char* name;
        std::string memo;
        std::string first;
        std::string second;
    };
    const auto damaged = [&sound](std::size_t at, const std::string& bytes) {
        return sound.substr(0, at) + bytes + sound.substr(at + bytes.size());
    };
    const Case cases[] = {
        {"sound", sound, first, second},
        {"first mark missing", damaged(kFirst, std::string(4, '\0')), "", second},
        {"first mark a dBase III text", damaged(kFirst, "TEXT"), "", second},
        {"first mark half there", damaged(kFirst + 2, std::string(1, '\0')), "", second},
        {"first length shorter than the mark", damaged(kFirst + 4, littleEndian32(7)), "", second},
        {"second length one byte past the end",
         damaged(kSecond + 4, littleEndian32(static_cast<unsigned>(8 + second.size() + 1))), first,
         ""},
        {"second length past any file", damaged(kSecond + 4, littleEndian32(0xFFFFFFFFu)), first,
         ""},
        {"file ends within the second mark", sound.substr(0, kSecond + 6), first, ""},
        {"block size 0", damaged(20, std::string(2, '\0')), "", ""},
        {"block size past every memo", damaged(20, "\xFF\xFF"), "", ""},
        {"header too short for a block size", sound.substr(0, 21), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixtures::TempFolder folder;
        const auto file = folder / "RACES.DBF";
        fixtures::writeFileBytes(file, tableBytes(racesWithTwoNotes(), 0x8B));
        fixtures::writeFileBytes(folder / "RACES.DBT", c.memo);

        const auto table = data::DbfTable::read(file);
        EXPECT_EQ(table.text(0, 1), c.first);
        EXPECT_EQ(table.text(1, 1), c.second);
        EXPECT_EQ(table.text(1, 0), "2");
    }
}

}  // namespace
