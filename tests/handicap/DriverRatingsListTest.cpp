// The driver ratings list that the Start run writes after reading the driver table: the card
// copy in the Drivers folder and DriverList.txt in the working folder, byte for byte.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "LoadingCard.h"

namespace {

using loading::CardData;

// Twelve drivers: the usual "LAST, FIRST" names, one without a comma, one whose cut name is
// longer than 20 characters, ratings of zero and none.
CardData twelveDrivers() {
    CardData card{.races = {{}}, .entries = {{}}, .lines = {{}}};
    const std::vector<std::pair<std::string, std::string>> drivers = {
        {"ADAMS, BEN", "0.325"}, {"BROWN, CAL", "0.250"}, {"CHER", "0.125"},
        {"DOE, JOHN", "0"},      {"EVANS, AL", ""},       {"ABERCROMBIE-WORTHINGTON, JOHN", "0.4"},
        {"FOX,GARY", "0.333"},   {"GREEN, H", "0.5"},     {"HILL, IAN", "0.2"},
        {"IRWIN, JAY", "0.001"}, {"JONES, KIM", "0.05"},  {"KING, LOU", "0.999"},
    };
    for (const auto& [name, udr] : drivers)
        card.drivers.push_back({{"DRIVERNAME", name}, {"DRS_UDR", udr}});
    return card;
}

// The driver lines of those twelve: the name filled out to 20 characters, three blanks, the
// rating; the long name unpadded. Then drivers 13 to 230, none read: 23 blanks each.
std::string driverLines() {
    std::string lines =
        "ADAMS, B               .325\r\n"
        "BROWN, C                .25\r\n"
        "CH                     .125\r\n"
        "DOE, J                 .000\r\n"
        "EVANS, A               .000\r\n"
        "ABERCROMBIE-WORTHINGTON, J     .4\r\n"
        "FOX,GA                 .333\r\n"
        "GREEN, H                 .5\r\n"
        "HILL, I                  .2\r\n"
        "IRWIN, J               .001\r\n"
        "JONES, K                .05\r\n"
        "KING, L                .999\r\n";
    for (int n = 13; n <= 230; ++n) lines += std::string(23, ' ') + "\r\n";
    return lines;
}

const std::string kHeading =
    "DRIVERS RATINGS\r\n"
    "\r\n"
    "DRIVER                  UDR\r\n"
    "---------------------------\r\n";

class DriverRatingsList : public ::testing::Test {
  protected:
    app::Form1& loadWithCardName(const std::string& cardFileName) {
        app::Form1& w = loading::loadCard(h, twelveDrivers());
        w.CardFileName = cardFileName;
        return w;
    }
    std::string cardCopy(const std::string& name) const {
        return testsupport::WindowHarness::readFile(
            h.paths.cardFile(model::CardFolder::Drivers, name));
    }
    std::string workingCopy() const {
        return testsupport::WindowHarness::readFile(h.paths.workFile("DriverList.txt"));
    }

    testsupport::WindowHarness h;
};

TEST_F(DriverRatingsList, WritesTheCardCopyAndTheWorkingCopyByteForByte) {
    app::Form1& w = loadWithCardName("NFLD_20191018.pmd");
    // A longer list from an earlier card is replaced.
    h.writeWorkFile("DriverList.txt", std::string(20000, 'x'));

    w.StartRun_Drivers();

    EXPECT_EQ(cardCopy("NFLD_20191018.pmd2"), kHeading + driverLines());
    EXPECT_EQ(workingCopy(), driverLines());
    EXPECT_FALSE(w.files().IsOpen(4));
    EXPECT_FALSE(w.files().IsOpen(5));
}

TEST_F(DriverRatingsList, KeepsTheExtensionPmd2OnACardWhoseLinesStartAboveRaceOne) {
    app::Form1& w = loadWithCardName("YR_20191018.pmd2");
    w.StartRun_Drivers();
    EXPECT_EQ(cardCopy("YR_20191018.pmd2"), kHeading + driverLines());
    EXPECT_FALSE(std::filesystem::exists(
        h.paths.cardFile(model::CardFolder::Drivers, "YR_20191018.pmd2pmd2")));
}

TEST_F(DriverRatingsList, StillWritesTheWorkingCopyWhenTheCardCopyCannotBeOpened) {
    app::Form1& w = loadWithCardName("NFLD_20191018.pmd");
    // A file where the Drivers folder should be: the card copy cannot be created.
    const std::filesystem::path folder = h.paths.cardFolder(model::CardFolder::Drivers);
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "not a folder";

    w.StartRun_Drivers();

    EXPECT_EQ(workingCopy(), driverLines());
    EXPECT_TRUE(std::filesystem::is_regular_file(folder));
}

}  // namespace
