// What a recall starts from and what it does with files it cannot read: the model, the grids
// and the archive table are cleared before a card is read, so nothing of a card closed before
// stays; a missing or cut-short race-card file or archive is reported, and no card is loaded.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HandWrittenFiles.h"
#include "Picker.h"
#include "TwoRaceCard.h"
#include "fixtures/CardBuilder.h"
#include "racecard/RaceCardFile.h"
#include "support/WindowHarness.h"

namespace {

namespace fs = std::filesystem;

struct Recalling : ::testing::Test {
    void SetUp() override {
        fixtures::CardBuilder::typical({.races = 1, .entries = 2, .lines = 1})
            .writeTo(h.tablesFolder());
        app::Form1& w = h.load();
        tworace::setUp(w);
        w.Save_Click();
        ASSERT_TRUE(h.services.dialogs.messages().empty());
    }
    fs::path cardPath() const {
        return h.paths.cardFolder(model::CardFolder::RaceCards) / "NFLD_20191018.pmd";
    }
    fs::path archivePath() const {
        return h.paths.cardFolder(model::CardFolder::Archives) / "NFLD_20191018.pmx";
    }
    // Cuts a file down to its first `lines` lines.
    void cut(const fs::path& file, std::size_t lines) const {
        const std::string bytes = h.readFile(file);
        std::size_t at = 0;
        for (std::size_t k = 0; k < lines; ++k) at = bytes.find('\n', at) + 1;
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes.substr(0, at);
    }
    // A new window that tries to recall the card; the picker must stay for another choice.
    app::Form1& recallFails() {
        app::Form1& w = h.load();
        w.RecallRaceCard_Click();
        EXPECT_TRUE(picker::clickFile(w, "NFLD_20191018.pmd"));
        EXPECT_EQ(w.CardFileName, "");
        EXPECT_EQ(w.RaceCount, 0);
        EXPECT_TRUE(w.HorseName(1, 1).isUnset());
        EXPECT_EQ(w.LineArchive(1, 1), "");
        EXPECT_EQ(w.MSFlexGrid2(1).TextMatrix(1, 0), "");
        EXPECT_NE(w.Command1.Caption.get(), "View Races");
        EXPECT_TRUE(w.File1.Visible.get());
        EXPECT_TRUE(w.Dir1.Visible.get());
        return w;
    }
    std::string onlyMessage() const {
        const auto prompts = h.services.dialogs.messagePrompts();
        EXPECT_EQ(prompts.size(), 1u);
        return prompts.empty() ? std::string() : prompts.back();
    }
    testsupport::WindowHarness h;
};

TEST_F(Recalling, ClearsWhatTheCardClosedBeforeLeft) {
    app::Form1& w = h.window();
    // Another, bigger card was on the screen and closed: its tables stay in the model.
    w.HorseName(3, 1) = "OLD CARD";
    w.RaceLabel(3) = "3";
    w.SelRes(3, 1) = "5";
    w.Payoff(3, 1) = "9.90";
    w.PickName(3, 1) = "OLD CARD";
    w.LineArchive(7, 1) = "20180101";
    w.LineArchive(2500, 1) = "20180101";
    w.RunLineRecordNo = 2500;
    w.LinePurse(3, 1, 1) = "10";
    w.DriverName(4) = "OLD, D";
    w.MSFlexGrid2(3).TextMatrix(1, 0) = "OLD CARD";
    w.MSFlexGrid1(3).TextMatrix(1, 1) = "20180101";
    w.CardFileName = "OLD_20180101.pmd";
    w.Label1.Caption = "OLD";
    w.Label8.Caption = "20180101";
    w.CloseRC_Click();

    picker::recall(w, "NFLD_20191018.pmd");

    EXPECT_EQ(w.RaceCount, 2);
    EXPECT_TRUE(w.HorseName(3, 1).isUnset());
    EXPECT_EQ(w.RaceLabel(3), "");
    EXPECT_EQ(w.SelRes(3, 1), "");
    EXPECT_EQ(w.Payoff(3, 1), "");
    EXPECT_EQ(w.PickName(3, 1), "");
    EXPECT_EQ(w.LineArchive(7, 1), "");
    EXPECT_EQ(w.LineArchive(2500, 1), "");
    EXPECT_EQ(w.RunLineRecordNo, 0);
    EXPECT_EQ(w.LinePurse(3, 1, 1), "");
    EXPECT_EQ(w.DriverName(4), "");
    EXPECT_EQ(w.MSFlexGrid2(3).TextMatrix(1, 0), "");
    EXPECT_EQ(w.MSFlexGrid1(3).TextMatrix(1, 1), "");
    EXPECT_EQ(w.HorseName(1, 1), "SKY BOLT");

    // Saved again, it has no lines the archive could not keep.
    const std::size_t before = h.services.dialogs.messages().size();
    w.Save_Click();
    EXPECT_EQ(h.services.dialogs.messages().size(), before);
}

TEST_F(Recalling, AMissingArchiveIsReportedAndNothingIsLoaded) {
    fs::remove(archivePath());
    recallFails();
    const std::string message = onlyMessage();
    EXPECT_NE(message.find(archivePath().string()), std::string::npos) << message;
}

TEST_F(Recalling, ACutShortRaceCardIsReportedAndNothingIsLoaded) {
    cut(cardPath(), 12144 + 184);  // sections A and B only
    recallFails();
    const std::string message = onlyMessage();
    EXPECT_NE(message.find(cardPath().string()), std::string::npos) << message;
    EXPECT_NE(message.find("12328 of the 13179 lines"), std::string::npos) << message;
}

// A file of the right length whose lines hold nothing is no card: it is refused as a short one
// is, with the same "incomplete" message, and nothing of it is loaded.
TEST_F(Recalling, ARaceCardWhoseLinesHoldNoValuesIsReportedAsIncompleteAndNothingIsLoaded) {
    struct Case {
        const char* what;
        std::string line;     // every line but every third
        std::string oddLine;  // every third line
    };
    const std::vector<Case> cases = {
        {"empty lines", "", ""},
        {"empty texts", "\"\"", "\"\""},
        {"blanks", "   ", "\t"},
        {"empty texts, empty lines and a comma after a quote", "\"\"", "\"\",5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes;
        for (int k = 1; k <= 13179; ++k) bytes += (k % 3 == 0 ? c.oddLine : c.line) + "\r\n";
        std::ofstream(cardPath(), std::ios::binary | std::ios::trunc) << bytes;
        const std::size_t before = h.services.dialogs.messages().size();
        recallFails();
        ASSERT_EQ(h.services.dialogs.messages().size(), before + 1);
        EXPECT_EQ(h.services.dialogs.messages().back().prompt,
                  "The race card\n" + cardPath().string() +
                      "\nis incomplete: none of its 13179 lines holds a value.");
    }
}

TEST_F(Recalling, TheShortAndTheEmptyCardShareTheIncompleteMessage) {
    cut(cardPath(), 100);
    recallFails();
    EXPECT_EQ(onlyMessage(), "The race card\n" + cardPath().string() +
                                 "\nis incomplete: it holds 100 of the 13179 lines of a race "
                                 "card.");
}

TEST(RaceCardValues, OneValueAnywhereInTheCardsLinesMakesACard) {
    std::vector<std::string> lines(13179, "\"\"");
    EXPECT_FALSE(racecard::raceCardHoldsValues(lines));
    // A value past the card's lines is never read.
    lines.push_back("\"SKY BOLT\"");
    EXPECT_FALSE(racecard::raceCardHoldsValues(lines));
    for (const char* value : {"0", "\" \"", "\"SKY BOLT\"", " 3, "}) {
        SCOPED_TRACE(value);
        std::vector<std::string> card(13179, "");
        card[13178] = value;
        EXPECT_TRUE(racecard::raceCardHoldsValues(card));
    }
}

TEST_F(Recalling, ACutShortArchiveIsReportedAndNothingIsLoaded) {
    cut(archivePath(), 39 * 10);
    recallFails();
    const std::string message = onlyMessage();
    EXPECT_NE(message.find(archivePath().string()), std::string::npos) << message;
    EXPECT_NE(message.find("390 of the 89700 lines"), std::string::npos) << message;
}

// A card whose file name holds a control character would take it into the archives' lines
// when recorded: it is refused, named with each such character shown as "?", even though
// the card and its past lines are whole.
TEST_F(Recalling, ANameWithAControlCharacterIsRefusedAndNothingIsLoaded) {
    const struct {
        const char* what;
        std::string base;
        std::string shown;
    } cases[] = {
        {"a line feed", "NF\nLD_20191018", "NF?LD_20191018"},
        {"a carriage return and line feed", "NFLD\r\n_20191018", "NFLD??_20191018"},
        {"a tab", "NFLD\t20191018", "NFLD?20191018"},
        {"an escape",
         "\x1b"
         "NFLD_20191018",
         "?NFLD_20191018"},
        {"a delete", "NFLD_20191018\x7f", "NFLD_20191018?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path card = cardPath().parent_path() / (c.base + ".pmd");
        fs::copy_file(cardPath(), card);
        fs::copy_file(archivePath(), archivePath().parent_path() / (c.base + ".pmx"));
        app::Form1& w = h.load();
        w.RecallRaceCard_Click();
        const std::size_t before = h.services.dialogs.messages().size();
        ASSERT_TRUE(picker::clickFile(w, c.base + ".pmd"));
        EXPECT_EQ(w.CardFileName, "");
        EXPECT_EQ(w.RaceCount, 0);
        EXPECT_TRUE(w.HorseName(1, 1).isUnset());
        EXPECT_TRUE(w.File1.Visible.get());
        ASSERT_EQ(h.services.dialogs.messages().size(), before + 1);
        const std::string shownPath = (cardPath().parent_path() / (c.shown + ".pmd")).string();
        EXPECT_EQ(h.services.dialogs.messages().back().prompt,
                  "The race card\n" + shownPath +
                      "\ncannot be recalled: its file name holds a control character (shown as "
                      "\"?\": a line end, a tab, ...). Rename the file first.");
    }
}

TEST_F(Recalling, AnotherFileCanBePickedAfterAFailure) {
    fs::copy_file(cardPath(), cardPath().parent_path() / "COPY_20191018.pmd");
    fs::remove(archivePath());
    app::Form1& w = recallFails();
    handfile::ArchiveText archive;
    std::ofstream(h.paths.cardFolder(model::CardFolder::Archives) / "COPY_20191018.pmx",
                  std::ios::binary)
        << handfile::bytesOf(archive.lines());
    ASSERT_TRUE(picker::clickFile(w, "COPY_20191018.pmd"));
    EXPECT_EQ(w.CardFileName, "COPY_20191018.pmd");
    EXPECT_EQ(w.HorseName(1, 1), "SKY BOLT");
    EXPECT_EQ(w.Command1.Caption.get(), "View Races");
}

TEST_F(Recalling, LinesAfterTheLastValueAreNotReadAgain) {
    // An empty line after the card (an editor's last line end) must not restart the reading.
    std::ofstream(cardPath(), std::ios::binary | std::ios::app) << "\r\n\"EXTRA\"\r\n";
    app::Form1& w = h.load();
    picker::recall(w, "NFLD_20191018.pmd");
    EXPECT_EQ(w.HorseName(1, 1), "SKY BOLT");
    EXPECT_EQ(w.MorningLine(1, 1), " 5/2");
}

}  // namespace
