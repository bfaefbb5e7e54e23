#pragma once
// Shared by the tests of bad input to the Start run: a small typical card (two races of three
// entries with three past lines each, track NFLD, card date 2019-10-18) with its tables as
// card-builder tables that a test may change before they are written, the files the run
// writes, and their contents before and after a run.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "LoadingCard.h"
#include "fixtures/CardBuilder.h"
#include "fixtures/DbfWriter.h"
#include "model/Paths.h"
#include "support/WindowHarness.h"

namespace badinput {

namespace fs = std::filesystem;

inline const std::string kHint =
    "Select the 'PPP' button to view an entry's Past Performance."
    "  To view another race select from the 'Race' buttons at the top of the screen.";

inline fixtures::CardBuilder smallCard() {
    return fixtures::CardBuilder::typical({.races = 2, .entries = 3, .lines = 3});
}

// A copy of `table` whose field `field` is `length` characters wide, with the same records,
// so that a test can store a value its usual width does not hold (a race number 99999).
inline fixtures::TableBuilder widened(const fixtures::TableBuilder& table, const std::string& field,
                                      int length) {
    std::vector<fixtures::FieldSpec> fields = table.fields();
    for (fixtures::FieldSpec& layout : fields)
        if (layout.name == field) layout.length = length;
    fixtures::TableBuilder copy(table.name(), fields);
    for (std::size_t r = 0; r < table.size(); ++r) {
        fixtures::Values values;
        for (const fixtures::FieldSpec& layout : fields)
            values[layout.name] = table.value(r, layout.name);
        copy.add(values);
    }
    return copy;
}

// A copy of `table` with its records changed by `edit`, which gets each record's values and
// returns false to leave the record out.
inline fixtures::TableBuilder rewritten(const fixtures::TableBuilder& table,
                                        const std::function<bool(fixtures::Values&)>& edit) {
    fixtures::TableBuilder copy(table.name(), table.fields());
    for (std::size_t r = 0; r < table.size(); ++r) {
        fixtures::Values values;
        for (const fixtures::FieldSpec& layout : table.fields())
            values[layout.name] = table.value(r, layout.name);
        if (edit(values)) copy.add(values);
    }
    return copy;
}

// A copy of `card` whose race table's first two records carry the card letter A (races 1A and
// 2A) and whose other records are numbered on from 1, as a lettered card's are; its entries
// and running lines still number the races by position.
inline fixtures::CardBuilder lettered(const fixtures::CardBuilder& card) {
    fixtures::CardBuilder copy = card;
    int position = 0;
    copy.races() = rewritten(card.races(), [&](fixtures::Values& v) {
        ++position;
        v["RACE"] = std::to_string(position <= 2 ? position : position - 2);
        v["CARD_ID"] = position <= 2 ? "A" : "";
        return true;
    });
    return copy;
}

// The message of a run that leaves entry records out: `records` says how many and the race
// of the first, as the message words it.
inline std::string leftOutEntriesNotice(const testsupport::WindowHarness& h,
                                        const std::string& records) {
    return "The entry table HORSEHR holds " + records + "\n" +
           (h.tablesFolder() / "HORSEHR.DBF").string();
}

// The files a Start run of the small card writes, by their place under the root folder.
inline std::vector<fs::path> runFiles(const model::Paths& paths) {
    return {paths.cardFile(model::CardFolder::Drivers, "NFLD_20191018.pmd2"),
            paths.workFile("DriverList.txt"),
            paths.cardFile(model::CardFolder::Programs, "NFLD_20191018.ppp"),
            paths.workFile("Stars.txt"),
            paths.cardFile(model::CardFolder::Selections, "NFLD_20191018.pms"),
            paths.cardFile(model::CardFolder::Selections2, "NFLD_20191018.pmr2")};
}

// Gives every file the run writes the text of an earlier run, to see which it replaces.
inline void plantEarlierFiles(const model::Paths& paths) {
    for (const fs::path& file : runFiles(paths))
        fixtures::writeFileBytes(file, "earlier " + file.filename().string() + "\r\n");
}

inline bool holdsEarlierText(const fs::path& file) {
    return testsupport::WindowHarness::readFile(file) ==
           "earlier " + file.filename().string() + "\r\n";
}

// Every file under the root folder except the card's tables, by its path from the root, with
// its bytes.
inline std::map<std::string, std::string> filesWritten(const model::Paths& paths) {
    std::map<std::string, std::string> files;
    const fs::path tables = paths.cardFolder(model::CardFolder::TrackMasterFiles);
    for (const auto& entry : fs::recursive_directory_iterator(paths.root())) {
        if (!entry.is_regular_file() || entry.path().parent_path() == tables) continue;
        files[fs::relative(entry.path(), paths.root()).string()] =
            testsupport::WindowHarness::readFile(entry.path());
    }
    return files;
}

// Writes the card and the standard track table and loads the window.
inline app::Form1& load(testsupport::WindowHarness& h, const fixtures::CardBuilder& card) {
    card.writeTo(h.tablesFolder());
    loading::standardTracks().writeTo(h.paths.root());
    return h.load();
}

}  // namespace badinput
