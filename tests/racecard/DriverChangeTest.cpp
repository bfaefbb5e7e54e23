// Changing an entry's driver from the driver pick list: the rating steps of the driver who
// leaves and the one who comes, both ways through the rating bands; the row, the entry's driver
// values, the re-ranked picks and the selection sheet; lines that are no driver line; the
// card's own driver list.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EditCard.h"
#include "vb/Text.h"

namespace {

using edittest::EditCard;

// A line of the driver list: the name padded to 20, three blanks, the rating.
std::string driverLine(const std::string& name, const std::string& udr) {
    return vb::PadRight(name, 20) + "   " + udr;
}

// Opens the pick list from the "Todays Dr" cell of row `row` of the race on screen and picks
// the item that reads `item`.
void pick(app::Form1& w, int row, const std::string& item) {
    ASSERT_TRUE(w.MSFlexGrid2(w.ShownRace).userClick(row, 30));
    ASSERT_TRUE(w.List2.Visible.get());
    for (int k = 0; k < w.List2.ListCount; ++k)
        if (w.List2.List(k) == item) {
            ASSERT_TRUE(w.List2.userClick(k));
            return;
        }
    FAIL() << "no item " << item;
}

struct BandCase {
    const char* oldUdr;  // the row's "UDR" cell
    const char* newUdr;  // the rating of the driver picked
    const char* rating;  // the entry's rating before
    const char* after;   // and after
    const char* udrCell;
};

void PrintTo(const BandCase& c, std::ostream* os) {
    *os << c.oldUdr << " -> " << c.newUdr << " at " << c.rating;
}

class DriverBandTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(DriverBandTest, MovesTheRatingByTheStepsOfBothDrivers) {
    const BandCase& c = GetParam();
    EditCard card;
    app::Form1& w = card.window();
    const std::string line = driverLine("NEWMAN, Q", c.newUdr);
    card.h.writeWorkFile("DriverList.txt", line + "\r\n");
    w.PowerRating(1, 5) = c.rating;
    w.MSFlexGrid2(1).TextMatrix(5, 31) = c.oldUdr;

    pick(w, 5, line);

    // (The ranking writes the rating of a pick without leading blanks.)
    EXPECT_EQ(w.PowerRating(1, 5), vb::Trim(c.after));
    forms::FlexGrid& grid = w.MSFlexGrid2(1);
    EXPECT_EQ(grid.TextMatrix(5, 30), "NEWMAN, Q      ");
    EXPECT_EQ(grid.TextMatrix(5, 31), c.udrCell);
    EXPECT_EQ(grid.TextMatrix(5, 32), c.after);
    EXPECT_EQ(grid.Row, 5);
    EXPECT_EQ(grid.Col, 32);
    EXPECT_EQ(grid.CellAlignment, forms::kFlexAlignCenterCenter);
    EXPECT_EQ(w.HorseDriver(1, 5), "NEWMAN, Q      ");
    EXPECT_FALSE(w.List2.Visible.get());
}

INSTANTIATE_TEST_SUITE_P(
    Bands, DriverBandTest,
    ::testing::Values(
        // .180 leaves (-0.5), .350 comes (-1): 9.5 gives 8, one decimal, right-aligned in 4.
        BandCase{" .180", ".350", "9.5", " 8.0", " .35"},
        // .050 leaves (-1.5), .300 comes (-1).
        BandCase{" .050", ".300", "60.3", "57.8", " .3"},
        // Both in the band from .190 to below .300: no step.
        BandCase{" .200", ".250", " 60.3", "60.3", " .25"},
        // .190 leaves (0), .150 comes (+1).
        BandCase{" .190", ".150", "60.3", "61.3", " .15"},
        // .150 leaves (-1), .100 comes (+1, with the band up to .150).
        BandCase{" .150", ".100", "60.3", "60.3", " .1"},
        // .300 leaves (+1), .095 comes (+1.5).
        BandCase{" .300", ".095", "60.3", "62.8", " .095"},
        // .160 leaves (-0.5), .190 comes (0).
        BandCase{" .160", ".190", "60.3", "59.8", " .19"},
        // A driver rated .000 shows as 0.
        BandCase{" .500", ".000", "60.3", "62.8", " 0"},
        // A driver rated 1, written "1." by the driver list (or "1.0", "1.00"), comes (-1).
        BandCase{" .190", "1.", "60.3", "59.3", " 1"},
        BandCase{" .180", "1.0", "9.5", " 8.0", " 1"},
        BandCase{" .050", "1.00", "60.3", "57.8", " 1"}));

TEST(DriverChange, TheNewDriverIsKeptAndTheRaceRankedAgain) {
    EditCard card;
    app::Form1& w = card.window();
    const std::string line = driverLine("NEWMAN, Q", ".600");
    card.h.writeWorkFile("DriverList.txt", driverLine("ADAMS, B", ".350") + "\r\n" + line + "\r\n");

    // HOTEL, 60.8 with a driver of .220, gets one of .600: 59.8, the fifth best.
    pick(w, 8, line);

    EXPECT_EQ(w.PowerRating(1, 8), "59.8");
    // The "Todays Dr" text and the driver rating that a saved card keeps.
    EXPECT_EQ(w.TodaysDriver(1, 8).str(), "NEWMAN, Q      ");
    EXPECT_EQ(w.HorseDriverUDR(1, 8), " .600");
    EXPECT_EQ(edittest::pickIndexes(w), (std::array<int, 5>{4, 2, 10, 6, 8}));
    EXPECT_EQ(w.PickDriver(1, 5), "      NEWMAN, Q  .600");
    EXPECT_EQ(w.PickPP(1, 5), "   8");
    EXPECT_EQ(w.SelRes(1, 9), "  8");
    EXPECT_EQ(w.Text56(3).Text.get(), "  6");

    const std::vector<std::string> lines = edittest::fileLines(card.selectionSheet());
    ASSERT_GE(lines.size(), 17u);
    EXPECT_EQ(lines[16], "   8     8     12/1  HOTEL                       NEWMAN, Q  .600   59.8");

    // A second change starts from the driver the row now shows (.600 leaves: +1).
    const std::string next = driverLine("ADAMS, B", ".350");
    pick(w, 8, next);
    EXPECT_EQ(w.PowerRating(1, 8), "59.8");
    EXPECT_EQ(w.MSFlexGrid2(1).TextMatrix(8, 30), "ADAMS, B       ");
}

TEST(DriverChange, ANameLongerThanFifteenCharactersIsCut) {
    EditCard card;
    app::Form1& w = card.window();
    const std::string line = driverLine("VANDERWESTHUIZEN, J", ".450");
    card.h.writeWorkFile("DriverList.txt", line + "\r\n");

    pick(w, 3, line);

    EXPECT_EQ(w.HorseDriver(1, 3), "VANDERWESTHUIZE");
    EXPECT_EQ(w.MSFlexGrid2(1).TextMatrix(3, 30), "VANDERWESTHUIZE");
    // .410 leaves (+1), .450 comes (-1).
    EXPECT_EQ(w.PowerRating(1, 3), "61.0");
}

TEST(DriverChange, AnEntryOutOfTheRaceKeepsItsRating) {
    EditCard card;
    app::Form1& w = card.window();
    w.Command2_Click(2);
    const std::string line = driverLine("NEWMAN, Q", ".600");
    card.h.writeWorkFile("DriverList.txt", line + "\r\n");

    pick(w, 6, line);  // PAPA, "99.9"
    pick(w, 5, line);  // OSCAR, no rating

    EXPECT_EQ(w.PowerRating(2, 6), "99.9");
    EXPECT_EQ(w.MSFlexGrid2(2).TextMatrix(6, 32), "99.9");
    EXPECT_EQ(w.PowerRating(2, 5), "");
    EXPECT_EQ(w.MSFlexGrid2(2).TextMatrix(5, 32), "");
    EXPECT_EQ(w.HorseDriver(2, 6), "NEWMAN, Q      ");
    EXPECT_EQ(w.HorseDriver(2, 5), "NEWMAN, Q      ");
    EXPECT_EQ(edittest::pickIndexes(w), (std::array<int, 5>{1, 3, 2, 4, 6}));
}

// A removed entry keeps its rating and the "PR" cell its removal wrote, which a saved card
// keeps as the mark of the removal.
TEST(DriverChange, ARemovedEntryKeepsTheRatingCellOfItsRemoval) {
    EditCard card;
    app::Form1& w = card.window();
    w.Command4_Click(0);  // remove mode
    card.h.services.dialogs.answerMessage(forms::kYes);
    w.Command4_Click(4);
    ASSERT_EQ(w.MSFlexGrid2(1).TextMatrix(4, 32), "   99.9");
    const std::string line = driverLine("NEWMAN, Q", ".600");
    card.h.writeWorkFile("DriverList.txt", line + "\r\n");

    pick(w, 4, line);

    EXPECT_EQ(w.HorseDriver(1, 4), "NEWMAN, Q      ");
    EXPECT_EQ(w.MSFlexGrid2(1).TextMatrix(4, 30), "NEWMAN, Q      ");
    EXPECT_EQ(w.MSFlexGrid2(1).TextMatrix(4, 31), " .6");
    EXPECT_EQ(w.PowerRating(1, 4), "99.9");
    EXPECT_EQ(w.MSFlexGrid2(1).TextMatrix(4, 32), "   99.9");
    EXPECT_TRUE(w.EntryOutOfRace(1, 4));
}

TEST(DriverChange, LinesThatAreNoDriverLineChangeNothing) {
    EditCard card;
    app::Form1& w = card.window();
    // Headings, an empty driver slot, a rating without a name, a rating of four digits, one
    // without its point, a rating run into the name, and ratings of 1 or more other than 1.
    const std::vector<std::string> items = {std::string("DRIVERS RATINGS"),
                                            std::string(),
                                            std::string("DRIVER                  UDR"),
                                            std::string(27, '-'),
                                            std::string(23, ' '),
                                            driverLine("", ".350"),
                                            driverLine("ADAMS, B", ".3500"),
                                            driverLine("ADAMS, B", "0350"),
                                            "ADAMS, B.350",
                                            driverLine("ADAMS, B", "1.5"),
                                            driverLine("ADAMS, B", "1.01"),
                                            driverLine("ADAMS, B", "2."),
                                            driverLine("ADAMS, B", "1")};
    std::string list;
    for (const std::string& item : items) list += item + "\r\n";
    card.h.writeWorkFile("DriverList.txt", list);
    std::vector<std::string> picks = items;
    picks.emplace_back("EXIT");
    for (const std::string& item : picks) {
        SCOPED_TRACE(item);
        pick(w, 5, item);
        EXPECT_FALSE(w.List2.Visible.get());
        EXPECT_EQ(w.PowerRating(1, 5), "62.2");
        EXPECT_EQ(w.HorseDriver(1, 5), "Evans, F");
        EXPECT_EQ(w.MSFlexGrid2(1).TextMatrix(5, 30), "Evans, F");
        EXPECT_EQ(w.MSFlexGrid2(1).TextMatrix(5, 31), " .100");
    }
    EXPECT_EQ(card.selectionSheet(), "");
}

TEST(DriverChange, APickForARowWithoutAnEntryOrAnotherRaceChangesNothing) {
    EditCard card;
    app::Form1& w = card.window();
    const std::string line = driverLine("NEWMAN, Q", ".600");
    card.h.writeWorkFile("DriverList.txt", line + "\r\n");

    pick(w, 11, line);  // race 1 has ten entries
    EXPECT_EQ(w.PowerRating(1, 11), "");
    EXPECT_EQ(w.HorseDriver(1, 11), "");
    EXPECT_EQ(w.MSFlexGrid2(1).TextMatrix(11, 30), "");

    // The list opened for race 1, then race 2 shown: a pick reaching the list still changes
    // neither race.
    ASSERT_TRUE(w.MSFlexGrid2(1).userClick(8, 30));
    w.Command2_Click(2);
    w.List2.ListIndex = 0;
    w.List2_Click();
    EXPECT_EQ(w.HorseDriver(1, 8), "Hill, J");
    EXPECT_EQ(w.HorseDriver(2, 8), "");
    EXPECT_EQ(w.PowerRating(1, 8), "60.8");
    EXPECT_EQ(card.selectionSheet(), "");
}

// ---- The card's own driver list ----

constexpr const char* kCardDrivers =
    "DRIVERS RATINGS\r\n"
    "\r\n"
    "DRIVER                  UDR\r\n"
    "---------------------------\r\n"
    "ADAMS, B               .350\r\n"
    "BAKER, C               .180\r\n";

TEST(CardDriverList, FillsTheListWithTheCardsDriversWithoutTheirHeadings) {
    // Also for a card whose track code begins with a digit: a card is loaded while it has a
    // name.
    for (const char* cardName : {"NFLD_20191018.pmd", "7ST_20191018.pmd"}) {
        SCOPED_TRACE(cardName);
        EditCard card;
        app::Form1& w = card.window();
        w.CardFileName = cardName;
        const std::string stem(cardName, std::string_view(cardName).find('.') + 1);
        std::ofstream(card.h.paths.cardFile(model::CardFolder::Drivers, stem + "pmd2"),
                      std::ios::binary)
            << kCardDrivers;
        w.List2.AddItem("left from before");

        EXPECT_TRUE(w.FillDriverListFromCard());

        EXPECT_EQ(w.List2.items(),
                  (std::vector<std::string>{"ADAMS, B               .350",
                                            "BAKER, C               .180", "EXIT"}));
    }
}

TEST(CardDriverList, WithoutTheCardsListTheListIsLeftAsItIs) {
    for (const char* cardName : {"NFLD_20191018.pmd", ""}) {
        SCOPED_TRACE(cardName);
        EditCard card;
        app::Form1& w = card.window();
        w.CardFileName = cardName;
        if (std::string(cardName).empty())
            std::ofstream(card.h.paths.cardFile(model::CardFolder::Drivers, "pmd2"),
                          std::ios::binary)
                << kCardDrivers;
        w.List2.AddItem("left from before");

        EXPECT_FALSE(w.FillDriverListFromCard());

        EXPECT_EQ(w.List2.items(), std::vector<std::string>{"left from before"});
    }
}

TEST(CardDriverList, TheDriverCellOffersTheCardsOwnDrivers) {
    EditCard card;
    app::Form1& w = card.window();
    card.h.writeWorkFile("DriverList.txt", "ZED, Z                 .999\r\n");
    std::ofstream(card.h.paths.cardFile(model::CardFolder::Drivers, "NFLD_20191018.pmd2"),
                  std::ios::binary)
        << kCardDrivers;

    ASSERT_TRUE(w.MSFlexGrid2(1).userClick(2, 30));

    EXPECT_EQ(w.List2.items(), (std::vector<std::string>{"ADAMS, B               .350",
                                                         "BAKER, C               .180", "EXIT"}));
    // In front of the entry column, which covers its right part.
    EXPECT_GT(w.List2.zOrder(), w.Frame6.zOrder());
}

}  // namespace
