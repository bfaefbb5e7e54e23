// Navigation > Pick 3-4-5-6 Results: the second window with the card's key horses against the
// leg winners and payoffs of its multi-race wagers.

#include <array>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/Form2.h"
#include "support/WindowHarness.h"

namespace {

using Row = std::array<std::string, 20>;

constexpr forms::Color kMark = forms::RGB(255, 255, 100);

// A card of 7 races: a pick 4 over races 1-4 (paid 1,234.50), a daily double over races 5-6
// (paid 45.20) and race 7 in no wager. Race 1 ended in a dead heat (7 and 3); race 3's third
// winner slot still holds a 1 from an earlier import. Race 8's key horse is an earlier card's.
void fillCard(app::Form1& w) {
    w.RaceCount = 7;
    const std::array<std::array<const char*, 4>, 9> keys = {{{"", "", "", ""},
                                                             {"   3", "   5", "   1", "   8"},
                                                             {"   5", "   2", "", ""},
                                                             {"   1", "   2", "   4", "   6"},
                                                             {"  1A", "   7", "", ""},
                                                             {"   2", "   9", "", ""},
                                                             {"   1", "   2", "", ""},
                                                             {"   9", "", "", ""},
                                                             {"   4", "", "", ""}}};
    for (int r = 1; r <= 8; ++r)
        for (int k = 1; k <= 4; ++k) w.KeyHorse(r, k) = keys[r][k - 1];
    w.LegWinner(1, 1) = "7";
    w.LegWinner(1, 2) = "3";
    w.LegWinner(2, 1) = "5";
    w.LegWinner(3, 1) = "9";
    w.LegWinner(3, 3) = "1";
    w.LegWinner(4, 1) = "1";
    w.LegWinner(5, 1) = "2";
    w.LegWinner(6, 1) = "4";
    w.ExoticPayoff(4, 4) = "1,234.50";
    w.ExoticPayoff(6, 2) = "45.20";
    w.ExoticPayoff(5, 0) = "2,000";
    w.PickLegs = 0;
}

struct PickWindow {
    PickWindow() {
        h.load();
        fillCard(h.window());
        h.window().Pick3Results.Visible = true;  // as the summary leaves it
    }
    app::Form1& w() { return h.window(); }
    app::Form2& second() { return *h.window().PickWindow; }
    forms::FlexGrid& grid() { return second().MSFlexGrid5; }
    Row row(int r) {
        Row cells;
        for (int c = 0; c <= 19; ++c) cells[static_cast<std::size_t>(c)] = grid().TextMatrix(r, c);
        return cells;
    }
    bool marked(int r, int c) {
        const forms::CellFormat* f = grid().cellFormat(r, c);
        return f && f->fontBold.value_or(false) && f->backColor == kMark;
    }
    testsupport::WindowHarness h;
};

TEST(PickResultsWindow, ShowsTheCardAgainstItsLegWinners) {
    PickWindow p;
    ASSERT_TRUE(p.w().Pick3Results.userClick());
    ASSERT_NE(p.w().PickWindow, nullptr);
    EXPECT_EQ(p.row(0), (Row{"RACE", "S1", "S2", "S3", "S4", "", "Win", "Win", "Win", "Win", "",
                             "DD", "Pick3", "Pick4", "Pick5", "Pick6", "Pick10"}));
    EXPECT_EQ(p.row(1), (Row{" 1", "   3", "   5", "   1", "   8", "", "7", "3"}));
    EXPECT_EQ(p.row(2), (Row{" 2", "   5", "   2", "", "", "", "5"}));
    EXPECT_EQ(p.row(3), (Row{" 3", "   1", "   2", "   4", "   6", "", "9", "", "1"}));
    EXPECT_EQ(p.row(4),
              (Row{" 4", "  1A", "   7", "", "", "", "1", "", "", "", "", "", "", "1,234.50"}));
    EXPECT_EQ(p.row(5), (Row{" 5", "   2", "   9", "", "", "", "2"}));
    EXPECT_EQ(p.row(6), (Row{" 6", "   1", "   2", "", "", "", "4", "", "", "", "", "45.20"}));
    EXPECT_EQ(p.row(7), (Row{" 7", "   9"}));
    EXPECT_EQ(p.row(8), Row{});  // past the card's last race

    // Marks: the dead heat's second winner 3 (slot 2 filled), 5, 1 against the key horse 1A,
    // 2. Race 3's leftover 1 in slot 3 does not count (slot 2 is empty), and race 7's empty
    // winner slot matches none of its empty key-horse slots.
    for (int r = 1; r <= 8; ++r)
        for (int c = 6; c <= 9; ++c) {
            const bool mark = (r == 1 && c == 7) || (r == 2 && c == 6) || (r == 4 && c == 6) ||
                              (r == 5 && c == 6);
            EXPECT_EQ(p.marked(r, c), mark) << r << "," << c;
        }
    EXPECT_EQ(p.grid().cellFormat(1, 6)->fontBold, std::nullopt);

    // With no wager being imported the payoffs stand as stored, and column 0 is rewritten.
    EXPECT_EQ(p.w().ExoticPayoff(4, 4), "1,234.50");
    EXPECT_EQ(p.w().ExoticPayoff(5, 0), "2000.00");
    EXPECT_EQ(p.w().I, 8);
}

TEST(PickResultsWindow, TheWindowAndItsGridAsLaidOut) {
    PickWindow p;
    p.w().Pick3Results_Click();
    app::Form2& f = p.second();
    EXPECT_EQ(f.name(), "Form2");
    EXPECT_EQ(f.owner(), &p.w());
    EXPECT_TRUE(f.Visible);
    EXPECT_EQ(f.Caption.get(), "Pick 2-3-4-5-6 Selection & Results");
    EXPECT_EQ(f.Width, 11800);
    EXPECT_EQ(f.Height, 6800);
    forms::FlexGrid& g = p.grid();
    EXPECT_TRUE(g.Visible);
    EXPECT_EQ(g.Left, 0);
    EXPECT_EQ(g.Top, 0);
    EXPECT_EQ(g.Width, 11800);
    EXPECT_EQ(g.Height, 7005);
    EXPECT_EQ(g.Rows, 26);
    EXPECT_EQ(g.Cols, 20);
    EXPECT_EQ(g.FixedRows, 1);
    EXPECT_EQ(g.FixedCols, 1);
    EXPECT_EQ(g.FontName.get(), "MS Sans Serif");
    EXPECT_EQ(g.FontSize, 8.25);
    EXPECT_FALSE(g.FontBold);
    const std::array<int, 20> widths = {600,
                                        600,
                                        600,
                                        600,
                                        600,
                                        10,
                                        600,
                                        600,
                                        600,
                                        600,
                                        10,
                                        1000,
                                        1000,
                                        1000,
                                        1000,
                                        1000,
                                        1000,
                                        forms::FlexGrid::kDefaultColWidth,
                                        forms::FlexGrid::kDefaultColWidth,
                                        forms::FlexGrid::kDefaultColWidth};
    for (int c = 0; c <= 19; ++c)
        EXPECT_EQ(g.ColWidth(c), widths[static_cast<std::size_t>(c)]) << c;
    // Captions and race labels bold; rows 0 to 20, columns 0 to 15 right and at the bottom.
    for (int c = 0; c <= 16; ++c) EXPECT_TRUE(g.cellFormat(0, c)->fontBold.value_or(false)) << c;
    for (int r = 1; r <= 7; ++r) EXPECT_TRUE(g.cellFormat(r, 0)->fontBold.value_or(false)) << r;
    EXPECT_FALSE(g.cellFormat(8, 0)->fontBold.has_value());
    for (int r = 0; r <= 20; ++r)
        for (int c = 0; c <= 15; ++c)
            EXPECT_EQ(g.cellFormat(r, c)->alignment, forms::kFlexAlignRightBottom) << r << "," << c;
    EXPECT_FALSE(g.cellFormat(0, 16)->alignment.has_value());
    EXPECT_EQ(g.cellFormat(21, 0), nullptr);
    // The main window is not blocked: it stays as it was.
    EXPECT_TRUE(p.w().isLoaded());
}

TEST(PickResultsWindow, TheWagerBeingImportedShowsItsPayoffsFormatted) {
    PickWindow p;
    app::Form1& w = p.w();
    w.PickLegs = 4;
    w.ExoticPayoff(3, 4) = "0.5";
    w.Pick3Results_Click();
    EXPECT_EQ(p.grid().TextMatrix(4, 13), "1234.50");
    EXPECT_EQ(p.grid().TextMatrix(3, 13), ".50");
    EXPECT_EQ(p.grid().TextMatrix(6, 11), "45.20");
    EXPECT_EQ(w.ExoticPayoff(4, 4), "1234.50");
    EXPECT_EQ(w.ExoticPayoff(3, 4), ".50");
    EXPECT_EQ(w.ExoticPayoff(1, 4), "");
    EXPECT_EQ(w.ExoticPayoff(5, 0), "2,000");
}

TEST(PickResultsWindow, ARunWithTheWindowOpenShowsOnlyTheNewCard) {
    PickWindow p;
    app::Form1& w = p.w();
    w.Pick3Results_Click();
    app::Form2* first = w.PickWindow.get();
    ASSERT_TRUE(p.marked(5, 6));

    // The next card has 3 races; the same window shows them and nothing of the first card.
    w.RaceCount = 3;
    w.LegWinner(2, 1) = "2";
    w.Pick3Results_Click();
    EXPECT_EQ(w.PickWindow.get(), first);
    EXPECT_EQ(p.row(2), (Row{" 2", "   5", "   2", "", "", "", "2"}));
    EXPECT_TRUE(p.marked(2, 6));
    for (int r = 4; r <= 8; ++r) EXPECT_EQ(p.row(r), Row{}) << r;
    EXPECT_FALSE(p.marked(4, 6));
    EXPECT_FALSE(p.marked(5, 6));
    EXPECT_EQ(p.grid().cellFormat(4, 0)->fontBold, std::nullopt);
}

TEST(PickResultsWindow, ClosingDiscardsTheWindow) {
    PickWindow p;
    app::Form1& w = p.w();
    w.Pick3Results_Click();
    const std::weak_ptr<app::Form2> first = w.PickWindow;
    // File number 5 is closed with the window.
    w.files().Open(p.h.paths.workFile("five.txt"), vb::OpenMode::Output, 5);
    EXPECT_TRUE(p.second().userClose());
    EXPECT_FALSE(w.files().IsOpen(5));
    EXPECT_FALSE(p.second().isLoaded());
    EXPECT_FALSE(p.second().Visible);
    EXPECT_TRUE(w.isLoaded());

    // The next run makes the window anew.
    w.Pick3Results_Click();
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(p.second().isLoaded());
    EXPECT_TRUE(p.second().Visible);
    EXPECT_TRUE(p.marked(1, 7));
}

TEST(PickResultsWindow, CardsWithoutRacesAndWithMoreThanTwentyRaces) {
    PickWindow p;
    app::Form1& w = p.w();
    w.RaceCount = 0;
    w.Pick3Results_Click();
    EXPECT_EQ(p.row(0)[0], "RACE");
    for (int r = 1; r <= 8; ++r) EXPECT_EQ(p.row(r), Row{}) << r;
    EXPECT_EQ(w.I, 1);
    EXPECT_EQ(w.ExoticPayoff(5, 0), "2,000");

    // Races 21 to 23 get their labels, key horses, winners and marks like any other.
    w.RaceCount = 23;
    w.KeyHorse(23, 1) = "   6";
    w.LegWinner(23, 1) = "6";
    w.ExoticPayoff(23, 3) = "88.80";
    w.Pick3Results_Click();
    EXPECT_EQ(p.row(23), (Row{"23", "   6", "", "", "", "", "6", "", "", "", "", "", "88.80"}));
    EXPECT_TRUE(p.marked(23, 6));
    EXPECT_EQ(p.grid().cellFormat(23, 1)->alignment, forms::kFlexAlignRightBottom);
    EXPECT_EQ(w.I, 24);
}

}  // namespace
