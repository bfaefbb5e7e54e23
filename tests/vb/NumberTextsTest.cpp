// The texts of numbers and the values of texts across their whole range: CStr is the number's
// general form of 15 significant digits for every number (whichever way it is worked out),
// Val reads every plain decimal as the nearest double, NumericValue is IsNumeric and CDbl in
// one; tables keep every slot they hand out.

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "vb/Array.h"
#include "vb/Error.h"
#include "vb/GeneralForm.h"
#include "vb/Number.h"

namespace {

using vbtest::generalForm;

TEST(CStrAcrossTheRange, IsTheGeneralFormOfFifteenDigits) {
    std::mt19937_64 draw(20240615);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int k = 0; k < 20000; ++k) {
        // Magnitudes from 1e-6 to 1e17, and sums and differences of one-decimal figures as the
        // rating builds them.
        const double magnitude = std::pow(10.0, -6 + 23 * unit(draw));
        const double value = (k % 2 ? -1 : 1) * magnitude;
        ASSERT_EQ(vb::CStr(value), generalForm(value)) << value;
        const double a = std::round(unit(draw) * 1000) / 10;
        const double b = std::round(unit(draw) * 1000) / 10;
        ASSERT_EQ(vb::CStr(a - b), generalForm(a - b)) << a << " - " << b;
        ASSERT_EQ(vb::CStr(3 * a - b - 70), generalForm(3 * a - b - 70)) << a << ", " << b;
    }
    // Numbers whose fifteen digits round up to a new decade, and the edges of the range.
    for (const double value :
         {9.99999999999999999e2, 99999999999999.99, 0.000999999999999999, 1e-4, 9.9999999999999e-5,
          1e15 - 1, 999999999999999.9, 0.1 + 0.2, 1.005, 2.675, 1e12, 123456.789, 5e-324})
        EXPECT_EQ(vb::CStr(value), generalForm(value)) << value;
}

TEST(ValAcrossTheRange, ReadsPlainDecimalsAsTheNearestDouble) {
    std::mt19937_64 draw(7);
    for (int k = 0; k < 20000; ++k) {
        const auto digits = static_cast<unsigned long long>(draw() % 1000000000000000ULL);
        const int decimals = static_cast<int>(draw() % 16);
        std::string text = std::to_string(digits);
        if (decimals > 0) {
            if (static_cast<int>(text.size()) <= decimals)
                text.insert(0, static_cast<std::size_t>(decimals + 1) - text.size(), '0');
            text.insert(text.size() - static_cast<std::size_t>(decimals), ".");
        }
        if (k % 3 == 0) text.insert(0, "-");
        double expected = 0;
        std::from_chars(text.data() + (text[0] == '-'), text.data() + text.size(), expected);
        if (text[0] == '-') expected = -expected;
        if (expected == 0) expected = 0;
        ASSERT_EQ(vb::Val(text), expected) << text;
        ASSERT_EQ(vb::Val("  " + text + "x"), expected) << text;
    }
}

TEST(NumericValue, IsIsNumericAndCDblInOne) {
    for (const char* text : {" 72.4", "-5", "1e5", "+.5", "", " ", "1A", "1 2", ".", "-", "1e400",
                             "- 5", " - ", "***", "99.9", "\t3\t"}) {
        double value = -123;
        const bool numeric = vb::NumericValue(text, value);
        EXPECT_EQ(numeric, vb::IsNumeric(text)) << text;
        if (numeric)
            EXPECT_EQ(value, vb::CDbl(text)) << text;
        else
            EXPECT_EQ(value, -123) << text;  // left as it was
    }
}

TEST(ArraySlots, AreMadeWhenReachedAndStayWhereTheyAre) {
    vb::Array<std::string, 3> lines(30, 20, 30);
    const auto& readOnly = lines;
    EXPECT_EQ(readOnly(5, 6, 7), "");  // a slot never reached reads empty
    std::string& slot = lines(5, 6, 7);
    slot = "72.4";
    lines(5, 6, 8) = "73.1";
    lines(30, 20, 30) = "last";
    EXPECT_EQ(readOnly(5, 6, 7), "72.4");
    EXPECT_EQ(&lines(5, 6, 7), &slot);

    const vb::Array<std::string, 3> copy = lines;
    lines.erase();
    EXPECT_EQ(slot, "");  // erased in place: the reference still names the slot
    EXPECT_EQ(&lines(5, 6, 7), &slot);
    EXPECT_EQ(copy(5, 6, 8), "73.1");  // a copy is a table of its own
    EXPECT_EQ(copy(30, 20, 30), "last");
    EXPECT_EQ(copy(0, 0, 0), "");
    EXPECT_THROW(lines(31, 0, 0), vb::Error);
    EXPECT_THROW(readOnly(0, 21, 0), vb::Error);
    EXPECT_THROW(readOnly(0, 0, -1), vb::Error);
}

}  // namespace
