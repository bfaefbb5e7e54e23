// A card's whole season on the demo card, as a handicapper lives it: rate the card, edit it,
// save it, start the program again and recall it, import the official results, score the
// selections, record the card, and read the betting profile and the pick window over the
// archive it went into.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/Form2.h"
#include "forms/Dialogs.h"
#include "support/WindowHarness.h"
#include "tools/DemoCard.h"
#include "vb/Format.h"

namespace {

struct CardState {
    std::array<std::string, 10> ratings;  // race 1's power ratings, entries 1..9
    std::array<std::string, 4> selections;
    std::string driverOfEntry2;
    std::string refunds;
};

CardState stateOf(app::Form1& w) {
    CardState s;
    for (int e = 1; e <= 9; ++e) s.ratings[static_cast<std::size_t>(e)] = w.PowerRating(1, e);
    for (int k = 1; k <= 4; ++k) s.selections[static_cast<std::size_t>(k - 1)] = w.SelRes(1, k);
    s.driverOfEntry2 = w.TodaysDriver(1, 2);
    s.refunds = w.Payoff(1, 10);
    return s;
}

void expectSameState(const CardState& a, const CardState& b) {
    EXPECT_EQ(a.ratings, b.ratings);
    EXPECT_EQ(a.selections, b.selections);
    EXPECT_EQ(a.driverOfEntry2, b.driverOfEntry2);
    EXPECT_EQ(a.refunds, b.refunds);
}

bool recall(app::Form1& w, const std::string& name) {
    w.RecallRaceCard_Click();
    for (int i = 0; i < w.File1.ListCount; ++i)
        if (w.File1.List(i) == name) return w.File1.userClick(i);
    return false;
}

// A grid cell holding exactly `text`.
bool gridHolds(const forms::FlexGrid& grid, const std::string& text) {
    for (int r = 0; r < grid.Rows; ++r)
        for (int c = 0; c < grid.Cols; ++c)
            if (grid.TextMatrix(r, c) == text) return true;
    return false;
}

TEST(SeasonFlow, TheDemoCardFromItsRatingToTheBettingProfile) {
    testsupport::WindowHarness h;
    demo::writeDemoCard(h.root.path());
    const std::string cardName = "NFLD_20240615.pmd";

    // Rate the card and edit race 1: scratch entry 3, remove entry 5, give entry 2 another
    // driver, make line 2 of entry 1 its rated line.
    app::Form1& first = h.load();
    first.Command1_Click();
    ASSERT_EQ(first.CardFileName, cardName);
    ASSERT_EQ(first.ShownRace, 1);
    const CardState rated = stateOf(first);

    h.services.dialogs.answerMessage(forms::kYes);
    first.Command4_Click(3);
    first.Command4_Click(0);  // remove mode
    h.services.dialogs.answerMessage(forms::kYes);
    first.Command4_Click(5);
    EXPECT_EQ(first.PowerRating(1, 3), "99.9");
    EXPECT_EQ(first.PowerRating(1, 5), "99.9");

    ASSERT_TRUE(first.MSFlexGrid2(1).userClick(2, 30));
    ASSERT_TRUE(first.List2.Visible.get());
    const std::string before = first.TodaysDriver(1, 2);
    bool picked = false;
    for (int k = 0; k < first.List2.ListCount && !picked; ++k) {
        const std::string item = first.List2.List(k);
        if (item.find(" .") != std::string::npos && item.rfind(before, 0) != 0)
            picked = first.List2.userClick(k);
    }
    ASSERT_TRUE(picked);
    EXPECT_NE(first.TodaysDriver(1, 2), before);

    first.Command9_Click(1);
    first.Command3_Click(2);
    EXPECT_EQ(first.SelectedLine, 2);
    EXPECT_NE(stateOf(first).ratings, rated.ratings);

    // Save takes the ratings back from the race grids, as the user may have edited them.
    first.Save_Click();
    const CardState edited = stateOf(first);
    const auto cardFile = h.paths.cardFile(model::CardFolder::RaceCards, cardName);
    const auto archiveFile = h.paths.cardFile(model::CardFolder::Archives, "NFLD_20240615.pmx");
    const std::string savedCard = h.readFile(cardFile);
    const std::string savedArchive = h.readFile(archiveFile);
    ASSERT_FALSE(savedCard.empty());
    ASSERT_FALSE(savedArchive.empty());

    // The program started again: the recalled card is the edited one, and saves to the same
    // bytes.
    app::Form1& w = h.load();
    ASSERT_TRUE(recall(w, cardName));
    EXPECT_EQ(w.Command1.Caption.get(), "View Races");
    EXPECT_EQ(w.RaceCount, 10);
    expectSameState(stateOf(w), edited);
    w.Save_Click();
    EXPECT_EQ(h.readFile(cardFile), savedCard);
    EXPECT_EQ(h.readFile(archiveFile), savedArchive);

    // The official results, the summary and Record; the recalled card's results file is sound.
    const std::size_t messages = h.services.dialogs.messagePrompts().size();
    w.AutoRecord_Click();
    EXPECT_EQ(h.services.dialogs.messagePrompts().size(), messages);
    for (int r = 1; r <= 10; ++r) EXPECT_FALSE(w.SelRes(r, 5).empty()) << r;
    w.SelectionResults_Click();
    forms::FlexGrid& summary = w.MSFlexGrid1(0);
    EXPECT_TRUE(summary.Visible.get());
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(summary.TextMatrix(r, 6), w.SelRes(r, 5));
    EXPECT_NE(summary.TextMatrix(w.SummaryTotalsRow(), 11), "");
    EXPECT_FALSE(h.readFile(h.paths.workFile("Todays Results.txt")).empty());
    ASSERT_TRUE(w.Command8.Enabled.get());
    w.Command8_Click();
    const std::string archive = h.readFile(h.paths.workFile("HRA.ini"));
    ASSERT_EQ(archive.size(), 171u);  // one line of 169 characters and its end
    EXPECT_EQ(archive.substr(0, 17), " NFLD_20240615 10");
    EXPECT_EQ(archive.substr(17, 5), vb::Format(std::to_string(w.S1Wins), "@@@@@"));
    EXPECT_FALSE(w.Command8.Enabled.get());
    // The summary again: the card is recorded, so Record stays off.
    w.SelectionResults_Click();
    EXPECT_FALSE(w.Command8.Enabled.get());

    // The betting profile over the archive, and the pick window of the card.
    w.MainScreen_Click();
    w.ALL_Click();
    EXPECT_TRUE(w.MSFlexGrid3.Visible.get());
    EXPECT_TRUE(gridHolds(w.MSFlexGrid3, " 1 Race Cards"));
    w.MainScreen_Click();
    w.Pick3Results_Click();
    ASSERT_TRUE(w.PickWindow);
    EXPECT_TRUE(w.PickWindow->Visible.get());
    EXPECT_GT(w.PickWindow->MSFlexGrid5.Rows.get(), 10);
}

}  // namespace
