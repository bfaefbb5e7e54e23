// The card's sheets after a whole Start run on a fixture card: the run writes the condensed
// program, the selection sheet, Stars.txt and the key-horse sheet, complete on disk; the File
// menu then writes the entries list, opens each sheet and prints the condensed program.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LoadingCard.h"
#include "fixtures/CardBuilder.h"
#include "support/WindowHarness.h"

namespace {

// How often `text` occurs in `in`.
int occurrences(const std::string& in, const std::string& text) {
    int count = 0;
    for (auto at = in.find(text); at != std::string::npos; at = in.find(text, at + 1)) ++count;
    return count;
}

TEST(CardSheetsAfterStartRun, AreAllWrittenAndOpenFromTheirMenuItems) {
    testsupport::WindowHarness h;
    fixtures::CardBuilder::typical({.races = 4, .entries = 8, .lines = 5})
        .writeTo(h.tablesFolder());
    loading::standardTracks().writeTo(h.paths.root());
    app::Form1& w = h.load();
    h.services.printer.FontName = "Courier New";

    w.Command1_Click();

    ASSERT_EQ(w.CardFileName, "NFLD_20191018.pmd");
    ASSERT_EQ(w.RaceCount, 4);
    const auto card = [&](model::CardFolder folder, const std::string& name) {
        return h.readFile(h.paths.cardFile(folder, name));
    };
    const std::string program = card(model::CardFolder::Programs, "NFLD_20191018.ppp");
    const std::string sheet = card(model::CardFolder::Selections, "NFLD_20191018.pms");
    const std::string stars = h.readFile(h.paths.workFile("Stars.txt"));
    const std::string keySheet = card(model::CardFolder::Selections2, "NFLD_20191018.pmr2");

    EXPECT_EQ(program.rfind("TROTWISE Condensed Program\r\n", 0), 0u);
    EXPECT_EQ(occurrences(program, "\r\nRACE "), 4);
    EXPECT_EQ(occurrences(program, "\r\nSelections: "), 4);
    // An entry line for each named entry with a line within 50 days.
    int listed = 0;
    for (int r = 1; r <= 4; ++r)
        for (int e = 1; e <= 12; ++e)
            if (w.RecentLineCount50(r, e) > 0 && w.HorseName(r, e) > "A") ++listed;
    EXPECT_GT(listed, 0);
    EXPECT_EQ(occurrences(program, " Driver: "), listed);

    EXPECT_EQ(sheet.rfind("TROTWISE Selections - Professional Version\r\n", 0), 0u);
    EXPECT_EQ(occurrences(sheet, "\r\nRACE: "), 4);
    EXPECT_EQ(occurrences(sheet, "\r\nSELECTIONS: "), 4);
    EXPECT_NE(sheet.find("\r\nNFLD "), std::string::npos);
    EXPECT_NE(sheet.find("\r\n10-18-2019\r\n"), std::string::npos);
    EXPECT_TRUE(sheet.ends_with("DEDUCT the Scr_Adj from the PR.\r\n"));

    EXPECT_EQ(stars.rfind("TROTWISE Selections - Professional Version\r\n", 0), 0u);
    EXPECT_EQ(keySheet.rfind("TROTWISE Pick 3-4-5-6 Selections\r\n", 0), 0u);
    EXPECT_TRUE(keySheet.ends_with("\r\n"));
    for (int slot = 1; slot <= vb::FileSlots::kSlots; ++slot)
        EXPECT_FALSE(w.files().IsOpen(slot)) << slot;

    // The entries list, from its menu item.
    ASSERT_TRUE(w.Entries.userClick());
    const std::string entries = card(model::CardFolder::Entries, "NFLD_20191018.txt");
    EXPECT_NE(entries.find("\r\nRace  4 \r\n"), std::string::npos);
    EXPECT_EQ(entries.find("Race  5"), std::string::npos);

    // Each sheet opens from its menu item in the text viewer.
    ASSERT_TRUE(w.ViewSummary.userClick());
    ASSERT_TRUE(w.Pick3Selections.userClick());
    ASSERT_TRUE(w.ViewCondensedProgram.userClick());
    const std::vector<std::filesystem::path> shown = {
        h.paths.cardFile(model::CardFolder::Entries, "NFLD_20191018.txt"),
        h.paths.cardFile(model::CardFolder::Selections, "NFLD_20191018.pms"),
        h.paths.cardFile(model::CardFolder::Selections2, "NFLD_20191018.pmr2"),
        h.paths.cardFile(model::CardFolder::Programs, "NFLD_20191018.ppp")};
    EXPECT_EQ(h.services.shell.textFiles(), shown);

    // And the condensed program prints, one page per race.
    ASSERT_TRUE(w.PrintCondensedProgram.userClick());
    ASSERT_EQ(h.services.printer.jobs().size(), 1u);
    EXPECT_TRUE(h.services.printer.jobs()[0].ended);
    EXPECT_EQ(h.services.printer.jobs()[0].pages.size(), 5u);
    EXPECT_EQ(h.services.dialogs.messagePrompts().back(), "Check Printer ON");
}

}  // namespace
