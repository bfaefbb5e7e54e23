// Conversion of stored field bytes into the text a bound box shows.

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "data/DbfField.h"
#include "vb/Number.h"

namespace data {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimBlanks(std::string_view text) {
    const auto isPad = [](char c) { return c == ' ' || c == '\0'; };
    while (!text.empty() && isPad(text.front())) text.remove_prefix(1);
    while (!text.empty() && isPad(text.back())) text.remove_suffix(1);
    return text;
}

// Whether the text is exactly one number: an optional sign, digits with at most one decimal
// point (at least one digit), and an optional exponent. Writers right-align numbers in
// blanks; an overflowing value is stored as asterisks, which is not a number.
bool isNumberText(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        for (; i < text.size() && isDigit(text[i]); ++i) ++digits;
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        for (; i < text.size() && isDigit(text[i]); ++i) ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    return i == text.size();
}

std::string numberText(std::string_view raw) {
    std::string_view text = trimBlanks(raw);
    if (!isNumberText(text)) return {};
    if (text.front() == '+') text.remove_prefix(1);  // from_chars takes no plus sign
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return {};  // out of range
    if (value == 0) value = 0;                                                // "-0.0" shows as "0"
    return vb::CStr(value);
}

std::string characterText(std::string_view raw) {
    const std::size_t nul = raw.find('\0');
    if (nul != std::string_view::npos) raw = raw.substr(0, nul);
    while (!raw.empty() && raw.back() == ' ') raw.remove_suffix(1);
    return std::string(raw);
}

std::string dateText(std::string_view raw) {
    if (raw.size() != 8) return {};
    for (char c : raw)
        if (!isDigit(c)) return {};
    return std::string(raw);
}

std::string logicalText(std::string_view raw) {
    if (raw.empty()) return {};
    switch (raw.front()) {
        case 'T':
        case 't':
        case 'Y':
        case 'y':
            return "True";
        case 'F':
        case 'f':
        case 'N':
        case 'n':
            return "False";
        default:
            return {};
    }
}

std::string integerText(std::string_view raw) {
    if (raw.size() != 4) return {};
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i) bits = (bits << 8) | static_cast<unsigned char>(raw[i]);
    return vb::CStr(static_cast<long>(static_cast<std::int32_t>(bits)));
}

}  // namespace

std::string fieldText(char type, std::string_view raw) {
    switch (type) {
        case 'C':
            return characterText(raw);
        case 'N':
        case 'F':
            return numberText(raw);
        case 'D':
            return dateText(raw);
        case 'L':
            return logicalText(raw);
        case 'I':
            return integerText(raw);
        default:
            return {};
    }
}

}  // namespace data
