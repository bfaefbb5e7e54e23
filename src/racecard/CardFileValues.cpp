/*
 * Writes and reads the race-card file's one-value lines and splits its joined race label and
 * distance. textLine, variantLine and integerLine build the lines. readLine parses one line back
 * into a LineValue, and each readInto overload stores that value in a text, text-or-number or
 * 16-bit field. splitLabelDistance tries each label length against the strict label and distance
 * checks, then falls back to splitByTable.
 */
#include "racecard/CardFileValues.h"

#include "vb/Error.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace racecard {

namespace {

bool isNonZeroDigit(char c) {
    return c >= '1' && c <= '9';
}
bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A race label: "1" to "99" with an optional letter ("1A").
bool isRaceLabel(std::string_view s) {
    if (!s.empty() && isLetter(s.back())) s.remove_suffix(1);
    // Once a trailing letter is dropped, "0", "05" and "123" all fail here.
    if (s.empty() || s.size() > 2 || !isNonZeroDigit(s[0])) return false;
    return s.size() == 1 || vb::IsDigit(s[1]);
}

// One or two digits, not beginning with 0.
bool isSmallNumber(std::string_view s, int& value) {
    if (s.empty() || s.size() > 2 || !isNonZeroDigit(s[0])) return false;
    if (s.size() == 2 && !vb::IsDigit(s[1])) return false;
    // Two digits give at most 99, so the arithmetic cannot overflow.
    value = s.size() == 1 ? s[0] - '0' : (s[0] - '0') * 10 + (s[1] - '0');
    return true;
}

// A fraction below 1: "5/8", "1/16".
bool isFraction(std::string_view s) {
    const auto slash = s.find('/');
    if (slash == std::string_view::npos) return false;
    int numerator = 0;
    int denominator = 0;
    // Both parts must be small numbers, so "05/8" and "/8" fail; "3/2" fails because it is not
    // below 1.
    return isSmallNumber(s.substr(0, slash), numerator) &&
           isSmallNumber(s.substr(slash + 1), denominator) && numerator < denominator;
}

// A distance in miles: "1", "1.0625", "0.875", "5/8", "1 1/8".
bool isDistance(std::string_view s) {
    if (s.size() == 1) return isNonZeroDigit(s[0]);
    // In the d.ddd form the leading digit may be 0, so "0.875" passes, though a lone "0" does not.
    if (s.size() >= 3 && vb::IsDigit(s[0]) && s[1] == '.') {
        for (const char c : s.substr(2))
            if (!vb::IsDigit(c)) return false;
        return true;
    }
    // The d n/d form needs a nonzero whole digit and exactly one blank before the fraction.
    if (s.size() >= 5 && isNonZeroDigit(s[0]) && s[1] == ' ') return isFraction(s.substr(2));
    return isFraction(s);
}

// The old table: by the second character, the length and the position of the first "/".
std::optional<LabelDistance> splitByTable(std::string_view s) {
    const auto n = static_cast<long>(s.size());
    // A second character of A or B puts the label in the first two characters, before any length
    // rule is tried.
    if (n >= 2 && (s[1] == 'A' || s[1] == 'B'))
        return LabelDistance{vb::Left(s, 2), vb::Right(s, 1)};
    if (n == 2) return LabelDistance{vb::Left(s, 1), vb::Right(s, 1)};
    if (n == 3) return LabelDistance{vb::Left(s, 2), vb::Right(s, 1)};
    if (n >= 6) {
        const long slash = vb::InStr(s, "/");
        if (slash == 5) return LabelDistance{vb::Left(s, 1), vb::Mid(s, 4, 7)};
        if (slash >= 6) return LabelDistance{vb::Left(s, 2), vb::Mid(s, slash - 1, slash + 2)};
    }
    return std::nullopt;
}

}  // namespace

std::string textLine(std::string_view text) {
    std::string line;
    // The two extra characters are for the quotes; each doubled quote grows the string past this
    // reserve.
    line.reserve(text.size() + 2);
    line += '"';
    for (const char c : text) {
        if (c == '"')
            line += "''";
        else if (c == '\r' || c == '\n')
            line += ' ';
        else
            line += c;
    }
    line += '"';
    return line;
}

std::string variantLine(const vb::Variant& value) {
    return value.isUnset() ? std::string() : textLine(value.str());
}

std::string integerLine(std::int16_t value) {
    return std::to_string(value);
}

LineValue readLine(std::string_view line) {
    while (!line.empty() && vb::IsBlank(line.front())) line.remove_prefix(1);
    LineValue value;
    if (line.empty()) return value;
    value.empty = false;
    if (line.front() == '"') {
        value.quoted = true;
        line.remove_prefix(1);
        // Without a closing quote, find returns npos and the text runs to the end of the line.
        value.text = std::string(line.substr(0, line.find('"')));
        return value;
    }
    // An unquoted value stops at the first comma and loses its trailing blanks; leading blanks
    // were dropped above.
    line = line.substr(0, line.find(','));
    while (!line.empty() && vb::IsBlank(line.back())) line.remove_suffix(1);
    value.text = std::string(line);
    return value;
}

void readInto(std::string_view line, std::string& field) {
    field = readLine(line).text;
}

void readInto(std::string_view line, vb::Variant& field) {
    LineValue value = readLine(line);
    if (value.empty)
        field.reset();
    else
        field = std::move(value.text);
}

void readInto(std::string_view line, std::int16_t& field) {
    const LineValue value = readLine(line);
    if (value.empty) {
        field = 0;
        return;
    }
    // vb::skip swallows the conversion's error, so a text or an out-of-range number leaves the
    // field unchanged.
    vb::skip([&] { field = vb::CInt(value.text); });
}

std::optional<LabelDistance> splitLabelDistance(std::string_view joined) {
    // Labels are tried longest first, down to one character, and never take the whole value, so
    // the distance is never empty; an empty value skips the loop. Example: "105/8" fails at
    // lengths 4 and 3, then gives "10" and "5/8".
    for (std::size_t labelLength = joined.size() > 0 ? joined.size() - 1 : 0; labelLength >= 1;
         --labelLength) {
        const std::string_view label = joined.substr(0, labelLength);
        const std::string_view distance = joined.substr(labelLength);
        if (isRaceLabel(label) && isDistance(distance))
            return LabelDistance{std::string(label), std::string(distance)};
    }
    return splitByTable(joined);
}

}  // namespace racecard
