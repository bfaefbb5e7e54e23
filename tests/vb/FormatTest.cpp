// Format with number patterns ("#", "0", ".", "%", literals) and "@" text patterns.

#include <gtest/gtest.h>

#include <string>

#include "vb/Format.h"

namespace {

using vb::EmptyAt;

struct NumberCase {
    double value;
    const char* pattern;
    const char* expected;
};

// Each mismatch reports the value and the pattern it went through.
void expectAll(std::initializer_list<NumberCase> cases) {
    for (const auto& c : cases)
        EXPECT_EQ(vb::Format(c.value, c.pattern), c.expected)
            << c.value << " through \"" << c.pattern << '"';
}

// "#" before the point is optional, so a zero whole part writes nothing (0.5 becomes ".5", and 0
// through "###" becomes empty), while digits after the point are forced. A whole part is never
// cut: 123456789 comes out in full through "###".
TEST(FormatNumber, OptionalAndForcedDigits) {
    expectAll({
        {8.5, "##.0", "8.5"},
        {0.5, "##.0", ".5"},
        {12, "##.0", "12.0"},
        {0, "######.00", ".00"},
        {0, "###", ""},
        {1234.5, "######.00", "1234.50"},
        {123456789, "###", "123456789"},  // more digits than "#" are never cut
        {33.3, "###", "33"},
        {100, "###", "100"},
        {0.04, "##.0", ".0"},
        {0.2, "0.00", "0.20"},
        {0, "0.00", "0.00"},
        {1234.567, "####.#0", "1234.57"},
        {12.3 - 0.6, "##.0", "11.7"},
        {16.666666666666668, "##.0", "16.7"},
        {1e20, "###", "100000000000000000000"},
        {0.000123, "##.0", ".0"},
    });
}

TEST(FormatNumber, ZeroBeforeOptionalDigitsForcesThem) {
    // "0#" writes a month or day with two digits.
    expectAll({{5, "0#", "05"}, {12, "0#", "12"}, {0, "0#", "00"}, {123, "0#", "123"}});
}

// Rounding works on the decimal form: 1.005, stored just below, still gives 1.01. A carry can add
// a whole digit, as when 99.96 becomes 100.0.
TEST(FormatNumber, RoundsTheDecimalFormHalfAwayFromZero) {
    expectAll({
        {72.45, "###.0", "72.5"},
        {74.25, "###.0", "74.3"},
        {0.125, "##.#0", ".13"},
        {0.285, "##.#0", ".29"},  // binary form just below .285
        {1.005, "0.00", "1.01"},  // binary form just below 1.005
        {2.675, "0.00", "2.68"},  // binary form just below 2.675
        {2.5, "###", "3"},
        {-2.5, "###", "-3"},
        {0.5, "###", "1"},
        {0.4, "###", ""},
        {9.96, "##.0", "10.0"},
        {99.96, "##.0", "100.0"},
        {0.96, "##.0", "1.0"},
        {-8.5, "##.0", "-8.5"},
        {-74.25, "###.0", "-74.3"},
    });
}

TEST(FormatNumber, NegativeThatRoundsToZeroHasNoSign) {
    expectAll({
        {-0.04, "##.0", ".0"},
        {-0.001, "0.00", "0.00"},
        {0.3 - 0.1 - 0.2, "######.00", ".00"},  // a sum that should be 0 lands just below it
        {-0.4, "###", ""},
        {-0.05, "##.0", "-.1"},
    });
}

// 0.0725 becomes 7.25 in decimal and rounds half away from zero to 7.3.
TEST(FormatNumber, PercentMultipliesByAHundred) {
    expectAll({
        {0.253, "###.0%", "25.3%"},
        {0, "###.0%", ".0%"},
        {-0.25, "###.0%", "-25.0%"},
        {1.5, "###.0%", "150.0%"},
        {0, "##.0%", ".0%"},
        {1, "##.0%", "100.0%"},
        {0.0725, "##.0%", "7.3%"},  // 7.249999999999999 after the product, 7.25 in decimal
    });
}

// Through ".###", 0.0004 rounds to no digits and leaves "." alone, and 0.9996 carries into a whole
// digit, giving "1.".
TEST(FormatNumber, DriverRatingPatterns) {
    // ".###" drops trailing zeros; "#.#00" always writes three decimals.
    expectAll({
        {0.35, ".###", ".35"},
        {0.3504, ".###", ".35"},
        {0.3456, ".###", ".346"},
        {0.0005, ".###", ".001"},
        {0.0004, ".###", "."},
        {0, ".###", "."},
        {1.5, ".###", "1.5"},  // whole digits are written although the pattern has no "#"
        {0.9996, ".###", "1."},
        {0.35, "#.#00", ".350"},
        {0.3456, "#.#00", ".346"},
        {1, "#.#00", "1.000"},
        {0, "#.#00", ".000"},
        {8.5, "##.#0", "8.50"},
        {0.1, "##.#0", ".10"},
    });
}

// The minus sign goes ahead of the pattern's leading literal blank, so -5 gives "- 5.00  ". Quoted
// text and a character after a backslash are written as they stand.
TEST(FormatNumber, LiteralCharactersStayInPlace) {
    // A win price of 4.20 times six: a blank, 25.20 and two blanks.
    expectAll({
        {6 * 4.20, " ###.00  ", " 25.20  "},
        {4.2, " ###.00  ", " 4.20  "},
        {-5, " ###.00  ", "- 5.00  "},
        {7, "\"No.\"##", "No.7"},
        {7, "\\###", "#7"},
    });
}

// 12.4 - 12.2 is stored as 0.2000000000000010…, and its 15 significant digits give
// 0.200000000000001.
TEST(FormatNumber, EmptyPatternWritesTheShortestForm) {
    EXPECT_EQ(vb::Format(12.4 - 12.2, ""), "0.200000000000001");
}

// Text is read as a number after the blanks around it are dropped, then formatted like a double.
TEST(FormatText, NumericTextIsFormattedAsItsNumber) {
    EXPECT_EQ(vb::Format(" 72.4", "##.0"), "72.4");
    EXPECT_EQ(vb::Format("72.45 ", "###.0"), "72.5");
    EXPECT_EQ(vb::Format(" 5", "0#"), "05");
    EXPECT_EQ(vb::Format("0.35", ".###"), ".35");
    EXPECT_EQ(vb::Format(" .35", "#.#00"), ".350");
    EXPECT_EQ(vb::Format("-.25", "###.0%"), "-25.0%");
}

// Text that is not a number, empty text included, comes back unchanged whatever EmptyAt says.
TEST(FormatText, OtherTextPassesANumberPatternUnchanged) {
    for (const char* text : {"", " ", "abc", "1A", "1,234.50", "99.9x", "--"}) {
        EXPECT_EQ(vb::Format(text, "##.0"), text);
        EXPECT_EQ(vb::Format(text, "######.00", EmptyAt::Nothing), text);
    }
}

struct TextCase {
    const char* text;
    const char* pattern;
    EmptyAt empty;
    const char* expected;
};

// With "@" patterns, shorter text is padded on the left and longer text is kept whole. Literals
// such as "%" and blanks stay where they are. Empty text fills the whole pattern under Blanks and
// gives "" under Nothing, even when the pattern has a "%".
TEST(FormatText, AtPatternsRightAlign) {
    const TextCase cases[] = {
        {"5", "@@@", EmptyAt::Blanks, "  5"},
        {"12345", "@@@", EmptyAt::Blanks, "12345"},
        {"abc", "@@@", EmptyAt::Blanks, "abc"},
        {"", "@@@", EmptyAt::Blanks, "   "},
        {"", "@@@", EmptyAt::Nothing, ""},
        {"5", "@@@", EmptyAt::Nothing, "  5"},
        {"ab", "@@@@%", EmptyAt::Blanks, "  ab%"},
        {"abcdef", "@@@@%", EmptyAt::Nothing, "abcdef%"},
        {"", "@@@@%", EmptyAt::Nothing, ""},
        {"", "@@@@%", EmptyAt::Blanks, "    %"},
        {"33", "@@@%", EmptyAt::Nothing, " 33%"},
        {"Smith, J", "@@@@@@@@@@@@@@@ ", EmptyAt::Blanks, "       Smith, J "},
        {"abc", " @@@@", EmptyAt::Nothing, "  abc"},
        {"12", "@", EmptyAt::Blanks, "12"},
        {"", "@", EmptyAt::Blanks, " "},
        {" .35", "@@@@@", EmptyAt::Blanks, "  .35"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::Format(c.text, c.pattern, c.empty), c.expected)
            << '"' << c.text << "\" through \"" << c.pattern << '"';
}

// A number through an "@" pattern keeps its leading zero (0.5 gives "0.5"), unlike a number
// pattern.
TEST(FormatText, NumberThroughAnAtPatternUsesItsShortestForm) {
    EXPECT_EQ(vb::Format(7.5, "@@@@"), " 7.5");
    EXPECT_EQ(vb::Format(0.5, "@@@@"), " 0.5");
}

TEST(FormatText, DriverRatingChain) {
    // The driver table's rating as the ratings list shows it (".###" right-aligned in four)
    // and as the entries carry it ("#.#00" then "@@@@@").
    const std::string listed = vb::Format(vb::Format("0.350", ".###"), "@@@@");
    EXPECT_EQ(listed, " .35");
    EXPECT_EQ(vb::Format(vb::Format(listed, "#.#00"), "@@@@@"), " .350");
    const std::string strong = vb::Format(vb::Format("0.4567", ".###"), "@@@@");
    EXPECT_EQ(strong, ".457");
    EXPECT_EQ(vb::Format(vb::Format(strong, "#.#00"), "@@@@@"), " .457");
    // The empty rating of a driver slot never read passes both number patterns unchanged.
    EXPECT_EQ(vb::Format(vb::Format("", "#.#00"), "@@@@@"), "     ");
}

}  // namespace
