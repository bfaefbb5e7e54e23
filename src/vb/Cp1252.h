#pragma once
// The program's texts are Windows-1252 bytes (its files, its tables, every caption and message).
// Bytes 0x00-0x7F and 0xA0-0xFF are the same code points in Unicode; 0x80-0x9F are
// Windows-1252's own letters and signs ("€", "‘", "™", ...). The five bytes that Windows-1252
// leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the same
// number, as Windows itself maps them, so that every byte survives a round trip.
//
// A text file the user saves may be UTF-8 instead: such a file's text is turned into
// Windows-1252 where the program shows it.

#include <string>
#include <string_view>

namespace vb {

// The Unicode code point of a Windows-1252 byte.
char32_t Cp1252CodePoint(unsigned char byte);

// The Windows-1252 byte of a Unicode code point; "?" for a character Windows-1252 cannot hold.
char Cp1252Byte(char32_t codePoint);

// Whether the bytes are valid UTF-8: every character in its shortest form, no surrogate, none
// beyond U+10FFFF. Text of ASCII alone is.
bool IsValidUtf8(std::string_view bytes);

// UTF-8 text (valid, see IsValidUtf8) as Windows-1252 bytes, each character that Windows-1252
// cannot hold written "?".
std::string Utf8AsCp1252(std::string_view bytes);

}  // namespace vb
