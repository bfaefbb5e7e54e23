// The text of a numeric field worked out on its digits, compared with the text of its value
// converted as a number, for every short text made of digits, blanks, signs and points (and
// a few longer ones): the two must never differ, and a text that is not one number reads "".

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <string_view>
#include <system_error>

#include "data/DbfField.h"
#include "vb/Number.h"

namespace {

// What a bound box shows for numeric bytes, by converting the number: blanks and NULs around
// it dropped, then one optional sign, digits with at most one point (one digit at least),
// converted and written as the program writes a number; anything else reads "".
std::string byConversion(std::string_view raw) {
    const auto pad = [](char c) { return c == ' ' || c == '\0'; };
    while (!raw.empty() && pad(raw.front())) raw.remove_prefix(1);
    while (!raw.empty() && pad(raw.back())) raw.remove_suffix(1);
    std::string_view text = raw;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    int digits = 0;
    int points = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.')
            ++points;
        else
            return "";
    }
    if (digits == 0 || points > 1) return "";
    if (raw.front() == '+') raw.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(raw.data(), raw.data() + raw.size(), value);
    if (error != std::errc() || end != raw.data() + raw.size()) return "";
    if (value == 0) value = 0;
    return vb::CStr(value);
}

TEST(NumericFastPath, EveryShortTextReadsAsItsConvertedValue) {
    constexpr std::string_view kAlphabet(" -+0157.\0", 9);
    std::string raw;
    std::string out = "an earlier field's text, longer than any number";
    long compared = 0;
    for (std::size_t length = 0; length <= 5; ++length) {
        std::size_t combinations = 1;
        for (std::size_t k = 0; k < length; ++k) combinations *= kAlphabet.size();
        for (std::size_t n = 0; n < combinations; ++n) {
            raw.clear();
            for (std::size_t k = 0, rest = n; k < length; ++k, rest /= kAlphabet.size())
                raw += kAlphabet[rest % kAlphabet.size()];
            data::fieldTextInto('N', raw, out);
            ASSERT_EQ(out, byConversion(raw)) << '"' << raw << '"';
            ++compared;
        }
    }
    EXPECT_EQ(compared, 1 + 9 + 81 + 729 + 6561 + 59049);
}

TEST(NumericFastPath, LongerTextsReadAsTheirConvertedValues) {
    const char* const cases[] = {
        "    -0.0050",      "  -10.0500",  "000000012.5", "  -000.001",
        "-0.0001",          "0.00009",     "99999999.99", "123456789012.345",
        "1234567890123456", "-.0000001",   "  -1200.00",  "   -.5   ",
        "+000.000",         "   10000001", "0.0001000",   " 7.000000000000001",
    };
    std::string out;
    for (const char* raw : cases) {
        data::fieldTextInto('N', raw, out);
        EXPECT_EQ(out, byConversion(raw)) << '"' << raw << '"';
        data::fieldTextInto('F', raw, out);
        EXPECT_EQ(out, byConversion(raw)) << '"' << raw << '"';
    }
}

}  // namespace
