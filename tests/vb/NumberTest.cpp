// Val, IsNumeric, the strict conversions, integer rounding and the texts of numbers.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "vb/Error.h"
#include "vb/Number.h"

namespace {

using vb::ErrorCode;

// Runs f and returns the code of the vb::Error it throws; any other exception passes through to
// the test. When nothing is thrown it records a failure and returns InvalidPropertyValue, so the
// test fails even if that code was expected.
template <class F>
ErrorCode codeOf(F&& f) {
    try {
        f();
    } catch (const vb::Error& e) {
        return e.code();
    }
    ADD_FAILURE() << "no error raised";
    return ErrorCode::InvalidPropertyValue;
}

// The exact double that Val must give for the text; EXPECT_EQ allows no tolerance.
struct ValCase {
    const char* text;
    double value;
};

TEST(Val, ReadsTheLeadingNumber) {
    // Val skips blanks, tabs and line feeds anywhere in the number (" 2 5 . 5 0 " gives 25.5), but
    // not a leading carriage return ("\r12" gives 0). It stops at the first character that cannot
    // continue the number ("1,234.50" gives 1, "1d2" gives 1), and drops an exponent mark with no
    // digits ("2Ex" gives 2).
    const ValCase cases[] = {
        {"4.20  ", 4.2},  {"1,234.50", 1}, {"1A", 1},        {" 1 2", 12},
        {"", 0},          {"abc", 0},      {"  -3.5", -3.5}, {"- 3", -3},
        {"+7", 7},        {".5", 0.5},     {"5.", 5},        {"1.2.3", 1.2},
        {"1e3", 1000},    {"1E+2x", 100},  {"2E", 2},        {"2Ex", 2},
        {"1 e 2", 100},   {"\t\n42", 42},  {"$5", 0},        {"--1", 0},
        {".", 0},         {"-", 0},        {"12\r", 12},     {"\r12", 0},
        {"3-4", 3},       {"99.9", 99.9},  {"0.1", 0.1},     {"-.25", -0.25},
        {"1.5e-1", 0.15}, {"007", 7},      {"1d2", 1},       {" 2 5 . 5 0 ", 25.5},
    };
    // The text is quoted so that blanks show in a failure message.
    for (const auto& c : cases) EXPECT_EQ(vb::Val(c.text), c.value) << '"' << c.text << '"';
}

TEST(Val, NeverGivesANegativeZeroOrFails) {
    // A minus sign with zero or no digits gives +0, not -0.
    EXPECT_FALSE(std::signbit(vb::Val("-0")));
    EXPECT_FALSE(std::signbit(vb::Val("-")));
    // An out-of-range exponent gives an infinity or zero rather than raising an error.
    EXPECT_EQ(vb::Val("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(vb::Val("-1e400"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(vb::Val("1e-400"), 0.0);
    // The literal is split so that "\0" stays a NUL and does not run on into "\05". The 3-byte
    // string is '4', NUL, '5', and the NUL ends the number at 4.
    EXPECT_EQ(vb::Val(std::string("4\0"
                                  "5",
                                  3)),
              4);
}

// The whole text must be one number, with blanks only at its ends ("1 2" is refused). A number
// beyond the double range ("1e400") is also refused.
TEST(IsNumeric, TheWholeTextBlanksAroundAllowed) {
    const std::pair<const char*, bool> cases[] = {
        {" 72.4", true},  {"72.4 ", true}, {"\t3\t", true},  {"-5", true},   {"+.5", true},
        {"5.", true},     {"1e5", true},   {"1E-2", true},   {"", false},    {" ", false},
        {"1A", false},    {"1 2", false},  {".", false},     {"-", false},   {"1e", false},
        {"1,234", false}, {"$5", false},   {"1e400", false}, {"- 5", false}, {"1.2.3", false},
    };
    for (const auto& [text, numeric] : cases) EXPECT_EQ(vb::IsNumeric(text), numeric) << text;
}

// CDbl raises TypeMismatch for any text that IsNumeric would refuse, including the empty one. It
// raises Overflow for a number beyond the double range.
TEST(CDbl, ConvertsOnlyAWholeNumber) {
    EXPECT_EQ(vb::CDbl(" 72.4"), 72.4);
    EXPECT_EQ(vb::CDbl("-12.5 "), -12.5);
    EXPECT_EQ(vb::CDbl("3e2"), 300);
    EXPECT_FALSE(std::signbit(vb::CDbl("-0")));
    for (const char* bad : {"", "  ", "abc", "1A", "1,234", "12 3", "."})
        EXPECT_EQ(codeOf([&] { vb::CDbl(bad); }), ErrorCode::TypeMismatch) << bad;
    EXPECT_EQ(codeOf([] { vb::CDbl("1e400"); }), ErrorCode::Overflow);
}

// CInt rounds halves to even (2.5 gives 2, 3.5 gives 4). It raises Overflow when the rounded value
// leaves -32768..32767: 32767.5 rounds to 32768, and -32768.6 to -32769. NaN also raises Overflow.
TEST(CInt, RoundsHalvesToEvenAndRaisesOnOverflow) {
    const std::pair<double, int> cases[] = {
        {2.5, 2},           {3.5, 4},         {-2.5, -2},       {-3.5, -4},     {2.4, 2},
        {2.6, 3},           {0.5, 0},         {1.5, 2},         {32767, 32767}, {32767.4, 32767},
        {-32768.5, -32768}, {-32768, -32768}, {12.3 - 0.6, 12},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(vb::CInt(value), expected) << value;
    for (double bad : {32767.5, 40000.0, -32768.6, std::nan("")})
        EXPECT_EQ(codeOf([&] { vb::CInt(bad); }), ErrorCode::Overflow) << bad;
}

// The text is converted by CDbl first: "  12.5" becomes 12.5, which rounds to even as 12. "99999"
// converts but then overflows.
TEST(CInt, OfATextConvertsStrictlyFirst) {
    EXPECT_EQ(vb::CInt("  12.5"), 12);
    EXPECT_EQ(vb::CInt("13.5 "), 14);
    EXPECT_EQ(codeOf([] { vb::CInt("7x"); }), ErrorCode::TypeMismatch);
    EXPECT_EQ(codeOf([] { vb::CInt(""); }), ErrorCode::TypeMismatch);
    EXPECT_EQ(codeOf([] { vb::CInt("99999"); }), ErrorCode::Overflow);
}

TEST(CLng, RoundsHalvesToEvenInThirtyTwoBits) {
    EXPECT_EQ(vb::CLng(100000.5), 100000);
    EXPECT_EQ(vb::CLng(100001.5), 100002);
    // The value is written as -2147483647 - 1 so that the expected value is an int.
    EXPECT_EQ(vb::CLng(-2147483648.0), -2147483647 - 1);
    // 2147483647.5 rounds to the even 2147483648, one past the 32-bit range.
    EXPECT_EQ(codeOf([] { vb::CLng(2147483647.5); }), ErrorCode::Overflow);
}

// CStr gives at most 15 significant digits with trailing zeros dropped, so 12.4 - 12.2, a little
// over 0.2, prints as "0.200000000000001". It uses the exponent form from 1e15 up and below
// 0.0001, with at least two exponent digits. -0.0 prints as "0".
TEST(CStr, ShortestFormWithFifteenSignificantDigits) {
    const std::pair<double, const char*> cases[] = {
        {12.3 - 0.6, "11.7"},
        {12.4 - 12.2, "0.200000000000001"},
        {5.3 - 5.1, "0.2"},
        {12.2 - 12.1, "0.0999999999999996"},
        {12.3 - 12.2, "0.100000000000001"},
        {0.5, "0.5"},
        {-0.5, "-0.5"},
        {0, "0"},
        {-0.0, "0"},
        {100, "100"},
        {-42, "-42"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {123456789012345, "123456789012345"},
        {1e15, "1E+15"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {99.9, "99.9"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(vb::CStr(value), text) << text;
    // The long overload gives the plain integer text.
    EXPECT_EQ(vb::CStr(-42L), "-42");
    EXPECT_EQ(vb::CStr(7L), "7");
}

// Str puts a blank where a positive number's sign would be, and drops the zero before the point
// (-0.25 gives "-.25").
TEST(Str, LeadingBlankAndNoZeroBeforeThePoint) {
    const std::pair<double, const char*> cases[] = {
        {0.5, " .5"}, {28.75, " 28.75"}, {-3, "-3"},
        {0, " 0"},    {-0.25, "-.25"},   {12.4 - 12.2, " .200000000000001"},
        {10, " 10"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(vb::Str(value), text) << text;
}

// PrintNumber is the Str text followed by one more blank.
TEST(PrintNumber, BlankBeforeAndAfter) {
    EXPECT_EQ(vb::PrintNumber(0), " 0 ");
    EXPECT_EQ(vb::PrintNumber(12), " 12 ");
    EXPECT_EQ(vb::PrintNumber(-1.5), "-1.5 ");
    EXPECT_EQ(vb::PrintNumber(0.25), " .25 ");
}

}  // namespace
