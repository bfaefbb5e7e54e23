// Shut-down, new race card, main screen and the Help boxes: the close command asks, File > Exit
// and New Race Card do not; New Race Card hands over to the companion program and stays open
// when it cannot start it; Main Screen restores the main screen's visibility only.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RatedCardByHand.h"
#include "app/Form1.h"
#include "fixtures/CardBuilder.h"
#include "forms/Dialogs.h"
#include "vb/Files.h"

namespace {

namespace fs = std::filesystem;

// Each test builds the counter after the window is loaded, so the count covers only what the test
// itself triggers. The constructor replaces whatever end hook the window had with one that
// captures this, so the counter has to stay alive as long as the window might still end.
struct EndCounter {
    int ends = 0;
    explicit EndCounter(app::Form1& w) {
        w.onEndProgram = [this] { ++ends; };
    }
};

// Opens a file under a slot, so a test can see whether the program's files were closed.
void openSomeFile(bycard::RatedCardByHand& card, int slot) {
    // The file is opened for output under the given slot number. The tests then check IsOpen on
    // that slot to see whether ending, or resetting, closed the program's open files.
    card.window().files().Open(card.h.paths.workFile("open.txt"), vb::OpenMode::Output, slot);
}

// Race 2 is put on screen before the close is asked for, so the checks below can show that
// answering No leaves the race display as it was. The No answer is queued before userClose,
// because the dialog service answers the message box from its queue.
TEST(ShutDown, AnsweringNoToTheCloseQuestionKeepsEverything) {
    bycard::RatedCardByHand card;
    app::Form1& w = card.window();
    EndCounter counter(w);
    w.Command2_Click(2);
    openSomeFile(card, 5);
    card.h.services.dialogs.answerMessage(forms::kNo);

    // False from userClose means the close was called off.
    EXPECT_FALSE(w.userClose());

    const auto& boxes = card.h.services.dialogs.messages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, "Are you sure you want to exit Trotwise?");
    // The button value joins the Yes/No button set with the question icon, and the box has no
    // title of its own.
    EXPECT_EQ(boxes[0].buttons, forms::kYesNo | forms::kQuestion);
    EXPECT_EQ(boxes[0].title, "");
    EXPECT_EQ(counter.ends, 0);
    EXPECT_FALSE(w.programEnded());
    EXPECT_TRUE(w.isLoaded());
    EXPECT_TRUE(w.files().IsOpen(5));
    // These still hold what Command2_Click(2) set up: race 2 shown, its caption on Label3, its
    // entries grid visible, and a race count of 3.
    EXPECT_EQ(w.ShownRace, 2);
    EXPECT_EQ(w.Label3.Caption.get(), "2");
    EXPECT_EQ(w.RaceCount, 3);
    EXPECT_TRUE(w.MSFlexGrid2(2).Visible.get());
}

// A Yes answer lets the close go through, and the end hook runs exactly once even though the
// window is both closed and unloaded.
TEST(ShutDown, AnsweringYesEndsTheProgramOnce) {
    bycard::RatedCardByHand card;
    app::Form1& w = card.window();
    EndCounter counter(w);
    openSomeFile(card, 5);
    card.h.services.dialogs.answerMessage(forms::kYes);

    EXPECT_TRUE(w.userClose());
    EXPECT_EQ(counter.ends, 1);
    EXPECT_TRUE(w.programEnded());
    EXPECT_FALSE(w.isLoaded());
    // Ending the program also closed the file opened under slot 5.
    EXPECT_FALSE(w.files().IsOpen(5));
}

// No answer is queued here, so any question asked would show up in messages(). A system shutdown
// unloads the window straight away and runs the end hook once.
TEST(ShutDown, ACloseFromTheDesktopAsksNothing) {
    bycard::RatedCardByHand card;
    app::Form1& w = card.window();
    EndCounter counter(w);
    EXPECT_TRUE(w.requestUnload(forms::kUnloadFromWindowsShutdown));
    EXPECT_TRUE(card.h.services.dialogs.messages().empty());
    EXPECT_EQ(counter.ends, 1);
}

TEST(ShutDown, FileExitEndsWithoutAQuestion) {
    bycard::RatedCardByHand card;
    app::Form1& w = card.window();
    EndCounter counter(w);
    openSomeFile(card, 7);
    // ASSERT stops the test here if the menu does not take the click, since every check below
    // depends on it.
    ASSERT_TRUE(w.Exit_TW.userClick());
    EXPECT_TRUE(card.h.services.dialogs.messages().empty());
    EXPECT_EQ(counter.ends, 1);
    EXPECT_TRUE(w.programEnded());
    EXPECT_FALSE(w.isLoaded());
    EXPECT_FALSE(w.files().IsOpen(7));
}

// ---- New Race Card ----

class NewRaceCard : public ::testing::Test {
  protected:
    // Every card table is set to read-only, replacing all its permission bits, so that writable()
    // can later tell which tables New Race Card made writable again. The ASSERT makes sure the
    // fixture card really wrote each table first.
    void SetUp() override {
        for (const std::string& table : fixtures::CardBuilder::tableNames()) {
            const fs::path file = card.h.tablesFolder() / (table + ".DBF");
            ASSERT_TRUE(fs::exists(file)) << file;
            fs::permissions(file, fs::perms::owner_read | fs::perms::group_read,
                            fs::perm_options::replace);
        }
    }
    // Owner rights are added back with an error_code, so a table that a test deleted does not
    // throw. The folder can then be cleared up.
    void TearDown() override {
        for (const std::string& table : fixtures::CardBuilder::tableNames()) {
            std::error_code ignored;
            fs::permissions(card.h.tablesFolder() / (table + ".DBF"), fs::perms::owner_all,
                            fs::perm_options::add, ignored);
        }
    }
    // Only the owner's write bit is looked at, which is the bit SetUp took away.
    bool writable(const std::string& table) const {
        const fs::perms p = fs::status(card.h.tablesFolder() / (table + ".DBF")).permissions();
        return (p & fs::perms::owner_write) != fs::perms::none;
    }

    // This member is built before SetUp runs, so its tables are already on disk when SetUp changes
    // them.
    bycard::RatedCardByHand card;
};

TEST_F(NewRaceCard, ReleasesTheTablesStartsTheCompanionAndEnds) {
    app::Form1& w = card.window();
    EndCounter counter(w);
    openSomeFile(card, 3);
    // One of the eight tables is missing: the others are released all the same.
    fs::remove(card.h.tablesFolder() / "SIREHR.DBF");

    // The missing SIREHR table is skipped in the check below. Every other table must be writable
    // again, which shows that one failure does not stop the rest from being released.
    ASSERT_TRUE(w.NewRC.userClick());

    for (const std::string& table : fixtures::CardBuilder::tableNames()) {
        if (table != "SIREHR") {
            EXPECT_TRUE(writable(table)) << table;
        }
    }
    // The shell service records each program it was asked to start. Exactly one start must happen:
    // the companion program, with no arguments.
    const auto& started = card.h.services.shell.programs();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, "CardPrep");
    EXPECT_TRUE(started[0].arguments.empty());
    EXPECT_TRUE(card.h.services.dialogs.messages().empty());
    EXPECT_FALSE(w.files().IsOpen(3));
    EXPECT_EQ(counter.ends, 1);
    EXPECT_FALSE(w.isLoaded());
}

TEST_F(NewRaceCard, WithoutTheCompanionTheProgramSaysSoAndStaysOpen) {
    app::Form1& w = card.window();
    EndCounter counter(w);
    // From here on the shell service fails every start, so the click takes its not-started path.
    card.h.services.shell.programsStart(false);

    w.NewRC_Click();

    const auto& boxes = card.h.services.dialogs.messages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].prompt.find("CardPrep"), std::string::npos);
    // buttonSetOf drops the icon flags, so only the plain OK button set is checked.
    EXPECT_EQ(forms::buttonSetOf(boxes[0].buttons), forms::kOKOnly);
    EXPECT_EQ(counter.ends, 0);
    EXPECT_FALSE(w.programEnded());
    EXPECT_TRUE(w.isLoaded());
    // The tables were released before the companion was asked for.
    EXPECT_TRUE(writable("RACESHR"));
}

// ---- Main Screen and Help ----

TEST(MainScreen, RestoresTheMainScreenAndLeavesTheCardAsItIs) {
    bycard::RatedCardByHand card;
    app::Form1& w = card.window();
    // Race 3 is put on screen first, so the checks at the end can show that going back to the main
    // screen leaves the race display alone.
    w.Command2_Click(3);
    // The summary view.
    w.Frame3.Visible = false;
    w.Frame6.Visible = false;
    w.Caption = "Selection & Results Summary";
    w.Width = 17000;
    w.MSFlexGrid1(0).Visible = true;
    w.MSFlexGrid1(0).TextMatrix(3, 0) = "Race 3";
    w.MSFlexGrid1(28).Visible = true;
    w.MSFlexGrid1(28).TextMatrix(1, 1) = "listed";
    w.MSFlexGrid4.Visible = true;
    w.Frame4.Visible = true;
    w.PrintSummary.Visible = true;
    w.Print2.Visible = true;
    w.MainScreen.Visible = true;
    w.Pick3Results.Visible = true;
    w.File.Visible = false;
    w.ViewSummary.Visible = false;
    w.VUZ.Visible = false;
    w.NewRC.Visible = false;
    w.NewRC.Enabled = false;

    // The click must be taken for the checks below to mean anything.
    ASSERT_TRUE(w.MainScreen.userClick());

    // Both summary grids, 28 and 0, are hidden and their text is cleared, not just hidden.
    EXPECT_FALSE(w.MSFlexGrid1(28).Visible.get());
    EXPECT_EQ(w.MSFlexGrid1(28).TextMatrix(1, 1), "");
    EXPECT_FALSE(w.MSFlexGrid1(0).Visible.get());
    EXPECT_EQ(w.MSFlexGrid1(0).TextMatrix(3, 0), "");
    EXPECT_TRUE(w.Frame3.Visible.get());
    EXPECT_TRUE(w.Frame6.Visible.get());
    EXPECT_EQ(w.Caption.get(), "Trotwise Professional Version");
    // The height was never changed above, yet it is checked. The restore sets both the height and
    // the width to fixed values.
    EXPECT_EQ(w.Height.get(), 11200);
    EXPECT_EQ(w.Width.get(), 16250);
    EXPECT_FALSE(w.MSFlexGrid4.Visible.get());
    EXPECT_FALSE(w.Frame4.Visible.get());
    EXPECT_FALSE(w.PrintSummary.Visible.get());
    EXPECT_FALSE(w.Print2.Visible.get());
    EXPECT_FALSE(w.MainScreen.Visible.get());
    EXPECT_TRUE(w.File.Visible.get());
    EXPECT_TRUE(w.ViewSummary.Visible.get());
    EXPECT_TRUE(w.VUZ.Visible.get());
    EXPECT_TRUE(w.NewRC.Visible.get());
    // The restore shows New Race Card again but does not enable it, so the item stays disabled as
    // it was set above.
    EXPECT_FALSE(w.NewRC.Enabled.get());
    EXPECT_TRUE(w.Pick3Results.Visible.get());  // not the restore's
    // The race on screen is untouched.
    EXPECT_EQ(w.ShownRace, 3);
    EXPECT_EQ(w.Label3.Caption.get(), "3");
    EXPECT_TRUE(w.MSFlexGrid2(3).Visible.get());
}

// The About box comes first and the Version box second. The window's font size is checked after
// both, at 14.
TEST(HelpMenu, AboutShowsTheNoticeAndVersionTheVersion) {
    bycard::RatedCardByHand card;
    app::Form1& w = card.window();
    w.About_Click();
    w.Version_Click();
    const auto& boxes = card.h.services.dialogs.messages();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(w.FontSize.get(), 14);
    EXPECT_EQ(boxes[0].title, "Trotwise");
    EXPECT_EQ(boxes[0].buttons, forms::kOKOnly | forms::kInformation);
    EXPECT_NE(boxes[0].prompt.find("Trotwise"), std::string::npos);
    EXPECT_NE(boxes[0].prompt.find("All rights reserved."), std::string::npos);
    EXPECT_EQ(boxes[1].prompt, "Trotwise Professional v3.1");
    EXPECT_EQ(boxes[1].buttons, forms::kOKOnly);
    EXPECT_EQ(boxes[1].title, "");
}

TEST(ResetCardDisplay, BringsTheWindowBackToAFreshStart) {
    bycard::RatedCardByHand card;
    app::Form1& w = card.window();
    EndCounter counter(w);
    // Before the reset, the window is given a race on screen, a heat/final flag and an open file,
    // so each can be seen to go back to its start state.
    w.Command2_Click(2);
    w.HeatFinalButton[5] = true;
    openSomeFile(card, 4);

    w.ResetCardDisplay();

    EXPECT_EQ(counter.ends, 0);
    EXPECT_TRUE(w.isLoaded());
    EXPECT_FALSE(w.files().IsOpen(4));
    EXPECT_EQ(w.Command1.Caption.get(), "Start");
    EXPECT_TRUE(w.Command1.Enabled.get());
    EXPECT_EQ(w.Label3.Caption.get(), "1");
    EXPECT_EQ(w.CardFileName, "");
    EXPECT_EQ(w.SelRes(2, 1), "");
    EXPECT_EQ(w.RaceLabel(2), "");
    EXPECT_EQ(w.ShownRace, 0);
    EXPECT_FALSE(w.HeatFinalButton[5]);
    // Only selection boxes 0 to 3 are checked. Start-up also empties just these four.
    for (int k = 0; k <= 3; ++k) EXPECT_EQ(w.Text56(k).Text.get(), "") << k;
    for (int k = 1; k <= 23; ++k) EXPECT_FALSE(w.Command2(k).Visible.get()) << k;
    EXPECT_EQ(w.MSFlexGrid2(2).TextMatrix(1, 0), "");
}

}  // namespace
