// The Start run on a card whose tables carry another version byte of the dBase III layout:
// dBase IV marks a table with memo fields 0x8B where dBase III marks it 0x83 (and one without
// them 0x03), and lays out its header, fields and records as dBase III does. Such a card runs
// as the same card written by dBase III: the same messages, the same races on the window and
// the same files, byte for byte.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "BadInputCard.h"
#include "fixtures/CardBuilder.h"
#include "fixtures/DbfWriter.h"
#include "support/WindowHarness.h"

namespace {

namespace fs = std::filesystem;

// Writes the card's tables with `version` as the first byte of each, in place of the 0x03
// the card builder writes.
void writeWithVersion(const fixtures::CardBuilder& card, const fs::path& folder,
                      unsigned char version) {
    card.writeTo(folder);
    for (const std::string& name : fixtures::CardBuilder::tableNames()) {
        const fs::path file = folder / (name + ".DBF");
        std::string bytes = testsupport::WindowHarness::readFile(file);
        ASSERT_EQ(bytes.at(0), '\x03') << name;
        bytes[0] = static_cast<char>(version);
        fixtures::writeFileBytes(file, bytes);
    }
}

TEST(StartRunOfDBaseIVTables, RunsAsTheSameCardWrittenByDBaseIII) {
    const fixtures::CardBuilder card =
        fixtures::CardBuilder::typical({.races = 3, .entries = 6, .lines = 4});

    testsupport::WindowHarness dBase3;
    app::Form1& d = badinput::load(dBase3, card);
    d.Command1_Click();
    ASSERT_EQ(dBase3.services.dialogs.messagePrompts(), std::vector<std::string>{badinput::kHint});
    ASSERT_EQ(d.RaceCount, 3);
    const std::map<std::string, std::string> written = badinput::filesWritten(dBase3.paths);
    for (const fs::path& file : badinput::runFiles(dBase3.paths))
        ASSERT_TRUE(written.contains(fs::relative(file, dBase3.paths.root()).string())) << file;

    testsupport::WindowHarness dBase4;
    writeWithVersion(card, dBase4.tablesFolder(), 0x8B);
    loading::standardTracks().writeTo(dBase4.paths.root());
    app::Form1& w = dBase4.load();
    w.Command1_Click();

    EXPECT_EQ(dBase4.services.dialogs.messagePrompts(), dBase3.services.dialogs.messagePrompts());
    EXPECT_EQ(w.Command1.Caption.get(), d.Command1.Caption.get());
    EXPECT_EQ(w.CardFileName, d.CardFileName);
    EXPECT_EQ(w.RaceCount, d.RaceCount);
    for (int race = 1; race <= 3; ++race) {
        EXPECT_EQ(w.RaceLabel(race), d.RaceLabel(race)) << race;
        for (int entry = 1; entry <= 6; ++entry) {
            EXPECT_EQ(w.HorseName(race, entry), d.HorseName(race, entry)) << race << entry;
            EXPECT_EQ(w.PowerRating(race, entry), d.PowerRating(race, entry)) << race << entry;
        }
    }
    EXPECT_EQ(badinput::filesWritten(dBase4.paths), written);
}

}  // namespace
