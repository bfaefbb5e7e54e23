// Re-ranking the race on screen after an edit: picks chosen afresh for the race, never left
// over from the race ranked before.

#include <gtest/gtest.h>

#include <array>

#include "EditCard.h"

namespace {

TEST(ReRanking, NoPickIsLeftOverFromTheRaceRankedBefore) {
    edittest::EditCard card;
    app::Form1& w = card.window();
    w.Command2_Click(2);
    // Race 2 down to four rated entries; the pick indexes still name race 1's picks.
    for (int e = 5; e <= 6; ++e) {
        w.HorseName(2, e) = "";
        w.PowerRating(2, e) = "";
    }
    w.CurrentRace = 1;
    w.RankRace();
    ASSERT_EQ(w.PickIndex5, 1);

    w.ReRankShownRace();

    EXPECT_EQ(edittest::pickIndexes(w), (std::array<int, 5>{1, 3, 2, 4, 0}));
    EXPECT_EQ(w.SelRes(2, 9), "");
    EXPECT_EQ(w.PickName(2, 5), "");
    EXPECT_EQ(w.PickPower(2, 5), "     ");  // right-aligned by the selection sheet
    EXPECT_EQ(w.Text56(3).Text.get(), "  4");
    EXPECT_EQ(w.CurrentRace, 2);
    // The selection sheet and the key-horse sheet are rewritten.
    EXPECT_NE(card.selectionSheet(), "");
    EXPECT_TRUE(std::filesystem::exists(
        card.h.paths.cardFile(model::CardFolder::Selections2, "NFLD_20191018.pmr2")));
}

TEST(ReRanking, APickOfARecalledCardNamesTheDriverTheCardKeeps) {
    edittest::EditCard card;
    app::Form1& w = card.window();
    // A recalled card holds no driver of the Start run, only the "Todays Dr" text.
    for (int e = 1; e <= 10; ++e) w.HorseDriver(1, e) = "";
    w.TodaysDriver(1, 4) = "Dunn, E        ";

    w.ReRankShownRace();

    EXPECT_EQ(w.PickIndex1, 4);
    EXPECT_EQ(w.PickDriver(1, 1), "        Dunn, E  .190");
    EXPECT_EQ(w.PickDriver(1, 2), "                 .180");
}

}  // namespace
