// The results-archive key of a card: its base name right-aligned in 14; and the search for a
// card in both archives, which takes no other card for it.

#include <gtest/gtest.h>

#include <string>

#include "results/ScoredCard.h"
#include "support/WindowHarness.h"

namespace {

TEST(ArchiveKey, IsTheBaseNameRightAlignedInFourteen) {
    testsupport::WindowHarness h;
    app::Form1& w = h.make();
    const struct {
        const char* fileName;
        const char* key;
    } cases[] = {
        {"ABC_20191021.pmd", "  ABC_20191021"},
        {"ABC_20191021.pmd2", "  ABC_20191021"},
        {"M1_20200101.pmd", "   M1_20200101"},
        {"ABCDE_20191021.pmd", "ABCDE_20191021"},
        {"ABCDEF_20191021.pmd", ""},  // a base longer than the key
        {"", ""},                     // no card
        {".pmd", ""},
    };
    for (const auto& c : cases) {
        w.CardFileName = c.fileName;
        EXPECT_EQ(w.CardArchiveKey(), c.key) << c.fileName;
    }
}

// Two cards of one date whose track codes begin alike ("M" and "M1"): each archive holds the one,
// and Record writes the other into both, in either order. A card is found only under its own
// name: never under a card whose track code begins with its own, nor under one whose track
// code its own begins with.
TEST(ArchiveKey, ACardIsNotTakenForOneWhoseTrackCodeBeginsAlike) {
    const auto fileName = [](const std::string& track) { return track + "_20191018.pmd"; };
    // What Record writes of the scored card under `track` into empty archives.
    const auto recordedAs = [&](const std::string& track) {
        recordcard::ScoredCard card;
        card.window().CardFileName = fileName(track);
        card.window().Command8_Click();
        return recordcard::Recorded{card.archiveText(), card.starsText()};
    };
    const struct {
        const char* recorded;
        const char* card;
    } cases[] = {{"M1", "M"}, {"M", "M1"}, {"YRX", "YR"}, {"YR", "YRX"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.card) + " after " + c.recorded);
        const recordcard::Recorded earlier = recordedAs(c.recorded);
        const recordcard::Recorded alone = recordedAs(c.card);
        recordcard::ScoredCard card;
        card.h.writeWorkFile("HRA.ini", earlier.archive);
        card.h.writeWorkFile("Stars5.ini", earlier.stars);
        app::Form1& w = card.window();
        w.CardFileName = fileName(c.card);
        EXPECT_FALSE(w.ResultsArchiveHoldsCard());
        EXPECT_FALSE(w.StarsArchiveHoldsCard());

        w.Command8_Click();
        EXPECT_EQ(card.archiveText(), earlier.archive + alone.archive);
        EXPECT_EQ(card.starsText(), earlier.stars + alone.stars);
        EXPECT_TRUE(card.h.services.dialogs.messages().empty());
        EXPECT_TRUE(w.ResultsArchiveHoldsCard());
        EXPECT_TRUE(w.StarsArchiveHoldsCard());
    }
}

}  // namespace
