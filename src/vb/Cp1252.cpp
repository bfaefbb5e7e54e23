/*
 * Converts between Windows-1252 bytes and Unicode code points and reads UTF-8 text. One 32-entry
 * table serves both directions: Cp1252CodePoint indexes it and Cp1252Byte searches it.
 * utf8Character decodes one character and rejects truncated, overlong, surrogate and out-of-range
 * forms. IsValidUtf8 and Utf8AsCp1252 both walk the text through utf8Character, and the latter
 * copies any byte that does not decode unchanged.
 */
#include "vb/Cp1252.h"

#include <array>
#include <cstddef>

namespace vb {

namespace {

// Code points of bytes 0x80-0x9F.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

bool isContinuation(unsigned char byte) {
    // Continuation bytes have top bits 10; for example 0xBF & 0xC0 == 0x80.
    return (byte & 0xC0) == 0x80;
}

// The length of the UTF-8 character at `at` and its code point; 0 when no valid character
// begins there.
std::size_t utf8Character(std::string_view bytes, std::size_t at, char32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    std::size_t length = 0;
    // `least` is the smallest code point that needs this many bytes, so a smaller result is an
    // overlong form. For example, 0xC0 0x80 decodes to 0, which is below 0x80, and is rejected.
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
        least = 0x10000;
    } else {
        // A stray continuation byte (0x80-0xBF) or a byte 0xF8-0xFF cannot begin a character.
        return 0;
    }
    // A character cut short by the end of the text is rejected before any byte past the end is
    // read.
    if (at + length > bytes.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(bytes[at + k]);
        if (!isContinuation(byte)) return 0;
        // Each continuation byte adds six bits. For example, 0xC3 0xA9 gives (0x03 << 6) | 0x29 =
        // 0xE9.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    // The shortest form only, no surrogate halves, nothing beyond the last code point.
    if (codePoint < least || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF)
        return 0;
    return length;
}

}  // namespace

char32_t Cp1252CodePoint(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char32_t{byte};
}

char Cp1252Byte(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<char>(codePoint);
    // Code points from 0x80 to 0x9F that are absent from the table, such as 0x80, also end at '?'.
    for (std::size_t k = 0; k < kHighControls.size(); ++k)
        if (kHighControls[k] == codePoint) return static_cast<char>(0x80 + k);
    return '?';
}

bool IsValidUtf8(std::string_view bytes) {
    char32_t codePoint = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        // ASCII runs need no decoding.
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            ++at;
            continue;
        }
        const std::size_t length = utf8Character(bytes, at, codePoint);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::string Utf8AsCp1252(std::string_view bytes) {
    std::string text;
    // The output is never longer than the input, because each decoded character and each copied
    // byte yields exactly one byte.
    text.reserve(bytes.size());
    char32_t codePoint = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = utf8Character(bytes, at, codePoint);
        if (length == 0) {  // not UTF-8 after all: the byte as it is
            // Copying one byte keeps the walk in step. For example, a lone 0xE9 comes out as 0xE9
            // and decoding resumes at the next byte.
            text += bytes[at++];
            continue;
        }
        text += Cp1252Byte(codePoint);
        at += length;
    }
    return text;
}

}  // namespace vb
