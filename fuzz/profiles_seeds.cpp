// Writes a starting corpus for profiles_fuzz into the folder given as the only argument
// (ProfilesInput.h): the profile tests' hand-written archive with their track tables (a track
// listed twice, a blank line, a lower-case code, a size given as "1", a size of no group),
// the archive alone, and the archive line that Record writes for the demo card (rated, its
// results imported and scored) with the demo card's track table.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "ProfilesInput.h"
#include "SeedsFolder.h"
#include "WindowInput.h"
#include "fixtures/TrackTable.h"
#include "reports/ArchiveByHand.h"
#include "tools/DemoCard.h"

namespace {

namespace fs = std::filesystem;

std::string withTracks(const std::string& archive, const std::string& tracks) {
    return archive + std::string(fuzzinput::kTrackTableSeparator) + tracks;
}

// HRA.ini after the demo card is rated, its results imported, scored and recorded.
std::string demoArchive(const fs::path& root) {
    demo::writeDemoCard(root);
    const model::Paths paths(root);
    fuzzwindow::Window w(paths);
    w->Command1_Click();
    w->AutoRecord_Click();
    w->SelectionResults_Click();
    w->Command8_Click();
    std::ifstream in(paths.workFile("HRA.ini"), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    const fuzzseeds::SeedsFolder folder(argc, argv);
    if (!folder.given()) return fuzzseeds::kUsage;
    using reportstest::shortCard;

    const std::string twoSizes = fixtures::TrackTable()
                                     .add({.code = "NFLD", .size = "1/2"})
                                     .add({.code = "PCD", .size = "5/8"})
                                     .text();
    folder.write("three-cards", withTracks(reportstest::threeCardArchive(), twoSizes));
    folder.write("three-cards-own-tracks", reportstest::threeCardArchive());

    const std::string oddTracks = fixtures::TrackTable()
                                      .add({.code = "NFLD", .size = "1/2"})
                                      .add({.code = "PCD", .size = "5/8"})
                                      .add({.code = "NFLD", .size = "5/8"})
                                      .raw("")
                                      .raw("mea  Meadowlands" + std::string(20, ' ') + "1")
                                      .add({.code = "FLAMB", .size = "7/8"})
                                      .add({.code = "YNK", .size = "9/9"})
                                      .text();
    const std::string shortCards =
        shortCard("NFLD_20240601", "3", "1") + "\r\n" + shortCard("PCD_20240602", "8", "2") +
        "\r\n" + shortCard("NFLD_20240603", "10", "4") + "\r\n\r\n" +
        shortCard("MEA_20240604", "9", "3") + "\r\n" + shortCard("FLAMB_20240605", "0", "0") +
        "\r\n" + shortCard("XYZ_20240606", "7", "7") + "\r\n" +
        shortCard("YNK_20240607", "6", "6") + "\r\n";
    folder.write("tracks-profile", withTracks(shortCards, oddTracks));

    const fs::path work =
        fs::temp_directory_path() / ("trotwise-profiles-seeds-" + std::to_string(::getpid()));
    std::error_code ignored;
    fs::remove_all(work, ignored);
    folder.write("demo-card",
                 withTracks(demoArchive(work), demo::demoTrackTable(demo::demoCard())));
    fs::remove_all(work, ignored);
    return 0;
}
