// The race display on a card rated by a real Start run: every race can be shown from its
// button and from the summary grid, ">" and "<" step through the whole card and back keeping
// what was typed, the driver pick list offers the list the run wrote, and the viewers open
// the files the run wrote.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "fixtures/CardBuilder.h"
#include "fixtures/TrackTable.h"
#include "support/WindowHarness.h"
#include "vb/Format.h"
#include "vb/Text.h"

namespace {

namespace fs = std::filesystem;

class AfterStart : public ::testing::Test {
  protected:
    void SetUp() override {
        fixtures::TypicalCard shape;
        shape.races = 3;
        shape.entries = 8;
        shape.lines = 5;
        fixtures::CardBuilder::typical(shape).writeTo(h.tablesFolder());
        fixtures::TrackTable tracks;
        tracks.add({.code = "NFLD",
                    .description = "NORTHFIELD PARK OH",
                    .size = "1/2",
                    .number = "35",
                    .par = "61",
                    .gateWidth = "8"});
        tracks.writeTo(h.paths.root());
        h.load().Command1_Click();
        ASSERT_EQ(w().Command1.Caption.get(), "Select Race");
        ASSERT_EQ(w().RaceCount, 3);
    }
    app::Form1& w() { return h.window(); }

    // What race n's display must show, read from the tables the run filled. The end of the
    // run leaves the tote board's caption as designed; a race display writes it.
    void expectRaceShown(int n, bool toteCaptionWritten = true) {
        SCOPED_TRACE("race " + std::to_string(n));
        app::Form1& win = w();
        EXPECT_EQ(win.ShownRace, n);
        EXPECT_EQ(win.Label3.Caption.get(), std::to_string(n));
        if (toteCaptionWritten) {
            EXPECT_EQ(win.Text57(0).Text.get(), "RACE:  " + std::to_string(n));
        }
        EXPECT_EQ(win.Label6.Caption.get(), win.RaceClassText(n));
        EXPECT_EQ(win.Label10.Caption.get(), win.RacePostTime(n));
        for (int i = 1; i <= 23; ++i)
            EXPECT_EQ(win.MSFlexGrid2(i).Visible.get(), i == n) << "race grid " << i;
        // The grid on screen lists the race's own entries, and the entry buttons carry their
        // program numbers.
        std::set<std::string> programs;
        for (int e = 1; e <= 8; ++e) {
            EXPECT_EQ(vb::Trim(win.MSFlexGrid2(n).TextMatrix(e, 0)), vb::Trim(win.HorseName(n, e)))
                << "entry " << e;
            EXPECT_EQ(win.Command9(e).Caption.get(), vb::Format(std::to_string(e), "@@@"));
            programs.insert(std::to_string(e));
        }
        // The four selections are program numbers of this race's entries, all different.
        std::set<std::string> selections;
        for (int k = 0; k <= 3; ++k) {
            const std::string selection = vb::Trim(win.Text56(k).Text);
            EXPECT_EQ(selection, vb::Trim(win.SelRes(n, k + 1)));
            EXPECT_TRUE(programs.count(selection)) << "selection " << selection;
            selections.insert(selection);
        }
        EXPECT_EQ(selections.size(), 4u);
    }

    testsupport::WindowHarness h;
};

TEST_F(AfterStart, RaceOneIsOnScreenAndEveryRaceButtonShowsItsRace) {
    expectRaceShown(1, false);
    for (int n : {3, 2, 1}) {
        ASSERT_TRUE(w().Command2(n).Visible.get());
        w().Command2_Click(n);
        expectRaceShown(n);
    }
}

TEST_F(AfterStart, NextAndPreviousStepThroughTheCardKeepingWhatWasTyped) {
    ASSERT_TRUE(w().Text56(4).userEdit("3"));
    ASSERT_TRUE(w().Text56(5).userEdit("1"));
    for (int n = 2; n <= 3; ++n) {
        w().Command5_Click();
        expectRaceShown(n);
    }
    w().Command5_Click();  // the last race: nothing moves
    expectRaceShown(3);
    EXPECT_EQ(w().CurrentRace, 3);
    for (int n = 2; n >= 1; --n) {
        w().Command6_Click();
        expectRaceShown(n);
    }
    w().Command6_Click();  // the first race
    expectRaceShown(1);
    EXPECT_EQ(w().Text56(4).Text.get(), "3");
    EXPECT_EQ(w().Text56(5).Text.get(), "1");
    EXPECT_EQ(w().Label4(0).Caption.get(), "3");
    EXPECT_EQ(w().SelRes(1, 5), "3");
    EXPECT_EQ(w().SelRes(2, 5), "");
}

TEST_F(AfterStart, TheSummaryGridShowsTheRaceOfItsRow) {
    w().MSFlexGrid1(0).Visible = true;
    w().Frame3.Visible = false;
    ASSERT_TRUE(w().MSFlexGrid1(0).userClick(3, 1));
    EXPECT_TRUE(w().Frame3.Visible.get());
    expectRaceShown(3);
}

TEST_F(AfterStart, TheDriverPickListOffersTheDriversTheRunListed) {
    w().Command2_Click(2);
    ASSERT_TRUE(w().MSFlexGrid2(2).userClick(4, 30));
    ASSERT_TRUE(w().List2.Visible.get());
    ASSERT_GT(w().List2.ListCount.get(), 1);
    EXPECT_EQ(w().List2.List(w().List2.ListCount.get() - 1), "EXIT");
    // The first driver of the card is listed as the run wrote it.
    const std::string first = w().List2.List(0);
    EXPECT_EQ(first.rfind(vb::Trim(w().DriverName(1)), 0), 0u) << first;
    EXPECT_EQ(w().DriverPickRace, 2);
    EXPECT_EQ(w().DriverPickRow, 4);
}

TEST_F(AfterStart, TheViewersOpenTheFilesTheRunWrote) {
    w().ViewSummary_Click();
    w().Pick3Selections_Click();
    w().ViewCondensedProgram_Click();
    w().DriverList_Click();
    const std::vector<fs::path> expected = {
        h.root.path() / "Selections" / "NFLD_20191018.pms",
        h.root.path() / "Selections2" / "NFLD_20191018.pmr2",
        h.root.path() / "Programs" / "NFLD_20191018.ppp",
        h.root.path() / "Drivers" / "NFLD_20191018.pmd2",
    };
    EXPECT_EQ(h.services.shell.textFiles(), expected);
    for (const fs::path& file : expected) {
        EXPECT_TRUE(fs::exists(file)) << file;
        EXPECT_FALSE(h.readFile(file).empty()) << file;
    }
}

}  // namespace
