// The base figure's stored steps without their texts: wherever readsBackAs says it knows the
// number, it is exactly the one the text CStr writes reads back as (CDbl), bit for bit; the
// usual figures of times are known, odd values left to the text.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "handicap/RatingFactors.h"
#include "vb/Number.h"

namespace {

using handicap::factors::readsBackAs;

std::uint64_t bitsOf(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Checks one value; gives whether readsBackAs knew its number.
bool checkValue(double value) {
    double number = -12345.678;
    const bool known = readsBackAs(value, number);
    if (known) {
        const double readBack = vb::CDbl(vb::CStr(value));
        EXPECT_EQ(bitsOf(number), bitsOf(readBack))
            << "value " << std::hexfloat << value << " gives " << number << ", the text "
            << vb::CStr(value) << " reads back as " << readBack;
    } else {
        EXPECT_EQ(number, -12345.678) << "an unknown number is left as it was";
    }
    return known;
}

TEST(FigureReadBack, TheStoredStepsOfTimesAreKnownAndExact) {
    // Every 3T - Q - 70 of times with one or two decimals, step by step as LastQuarterCalc
    // takes them, over the whole range of times a line has.
    int known = 0;
    int all = 0;
    for (int tHundredths = 0; tHundredths <= 8000; tHundredths += 7) {
        for (int qHundredths = 2500; qHundredths <= 3500; qHundredths += 13) {
            const double t = vb::Val(vb::CStr(tHundredths / 100.0));
            const double q = vb::Val(vb::CStr(qHundredths / 100.0));
            const double first = t - q;
            all += 2;
            if (checkValue(first)) ++known;
            const double second = vb::CDbl(vb::CStr(first)) + t;
            if (checkValue(second)) ++known;
        }
    }
    // Times of at most two decimals give numbers of at most two decimals: nearly all are
    // known, all but those whose rounding errors add up to more than the test allows (most of
    // them small differences of large times).
    EXPECT_GT(known, all * 9 / 10);
}

TEST(FigureReadBack, UsualFiguresAreKnown) {
    for (const double value : {29.1, -29.1, 58.2 - 29.1, 87.3, 17.3, 0.5, 0.01, 1.0, 100.0,
                               123456.78, -0.25, 999999999.99}) {
        double number = 0;
        EXPECT_TRUE(readsBackAs(value, number)) << value;
        checkValue(value);
    }
}

TEST(FigureReadBack, OddValuesAreExactOrLeftToTheText) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> values = {
        0.0,
        -0.0,
        58.2 - 58.19,  // cancels: the text shows the rounding error
        0.1 + 0.2,
        1.0 / 3.0,
        2.0 / 3.0 * 100,
        0.005,
        0.0049999999999999,
        -0.005,
        0.015,
        1.005,
        1.0049999999999999,
        0.001,
        1e-5,
        1e-300,
        5e-324,
        -5e-324,
        29.125,
        29.1 + 1e-13,
        29.1 + 4e-15,
        29.1 - 4e-15,
        99.99999999999999,
        100.00000000000001,
        9.999999999999998,
        999999999.99,
        999999999.995,
        1e9,
        1e9 + 0.01,
        99999999999.0,
        1e11,
        1e11 + 1,
        1e15,
        1e16,
        1e300,
        -1e300,
        std::numeric_limits<double>::max(),
        inf,
        -inf,
        nan,
    };
    // The neighbours of a few two-decimal numbers, a few units of their last place apart.
    for (const double base : {0.01, 0.07, 0.1, 0.3, 1.1, 9.99, 10.0, 29.1, 57.7, 99.99, 100.0,
                              1234.56, 99999.99, 1e8 + 0.07}) {
        for (const double sign : {1.0, -1.0}) {
            double below = sign * base;
            double above = sign * base;
            for (int step = 0; step < 6; ++step) {
                values.push_back(below);
                values.push_back(above);
                below = std::nextafter(below, -inf);
                above = std::nextafter(above, inf);
            }
        }
    }
    for (const double value : values) checkValue(value);
    double number = 0;
    EXPECT_FALSE(readsBackAs(58.2 - 58.19, number));
    EXPECT_FALSE(readsBackAs(nan, number));
    EXPECT_FALSE(readsBackAs(inf, number));
    EXPECT_FALSE(readsBackAs(1.0 / 3.0, number));
    EXPECT_TRUE(readsBackAs(-0.0, number));
    EXPECT_EQ(bitsOf(number), bitsOf(0.0));
}

}  // namespace
