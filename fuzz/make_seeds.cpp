// Writes a starting corpus for dbf_fuzz into the folder given as the only argument: the
// tables of a small typical card in both the dBase III and the FoxPro layout, and a table
// with deleted records and every field type.

#include <filesystem>
#include <iostream>
#include <string>

#include "fixtures/CardBuilder.h"
#include "fixtures/DbfWriter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: dbf_fuzz_seeds FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const fixtures::CardBuilder card =
        fixtures::CardBuilder::typical({.races = 1, .entries = 2, .lines = 2});
    for (const auto version : {fixtures::DbfVersion::DBase3, fixtures::DbfVersion::FoxPro}) {
        const std::string suffix = version == fixtures::DbfVersion::FoxPro ? "-foxpro" : "";
        for (const std::string& name : fixtures::CardBuilder::tableNames())
            fixtures::writeFileBytes(folder / (name + suffix + ".dbf"),
                                     card.table(name).bytes(version));
    }

    fixtures::TableBuilder mixed("MIXED", {{"NAME", 'C', 8, 0, ""},
                                           {"TIME", 'N', 4, 1, ""},
                                           {"ODDS", 'F', 8, 2, ""},
                                           {"DATE", 'D', 8, 0, ""},
                                           {"FLAG", 'L', 1, 0, ""},
                                           {"COUNT", 'I', 4, 0, ""},
                                           {"NOTES", 'M', 10, 0, ""}});
    mixed
        .add({{"NAME", "ONE"},
              {"TIME", "29.0"},
              {"ODDS", "1.5E+02"},
              {"DATE", "20191018"},
              {"FLAG", "T"},
              {"COUNT", "-7"}})
        .addDeleted({{"NAME", "GONE"}})
        .add({{"TIME", "****"}, {"FLAG", "?"}});
    fixtures::writeFileBytes(folder / "mixed.dbf", mixed.bytes());
    return 0;
}
