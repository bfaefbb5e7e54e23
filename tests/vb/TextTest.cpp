// Text helpers: positions from 1, the old argument errors, comparison by character code.

#include <gtest/gtest.h>

#include <string>

#include "vb/Error.h"
#include "vb/Format.h"
#include "vb/Text.h"
#include "vb/Variant.h"

namespace {

using vb::ErrorCode;

// codeOf returns the code of the vb::Error that f raises. If f raises nothing, it records a
// failure and returns InvalidPropertyValue, which none of the calls here expect.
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

// The start counts from 1, and the length is cut at the end of the text: Mid("Hello", 4, 10) takes
// 'l' and 'o'. A start one past the end, like 6 for "Hello", gives "". Without a length, the rest
// of the text is taken.
TEST(Mid, TakesFromAOneBasedStart) {
    EXPECT_EQ(vb::Mid("Hello", 2, 3), "ell");
    EXPECT_EQ(vb::Mid("Hello", 2), "ello");
    EXPECT_EQ(vb::Mid("Hello", 1), "Hello");
    EXPECT_EQ(vb::Mid("Hello", 5), "o");
    EXPECT_EQ(vb::Mid("Hello", 6), "");
    EXPECT_EQ(vb::Mid("Hello", 10, 2), "");
    EXPECT_EQ(vb::Mid("Hello", 4, 10), "lo");
    EXPECT_EQ(vb::Mid("Hello", 1, 0), "");
    EXPECT_EQ(vb::Mid("", 1, 3), "");
}

// A start below 1 or a negative length raises InvalidCall, even for empty text. A length of 0 is
// allowed and gives "".
TEST(Mid, StartBelowOneOrNegativeLengthRaise) {
    EXPECT_EQ(codeOf([] { vb::Mid("Hello", 0); }), ErrorCode::InvalidCall);
    EXPECT_EQ(codeOf([] { vb::Mid("Hello", -1, 2); }), ErrorCode::InvalidCall);
    EXPECT_EQ(codeOf([] { vb::Mid("Hello", 0, 2); }), ErrorCode::InvalidCall);
    EXPECT_EQ(codeOf([] { vb::Mid("Hello", 1, -1); }), ErrorCode::InvalidCall);
    EXPECT_EQ(codeOf([] { vb::Mid("", 0); }), ErrorCode::InvalidCall);
}

// Lengths past the text give the whole text, and 0 gives "". Only a negative length raises.
TEST(LeftRight, LengthsPastTheTextGiveItWhole) {
    EXPECT_EQ(vb::Left("Hello", 2), "He");
    EXPECT_EQ(vb::Left("Hello", 10), "Hello");
    EXPECT_EQ(vb::Left("Hello", 0), "");
    EXPECT_EQ(vb::Right("Hello", 2), "lo");
    EXPECT_EQ(vb::Right("Hello", 5), "Hello");
    EXPECT_EQ(vb::Right("Hello", 9), "Hello");
    EXPECT_EQ(vb::Right("Hello", 0), "");
    EXPECT_EQ(codeOf([] { vb::Left("Hello", -1); }), ErrorCode::InvalidCall);
    EXPECT_EQ(codeOf([] { vb::Right("Hello", -1); }), ErrorCode::InvalidCall);
}

// Only the space character counts as a blank. Tabs, CR and LF stay, even at the ends.
TEST(Trim, RemovesBlanksOnly) {
    EXPECT_EQ(vb::Trim("  a b  "), "a b");
    EXPECT_EQ(vb::Trim("\ta\t "), "\ta\t");
    EXPECT_EQ(vb::Trim("   "), "");
    EXPECT_EQ(vb::Trim(""), "");
    EXPECT_EQ(vb::LTrim("  a "), "a ");
    EXPECT_EQ(vb::RTrim(" a  "), " a");
    EXPECT_EQ(vb::RTrim("a\r\n "), "a\r\n");
}

// Only a to z and A to Z change case. Bytes above 127, like 0xe9 and 0xc9, stay as they are.
TEST(Case, ChangesAsciiLettersOnly) {
    EXPECT_EQ(vb::UCase("abc Zz 1,\xe9"), "ABC ZZ 1,\xe9");
    EXPECT_EQ(vb::LCase("ABC zZ 1,\xc9"), "abc zz 1,\xc9");
}

// The name has 25 characters, so the padding is 20 - 25 = -5, and Space(-5) raises.
TEST(SpaceString, CountsMustNotBeNegative) {
    EXPECT_EQ(vb::Space(3), "   ");
    EXPECT_EQ(vb::Space(0), "");
    EXPECT_EQ(vb::String(4, '-'), "----");
    EXPECT_EQ(vb::Len("abc"), 3);
    EXPECT_EQ(vb::Len(""), 0);
    // A driver name longer than its column makes the padding negative: the statement fails.
    EXPECT_EQ(codeOf([] { vb::Space(20 - vb::Len("A NAME LONGER THAN TWENTY")); }),
              ErrorCode::InvalidCall);
    EXPECT_EQ(codeOf([] { vb::String(-2, 'x'); }), ErrorCode::InvalidCall);
}

// The result is a one-based position, or 0 when nothing is found. From 4, the second "c" at 6 is
// found. Matching is case-sensitive. An empty search text is found at the start when the start is
// within the text (1, 3), but not past it (4), and never in an empty text.
TEST(InStr, FindsFromAOneBasedStart) {
    EXPECT_EQ(vb::InStr("abcabc", "c"), 3);
    EXPECT_EQ(vb::InStr(4, "abcabc", "c"), 6);
    EXPECT_EQ(vb::InStr(6, "abcabc", "c"), 6);
    EXPECT_EQ(vb::InStr(7, "abcabc", "c"), 0);
    EXPECT_EQ(vb::InStr("abcabc", "ca"), 3);
    EXPECT_EQ(vb::InStr("abc", "C"), 0);
    EXPECT_EQ(vb::InStr("abc", "abcd"), 0);
    EXPECT_EQ(vb::InStr("abc", ""), 1);
    EXPECT_EQ(vb::InStr(3, "abc", ""), 3);
    EXPECT_EQ(vb::InStr(4, "abc", ""), 0);
    EXPECT_EQ(vb::InStr("", ""), 0);
    EXPECT_EQ(codeOf([] { vb::InStr(0, "abc", "a"); }), ErrorCode::InvalidCall);
}

// Chr takes 0 to 255 and gives one byte. Asc reads the first byte as unsigned, so 0xe9 gives 233.
// An empty text raises.
TEST(ChrAsc, SingleBytes) {
    EXPECT_EQ(vb::Chr(65), "A");
    EXPECT_EQ(vb::Chr(233), "\xe9");
    EXPECT_EQ(vb::Chr(0), std::string(1, '\0'));
    EXPECT_EQ(vb::Asc("A"), 65);
    EXPECT_EQ(vb::Asc("\xe9t\xe9"), 233);
    EXPECT_EQ(codeOf([] { vb::Chr(256); }), ErrorCode::InvalidCall);
    EXPECT_EQ(codeOf([] { vb::Chr(-1); }), ErrorCode::InvalidCall);
    EXPECT_EQ(codeOf([] { vb::Asc(""); }), ErrorCode::InvalidCall);
}

// Each pair of neighbours is checked, and the index in the message shows which pair broke the
// order.
TEST(Compare, ByCharacterCode) {
    // Blank below digits below capitals below small letters below the accented letters.
    const vb::Variant ordered[] = {" ", "1", "A", "Z", "a", "z", "\xe9"};
    for (std::size_t i = 0; i + 1 < std::size(ordered); ++i)
        EXPECT_LT(ordered[i], ordered[i + 1]) << i;
    EXPECT_LT(vb::Variant("ab"), vb::Variant("abc"));  // the text that runs out first is smaller
    EXPECT_NE(vb::Variant("a"), vb::Variant("A"));
    EXPECT_NE(vb::Variant("a "), vb::Variant("a"));
}

}  // namespace

namespace {

// Filling out and right-aligning in a width: shorter texts get blanks, longer ones stay whole.
TEST(TextWidth, PadsOnTheRightAndAlignsOnTheRight) {
    // A text with its width, and the expected results from PadRight and AlignRight.
    struct Case {
        const char* text;
        long width;
        const char* padded;
        const char* aligned;
    };
    const Case cases[] = {
        {"SKY", 5, "SKY  ", "  SKY"},
        {"", 3, "   ", "   "},
        {"LONGNAME", 4, "LONGNAME", "LONGNAME"},
        {"AB", 2, "AB", "AB"},
        {"X", 0, "X", "X"},
    };
    // PadRight puts blanks after the text and AlignRight puts them before it. A text as long as
    // the width or longer, or a width of 0, comes back as it is.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(vb::PadRight(c.text, c.width), c.padded);
        EXPECT_EQ(vb::AlignRight(c.text, c.width), c.aligned);
        // The same as an "@" pattern of that many "@" (for widths of at least one).
        if (c.width > 0) {
            EXPECT_EQ(vb::AlignRight(c.text, c.width),
                      vb::Format(c.text, std::string(static_cast<std::size_t>(c.width), '@')));
        }
    }
}

}  // namespace
