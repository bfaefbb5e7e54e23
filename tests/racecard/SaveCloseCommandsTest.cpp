// File > Save and File > Close Race Card: what they do with and without a loaded card, the
// screen a close leaves for the next card, saves that fail, and a card with more past lines
// than the archive file keeps.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TwoRaceCard.h"
#include "fixtures/CardBuilder.h"
#include "support/EndedProcess.h"
#include "support/WindowHarness.h"

namespace {

namespace fs = std::filesystem;

// The one prompt Save and Close both show when no card is loaded; the tests compare the whole
// prompt list against just this string, so any second prompt fails them.
constexpr const char* kNoCard = "There is no race card to save.";

// SetUp loads the window over tables CardBuilder wrote (one race, two entries, one line) but sets
// up no card, so a test that never calls tworace::setUp runs the no-card path of Save and Close.
struct Commands : ::testing::Test {
    void SetUp() override {
        fixtures::CardBuilder::typical({.races = 1, .entries = 2, .lines = 1})
            .writeTo(h.tablesFolder());
        h.load();
    }
    app::Form1& w() { return h.window(); }
    fs::path cardPath(const std::string& name) const {
        return h.paths.cardFolder(model::CardFolder::RaceCards) / name;
    }
    fs::path archivePath(const std::string& name) const {
        return h.paths.cardFolder(model::CardFolder::Archives) / name;
    }
    // True when either card folder holds any entry; both folders must exist, since the throwing
    // overload of fs::is_empty raises on a missing path.
    bool anySavedCard() const {
        return !fs::is_empty(h.paths.cardFolder(model::CardFolder::RaceCards)) ||
               !fs::is_empty(h.paths.cardFolder(model::CardFolder::Archives));
    }
    testsupport::WindowHarness h;
};

TEST_F(Commands, SaveWithoutACardSaysSoAndWritesNothing) {
    w().Save_Click();
    EXPECT_EQ(h.services.dialogs.messagePrompts(), std::vector<std::string>{kNoCard});
    EXPECT_FALSE(anySavedCard());
}

// Label1 and Label8 are the track and date the card's file name is built from, here NFLD and
// 20191018, naming the file planted below.
TEST_F(Commands, CloseWithoutACardSaysSoWritesNothingAndClears) {
    // The hand-over card's track and date are on the screen, and a card of that name exists.
    w().Label1.Caption = "NFLD";
    w().Label8.Caption = "20191018";
    // cardPath("") is the folder with a trailing separator, so its parent_path is the Race Cards
    // folder itself, e.g. "RaceCards/" gives "RaceCards".
    fs::create_directories(cardPath("").parent_path());
    const std::string kept = "a card saved before\r\n";
    std::ofstream(cardPath("NFLD_20191018.pmd"), std::ios::binary) << kept;

    w().CloseRC_Click();

    EXPECT_EQ(h.services.dialogs.messagePrompts(), std::vector<std::string>{kNoCard});
    // The planted bytes stay, so the close ran no save although the screen names an existing card.
    EXPECT_EQ(h.readFile(cardPath("NFLD_20191018.pmd")), kept);
    // Even without a card the close still clears the screen and enables Recall.
    EXPECT_EQ(w().Label1.Caption.get(), "");
    EXPECT_TRUE(w().RecallRaceCard.Enabled.get());
}

TEST_F(Commands, ACardWhoseTrackBeginsWithADigitIsLoadedAndSaved) {
    tworace::setUp(w());
    // Set after tworace::setUp so these override its NFLD names; both files then take the 1MD
    // prefix with their .pmd and .pmx endings.
    w().CardFileName = "1MD_20191018.pmd";
    w().Label1.Caption = "1MD";
    w().Save_Click();
    EXPECT_TRUE(h.services.dialogs.messages().empty());
    EXPECT_TRUE(fs::exists(cardPath("1MD_20191018.pmd")));
    EXPECT_TRUE(fs::exists(archivePath("1MD_20191018.pmx")));
}

TEST_F(Commands, CloseSavesTheCardAndLeavesTheScreenReadyForTheNext) {
    app::Form1& c = w();
    tworace::setUp(c);
    // Both buttons are disabled first so that the close re-enabling them can be seen.
    c.NewRC.Enabled = false;
    c.RecallRaceCard.Enabled = false;
    c.Label3.Caption = "1";
    c.Label10.Caption = "7:05";
    c.MSFlexGrid2(1).TextMatrix(1, 0) = "SKY BOLT";
    c.MSFlexGrid1(1).TextMatrix(1, 1) = "20191004";
    c.MSFlexGrid1(0).TextMatrix(1, 1) = "summary";
    c.MSFlexGrid3.TextMatrix(1, 1) = "profile";
    c.Text57(0).Text = "RACE:  1";

    c.CloseRC_Click();

    EXPECT_TRUE(h.services.dialogs.messages().empty());
    EXPECT_TRUE(fs::exists(cardPath("NFLD_20191018.pmd")));
    EXPECT_TRUE(fs::exists(archivePath("NFLD_20191018.pmx")));
    // An empty CardFileName means no card is loaded any more, which is why the second close at the
    // end reports kNoCard.
    EXPECT_EQ(c.CardFileName, "");
    EXPECT_TRUE(c.NewRC.Enabled.get());
    EXPECT_TRUE(c.RecallRaceCard.Enabled.get());

    // Texts gone, headers and fixed captions back.
    EXPECT_EQ(c.MSFlexGrid2(1).TextMatrix(1, 0), "");
    // Column 6 of this row held QUA from setUp, as the failed close below shows by keeping it.
    EXPECT_EQ(c.MSFlexGrid2(1).TextMatrix(1, 6), "");
    EXPECT_EQ(c.MSFlexGrid1(1).TextMatrix(1, 1), "");
    EXPECT_EQ(c.MSFlexGrid1(0).TextMatrix(1, 1), "");
    EXPECT_EQ(c.MSFlexGrid3.TextMatrix(1, 1), "");
    // Row 0 of each grid is its header row and is written back, e.g. grid 23 column 32 "PR" and
    // grid 25 column 39 "Line #".
    EXPECT_EQ(c.MSFlexGrid2(1).TextMatrix(0, 0), "ENTRY");
    EXPECT_EQ(c.MSFlexGrid2(23).TextMatrix(0, 32), "PR");
    EXPECT_EQ(c.MSFlexGrid1(1).TextMatrix(0, 1), "Date");
    EXPECT_EQ(c.MSFlexGrid1(25).TextMatrix(0, 39), "Line #");
    EXPECT_EQ(c.Label2.Caption.get(), "RACE");
    EXPECT_EQ(c.Label12.Caption.get(), "Post Time:");
    EXPECT_EQ(c.Label20.Caption.get(), "Distance:");
    EXPECT_EQ(c.Label15.Caption.get(), "Selection");
    EXPECT_EQ(c.Label18.Caption.get(), "Results");
    EXPECT_EQ(c.Text57(12).Text.get(), "Refunds:");
    for (forms::Label* label : {&c.Label1, &c.Label3, &c.Label5, &c.Label6, &c.Label7, &c.Label8,
                                &c.Label9, &c.Label10, &c.Label11, &c.Label13, &c.Label19})
        EXPECT_EQ(label->Caption.get(), "") << label->name();
    // Text57 boxes 0 to 11 are emptied while box 12 gets its fixed "Refunds:" back.
    for (int k = 0; k <= 11; ++k) EXPECT_EQ(c.Text57(k).Text.get(), "") << k;
    for (int k = 0; k <= 7; ++k) EXPECT_EQ(c.Text56(k).Text.get(), "") << k;
    // The model keeps the card's tables.
    EXPECT_EQ(c.HorseName(1, 1), "SKY BOLT");

    // A second close only clears again.
    c.CloseRC_Click();
    // The first close showed no message, so after the second the list holds exactly this one
    // prompt.
    EXPECT_EQ(h.services.dialogs.messagePrompts(), std::vector<std::string>{kNoCard});
}

TEST_F(Commands, ASaveCreatesMissingFolders) {
    tworace::setUp(w());
    // Removing both folders makes the save create them before it writes.
    fs::remove_all(h.paths.cardFolder(model::CardFolder::RaceCards));
    fs::remove_all(h.paths.cardFolder(model::CardFolder::Archives));
    w().Save_Click();
    EXPECT_TRUE(h.services.dialogs.messages().empty());
    EXPECT_TRUE(fs::exists(cardPath("NFLD_20191018.pmd")));
    EXPECT_TRUE(fs::exists(archivePath("NFLD_20191018.pmx")));
}

// A save stopped before its end (a kill) left its temporary files beside the card's files:
// the next save of the card removes them, and only them.
TEST_F(Commands, ASaveRemovesTheTemporaryFilesAnEarlierSaveOfTheCardLeft) {
    tworace::setUp(w());
    const std::string ended = testsupport::endedProcessId();
    const std::string running = std::to_string(::getppid());
    const std::vector<fs::path> stale = {
        cardPath(".NFLD_20191018.pmd.part-" + ended + "-0"),
        cardPath(".NFLD_20191018.pmd.part-" + ended + "-3"),
        archivePath(".NFLD_20191018.pmx.part-" + ended + "-1"),
    };
    const std::vector<fs::path> kept = {
        cardPath(".NFLD_20191018.pmd.part-" + running + "-0"),  // a save still running
        cardPath(".OTHER_20191018.pmd.part-" + ended + "-0"),   // another card's
        archivePath("NFLD_20191018.pmx.part-" + ended + "-1"),  // not of that form
    };
    // Each unnamed ofstream writes its line and closes at the end of the statement, before the
    // save runs.
    for (const fs::path& file : stale) std::ofstream(file) << "half a card\r\n";
    for (const fs::path& file : kept) std::ofstream(file) << "half a card\r\n";

    w().Save_Click();
    EXPECT_TRUE(h.services.dialogs.messages().empty());
    for (const fs::path& file : stale) EXPECT_FALSE(fs::exists(file)) << file;
    for (const fs::path& file : kept) EXPECT_TRUE(fs::exists(file)) << file;
    // The card and archive come out byte for byte as a normal save writes them, so the stale files
    // neither block the save nor get mixed into it.
    EXPECT_EQ(h.readFile(cardPath("NFLD_20191018.pmd")),
              handfile::bytesOf(tworace::expectedCardLines()));
    EXPECT_EQ(h.readFile(archivePath("NFLD_20191018.pmx")),
              handfile::bytesOf(tworace::expectedArchiveLines()));
}

TEST_F(Commands, ARaceCardThatCannotBeWrittenIsNamedAndNothingIsWritten) {
    tworace::setUp(w());
    // A folder at the card's path makes the write of the card fail.
    fs::create_directories(cardPath("NFLD_20191018.pmd"));  // a folder where the file belongs

    w().Save_Click();

    const auto prompts = h.services.dialogs.messagePrompts();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_NE(prompts[0].find(cardPath("NFLD_20191018.pmd").string()), std::string::npos);
    EXPECT_NE(prompts[0].find("could not be saved"), std::string::npos);
    // The archive is not written either, because the card failed first.
    EXPECT_FALSE(fs::exists(archivePath("NFLD_20191018.pmx")));
    EXPECT_FALSE(w().SaveItWroteCard);
    // No temporary file is left beside it.
    for (const auto& entry : fs::directory_iterator(cardPath("").parent_path()))
        EXPECT_EQ(entry.path().filename(), "NFLD_20191018.pmd");
}

TEST_F(Commands, ARaceCardsFolderThatCannotBeMadeIsReported) {
    tworace::setUp(w());
    const fs::path folder = h.paths.cardFolder(model::CardFolder::RaceCards);
    fs::remove_all(folder);
    // With the folder removed, the ofstream creates a regular file at its path, so the save cannot
    // make the Race Cards folder.
    std::ofstream(folder, std::ios::binary) << "a file where the folder belongs";

    w().Save_Click();

    const auto prompts = h.services.dialogs.messagePrompts();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_NE(prompts[0].find(cardPath("NFLD_20191018.pmd").string()), std::string::npos);
    EXPECT_FALSE(fs::exists(archivePath("NFLD_20191018.pmx")));
    EXPECT_EQ(h.readFile(folder), "a file where the folder belongs");
}

TEST_F(Commands, AnArchiveThatCannotBeWrittenIsNamedAndTheCardSavedBeforeStays) {
    tworace::setUp(w());
    fs::create_directories(archivePath("NFLD_20191018.pmx"));
    // The earlier card has known bytes, so the test can check that the failed archive write leaves
    // it untouched.
    std::ofstream(cardPath("NFLD_20191018.pmd"), std::ios::binary) << "card saved before\r\n";

    w().Save_Click();

    const auto prompts = h.services.dialogs.messagePrompts();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_NE(prompts[0].find(archivePath("NFLD_20191018.pmx").string()), std::string::npos);
    // The card and its past lines are saved together or not at all.
    EXPECT_EQ(h.readFile(cardPath("NFLD_20191018.pmd")), "card saved before\r\n");
    EXPECT_FALSE(w().SaveItWroteCard);
}

TEST_F(Commands, CloseKeepsACardThatCouldNotBeSaved) {
    app::Form1& c = w();
    tworace::setUp(c);
    c.Label10.Caption = "7:05";
    // The blocked card path makes the save inside the close fail, so the close keeps the card's
    // name, captions and grid cells.
    fs::create_directories(cardPath("NFLD_20191018.pmd"));

    c.CloseRC_Click();

    EXPECT_EQ(h.services.dialogs.messages().size(), 1u);
    EXPECT_EQ(c.CardFileName, "NFLD_20191018.pmd");
    EXPECT_EQ(c.Label10.Caption.get(), "7:05");
    EXPECT_EQ(c.MSFlexGrid2(1).TextMatrix(1, 6), "QUA");
}

TEST_F(Commands, LinesBeyondTheArchiveFileAreCountedInAMessage) {
    tworace::setUp(w());
    // Row 2300 is the last row the file keeps; rows 2301 and 3000 lie beyond it, and these two are
    // the 2 past lines the message counts.
    w().LineArchive(2300, 1) = "20190101";  // the last row the file keeps
    w().LineArchive(2301, 1) = "20190102";
    w().LineArchive(3000, 38) = "70.0";

    w().Save_Click();

    EXPECT_EQ(h.services.dialogs.messagePrompts(),
              std::vector<std::string>{
                  "The past-line archive keeps 2300 past lines: 2 past lines of this card were "
                  "not saved."});
    const std::string archive = h.readFile(archivePath("NFLD_20191018.pmx"));
    // 89,700 lines, row 2300 kept, row 2301 not.
    std::size_t lines = 0;
    // Lines end in "\r\n", so each '\n' counts one line.
    for (const char ch : archive) lines += ch == '\n';
    // The count matches a normal save's archive, so rows beyond 2300 add no lines.
    EXPECT_EQ(lines, 89700u);
    EXPECT_NE(archive.find("\"20190101\"\r\n"), std::string::npos);
    // Row 2301's date appears nowhere in the file, not even as part of a cell.
    EXPECT_EQ(archive.find("20190102"), std::string::npos);
}

}  // namespace
