#include "vb/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "vb/Number.h"

namespace vb {

namespace {

// One element of a pattern: a placeholder ('#', '0' or '@') or a literal text written as is.
struct Token {
    char placeholder = 0;
    std::string literal;
};

// The pattern split into tokens; a backslash takes the next character literally and a text
// in double quotes is written as it stands.
std::vector<Token> tokenize(std::string_view pattern, std::string_view placeholders) {
    std::vector<Token> tokens;
    auto addLiteral = [&](std::string_view text) {
        if (tokens.empty() || tokens.back().placeholder != 0) tokens.push_back({});
        tokens.back().literal += text;
    };
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (placeholders.find(c) != std::string_view::npos) {
            tokens.push_back({c, {}});
        } else if (c == '\\' && i + 1 < pattern.size()) {
            addLiteral(pattern.substr(++i, 1));
        } else if (c == '"') {
            const auto close = pattern.find('"', i + 1);
            const auto end = close == std::string_view::npos ? pattern.size() : close;
            addLiteral(pattern.substr(i + 1, end - i - 1));
            i = end;
        } else {
            addLiteral(pattern.substr(i, 1));
        }
    }
    return tokens;
}

// The program formats with a few dozen literal patterns, many thousand times per Start run:
// each pattern is split once and kept.
const std::vector<Token>& tokenized(std::string_view pattern, std::string_view placeholders) {
    thread_local std::unordered_map<std::string, std::vector<Token>> cache;
    std::string key;
    key.reserve(pattern.size() + placeholders.size() + 1);
    key.append(placeholders).push_back('\0');
    key.append(pattern);
    auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    if (cache.size() > 512) cache.clear();  // only ever reached with patterns built at run time
    return cache.emplace(std::move(key), tokenize(pattern, placeholders)).first->second;
}

bool hasPlaceholder(std::string_view pattern, char placeholder) {
    for (const Token& token : tokenized(pattern, "#0@."))
        if (token.placeholder == placeholder) return true;
    return false;
}

bool isTextPattern(std::string_view pattern) {
    return hasPlaceholder(pattern, '@');
}

// Fills placeholders from the right: placeholder k from the right takes the k-th character
// from the end of text; the leftmost placeholder also takes every character left over, so a
// text never gets cut; a placeholder without a character writes `missing` (or nothing).
std::string fillFromRight(const std::vector<Token>& tokens, std::string_view text,
                          const char* missing) {
    std::size_t count = 0;
    for (const Token& token : tokens)
        if (token.placeholder != 0) ++count;
    std::vector<std::string_view> pieces;
    std::size_t k = 0;
    std::string_view rest = text;
    for (auto it = tokens.rbegin(); it != tokens.rend(); ++it) {
        if (it->placeholder == 0) {
            pieces.push_back(it->literal);
            continue;
        }
        ++k;
        if (rest.empty()) {
            pieces.push_back(missing);
        } else if (k == count) {
            pieces.push_back(rest);
            rest = {};
        } else {
            pieces.push_back(rest.substr(rest.size() - 1));
            rest.remove_suffix(1);
        }
    }
    std::string out;
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) out += *it;
    return out;
}

// Whether a pattern is "@" and nothing else ("@@@@"), the program's usual text pattern: it
// right-aligns a text in as many positions as it has "@".
bool onlyAts(std::string_view pattern) {
    if (pattern.empty()) return false;
    for (char c : pattern)
        if (c != '@') return false;
    return true;
}

std::string formatText(std::string_view text, std::string_view pattern, EmptyAt empty) {
    if (text.empty() && empty == EmptyAt::Nothing) return {};
    if (onlyAts(pattern)) {
        // What filling the placeholders from the right gives: the text whole, after a blank
        // for each placeholder it leaves without a character.
        std::string out;
        if (text.size() < pattern.size()) out.assign(pattern.size() - text.size(), ' ');
        out.append(text);
        return out;
    }
    return fillFromRight(tokenized(pattern, "@"), text, " ");
}

// A non-negative number's digits before and after the point, rounded at `places` decimals.
struct Digits {
    std::string whole;     // no leading zeros; empty for a number below 1
    std::string fraction;  // exactly `places` digits
};

// Rounds the number's decimal form of 15 significant digits, a half away from zero, so that
// a value whose binary form lies just below a half (72.45, 0.125) rounds as it reads.
Digits roundDecimal(double magnitude, std::size_t places) {
    Digits out;
    if (magnitude != 0) {
        std::string digits;
        long exponent = 0;
        std::uint64_t fifteen = 0;
        int first = 0;
        if (FifteenDigits(magnitude, fifteen, first)) {
            digits.assign(15, '0');
            for (std::size_t i = 15; i-- > 0; fifteen /= 10)
                digits[i] = static_cast<char>('0' + fifteen % 10);
            exponent = first;
        } else {
            std::array<char, 64> buffer{};
            const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                 magnitude, std::chars_format::scientific, 14);
            (void)ec;
            const std::string_view sci(buffer.data(),
                                       static_cast<std::size_t>(end - buffer.data()));
            const auto e = sci.find('e');
            for (char c : sci.substr(0, e))
                if (c != '.') digits.push_back(c);
            exponent = std::strtol(std::string(sci.substr(e + 1)).c_str(), nullptr, 10);
        }
        const long before = exponent + 1;  // digits before the point
        const long size = static_cast<long>(digits.size());
        if (before <= 0) {
            out.fraction = std::string(static_cast<std::size_t>(-before), '0') + digits;
        } else if (before >= size) {
            out.whole = digits + std::string(static_cast<std::size_t>(before - size), '0');
        } else {
            out.whole = digits.substr(0, static_cast<std::size_t>(before));
            out.fraction = digits.substr(static_cast<std::size_t>(before));
        }
    }
    if (out.fraction.size() > places) {
        const bool up = out.fraction[places] >= '5';
        out.fraction.resize(places);
        if (up) {
            std::string all = out.whole + out.fraction;
            std::size_t i = all.size();
            while (i > 0 && all[i - 1] == '9') all[--i] = '0';
            if (i == 0)
                all.insert(all.begin(), '1');
            else
                ++all[i - 1];
            out.whole = all.substr(0, all.size() - places);
            out.fraction = all.substr(all.size() - places);
        }
    }
    out.fraction.resize(places, '0');
    const auto first = out.whole.find_first_not_of('0');
    out.whole.erase(0, first == std::string::npos ? out.whole.size() : first);
    return out;
}

// A number pattern split into what formatting needs: the tokens before its first point and
// after it, how many decimal places it rounds to and how many decimals and whole digits it
// forces.
struct NumberPattern {
    std::vector<Token> whole;
    std::vector<Token> decimals;
    bool point = false;
    bool percent = false;
    std::size_t places = 0;
    std::size_t forcedPlaces = 0;
    std::size_t forcedWhole = 0;
    std::size_t wholeCount = 0;
};

NumberPattern splitNumberPattern(std::string_view pattern) {
    // The integer part of the pattern runs up to its first point, the decimals after it.
    NumberPattern split;
    for (Token token : tokenized(pattern, "#0.")) {
        if (token.placeholder == 0 && token.literal.find('%') != std::string::npos)
            split.percent = true;
        if (token.placeholder == '.' && !split.point) {
            split.point = true;
            continue;
        }
        if (token.placeholder == '.') token = Token{0, "."};
        (split.point ? split.decimals : split.whole).push_back(std::move(token));
    }
    for (const Token& token : split.decimals) {
        if (token.placeholder == 0) continue;
        ++split.places;
        if (token.placeholder == '0') split.forcedPlaces = split.places;
    }
    for (auto it = split.whole.rbegin(); it != split.whole.rend(); ++it) {
        if (it->placeholder == 0) continue;
        ++split.wholeCount;
        if (it->placeholder == '0') split.forcedWhole = split.wholeCount;
    }
    // A pattern without integer placeholders still writes the number's whole digits, just
    // before its point.
    if (split.wholeCount == 0) split.whole.push_back({'#', {}});
    return split;
}

// Each number pattern is split once and kept, as the tokens are.
const NumberPattern& numberPattern(std::string_view pattern) {
    thread_local std::unordered_map<std::string, NumberPattern> cache;
    const std::string key(pattern);
    auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    if (cache.size() > 512) cache.clear();  // only ever reached with patterns built at run time
    return cache.emplace(key, splitNumberPattern(pattern)).first->second;
}

std::string formatNumber(double value, std::string_view pattern) {
    if (!std::isfinite(value)) return CStr(value);
    const NumberPattern& split = numberPattern(pattern);
    if (split.percent) value *= 100;
    const std::size_t places = split.places;
    const std::size_t forcedPlaces = split.forcedPlaces;
    const std::size_t forcedWhole = split.forcedWhole;

    Digits digits = roundDecimal(value < 0 ? -value : value, places);
    if (digits.whole.size() < forcedWhole)
        digits.whole.insert(0, forcedWhole - digits.whole.size(), '0');
    // "#" after the last "0" of the decimals shows only digits that are not trailing zeros.
    while (digits.fraction.size() > forcedPlaces && digits.fraction.back() == '0')
        digits.fraction.pop_back();

    // A negative number whose digits all round to zeros is written without its sign.
    const bool negative =
        value < 0 && (digits.whole + digits.fraction).find_first_not_of('0') != std::string::npos;
    std::string out = negative ? "-" : "";
    out += fillFromRight(split.whole, digits.whole, "");
    if (split.point) out += '.';
    std::size_t j = 0;
    for (const Token& token : split.decimals) {
        if (token.placeholder == 0)
            out += token.literal;
        else if (j < digits.fraction.size())
            out += digits.fraction[j++];
    }
    return out;
}

}  // namespace

std::string Format(double value, std::string_view pattern) {
    if (pattern.empty()) return CStr(value);
    if (onlyAts(pattern) || isTextPattern(pattern))
        return formatText(CStr(value), pattern, EmptyAt::Blanks);
    return formatNumber(value, pattern);
}

std::string Format(std::string_view text, std::string_view pattern, EmptyAt empty) {
    if (onlyAts(pattern) || isTextPattern(pattern)) return formatText(text, pattern, empty);
    if (hasPlaceholder(pattern, '#') || hasPlaceholder(pattern, '0')) {
        double value = 0;
        if (!NumericValue(text, value)) return std::string(text);
        return formatNumber(value, pattern);
    }
    return std::string(text);
}

}  // namespace vb
