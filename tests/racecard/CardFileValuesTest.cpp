// One value of the race-card file and the past-line archive: how each kind is written and read
// back, and how the joined race label and distance are split again.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "racecard/CardFileValues.h"

namespace {

using racecard::integerLine;
using racecard::readInto;
using racecard::splitLabelDistance;
using racecard::textLine;
using racecard::variantLine;

// textLine wraps the text in double quotes and keeps its leading and trailing blanks and inner
// commas, so they can be told apart from the separators of the line; an empty text still writes
// two quotes.
TEST(CardFileValues, TextsAreQuotedWithTheirBlanksAndCommas) {
    EXPECT_EQ(textLine(""), "\"\"");
    EXPECT_EQ(textLine(" 72.5 "), "\" 72.5 \"");
    EXPECT_EQ(textLine("N/W 2 PM, L5"), "\"N/W 2 PM, L5\"");
}

// A line break becomes blanks: "\r\n" gives two and a lone "\n" or "\r" one each, so
// "A\r\nB\nC\rD" is written as "A  B C D" and the value stays on a single line.
TEST(CardFileValues, AQuoteIsWrittenAsTwoSingleQuotesAndALineBreakAsABlank) {
    EXPECT_EQ(textLine("THE \"BIG\" ONE"), "\"THE ''BIG'' ONE\"");
    EXPECT_EQ(textLine("A\r\nB\nC\rD"), "\"A  B C D\"");
}

// An unset Variant writes an empty line but an empty text writes two quotes, so reading back tells
// the two apart.
TEST(CardFileValues, ATextOrNumberValueHoldingNothingIsAnEmptyLine) {
    EXPECT_EQ(variantLine(vb::Variant()), "");
    EXPECT_EQ(variantLine(vb::Variant("")), "\"\"");
    EXPECT_EQ(variantLine(vb::Variant("SKY BOLT")), "\"SKY BOLT\"");
}

// Integers carry no quotes, and a negative one keeps its minus sign.
TEST(CardFileValues, IntegersAreBareDigits) {
    EXPECT_EQ(integerLine(3), "3");
    EXPECT_EQ(integerLine(0), "0");
    EXPECT_EQ(integerLine(-12), "-12");
}

// A quoted value runs to the next quote, or to the end of the line if none closes it. An unquoted
// one runs up to the first comma, with trailing blanks dropped. The earlier "before" is replaced
// in every case, even by an empty line.
TEST(CardFileValues, ATextFieldTakesTheQuotedValueOrTheLineUpToItsFirstComma) {
    struct Case {
        const char* line;
        const char* text;
    };
    const Case cases[] = {
        {"\"N/W 2 PM, L5\"", "N/W 2 PM, L5"},  // commas and blanks kept inside quotes
        {"\"THE \"BIG\" ONE\"", "THE "},       // an old file's inner quote ends the value
        {"\"OPEN", "OPEN"},                    // no closing quote: the rest of the line
        {"  \"X\"", "X"},                      // blanks before the quote
        {"\"\"", ""},
        {"", ""},
        {"12.5", "12.5"},
        {"A,B", "A"},
        {"7  ", "7"},
    };
    for (const Case& c : cases) {
        std::string field = "before";
        readInto(c.line, field);
        EXPECT_EQ(field, c.text) << c.line;
    }
}

// An empty line leaves the Variant unset again, the reverse of what variantLine writes, while a
// quoted empty line gives a set, empty text.
TEST(CardFileValues, ATextOrNumberFieldHoldsNothingAfterAnEmptyLine) {
    vb::Variant field("before");
    readInto("", field);
    EXPECT_TRUE(field.isUnset());
    readInto("\"\"", field);
    EXPECT_FALSE(field.isUnset());
    EXPECT_EQ(field, "");
    readInto("5", field);
    EXPECT_EQ(field, "5");
    readInto("\"SKY, BOLT\"", field);
    EXPECT_EQ(field, "SKY, BOLT");
}

// The field starts at 9 in every case. "2.5" still gives 2 and a quoted "6" gives 6, but "ABC",
// "3X" and "40000", which lies outside int16_t, leave the 9.
TEST(CardFileValues, AnIntegerFieldKeepsItsValueWhenTheLineHoldsNoNumber) {
    struct Case {
        const char* line;
        std::int16_t expected;
    };
    const Case cases[] = {
        {"3", 3},   {"", 0},    {"-4", -4},   {"\"6\"", 6},
        {"2.5", 2}, {"ABC", 9}, {"40000", 9}, {"3X", 9},
    };
    for (const Case& c : cases) {
        std::int16_t field = 9;
        readInto(c.line, field);
        EXPECT_EQ(field, c.expected) << c.line;
    }
}

// An empty split means the joined text cannot be divided into a label and a distance.
struct SplitCase {
    const char* joined;
    std::optional<std::pair<std::string, std::string>> split;
};

// Every text here divides by the strict rule. The notes mark where the old table alone would
// differ, as it does for "11 1/8", which it reads as 1 and 1/8.
TEST(CardFileValues, TheLabelAndDistanceSplitByTheStrictRuleFirst) {
    const SplitCase cases[] = {
        {"11", std::pair{"1", "1"}},
        {"101", std::pair{"10", "1"}},
        {"1A1", std::pair{"1A", "1"}},
        {"11 1/8", std::pair{"1", "1 1/8"}},  // the old table gave 1 and 1/8
        {"111 1/16", std::pair{"11", "1 1/16"}},
        {"35/8", std::pair{"3", "5/8"}},
        {"123/4", std::pair{"12", "3/4"}},
        {"12A1", std::pair{"12A", "1"}},  // the old table left it unchanged
        {"11.0625", std::pair{"1", "1.0625"}},
        {"230.875", std::pair{"23", "0.875"}},
        {"2B2", std::pair{"2B", "2"}},
    };
    for (const SplitCase& c : cases) {
        const auto split = splitLabelDistance(c.joined);
        // ASSERT stops at a failed split, so the optional is never dereferenced while empty.
        ASSERT_TRUE(split.has_value()) << c.joined;
        EXPECT_EQ(split->label, c.split->first) << c.joined;
        EXPECT_EQ(split->distance, c.split->second) << c.joined;
    }
}

// These are texts the strict rule cannot divide. Too short, too long, or with its first "/" before
// position 5, the text gets no split at all.
TEST(CardFileValues, TheLabelAndDistanceFallBackToTheOldTable) {
    const SplitCase cases[] = {
        {"1A", std::pair{"1A", "A"}},           // second character "A"
        {"X9", std::pair{"X", "9"}},            // two characters
        {"XY9", std::pair{"XY", "9"}},          // three characters
        {"XY C/D", std::pair{"X", "C/D"}},      // first "/" at 5: seven from position 4
        {"XY CD/EF", std::pair{"XY", "D/EF"}},  // first "/" at 6: up to 8 from position 5
        {"", std::nullopt},
        {"5", std::nullopt},
        {"XYZW", std::nullopt},
        {"XYZWV", std::nullopt},
        {"XY/ZWV", std::nullopt},  // "/" before position 5
        {"XYZWVU", std::nullopt},  // no "/"
    };
    for (const SplitCase& c : cases) {
        const auto split = splitLabelDistance(c.joined);
        // The label and distance are compared only when both sides hold a split; continue skips
        // the empty cases.
        ASSERT_EQ(split.has_value(), c.split.has_value()) << c.joined;
        if (!split) continue;
        EXPECT_EQ(split->label, c.split->first) << c.joined;
        EXPECT_EQ(split->distance, c.split->second) << c.joined;
    }
}

}  // namespace
