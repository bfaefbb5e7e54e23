// Conversion of stored field bytes into the text a bound box shows.

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "data/DbfField.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace data {

namespace {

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
    for (; i < text.size() && vb::IsDigit(text[i]); ++i) ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        for (; i < text.size() && vb::IsDigit(text[i]); ++i) ++digits;
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        for (; i < text.size() && vb::IsDigit(text[i]); ++i) ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    return i == text.size();
}

// The shortest text of a plain decimal (sign, digits, point, digits; at most 15 significant
// digits) worked out on its digits into `out`: the same text the number's conversion gives,
// without converting. False when the text is not such a decimal or its text holds "0.000"
// (then `out` holds nothing of use).
bool plainDecimalText(std::string_view text, std::string& out) {
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    const auto point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    for (char c : whole)
        if (!vb::IsDigit(c)) return false;
    for (char c : fraction)
        if (!vb::IsDigit(c)) return false;
    while (!whole.empty() && whole.front() == '0') whole.remove_prefix(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
    std::size_t significant = whole.size() + fraction.size();
    if (whole.empty()) {
        std::string_view f = fraction;
        while (!f.empty() && f.front() == '0') f.remove_prefix(1), --significant;
    }
    if (significant > 15) return false;
    if (whole.empty() && fraction.empty()) {
        out.assign(1, '0');
        return true;
    }
    out.clear();
    if (negative) out += '-';
    if (whole.empty())
        out += '0';
    else
        out += whole;
    if (!fraction.empty()) {
        out += '.';
        out += fraction;
    }
    // A decimal below 0.0001 is left to the conversion, whose text then has an exponent.
    return out.find("0.000") == std::string::npos;
}

// The text of the usual numeric field, a plain decimal ("  12.50", "-3", ".5"), worked out in
// one pass over its bytes: the same text plainDecimalText gives. False for any other field
// (an exponent, a blank inside, more than 15 significant digits, a decimal whose text would
// hold "0.000"), which the general path then reads.
bool usualDecimalText(std::string_view raw, std::string& out) {
    const char* p = raw.data();
    std::size_t begin = 0;
    std::size_t end = raw.size();
    while (begin < end && (p[begin] == ' ' || p[begin] == '\0')) ++begin;
    while (end > begin && (p[end - 1] == ' ' || p[end - 1] == '\0')) --end;
    std::size_t at = begin;
    const bool negative = at < end && p[at] == '-';
    if (at < end && (p[at] == '-' || p[at] == '+')) ++at;
    std::size_t wholeBegin = at;
    while (at < end && vb::IsDigit(p[at])) ++at;
    const std::size_t wholeEnd = at;
    std::size_t fractionBegin = at;
    std::size_t fractionEnd = at;
    if (at < end && p[at] == '.') {
        fractionBegin = ++at;
        while (at < end && vb::IsDigit(p[at])) ++at;
        fractionEnd = at;
    }
    if (at != end || (wholeEnd == wholeBegin && fractionEnd == fractionBegin)) return false;

    while (wholeBegin < wholeEnd && p[wholeBegin] == '0') ++wholeBegin;
    while (fractionEnd > fractionBegin && p[fractionEnd - 1] == '0') --fractionEnd;
    std::size_t significant = (wholeEnd - wholeBegin) + (fractionEnd - fractionBegin);
    if (wholeBegin == wholeEnd)
        for (std::size_t k = fractionBegin; k < fractionEnd && p[k] == '0'; ++k) --significant;
    if (significant > 15) return false;
    if (wholeBegin == wholeEnd && fractionBegin == fractionEnd) {
        out.assign(1, '0');
        return true;
    }
    // The text holds "0.000" when the digit before its point is a zero and three zeros follow.
    if ((wholeBegin == wholeEnd || p[wholeEnd - 1] == '0') && fractionEnd - fractionBegin >= 3 &&
        p[fractionBegin] == '0' && p[fractionBegin + 1] == '0' && p[fractionBegin + 2] == '0')
        return false;
    // Mostly the text is a piece of the stored bytes as it stands (no zero dropped before the
    // digits, none added before a bare point): then it is copied in one step.
    if (wholeBegin != wholeEnd && (!negative || wholeBegin == begin + 1)) {
        const std::size_t from = negative ? begin : wholeBegin;
        const std::size_t to = fractionBegin != fractionEnd ? fractionEnd : wholeEnd;
        out.assign(p + from, to - from);
        return true;
    }
    // Otherwise it is put together: at most a sign, 15 significant digits, two zeros after
    // the point before them, the point and a zero before it.
    char text[24];
    std::size_t length = 0;
    if (negative) text[length++] = '-';
    if (wholeBegin == wholeEnd)
        text[length++] = '0';
    else
        for (std::size_t k = wholeBegin; k < wholeEnd; ++k) text[length++] = p[k];
    if (fractionBegin != fractionEnd) {
        text[length++] = '.';
        for (std::size_t k = fractionBegin; k < fractionEnd; ++k) text[length++] = p[k];
    }
    out.assign(text, length);
    return true;
}

// The text of any numeric field that is not a usual decimal.
[[gnu::noinline]] void otherNumberText(std::string_view raw, std::string& out) {
    std::string_view text = trimBlanks(raw);
    if (!isNumberText(text)) return out.clear();
    // Fixed-width numeric fields hold plain decimals: most need no conversion at all.
    if (text.find_first_of("eE") == std::string_view::npos && plainDecimalText(text, out)) return;
    if (text.front() == '+') text.remove_prefix(1);  // from_chars takes no plus sign
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return out.clear();
    if (value == 0) value = 0;  // "-0.0" shows as "0"
    out = vb::CStr(value);
}

void characterText(std::string_view raw, std::string& out) {
    std::size_t length = 0;
    while (length < raw.size() && raw[length] != '\0') ++length;
    while (length > 0 && raw[length - 1] == ' ') --length;
    out.assign(raw.data(), length);
}

void dateText(std::string_view raw, std::string& out) {
    if (raw.size() != 8) return out.clear();
    for (char c : raw)
        if (!vb::IsDigit(c)) return out.clear();
    out.assign(raw);
}

void logicalText(std::string_view raw, std::string& out) {
    if (raw.empty()) return out.clear();
    switch (raw.front()) {
        case 'T':
        case 't':
        case 'Y':
        case 'y':
            out.assign("True");
            return;
        case 'F':
        case 'f':
        case 'N':
        case 'n':
            out.assign("False");
            return;
        default:
            out.clear();
    }
}

void integerText(std::string_view raw, std::string& out) {
    if (raw.size() != 4) return out.clear();
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i) bits = (bits << 8) | static_cast<unsigned char>(raw[i]);
    out = vb::CStr(static_cast<long>(static_cast<std::int32_t>(bits)));
}

}  // namespace

void fieldTextInto(char type, std::string_view raw, std::string& out) {
    switch (type) {
        case 'C':
            return characterText(raw, out);
        case 'N':
        case 'F':
            if (usualDecimalText(raw, out)) return;
            return otherNumberText(raw, out);
        case 'D':
            return dateText(raw, out);
        case 'L':
            return logicalText(raw, out);
        case 'I':
            return integerText(raw, out);
        default:
            out.clear();
    }
}

std::string fieldText(char type, std::string_view raw) {
    std::string out;
    fieldTextInto(type, raw, out);
    return out;
}

}  // namespace data
