// Writes a starting corpus for dbf_fuzz into the folder given as the only argument, built
// like the tests' own tables: the tables of a small typical card in both the dBase III and the
// FoxPro layout (the card builder), and a table of every field type with deleted records,
// alone and with its memo file in the FoxPro, the dBase III and the dBase IV layout (as the
// memo tests make them; the table of the dBase IV memo file is a dBase IV table, version byte
// 0x8B, since the version byte chooses the memo layout).

#include <filesystem>
#include <string>

#include "DbfInput.h"
#include "SeedsFolder.h"
#include "fixtures/CardBuilder.h"

namespace {

std::string bigEndian32(unsigned value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

// A FoxPro memo file of 64-byte blocks holding `text` as a text memo in block `block`.
std::string fptWith(unsigned block, const std::string& text) {
    std::string bytes(64, '\0');
    bytes[7] = 64;  // block size, big-endian
    bytes.resize(block * 64, '\0');
    return bytes + bigEndian32(1) + bigEndian32(static_cast<unsigned>(text.size())) + text;
}

// A dBase III memo file holding `text` in block 1, ended by its end marks.
std::string dbtWith(const std::string& text) {
    return std::string(512, '\0') + text + "\x1A\x1A";
}

std::string littleEndian32(unsigned value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

// A dBase IV memo file of `blockSize`-byte blocks holding `text` in block 1: the next free
// block first and the block size at 20 in the header (little-endian), the memo led by
// FF FF 08 00 and its length, which counts those 8 bytes.
std::string dBase4DbtWith(unsigned blockSize, const std::string& text) {
    std::string bytes = littleEndian32(2);
    bytes.resize(20, '\0');
    bytes += {static_cast<char>(blockSize), static_cast<char>(blockSize >> 8)};
    bytes.resize(blockSize, '\0');
    return bytes + std::string("\xFF\xFF\x08\x00", 4) +
           littleEndian32(static_cast<unsigned>(8 + text.size())) + text;
}

fixtures::TableBuilder everyFieldType(const std::string& memoPointer) {
    fixtures::TableBuilder mixed("MIXED", {{"NAME", 'C', 8, 0, ""},
                                           {"RACE", 'N', 2, 0, ""},
                                           {"TIME", 'N', 4, 1, ""},
                                           {"ODDS", 'F', 8, 2, ""},
                                           {"DATE", 'D', 8, 0, ""},
                                           {"FLAG", 'L', 1, 0, ""},
                                           {"COUNT", 'I', 4, 0, ""},
                                           {"NOTES", 'M', 10, 0, ""}});
    mixed
        .add({{"NAME", "ONE"},
              {"RACE", "1"},
              {"TIME", "29.0"},
              {"ODDS", "1.5E+02"},
              {"DATE", "20191018"},
              {"FLAG", "T"},
              {"COUNT", "-7"},
              {"NOTES", memoPointer}})
        .addDeleted({{"NAME", "GONE"}})
        .add({{"TIME", "****"}, {"FLAG", "?"}});
    return mixed;
}

}  // namespace

int main(int argc, char** argv) {
    const fuzzseeds::SeedsFolder folder(argc, argv);
    if (!folder.given()) return fuzzseeds::kUsage;
    const std::string separator(fuzzinput::kMemoSeparator);
    const fixtures::CardBuilder card =
        fixtures::CardBuilder::typical({.races = 1, .entries = 2, .lines = 2});
    for (const auto version : {fixtures::DbfVersion::DBase3, fixtures::DbfVersion::FoxPro}) {
        const std::string suffix = version == fixtures::DbfVersion::FoxPro ? "-foxpro" : "";
        for (const std::string& name : fixtures::CardBuilder::tableNames())
            folder.write(name + suffix + ".dbf", card.table(name).bytes(version));
    }

    folder.write("mixed.dbf", everyFieldType("").bytes());
    folder.write("mixed-foxpro-memo.dbf",
                 everyFieldType("         2").bytes(fixtures::DbfVersion::FoxPro) + separator +
                     fptWith(2, "CONDITIONED PACE"));
    folder.write("mixed-dbase-memo.dbf", everyFieldType("1").bytes(fixtures::DbfVersion::DBase3) +
                                             separator + dbtWith("FILLIES AND MARES"));
    // A block size other than dBase III's 512, so that only a reader that takes it from the
    // header finds the memo.
    std::string dBase4 = everyFieldType("1").bytes(fixtures::DbfVersion::DBase3);
    dBase4[0] = '\x8B';
    folder.write("mixed-dbase4-memo.dbf",
                 dBase4 + separator + dBase4DbtWith(1024, "NON-WINNERS OF TWO"));
    return 0;
}
