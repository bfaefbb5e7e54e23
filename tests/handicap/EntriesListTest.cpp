// The entries list: byte for byte for a small card (a race with a gap in its posts, a race of
// twelve, a race past the card's count), the power rating of each entry's own slot, the
// viewer it is shown in, and its folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SheetCard.h"
#include "support/WindowHarness.h"

namespace {

using sheettest::crlfLines;

// An entry as the Start run and the condensed program leave it: the name padded to 30, the
// program number in 3 and the morning line in 4 positions.
void setEntry(app::Form1& w, int r, int e, const std::string& name, const std::string& programNo,
              const std::string& morningLine, const std::string& driver, const std::string& power) {
    w.HorseName(r, e) = name + std::string(30 - name.size(), ' ');
    w.ProgramNo(r, e) = programNo;
    w.MorningLine(r, e) = morningLine;
    w.HorseDriver(r, e) = driver;
    w.PowerRating(r, e) = power;
}

class EntriesListTest : public ::testing::Test {
  protected:
    testsupport::WindowHarness h;
    app::Form1& w = h.make();

    std::filesystem::path listFile() {
        return h.paths.cardFile(model::CardFolder::Entries, "NFLD_20191018.txt");
    }

    void fillCard() {
        w.CardFileName = "NFLD_20191018.pmd";
        w.Label1.Caption = "NFLD";
        w.Label13.Caption = "Northfield Park";
        w.Label8.Caption = "20191018";
        w.Text25.Text = "4";
        w.RaceCount = 2;
        // Race 1: posts 1, 2 and 4; slot 3 holds a rating but no entry.
        setEntry(w, 1, 1, "MOON LIGHT", "  1", " 9/2", "Cole, D", " 47.8");
        setEntry(w, 1, 2, "RIVER DANCE", "  2", "100/1", "  Baker, C  ", " 47.4");
        setEntry(w, 1, 4, "SKY BOLT", "  4", " 5/2", "Van Der Westhuizen, J", "45.2");
        w.PowerRating(1, 3) = "99.9";
        // Race 2: twelve entries.
        for (int e = 1; e <= 12; ++e)
            setEntry(w, 2, e, "HORSE " + std::to_string(e),
                     std::string(e < 10 ? "  " : " ") + std::to_string(e), " 3/1", "Dunn, E",
                     std::to_string(40 + e) + ".5");
        // Race 3 lies past the card's count.
        setEntry(w, 3, 1, "LATE ONE", "  1", " 2/1", "Gray, H", "50.0");
    }
};

TEST_F(EntriesListTest, WritesTheListOfASmallCardAndShowsIt) {
    fillCard();

    w.Entries_Click();

    std::vector<std::string> expected = {
        "NFLD Northfield Park", "10-18-2019", "4", "", "",
        "PP  PN   ML  ENTRY                                        DRIVER              PR",
        "Race 1",
        sheettest::cat({"1", "  ", "  1", " ", " 9/2", " ", "MOON LIGHT"}) + std::string(20, ' ') +
            std::string(16, ' ') + "Cole, D" + std::string(13, ' ') + "47.8",
        sheettest::cat({"2", "  ", "  2", " ", "100/1", " ", "RIVER DANCE"}) +
            std::string(19, ' ') + std::string(15, ' ') + "Baker, C" + std::string(12, ' ') +
            "47.4",
        "",
        // A driver's name longer than the column is written whole, with no blanks after it.
        sheettest::cat({"4", "  ", "  4", " ", " 5/2", " ", "SKY BOLT"}) + std::string(22, ' ') +
            std::string(16, ' ') + sheettest::cat({"Van Der Westhuizen, J", "45.2"})};
    for (int slot = 5; slot <= 11; ++slot) expected.push_back("");
    expected.push_back("Race  2 ");
    for (int e = 1; e <= 12; ++e) {
        const std::string name = "HORSE " + std::to_string(e);
        const std::string programNo = (e < 10 ? "  " : " ") + std::to_string(e);
        expected.push_back(
            sheettest::cat({std::to_string(e), "  ", programNo, " ", " 3/1", " ", name,
                            std::string(30 - name.size(), ' '), std::string(16, ' '), "Dunn, E",
                            std::string(13, ' '), std::to_string(40 + e) + ".5"}));
    }
    EXPECT_EQ(h.readFile(listFile()), crlfLines(expected));

    // The driver column starts at 59 under "DRIVER" and the rating at 79 under "PR".
    EXPECT_EQ(expected[7].find("Cole"), 58u);
    EXPECT_EQ(expected[7].find("47.8"), 78u);

    EXPECT_EQ(h.services.shell.textFiles(), std::vector<std::filesystem::path>{listFile()});
    EXPECT_EQ(h.readFile(h.paths.workFile("Archives.bat")),
              "NOTEPAD " + listFile().string() + "\r\n");

    // Each listed rating is its own slot's, trimmed in the model too.
    EXPECT_EQ(w.PowerRating(1, 1), "47.8");
    EXPECT_EQ(w.PowerRating(1, 3), "99.9");
    EXPECT_EQ(w.TempCount, 3);
    EXPECT_EQ(w.EntryIndex, 1);
    EXPECT_EQ(w.I, 24);
    for (int slot = 1; slot <= vb::FileSlots::kSlots; ++slot)
        EXPECT_FALSE(w.files().IsOpen(slot)) << slot;
}

TEST_F(EntriesListTest, AMissingEntriesFolderIsMade) {
    fillCard();
    std::filesystem::remove_all(h.paths.cardFolder(model::CardFolder::Entries));

    w.Entries_Click();

    EXPECT_NE(h.readFile(listFile()).find("Race  2 \r\n"), std::string::npos);
    EXPECT_EQ(h.services.shell.textFiles().size(), 1u);
}

TEST_F(EntriesListTest, AnEntriesFolderThatCannotBeMadeIsReported) {
    fillCard();
    const auto folder = h.paths.cardFolder(model::CardFolder::Entries);
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "a file where the folder should be";

    w.Entries_Click();

    const auto prompts = h.services.dialogs.messagePrompts();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0], "The entries list cannot be written to " + folder.string() + ".");
    EXPECT_TRUE(h.services.shell.textFiles().empty());
}

}  // namespace
