// The lines of a results file in its first layout: their kinds, by the table of the bets the
// import reads, and what the checks of the import tell of them.

#include "results/LayoutALines.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "results/ResultsFile.h"
#include "vb/Text.h"

namespace app::results {

namespace {

using Kind = LayoutALineKind;

// The bets the import reads, each by the letters that stand at column 7 of its payoff line, in
// the order the import tests them.
struct BetLetters {
    Kind kind;
    std::string_view letters;
};
constexpr BetLetters kBets[] = {
    {Kind::Exacta, "EX"},      {Kind::Trifecta, "TR"},        {Kind::Superfecta, "SU"},
    {Kind::DailyDouble, "DD"}, {Kind::DailyDouble, "DOUBLE"}, {Kind::Pick, "PICK"},
};

// The text from column 7, where a payoff line names its bet after its stake ("$2.00 ").
std::string_view betText(std::string_view line) {
    return line.size() > 6 ? line.substr(6) : std::string_view();
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The words of a text, separated by blanks and TABs.
std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < text.size();) {
        while (at < text.size() && isBlank(text[at])) ++at;
        const std::size_t start = at;
        while (at < text.size() && !isBlank(text[at])) ++at;
        if (at > start) words.push_back(text.substr(start, at - start));
    }
    return words;
}

// The kind the line would be read as were its letters capitals. Only its first characters
// decide, after the ":" of a race line: the bets' letters from column 7, a Super Hi-5's words.
Kind kindInCapitals(std::string_view line) {
    constexpr std::size_t kDeciding = 32;
    if (line.find(':') != std::string_view::npos) return Kind::Race;
    return KindOfLine(vb::UCase(line.substr(0, kDeciding)));
}

// Whether `text` begins with `start`, written in capitals, in any letter case.
bool beginsInAnyCase(std::string_view text, std::string_view start) {
    if (text.size() < start.size()) return false;
    for (std::size_t k = 0; k < start.size(); ++k) {
        const char c = text[k];
        if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != start[k]) return false;
    }
    return true;
}

// Whether a word is the beginning of a price that stops short of the two decimals every price
// has (PriceCutShort): "$", "$1,0", "$1,012.", "27.4", "102".
bool priceStopsShort(std::string_view word) {
    if (!word.empty() && word.front() == '$') word.remove_prefix(1);
    const std::size_t point = word.find('.');
    if (word.substr(0, point).find_first_not_of("0123456789,") != std::string_view::npos)
        return false;
    if (point == std::string_view::npos) return true;
    return word.substr(point + 1).find_first_not_of("0123456789") == std::string_view::npos &&
           PriceCutShort(word);
}

// Whether a word is a payoff line's stake, or its beginning: "$", "$0.", "$0.2", "$2.00". A bare
// amount ("$500", "$5,000") is none.
bool isStakeOrItsBeginning(std::string_view word) {
    if (word == "$") return true;
    if (word.size() < 3 || word.front() != '$') return false;
    const std::size_t point = word.find('.');
    if (point == std::string_view::npos || point == 1) return false;
    const std::string_view units = word.substr(1, point - 1);
    const std::string_view cents = word.substr(point + 1);
    return units.find_first_not_of("0123456789") == std::string_view::npos && cents.size() <= 2 &&
           cents.find_first_not_of("0123456789") == std::string_view::npos;
}

// Whether a word is a bet's winning combination, or its beginning or a part of it: program
// numbers (a lettered one among them) joined by "-", "/" and ",", also with blanks around the
// joins: "5-3", "10-2-7-12", "4,7/3/9/6", "5-", "1A", "-" in "5 - 3".
bool isCombinationWord(std::string_view word) {
    const auto isJoin = [](char c) { return c == '-' || c == '/' || c == ','; };
    if (word.empty()) return false;
    if (std::all_of(word.begin(), word.end(), isJoin)) return true;
    return isDigit(word.front()) && std::all_of(word.begin(), word.end(), [&](char c) {
               return isDigit(c) || isLetter(c) || isJoin(c);
           });
}

// Whether a word is "paid", or its beginning, in any letter case.
bool isPaidOrItsBeginning(std::string_view word) {
    constexpr std::string_view kPaid = "paid";
    return !word.empty() && word.size() <= kPaid.size() &&
           vb::LCase(word) == kPaid.substr(0, word.size());
}

// Whether a line ends in a payoff, by what a payoff holds and a finish line never does: the word
// "paid", in any letter case, followed by the price that ends the line, written "paid $29.70"
// (the "$" one blank after "paid") or, after the bet's combination, "6-4 paid 29.70" and
// "(4 correct) paid 1,234.50". A horse's name decides nothing, whatever its words ("PAID IN
// FULL", "DEBTS PAID"): no name holds a "$" one blank after such a word or a combination of
// program numbers, and a finish line's prices stand in their columns after the name.
bool endsInPayoff(std::string_view text) {
    const std::vector<std::string_view> words = wordsOf(text);
    // "paid" and the price, the line's last two words, after its program number.
    if (words.size() < 3) return false;
    const std::size_t paid = words.size() - 2;
    if (vb::LCase(words[paid]) != "paid") return false;
    const std::string_view price = words.back();
    if (PriceOfWord(price).empty()) return false;
    const std::size_t paidEnd = static_cast<std::size_t>(words[paid].data() - text.data()) + 4;
    const std::size_t priceStart = static_cast<std::size_t>(price.data() - text.data());
    if (price.front() == '$' && priceStart == paidEnd + 1) return true;
    // The combination before "paid": program numbers joined by "-" or "/", or the count of a
    // pick's correct legs that ends it ("correct)").
    if (paid < 2) return false;
    const std::string_view combination = words[paid - 1];
    if (combination.ends_with(')')) return true;
    return combination.find_first_of("0123456789") != std::string_view::npos &&
           combination.find_first_of("-/") != std::string_view::npos &&
           combination.find_first_not_of("0123456789-/,") == std::string_view::npos;
}

// Whether a word is a program number as a finish line begins with it: one or two digits, and a
// letter for an entry coupled with another ("1A").
bool isProgramNumber(std::string_view word) {
    std::size_t digits = 0;
    while (digits < word.size() && isDigit(word[digits])) ++digits;
    if (digits == 0 || digits > 2) return false;
    return word.size() == digits || (word.size() == digits + 1 && isLetter(word.back()));
}

// Whether a word is a finish price as a finish line writes it: digits, thousands commas, a point
// and two decimals, no "$".
bool isFinishPrice(std::string_view word) {
    if (word.empty() || word.front() == '$') return false;
    const std::string price = PriceOfWord(word);
    return !price.empty() && price.size() - price.find('.') - 1 == 2;
}

// Whether a line is a finish line by what it holds: its program number, a name, and the prices
// that end it.
bool isFinishLineByItsWords(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || !isDigit(line[first])) return false;
    const std::vector<std::string_view> words = wordsOf(line);
    if (words.size() < 3 || !isProgramNumber(words.front()) || !isFinishPrice(words.back()))
        return false;
    // A name between the program number and the prices.
    std::size_t prices = 0;
    while (prices < words.size() - 1 && isFinishPrice(words[words.size() - 1 - prices])) ++prices;
    return words.size() - prices >= 2;
}

// How the payoff line of a bet the import reads ends: whole, stopped where a whole line would go
// on, or going on past its combination with other words in place of its payoff.
enum class BetLineEnd { Whole, CutShort, WithoutPayoff };

// How a payoff line of a bet the import reads ends; `words` are its words from its bet's
// letters on.
BetLineEnd betLineEnd(Kind kind, const std::vector<std::string_view>& words) {
    std::size_t at = 1;  // after the bet's word
    if (kind == Kind::Pick) {
        if (at >= words.size()) return BetLineEnd::CutShort;  // "$1.00 PICK"
        ++at;                                                 // the number of legs, "FOUR"
    }
    // The combination, and a pick's count of its correct legs, "(4 correct)".
    if (at >= words.size()) return BetLineEnd::CutShort;
    if (!isCombinationWord(words[at]) && !words[at].starts_with('(')) return BetLineEnd::Whole;
    while (at < words.size() && (isCombinationWord(words[at]) || words[at].starts_with('('))) {
        if (!words[at].starts_with('(')) {
            ++at;
            continue;
        }
        while (at < words.size() && !words[at].ends_with(')')) ++at;
        if (at == words.size()) return BetLineEnd::CutShort;  // inside "(4 correct)"
        ++at;
    }
    if (at == words.size()) return BetLineEnd::CutShort;  // before its payoff
    if (isPaidOrItsBeginning(words[at])) {
        if (at + 1 == words.size()) return BetLineEnd::CutShort;  // at its "paid"
        // A word that only begins like it.
        if (vb::LCase(words[at]) != "paid") return BetLineEnd::WithoutPayoff;
        ++at;
    } else if (PriceOfWord(words[at]).empty() && !priceStopsShort(words[at])) {
        // Other words in place of the payoff: "NO WINNING TICKETS", "Carryover $1,234".
        return BetLineEnd::WithoutPayoff;
    }
    // The price, which ends the line; a line that goes on past it is whole.
    return at + 1 == words.size() && priceStopsShort(words[at]) ? BetLineEnd::CutShort
                                                                : BetLineEnd::Whole;
}

}  // namespace

std::string_view LineAsRead(std::string_view line) {
    while (!line.empty() && line.front() == '\f') line.remove_prefix(1);
    while (!line.empty()) {
        const unsigned char last = static_cast<unsigned char>(line.back());
        if (isBlank(line.back())) {
            line.remove_suffix(1);
        } else if (last == 0xA0) {
            // A non-breaking space: one byte, or two in UTF-8 (C2 A0).
            line.remove_suffix(1);
            if (!line.empty() && static_cast<unsigned char>(line.back()) == 0xC2)
                line.remove_suffix(1);
        } else {
            break;
        }
    }
    return line;
}

LayoutALineKind KindOfLine(std::string_view line) {
    if (line.find(':') != std::string_view::npos) return Kind::Race;
    if (line.starts_with("PRG")) return Kind::Finish;
    if (IsSuperHiFive(line)) return Kind::Other;
    const std::string_view bet = betText(line);
    for (const BetLetters& b : kBets)
        if (bet.starts_with(b.letters)) return b.kind;
    return Kind::Other;
}

bool IsResultsKind(LayoutALineKind kind) {
    return kind != Kind::Race && kind != Kind::Other;
}

bool IsBetKind(LayoutALineKind kind) {
    return IsResultsKind(kind) && kind != Kind::Finish;
}

bool IsSuperHiFive(std::string_view line) {
    std::string_view rest = betText(line);
    const auto take = [&](std::string_view word) {
        if (!beginsInAnyCase(rest, word)) return false;
        rest.remove_prefix(word.size());
        return true;
    };
    const auto skipJoins = [&] {
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '-')) rest.remove_prefix(1);
    };
    if (!take("SUPER")) return false;
    skipJoins();
    if (!take("HIGH") && !take("HI")) return false;
    skipJoins();
    if (!take("FIVE") && !take("5")) return false;
    return rest.empty() || !(isLetter(rest.front()) || isDigit(rest.front()));
}

bool ReadInCapitalsOnly(std::string_view line) {
    if (KindOfLine(line) != Kind::Other) return false;
    const Kind kind = kindInCapitals(line);
    if (kind == Kind::Finish) return true;
    return IsBetKind(kind) && line.starts_with('$');
}

bool IsFinishHeader(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) return false;
    const std::string_view text = line.substr(first);
    return beginsInAnyCase(text, "PRG") || beginsInAnyCase(text, "PGM") ||
           beginsInAnyCase(text, "PGR");
}

bool HoldsResults(std::string_view line) {
    if (IsFinishHeader(line) || isFinishLineByItsWords(line)) return true;
    return line.starts_with('$') && IsBetKind(kindInCapitals(line));
}

bool IsOtherThanFinishLine(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) return true;
    const std::string_view text = line.substr(first);
    if (line.find(':') != std::string_view::npos || IsFinishHeader(text) || text.starts_with('$'))
        return true;
    if (!isDigit(text.front()) && IsBetKind(KindOfLine(line))) return true;
    return endsInPayoff(text);
}

bool PaysNothing(std::string_view line) {
    const Kind kind = KindOfLine(line);
    return IsBetKind(kind) && betLineEnd(kind, wordsOf(betText(line))) == BetLineEnd::WithoutPayoff;
}

bool LastLineCutShort(std::string_view line) {
    const Kind kind = KindOfLine(line);
    if (IsBetKind(kind)) return betLineEnd(kind, wordsOf(betText(line))) == BetLineEnd::CutShort;
    if (kind != Kind::Other) return false;
    // A stake alone, or a stake and the beginning of the letters of a bet the import reads.
    const std::vector<std::string_view> words = wordsOf(line);
    if (words.empty() || !isStakeOrItsBeginning(words.front())) return false;
    if (words.size() == 1) return true;
    const std::string_view bet = betText(line);
    if (words.size() > 2 || bet != words[1]) return false;
    return std::any_of(std::begin(kBets), std::end(kBets), [&](const BetLetters& b) {
        return bet.size() < b.letters.size() && b.letters.starts_with(bet);
    });
}

}  // namespace app::results
