/*
 * Implements the 1-based text helpers over std::string_view, each returning a fresh std::string,
 * apart from TrimmedView, which returns a view into its argument. Every argument that could go
 * below its range is tested first and raises InvalidCall through raise before any index
 * arithmetic. Only then is a count turned into std::size_t, so the unsigned sizes never see a
 * negative value. Trim is built on TrimmedView, Space on String, and the two-argument InStr on the
 * three-argument form, so each rule is kept in one place.
 */
#include "vb/Text.h"

#include <cstddef>

#include "vb/Error.h"

namespace vb {

namespace {

// Every caller has already rejected values below 0 (or below 1 for a start), so this cast never
// wraps a negative number into a huge size.
std::size_t toSize(long n) {
    return static_cast<std::size_t>(n);
}

}  // namespace

std::string Mid(std::string_view text, long start) {
    if (start < 1) raise(ErrorCode::InvalidCall, "Mid start below 1");
    // A start more than one past the end would make substr throw std::out_of_range, so any start
    // past the text returns early. For example, "abc" with start 3 gives "c", and start 4 gives
    // "".
    if (toSize(start) > text.size()) return {};
    return std::string(text.substr(toSize(start) - 1));
}

std::string Mid(std::string_view text, long start, long length) {
    if (start < 1) raise(ErrorCode::InvalidCall, "Mid start below 1");
    if (length < 0) raise(ErrorCode::InvalidCall, "Mid with a negative length");
    if (toSize(start) > text.size()) return {};
    // substr clamps the count to what is left, so "abcdef" with start 5 and length 10 gives "ef".
    return std::string(text.substr(toSize(start) - 1, toSize(length)));
}

std::string Left(std::string_view text, long length) {
    if (length < 0) raise(ErrorCode::InvalidCall, "Left with a negative length");
    return std::string(text.substr(0, toSize(length)));
}

std::string Right(std::string_view text, long length) {
    if (length < 0) raise(ErrorCode::InvalidCall, "Right with a negative length");
    // This early return keeps size - length from wrapping below zero: "abc" with length 5 comes
    // back whole.
    if (toSize(length) >= text.size()) return std::string(text);
    return std::string(text.substr(text.size() - toSize(length)));
}

std::string LTrim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first));
}

std::string RTrim(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    if (last == std::string_view::npos) return {};
    return std::string(text.substr(0, last + 1));
}

std::string_view TrimmedView(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    // A first non-blank was found, so find_last_not_of cannot be npos here. For "  ab ", first is
    // 2 and last is 3, which gives substr(2, 2) = "ab".
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Trim(std::string_view text) {
    return std::string(TrimmedView(text));
}

std::string UCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string LCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

long Len(std::string_view text) {
    return static_cast<long>(text.size());
}

std::string PadRight(std::string_view text, long width) {
    std::string padded(text);
    // The comparison is done in long so that a negative width adds nothing. The cast to size_t
    // comes only after width is known to be larger, so "ab" with width 5 gets three blanks.
    if (static_cast<long>(padded.size()) < width)
        padded.append(static_cast<std::size_t>(width) - padded.size(), ' ');
    return padded;
}

std::string AlignRight(std::string_view text, long width) {
    std::string aligned;
    if (static_cast<long>(text.size()) < width)
        aligned.assign(static_cast<std::size_t>(width) - text.size(), ' ');
    aligned.append(text);
    return aligned;
}

std::string Space(long count) {
    // A negative count raises from String's check.
    return String(count, ' ');
}

std::string String(long count, char c) {
    if (count < 0) raise(ErrorCode::InvalidCall, "negative character count");
    return std::string(toSize(count), c);
}

long InStr(std::string_view text, std::string_view find) {
    return InStr(1, text, find);
}

long InStr(long start, std::string_view text, std::string_view find) {
    if (start < 1) raise(ErrorCode::InvalidCall, "InStr start below 1");
    if (toSize(start) > text.size()) return 0;
    if (find.empty()) return start;
    const auto at = text.find(find, toSize(start) - 1);
    // find returns a 0-based offset; adding 1 makes it the 1-based position.
    return at == std::string_view::npos ? 0 : static_cast<long>(at) + 1;
}

std::string Chr(int code) {
    if (code < 0 || code > 255) raise(ErrorCode::InvalidCall, "Chr code outside 0..255");
    // The cast through unsigned char keeps codes 128..255 as the byte of that value, the inverse
    // of Asc.
    return std::string(1, static_cast<char>(static_cast<unsigned char>(code)));
}

int Asc(std::string_view text) {
    if (text.empty()) raise(ErrorCode::InvalidCall, "Asc of the empty text");
    // Reading through unsigned char makes bytes above 127 come back as 128..255 rather than
    // negative.
    return static_cast<unsigned char>(text.front());
}

}  // namespace vb
