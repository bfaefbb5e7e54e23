// Recalling race-card files written elsewhere in the file layout, line by line in the test:
// label and distance values of every form, values with commas, bare numbers, entries after an
// empty slot, a race whose first entry's name begins with a digit, line ends of another system,
// the folder the user picked, and an archive of a card whose running lines began above race 1.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HandWrittenFiles.h"
#include "Picker.h"
#include "fixtures/CardBuilder.h"
#include "support/WindowHarness.h"

namespace {

namespace fs = std::filesystem;

handfile::RaceLines raceLines(const std::string& joined, const std::string& track = "\"YR\"") {
    return {"\"8:05\"",          "\"7500\"", "\"NW 2 PM, L5\"",          "\"66\"",
            "\"EXACTA\"",        track,      "\"  YONKERS RACEWAY NY\"", "\"P\"",
            "\"" + joined + "\""};
}

// An entry: its name, morning line and program number lines, a chosen line at "YR", a purse of
// 10, today's driver, rating and power rating, its race's lines, the two counts and a trainer.
std::vector<std::string> entry(const std::string& name, const std::string& morningLine,
                               const std::string& programNo, const handfile::RaceLines& race,
                               const std::string& recent = "3",
                               const std::string& recent50 = "\"4\"") {
    std::vector<std::string> lines = {name, morningLine, programNo, "\"YR\"", "\"10\""};
    for (int field = 6; field <= 29; ++field) lines.push_back("\"\"");
    lines.insert(lines.end(), {"\"DRIVER, D\"", "\".300\"", "\"65.0\""});
    for (int k = 0; k < 7; ++k) lines.push_back(race[static_cast<std::size_t>(k)]);
    lines.insert(lines.end(), {recent, recent50, "\"TRAINER, T\"", race[7], race[8]});
    return lines;
}

handfile::CardText handWrittenCard() {
    handfile::CardText card;
    const auto r1 = raceLines("11", "\"XYZ\"");
    card.race(1, r1);
    card.entry(1, 1, entry("\"ROCK, PAPER\"", "\"5/2\"", "1", r1));  // a bare program number
    card.entry(1, 2, entry("\"SCISSORS\"", "\"3/1\"", "\"2\"", r1, "ABC", "\"\""));
    card.entry(1, 4, entry("\"LIZARD\"", "7/2", "\"4\"", r1));  // after the empty slot 3
    card.race(2, raceLines("101"));
    card.entry(2, 1, entry("\"TENTH\"", "\"2/1\"", "\"1\"", raceLines("101")));
    card.race(3, raceLines("1A1"));
    card.entry(3, 1, entry("\"LETTERED\"", "\"2/1\"", "\"1\"", raceLines("1A1")));
    card.race(4, raceLines("11 1/8"));
    card.entry(4, 1, entry("\"LONG WAY\"", "\"2/1\"", "\"1\"", raceLines("11 1/8")));
    card.race(5, raceLines("12A1"));
    card.entry(5, 1, entry("\"7 UP\"", "\"2/1\"", "\"1\"", raceLines("12A1")));
    // Race 6 has no entry; race 7 has one in slot 3 only.
    card.race(7, raceLines("75/8"));
    card.entry(7, 3, entry("\"LATE SHOW\"", "\"9/2\"", "\"3\"", raceLines("75/8")));
    card.selRes(1, {"\"1\"", "\"2\"", "\"4\"", "\"\"", "\"4\"", "\"1\"", "\"2\"", "\"\""});
    card.payoffs(
        1, {"\"6.20\"", "\"3.40\"", "\"2.80\"", "\"4.00\"", "\"3.00\"", "\"2.40\"", "\"25.40\"",
            "\"\"",     "\"\"",     "\"3, 4\"", "\"\"",     "\"\"",     "\"\"",     "\"\"",
            "\"\"",     "\"\"",     "\"\"",     "\"\"",     "\"\"",     "\"\"",     "\"\""});
    card.picks(1, {"\"ROCK, PAPER         \"", "\"      DRIVER, D .300\"", "\"5/2\"", "\" 65.0\"",
                   "\"\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"",
                   "\"\"", "\"\""});
    return card;
}

// Lines 1..3 of race 3 and line 1 of race 4 as the running lines numbered them, on a card
// whose first race was race 3; the horse numbers are the data's own, not 1, 2, 3.
handfile::ArchiveText offsetArchive() {
    handfile::ArchiveText archive;
    archive.row(1, {"20191001", "3", "1", "1", "101"}).cell(1, 38, "70.1").cell(1, 39, "1");
    archive.row(2, {"20190915", "3", "1", "1", "101"}).cell(2, 38, "71.2").cell(2, 39, "2");
    archive.row(3, {"20191002", "3", "2", "2", "102"}).cell(3, 38, "69.9").cell(3, 39, "3");
    archive.row(4, {"20191003", "4", "", "99", "205"}).cell(4, 38, "75.0").cell(4, 39, "1");
    return archive;
}

void writeLines(const fs::path& file, const std::vector<std::string>& lines, const char* end) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    for (const std::string& line : lines) out << line << end;
}

struct HandWrittenCard : ::testing::Test {
    void SetUp() override {
        fixtures::CardBuilder::typical({.races = 1, .entries = 2, .lines = 1})
            .writeTo(h.tablesFolder());
        writeLines(h.paths.cardFolder(model::CardFolder::Archives) / "ABC_20191020.pmx",
                   offsetArchive().lines(), "\r\n");
    }
    // Writes the card into `folder` with the given line ends and recalls it from there.
    app::Form1& recallFrom(const fs::path& folder, const char* lineEnd = "\r\n") {
        writeLines(folder / "ABC_20191020.pmd", handWrittenCard().lines(), lineEnd);
        app::Form1& w = h.load();
        picker::recall(w, "ABC_20191020.pmd", folder);
        EXPECT_TRUE(h.services.dialogs.messages().empty());
        return w;
    }
    fs::path raceCards() const { return h.paths.cardFolder(model::CardFolder::RaceCards); }
    testsupport::WindowHarness h;
};

void expectHandWrittenCard(app::Form1& w) {
    struct Split {
        int race;
        const char* label;
        const char* distance;
    };
    const Split splits[] = {{1, "1", "1"},     {2, "10", "1"},  {3, "1A", "1"},
                            {4, "1", "1 1/8"}, {5, "12A", "1"}, {7, "7", "5/8"}};
    for (const Split& s : splits) {
        EXPECT_EQ(w.RaceLabel(s.race), s.label) << s.race;
        EXPECT_EQ(w.RaceDistance(s.race), s.distance) << s.race;
        EXPECT_EQ(w.Command2(s.race).Caption.get(), s.label) << s.race;
    }
    EXPECT_EQ(w.RaceLabel(6), "");

    EXPECT_EQ(w.HorseName(1, 1), "ROCK, PAPER");
    EXPECT_EQ(w.ProgramNo(1, 1), "  1");  // a bare number, brought to its "@@@" form
    EXPECT_EQ(w.MorningLine(1, 4), "7/2");
    EXPECT_EQ(w.RaceClassText(1), "NW 2 PM, L5");
    EXPECT_EQ(w.TodaysDriver(1, 1), "DRIVER, D");
    EXPECT_EQ(w.HorseTrainer(1, 1), "TRAINER, T");
    EXPECT_EQ(w.RecentLineCount(1, 1), 3);
    EXPECT_EQ(w.RecentLineCount50(1, 1), 4);  // a quoted number
    EXPECT_EQ(w.RecentLineCount(1, 2), 0);    // text where a number belongs
    EXPECT_EQ(w.RecentLineCount50(1, 2), 0);  // an empty text
    EXPECT_EQ(w.Payoff(1, 10), "3, 4");
    EXPECT_EQ(w.PickName(1, 1), "ROCK, PAPER         ");

    // Every named slot is drawn, the one after the empty slot 3 too; the card runs to race 7,
    // the last race with a named entry, and race 5's entry counts although its name begins
    // with a digit.
    EXPECT_EQ(w.RaceCount, 7);
    const forms::FlexGrid& race1 = w.MSFlexGrid2(1);
    EXPECT_EQ(race1.TextMatrix(1, 0), "ROCK, PAPER");
    EXPECT_EQ(race1.TextMatrix(2, 0), "SCISSORS");
    EXPECT_EQ(race1.TextMatrix(3, 0), "");
    EXPECT_EQ(race1.TextMatrix(4, 0), "LIZARD");
    EXPECT_EQ(race1.TextMatrix(4, 2), "  4");
    EXPECT_EQ(race1.TextMatrix(4, 3), "4");
    EXPECT_EQ(race1.TextMatrix(4, 5), "10000");
    EXPECT_EQ(w.MSFlexGrid2(5).TextMatrix(1, 0), "7 UP");
    EXPECT_EQ(w.MSFlexGrid2(7).TextMatrix(3, 0), "LATE SHOW");
    EXPECT_EQ(w.MSFlexGrid2(7).TextMatrix(1, 0), "");
    for (int r = 1; r <= 23; ++r) EXPECT_EQ(w.Command2(r).Visible.get(), r <= 7) << r;

    EXPECT_EQ(w.Label1.Caption.get(), "XYZ");
    EXPECT_EQ(w.Label8.Caption.get(), "20191020");
    EXPECT_EQ(w.Label6.Caption.get(), "NW 2 PM, L5");
    EXPECT_EQ(w.Text73.Text.get(), "3, 4");
}

TEST_F(HandWrittenCard, IsReadFromTheFolderItWasPickedIn) {
    // A card of the same name in the Race Cards folder is not the one picked.
    writeLines(raceCards() / "ABC_20191020.pmd", handfile::CardText().lines(), "\r\n");
    app::Form1& w = recallFrom(h.paths.root() / "Elsewhere");
    EXPECT_EQ(w.CardFileName, "ABC_20191020.pmd");
    expectHandWrittenCard(w);
}

TEST_F(HandWrittenCard, ReadsWithTheLineEndsOfThisSystem) {
    app::Form1& w = recallFrom(raceCards(), "\n");
    expectHandWrittenCard(w);
}

TEST_F(HandWrittenCard, TheArchiveOfACardThatBeganAboveRaceOneIsFiledByRaceIndex) {
    app::Form1& w = recallFrom(raceCards());
    const forms::FlexGrid& race1 = w.MSFlexGrid1(1);
    EXPECT_EQ(race1.TextMatrix(1, 38), "70.1");
    EXPECT_EQ(race1.TextMatrix(2, 38), "71.2");
    EXPECT_EQ(race1.TextMatrix(3, 38), "69.9");
    EXPECT_EQ(race1.TextMatrix(3, 2), "3");  // the raw race number stays in its column
    // A new entry begins where the horse number changes: its name, then its morning line.
    EXPECT_EQ(race1.TextMatrix(1, 0), "ROCK, PAPER");
    EXPECT_EQ(race1.TextMatrix(2, 0), "5/2");
    EXPECT_EQ(race1.TextMatrix(3, 0), "SCISSORS");
    EXPECT_EQ(race1.TextMatrix(4, 0), "3/1");
    EXPECT_EQ(race1.TextMatrix(4, 1), "");

    const forms::FlexGrid& race2 = w.MSFlexGrid1(2);
    EXPECT_EQ(race2.TextMatrix(1, 38), "75.0");
    EXPECT_EQ(race2.TextMatrix(1, 0), "");  // post 99: entry slot 0, which has no name
    EXPECT_EQ(w.MSFlexGrid1(3).TextMatrix(1, 1), "");
    EXPECT_EQ(w.MSFlexGrid1(4).TextMatrix(1, 1), "");
}

TEST_F(HandWrittenCard, IsSavedUnderTheNameOfItsTrackAndDate) {
    app::Form1& w = recallFrom(raceCards());
    const std::string before = h.readFile(raceCards() / "ABC_20191020.pmd");
    w.Save_Click();
    EXPECT_EQ(w.CardFileName, "XYZ_20191020.pmd");
    EXPECT_TRUE(fs::exists(raceCards() / "XYZ_20191020.pmd"));
    EXPECT_TRUE(fs::exists(h.paths.cardFolder(model::CardFolder::Archives) / "XYZ_20191020.pmx"));
    EXPECT_EQ(h.readFile(raceCards() / "ABC_20191020.pmd"), before);
}

}  // namespace
