// A race's conditions in the race bar: after a Start run the whole text the race table holds,
// however long, while the sheets and the race-card file keep their first 105 characters. A
// recalled card shows what its file keeps; where that is the whole 105 characters, the text
// may have been cut there, and the bar ends it in "…". So it reads in every state a user
// brings a recalled card to, and the file stays as it was saved.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Picker.h"
#include "fixtures/CardBuilder.h"
#include "fixtures/TrackTable.h"
#include "support/WindowHarness.h"

namespace {

const std::string kLongConditions =
    "FOR NON-WINNERS OF $15,000 IN THEIR LAST FIVE STARTS OR 4 PARI-MUTUEL RACES LIFETIME. "
    "FILLIES AND MARES ALLOWED 3 LENGTHS. ALL AGES. WEIGHT FOR AGE.";
const std::string kShortConditions = "NW2PMLT CONDITIONED RACE.";
// One character short of what a card keeps: nothing of it was cut.
const std::string kAlmostKeptConditions =
    "FOR NON-WINNERS OF $15,000 IN THEIR LAST FIVE STARTS OR 4 PARI-MUTUEL RACES LIFETIME. "
    "FILLIES AND MARES.";
const std::string kCard = "NFLD_20191018.pmd";
// "…" in the program's texts (Windows-1252).
const std::string kGoesOn = "\x85";

class RaceConditions : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_GT(kLongConditions.size(), 105u);
        ASSERT_EQ(kAlmostKeptConditions.size(), 104u);
        fixtures::TypicalCard shape{.races = 4, .entries = 6, .lines = 4};
        shape.conditions = {{1, kLongConditions},
                            {2, kShortConditions},
                            {3, kLongConditions},
                            {4, kAlmostKeptConditions}};
        fixtures::CardBuilder::typical(shape).writeTo(h.tablesFolder());
        fixtures::TrackTable tracks;
        tracks.add(
            {.code = "NFLD", .description = "NORTHFIELD PARK OH", .size = "1/2", .par = "61"});
        tracks.writeTo(h.paths.root());
    }

    std::string savedCard() const {
        return h.readFile(h.paths.cardFile(model::CardFolder::RaceCards, kCard));
    }

    testsupport::WindowHarness h;
    const std::string kept = kLongConditions.substr(0, 105);
};

TEST_F(RaceConditions, ShowWholeAfterAStartRunAndAsTheCardKeepsThemAfterARecall) {
    app::Form1& first = h.load();
    first.Command1_Click();
    ASSERT_EQ(first.RaceCount, 4);
    EXPECT_EQ(first.Label6.Caption.get(), kLongConditions);  // race 1, as the run ends
    for (const auto& [race, conditions] :
         {std::pair{2, kShortConditions}, std::pair{3, kLongConditions},
          std::pair{4, kAlmostKeptConditions}, std::pair{1, kLongConditions}}) {
        first.Command2_Click(race);
        EXPECT_EQ(first.Label6.Caption.get(), conditions) << "race " << race;
    }
    EXPECT_EQ(first.RaceClassText(1), kept);
    EXPECT_EQ(first.RaceClassText(3), kept);

    // The card keeps the 105 characters, and nothing of the rest.
    first.Save_Click();
    const std::string saved = savedCard();
    EXPECT_NE(saved.find(kept), std::string::npos);
    EXPECT_EQ(saved.find(kLongConditions.substr(105)), std::string::npos);
    EXPECT_EQ(saved.find(kGoesOn), std::string::npos);

    // The program started again: the recalled card, race by race, as the user moves about it.
    const std::string keptGoesOn = kept + kGoesOn;
    const std::vector<std::string> shown = {"", keptGoesOn, kShortConditions, keptGoesOn,
                                            kAlmostKeptConditions};
    app::Form1& w = h.load();
    const struct {
        const char* what;
        std::function<void()> act;
        int race;  // then shown
    } steps[] = {
        {"recalled", [&] { picker::recall(w, kCard); }, 1},
        {">", [&] { w.Command5_Click(); }, 2},
        {"> again", [&] { w.Command5_Click(); }, 3},
        {"> to the last race", [&] { w.Command5_Click(); }, 4},
        {"<", [&] { w.Command6_Click(); }, 3},
        {"race button 2", [&] { w.Command2_Click(2); }, 2},
        {"race button 1", [&] { w.Command2_Click(1); }, 1},
        {"View Races", [&] { w.Command1_Click(); }, 1},
        {"race button 3 after View Races", [&] { w.Command2_Click(3); }, 3},
        {"< after View Races", [&] { w.Command6_Click(); }, 2},
        {"race button 4", [&] { w.Command2_Click(4); }, 4},
        {"race button 3", [&] { w.Command2_Click(3); }, 3},
        {"closed and recalled again",
         [&] {
             w.CloseRC_Click();
             picker::recall(w, kCard);
         },
         1},
        {"> on the card recalled again", [&] { w.Command5_Click(); }, 2},
        {"race button 3 on the card recalled again", [&] { w.Command2_Click(3); }, 3},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        ASSERT_EQ(w.ShownRace, step.race);
        EXPECT_EQ(w.Label6.Caption.get(), shown[static_cast<std::size_t>(step.race)]);
        // The card holds what its file keeps; the mark is the screen's alone.
        EXPECT_EQ(w.RaceClassText(1), kept);
        EXPECT_EQ(w.RaceClassText(3), kept);
    }
    // Saved again, the card keeps its conditions as before, with no mark.
    w.Save_Click();
    const std::string savedAgain = savedCard();
    EXPECT_NE(savedAgain.find(kept), std::string::npos);
    EXPECT_EQ(savedAgain.find(kGoesOn), std::string::npos);
}

TEST_F(RaceConditions, ARecalledCardSavedAgainGivesTheSameBytes) {
    h.load().Command1_Click();
    h.window().Save_Click();
    const std::string saved = savedCard();
    app::Form1& w = h.load();
    picker::recall(w, kCard);
    // (The race buttons store nothing of the boxes, which ">" and "<" store in their own form.)
    for (int race : {3, 4, 2}) w.Command2_Click(race);
    ASSERT_EQ(w.Label6.Caption.get(), kShortConditions);
    w.Command2_Click(1);
    ASSERT_EQ(w.Label6.Caption.get(), kept + kGoesOn);
    w.Save_Click();
    EXPECT_EQ(savedCard(), saved);
}

}  // namespace
