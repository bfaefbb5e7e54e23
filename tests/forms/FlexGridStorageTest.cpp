// How the grid keeps its cells, seen from outside: a grid showing a source's texts reads and
// writes exactly as one holding them; a row's texts read the same whether they are kept
// compactly or one string per cell, and references handed out stay valid; formats shared by
// many cells stay each cell's own.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "forms/FlexGrid.h"
#include "forms/Form.h"
#include "vb/Error.h"

namespace {

using forms::RGB;

struct GridForm : forms::Form {
    GridForm() : forms::Form("Form1") {
        g.Rows = 6;
        g.Cols = 5;
    }
    forms::FlexGrid g{*this, "MSFlexGrid1"};
};

// A source of "r<row>c<col>" for rows 0..3 and columns 1..3, "" elsewhere.
class NumberedCells : public forms::CellSource {
  public:
    NumberedCells() {
        for (int r = 0; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c)
                texts_[{r, c}] = "r" + std::to_string(r) + "c" + std::to_string(c);
    }
    const std::string& text(int row, int col) const override {
        static const std::string kNone;
        const auto at = texts_.find({row, col});
        return at == texts_.end() ? kNone : at->second;
    }

  private:
    std::map<std::pair<int, int>, std::string> texts_;
};

std::map<std::pair<int, int>, std::string> allTexts(const forms::FlexGrid& g) {
    std::map<std::pair<int, int>, std::string> texts;
    g.forEachText([&](int r, int c, const std::string& text) { texts[{r, c}] = text; });
    return texts;
}

TEST(FlexGridSource, ShowsTheSourcesTextsWithinTheGrid) {
    GridForm f;
    f.g.TextMatrix(5, 4) = "gone";
    f.g.showSource(std::make_shared<NumberedCells>());
    EXPECT_TRUE(f.g.showsSource());
    EXPECT_EQ(f.g.TextMatrix(0, 1).get(), "r0c1");
    EXPECT_EQ(f.g.TextMatrix(3, 3).get(), "r3c3");
    EXPECT_EQ(f.g.TextMatrix(3, 0).get(), "");
    EXPECT_EQ(f.g.TextMatrix(5, 4).get(), "");  // the grid's own texts went
    EXPECT_EQ(f.g.cellView(2, 2), "r2c2");
    EXPECT_EQ(allTexts(f.g).size(), 12u);
}

TEST(FlexGridSource, AWriteTakesTheTextsOverAndThenActsAsAnyGrid) {
    GridForm f;
    f.g.showSource(std::make_shared<NumberedCells>());
    f.g.TextMatrix(1, 1) = "r1c1";  // the text it shows: nothing changes
    EXPECT_TRUE(f.g.showsSource());

    f.g.TextMatrix(1, 2) = "new";
    EXPECT_FALSE(f.g.showsSource());
    EXPECT_EQ(f.g.TextMatrix(1, 2).get(), "new");
    EXPECT_EQ(f.g.TextMatrix(1, 1).get(), "r1c1");
    EXPECT_EQ(f.g.TextMatrix(3, 3).get(), "r3c3");
    EXPECT_EQ(allTexts(f.g).size(), 12u);
}

TEST(FlexGridSource, ClearAndShrinkingDropTheSourcesTextsForGood) {
    GridForm f;
    f.g.showSource(std::make_shared<NumberedCells>());
    f.g.Rows = 2;
    f.g.Cols = 3;
    f.g.Rows = 6;
    f.g.Cols = 5;
    EXPECT_EQ(f.g.TextMatrix(1, 2).get(), "r1c2");
    EXPECT_EQ(f.g.TextMatrix(2, 1).get(), "");
    EXPECT_EQ(f.g.TextMatrix(1, 3).get(), "");

    f.g.Clear();
    EXPECT_FALSE(f.g.showsSource());
    EXPECT_TRUE(allTexts(f.g).empty());
}

TEST(FlexGridRows, ReferencesStayValidWhileOtherCellsAreWritten) {
    GridForm f;
    f.g.TextMatrix(2, 1) = "first";
    const std::string& first = std::as_const(f.g).TextMatrix(2, 1);
    for (int c = 2; c <= 4; ++c) f.g.TextMatrix(2, c) = "cell " + std::to_string(c);
    EXPECT_EQ(first, "first");
    f.g.TextMatrix(2, 1) = "rewritten";
    EXPECT_EQ(first, "rewritten");  // the reference names the cell, as it always did
}

TEST(FlexGridRows, ViewsAndReferencesReadTheSameTextsThroughRewrites) {
    GridForm f;
    // A cell rewritten many times in a row read only through views (kept compactly), the same
    // in a row read through references; both read the same at every step.
    for (int k = 0; k < 500; ++k) {
        const std::string text =
            std::string(static_cast<std::size_t>(k % 37), 'x') + std::to_string(k);
        for (int row : {1, 2}) {
            f.g.TextMatrix(row, 1 + k % 4) = text;
            f.g.TextMatrix(row, 0) = std::to_string(k);
        }
        EXPECT_EQ(std::as_const(f.g).TextMatrix(2, 1 + k % 4), text);
        ASSERT_EQ(f.g.cellView(1, 1 + k % 4), text) << k;
    }
    for (int c = 0; c <= 4; ++c)
        EXPECT_EQ(f.g.cellView(1, c), std::as_const(f.g).TextMatrix(2, c)) << c;
    EXPECT_EQ(f.g.TextMatrixView(1, 0), "499");
}

TEST(FlexGridRows, LongTextsAndSizeChangesKeepEveryText) {
    GridForm f;
    const std::string longText(70000, 'L');
    f.g.TextMatrix(3, 1) = "a";
    f.g.TextMatrix(3, 2) = longText;
    f.g.TextMatrix(3, 3) = "c";
    EXPECT_EQ(f.g.cellView(3, 2), longText);
    EXPECT_EQ(f.g.cellView(3, 1), "a");
    f.g.TextMatrix(4, 4) = "d";
    f.g.Cols = 3;
    f.g.Cols = 5;
    EXPECT_EQ(f.g.cellView(3, 2), longText);
    EXPECT_EQ(f.g.cellView(3, 3), "");
    EXPECT_EQ(f.g.cellView(4, 4), "");
    EXPECT_EQ(f.g.TextMatrixView(3, 1), "a");
    EXPECT_EQ(vb::ErrorCode::SubscriptOutOfRange, [&] {
        try {
            f.g.TextMatrixView(6, 0);
        } catch (const vb::Error& e) {
            return e.code();
        }
        return vb::ErrorCode::InvalidCall;
    }());
}

TEST(FlexGridRows, TextsWrittenInOneStepAreTheTextsWrittenCellByCell) {
    GridForm byCell;
    GridForm inOneStep;
    // Row 1 empty before, row 2 with texts of its own; a column put twice keeps its last
    // text, a column the grid lacks (5) is left out, an empty text empties its cell.
    for (GridForm* f : {&byCell, &inOneStep}) {
        f->g.TextMatrix(2, 1) = "kept";
        f->g.TextMatrix(2, 2) = "replaced";
    }
    const std::vector<std::pair<int, std::string>> puts = {
        {0, "zero"}, {2, "first"}, {3, ""}, {2, "second"}, {5, "beyond"}, {4, "four"}};
    forms::FlexGrid::RowTexts texts;
    for (int row : {1, 2}) {
        texts.clear();
        for (const auto& [col, text] : puts) {
            texts.put(col, text);
            if (col < 5) byCell.g.TextMatrix(row, col) = text;
        }
        inOneStep.g.setRowTexts(row, texts);
    }
    // Only empty texts put into an empty row: the row stays without texts.
    texts.clear();
    texts.put(1, "");
    texts.put(3, "");
    inOneStep.g.setRowTexts(4, texts);
    EXPECT_EQ(allTexts(inOneStep.g), allTexts(byCell.g));
    EXPECT_EQ(inOneStep.g.cellView(1, 2), "second");
    EXPECT_EQ(inOneStep.g.cellView(2, 1), "kept");

    // Later writes, views and references read the same in both.
    for (int k = 0; k < 200; ++k) {
        const std::string text =
            std::string(static_cast<std::size_t>(k % 29), 'y') + std::to_string(k);
        for (GridForm* f : {&byCell, &inOneStep}) f->g.TextMatrix(1, k % 5) = text;
        ASSERT_EQ(inOneStep.g.cellView(1, k % 5), text) << k;
    }
    for (int c = 0; c <= 4; ++c)
        EXPECT_EQ(std::as_const(inOneStep.g).TextMatrix(1, c),
                  std::as_const(byCell.g).TextMatrix(1, c))
            << c;
    EXPECT_EQ(allTexts(inOneStep.g), allTexts(byCell.g));
    EXPECT_THROW(inOneStep.g.setRowTexts(6, texts), vb::Error);
}

TEST(FlexGridFormats, GridsWithTheSameFormatsKeepThemApart) {
    GridForm one;
    GridForm other;
    for (GridForm* f : {&one, &other}) {
        f->g.Row = 1;
        f->g.Col = 2;
        f->g.CellBackColor = RGB(255, 255, 0);
        f->g.CellFontName = "Bookman Old Style";
        f->g.setRowBackColor(2, 1, 4, RGB(255, 255, 0));
    }
    EXPECT_EQ(*one.g.cellFormat(1, 2), *other.g.cellFormat(1, 2));
    other.g.Row = 1;
    other.g.Col = 2;
    other.g.CellFontSize = 14;
    other.g.Row = 2;
    other.g.Col = 3;
    other.g.CellBackColor = RGB(0, 0, 0);
    EXPECT_EQ(one.g.cellFormat(1, 2)->fontSize, std::nullopt);
    EXPECT_EQ(one.g.cellFormat(1, 2)->fontName, "Bookman Old Style");
    EXPECT_EQ(other.g.cellFormat(1, 2)->fontSize, 14.0);
    EXPECT_EQ(one.g.cellFormat(2, 3)->backColor, RGB(255, 255, 0));
    EXPECT_EQ(other.g.cellFormat(2, 3), nullptr);
    other.g.Clear();
    EXPECT_EQ(one.g.formattedCellCount(), 5u);
    EXPECT_EQ(one.g.cellFormat(2, 4)->backColor, RGB(255, 255, 0));
    EXPECT_EQ(other.g.formattedCellCount(), 0u);
}

TEST(FlexGridFormats, SharedFormatsStayEachCellsOwn) {
    GridForm f;
    f.g.Row = 2;
    f.g.Col = 1;
    f.g.CellAlignment = forms::kFlexAlignRightCenter;
    // A whole row coloured: the first cell keeps its alignment beside the colour.
    for (int c = 1; c <= 4; ++c) {
        f.g.Col = c;
        f.g.CellBackColor = RGB(255, 255, 100);
    }
    EXPECT_EQ(f.g.formattedCellCount(), 4u);
    const forms::CellFormat* first = f.g.cellFormat(2, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->alignment, forms::kFlexAlignRightCenter);
    EXPECT_EQ(first->backColor, RGB(255, 255, 100));
    EXPECT_EQ(f.g.cellFormat(2, 2)->alignment, std::nullopt);
    EXPECT_EQ(f.g.cellFormat(2, 3), f.g.cellFormat(2, 4));  // one format, shared

    // Removing a cell's colour leaves the others coloured; a cell left without formats has
    // none.
    f.g.Col = 3;
    f.g.CellBackColor = RGB(0, 0, 0);
    EXPECT_EQ(f.g.cellFormat(2, 3), nullptr);
    EXPECT_EQ(f.g.cellFormat(2, 4)->backColor, RGB(255, 255, 100));
    EXPECT_EQ(f.g.formattedCellCount(), 3u);

    // Font names remembered from one cell to the next are the names given.
    for (const char* name : {"Arial", "Arial", "Courier New", "Arial"}) {
        f.g.Col = 4;
        f.g.CellFontName = name;
        EXPECT_EQ(f.g.CellFontName.get(), name);
    }
    std::vector<std::pair<int, int>> visited;
    f.g.forEachFormat([&](int r, int c, const forms::CellFormat&) { visited.push_back({r, c}); });
    EXPECT_EQ(visited, (std::vector<std::pair<int, int>>{{2, 1}, {2, 2}, {2, 4}}));

    f.g.Cols = 2;
    EXPECT_EQ(f.g.formattedCellCount(), 1u);
    f.g.Clear();
    EXPECT_EQ(f.g.formattedCellCount(), 0u);
    EXPECT_EQ(f.g.cellFormat(2, 1), nullptr);
}

TEST(FlexGridFormats, ARowColouredInOneStepIsTheRowColouredCellByCell) {
    GridForm byCell;
    GridForm inOneStep;
    for (GridForm* f : {&byCell, &inOneStep}) {
        f->g.Row = 3;
        f->g.Col = 2;
        f->g.CellFontBold = true;  // a cell with a format of its own already
    }
    byCell.g.Row = 3;
    for (int c = 1; c <= 4; ++c) {
        byCell.g.Col = c;
        byCell.g.CellBackColor = RGB(0, 255, 255);
    }
    inOneStep.g.setRowBackColor(3, 1, 4, RGB(0, 255, 255));

    EXPECT_EQ(inOneStep.g.row(), 3);
    EXPECT_EQ(inOneStep.g.col(), 4);
    EXPECT_EQ(inOneStep.g.formattedCellCount(), byCell.g.formattedCellCount());
    for (int c = 0; c <= 4; ++c) {
        const forms::CellFormat* one = inOneStep.g.cellFormat(3, c);
        const forms::CellFormat* other = byCell.g.cellFormat(3, c);
        ASSERT_EQ(one == nullptr, other == nullptr) << c;
        if (one) {
            EXPECT_EQ(*one, *other) << c;
        }
    }
    EXPECT_EQ(inOneStep.g.cellFormat(3, 2)->fontBold, true);

    // Outside the grid nothing changes.
    EXPECT_THROW(inOneStep.g.setRowBackColor(2, 1, 5, RGB(1, 1, 1)), vb::Error);
    EXPECT_THROW(inOneStep.g.setRowBackColor(6, 1, 2, RGB(1, 1, 1)), vb::Error);
    EXPECT_EQ(inOneStep.g.cellFormat(2, 1), nullptr);
    EXPECT_EQ(inOneStep.g.row(), 3);
}

}  // namespace
