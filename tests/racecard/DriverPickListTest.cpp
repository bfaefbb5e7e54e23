// The driver pick list as the Start run writes it: every driver line changes the driver,
// whatever the form in which the list writes its rating (".###" then right-aligned in four,
// so .250 is " .25", .500 is "  .5" and 1.000 is "  1."); and on the demo card, every driver
// line of the list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Form1.h"
#include "fixtures/CardBuilder.h"
#include "fixtures/TrackTable.h"
#include "support/WindowHarness.h"
#include "tools/DemoCard.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace {

// Opens the pick list from the "Todays Dr" cell of row `row` of race 1 and picks item `k`.
void pickItem(app::Form1& w, int row, int k) {
    ASSERT_TRUE(w.MSFlexGrid2(1).userClick(row, 30));
    ASSERT_TRUE(w.List2.Visible.get());
    ASSERT_TRUE(w.List2.userClick(k));
}

// The index of the list item that begins with `name`, -1 when there is none.
int itemOf(const app::Form1& w, const std::string& name) {
    for (int k = 0; k < w.List2.ListCount; ++k)
        if (w.List2.List(k).rfind(name, 0) == 0) return k;
    return -1;
}

struct RatingForm {
    const char* name;      // the driver's name as the list writes it
    const char* udr;       // the driver table's rating
    const char* listed;    // the rating as the list writes it
    const char* udrCell;   // the row's "UDR" cell afterwards
    const char* udrValue;  // the entry's driver rating afterwards
    double step;           // the rating's change: +1 for the .350 driver who leaves, and
                           // the step of the driver who comes
};

void PrintTo(const RatingForm& c, std::ostream* os) {
    *os << c.name << " " << c.udr;
}

class StartRunDriverList : public ::testing::TestWithParam<RatingForm> {};

// One race of four entries, all driven by DRIVER D (.350); other drivers whose ratings the
// list writes with one, two and three digits.
TEST_P(StartRunDriverList, EveryRatingFormChangesTheDriver) {
    const RatingForm& c = GetParam();
    testsupport::WindowHarness h;
    fixtures::CardBuilder card;
    card.race();
    for (int e = 1; e <= 4; ++e) {
        card.entry({{"HORSE_NAME", "HORSE " + std::to_string(e)}, {"DN", "4"}});
        card.line({{"DN", "4"}});
    }
    card.driver({{"DRIVERNAME", "ABBOT, ANN"}, {"DRS_UDR", "0.250"}});
    card.driver({{"DRIVERNAME", "BLAKE, BEN"}, {"DRS_UDR", "0.500"}});
    card.driver({{"DRIVERNAME", "CROSS, CAL"}, {"DRS_UDR", "0.160"}});
    card.driver({{"DRIVERNAME", "DRIVER, DAN"}, {"DRS_UDR", "0.350"}});
    card.driver({{"DRIVERNAME", "EVANS, EVE"}, {"DRS_UDR", "0.375"}});
    card.driver({{"DRIVERNAME", "GARDNER, JOE"}, {"DRS_UDR", "1.000"}});
    card.writeTo(h.tablesFolder());
    fixtures::TrackTable()
        .add({.code = "NFLD", .size = "1/2", .par = "61"})
        .writeTo(h.paths.root());
    app::Form1& w = h.load();
    w.Command1_Click();
    ASSERT_EQ(w.CardFileName, "NFLD_20191018.pmd");

    // The list the run wrote.
    ASSERT_TRUE(w.MSFlexGrid2(1).userClick(2, 30));
    const int k = itemOf(w, c.name);
    ASSERT_GE(k, 0);
    ASSERT_EQ(w.List2.List(k), vb::PadRight(c.name, 20) + "   " + c.listed);
    const double before = vb::Val(w.PowerRating(1, 2));
    ASSERT_GT(before, 0);
    ASSERT_LT(before, 99);

    pickItem(w, 2, k);

    EXPECT_EQ(w.HorseDriver(1, 2), vb::PadRight(c.name, 15));
    EXPECT_EQ(w.MSFlexGrid2(1).TextMatrix(2, 30), vb::PadRight(c.name, 15));
    EXPECT_EQ(w.MSFlexGrid2(1).TextMatrix(2, 31), c.udrCell);
    EXPECT_EQ(w.HorseDriverUDR(1, 2), c.udrValue);
    EXPECT_DOUBLE_EQ(vb::Val(w.PowerRating(1, 2)), before + c.step);
}

INSTANTIATE_TEST_SUITE_P(
    Ratings, StartRunDriverList,
    ::testing::Values(
        // .250 comes (no step): the rating moves by the +1 of the .350 driver who leaves.
        RatingForm{"ABBOT, A", "0.250", " .25", " .25", " .250", 1},
        // .500 comes (-1).
        RatingForm{"BLAKE, B", "0.500", "  .5", " .5", " .500", 0},
        // .160 comes (+0.5).
        RatingForm{"CROSS, C", "0.160", " .16", " .16", " .160", 1.5},
        // .375 comes (-1).
        RatingForm{"EVANS, E", "0.375", ".375", " .375", " .375", 0},
        // 1.000 comes (-1), written "1." by ".###".
        RatingForm{"GARDNER, J", "1.000", "  1.", " 1", "1.000", 0}));

TEST(DemoCardDriverList, EveryDriverLineChangesTheDriver) {
    testsupport::WindowHarness h;
    demo::writeDemoCard(h.root.path());
    app::Form1& w = h.load();
    w.Command1_Click();
    ASSERT_EQ(w.CardFileName, "NFLD_20240615.pmd");

    ASSERT_TRUE(w.MSFlexGrid2(1).userClick(1, 30));
    const std::vector<std::string> items = w.List2.items();
    int drivers = 0;
    int shortRatings = 0;
    for (int k = 0; k < static_cast<int>(items.size()); ++k) {
        const std::string line = vb::Trim(items[static_cast<std::size_t>(k)]);
        if (line.empty() || line == "EXIT") continue;
        SCOPED_TRACE(line);
        ++drivers;
        const std::string rating = line.substr(line.find_last_of(' ') + 1);
        if (rating.size() < 4) ++shortRatings;
        // A driver other than the one the row shows, so that the change shows.
        w.MSFlexGrid2(1).TextMatrix(1, 30) = "NOBODY";

        pickItem(w, 1, k);

        EXPECT_EQ(w.HorseDriver(1, 1), vb::Left(line, 15));
        EXPECT_EQ(w.MSFlexGrid2(1).TextMatrix(1, 30), vb::Left(line, 15));
        EXPECT_EQ(w.MSFlexGrid2(1).TextMatrix(1, 31), " " + rating);
    }
    // The demo card's forty drivers, seven of them with a rating of fewer than three digits.
    EXPECT_EQ(drivers, 40);
    EXPECT_EQ(shortRatings, 7);
}

}  // namespace
