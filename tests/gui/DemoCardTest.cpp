// The demo card: the same seed writes the same card, every track of the card and of its past
// lines is in its track table, and a user's files are never replaced.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "data/DataControl.h"
#include "fixtures/TempFolder.h"
#include "model/Paths.h"
#include "tools/DemoCard.h"

namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

fs::path tablesOf(const fs::path& root) {
    return model::Paths(root).cardFolder(model::CardFolder::TrackMasterFiles);
}

TEST(DemoCard, WritesTheTablesAndSettingsOfAFullCard) {
    fixtures::TempFolder root;
    const demo::WriteReport report = demo::writeDemoCard(root.path());
    EXPECT_EQ(report.written.size(), 12u);
    EXPECT_TRUE(report.kept.empty());
    for (const char* folder : {"Race Cards", "Selections", "Drivers"})
        EXPECT_TRUE(fs::is_directory(root / folder)) << folder;

    // Ten races of nine entries with ten past lines each, readable as the program reads them.
    data::DataControl races;
    ASSERT_TRUE(races.open(tablesOf(root.path()), "RACESHR"));
    EXPECT_EQ(races.RecordCount(), 10);
    EXPECT_EQ(races.field("TRACK"), "NFLD");
    EXPECT_EQ(races.field("BULLETDATE"), "20240615");
    data::DataControl entries;
    ASSERT_TRUE(entries.open(tablesOf(root.path()), "HORSEHR"));
    EXPECT_EQ(entries.RecordCount(), 90);
    data::DataControl lines;
    ASSERT_TRUE(lines.open(tablesOf(root.path()), "RUNLINHR"));
    EXPECT_EQ(lines.RecordCount(), 900);
    data::DataControl drivers;
    ASSERT_TRUE(drivers.open(tablesOf(root.path()), "DRIVERHR"));
    EXPECT_GT(drivers.RecordCount(), 0);
    EXPECT_FALSE(drivers.field("DRS_UDR").empty());

    // The hand-over line: its last twelve characters start with NFL and the card's 0615.
    const std::string handOver = bytesOf(root / "CrossOver.ini");
    ASSERT_GE(handOver.size(), 14u);
    EXPECT_EQ(handOver.substr(handOver.size() - 14, 7), "NFL0615");
    EXPECT_EQ(handOver.substr(handOver.size() - 2), "\r\n");
    EXPECT_EQ(bytesOf(root / "webpage.ini").rfind("https://", 0), 0u);
}

TEST(DemoCard, TheTrackTableHoldsEveryTrackOfTheCardAndItsPastLines) {
    const fixtures::CardBuilder card = demo::demoCard();
    const std::string table = demo::demoTrackTable(card);
    std::set<std::string> codes;  // columns 1-5 of each line, blanks removed
    std::size_t from = 0;
    while (from < table.size()) {
        const std::size_t end = table.find("\r\n", from);
        ASSERT_NE(end, std::string::npos);
        const std::string line = table.substr(from, end - from);
        std::string code = line.substr(0, 5);
        code.erase(code.find_last_not_of(' ') + 1);
        codes.insert(code);
        EXPECT_EQ(line.size(), 56u) << line;
        from = end + 2;
    }
    std::set<std::string> needed{card.races().value(0, "TRACK")};
    for (std::size_t k = 0; k < card.lines().size(); ++k)
        needed.insert(card.lines().value(k, "TRACK"));
    EXPECT_EQ(codes, needed);
    EXPECT_GT(needed.size(), 3u);  // the past lines come from several tracks
}

TEST(DemoCard, TheSameSeedWritesTheSameCard) {
    fixtures::TempFolder first;
    fixtures::TempFolder second;
    fixtures::TempFolder other;
    demo::writeDemoCard(first.path(), 7);
    demo::writeDemoCard(second.path(), 7);
    demo::writeDemoCard(other.path(), 8);
    const fs::path lines = fs::path("TrackMaster ExE Files") / "RUNLINHR.DBF";
    EXPECT_EQ(bytesOf(first / lines), bytesOf(second / lines));
    EXPECT_NE(bytesOf(first / lines), bytesOf(other / lines));
    EXPECT_EQ(bytesOf(first / "TrackEditor.ini"), bytesOf(second / "TrackEditor.ini"));
}

TEST(DemoCard, AUsersFilesAreNeverReplaced) {
    fixtures::TempFolder root;
    model::Paths(root.path()).ensureFolders();
    std::ofstream(root / "TrackEditor.ini") << "MINE\r\n";
    // A table of the user's card, its name in another case.
    std::ofstream(tablesOf(root.path()) / "racesHR.dbf") << "user's table";

    const demo::WriteReport report = demo::writeDemoCard(root.path());
    EXPECT_EQ(bytesOf(root / "TrackEditor.ini"), "MINE\r\n");
    EXPECT_EQ(bytesOf(tablesOf(root.path()) / "racesHR.dbf"), "user's table");
    EXPECT_FALSE(fs::exists(tablesOf(root.path()) / "RUNLINHR.DBF"));
    EXPECT_TRUE(fs::exists(root / "CrossOver.ini"));
    EXPECT_EQ(report.kept.size(), 2u);
    EXPECT_EQ(report.written.size(), 2u);

    // A second run changes nothing at all.
    const std::string handOver = bytesOf(root / "CrossOver.ini");
    std::ofstream(root / "CrossOver.ini", std::ios::app) << "LATER LINE\r\n";
    demo::writeDemoCard(root.path());
    EXPECT_EQ(bytesOf(root / "CrossOver.ini"), handOver + "LATER LINE\r\n");
}

TEST(DemoCard, TablesAreFoundWhateverTheCaseOfTheirNames) {
    fixtures::TempFolder folder;
    EXPECT_FALSE(demo::holdsCardTables(folder.path()));
    EXPECT_FALSE(demo::holdsCardTables(folder / "missing"));
    std::ofstream(folder / "notes.txt") << "x";
    std::ofstream(folder / "RUNLINHR.DBF.bak") << "x";
    EXPECT_FALSE(demo::holdsCardTables(folder.path()));
    std::ofstream(folder / "Drivers.dbf") << "x";  // not a card table
    EXPECT_FALSE(demo::holdsCardTables(folder.path()));
    std::ofstream(folder / "drIVERhr.DbF") << "x";
    EXPECT_TRUE(demo::holdsCardTables(folder.path()));
}

}  // namespace
