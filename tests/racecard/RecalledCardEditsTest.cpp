// A recalled card edits like the card right after its Start run: the same edit writes the same
// selection sheet, key-horse sheet and star races, byte for byte, right after the Start run
// and on the card saved, the program started again and the card recalled. And an entry taken
// out of the race stays out across Save and Recall.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "Picker.h"
#include "app/Form1.h"
#include "fixtures/CardBuilder.h"
#include "fixtures/TrackTable.h"
#include "support/WindowHarness.h"
#include "tools/DemoCard.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace {

const std::string kCard = "NFLD_20191018.pmd";

// A card of four races of eight entries at a half-mile track (where a scratch adjusts the
// entries drawn at posts 5 and above), whose wagering offers daily doubles and picks.
void writeCard(testsupport::WindowHarness& h) {
    fixtures::CardBuilder::typical({.races = 4, .entries = 8, .lines = 5})
        .writeTo(h.tablesFolder());
    fixtures::TrackTable tracks;
    tracks.add({.code = "NFLD", .description = "NORTHFIELD PARK OH", .size = "1/2", .par = "61"});
    tracks.writeTo(h.paths.root());
}

// The card rated by a Start run, in a fresh window.
app::Form1& ratedCard(testsupport::WindowHarness& h) {
    writeCard(h);
    app::Form1& w = h.load();
    w.Command1_Click();
    EXPECT_EQ(w.CardFileName, kCard);
    return w;
}

// The card rated, saved, and recalled in a new window, as after a restart of the program.
app::Form1& recalledCard(testsupport::WindowHarness& h) {
    ratedCard(h).Save_Click();
    app::Form1& w = h.load();
    picker::recall(w, kCard);
    return w;
}

struct Sheets {
    std::string selections, keyHorses, stars;
};

Sheets sheetsOf(const testsupport::WindowHarness& h) {
    return {h.readFile(h.paths.cardFile(model::CardFolder::Selections, "NFLD_20191018.pms")),
            h.readFile(h.paths.cardFile(model::CardFolder::Selections2, "NFLD_20191018.pmr2")),
            h.readFile(h.paths.workFile("Stars.txt"))};
}

// ---- The same edit on the rated card and on the recalled card ----

struct Edit {
    const char* what;
    void (*apply)(testsupport::WindowHarness& h, app::Form1& w);
};

void PrintTo(const Edit& e, std::ostream* os) {
    *os << e.what;
}

void scratchInRace2(testsupport::WindowHarness& h, app::Form1& w) {
    w.Command2_Click(2);
    h.services.dialogs.answerMessage(forms::kYes);
    w.Command4_Click(3);
}

void removeInRace1(testsupport::WindowHarness& h, app::Form1& w) {
    w.Command4_Click(0);
    h.services.dialogs.answerMessage(forms::kYes);
    w.Command4_Click(5);
}

void anotherDriver(testsupport::WindowHarness&, app::Form1& w) {
    ASSERT_TRUE(w.MSFlexGrid2(1).userClick(2, 30));
    ASSERT_GE(w.List2.ListCount, 4);
    ASSERT_TRUE(w.List2.userClick(3));
}

void anotherLine(testsupport::WindowHarness&, app::Form1& w) {
    w.Command9_Click(1);
    w.Command3_Click(3);
    ASSERT_GT(w.SelectedLine, 0);
}

class RecalledCardEdit : public ::testing::TestWithParam<Edit> {};

TEST_P(RecalledCardEdit, WritesTheSheetsOfTheSameEditAfterTheStartRun) {
    testsupport::WindowHarness rated;
    app::Form1& first = ratedCard(rated);
    GetParam().apply(rated, first);
    const Sheets expected = sheetsOf(rated);
    ASSERT_NE(expected.selections, "");

    testsupport::WindowHarness recalled;
    app::Form1& w = recalledCard(recalled);
    GetParam().apply(recalled, w);
    const Sheets sheets = sheetsOf(recalled);

    EXPECT_EQ(sheets.selections, expected.selections);
    EXPECT_EQ(sheets.keyHorses, expected.keyHorses);
    EXPECT_EQ(sheets.stars, expected.stars);
}

INSTANTIATE_TEST_SUITE_P(Edits, RecalledCardEdit,
                         ::testing::Values(Edit{"Scratch", scratchInRace2},
                                           Edit{"Removal", removeInRace1},
                                           Edit{"DriverChange", anotherDriver},
                                           Edit{"LineChoice", anotherLine}),
                         [](const auto& info) { return std::string(info.param.what); });

// The demo card, scratched in race 1 (whose results file already holds a refund line).
TEST(RecalledCard, TheDemoCardScratchedAfterItsRecallWritesTheSheetsOfTheRatedCard) {
    const auto scratch = [](testsupport::WindowHarness& h, app::Form1& w) {
        h.services.dialogs.answerMessage(forms::kYes);
        w.Command4_Click(2);
        return sheetsOf(h);
    };
    testsupport::WindowHarness rated;
    demo::writeDemoCard(rated.root.path());
    app::Form1& first = rated.load();
    first.Command1_Click();
    ASSERT_EQ(first.CardFileName, "NFLD_20240615.pmd");
    const Sheets expected = scratch(rated, first);

    testsupport::WindowHarness h;
    demo::writeDemoCard(h.root.path());
    h.load().Command1_Click();
    h.window().Save_Click();
    app::Form1& w = h.load();
    picker::recall(w, "NFLD_20240615.pmd");
    const Sheets sheets = scratch(h, w);

    EXPECT_EQ(sheets.selections, expected.selections);
    EXPECT_EQ(sheets.keyHorses, expected.keyHorses);
    EXPECT_EQ(sheets.stars, expected.stars);
}

// An edit made before the save, and another after the recall: the sheets of both edits made
// one after the other on the rated card. (The race edited first has its picks ranked after
// the condensed program filled the names out to 30.)
TEST(RecalledCard, AnEditAfterTheRecallWritesTheSheetsOfBothEditsMadeInOneGo) {
    testsupport::WindowHarness rated;
    app::Form1& first = ratedCard(rated);
    removeInRace1(rated, first);
    scratchInRace2(rated, first);
    const Sheets expected = sheetsOf(rated);

    testsupport::WindowHarness h;
    app::Form1& before = ratedCard(h);
    removeInRace1(h, before);
    before.Save_Click();
    app::Form1& w = h.load();
    picker::recall(w, kCard);
    scratchInRace2(h, w);
    const Sheets sheets = sheetsOf(h);

    EXPECT_EQ(sheets.selections, expected.selections);
    EXPECT_EQ(sheets.keyHorses, expected.keyHorses);
    EXPECT_EQ(sheets.stars, expected.stars);
}

// The ranking of an edit takes each pick's name as the entry's name stands: right after the
// Start run the condensed program has filled the names it prints out to 30, so the edited
// race's picks carry 30-wide names while the other races keep the 20-wide names of the Start
// run's own ranking.
TEST(RatedCard, AnEditRanksThePicksWithTheNamesAsTheCondensedProgramLeftThem) {
    testsupport::WindowHarness h;
    app::Form1& w = ratedCard(h);
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(w.PickName(1, k).size(), 20u);
        EXPECT_EQ(w.PickName(2, k).size(), 20u);
    }
    scratchInRace2(h, w);
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(w.PickName(1, k).size(), 20u);
        EXPECT_EQ(w.PickName(2, k).size(), 30u);
        bool anEntrysName = false;
        for (int e = 1; e <= 8; ++e) anEntrysName |= w.PickName(2, k) == w.HorseName(2, e).str();
        EXPECT_TRUE(anEntrysName) << w.PickName(2, k);
    }
}

// What the recall works out again, beside the sheets: today's track size from the track
// table, each entry's post, and the posts of the picks and the fifth pick of every race.
TEST(RecalledCard, HoldsTheValuesItsFileDoesNotKeep) {
    testsupport::WindowHarness rated;
    app::Form1& first = ratedCard(rated);
    testsupport::WindowHarness h;
    app::Form1& w = recalledCard(h);

    EXPECT_EQ(w.TodayTrackSize, "1/2");
    for (int r = 1; r <= 4; ++r) {
        SCOPED_TRACE(r);
        for (int e = 1; e <= 8; ++e) EXPECT_EQ(w.HorsePP(r, e), first.HorsePP(r, e)) << e;
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(w.PickPP(r, k), first.PickPP(r, k)) << k;
            EXPECT_NE(w.PickPP(r, k), "") << k;
        }
        EXPECT_EQ(w.SelRes(r, 9), first.SelRes(r, 9));
        EXPECT_EQ(w.PickName(r, 5), first.PickName(r, 5));
        EXPECT_EQ(w.PickDriver(r, 5), first.PickDriver(r, 5));
        EXPECT_EQ(w.PickMorningLine(r, 5), first.PickMorningLine(r, 5));
        EXPECT_EQ(vb::Trim(w.PickPower(r, 5)), vb::Trim(first.PickPower(r, 5)));
    }
}

// The track size of a recalled card whose track the table does not hold, or with no table at
// all, stays as it was, as TrackData leaves it.
TEST(RecalledCard, WithoutItsTrackInTheTableKeepsTheTrackSizeItHad) {
    for (const bool tableGone : {false, true}) {
        SCOPED_TRACE(tableGone ? "no track table" : "another track only");
        testsupport::WindowHarness h;
        ratedCard(h).Save_Click();
        if (tableGone) {
            std::filesystem::remove(h.paths.workFile("TrackEditor.ini"));
        } else {
            fixtures::TrackTable().add({.code = "YR", .size = "5/8"}).writeTo(h.paths.root());
        }
        app::Form1& w = h.load();
        w.TodayTrackSize = "7/8";

        picker::recall(w, kCard);

        EXPECT_EQ(w.TodayTrackSize, "7/8");
    }
}

// ---- An entry out of the race stays out across Save and Recall ----

TEST(RecalledCard, AnEntryTakenOutBeforeTheSaveStaysOut) {
    testsupport::WindowHarness h;
    app::Form1& first = ratedCard(h);
    h.services.dialogs.answerMessage(forms::kYes);
    first.Command4_Click(2);  // scratched
    first.Command4_Click(0);  // remove mode
    h.services.dialogs.answerMessage(forms::kYes);
    first.Command4_Click(3);  // removed
    first.Save_Click();
    const auto resultsFile = h.paths.cardFile(model::CardFolder::Results, "NFLD_20191018.pmr");
    const std::string refunds = h.readFile(resultsFile);
    ASSERT_EQ(refunds, "REFUNDS: R1         2\r\n");

    app::Form1& w = h.load();
    picker::recall(w, kCard);
    std::array<std::string, 9> ratings;
    for (int e = 1; e <= 8; ++e) ratings[static_cast<std::size_t>(e)] = w.PowerRating(1, e);
    ASSERT_EQ(vb::Trim(ratings[2]), "99.9");
    ASSERT_EQ(vb::Trim(ratings[3]), "99.9");
    const auto& messages = h.services.dialogs.messages();
    const std::size_t before = messages.size();

    // Neither can be removed, nor the scratched one scratched again.
    w.Command4_Click(0);  // remove mode
    w.Command4_Click(2);
    w.Command4_Click(3);
    w.Command4_Click(0);  // scratch mode
    w.Command4_Click(2);
    // Nor can the scratched one be given a line.
    w.Command9_Click(2);
    w.Command3_Click(1);

    ASSERT_EQ(messages.size(), before + 4);
    EXPECT_EQ(messages[before].prompt, "Program Number   2 has already been scratched.");
    EXPECT_EQ(messages[before + 1].prompt,
              "Program Number   3 is already out of the race (rated 99.9).");
    EXPECT_EQ(messages[before + 2].prompt, "Program Number   2 has already been scratched.");
    EXPECT_EQ(messages[before + 3].prompt.rfind("Program Number   2...   ", 0), 0u);
    for (int e = 1; e <= 8; ++e)
        EXPECT_EQ(w.PowerRating(1, e), ratings[static_cast<std::size_t>(e)]) << e;

    // The official scratch of the removed entry records its refund and adjusts nobody again.
    h.services.dialogs.answerMessage(forms::kYes);
    w.Command4_Click(3);
    EXPECT_EQ(h.readFile(resultsFile), refunds + "REFUNDS: R1         3\r\n");
    EXPECT_EQ(w.Payoff(1, 10), "   2   3");
    for (int e = 4; e <= 8; ++e)
        EXPECT_EQ(vb::Val(w.PowerRating(1, e)), vb::Val(ratings[static_cast<std::size_t>(e)])) << e;
}

}  // namespace
