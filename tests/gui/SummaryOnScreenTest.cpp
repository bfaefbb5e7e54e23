// The selections-and-results summary on the screen: its grid lies in front of the main
// screen's boxes and frames, so every race row and the totals below them are seen whole (on an
// ordinary card the selection boxes and the Edit frame stand over the totals row, on a 23-race
// card over races 20 and 21), and the Record button stays in front of the grid.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QPushButton>

#include "ScreenPictures.h"
#include "gui/GridWidget.h"

namespace {

using guitest::inkIn;
using guitest::ShownWindow;

// A card as the results import leaves it: in every race S1 to S4 finished first to fourth,
// and the race paid its win, place, show, exacta, trifecta and superfecta.
void fillCard(app::Form1& w, int races) {
    w.CardFileName = "YR_20191018.pmd";
    w.RaceCount = static_cast<std::int16_t>(races);
    const char* const numbers[] = {"1", "2", "3", "4"};
    const std::pair<int, const char*> payoffs[] = {{1, "4.20"},  {2, "3.00"},  {3, "2.40"},
                                                   {7, "12.60"}, {8, "40.00"}, {9, "100.00"}};
    for (int r = 1; r <= races; ++r) {
        for (int k = 0; k < 4; ++k) {
            w.SelRes(r, 1 + k) = numbers[k];
            w.SelRes(r, 5 + k) = numbers[k];
        }
        for (const auto& [slot, price] : payoffs) w.Payoff(r, slot) = price;
    }
    // The boxes of the race on screen say the same, since the summary stores them first.
    for (int k = 0; k < 8; ++k) w.Text56(k).Text = numbers[k % 4];
    for (const auto& [slot, price] : payoffs) w.Text57(slot).Text = price;
}

TEST(SummaryOnScreen, EveryRaceRowAndTheTotalsAreUncovered) {
    const struct {
        int races;
        int totalsRow;
        const char* winTotal;
    } cards[] = {{10, 21, "42.00"}, {23, 24, "96.60"}};
    for (const auto& card : cards) {
        SCOPED_TRACE(std::to_string(card.races) + " races");
        ShownWindow shown(false);
        app::Form1& window = shown.window();
        fillCard(window, card.races);
        QAction* summary = shown.desktop().menus().actionOf(window.SelectionResults);
        ASSERT_NE(summary, nullptr);
        summary->trigger();
        const int percentRow = card.totalsRow + 1;
        ASSERT_EQ(window.MSFlexGrid1(0).TextMatrix(card.totalsRow, 1), std::to_string(card.races));
        ASSERT_EQ(window.MSFlexGrid1(0).TextMatrix(card.totalsRow, 11), card.winTotal);

        auto* grid = dynamic_cast<gui::GridWidget*>(shown.widgetOf(window.MSFlexGrid1(0)));
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(grid->isVisibleTo(&shown.desktop()));
        // The main screen's selection and result boxes, its Edit frame and its tote board
        // stand where the lower rows are drawn: they lie behind the grid now.
        for (forms::Control* under : {static_cast<forms::Control*>(&window.Text56(0)),
                                      static_cast<forms::Control*>(&window.Text56(7)),
                                      static_cast<forms::Control*>(&window.Frame5),
                                      static_cast<forms::Control*>(&window.Frame7)}) {
            ASSERT_TRUE(under->Visible) << under->displayName();
            EXPECT_LT(under->zOrder(), window.MSFlexGrid1(0).zOrder()) << under->displayName();
        }
        const QImage picture =
            guitest::windowPicture(shown, "summary-" + std::to_string(card.races) + "-races");
        ASSERT_FALSE(picture.isNull());

        // Every cell of the race rows, the totals row and the percentage row is drawn as the
        // grid draws it, and a click on it reaches the grid.
        QWidget* viewport = grid->viewport();
        QWidget* canvas = shown.desktop().canvas();
        const guitest::WidgetInWindow seen(shown, grid);
        std::vector<int> rows;
        for (int row = 1; row <= card.races; ++row) rows.push_back(row);
        rows.push_back(card.totalsRow);
        rows.push_back(percentRow);
        int cellsSeen = 0;
        for (const int row : rows) {
            for (int col = 0; col <= 28; ++col) {
                const QRect cell = grid->cellRect(row, col).intersected(viewport->rect());
                if (cell.width() < 2) continue;  // a separator column, or one past the edge
                const QRect inGrid(viewport->mapTo(grid, cell.topLeft()), cell.size());
                EXPECT_EQ(seen.coveredPixels(inGrid), 0) << "row " << row << ", column " << col;
                EXPECT_TRUE(guitest::reaches(shown, grid, viewport->mapTo(canvas, cell.center())))
                    << "row " << row << ", column " << col;
                ++cellsSeen;
            }
            // Text is drawn in the first selection's cell of the race rows and the totals.
            if (row == percentRow) continue;
            const QRect s1 = grid->cellRect(row, 1);
            const QPoint corner = viewport->mapTo(&shown.desktop(), s1.topLeft());
            EXPECT_GT(inkIn(picture, QRect(corner, s1.size()).adjusted(1, 1, -1, -1)), 5)
                << "row " << row;
        }
        // Every column up to the last superfecta is on screen, in every row checked.
        EXPECT_GE(cellsSeen, static_cast<int>(rows.size()) * 23);

        // The totals of the bet columns are drawn too.
        const QRect winTotal = grid->cellRect(card.totalsRow, 11);
        const QPoint corner = viewport->mapTo(&shown.desktop(), winTotal.topLeft());
        EXPECT_GT(inkIn(picture, QRect(corner, winTotal.size()).adjusted(1, 1, -1, -1)), 5);

        // Record stays in front of the grid, where the user can press it.
        EXPECT_GT(window.Frame4.zOrder(), window.MSFlexGrid1(0).zOrder());
        auto* record = qobject_cast<QPushButton*>(shown.widgetOf(window.Command8));
        ASSERT_NE(record, nullptr);
        ASSERT_TRUE(record->isVisibleTo(&shown.desktop()));
        EXPECT_TRUE(
            guitest::reaches(shown, record, record->mapTo(canvas, record->rect().center())));
    }
}

}  // namespace
