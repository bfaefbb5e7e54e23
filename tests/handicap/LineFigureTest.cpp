// The working figure's display forms and strict arithmetic: the fast forms must write exactly
// what the general pattern routine writes for the same patterns, for the figures a rating
// meets and for every rounding boundary around them.

#include "handicap/LineFigure.h"

#include <gtest/gtest.h>

#include <string>

#include "vb/Format.h"
#include "vb/Number.h"

namespace {

using handicap::addToFigure;
using handicap::figureForm;
using handicap::fixedDecimals;

struct FormCase {
    const char* text;
    int width;
    const char* expected;
};

TEST(LineFigure, FormsByHand) {
    const FormCase cases[] = {
        {"73", 7, "   73.0"},       // whole number gets its decimal
        {"74.3", 7, "   74.3"},     // already one decimal
        {"   74.3", 5, " 74.3"},    // a 7-wide figure narrowed: blanks only
        {"72.975", 7, "   73.0"},   // carries through the first decimal
        {"72.95", 5, " 73.0"},      // a half rounds away from zero
        {"72.94999", 5, " 72.9"},   // below the half
        {"99.96", 7, "  100.0"},    // carry into a new digit
        {"0.5", 7, "     .5"},      // no digit before the point
        {"0.04", 7, "     .0"},     // rounds to zero
        {"-0.04", 7, "     .0"},    // no sign when every digit is zero
        {"-94", 7, "  -94.0"},      // negative
        {"-26.25", 7, "  -26.3"},   // a negative half rounds away from zero
        {"1234.56", 5, "1234.6"},   // longer than the width: kept whole
        {" - ", 5, "   - "},        // not a number: only aligned
        {"     - ", 5, "     - "},  // not cut
        {"", 7, "       "},         // the empty figure
        {"***", 7, "    ***"},      // not a number
        {"12.3.4", 7, " 12.3.4"},   // not a number
        {"-.0", 7, "     .0"},      // a negative zero is written without its sign
        {"07.5", 7, "    7.5"},     // a leading zero is dropped
        {"1E2", 7, "  100.0"},      // a number in exponent form
        {"70.29999999999999", 7, "   70.3"},
    };
    for (const FormCase& c : cases)
        EXPECT_EQ(figureForm(c.text, c.width), c.expected) << "\"" << c.text << "\"";
}

TEST(LineFigure, FormsAgreeWithThePatternRoutine) {
    // Every figure in hundredths and thousandths over the range a rating meets, and the texts
    // the arithmetic leaves (CStr of sums with binary fractions).
    for (int k = -20000; k <= 20000; ++k) {
        for (const double value : {k / 100.0, k / 1000.0, k / 100.0 + 0.05, k / 10.0 - 0.675}) {
            const std::string text = vb::CStr(value);
            ASSERT_EQ(figureForm(text, 7), vb::Format(vb::Format(text, "#####.0"), "@@@@@@@"))
                << text;
            ASSERT_EQ(figureForm(text, 5), vb::Format(vb::Format(text, "###.0"), "@@@@@")) << text;
            ASSERT_EQ(fixedDecimals(value, 2), vb::Format(value, "##.#0")) << text;
        }
    }
    for (const double value : {0.0, 1e-7, -1e-7, 123456789012.35, 9.999999999999999e14, 1e15, -1e16,
                               0.95, 0.995, 9.95, 99.95, 999.95})
        EXPECT_EQ(fixedDecimals(value, 1), vb::Format(value, "#####.0")) << value;
}

TEST(LineFigure, TwoDecimalsByHand) {
    EXPECT_EQ(fixedDecimals(3.5, 2), "3.50");
    EXPECT_EQ(fixedDecimals(0, 2), ".00");
    EXPECT_EQ(fixedDecimals(12.345, 2), "12.35");
    EXPECT_EQ(fixedDecimals(0.999, 2), "1.00");
}

TEST(LineFigure, ArithmeticReadsTheFigureStrictly) {
    std::string lqc = "   70.3";
    EXPECT_TRUE(addToFigure(lqc, 0.02));
    EXPECT_EQ(lqc, "70.32");
    EXPECT_TRUE(addToFigure(lqc, -0.32));
    EXPECT_EQ(lqc, "70");  // general number form
    lqc = "12.4";
    EXPECT_TRUE(addToFigure(lqc, -12.2));
    EXPECT_EQ(lqc, "0.200000000000001");  // fifteen significant digits, as stored

    for (const char* notANumber : {" - ", "", "***", "     - ", "1:55"}) {
        std::string figure = notANumber;
        EXPECT_FALSE(addToFigure(figure, 1)) << notANumber;
        EXPECT_EQ(figure, notANumber);
    }
}

}  // namespace
