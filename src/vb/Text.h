#pragma once
// Text helpers with the old semantics. Texts are single-byte Windows-1252 strings; positions
// count from 1; comparisons are by character code.

#include <string>
#include <string_view>

namespace vb {

// Mid(text, start[, length]): start below 1 or a negative length raise InvalidCall; a start
// past the end gives the empty text.
std::string Mid(std::string_view text, long start);
std::string Mid(std::string_view text, long start, long length);
// Left/Right: a negative length raises InvalidCall; a length past the text gives it whole.
std::string Left(std::string_view text, long length);
std::string Right(std::string_view text, long length);
// Blanks (character 32 only) removed at both ends / the left / the right.
std::string Trim(std::string_view text);
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);
// The part of `text` that Trim gives, as a view into it (no copy).
std::string_view TrimmedView(std::string_view text);
// ASCII letters only change case; other bytes stay as they are.
std::string UCase(std::string_view text);
std::string LCase(std::string_view text);
long Len(std::string_view text);
// Space(n), String(n, c): n below 0 raises InvalidCall.
std::string Space(long count);
std::string String(long count, char c);
// InStr([start,] text, find): position of the first occurrence at or after start (1-based),
// 0 when none. A start below 1 raises InvalidCall. An empty find gives start (when start is
// within the text, else 0), as the old runtime did.
long InStr(std::string_view text, std::string_view find);
long InStr(long start, std::string_view text, std::string_view find);
// The text filled out with blanks on the right to `width` characters; a longer text stays
// whole (names brought to a column width).
std::string PadRight(std::string_view text, long width);
// The text right-aligned in `width` positions, as an "@" pattern of `width` "@" writes it for
// the card's tables and sheets: blanks on the left, a longer text whole, the empty text
// `width` blanks. (The fast form of Format(text, "@@@"), for code that aligns many texts.)
std::string AlignRight(std::string_view text, long width);
// Chr(code) for 0..255 (InvalidCall otherwise), Asc(text) the first byte (InvalidCall for
// the empty text).
std::string Chr(int code);
int Asc(std::string_view text);

// Whether a character is a decimal digit; whether it is a blank as the program's text files
// separate their words, a blank or a TAB.
inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
inline bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace vb
