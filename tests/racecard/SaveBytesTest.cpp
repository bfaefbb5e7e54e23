// File > Save of a two-race card set by hand: the race-card file and the past-line archive
// byte for byte against the layout worked out line by line, and what the save leaves in the
// model.

#include <gtest/gtest.h>

#include <string>

#include "HandWrittenFiles.h"
#include "TwoRaceCard.h"
#include "fixtures/CardBuilder.h"
#include "support/WindowHarness.h"

namespace {

struct SavedTwoRaceCard : ::testing::Test {
    void SetUp() override {
        fixtures::CardBuilder::typical({.races = 1, .entries = 2, .lines = 1})
            .writeTo(h.tablesFolder());
        app::Form1& w = h.load();
        tworace::setUp(w);
    }
    std::string cardFile(const std::string& name) const {
        return h.readFile(h.paths.cardFile(model::CardFolder::RaceCards, name));
    }
    std::string archiveFile(const std::string& name) const {
        return h.readFile(h.paths.cardFile(model::CardFolder::Archives, name));
    }
    testsupport::WindowHarness h;
};

TEST_F(SavedTwoRaceCard, TheRaceCardFileHasTheLayoutLineByLine) {
    app::Form1& w = h.window();
    w.Save_Click();

    EXPECT_TRUE(h.services.dialogs.messages().empty());
    EXPECT_EQ(w.CardFileName, "NFLD_20191018.pmd");
    const std::vector<std::string> expected = tworace::expectedCardLines();
    ASSERT_EQ(expected.size(), 13179u);
    EXPECT_EQ(cardFile("NFLD_20191018.pmd"), handfile::bytesOf(expected));
    EXPECT_FALSE(std::filesystem::exists(h.paths.cardFolder(model::CardFolder::RaceCards) /
                                         "NFLD_20191018.pmd2"));
}

TEST_F(SavedTwoRaceCard, TheArchiveHas89700LinesOfQuotedCells) {
    h.window().Save_Click();
    const std::vector<std::string> expected = tworace::expectedArchiveLines();
    ASSERT_EQ(expected.size(), 89700u);
    EXPECT_EQ(archiveFile("NFLD_20191018.pmx"), handfile::bytesOf(expected));
}

TEST_F(SavedTwoRaceCard, TheSaveKeepsTheFileFormsInTheModel) {
    app::Form1& w = h.window();
    w.Save_It();
    EXPECT_EQ(w.BestClassRating(1, 1), "--");
    EXPECT_EQ(w.BestClassRating(1, 2), "45");
    EXPECT_EQ(w.BestClassRating(2, 1), "--");
    EXPECT_EQ(w.RaceLabelDistance(1), "11");
    EXPECT_EQ(w.RaceLabelDistance(2), "21 1/8");
    // The grid rows of the entries are copied back; a row without an entry is not.
    EXPECT_EQ(w.BestClass(1, 1), "QUA");
    EXPECT_EQ(w.BestCall3Q_AF(1, 1), "1 1/2");
    EXPECT_EQ(w.PowerRating(1, 2), "72.5");
    EXPECT_EQ(w.BestClass(1, 5), "");
    EXPECT_EQ(w.SelRes(1, 5), "2");
    EXPECT_EQ(w.Payoff(2, 1), "8.40");
    EXPECT_TRUE(w.SaveItWroteCard);
}

TEST_F(SavedTwoRaceCard, SavingAgainWritesTheSameBytes) {
    app::Form1& w = h.window();
    w.Save_Click();
    const std::string first = cardFile("NFLD_20191018.pmd");
    const std::string firstArchive = archiveFile("NFLD_20191018.pmx");
    w.Save_Click();
    EXPECT_EQ(cardFile("NFLD_20191018.pmd"), first);
    EXPECT_EQ(archiveFile("NFLD_20191018.pmx"), firstArchive);
}

}  // namespace
