// Texts that must read whole on the screen, at the window's own size: every race of a 23-race
// card through "PR" (races 21 to 23 drawn like races 1 to 20), the call marks of one to three
// characters in a race's grid and in an entry's past lines, and a race's conditions however
// long. A grid cell's text is whole when the grid draws all of it inside the cell, in a room
// as wide as the text as drawn; the screens are grabbed into PNG files under the build
// folder's screenshots/.

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "GridTexts.h"
#include "QtEnvironment.h"
#include "ScreenPictures.h"
#include "WindowTestSupport.h"
#include "gui/Cp1252.h"
#include "gui/GridWidget.h"
#include "gui/Look.h"

namespace {

using guitest::expectTextWhole;
using guitest::screenshot;
using guitest::ShownWindow;

// Lengths behind of one and two characters, as the calls of past lines give them.
const std::vector<std::string> kLengths = {"HD", "4H", "NS", "1Q", "3", "NK", "12", "DH"};

fixtures::CardBuilder card(int races, int entries, int lines) {
    fixtures::TypicalCard shape = demo::demoShape();
    shape.races = races;
    shape.entries = entries;
    shape.lines = lines;
    shape.lengthsBehind = kLengths;
    return fixtures::CardBuilder::typical(shape);
}

void click(ShownWindow& shown, forms::Control& control) {
    auto* button = qobject_cast<QPushButton*>(shown.widgetOf(control));
    ASSERT_NE(button, nullptr) << control.displayName();
    guitest::click(button, button->rect().center());
    guitest::settle();
}

void start(ShownWindow& shown) {
    click(shown, shown.window().Command1);
    ASSERT_EQ(shown.window().Command1.Caption.get(), "Select Race");
}

gui::GridWidget* gridWidget(ShownWindow& shown, forms::FlexGrid& grid) {
    guitest::settle();
    return dynamic_cast<gui::GridWidget*>(shown.widgetOf(grid));
}

// The grid shows every row and every column through "PR" with no scroll bar, each text whole,
// and the cells with no font of their own in the font of race 1's grid.
void expectRaceReadsWhole(ShownWindow& shown, int race) {
    SCOPED_TRACE("race " + std::to_string(race));
    app::Form1& window = shown.window();
    const forms::FlexGrid& model = window.MSFlexGrid2(race);
    gui::GridWidget* grid = gridWidget(shown, window.MSFlexGrid2(race));
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->isVisibleTo(&shown.desktop()));
    EXPECT_FALSE(grid->verticalScrollBar()->isVisibleTo(grid));
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisibleTo(grid));
    const forms::FlexGrid& raceOne = window.MSFlexGrid2(1);
    const QFont& racesFont =
        gui::fontFor(raceOne.FontName.get(), raceOne.FontSize.get(), raceOne.FontBold.get());
    int texts = 0;
    for (int row = 0; row <= 12; ++row) {
        for (int col = 0; col <= 32; ++col) {
            if (expectTextWhole(grid, model, row, col).isEmpty()) continue;
            ++texts;
            const forms::CellFormat* format = model.cellFormat(row, col);
            if (!format || !format->fontName) {
                EXPECT_EQ(grid->shownText(row, col).font, racesFont)
                    << "row " << row << ", column " << col;
            }
        }
    }
    EXPECT_GT(texts, 12 * 25);
}

TEST(ReadableOnScreen, RacesTwentyOneToTwentyThreeReadLikeRacesOneToTwenty) {
    ShownWindow shown(card(23, 12, 4));
    start(shown);
    for (int race : {20, 21, 22, 23}) {
        click(shown, shown.window().Command2(race));
        ASSERT_EQ(shown.window().Label3.Caption.get(), std::to_string(race));
        screenshot(shown, "race-" + std::to_string(race) + "-of-23");
        expectRaceReadsWhole(shown, race);
    }
}

TEST(ReadableOnScreen, CallMarksOfTwoCharactersShowWholeInTheRaceAndItsPastLines) {
    ShownWindow shown(card(2, 12, 8));
    start(shown);
    app::Form1& window = shown.window();
    expectRaceReadsWhole(shown, 1);

    // The race grid's calls: the lengths behind at the three quarters in columns 16, 20, 24.
    std::set<QString> marks;
    gui::GridWidget* raceGrid = gridWidget(shown, window.MSFlexGrid2(1));
    ASSERT_NE(raceGrid, nullptr);
    for (int row = 1; row <= 12; ++row)
        for (int col : {16, 20, 24})
            marks.insert(expectTextWhole(raceGrid, window.MSFlexGrid2(1), row, col));
    EXPECT_TRUE(marks.contains(QStringLiteral("HD")));
    EXPECT_TRUE(marks.contains(QStringLiteral("4H")));

    // An entry's past lines: every call column (18 to 29, the lengths behind in 21, 25 and 29)
    // on every line in sight.
    click(shown, window.Command9(1));
    gui::GridWidget* lines = gridWidget(shown, window.MSFlexGrid1(25));
    ASSERT_NE(lines, nullptr);
    ASSERT_TRUE(lines->isVisibleTo(&shown.desktop()));
    screenshot(shown, "call-marks-past-lines");
    marks.clear();
    int lineRows = 0;
    for (int row = 1; row <= 8; ++row) {
        if (lines->cellRect(row, 1).height() < gui::pixels(window.MSFlexGrid1(25).rowHeight(row)))
            break;  // below the view
        ++lineRows;
        for (int col : {18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29})
            marks.insert(expectTextWhole(lines, window.MSFlexGrid1(25), row, col));
    }
    EXPECT_GE(lineRows, 6);
    EXPECT_TRUE(marks.contains(QStringLiteral("HD")));
    EXPECT_TRUE(marks.contains(QStringLiteral("4H")));
    EXPECT_TRUE(marks.contains(QStringLiteral("NS")));
    EXPECT_TRUE(marks.contains(QStringLiteral("1Q")));
}

// Lengths behind of three characters, twelve and a quarter and ten and a half, among shorter
// ones: taken in turn over the card's lines, every race shows some of each.
const std::vector<std::string> kLongLengths = {"12Q", "HD", "10H", "4H", "12Q", "NS", "10H", "1Q"};

// The marks `columns` show in the rows of `grid` (rows 1 to `rows`) that are wholly in sight,
// each of them whole.
std::set<QString> marksShownWhole(const gui::GridWidget* grid, const forms::FlexGrid& model,
                                  int rows, const std::vector<int>& columns) {
    std::set<QString> marks;
    for (int row = 1; row <= rows; ++row) {
        if (grid->cellRect(row, 1).height() < gui::pixels(model.rowHeight(row)))
            break;  // below the view
        for (int col : columns) marks.insert(expectTextWhole(grid, model, row, col));
    }
    return marks;
}

TEST(ReadableOnScreen, CallMarksOfThreeCharactersShowWholeInEveryRaceAndItsPastLines) {
    fixtures::TypicalCard shape = demo::demoShape();
    shape.races = 23;
    shape.entries = 12;
    shape.lines = 5;
    shape.lengthsBehind = kLongLengths;
    ShownWindow shown(fixtures::CardBuilder::typical(shape));
    start(shown);
    app::Form1& window = shown.window();
    const std::vector<int> raceCalls = {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    const std::vector<int> lineCalls = {18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
    for (int race : {9, 14, 23}) {
        SCOPED_TRACE("race " + std::to_string(race));
        click(shown, window.Command2(race));
        ASSERT_EQ(window.Label3.Caption.get(), std::to_string(race));
        // The race's grid: every text whole through "PR", the three-character marks among them.
        expectRaceReadsWhole(shown, race);
        gui::GridWidget* raceGrid = gridWidget(shown, window.MSFlexGrid2(race));
        ASSERT_NE(raceGrid, nullptr);
        std::set<QString> marks =
            marksShownWhole(raceGrid, window.MSFlexGrid2(race), 12, raceCalls);
        EXPECT_TRUE(marks.contains(QStringLiteral("12Q")));
        EXPECT_TRUE(marks.contains(QStringLiteral("10H")));
        // Every entry's past lines.
        marks.clear();
        for (int entry = 1; entry <= 12; ++entry) {
            SCOPED_TRACE("entry " + std::to_string(entry));
            click(shown, window.Command9(entry));
            if (entry == 1) screenshot(shown, "three-character-marks-race-" + std::to_string(race));
            gui::GridWidget* lines = gridWidget(shown, window.MSFlexGrid1(25));
            ASSERT_NE(lines, nullptr);
            ASSERT_TRUE(lines->isVisibleTo(&shown.desktop()));
            marks.merge(marksShownWhole(lines, window.MSFlexGrid1(25), shape.lines, lineCalls));
        }
        EXPECT_TRUE(marks.contains(QStringLiteral("12Q")));
        EXPECT_TRUE(marks.contains(QStringLiteral("10H")));
    }
}

// Conditions longer than the 105 characters a saved card keeps: the first fits the label's two
// lines in its own size, the second, the longest a race table holds, only a little smaller.
const std::string kLongConditions =
    "FOR NON-WINNERS OF $15,000 IN THEIR LAST FIVE STARTS OR 4 PARI-MUTUEL RACES LIFETIME. "
    "FILLIES AND MARES ALLOWED 3 LENGTHS. ALL AGES. WEIGHT FOR AGE.";
const std::string kLongestConditions =
    "FOR 3 YEAR OLDS AND UPWARD THAT HAVE NOT WON $25,000 IN THEIR LAST SIX STARTS THROUGH "
    "JUNE 10. ALSO ELIGIBLE: NON-WINNERS OF 5 PARI-MUTUEL RACES OR $60,000 LIFETIME. "
    "AE: FILLIES AND MARES, ALL AGES, PREFERRED BY EARNINGS. WEIGHT FOR AGE ALLOWANCES APPLY.";

// The race bar's conditions label shows `text`, broken at blanks across its width, every line
// inside it, in no less than `leastSize` of its own font's size, with nothing over it.
void expectConditionsShowWhole(ShownWindow& shown, const QString& text, double leastSize) {
    const forms::Label& conditions = shown.window().Label6;
    auto* label = qobject_cast<QLabel*>(shown.widgetOf(shown.window().Label6));
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(label->isVisibleTo(&shown.desktop()));
    EXPECT_EQ(label->text(), text);
    const QRect room = label->contentsRect();
    const QRect needed =
        QFontMetrics(label->font())
            .boundingRect(QRect(0, 0, room.width(), 10 * room.height()),
                          static_cast<int>(label->alignment()) | Qt::TextWordWrap, label->text());
    EXPECT_LE(needed.width(), room.width());
    EXPECT_LE(needed.height(), room.height());
    const QFont labelFont =
        gui::fontFor(conditions.FontName.get(), conditions.FontSize, conditions.FontBold);
    EXPECT_GE(label->font().pointSizeF(), labelFont.pointSizeF() * leastSize);
    EXPECT_EQ(guitest::WidgetInWindow(shown, label).coveredPixels(label->rect()), 0);
}

TEST(ReadableOnScreen, ALongConditionsTextShowsWholeWrappedInItsLabel) {
    ASSERT_GT(kLongConditions.size(), 105u);
    ASSERT_EQ(kLongestConditions.size(), 254u);
    fixtures::TypicalCard shape = demo::demoShape();
    shape.races = 4;
    shape.conditions = {{2, kLongestConditions}, {3, kLongConditions}};
    ShownWindow shown(fixtures::CardBuilder::typical(shape));
    start(shown);
    app::Form1& window = shown.window();
    const struct {
        int race;
        std::string conditions;
        double leastSize;  // of the label's own
    } cases[] = {
        {1, window.RaceClassText(1), 1},  // short, as the other races
        {3, kLongConditions, 1},
        {2, kLongestConditions, 0.75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("race " + std::to_string(c.race));
        if (c.race != 1) click(shown, window.Command2(c.race));
        screenshot(shown, "conditions-race-" + std::to_string(c.race));
        expectConditionsShowWhole(shown, gui::fromCp1252(c.conditions), c.leastSize);
    }
}

// A recalled card's conditions are the 105 characters its file keeps: the bar ends them in
// "…", since they may go on; a shorter text shows as it is.
TEST(ReadableOnScreen, ARecalledCardsLongConditionsEndInAMarkThatTheyMayGoOn) {
    fixtures::TypicalCard shape = demo::demoShape();
    shape.races = 3;
    shape.conditions = {{2, kLongestConditions}, {3, kLongConditions}};
    ShownWindow shown(fixtures::CardBuilder::typical(shape));
    start(shown);
    app::Form1& window = shown.window();
    const std::string shortConditions = window.RaceClassText(1);
    ASSERT_LT(shortConditions.size(), 105u);
    guitest::saveCloseAndRecall(shown);
    if (::testing::Test::HasFatalFailure()) return;

    const QString goesOn(QChar(0x2026));
    const struct {
        int race;
        QString shown;
    } cases[] = {
        {1, gui::fromCp1252(shortConditions)},
        {3, gui::fromCp1252(kLongConditions.substr(0, 105)) + goesOn},
        {2, gui::fromCp1252(kLongestConditions.substr(0, 105)) + goesOn},
        {1, gui::fromCp1252(shortConditions)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("race " + std::to_string(c.race));
        if (window.ShownRace != c.race) click(shown, window.Command2(c.race));
        screenshot(shown, "recalled-conditions-race-" + std::to_string(c.race));
        expectConditionsShowWhole(shown, c.shown, 1);
    }
}

}  // namespace
