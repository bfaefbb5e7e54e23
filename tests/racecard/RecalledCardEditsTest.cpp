// A recalled card edits like the card right after its Start run: the same edit writes the same
// selection sheet, key-horse sheet and star races, byte for byte, right after the Start run
// and on the card saved, the program started again and the card recalled, also on a card with
// entries back from a rest (no line within 50 days). An entry taken out of the race stays out
// across Save and Recall, and an entry the Start run could not rate is in the race on both.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <tuple>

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

// Cards of four races of eight entries at a half-mile track (where a scratch adjusts the
// entries drawn at posts 5 and above), whose wagering offers daily doubles and picks.
struct Card {
    const char* what;
    fixtures::TypicalCard shape;
};

const Card kPlainCard{"Plain", {.races = 4, .entries = 8, .lines = 5}};
// The same card with entries back from a rest, which the condensed program does not print,
// among the picks of every race (race 1: posts 2, 4, 6 and 8; race 2: 1, 4, 6 and 7; race 3:
// 5), and an entry whose lines are all at a distance no line is rated at, which the Start run
// rates "99.9" (race 3, post 3).
const Card kRestedCard{
    "Rested",
    {.races = 4,
     .entries = 8,
     .lines = 5,
     .rested = {{1, 2}, {1, 4}, {1, 6}, {1, 8}, {2, 1}, {2, 4}, {2, 6}, {2, 7}, {3, 5}},
     .longDistance = {{3, 3}}}};

void PrintTo(const Card& c, std::ostream* os) {
    *os << c.what;
}

void writeCard(testsupport::WindowHarness& h, const Card& card) {
    fixtures::CardBuilder::typical(card.shape).writeTo(h.tablesFolder());
    fixtures::TrackTable tracks;
    tracks.add({.code = "NFLD", .description = "NORTHFIELD PARK OH", .size = "1/2", .par = "61"});
    tracks.writeTo(h.paths.root());
}

// The card rated by a Start run, in a fresh window.
app::Form1& ratedCard(testsupport::WindowHarness& h, const Card& card = kPlainCard) {
    writeCard(h, card);
    app::Form1& w = h.load();
    w.Command1_Click();
    EXPECT_EQ(w.CardFileName, kCard);
    return w;
}

// The card saved, and recalled in a new window, as after a restart of the program.
app::Form1& recallSaved(testsupport::WindowHarness& h, app::Form1& w) {
    w.Save_Click();
    app::Form1& recalled = h.load();
    picker::recall(recalled, kCard);
    return recalled;
}

// The card rated, saved, and recalled in a new window.
app::Form1& recalledCard(testsupport::WindowHarness& h, const Card& card = kPlainCard) {
    return recallSaved(h, ratedCard(h, card));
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

// Post 3 of race 3: on the rested card, the entry the Start run could not rate.
void scratchInRace3(testsupport::WindowHarness& h, app::Form1& w) {
    w.Command2_Click(3);
    h.services.dialogs.answerMessage(forms::kYes);
    w.Command4_Click(3);
}

void removeInRace3(testsupport::WindowHarness& h, app::Form1& w) {
    w.Command2_Click(3);
    w.Command4_Click(0);
    h.services.dialogs.answerMessage(forms::kYes);
    w.Command4_Click(3);
}

class RecalledCardEdit : public ::testing::TestWithParam<std::tuple<Card, Edit>> {};

TEST_P(RecalledCardEdit, WritesTheSheetsOfTheSameEditAfterTheStartRun) {
    const auto& [card, edit] = GetParam();
    testsupport::WindowHarness rated;
    app::Form1& first = ratedCard(rated, card);
    edit.apply(rated, first);
    const Sheets expected = sheetsOf(rated);
    ASSERT_NE(expected.selections, "");

    testsupport::WindowHarness recalled;
    app::Form1& w = recalledCard(recalled, card);
    edit.apply(recalled, w);
    const Sheets sheets = sheetsOf(recalled);

    EXPECT_EQ(sheets.selections, expected.selections);
    EXPECT_EQ(sheets.keyHorses, expected.keyHorses);
    EXPECT_EQ(sheets.stars, expected.stars);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, RecalledCardEdit,
    ::testing::Combine(::testing::Values(kPlainCard, kRestedCard),
                       ::testing::Values(Edit{"Scratch", scratchInRace2},
                                         Edit{"Removal", removeInRace1},
                                         Edit{"DriverChange", anotherDriver},
                                         Edit{"LineChoice", anotherLine},
                                         Edit{"ScratchInRace3", scratchInRace3},
                                         Edit{"RemovalInRace3", removeInRace3})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).what) + "_" + std::get<1>(info.param).what;
    });

// The rested entries keep their driver through Save and Recall: the recalled race grids show
// the driver of every entry, as the rated card does.
TEST(RecalledCard, ShowsTheDriverOfEveryEntry) {
    testsupport::WindowHarness rated;
    app::Form1& first = ratedCard(rated, kRestedCard);
    testsupport::WindowHarness h;
    app::Form1& w = recalledCard(h, kRestedCard);

    for (int r = 1; r <= 4; ++r) {
        for (int e = 1; e <= 8; ++e) {
            SCOPED_TRACE(std::to_string(r) + "/" + std::to_string(e));
            const std::string driver = vb::RTrim(first.MSFlexGrid2(r).TextMatrix(e, 30));
            ASSERT_NE(driver, "");
            EXPECT_EQ(vb::RTrim(w.MSFlexGrid2(r).TextMatrix(e, 30)), driver);
        }
    }
}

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

// ---- An entry the Start run could not rate is in the race ----

// Scratching or removing it lowers the entries drawn outside it once, on the rated card and on
// the recalled one; it is then out of the race, also after a Save and a Recall.
struct UnratedCase {
    const char* what;
    bool recalledFirst;  // the card recalled before the first press
    bool remove;         // the first press removes (X) rather than scratches
    bool recallBetween;  // the card saved and recalled between the presses
};

void PrintTo(const UnratedCase& c, std::ostream* os) {
    *os << c.what;
}

class UnratedEntry : public ::testing::TestWithParam<UnratedCase> {};

TEST_P(UnratedEntry, LeavesTheRaceOnceAndAdjustsTheEntriesAfterIt) {
    const UnratedCase& c = GetParam();
    testsupport::WindowHarness h;
    app::Form1* w = c.recalledFirst ? &recalledCard(h, kRestedCard) : &ratedCard(h, kRestedCard);
    const auto resultsFile = h.paths.cardFile(model::CardFolder::Results, "NFLD_20191018.pmr");
    const auto& messages = h.services.dialogs.messages();
    w->Command2_Click(3);
    ASSERT_EQ(vb::Trim(w->PowerRating(3, 3)), "99.9");
    std::array<double, 9> before{};
    for (int e = 1; e <= 8; ++e)
        before[static_cast<std::size_t>(e)] = vb::Val(w->PowerRating(3, e));
    if (c.remove) w->Command4_Click(0);
    h.services.dialogs.answerMessage(forms::kYes);
    const std::size_t shown = messages.size();

    w->Command4_Click(3);

    ASSERT_EQ(messages.size(), shown + 1);
    EXPECT_EQ(messages[shown].prompt.rfind(
                  c.remove ? "Are you sure you want to REMOVE Program Number   3"
                           : "Are you sure you want to SCRATCH Program Number   3",
                  0),
              0u);
    // At a half-mile track posts 5 to 8 gain 0.8, 0.7, 2.5 and 1; posts 1 to 4 nothing.
    const std::array<double, 9> gain = {0, 0, 0, 0, 0, 0.8, 0.7, 2.5, 1};
    std::array<std::string, 9> after;
    for (int e = 1; e <= 8; ++e) {
        const auto k = static_cast<std::size_t>(e);
        after[k] = w->PowerRating(3, e);
        if (e == 3) continue;
        EXPECT_NEAR(vb::Val(after[k]), before[k] - gain[k], 1e-9) << e;
    }
    EXPECT_EQ(w->MSFlexGrid2(3).TextMatrix(3, 32), "   99.9");
    const std::string refund = "REFUNDS: R3         3\r\n";
    EXPECT_EQ(h.readFile(resultsFile), c.remove ? "" : refund);

    if (c.recallBetween) {
        w = &recallSaved(h, *w);
        w->Command2_Click(3);
        if (c.remove) w->Command4_Click(0);
    }
    const std::size_t pressed = messages.size();
    // The same button again is refused.
    w->Command4_Click(3);
    ASSERT_EQ(messages.size(), pressed + 1);
    EXPECT_EQ(messages[pressed].prompt,
              c.remove ? "Program Number   3 is already out of the race (rated 99.9)."
                       : "Program Number   3 has already been scratched.");
    // The official scratch of the removed entry records its refund and adjusts nobody again.
    if (c.remove) {
        w->Command4_Click(0);  // scratch mode
        h.services.dialogs.answerMessage(forms::kYes);
        w->Command4_Click(3);
        EXPECT_EQ(h.readFile(resultsFile), refund);
    }
    for (int e = 1; e <= 8; ++e)
        EXPECT_EQ(vb::Val(w->PowerRating(3, e)), vb::Val(after[static_cast<std::size_t>(e)])) << e;
}

INSTANTIATE_TEST_SUITE_P(
    Cards, UnratedEntry,
    ::testing::Values(UnratedCase{"ScratchedOnTheRatedCard", false, false, false},
                      UnratedCase{"RemovedOnTheRatedCard", false, true, false},
                      UnratedCase{"ScratchedOnTheRecalledCard", true, false, false},
                      UnratedCase{"RemovedOnTheRecalledCard", true, true, false},
                      UnratedCase{"ScratchedThenSavedAndRecalled", false, false, true},
                      UnratedCase{"RemovedThenSavedAndRecalled", false, true, true}),
    [](const auto& info) { return std::string(info.param.what); });

// A removed entry given another driver keeps the "PR" cell of its removal, so it is still out
// of the race after a Save and a Recall.
TEST(RecalledCard, AnEntryRemovedAndGivenAnotherDriverStaysOut) {
    testsupport::WindowHarness h;
    app::Form1& first = ratedCard(h);
    removeInRace1(h, first);
    ASSERT_TRUE(first.MSFlexGrid2(1).userClick(5, 30));
    ASSERT_GE(first.List2.ListCount, 4);
    ASSERT_TRUE(first.List2.userClick(3));
    EXPECT_EQ(first.MSFlexGrid2(1).TextMatrix(5, 32), "   99.9");
    std::array<std::string, 9> ratings;
    for (int e = 1; e <= 8; ++e) ratings[static_cast<std::size_t>(e)] = first.PowerRating(1, e);

    app::Form1& w = recallSaved(h, first);
    const std::size_t before = h.services.dialogs.messages().size();
    w.Command4_Click(0);  // remove mode
    w.Command4_Click(5);

    ASSERT_EQ(h.services.dialogs.messages().size(), before + 1);
    EXPECT_EQ(h.services.dialogs.messages()[before].prompt,
              "Program Number   5 is already out of the race (rated 99.9).");
    for (int e = 1; e <= 8; ++e)
        EXPECT_EQ(vb::Val(w.PowerRating(1, e)), vb::Val(ratings[static_cast<std::size_t>(e)])) << e;
}

}  // namespace
