// Memo fields: the text a memo field points to in the memo file beside its table (FoxPro
// "FPT", dBase III "DBT"), and the empty text whenever the memo cannot be found.

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
