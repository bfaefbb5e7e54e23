#include "handicap/LineFigure.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "vb/Format.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace handicap {

namespace {

// fixedDecimals of a number that has no more than `places` decimals and at most 15 digits (the
// usual figure, time and price): the whole number w = value x 10^places gives the value back
// as w / 10^places, so w's digits are the number's decimal form, which needs no rounding.
// False for any other number.
bool fewDecimalsForm(double value, int places, std::string& out) {
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    const double magnitude = std::fabs(value);
    const double scale = kPowersOfTen[places];
    const double whole = std::nearbyint(magnitude * scale);
    if (!(whole >= 1 && whole < 1e15) || whole / scale != magnitude) return false;
    char digits[24];  // the digits of w, the last one first, with zeros up to `places` + 1
    auto n = static_cast<std::uint64_t>(whole);
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    while (count < places) digits[count++] = '0';
    char text[32];
    std::size_t length = 0;
    if (value < 0) text[length++] = '-';
    for (int i = count - 1; i >= places; --i) text[length++] = digits[i];
    text[length++] = '.';
    for (int i = places - 1; i >= 0; --i) text[length++] = digits[i];
    out.assign(text, length);
    return true;
}

}  // namespace

std::string fixedDecimals(double value, int places) {
    const double magnitude = std::fabs(value);
    if (!(magnitude < 1e15) || (magnitude != 0 && magnitude < 1e-6) || places < 1 || places > 6)
        return vb::Format(value, "#####." + std::string(static_cast<std::size_t>(places), '0'));
    if (std::string out; fewDecimalsForm(value, places, out)) return out;

    // The decimal form: whole digits, then `places` decimals and the digit that decides the
    // rounding.
    std::string whole;
    std::string decimals(static_cast<std::size_t>(places), '0');
    char next = '0';
    if (magnitude != 0) {
        char digits[16];
        int count = 0;
        long exponent = 0;
        std::uint64_t fifteen = 0;
        int first = 0;
        if (vb::FifteenDigits(magnitude, fifteen, first)) {
            for (int i = 14; i >= 0; --i, fifteen /= 10)
                digits[i] = static_cast<char>('0' + fifteen % 10);
            count = 15;
            exponent = first;
        } else {
            char buffer[40];
            const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                                 std::chars_format::scientific,
                                                 14);  // d.dddddddddddddde+XX: 15 digits
            (void)ec;
            const char* e = buffer;
            for (; e < end && *e != 'e'; ++e)
                if (*e != '.' && count < 16) digits[count++] = *e;
            const char* exponentText = e + 1;
            if (exponentText < end && *exponentText == '+') ++exponentText;
            std::from_chars(exponentText, end, exponent);
        }
        const long before = exponent + 1;   // digits before the point
        const auto digitAt = [&](long k) {  // k-th digit of the decimal form, 0 = first
            return k >= 0 && k < count ? digits[k] : '0';
        };
        for (long k = 0; k < before; ++k) whole.push_back(digitAt(k));
        for (int k = 0; k < places; ++k)
            decimals[static_cast<std::size_t>(k)] = digitAt(before + k);
        next = digitAt(before + places);
    }
    if (next >= '5') {
        // Round up: carry through the decimals and the whole digits.
        std::size_t i = decimals.size();
        while (i > 0 && decimals[i - 1] == '9') decimals[--i] = '0';
        if (i > 0) {
            ++decimals[i - 1];
        } else {
            i = whole.size();
            while (i > 0 && whole[i - 1] == '9') whole[--i] = '0';
            if (i == 0)
                whole.insert(whole.begin(), '1');
            else
                ++whole[i - 1];
        }
    }
    const auto nonZero = whole.find_first_not_of('0');
    whole.erase(0, nonZero == std::string::npos ? whole.size() : nonZero);
    std::string out;
    if (value < 0 && (!whole.empty() || decimals.find_first_not_of('0') != std::string::npos))
        out.push_back('-');
    out += whole;
    out.push_back('.');
    out += decimals;
    return out;
}

namespace {

// Whether a text, blanks around it removed, is already in the one-decimal form the pattern
// writes (an optional "-", whole digits without a leading zero, the point, one digit), so that
// formatting it again gives it back unchanged: the usual case of a figure rewritten between two
// steps. "-" before a figure whose digits are all zeros is not that form (it is written ".0").
[[gnu::always_inline]] inline bool alreadyOneDecimal(std::string_view number) {
    const std::size_t size = number.size();
    if (size < 2 || number[size - 2] != '.' || !vb::IsDigit(number[size - 1])) return false;
    // Before the point: an optional "-" (never the point itself, at size 2), then whole digits
    // without a leading zero.
    const std::size_t firstDigit = number[0] == '-' ? 1 : 0;
    const std::size_t wholeDigits = size - 2 - firstDigit;
    if (wholeDigits > 12 || (wholeDigits > 0 && number[firstDigit] == '0')) return false;
    for (std::size_t at = firstDigit; at < size - 2; ++at)
        if (!vb::IsDigit(number[at])) return false;
    return !(firstDigit == 1 && wholeDigits == 0 && number[size - 1] == '0');
}

}  // namespace

std::string figureForm(std::string_view text, int width) {
    std::string_view trimmed = text;
    while (!trimmed.empty() && trimmed.front() == ' ') trimmed.remove_prefix(1);
    while (!trimmed.empty() && trimmed.back() == ' ') trimmed.remove_suffix(1);
    if (alreadyOneDecimal(trimmed)) return vb::AlignRight(trimmed, width);
    double value = 0;
    if (!vb::NumericValue(text, value)) return vb::AlignRight(text, width);
    return vb::AlignRight(fixedDecimals(value, 1), width);
}

namespace {

// The figure in its form: a number rounded to one decimal and right-aligned in `numberWidth`
// positions, any other text right-aligned in `otherWidth`. A figure of one decimal already is
// only moved within its blanks, in place.
void formFigureIn(std::string& figure, int numberWidth, int otherWidth) {
    std::size_t begin = 0;
    std::size_t end = figure.size();
    while (begin < end && figure[begin] == ' ') ++begin;
    while (end > begin && figure[end - 1] == ' ') --end;
    if (!alreadyOneDecimal(std::string_view(figure).substr(begin, end - begin))) {
        double value = 0;
        if (vb::NumericValue(figure, value))
            figure = vb::AlignRight(fixedDecimals(value, 1), numberWidth);
        else
            figure = vb::AlignRight(figure, otherWidth);
        return;
    }
    // The figure as it stands, right-aligned: its blanks before it as many as it lacks of
    // the width, none after it.
    const std::size_t length = end - begin;
    const std::size_t blanks = static_cast<long>(length) < numberWidth
                                   ? static_cast<std::size_t>(numberWidth) - length
                                   : 0;
    if (begin == blanks && end == figure.size()) return;
    figure.erase(end);
    if (begin > blanks)
        figure.erase(0, begin - blanks);
    else
        figure.insert(0, blanks - begin, ' ');
}

}  // namespace

void formFigureAnyway(std::string& figure, int width) {
    formFigureIn(figure, width, width);
}

void formFigure7Then5Anyway(std::string& figure) {
    formFigureIn(figure, 5, 7);
}

bool strictValue(std::string_view text, double& value) {
    return vb::NumericValue(text, value);
}

bool addToFigure(std::string& lqc, double amount) {
    double value = 0;
    if (!strictValue(lqc, value)) return false;
    lqc = vb::CStr(value + amount);
    return true;
}

}  // namespace handicap
