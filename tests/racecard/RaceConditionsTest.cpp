// A race's conditions in the race bar: after a Start run the whole text the race table holds,
// however long, while the sheets and the race-card file keep their first 105 characters; a
// recalled card shows those.

#include <gtest/gtest.h>

#include <string>

#include "Picker.h"
#include "fixtures/CardBuilder.h"
#include "fixtures/TrackTable.h"
#include "support/WindowHarness.h"

namespace {

const std::string kLongConditions =
    "FOR NON-WINNERS OF $15,000 IN THEIR LAST FIVE STARTS OR 4 PARI-MUTUEL RACES LIFETIME. "
    "FILLIES AND MARES ALLOWED 3 LENGTHS. ALL AGES. WEIGHT FOR AGE.";
const std::string kShortConditions = "NW2PMLT CONDITIONED RACE.";

TEST(RaceConditions, ShowWholeAfterAStartRunAndAsTheCardKeepsThemAfterARecall) {
    ASSERT_GT(kLongConditions.size(), 105u);
    const std::string kept = kLongConditions.substr(0, 105);
    testsupport::WindowHarness h;
    fixtures::TypicalCard shape{.races = 3, .entries = 6, .lines = 4};
    shape.conditions = {{1, kLongConditions}, {2, kShortConditions}, {3, kLongConditions}};
    fixtures::CardBuilder::typical(shape).writeTo(h.tablesFolder());
    fixtures::TrackTable tracks;
    tracks.add({.code = "NFLD", .description = "NORTHFIELD PARK OH", .size = "1/2", .par = "61"});
    tracks.writeTo(h.paths.root());

    app::Form1& first = h.load();
    first.Command1_Click();
    ASSERT_EQ(first.RaceCount, 3);
    EXPECT_EQ(first.Label6.Caption.get(), kLongConditions);  // race 1, as the run ends
    for (const auto& [race, conditions] :
         {std::pair{2, kShortConditions}, std::pair{3, kLongConditions}}) {
        first.Command2_Click(race);
        EXPECT_EQ(first.Label6.Caption.get(), conditions) << "race " << race;
    }
    EXPECT_EQ(first.RaceClassText(1), kept);
    EXPECT_EQ(first.RaceClassText(3), kept);

    // The card keeps the 105 characters, and nothing of the rest.
    first.Save_Click();
    const std::string saved =
        h.readFile(h.paths.cardFile(model::CardFolder::RaceCards, "NFLD_20191018.pmd"));
    EXPECT_NE(saved.find(kept), std::string::npos);
    EXPECT_EQ(saved.find(kLongConditions.substr(105)), std::string::npos);

    app::Form1& w = h.load();
    picker::recall(w, "NFLD_20191018.pmd");
    ASSERT_EQ(w.RaceCount, 3);
    EXPECT_EQ(w.Label6.Caption.get(), kept);
    w.Command2_Click(3);
    EXPECT_EQ(w.Label6.Caption.get(), kept);
    w.Command2_Click(2);
    EXPECT_EQ(w.Label6.Caption.get(), kShortConditions);
}

}  // namespace
