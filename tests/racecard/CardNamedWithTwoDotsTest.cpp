// A card whose file name holds two dots ("NFLD_20191018.x.pmd"): each of its files takes its
// name from the card's name up to the first ".", as a card named by the Start run or the Save:
// its past lines, its results file, its driver ratings, its key in the results archive, the
// check that the card tables are its own, the Save's name for it, the recall's past lines, the
// driver ratings list the Start run writes and the Stars5.ini line that Record writes under
// the card's name and looks for before it records the card again.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "Picker.h"
#include "TwoRaceCard.h"
#include "fixtures/CardBuilder.h"
#include "model/CardName.h"
#include "model/Paths.h"
#include "results/ResultsFile.h"
#include "results/ScoredCard.h"
#include "support/WindowHarness.h"

namespace {

namespace fs = std::filesystem;
using model::CardFolder;

constexpr const char* kTwoDots = "NFLD_20191018.x.pmd";

struct CardNamedWithTwoDots : ::testing::Test {
    void SetUp() override {
        // The card tables are those of NFLD 20191018, the two-race card's track and date.
        fixtures::CardBuilder::typical({.races = 1, .entries = 2, .lines = 1})
            .writeTo(h.tablesFolder());
        app::Form1& w = h.load();
        tworace::setUp(w);
        w.CardFileName = kTwoDots;
    }
    fs::path file(CardFolder folder, const std::string& name) const {
        return h.paths.cardFile(folder, name);
    }
    testsupport::WindowHarness h;
};

TEST_F(CardNamedWithTwoDots, ItsFilesAreNamedByItsNameUpToTheFirstDot) {
    app::Form1& w = h.window();
    EXPECT_EQ(model::cardFileStem(w.CardFileName), "NFLD_20191018.");
    EXPECT_EQ(model::pastLinesFileName(w.CardFileName), "NFLD_20191018.pmx");
    EXPECT_EQ(app::results::ResultsFileOf(w),
              std::optional<fs::path>(file(CardFolder::Results, "NFLD_20191018.pmr")));
    EXPECT_EQ(w.CardViewerFile(CardFolder::Drivers, "pmd2"),
              file(CardFolder::Drivers, "NFLD_20191018.pmd2"));
    EXPECT_EQ(w.CardArchiveKey(), " NFLD_20191018");
    EXPECT_TRUE(w.StartRun_TablesHoldTheLoadedCard());
}

// Without a track caption the Save keeps the card's base: the card becomes NFLD_20191018.pmd,
// saved beside its past lines NFLD_20191018.pmx.
TEST_F(CardNamedWithTwoDots, ASaveWithoutATrackCaptionNamesItByItsBase) {
    app::Form1& w = h.window();
    w.Label1.Caption = "";
    w.Save_Click();

    EXPECT_TRUE(h.services.dialogs.messages().empty());
    EXPECT_EQ(w.CardFileName, "NFLD_20191018.pmd");
    EXPECT_TRUE(fs::exists(file(CardFolder::RaceCards, "NFLD_20191018.pmd")));
    EXPECT_TRUE(fs::exists(file(CardFolder::Archives, "NFLD_20191018.pmx")));
    EXPECT_FALSE(fs::exists(file(CardFolder::RaceCards, kTwoDots)));
    EXPECT_FALSE(fs::exists(file(CardFolder::Archives, "NFLD_20191018.x.pmx")));
}

// The recall of a race card named with two dots reads the past lines of its base.
TEST_F(CardNamedWithTwoDots, ARecallReadsThePastLinesOfItsBase) {
    h.window().Save_Click();
    ASSERT_TRUE(h.services.dialogs.messages().empty());
    fs::copy_file(file(CardFolder::RaceCards, "NFLD_20191018.pmd"),
                  file(CardFolder::RaceCards, kTwoDots));
    ASSERT_TRUE(fs::exists(file(CardFolder::Archives, "NFLD_20191018.pmx")));

    app::Form1& w = h.load();
    picker::recall(w, kTwoDots);

    EXPECT_TRUE(h.services.dialogs.messages().empty());
    EXPECT_EQ(w.CardFileName, kTwoDots);
    EXPECT_EQ(w.LineArchive(1, 37), "SMITH, J");
    EXPECT_EQ(w.LineArchive(3, 37), "O''BRIEN");
}

// The driver ratings list of the Start run is the file that File > Driver Ratings opens.
TEST_F(CardNamedWithTwoDots, ItsDriverRatingsListIsNamedByItsBase) {
    h.window().WriteDriverRatingsList();
    EXPECT_TRUE(fs::exists(file(CardFolder::Drivers, "NFLD_20191018.pmd2")));
    EXPECT_FALSE(fs::exists(file(CardFolder::Drivers, "NFLD_20191018.x.pmd2")));
}

// Record writes the card into Stars5.ini under its base, and knows it there by that line: a
// card whose HRA.ini line was lost is recorded again in HRA.ini only.
TEST_F(CardNamedWithTwoDots, RecordKeysItByItsBaseInBothArchives) {
    app::Form1& w = h.window();
    recordcard::ScoredCard::score(w);
    w.Command8_Click();
    ASSERT_TRUE(h.services.dialogs.messages().empty());
    const fs::path archive = h.paths.workFile("HRA.ini");
    const fs::path stars = h.paths.workFile("Stars5.ini");
    EXPECT_EQ(h.readFile(archive).substr(0, 14), " NFLD_20191018");
    const std::string starsText = h.readFile(stars);
    EXPECT_EQ(starsText.substr(0, starsText.find("\r\n")), "NFLD_20191018");
    EXPECT_TRUE(w.StarsArchiveHoldsCard());

    fs::remove(archive);
    w.Command8.Enabled = true;
    w.Command8_Click();
    EXPECT_EQ(h.services.dialogs.messagePrompts(),
              std::vector<std::string>{"The card NFLD_20191018 was in Stars5.ini already, but not "
                                       "in HRA.ini: it was recorded in HRA.ini only."});
    EXPECT_EQ(h.readFile(stars), starsText);
    EXPECT_EQ(h.readFile(archive).substr(0, 14), " NFLD_20191018");
}

}  // namespace
