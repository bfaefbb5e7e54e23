// The quick ways of reading and writing numbers against the general ones they stand in for:
// the 15 significant digits worked out on a scaled number against the C library's correctly
// rounded digits, the one-pass reading of a plain decimal against the library's reading, and
// CStr at the odd ends of the range.

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "vb/Error.h"
#include "vb/GeneralForm.h"
#include "vb/Number.h"

namespace {

// The 15 significant digits of a positive number as the C library writes them, as a whole
// number, and the decimal exponent of the first digit.
void libraryDigits(double magnitude, std::uint64_t& digits, int& exponent) {
    // With precision 14 the scientific form is one digit, a point, 14 digits, "e" and a signed
    // exponent: 76.2 is written 7.62000000000000e+01, which gives digits 762000000000000 and
    // exponent 1.
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                         std::chars_format::scientific, 14);
    ASSERT_EQ(ec, std::errc());
    digits = 0;
    const char* at = buffer.data();
    // The point is skipped, and the 15 digits fit in 64 bits.
    for (; at != end && *at != 'e'; ++at)
        if (*at != '.') digits = digits * 10 + static_cast<std::uint64_t>(*at - '0');
    // This steps past the "e". from_chars does not take a leading '+', so it is skipped, while a
    // '-' is read as part of the exponent.
    ++at;
    if (*at == '+') ++at;
    std::from_chars(at, end, exponent);
}

// The digits are compared only when FifteenDigits says it handled the number; a false result hands
// the number to the general path.
void expectLibraryDigits(double magnitude, bool& found) {
    std::uint64_t digits = 0;
    int exponent = 0;
    found = vb::FifteenDigits(magnitude, digits, exponent);
    if (!found) return;
    std::uint64_t expectedDigits = 0;
    int expectedExponent = 0;
    libraryDigits(magnitude, expectedDigits, expectedExponent);
    EXPECT_EQ(digits, expectedDigits) << magnitude;
    EXPECT_EQ(exponent, expectedExponent) << magnitude;
}

using vbtest::generalForm;

// The library's reading of a plain decimal, sign included, never a negative zero.
double libraryValue(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // The sign is taken off before from_chars, which does not accept '+', and put back after.
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(ec, std::errc()) << text;
    // The whole trimmed text must be used up.
    EXPECT_EQ(end, text.data() + text.size()) << text;
    // Any zero, such as "-0", comes back as +0.0.
    if (value == 0) return 0.0;
    return negative ? -value : value;
}

TEST(FifteenDigits, AreTheLibrarysCorrectlyRoundedDigits) {
    // The fixed seed makes every run draw the same numbers.
    std::mt19937_64 draw(1815);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int found = 0;
    constexpr int kDraws = 200000;
    for (int k = 0; k < kDraws; ++k) {
        // Magnitudes across the whole range, and the sums and differences of figures that the
        // rating writes.
        const double magnitude = std::pow(10.0, -4 + 19 * unit(draw));
        bool ok = false;
        expectLibraryDigits(magnitude, ok);
        found += ok;
        // a is a tenth from 0 to 100 and b a tenth from 0 to 10, so their combinations carry
        // binary rounding errors.
        const double a = std::round(unit(draw) * 1000) / 10;
        const double b = std::round(unit(draw) * 100) / 10;
        if (a != b) expectLibraryDigits(std::fabs(a - b), ok);
        // Adding 1e-4 keeps the magnitude at or above 1e-4 even when 3a - b - 70 is zero.
        expectLibraryDigits(std::fabs(3 * a - b - 70) + 1e-4, ok);
    }
    // The quick way serves nearly every number; the few near a rounding tie take the general
    // path.
    EXPECT_GT(found, kDraws * 9 / 10);
}

TEST(FifteenDigits, EdgesOfTheRangeAndOddNumbers) {
    // below is the double just under 1e-4 and top the double just under 1e15; the checks that
    // follow show the range includes 1e-4 and excludes 1e15.
    const double below = std::nextafter(1e-4, 0.0);
    const double top = std::nextafter(1e15, 0.0);
    std::uint64_t digits = 0;
    int exponent = 0;
    // Outside the range: the caller's general path.
    for (const double magnitude : {0.0, below, 1e15, 1e300, std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::quiet_NaN(), 5e-324, -1.0})
        EXPECT_FALSE(vb::FifteenDigits(magnitude, digits, exponent)) << magnitude;
    // Decades, their neighbours, numbers whose digits round up to the next decade, halves in
    // the 16th digit and the classic binary fractions.
    for (const double magnitude : {1e-4,
                                   1e-3,
                                   0.01,
                                   0.1,
                                   1.0,
                                   10.0,
                                   1e14,
                                   top,
                                   std::nextafter(1.0, 0.0),
                                   std::nextafter(10.0, 0.0),
                                   std::nextafter(1e5, 2e5),
                                   9.99999999999999e2,
                                   9.999999999999999e2,
                                   99999999999999.99,
                                   0.000999999999999999,
                                   999999999999999.9,
                                   0.1 + 0.2,
                                   1.005,
                                   2.675,
                                   72.45,
                                   0.125,
                                   123456789012345.5,
                                   1.000000000000005,
                                   12.4 - 12.2,
                                   70.29999999999999,
                                   76.00000000000001}) {
        // ok is not checked here; the digits are compared only for the numbers FifteenDigits
        // takes.
        bool ok = false;
        expectLibraryDigits(magnitude, ok);
    }
    // A number exactly on a tie of the 15th digit is left to the general path, which rounds
    // it as the library does.
    EXPECT_FALSE(vb::FifteenDigits(123456789012345.5, digits, exponent));
    // 76.2 gives 762000000000000 with exponent 1, that is 7.62 × 10^1; 0.000123 gives exponent -4.
    EXPECT_TRUE(vb::FifteenDigits(76.2, digits, exponent));
    EXPECT_EQ(digits, 762000000000000u);
    EXPECT_EQ(exponent, 1);
    EXPECT_TRUE(vb::FifteenDigits(0.000123, digits, exponent));
    EXPECT_EQ(digits, 123000000000000u);
    EXPECT_EQ(exponent, -4);
}

TEST(CStrOddNumbers, AreTheGeneralForm) {
    const double inf = std::numeric_limits<double>::infinity();
    for (const double value : {-0.0,
                               1e-5,
                               -1e-5,
                               1e-4,
                               9.99999999999999e-5,
                               1e15,
                               -1e15,
                               1e16,
                               1e21,
                               1e22,
                               1e-300,
                               5e-324,
                               std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::min(),
                               123456789012345.6,
                               12345678901234.56,
                               0.1 + 0.2,
                               -(0.1 + 0.2),
                               12.4 - 12.2,
                               0.5,
                               -0.5,
                               1.0 / 3,
                               -2.0 / 3,
                               999999999999999.4,
                               99.95,
                               1e12 + 0.5,
                               1e12 - 0.001,
                               0.001,
                               0.0015,
                               76.2 - 0.2,
                               76.2 + 0.2,
                               58.2 * 3 - 28.4 - 70,
                               std::nextafter(0.001, 0.0)})
        EXPECT_EQ(vb::CStr(value), generalForm(value)) << value;
    // -0.0 is written "0", and exponents are written with "E", a sign and at least two digits, as
    // in 1E+16 and 1E-05.
    EXPECT_EQ(vb::CStr(-0.0), "0");
    EXPECT_EQ(vb::CStr(1e16), "1E+16");
    EXPECT_EQ(vb::CStr(1e-5), "1E-05");
    EXPECT_EQ(vb::CStr(inf), generalForm(inf));
}

TEST(PlainDecimals, ReadStrictlyAsTheLibraryReadsThem) {
    // Each text has 1 to 15 random digits and a point at a place from -1 (no point) to count, so
    // ".5", "5." and no point all occur. A quarter of the texts get '-', a quarter get '+', and a
    // third get blanks and tabs around them.
    std::mt19937_64 draw(2718);
    for (int k = 0; k < 50000; ++k) {
        const int count = 1 + static_cast<int>(draw() % 15);
        std::string text;
        for (int d = 0; d < count; ++d) text.push_back(static_cast<char>('0' + draw() % 10));
        const int point = static_cast<int>(draw() % static_cast<unsigned>(count + 2)) - 1;
        if (point >= 0) text.insert(static_cast<std::size_t>(point), ".");
        switch (draw() % 4) {
            case 0:
                text.insert(0, "-");
                break;
            case 1:
                text.insert(0, "+");
                break;
            default:
                break;
        }
        if (draw() % 3 == 0) text = " \t" + text + "  ";
        const double expected = libraryValue(text);
        double value = -1;
        // NumericValue, CDbl, IsNumeric and Val must all match the library's reading, and Val also
        // stops at ":".
        ASSERT_TRUE(vb::NumericValue(text, value)) << text;
        ASSERT_EQ(value, expected) << text;
        // A text such as "-000" must not read as negative zero.
        ASSERT_FALSE(std::signbit(value) && value == 0) << text;
        ASSERT_EQ(vb::CDbl(text), expected) << text;
        ASSERT_TRUE(vb::IsNumeric(text)) << text;
        ASSERT_EQ(vb::Val(text), expected) << text;
        ASSERT_EQ(vb::Val(text + ":12"), expected) << text;
    }
}

TEST(PlainDecimals, OddTextsTakeTheGeneralPath) {
    struct Case {
        const char* text;
        bool numeric;
        double value;  // the strict value when numeric
        double val;    // Val's value
    };
    // Val reads a leading number and stops at the first character it cannot use. It skips blanks
    // inside ("1 2" gives 12), gives 0 when no number leads, and gives infinity for "1e400", which
    // the strict reading refuses. The strict reading allows only blanks and tabs around the
    // number, so "\n5" fails it while Val gives 5.
    const Case cases[] = {
        {"1234567890123456", true, 1234567890123456.0, 1234567890123456.0},  // 16 digits
        {"0.0000000000000001", true, 1e-16, 1e-16},
        {"-0", true, 0.0, 0.0},
        {"-0.000", true, 0.0, 0.0},
        {"+.5", true, 0.5, 0.5},
        {".", false, 0, 0},
        {"-", false, 0, 0},
        {"+", false, 0, 0},
        {"", false, 0, 0},
        {" \t ", false, 0, 0},
        {"1.2.3", false, 0, 1.2},
        {"1 2", false, 0, 12},
        {"1e3", true, 1000, 1000},
        {"1E", false, 0, 1},
        {"1e400", false, 0, std::numeric_limits<double>::infinity()},
        {"1e-400", true, 0.0, 0.0},
        {"12:05.4", false, 0, 12},
        {"\n5", false, 0, 5},
        {"5\n", false, 0, 5},
        {"--5", false, 0, 0},
        {"0x10", false, 0, 0},
        {"05", true, 5, 5},
        {"9.", true, 9, 9},
        {"7 ", true, 7, 7},
        {"4A", false, 0, 4},
        {"A4", false, 0, 0},
    };
    for (const Case& c : cases) {
        double value = -1;
        EXPECT_EQ(vb::NumericValue(c.text, value), c.numeric) << '"' << c.text << '"';
        EXPECT_EQ(vb::IsNumeric(c.text), c.numeric) << '"' << c.text << '"';
        if (c.numeric) {
            EXPECT_EQ(value, c.value) << '"' << c.text << '"';
            EXPECT_FALSE(std::signbit(value)) << '"' << c.text << '"';
            EXPECT_EQ(vb::CDbl(c.text), c.value) << '"' << c.text << '"';
        } else {
            // A failed NumericValue leaves value at -1.
            EXPECT_EQ(value, -1) << '"' << c.text << '"';  // left as it was
        }
        const double val = vb::Val(c.text);
        EXPECT_EQ(val, c.val) << '"' << c.text << '"';
        // Val never returns negative zero, even for "-0".
        EXPECT_FALSE(std::signbit(val)) << '"' << c.text << '"';
    }
}

}  // namespace
