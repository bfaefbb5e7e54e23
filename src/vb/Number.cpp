#include "vb/Number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>
#include <utility>

#include "vb/Error.h"
#include "vb/Text.h"

namespace vb {

namespace {

// Length of the longest number at the start of text: an optional sign, digits with at most
// one decimal point (at least one digit), an optional exponent (E, optional sign, digits).
// 0 when the text does not start with a number.
std::size_t numberPrefix(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    std::size_t digits = 0;
    while (at < text.size() && IsDigit(text[at])) ++at, ++digits;
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && IsDigit(text[at])) ++at, ++digits;
    }
    if (digits == 0) return 0;
    // An exponent counts only when digits follow it; "2E" is the number 2 and a letter.
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        std::size_t exp = at + 1;
        if (exp < text.size() && (text[exp] == '+' || text[exp] == '-')) ++exp;
        if (exp < text.size() && IsDigit(text[exp])) {
            while (exp < text.size() && IsDigit(text[exp])) ++exp;
            at = exp;
        }
    }
    return at;
}

// Whether a number text too large or too small for a double is too large (not too small).
bool tooLarge(std::string_view number) {
    long exponent = 0;
    const auto e = number.find_first_of("Ee");
    std::string_view mantissa = number.substr(0, e);
    if (e != std::string_view::npos) {
        std::string_view exp = number.substr(e + 1);
        if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
        // Exponent digits past what a long holds decide the case on their own.
        if (exp.size() > 9) return exp.front() != '-';
        std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    }
    const auto point = mantissa.find('.');
    const auto intDigits = mantissa.substr(0, point).find_first_not_of("+-0");
    if (intDigits != std::string_view::npos) {
        const long whole = static_cast<long>(mantissa.substr(0, point).size() - intDigits);
        return exponent + whole > 0;
    }
    return exponent > 0;
}

// The double of a plain decimal of at most 15 digits (no exponent), worked out directly:
// its digits as a whole number divided by a power of ten, both exact in a double, so the one
// rounding of the division gives the same double as reading the text. False for any other
// text.
bool plainDecimal(std::string_view number, double& value) {
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (number.size() > 16) return false;
    std::uint64_t digits = 0;
    int count = 0;
    int decimals = -1;
    for (char c : number) {
        if (c == '.') {
            if (decimals >= 0) return false;
            decimals = 0;
        } else if (IsDigit(c)) {
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            ++count;
            if (decimals >= 0) ++decimals;
        } else {
            return false;
        }
    }
    if (count == 0 || count > 15) return false;
    value = static_cast<double>(digits) / kPowersOfTen[decimals < 0 ? 0 : decimals];
    return true;
}

// Digits from `at` on, up to `end` or the first other character, added to `whole` (times ten
// for each); gives where they end. `whole` wraps past 19 digits, where it is not used.
[[gnu::always_inline]] inline const char* readDigits(const char* at, const char* end,
                                                     std::uint64_t& whole) {
    for (; at != end; ++at) {
        const unsigned digit = static_cast<unsigned char>(*at) - unsigned{'0'};
        if (digit > 9) break;
        whole = whole * 10 + digit;
    }
    return at;
}

// A plain decimal at the start of a text, read in one pass: an optional sign, then digits
// with at most one decimal point. `stop` is where it ends (at the text's end or at the first
// character that does not continue it), `digits` the count of its digits; `value` is its
// value when it has 1 to 15 digits: the digits as a whole number divided by a power of ten,
// both exact in a double, the one rounding of the division giving the double that reading the
// text gives (never a negative zero).
struct PlainReading {
    const char* stop = nullptr;
    long digits = 0;
    double value = 0;
};

[[gnu::always_inline]] inline PlainReading readPlainDecimal(const char* at, const char* end) {
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = at != end && *at == '-';
    if (at != end && (*at == '-' || *at == '+')) ++at;
    std::uint64_t whole = 0;
    const char* const digitsFrom = at;
    at = readDigits(at, end, whole);
    long digits = at - digitsFrom;
    long decimals = 0;
    if (at != end && *at == '.') {
        const char* const decimalsFrom = ++at;
        at = readDigits(at, end, whole);
        decimals = at - decimalsFrom;
        digits += decimals;
    }
    PlainReading reading;
    reading.stop = at;
    reading.digits = digits;
    if (digits <= 15 && whole != 0) {
        const double value =
            static_cast<double>(static_cast<std::int64_t>(whole)) / kPowersOfTen[decimals];
        reading.value = negative ? -value : value;
    }
    return reading;
}

// The double of a text that numberPrefix accepted whole, out of range giving infinity or 0.
double toDouble(std::string_view number, bool* outOfRange = nullptr) {
    const bool negative = !number.empty() && number.front() == '-';
    if (!number.empty() && (number.front() == '+' || number.front() == '-'))
        number.remove_prefix(1);
    if (outOfRange) *outOfRange = false;
    if (double plain = 0; plainDecimal(number, plain)) {
        if (plain == 0) return 0.0;
        return negative ? -plain : plain;
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (outOfRange) *outOfRange = false;
    if (ec == std::errc::result_out_of_range) {
        const bool large = tooLarge(number);
        if (outOfRange) *outOfRange = large;
        value = large ? std::numeric_limits<double>::infinity() : 0.0;
    }
    if (value == 0) return 0.0;  // never a negative zero
    return negative ? -value : value;
}

// The whole text, blanks around it removed, when it is a number; empty otherwise.
std::string_view strictNumber(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (text.empty() || numberPrefix(text) != text.size()) return {};
    return text;
}

// The value of a text that is, blanks around it removed, a plain decimal of 1 to 15 digits
// (the usual number of a card): the value the general reading gives it, in one pass. False
// for any other text, which the general reading then handles.
[[gnu::always_inline]] inline bool plainStrictValue(std::string_view text, double& value) {
    const char* first = text.data();
    const char* end = first + text.size();
    while (first != end && IsBlank(*first)) ++first;
    while (end != first && IsBlank(end[-1])) --end;
    const PlainReading reading = readPlainDecimal(first, end);
    if (reading.stop != end || reading.digits < 1 || reading.digits > 15) return false;
    value = reading.value;
    return true;
}

template <class Int>
Int toInteger(double value) {
    // The default rounding mode rounds to the nearest, a half to the even neighbour.
    const double rounded = std::nearbyint(value);
    if (!(rounded >= static_cast<double>(std::numeric_limits<Int>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<Int>::max())))
        raise(ErrorCode::Overflow);
    return static_cast<Int>(rounded);
}

}  // namespace

namespace {

bool skippedByVal(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// Val of a text that starts with no blank: blanks, tabs and line feeds are skipped wherever
// they stand, so a text that has any gets a packed copy first.
[[gnu::noinline]] double valOfPacked(std::string_view text) {
    std::string packed;
    std::size_t inner = 0;
    while (inner < text.size() && !skippedByVal(text[inner])) ++inner;
    if (inner < text.size()) {
        packed.reserve(text.size());
        for (char c : text)
            if (!skippedByVal(c)) packed.push_back(c);
        text = packed;
    }
    const std::size_t length = numberPrefix(text);
    if (length == 0) return 0.0;
    return toDouble(text.substr(0, length));
}

}  // namespace

double Val(std::string_view text) {
    // The most usual texts, one digit or two (a finish, a post, a call), directly.
    if (!text.empty() && text.size() <= 2) {
        const unsigned digit = static_cast<unsigned char>(text[0]) - unsigned{'0'};
        if (digit <= 9) {
            if (text.size() == 1) return digit;
            const unsigned next = static_cast<unsigned char>(text[1]) - unsigned{'0'};
            if (next <= 9) return digit * 10 + next;
        }
    }

    const char* first = text.data();
    const char* const end = first + text.size();
    while (first != end && skippedByVal(*first)) ++first;
    if (first == end) return 0.0;

    // The usual text, a plain decimal of at most 15 digits ending the text or followed by a
    // character that cannot continue it, is read in one pass.
    const PlainReading reading = readPlainDecimal(first, end);
    const char* const stop = reading.stop;
    if (reading.digits > 15 ||
        (stop != end && (skippedByVal(*stop) || *stop == 'E' || *stop == 'e')))
        return valOfPacked(std::string_view(first, static_cast<std::size_t>(end - first)));
    return reading.value;
}

bool IsNumeric(std::string_view text) {
    if (double plain = 0; plainStrictValue(text, plain)) return true;
    const std::string_view number = strictNumber(text);
    if (number.empty()) return false;
    bool overflow = false;
    toDouble(number, &overflow);
    return !overflow;
}

double CDbl(std::string_view text) {
    if (double plain = 0; plainStrictValue(text, plain)) return plain;
    const std::string_view number = strictNumber(text);
    if (number.empty()) raise(ErrorCode::TypeMismatch, "\"" + std::string(text) + "\"");
    bool overflow = false;
    const double value = toDouble(number, &overflow);
    if (overflow) raise(ErrorCode::Overflow, "\"" + std::string(text) + "\"");
    return value;
}

bool NumericValue(std::string_view text, double& value) {
    if (plainStrictValue(text, value)) return true;
    const std::string_view number = strictNumber(text);
    if (number.empty()) return false;
    bool overflow = false;
    const double read = toDouble(number, &overflow);
    if (overflow) return false;
    value = read;
    return true;
}

std::int16_t CInt(double value) {
    return toInteger<std::int16_t>(value);
}
std::int16_t CInt(std::string_view text) {
    return CInt(CDbl(text));
}
std::int32_t CLng(double value) {
    return toInteger<std::int32_t>(value);
}

namespace {

// Writes the digits of n backwards so that they end at `end`, with the point before the last
// `decimals` of them, zeros before those as needed and one digit at least before the point
// (n = 5 with 2 decimals is "0.05"); gives the first character written. Room for 20 digits,
// the point and the zeros is the caller's.
[[gnu::always_inline]] inline char* digitsBackwards(std::uint64_t n, int decimals, char* end) {
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    char* at = end;
    // The decimals one by one, then the point, then the whole digits two at a time.
    for (int written = 0; written < decimals; ++written) {
        *--at = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    if (decimals > 0) *--at = '.';
    while (n >= 100) {
        const std::size_t pair = static_cast<std::size_t>(n % 100) * 2;
        n /= 100;
        at -= 2;
        at[0] = kPairs[pair];
        at[1] = kPairs[pair + 1];
    }
    if (n >= 10) {
        at -= 2;
        at[0] = kPairs[n * 2];
        at[1] = kPairs[n * 2 + 1];
    } else {
        *--at = static_cast<char>('0' + n);
    }
    return at;
}

// The text of a number of at most three decimals below 10^12 (most numbers the program
// writes: prices, times, figures): for the fewest decimals k whose whole number
// n = value x 10^k gives back the value as n / 10^k, the digits of n with the point k places
// from the right. n and 10^k are exact, so n / 10^k is the double the text reads as, and the
// fewest decimals make the shortest text that reads back as the number, which for at most 15
// digits is also its general form of 15 significant digits. False for any other number.
bool fewDecimalsText(double value, std::string& text) {
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3};
    const double magnitude = value < 0 ? -value : value;
    if (!(magnitude >= 1e-3 && magnitude < 1e12)) return false;
    for (int k = 0; k <= 3; ++k) {
        const double whole = std::nearbyint(magnitude * kPowersOfTen[k]);
        if (whole / kPowersOfTen[k] != magnitude) continue;
        char out[32];
        char* first = digitsBackwards(static_cast<std::uint64_t>(whole), k, out + sizeof out);
        if (value < 0) *--first = '-';
        text.assign(first, out + sizeof out);
        return true;
    }
    return false;
}

// The text of a number between 0.0001 and 10^15 in its general form of 15 significant digits
// (what the general path below writes for it): the 15 digits with the point put back in
// place and trailing zeros dropped. False for a number FifteenDigits leaves to the general
// path.
bool fifteenDigitsText(double value, std::string& text) {
    const double magnitude = value < 0 ? -value : value;
    std::uint64_t n = 0;
    int exponent = 0;
    if (!FifteenDigits(magnitude, n, exponent)) return false;
    // The point k places from the right, the decimals' trailing zeros dropped (a number under
    // 1, k above 14, gets "0." and zeros before its digits).
    int decimals = 14 - exponent;
    for (const auto& [zeros, power] :
         {std::pair{8, 100000000u}, {4, 10000u}, {2, 100u}, {1, 10u}}) {
        if (decimals >= zeros && n % power == 0) {
            n /= power;
            decimals -= zeros;
        }
    }
    char out[40];
    char* first = digitsBackwards(n, decimals, out + sizeof out);
    if (value < 0) *--first = '-';
    text.assign(first, out + sizeof out);
    return true;
}

}  // namespace

bool FifteenDigits(double magnitude, std::uint64_t& digits, int& exponent) {
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,
                                              1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13,
                                              1e14, 1e15, 1e16, 1e17, 1e18};
    if (!(magnitude >= 1e-4 && magnitude < 1e15)) return false;
    // The decimal exponent of the first digit, and the power k of ten that brings the number
    // to 15 digits before the point.
    static constexpr double kDecades[] = {1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,  1e4, 1e5,
                                          1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14};
    int first = -4;
    while (first < 14 && magnitude >= kDecades[first + 5]) ++first;
    const int k = 14 - first;
    const double scale = kPowersOfTen[k];
    const double scaled = magnitude * scale;
    const double error = std::fma(magnitude, scale, -scaled);  // exact: scaled + error
    const double whole = std::nearbyint(scaled);
    const double distance = (scaled - whole) + error;
    if (!(distance > -0.49 && distance < 0.49) || !(whole >= 1e14 && whole < 1e15)) return false;
    digits = static_cast<std::uint64_t>(whole);
    exponent = first;
    return true;
}

std::string CStr(double value) {
    if (value == 0) return "0";
    if (std::string text; fewDecimalsText(value, text) || fifteenDigitsText(value, text))
        return text;
    std::array<char, 64> buffer{};
    // Fast path: within the range the general form writes in fixed notation, the shortest
    // text that reads back as the same number is also the 15-digit general form whenever it
    // has at most 15 significant digits (the number then lies far closer to it than to any
    // other 15-digit decimal).
    const double magnitude = value < 0 ? -value : value;
    if (magnitude >= 1e-4 && magnitude < 1e15) {
        const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                             std::chars_format::fixed);
        if (ec == std::errc()) {
            int significant = 0;
            bool leading = true;
            for (const char* p = buffer.data(); p != end; ++p) {
                if (*p < '0' || *p > '9') continue;
                if (leading && *p == '0') continue;
                leading = false;
                ++significant;
            }
            // Trailing zeros of a whole number are not significant digits of its text.
            const std::string_view text(buffer.data(),
                                        static_cast<std::size_t>(end - buffer.data()));
            if (text.find('.') == std::string_view::npos) {
                for (auto it = text.rbegin(); it != text.rend() && *it == '0'; ++it) --significant;
            }
            if (significant <= 15) return std::string(text);
        }
    }
    // The general form with 15 significant digits: fixed notation, trailing zeros dropped,
    // scientific only for very large or very small magnitudes.
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::general, 15);
    (void)ec;
    std::string text(buffer.data(), end);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

std::string CStr(long value) {
    return std::to_string(value);
}

std::string Str(double value) {
    std::string text = CStr(value);
    if (text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0)
        text.erase(1, 1);
    if (text.front() != '-') text.insert(text.begin(), ' ');
    return text;
}

std::string PrintNumber(double value) {
    return Str(value) + " ";
}

}  // namespace vb
