// The race on screen in every state a user brings a card to: after the Start run, each edit,
// a save, a recall in a program started again, "View Races", a close and a second recall.
// In each, every race grid holds nothing to see after its "PR" column, so that a view shows
// its rows and columns through "PR" without scrolling; and after a recall the race strip marks
// the race on screen, with every other race button free to be pressed.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Picker.h"
#include "app/EntriesGridColumns.h"
#include "app/Form1.h"
#include "fixtures/CardBuilder.h"
#include "fixtures/TrackTable.h"
#include "support/WindowHarness.h"
#include "vb/Text.h"

namespace {

const std::string kCard = "NFLD_20191018.pmd";
constexpr forms::Color kRed = forms::RGB(255, 0, 0);

// The columns "ENTRY" to "PR".
constexpr int kColumnsThroughPowerRating = static_cast<int>(app::kEntriesColumns.size());

class RaceScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        fixtures::CardBuilder::typical({.races = 3, .entries = 12, .lines = 5})
            .writeTo(h.tablesFolder());
        fixtures::TrackTable tracks;
        tracks.add({.code = "NFLD", .description = "NORTHFIELD PARK OH", .size = "1/2"});
        tracks.writeTo(h.paths.root());
    }
    app::Form1& w() { return h.window(); }

    // Every race grid, shown or not, ends with "PR".
    void expectEveryGridEndsWithThePowerRating() {
        for (int r = 1; r <= 23; ++r)
            EXPECT_EQ(w().MSFlexGrid2(r).usedCols(), kColumnsThroughPowerRating) << "race " << r;
    }

    // The strip marks `race` alone, as a race button marks its race: its button red under its
    // marker box, every other race button pressable, unmarked and not red.
    void expectStripMarks(int race) {
        EXPECT_EQ(w().ShownRace, race);
        EXPECT_TRUE(w().MSFlexGrid2(race).Visible.get());
        for (int r = 1; r <= w().RaceCount; ++r) {
            SCOPED_TRACE("race button " + std::to_string(r));
            EXPECT_TRUE(w().Command2(r).Visible.get());
            EXPECT_EQ(w().Check1(r).Visible.get(), r == race);
            if (r == race) {
                EXPECT_EQ(w().Command2(r).BackColor.get(), kRed);
                EXPECT_EQ(w().Check1(r).Caption.get(), w().RaceLabel(r));
            } else {
                EXPECT_TRUE(w().Command2(r).Enabled.get());
                EXPECT_NE(w().Command2(r).BackColor.get(), kRed);
            }
        }
    }

    void recall() {
        picker::recall(w(), kCard);
        ASSERT_EQ(w().CardFileName, kCard);
    }

    testsupport::WindowHarness h;
};

TEST_F(RaceScreen, EveryRaceGridEndsWithItsPowerRatingWhateverCameBefore) {
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"start-up", [] {}},
        {"the Start run", [&] { w().Command1_Click(); }},
        {"a line by its button",
         [&] {
             w().Command9_Click(1);
             w().Command3_Click(2);
             ASSERT_GT(w().SelectedLine, 0);
         }},
        {"a line by its number",
         [&] {
             w().Command9_Click(3);
             h.services.dialogs.answerInput(w().MSFlexGrid1(25).TextMatrix(2, 39));
             w().Command7_Click();
             ASSERT_GT(w().SelectedLine, 0);
         }},
        {"a scratch in race 2",
         [&] {
             w().Command2_Click(2);
             h.services.dialogs.answerMessage(forms::kYes);
             w().Command4_Click(3);
             ASSERT_EQ(w().MSFlexGrid2(2).TextMatrix(3, 32), "   99.9");
         }},
        {"a removal",
         [&] {
             w().Command4_Click(0);
             h.services.dialogs.answerMessage(forms::kYes);
             w().Command4_Click(5);
             ASSERT_EQ(w().MSFlexGrid2(2).TextMatrix(5, 32), "   99.9");
         }},
        {"a driver change",
         [&] {
             ASSERT_TRUE(w().MSFlexGrid2(2).userClick(2, 30));
             ASSERT_GE(w().List2.ListCount, 4);
             ASSERT_TRUE(w().List2.userClick(3));
             ASSERT_EQ(w().MSFlexGrid2(2).TextMatrix(2, 30), vb::Left(w().List2.List(3), 15));
         }},
        {"a save", [&] { w().Save_Click(); }},
        {"a recall after the program started again",
         [&] {
             h.load();
             recall();
         }},
        {"View Races", [&] { w().Command1_Click(); }},
        {"race 3", [&] { w().Command2_Click(3); }},
        {"a line on the recalled card",
         [&] {
             w().Command9_Click(2);
             w().Command3_Click(1);
             ASSERT_GT(w().SelectedLine, 0);
         }},
        {"a close", [&] { w().CloseRC_Click(); }},
        {"a recall after the close", [&] { recall(); }},
        {"View Races again", [&] { w().Command1_Click(); }},
    };
    h.load();
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        step();
        expectEveryGridEndsWithThePowerRating();
    }
}

// The strip after a close and a recall: the race shown before the close is no longer marked.
TEST_F(RaceScreen, ARecallAfterACloseMarksRaceOneAlone) {
    h.load().Command1_Click();
    w().Command2_Click(2);
    expectStripMarks(2);
    w().Save_Click();
    w().CloseRC_Click();

    recall();
    expectStripMarks(1);
    w().Command1_Click();  // View Races
    expectStripMarks(1);

    // Race 2 can be chosen at once, and then race 1 again.
    w().Command2_Click(2);
    expectStripMarks(2);
    w().Command2_Click(1);
    expectStripMarks(1);
}

}  // namespace
