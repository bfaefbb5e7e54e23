// The summary command as a whole: the summary view it makes of the window, the Record frame's
// caption, the bound of the shown race, the recorded-card check against HRA.ini, and the
// report file, which is whole on disk when the command returns.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SummaryCard.h"
#include "ViewStacking.h"
#include "app/RatedCardByHand.h"

namespace {

using summarytest::Race;
using summarytest::SummaryCard;

TEST(SummaryView, TheMenuItemTurnsTheWindowIntoTheSummaryView) {
    bycard::RatedCardByHand card;
    app::Form1& w = card.window();
    w.MSFlexGrid1(28).Visible = true;
    w.MSFlexGrid3.Visible = true;
    w.Pick3Selections.Enabled = false;
    // What the summary leaves alone keeps the state a profile view gave it.
    w.Print2.Visible = true;
    w.Frame9.Visible = true;
    w.Tools.Visible = true;

    ASSERT_TRUE(w.SelectionResults.userClick());

    EXPECT_TRUE(w.Pick3Selections.Enabled.get());
    EXPECT_FALSE(w.MSFlexGrid1(28).Visible.get());
    EXPECT_TRUE(w.Pick3Results.Visible.get());
    EXPECT_FALSE(w.Frame6.Visible.get());
    EXPECT_FALSE(w.Frame3.Visible.get());
    EXPECT_EQ(w.Caption.get(), "Selection & Results Summary");
    EXPECT_FALSE(w.MSFlexGrid3.Visible.get());
    EXPECT_FALSE(w.MSFlexGrid4.Visible.get());
    EXPECT_EQ(w.Width.get(), 17000);
    EXPECT_EQ(w.Height.get(), 11200);
    EXPECT_TRUE(w.PrintSummary.Visible.get());
    EXPECT_TRUE(w.File.Visible.get());
    for (forms::Menu* hidden : {&w.NewRC, &w.RecallRaceCard, &w.ViewCondensedProgram,
                                &w.ViewSummary, &w.PrintCondensedProgram, &w.CloseRC, &w.VUZ,
                                &w.AutoRecord, &w.Reset, &w.SelectionResults})
        EXPECT_FALSE(hidden->Visible.get()) << hidden->name();
    EXPECT_TRUE(w.NotePad.Visible.get());
    EXPECT_TRUE(w.MainScreen.Visible.get());
    EXPECT_TRUE(w.Print2.Visible.get());
    EXPECT_TRUE(w.Frame9.Visible.get());
    EXPECT_TRUE(w.Tools.Visible.get());

    EXPECT_TRUE(w.Frame4.Visible.get());
    EXPECT_EQ(w.Frame4.Left.get(), 0);
    EXPECT_EQ(w.Frame4.Top.get(), 9000);
    EXPECT_EQ(w.Frame4.Caption.get(), "NFLD 10-18-2019");
    EXPECT_TRUE(w.Command8.Enabled.get());

    const forms::FlexGrid& grid = w.MSFlexGrid1(0);
    EXPECT_TRUE(grid.Visible.get());
    EXPECT_EQ(grid.Top.get(), 0);
    EXPECT_EQ(grid.Height.get(), 11000);
    // The grid lies in front of the main screen's boxes and frames; only the Record frame and
    // the track list (shown here) stand in front of it.
    EXPECT_EQ(reportstest::shownInFrontOf(w, grid), (std::vector<std::string>{"Frame4", "Frame9"}));
    // Race 1 of the card: selections 3 1 5 2, finish 1 3 6 2; S1 second.
    EXPECT_EQ(grid.TextMatrix(1, 0), "Race 1");
    EXPECT_EQ(grid.TextMatrix(1, 1), "3");
    EXPECT_EQ(grid.TextMatrix(1, 6), "1");
    EXPECT_EQ(grid.TextMatrix(1, 12), "5.40");
    EXPECT_EQ(grid.TextMatrix(1, 13), "3.80");
    EXPECT_TRUE(card.h.services.dialogs.messages().empty());

    // Navigation > Main Screen leads back; the summary can run again.
    ASSERT_TRUE(w.MainScreen.userClick());
    EXPECT_TRUE(w.SelectionResults.Visible.get());
    EXPECT_FALSE(w.Frame4.Visible.get());
    ASSERT_TRUE(w.SelectionResults.userClick());
    EXPECT_EQ(w.MSFlexGrid1(0).TextMatrix(1, 12), "5.40");
}

TEST(SummaryView, TheRecordFrameIsCaptionedWithTheCardsTrackAndDate) {
    const struct {
        const char* cardFileName;
        const char* caption;
    } cases[] = {
        {"YR_20191018.pmd", "YR 10-18-2019"},
        {"ABCDE_20200101.pmd", "ABCDE 01-01-2020"},
        {"YR_20191018.pmd2", "YR 10-18-2019"},  // a card not yet saved after its run
        {"", " --"},                            // no card loaded
        {"ABC.pmd", " -BC-ABC"},                // no "_", three characters before ".pmd"
    };
    for (const auto& c : cases) {
        SummaryCard card;
        card.w.CardFileName = c.cardFileName;
        card.run();
        EXPECT_EQ(card.w.Frame4.Caption.get(), c.caption) << c.cardFileName;
    }
}

TEST(SummaryView, TheShownRaceIsBoundedByTheCard) {
    const struct {
        int raceCount, raceOffset, currentRace, bounded;
    } cases[] = {{10, 0, 0, 1}, {10, 2, 12, 12}, {10, 2, 13, 10}, {10, 0, 5, 5}, {10, 0, -3, 1}};
    for (const auto& c : cases) {
        SummaryCard card;
        card.w.RaceCount = static_cast<std::int16_t>(c.raceCount);
        card.w.RaceOffset = static_cast<std::int16_t>(c.raceOffset);
        card.w.CurrentRace = static_cast<std::int16_t>(c.currentRace);
        card.run();
        EXPECT_EQ(card.w.CurrentRace, c.bounded) << c.currentRace;
    }
}

TEST(SummaryView, WhatTheShownRacesBoxesHoldIsScored) {
    bycard::RatedCardByHand card;
    app::Form1& w = card.window();
    // Race 1 is on screen; the user typed another winner and win price into its boxes.
    w.Text56(4).Text = "3";
    w.Text57(1).Text = " 6.80 ";
    w.SelectionResults_Click();
    EXPECT_EQ(w.SelRes(1, 5), "3");
    EXPECT_EQ(w.MSFlexGrid1(0).TextMatrix(1, 6), "3");
    EXPECT_EQ(w.MSFlexGrid1(0).TextMatrix(1, 11), "6.80");
    EXPECT_EQ(w.S1Wins, 1);
}

// A results-archive line as Record writes it: the key in columns 1-14, then the card's fields.
std::string archiveLine(const std::string& key) {
    return key + "  9    3    2    1    0    42.20    18.40    12.60\r\n";
}

TEST(SummaryView, RecordIsDisabledOnlyWhenTheArchiveHoldsTheCard) {
    const struct {
        const char* what;
        const char* cardFileName;
        bool writeArchive;
        std::string archive;
        bool recordEnabled;
    } cases[] = {
        {"no archive", "YR_20191018.pmd", false, "", true},
        {"an empty archive", "YR_20191018.pmd", true, "", true},
        {"the card's line", "YR_20191018.pmd", true, archiveLine("   YR_20191018"), false},
        {"the card among others", "YR_20191018.pmd", true,
         archiveLine("   YR_20191017") + archiveLine("   YR_20191018") +
             archiveLine("ABCDE_20191018"),
         false},
        {"the card twice", "YR_20191018.pmd", true,
         archiveLine("   YR_20191018") + archiveLine("   YR_20191018"), false},
        {"the unsaved card's twin", "YR_20191018.pmd2", true, archiveLine("   YR_20191018"), false},
        {"a line ending in LF alone", "YR_20191018.pmd", true, "   YR_20191018  9    3\n", false},
        {"another date", "YR_20191018.pmd", true, archiveLine("   YR_20191017"), true},
        {"another track", "YR_20191018.pmd", true, archiveLine("  XYR_20191018"), true},
        {"lower case", "YR_20191018.pmd", true, archiveLine("   yr_20191018"), true},
        {"a key not right-aligned", "YR_20191018.pmd", true, archiveLine("YR_20191018   "), true},
        {"a line shorter than the key", "YR_20191018.pmd", true, "   YR_2019101\r\n", true},
        {"a track code of six characters", "ABCDEF_20191018.pmd", true,
         archiveLine("ABCDEF_20191018"), true},
        {"no card loaded", "", true, archiveLine("              ") + "\r\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SummaryCard card;
        card.w.CardFileName = c.cardFileName;
        if (c.writeArchive) card.h.writeWorkFile("HRA.ini", c.archive);
        card.run();
        EXPECT_EQ(card.w.Command8.Enabled.get(), c.recordEnabled);
        EXPECT_FALSE(card.w.files().IsOpen(1));
        // The summary is built either way.
        EXPECT_TRUE(card.w.MSFlexGrid1(0).Visible.get());
        EXPECT_TRUE(card.w.Frame4.Visible.get());
    }
}

TEST(SummaryView, RecordIsEnabledAgainAtEveryRun) {
    SummaryCard card;
    card.run();
    card.w.Command8.Enabled = false;  // as Record leaves it
    card.runAgain();
    EXPECT_TRUE(card.w.Command8.Enabled.get());
    card.h.writeWorkFile("HRA.ini", archiveLine("   YR_20191018"));
    card.runAgain();
    EXPECT_FALSE(card.w.Command8.Enabled.get());
}

TEST(SummaryView, EachRunStartsItsCountsAndReportAfresh) {
    SummaryCard card;
    card.races({{{"3", "5", "1", "7"}, {"3", "1", "5", "2"}, {{1, "8.40"}, {9, "77.00"}}}});
    card.run();
    const std::string first = card.report();
    ASSERT_FALSE(first.empty());
    // The report is whole on disk and no longer open when the command returns.
    EXPECT_FALSE(card.w.files().IsOpen(8));

    card.runAgain();
    EXPECT_EQ(card.w.S1Wins, 1);
    EXPECT_EQ(card.w.SuperRaces, 1);
    EXPECT_DOUBLE_EQ(card.total(11), 8.4);
    EXPECT_EQ(card.report(), first);
}

TEST(SummaryView, PrintShowsTheWholeReport) {
    SummaryCard card;
    card.races({{{"3", "5", "1", "7"}, {"3", "1", "5", "2"}, {{1, "8.40"}}}});
    card.run();
    ASSERT_TRUE(card.w.PrintSummary.userClick());
    const auto& shown = card.h.services.shell.textFiles();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], card.h.paths.workFile("Todays Results.txt"));
    EXPECT_EQ(card.h.readFile(shown[0]), card.report());
    EXPECT_NE(card.report().find("TROTWISE Selections\r\n"), std::string::npos);
}

TEST(SummaryView, AReportThatCannotBeWrittenLeavesTheSummaryWhole) {
    SummaryCard card;
    card.races({{{"3", "5", "1", "7"}, {"3", "1", "5", "2"}, {{1, "8.40"}, {9, "50.00"}}}});
    // A folder in the report's place: the report cannot be opened.
    std::filesystem::create_directory(card.h.paths.workFile("Todays Results.txt"));
    card.run();
    EXPECT_EQ(card.cell(1, 11), "8.40");
    EXPECT_EQ(card.cell(21, 11), "8.40");
    EXPECT_EQ(card.w.SuperRaces, 1);
    EXPECT_TRUE(card.w.Frame4.Visible.get());
    // One message names the report and why.
    EXPECT_EQ(card.h.services.dialogs.messagePrompts(),
              std::vector<std::string>{
                  "These files could not be written; an earlier copy of each stays as it "
                  "was:\n\n" +
                  card.h.paths.workFile("Todays Results.txt").string() +
                  ": a folder of that name is in the way\n"});
}

}  // namespace
