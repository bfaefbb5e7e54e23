// UTF-8 text as the program's Windows-1252: which bytes are valid UTF-8, and how each character
// of it is written in the code page.

#include <gtest/gtest.h>

#include <string>

#include "vb/Cp1252.h"

namespace {

TEST(Utf8, ValidTextIsKnownFromBytesOfAnotherCodePage) {
    const struct {
        std::string bytes;
        bool valid;
    } cases[] = {
        {"", true},
        {"RACE: 3   Pace", true},
        {"Caf\xC3\xA9", true},        // é
        {"\xE2\x80\xA0", true},       // †
        {"\xF0\x9F\x90\x8E", true},   // a horse, beyond the basic plane
        {"Caf\xE9", false},           // Windows-1252's é
        {"JOS\xC9\xA0\xA0", false},   // É and two non-breaking spaces of Windows-1252
        {"\xA0", false},              // a lone continuation byte
        {"\xC3", false},              // cut inside a character
        {"\xC0\xA0", false},          // a blank in more bytes than it needs
        {"\xED\xA0\x80", false},      // a surrogate half
        {"\xF4\x90\x80\x80", false},  // beyond U+10FFFF
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::IsValidUtf8(c.bytes), c.valid) << testing::PrintToString(c.bytes);
}

TEST(Utf8, EachCharacterIsWrittenAsTheCodePageWritesIt) {
    EXPECT_EQ(vb::Utf8AsCp1252("Caf\xC3\xA0 \xE2\x80\xA0 \xE2\x82\xAC 5\xC2\xBA"),
              "Caf\xE0 \x86 \x80 5\xBA");
    // A character the code page lacks.
    EXPECT_EQ(vb::Utf8AsCp1252("\xCE\xA9 \xF0\x9F\x90\x8E"), "? ?");
    // Every byte of the code page, written as UTF-8, comes back as itself.
    for (int b = 1; b < 256; ++b) {
        const char32_t point = vb::Cp1252CodePoint(static_cast<unsigned char>(b));
        std::string utf8;
        if (point < 0x80) {
            utf8 += static_cast<char>(point);
        } else if (point < 0x800) {
            utf8 += static_cast<char>(0xC0 | (point >> 6));
            utf8 += static_cast<char>(0x80 | (point & 0x3F));
        } else {
            utf8 += static_cast<char>(0xE0 | (point >> 12));
            utf8 += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (point & 0x3F));
        }
        EXPECT_EQ(vb::Utf8AsCp1252(utf8), std::string(1, static_cast<char>(b))) << b;
    }
}

}  // namespace
