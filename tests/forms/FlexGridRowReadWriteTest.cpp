// A row's texts written in one step, for texts of every length (which are copied in pieces of
// fixed size up to 16 bytes), and a run of a row's cells read in one pass: both give what the
// cells read one by one give, for a row kept compactly, one string per cell, or shown from a
// source.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "forms/FlexGrid.h"
#include "forms/Form.h"

namespace {

struct WideGrid : forms::Form {
    WideGrid() : forms::Form("Form1") {
        g.Rows = 4;
        g.Cols = 42;
    }
    forms::FlexGrid g{*this, "MSFlexGrid1"};
};

// A text of `length` bytes, none equal to the byte at the same place of another length's.
std::string textOf(std::size_t length) {
    std::string text;
    for (std::size_t k = 0; k < length; ++k)
        text += static_cast<char>('!' + (length * 7 + k * 3) % 90);
    return text;
}

// The texts of columns first..last of `row` as forEachCellView gives them, checked to come in
// column order.
std::vector<std::string> viewsInOnePass(const forms::FlexGrid& g, int row, int first, int last) {
    std::vector<std::string> texts;
    int expected = first;
    g.forEachCellView(row, first, last, [&](int col, std::string_view text) {
        EXPECT_EQ(col, expected++);
        texts.emplace_back(text);
    });
    return texts;
}

std::vector<std::string> viewsOneByOne(const forms::FlexGrid& g, int row, int first, int last) {
    std::vector<std::string> texts;
    for (int c = first; c <= last; ++c) texts.emplace_back(g.cellView(row, c));
    return texts;
}

TEST(FlexGridRowTexts, TextsOfEveryLengthArriveWhole) {
    WideGrid f;
    forms::FlexGrid::RowTexts texts;
    // Column c gets a text of c bytes (0 to 41); row 2 after row 1 had other texts, so the
    // texts are copied after others in the row's storage as well.
    for (int row : {1, 2, 2}) {
        texts.clear();
        for (int c = 0; c < 42; ++c)
            texts.put(c, textOf(static_cast<std::size_t>(row == 2 ? c : 41 - c)));
        f.g.setRowTexts(row, texts);
    }
    for (int c = 0; c < 42; ++c) {
        EXPECT_EQ(f.g.cellView(1, c), textOf(static_cast<std::size_t>(41 - c))) << c;
        EXPECT_EQ(f.g.cellView(2, c), textOf(static_cast<std::size_t>(c))) << c;
    }
    // Texts of every length put one after another into one column: the last one is kept.
    texts.clear();
    for (std::size_t length = 0; length <= 40; ++length) texts.put(3, textOf(length));
    f.g.setRowTexts(3, texts);
    EXPECT_EQ(f.g.cellView(3, 3), textOf(40));
}

TEST(FlexGridRowTexts, CellsReadInOnePassAreTheCellsReadOneByOne) {
    WideGrid f;
    for (int c = 0; c < 42; ++c) f.g.TextMatrix(1, c) = textOf(static_cast<std::size_t>(c % 20));
    f.g.TextMatrix(2, 5) = "one string per cell";
    static_cast<void>(f.g.TextMatrix(2, 5).get());  // a reference: row 2 holds strings
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(viewsInOnePass(f.g, row, 1, 39), viewsOneByOne(f.g, row, 1, 39)) << row;
        EXPECT_EQ(viewsInOnePass(f.g, row, 0, 41), viewsOneByOne(f.g, row, 0, 41)) << row;
        EXPECT_EQ(viewsInOnePass(f.g, row, 7, 7), viewsOneByOne(f.g, row, 7, 7)) << row;
    }
    EXPECT_EQ(viewsInOnePass(f.g, 2, 5, 5), std::vector<std::string>{"one string per cell"});
    EXPECT_EQ(viewsInOnePass(f.g, 1, 19, 20), (std::vector<std::string>{textOf(19), ""}));
}

// "r<row>c<col>" for rows 0..1 and columns 0..2, "" elsewhere.
class SmallSource : public forms::CellSource {
  public:
    SmallSource() {
        for (int r = 0; r <= 1; ++r)
            for (int c = 0; c <= 2; ++c)
                texts_[static_cast<std::size_t>(r * 3 + c)] =
                    "r" + std::to_string(r) + "c" + std::to_string(c);
    }
    const std::string& text(int row, int col) const override {
        static const std::string kNone;
        if (row < 0 || row > 1 || col < 0 || col > 2) return kNone;
        return texts_[static_cast<std::size_t>(row * 3 + col)];
    }

  private:
    std::string texts_[6];
};

TEST(FlexGridRowTexts, CellsOfASourceReadInOnePassAreTheCellsReadOneByOne) {
    WideGrid f;
    f.g.showSource(std::make_shared<SmallSource>());
    ASSERT_TRUE(f.g.showsSource());
    const int cols = f.g.cols();
    const int rows = f.g.rows();
    ASSERT_GE(cols, 1);
    for (int row = 0; row < rows; ++row)
        EXPECT_EQ(viewsInOnePass(f.g, row, 0, cols - 1), viewsOneByOne(f.g, row, 0, cols - 1))
            << row;
    EXPECT_EQ(viewsInOnePass(f.g, 1, 0, 0), std::vector<std::string>{"r1c0"});
}

}  // namespace
