// The text of a character field worked out several bytes at a time, compared with the text
// taken byte by byte (the bytes up to the first NUL, blanks at their end dropped), for every
// short field made of blanks, NULs, letters and bytes next to them in value, and for many
// longer ones: the two must never differ.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "data/DbfField.h"

namespace {

std::string byteByByte(std::string_view raw) {
    std::size_t length = 0;
    while (length < raw.size() && raw[length] != '\0') ++length;
    while (length > 0 && raw[length - 1] == ' ') --length;
    return std::string(raw.substr(0, length));
}

// Blank and NUL, the bytes next to them in value, a letter and bytes with the high bit set.
constexpr std::string_view kAlphabet(" \0\x01\x1F!A\x80\xA0\xFF", 9);

TEST(CharacterFastPath, EveryShortFieldReadsAsTakenByteByByte) {
    std::string raw;
    std::string out = "an earlier field's text, longer than the fields here";
    long compared = 0;
    for (std::size_t length = 0; length <= 6; ++length) {
        std::size_t combinations = 1;
        for (std::size_t k = 0; k < length; ++k) combinations *= kAlphabet.size();
        for (std::size_t n = 0; n < combinations; ++n) {
            raw.clear();
            for (std::size_t k = 0, rest = n; k < length; ++k, rest /= kAlphabet.size())
                raw += kAlphabet[rest % kAlphabet.size()];
            data::fieldTextInto('C', raw, out);
            ASSERT_EQ(out, byteByByte(raw)) << '"' << raw << '"';
            ++compared;
        }
    }
    EXPECT_EQ(compared, 1 + 9 + 81 + 729 + 6561 + 59049 + 531441);
}

TEST(CharacterFastPath, LongerFieldsReadAsTakenByteByByte) {
    // Fields of 7 to 40 bytes: mostly letters and blanks, with a NUL or another byte of the
    // alphabet here and there, drawn from a fixed sequence so that every run checks the same.
    std::uint32_t state = 12345;
    const auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return state >> 16;
    };
    std::string raw;
    std::string out;
    for (int n = 0; n < 200000; ++n) {
        const std::size_t length = 7 + next() % 34;
        raw.clear();
        for (std::size_t k = 0; k < length; ++k) {
            const std::uint32_t pick = next() % 16;
            raw += pick < 6 ? 'A' : pick < 12 ? ' ' : kAlphabet[next() % kAlphabet.size()];
        }
        // Half of them end in a run of blanks, as stored names mostly do.
        if (n % 2 == 0)
            for (std::size_t k = length - next() % length; k < length; ++k) raw[k] = ' ';
        data::fieldTextInto('C', raw, out);
        ASSERT_EQ(out, byteByByte(raw)) << '"' << raw << '"';
    }
}

TEST(CharacterFastPath, FieldsOfEveryLengthUpToSixtyFour) {
    std::string out;
    for (std::size_t length = 0; length <= 64; ++length) {
        for (std::size_t kept = 0; kept <= length; ++kept) {
            // `kept` letters, then blanks; then the same with a NUL after the letters.
            std::string raw(length, ' ');
            for (std::size_t k = 0; k < kept; ++k) raw[k] = static_cast<char>('A' + k % 26);
            data::fieldTextInto('C', raw, out);
            ASSERT_EQ(out, raw.substr(0, kept)) << length << ' ' << kept;
            if (kept < length) {
                raw[kept] = '\0';
                for (std::size_t k = kept + 1; k < length; ++k) raw[k] = 'Z';
                data::fieldTextInto('C', raw, out);
                ASSERT_EQ(out, raw.substr(0, kept)) << length << ' ' << kept << " NUL";
            }
        }
    }
}

}  // namespace
