// The line figure's forms written over the figure itself, and the two forms in one step, give
// the texts the forms give one at a time: for numbers of every size the rating meets, figures
// already in form at every width, and texts that are not numbers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handicap/LineFigure.h"
#include "vb/Format.h"
#include "vb/Number.h"

namespace {

using handicap::figureForm;

std::vector<std::string> figures() {
    std::vector<std::string> texts = {
        "",        " - ",    "     - ", "***",    "12.3.4", "1:55",           "-.0",
        "07.5",    "1E2",    "\t72.4",  "72.4\t", " 72.4 ", "   72.4",        "  -3.0",
        "1234.56", "-0.04",  "99.96",   "0.5",    ".5",     "123456789012.3", "1234567890123.4",
        "72.45",   "-72.45", "  100.0"};
    for (int k = -3000; k <= 3000; k += 7) {
        const double value = k / 10.0;
        texts.push_back(vb::CStr(value));
        texts.push_back(figureForm(vb::CStr(value), 7));
        texts.push_back(figureForm(vb::CStr(value), 5));
        texts.push_back(vb::CStr(value + 0.05));
        texts.push_back(vb::CStr(3 * value - 29.2 - 70));
    }
    return texts;
}

TEST(FigureFormsInPlace, AreTheFormsOneAtATime) {
    for (const std::string& text : figures()) {
        for (const int width : {4, 5, 7}) {
            std::string figure = text;
            handicap::formFigure(figure, width);
            ASSERT_EQ(figure, figureForm(text, width)) << '"' << text << "\" " << width;
        }
        std::string figure = text;
        handicap::formFigure7Then5(figure);
        ASSERT_EQ(figure, figureForm(figureForm(text, 7), 5)) << '"' << text << '"';
    }
}

TEST(FigureFormsInPlace, TwoFormsInOneStepByHand) {
    const std::pair<const char*, const char*> cases[] = {
        {"72.45", " 72.5"},     // a number ends 5 wide
        {"  -3", " -3.0"},      //
        {" - ", "     - "},     // an unrated figure ends 7 wide
        {"***", "    ***"},     //
        {"1234.56", "1234.6"},  // longer than either width: kept whole
        {"", "       "},        // the empty figure is no number
    };
    for (const auto& [text, expected] : cases) {
        std::string figure = text;
        handicap::formFigure7Then5(figure);
        EXPECT_EQ(figure, expected) << '"' << text << '"';
    }
}

TEST(FixedDecimals, AgreeWithThePatternRoutineAtEveryPlace) {
    for (int places = 1; places <= 6; ++places) {
        const std::string pattern = "#####." + std::string(static_cast<std::size_t>(places), '0');
        for (int k = -5000; k <= 5000; k += 3) {
            for (const double value : {k / 10.0, k / 100.0, k / 1000.0, k / 7.0, k * 1234.5}) {
                ASSERT_EQ(handicap::fixedDecimals(value, places), vb::Format(value, pattern))
                    << value << " " << places;
            }
        }
    }
}

}  // namespace
