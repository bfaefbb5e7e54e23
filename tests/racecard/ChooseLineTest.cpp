// Choosing another past line for an entry: by its line button and by its number through Edit;
// the entry's new rating and race-grid row, the re-ranked picks and the selection sheet; the
// race editor's bounds; lines that name no entry of the race.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "EditCard.h"
#include "vb/Text.h"

namespace {

using edittest::EditCard;

// Entry 2's lines are 4 to 8 (rated 59.0 56.9 " - " 61.2 57.7); the detail shows them on rows
// 1 to 5, so line button k chooses line k + 3.
class ChooseLineTest : public ::testing::Test {
  protected:
    ChooseLineTest() { w.Command9_Click(2); }

    EditCard card;
    app::Form1& w = card.window();
};

TEST_F(ChooseLineTest, ALineButtonMakesTheLineTheEntrysRatedLine) {
    w.Command3_Click(2);  // line 5, rated 56.9

    EXPECT_EQ(w.SelectedLine, 5);
    EXPECT_EQ(w.PowerRating(1, 2), "56.9");
    // The entry's row rewritten from line 5.
    forms::FlexGrid& grid = w.MSFlexGrid2(1);
    EXPECT_EQ(grid.TextMatrix(2, 0), "BRAVO               ");
    EXPECT_EQ(grid.TextMatrix(2, 1), "3/1");
    EXPECT_EQ(w.MorningLine(1, 2).str(), "3/1");
    EXPECT_EQ(grid.TextMatrix(2, 2), "  2");
    EXPECT_EQ(grid.TextMatrix(2, 3), "2");
    EXPECT_EQ(grid.TextMatrix(2, 4), "YR");
    for (int c = 5; c <= 29; ++c)
        EXPECT_EQ(grid.TextMatrix(2, c), edittest::tagged('L', 5) + "-" + std::to_string(c + 5))
            << c;
    EXPECT_EQ(grid.TextMatrix(2, 30), "Baker, C");
    EXPECT_EQ(grid.TextMatrix(2, 31), " .180");
    EXPECT_EQ(grid.TextMatrix(2, 32), "56.9");
    // Nothing after "PR", where the grid would have to scroll to.
    for (int c = 33; c < grid.cols(); ++c) EXPECT_EQ(grid.TextMatrix(2, c), "") << c;
    grid.Row = 2;
    grid.Col = 1;
    EXPECT_EQ(grid.CellAlignment, forms::kFlexAlignRightCenter);

    // 56.9 is now the best rating: entry 2 leads, and the pick tables follow on this path too.
    EXPECT_EQ(edittest::pickIndexes(w), (std::array<int, 5>{2, 4, 10, 6, 1}));
    const std::array<const char*, 4> posts = {"   2", "   4", "  10", "   6"};
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(w.PickPP(1, k), posts[static_cast<std::size_t>(k - 1)]);
    EXPECT_EQ(w.Text56(0).Text.get(), "  2");
    EXPECT_EQ(w.SelRes(1, 1), "2");
    EXPECT_EQ(w.PickPower(1, 1), " 56.9");  // right-aligned by the selection sheet
    const std::vector<std::string> lines = edittest::fileLines(card.selectionSheet());
    ASSERT_GE(lines.size(), 21u);
    // 57.4 - 56.9 is 0.500000000000007, cut to 0.50; 58.9 - 57.4 is 1.5, rounded to 2.
    EXPECT_EQ(lines[11], "VDH      ");
    EXPECT_EQ(lines[12], "   2     2      3/1  BRAVO                        Baker, C  .180   56.9");
    EXPECT_EQ(lines[19], "SELECTIONS:    2  -   4");

    // The detail stays as it was built.
    EXPECT_TRUE(w.MSFlexGrid1(25).Visible.get());
    EXPECT_EQ(w.CurrentRace, 1);
}

TEST_F(ChooseLineTest, AnUnratedLineRatesTheEntry99Point9) {
    w.Command3_Click(3);  // line 6, rated " - "

    EXPECT_EQ(w.PowerRating(1, 2), "99.9");
    EXPECT_EQ(w.MSFlexGrid2(1).TextMatrix(2, 32), "99.9");
    EXPECT_EQ(edittest::pickIndexes(w), (std::array<int, 5>{4, 10, 6, 1, 8}));
}

TEST_F(ChooseLineTest, TheRowShowsTheDriverTheCardKeeps) {
    w.TodaysDriver(1, 2) = "NEWMAN, Q      ";
    w.Command3_Click(1);
    EXPECT_EQ(w.MSFlexGrid2(1).TextMatrix(2, 30), "NEWMAN, Q      ");
    EXPECT_EQ(w.PowerRating(1, 2), "59.0");
}

TEST_F(ChooseLineTest, TheCloseButtonHidesTheDetailButKeepsItsLines) {
    w.Command3_Click(0);

    EXPECT_FALSE(w.MSFlexGrid1(25).Visible.get());
    EXPECT_FALSE(w.Frame8.Visible.get());
    EXPECT_EQ(w.DetailEntry, 0);
    EXPECT_EQ(w.PowerRating(1, 2), "58.1");

    // The race editor still reads the lines last shown.
    card.h.services.dialogs.answerInput("8");
    w.Command7_Click();
    EXPECT_EQ(w.PowerRating(1, 2), "57.7");
}

// A reply to the race editor and what it does: the line it chooses (0: none) and the message.
struct ReplyCase {
    const char* reply;
    int line;
    const char* message;  // empty: none
};

void PrintTo(const ReplyCase& c, std::ostream* os) {
    *os << "\"" << c.reply << "\"";
}

class RaceEditorTest : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(RaceEditorTest, ChoosesTheLineTypedWithinTheLinesShown) {
    const ReplyCase& c = GetParam();
    EditCard card;
    app::Form1& w = card.window();
    w.Command9_Click(2);
    card.h.services.dialogs.answerInput(c.reply);

    w.Command7_Click();

    const auto& inputs = card.h.services.dialogs.inputs();
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs[0].prompt, "Enter Line Number of the selected race: ");
    EXPECT_EQ(inputs[0].title, "Trotwise Race Editor");
    EXPECT_EQ(inputs[0].defaultText, "");
    EXPECT_EQ(w.ProfileFilter, c.reply);
    EXPECT_EQ(w.SelectedLine, c.line);
    const std::vector<std::string> expected = std::string(c.message).empty()
                                                  ? std::vector<std::string>{}
                                                  : std::vector<std::string>{c.message};
    EXPECT_EQ(card.h.services.dialogs.messagePrompts(), expected);
    if (!expected.empty()) {
        EXPECT_EQ(card.h.services.dialogs.messages()[0].buttons, forms::kOKOnly);
    }
    const std::array<const char*, 9> ratings = {"",     "",     "",     "",    "59.0",
                                                "56.9", "99.9", "61.2", "57.7"};
    EXPECT_EQ(w.PowerRating(1, 2),
              c.line <= 0 ? "58.1" : ratings[static_cast<std::size_t>(c.line)]);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, RaceEditorTest,
    ::testing::Values(
        ReplyCase{"7", 7, ""}, ReplyCase{"7.4", 7, ""}, ReplyCase{" 4", 4, ""},
        // Halves go to the even number.
        ReplyCase{"7.5", 8, ""}, ReplyCase{"8abc", 8, ""},
        // Outside the lines shown: the message with their bounds.
        ReplyCase{"3", 0, "Line Number is incorrect.  Enter a Line Number between 4 and 8"},
        ReplyCase{"9", 0, "Line Number is incorrect.  Enter a Line Number between 4 and 8"},
        // Beyond a 16-bit number.
        ReplyCase{"40000", 0, "Line Number is incorrect.  Enter a Line Number between 4 and 8"},
        // No positive number: nothing, without a message.
        ReplyCase{"abc", 0, ""}, ReplyCase{"", 0, ""}, ReplyCase{"-3", -3, ""},
        ReplyCase{"0.4", 0, ""}));

TEST(RaceEditor, WithNoLinesShownEveryNumberIsOutOfBounds) {
    EditCard card;
    app::Form1& w = card.window();
    card.h.services.dialogs.answerInput("4");

    w.Command7_Click();

    EXPECT_EQ(card.h.services.dialogs.messagePrompts(),
              std::vector<std::string>{
                  "Line Number is incorrect.  Enter a Line Number between 0 and -1"});
    EXPECT_EQ(w.SelectedLine, 0);
    EXPECT_EQ(w.PowerRating(1, 2), "58.1");
}

TEST(RaceEditor, ItsButtonAsksForTheLine) {
    EditCard card;
    app::Form1& w = card.window();
    w.Command9_Click(2);
    card.h.services.dialogs.cancelInput();
    ASSERT_TRUE(w.Command7.userClick());
    EXPECT_EQ(card.h.services.dialogs.inputs().size(), 1u);
    EXPECT_EQ(w.SelectedLine, 0);
}

TEST(ChooseLine, ALineOfNoEntryOfTheRaceChangesNothing) {
    struct Case {
        const char* what;
        const char* lineNumber;  // in detail row 1
    };
    for (const Case& c : {Case{"an entry posted 99", "30"}, Case{"an empty row", "40"},
                          Case{"past the race's grid", "5000"}}) {
        SCOPED_TRACE(c.what);
        EditCard card;
        app::Form1& w = card.window();
        w.Command9_Click(2);
        w.MSFlexGrid1(25).TextMatrix(1, 39) = c.lineNumber;

        w.Command3_Click(1);

        for (int e = 1; e <= 10; ++e) {
            const std::string rating = w.PowerRating(1, e);
            EXPECT_EQ(vb::Trim(rating), vb::Trim(edittest::race1Entries()[e - 1].rating)) << e;
        }
        EXPECT_EQ(w.PowerRating(1, 0), "");
        EXPECT_EQ(card.selectionSheet(), "");
    }
}

TEST(ChooseLine, OnALetteredCardTheRaceIsTheOneOnScreen) {
    EditCard card;
    app::Form1& w = card.window();
    // Race 1 is "1A" and on screen; with the card letter counted, its label would name race 2.
    w.RaceLabel(1) = "1A";
    w.RaceLabel(2) = "1";
    w.Command2(1).Caption = "1A";
    w.Command2(2).Caption = "1";
    w.LetterCardCount = 1;
    w.Command2_Click(1);
    w.Command9_Click(2);

    w.Command3_Click(2);

    EXPECT_EQ(w.PowerRating(1, 2), "56.9");
    EXPECT_EQ(w.PowerRating(2, 2), "52.0");
    EXPECT_EQ(w.MSFlexGrid2(2).TextMatrix(2, 32), "52.0");
}

TEST(ChooseLine, ALineOfTheRaceLeftCannotBeChosenInTheRaceShown) {
    EditCard card;
    app::Form1& w = card.window();
    w.Command9_Click(2);
    w.Command5_Click();  // race 2

    w.Command3_Click(2);
    card.h.services.dialogs.answerInput("5");
    w.Command7_Click();

    EXPECT_EQ(w.PowerRating(1, 2), "58.1");
    EXPECT_EQ(w.PowerRating(2, 2), "52.0");
    EXPECT_EQ(card.h.services.dialogs.messagePrompts(),
              std::vector<std::string>{
                  "Line Number is incorrect.  Enter a Line Number between 0 and -1"});
}

// A scratched entry stays out of the race: neither a line button nor Edit gives it a line, by
// a scratch made now or one the race's refunds record (a recalled card).
TEST(ChooseLine, AScratchedEntryCannotBeGivenALine) {
    struct Case {
        const char* what;
        bool scratchWithTheButton;
        bool throughEdit;
    };
    for (const Case& c :
         {Case{"scratched, line button", true, false}, Case{"scratched, Edit", true, true},
          Case{"in the refunds, line button", false, false}}) {
        SCOPED_TRACE(c.what);
        EditCard card;
        app::Form1& w = card.window();
        if (c.scratchWithTheButton) {
            card.h.services.dialogs.answerMessage(forms::kYes);
            w.Command4_Click(2);
        } else {
            w.Payoff(1, 10) = " 2";
            w.PowerRating(1, 2) = "99.9";
        }
        const std::string sheet = card.selectionSheet();
        const auto picks = edittest::pickIndexes(w);
        std::vector<std::string> row;
        for (int col = 0; col <= 32; ++col) row.push_back(w.MSFlexGrid2(1).TextMatrix(2, col));
        const std::size_t asked = card.h.services.dialogs.messages().size();
        w.Command9_Click(2);

        if (c.throughEdit) {
            card.h.services.dialogs.answerInput("5");
            w.Command7_Click();
        } else {
            w.Command3_Click(2);  // line 5, rated 56.9
        }

        const auto& messages = card.h.services.dialogs.messages();
        ASSERT_EQ(messages.size(), asked + 1);
        EXPECT_EQ(messages.back().prompt,
                  "Program Number   2...   BRAVO has been scratched: it cannot be given another "
                  "line.");
        EXPECT_EQ(messages.back().buttons, forms::kOKOnly | forms::kExclamation);
        EXPECT_EQ(w.PowerRating(1, 2), "99.9");
        for (int col = 0; col <= 32; ++col)
            EXPECT_EQ(w.MSFlexGrid2(1).TextMatrix(2, col), row[static_cast<std::size_t>(col)])
                << col;
        EXPECT_EQ(edittest::pickIndexes(w), picks);
        EXPECT_EQ(card.selectionSheet(), sheet);
    }
}

// A removal made by mistake is undone by giving the entry a line: it is back in the race, and
// can be removed again.
TEST(ChooseLine, ALineUndoesARemoval) {
    EditCard card;
    app::Form1& w = card.window();
    w.Command4_Click(0);  // remove mode
    card.h.services.dialogs.answerMessage(forms::kYes);
    w.Command4_Click(2);
    ASSERT_EQ(w.PowerRating(1, 2), "99.9");
    w.Command9_Click(2);

    w.Command3_Click(2);  // line 5, rated 56.9

    EXPECT_EQ(w.PowerRating(1, 2), "56.9");
    EXPECT_EQ(w.MSFlexGrid2(1).TextMatrix(2, 4), "YR");
    EXPECT_EQ(w.MSFlexGrid2(1).TextMatrix(2, 32), "56.9");
    EXPECT_EQ(w.PickIndex1, 2);
    EXPECT_EQ(card.h.services.dialogs.messages().size(), 1u);  // the removal's question

    card.h.services.dialogs.answerMessage(forms::kYes);
    w.Command4_Click(2);
    ASSERT_EQ(card.h.services.dialogs.messages().size(), 2u);
    EXPECT_EQ(card.h.services.dialogs.messages()[1].prompt,
              "Are you sure you want to REMOVE Program Number   2...   BRAVO               ?");
    EXPECT_EQ(w.PowerRating(1, 2), "99.9");
}

}  // namespace
