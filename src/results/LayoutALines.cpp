// The lines of a results file in its first layout, each read once: its kind, by the table of the
// bets the import reads, and what it holds for the checks of the import.

#include "results/LayoutALines.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>

#include "results/ResultsFile.h"
#include "vb/Text.h"

namespace app::results {

namespace {

using Kind = LayoutALineKind;
using vb::IsBlank;
using vb::IsDigit;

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

// The kinds of the payoff lines of the bets the import reads.
bool isBetKind(Kind kind) {
    return kind != Kind::Race && kind != Kind::Finish && kind != Kind::Other;
}

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char capital(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Whether `text` begins with `start`, written in capitals, in any letter case.
bool beginsInAnyCase(std::string_view text, std::string_view start) {
    if (text.size() < start.size()) return false;
    for (std::size_t k = 0; k < start.size(); ++k)
        if (capital(text[k]) != start[k]) return false;
    return true;
}

bool equalsInAnyCase(std::string_view word, std::string_view capitals) {
    return word.size() == capitals.size() && beginsInAnyCase(word, capitals);
}

// The words of a text, separated by blanks and TABs. Read for its values, a "$" inside a word
// begins a word of its own, as a page that lost a blank writes "paid$17.20" or joins two payoffs
// as "$8.00$1.00"; read for where its words stand (`asWritten`), it does not.
std::vector<std::string_view> wordsOf(std::string_view text, bool asWritten = false) {
    std::vector<std::string_view> words;
    words.reserve(16);  // a payoff line's words, in one allocation
    for (std::size_t at = 0; at < text.size();) {
        while (at < text.size() && IsBlank(text[at])) ++at;
        const std::size_t start = at;
        while (at < text.size() && !IsBlank(text[at]) &&
               (asWritten || at == start || text[at] != '$'))
            ++at;
        if (at > start) words.push_back(text.substr(start, at - start));
    }
    return words;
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

// Whether a word is a payoff line's stake: "$2.00", "$0.20".
bool isStake(std::string_view word) {
    if (word.size() < 5 || word.front() != '$') return false;
    const std::size_t point = word.find('.');
    if (point == std::string_view::npos || point == 1 || word.size() - point - 1 != 2) return false;
    return std::all_of(word.begin() + 1, word.end(), [](char c) { return IsDigit(c) || c == '.'; });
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
// numbers of one or two digits (a lettered one among them) joined by "-", "/" and ",", also with
// blanks around the joins: "5-3", "10-2-7-12", "4,7/3/9/6", "1A-4", "5-", "-" in "5 - 3". An
// amount ("12,345") is none.
bool isCombinationWord(std::string_view word) {
    const auto isJoin = [](char c) { return c == '-' || c == '/' || c == ','; };
    if (word.empty()) return false;
    if (std::all_of(word.begin(), word.end(), isJoin)) return true;
    if (!IsDigit(word.front())) return false;
    std::size_t digits = 0;
    for (std::size_t k = 0; k < word.size(); ++k) {
        const char c = word[k];
        if (IsDigit(c)) {
            if (++digits > 2) return false;
        } else if (isLetter(c)) {
            // A program number's letter ("1A") follows its digits.
            if (digits == 0) return false;
            digits = 3;  // nothing but a join after it
        } else if (isJoin(c)) {
            digits = 0;
        } else {
            return false;
        }
    }
    return true;
}

// Whether a word is "paid", or its beginning, in any letter case.
bool isPaidOrItsBeginning(std::string_view word) {
    constexpr std::string_view kPaid = "PAID";
    return !word.empty() && word.size() <= kPaid.size() &&
           beginsInAnyCase(word, kPaid.substr(0, word.size()));
}

bool isPaid(std::string_view word) {
    return equalsInAnyCase(word, "PAID");
}

// Whether a line ends in a payoff, by what a payoff holds and a finish line never does: the word
// "paid", in any letter case, followed by the price that ends the line, written "paid $29.70"
// (the "$" one blank after "paid") or, after the bet's combination, "6-4 paid 29.70" and
// "(4 correct) paid 1,234.50". A horse's name decides nothing, whatever its words ("PAID IN
// FULL", "DEBTS PAID"): no name holds a "$" one blank after such a word or a combination of
// program numbers, and a finish line's prices stand in their columns after the name.
bool endsInPayoff(std::string_view text) {
    const std::vector<std::string_view> words = wordsOf(text, true);
    // "paid" and the price, the line's last two words, after its program number.
    if (words.size() < 3) return false;
    const std::size_t paid = words.size() - 2;
    if (!isPaid(words[paid])) return false;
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

// Whether `text` (from a bet's word on) names a bet made of words joined by blanks, TABs or
// "-": each of `alternatives` gives the spellings of one word, in capitals.
bool namesBet(std::string_view text,
              std::initializer_list<std::initializer_list<std::string_view>> alternatives) {
    std::string_view rest = text;
    bool first = true;
    for (const auto& spellings : alternatives) {
        if (!first)
            while (!rest.empty() && (IsBlank(rest.front()) || rest.front() == '-'))
                rest.remove_prefix(1);
        first = false;
        bool taken = false;
        for (std::string_view spelling : spellings) {
            if (!beginsInAnyCase(rest, spelling)) continue;
            rest.remove_prefix(spelling.size());
            taken = true;
            break;
        }
        if (!taken) return false;
    }
    return rest.empty() || !(isLetter(rest.front()) || IsDigit(rest.front()));
}

// Whether a line's bet, from its column 7 and in any letter case, is the Super Hi-5 ("SUPER
// HI-5", "Super Hi 5", "SUPER HIGH FIVE"); its words may be joined by blanks, TABs or "-".
bool isSuperHiFive(std::string_view line) {
    return namesBet(betText(line), {{"SUPER"}, {"HIGH", "HI"}, {"FIVE", "5"}});
}

// Whether a line's bet, from its column 7 and in any letter case, is the Tri-Super ("TRI-SUPER",
// "Tri Super"): a trifecta in one race and a superfecta in the next, which the import does not
// read.
bool isTriSuper(std::string_view line) {
    return namesBet(betText(line), {{"TRI"}, {"SUPER"}});
}

// A payoff line's words from its bet's word on, as read.
struct BetWords {
    bool note = false;  // no combination after the bet: a pool, a carryover, a jackpot
    PayoffEnd end = PayoffEnd::Price;
    std::string price;
    bool secondPayoff = false;  // a second "paid", or a stake and a bet after its price
};

// The index of the first word from `from` on that is a stake followed by a bet's word ("$1.00
// TRIFECTA"), as a second payoff line joined to a first begins; words.size() when none is.
std::size_t stakeOfABetFrom(const std::vector<std::string_view>& words, std::size_t from) {
    for (std::size_t k = from; k + 1 < words.size(); ++k)
        if (isStake(words[k]) && isLetter(words[k + 1].front())) return k;
    return words.size();
}

// Whether the words hold a second payoff: a second "paid", or, after the word at `price`, a
// stake followed by a bet's word.
bool holdsSecondPayoff(const std::vector<std::string_view>& words, std::size_t price) {
    if (std::count_if(words.begin(), words.end(), isPaid) >= 2) return true;
    return stakeOfABetFrom(words, price + 1) < words.size();
}

BetWords readBetWords(Kind kind, const std::vector<std::string_view>& words) {
    BetWords read;
    std::size_t at = 1;  // after the bet's word
    if (kind == Kind::Pick) {
        if (at >= words.size()) {  // "$1.00 PICK"
            read.end = PayoffEnd::CutShort;
            return read;
        }
        ++at;  // the number of legs, "FOUR"
    }
    if (at >= words.size()) {  // "$2.00 EXACTA"
        read.end = PayoffEnd::CutShort;
        return read;
    }
    // Words of the bet's name before its combination ("SUPER HIGHWAY 5-3-1-8"), which then
    // joins program numbers; a line that names no combination before an amount, a "paid" or its
    // end is a page's note ("TRIFECTA POOL $12,345", "SUPERFECTA AVAILABLE IN RACES 5 AND 10").
    // A combination joined to the bet's word ("SU-5-3-1-4") is the line's own.
    const auto isCombinationStart = [](std::string_view word) {
        return isCombinationWord(word) || word.starts_with('(');
    };
    const auto joinsNumbers = [](std::string_view word) {
        return isCombinationWord(word) && word.find_first_of("-/,") != std::string_view::npos &&
               word.find_first_of("0123456789") != std::string_view::npos;
    };
    const bool combinationInBetsWord =
        words.front().find_first_of("0123456789") != std::string_view::npos;
    if (!combinationInBetsWord && !isCombinationStart(words[at])) {
        while (at < words.size() && !joinsNumbers(words[at])) {
            if (words[at].starts_with('$') || isPaid(words[at]) || at + 1 == words.size()) {
                read.note = true;
                return read;
            }
            ++at;
        }
    }
    // The combination, and a pick's count of its correct legs, "(4 correct)".
    while (at < words.size() && isCombinationStart(words[at])) {
        if (!words[at].starts_with('(')) {
            ++at;
            continue;
        }
        while (at < words.size() && !words[at].ends_with(')')) ++at;
        if (at == words.size()) {  // inside "(4 correct)"
            read.end = PayoffEnd::CutShort;
            return read;
        }
        ++at;
    }
    if (at == words.size()) {  // before its payoff
        read.end = PayoffEnd::CutShort;
        return read;
    }
    if (isPaidOrItsBeginning(words[at])) {
        if (at + 1 == words.size()) {  // at its "paid"
            read.end = PayoffEnd::CutShort;
            return read;
        }
        // A word that only begins like it.
        if (!isPaid(words[at])) {
            read.end = PayoffEnd::Nothing;
            return read;
        }
        ++at;
    } else if (PriceOfWord(words[at]).empty() && !priceStopsShort(words[at])) {
        // Other words in place of the payoff: "NO WINNING TICKETS", "Carryover $1,234".
        read.end = PayoffEnd::Nothing;
        read.secondPayoff = holdsSecondPayoff(words, at);
        return read;
    }
    // The price, "$" apart from its digits on some pages ("$ 61.20"); a line that goes on past
    // it is whole.
    if (words[at] == "$" && at + 1 < words.size()) ++at;
    read.secondPayoff = holdsSecondPayoff(words, at);
    if (at + 1 == words.size() && priceStopsShort(words[at])) {
        read.end = PayoffEnd::CutShort;
        return read;
    }
    read.price = PriceOfWord(words[at]);
    return read;
}

// The bet of a line's payoff, in any letter case, and whether its letters are the capitals the
// import reads: Other for a line of no bet the import reads.
struct BetOfLine {
    Kind bet = Kind::Other;
    bool inCapitals = false;
};
BetOfLine betOfLine(std::string_view line) {
    if (isSuperHiFive(line) || isTriSuper(line)) return {};
    const std::string_view text = betText(line);
    for (const BetLetters& b : kBets)
        if (beginsInAnyCase(text, b.letters)) return {b.kind, text.starts_with(b.letters)};
    return {};
}

// The number of finish prices that end a line after its program number, and a name if it has
// one: "5  SILVER LANE   12.40  6.20  4.00" has three; 0 for a line that is no finish line. (Read
// for every line of the file, from its end, without copying it.)
int finishPricesOf(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || !IsDigit(line[first])) return 0;
    // The program number: one or two digits, and a letter for an entry coupled with another.
    std::size_t end = first;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    const std::string_view number = line.substr(first, end - first);
    std::size_t digits = 0;
    while (digits < number.size() && IsDigit(number[digits])) ++digits;
    if (digits > 2 ||
        !(number.size() == digits || (number.size() == digits + 1 && isLetter(number.back()))))
        return 0;
    // The prices as a finish line writes them, from the line's end back to its program number:
    // digits, thousands commas, a point and two decimals, no "$".
    int prices = 0;
    for (std::size_t wordEnd = line.size(); wordEnd > end;) {
        while (wordEnd > end && IsBlank(line[wordEnd - 1])) --wordEnd;
        std::size_t start = wordEnd;
        while (start > end && !IsBlank(line[start - 1])) --start;
        const std::string_view word = line.substr(start, wordEnd - start);
        if (word.empty() || word.front() == '$') break;
        const std::string price = PriceOfWord(word);
        if (price.empty() || price.size() - price.find('.') - 1 != 2) break;
        ++prices;
        wordEnd = start;
    }
    return prices;
}

}  // namespace

void ReadAsLine(std::string& line) {
    const auto isAscii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    // Each non-breaking space as one blank, in place: a line only gets shorter.
    if (line.find('\xA0') != std::string::npos) {
        std::size_t to = 0;
        for (std::size_t k = 0; k < line.size(); ++k) {
            const unsigned char c = static_cast<unsigned char>(line[k]);
            if (c == 0xC2 && k + 1 < line.size() &&
                static_cast<unsigned char>(line[k + 1]) == 0xA0) {
                line[to++] = ' ';
                ++k;
            } else if (c == 0xA0 && (k == 0 || isAscii(line[k - 1]) || line[to - 1] == ' ')) {
                line[to++] = ' ';
            } else {
                line[to++] = line[k];
            }
        }
        line.resize(to);
    }
    std::size_t end = line.size();
    while (end > 0 && (IsBlank(line[end - 1]) || line[end - 1] == '\f')) --end;
    line.resize(end);
    std::size_t start = 0;
    while (start < line.size() && line[start] == '\f') ++start;
    line.erase(0, start);
}

LayoutALine ReadLayoutALine(std::string_view line) {
    LayoutALine read;
    const std::size_t first = line.find_first_not_of(" \t");
    if (first != std::string_view::npos) {
        const std::string_view text = line.substr(first);
        read.header = beginsInAnyCase(text, "PRG") || beginsInAnyCase(text, "PGM") ||
                      beginsInAnyCase(text, "PGR");
    }
    read.finishPrices = finishPricesOf(line);
    if (line.find(':') != std::string_view::npos) {
        read.kind = Kind::Race;
        return read;
    }
    if (line.starts_with("PRG")) {
        read.kind = Kind::Finish;
        return read;
    }
    read.headerInSmallLetters = beginsInAnyCase(line, "PRG");
    const BetOfLine bet = betOfLine(line);
    if (bet.bet != Kind::Other) {
        const BetWords words = readBetWords(bet.bet, wordsOf(betText(line)));
        if (!words.note && (bet.inCapitals || line.starts_with('$'))) {
            read.bet = bet.bet;
            read.end = words.end;
            read.price = words.price;
            read.joined = words.secondPayoff;
            if (bet.inCapitals) read.kind = bet.bet;
        }
    }
    // A payoff line of a bet the import does not read joined with one of a bet it reads
    // ("$2.00 QUINELLA 4-7 paid $6.70$2.00 EXACTA 4-7 paid $13.20").
    if (read.bet == Kind::Other && line.starts_with('$')) {
        const std::vector<std::string_view> words = wordsOf(line);
        // After the first line's payoff: its "paid" or its price.
        const auto payoff = std::find_if(words.begin() + 1, words.end(), [](std::string_view w) {
            return isPaid(w) || !PriceOfWord(w).empty();
        });
        for (std::size_t k =
                 stakeOfABetFrom(words, static_cast<std::size_t>(payoff - words.begin()) + 1);
             k < words.size() && !read.joined; k = stakeOfABetFrom(words, k + 1)) {
            const std::size_t at = static_cast<std::size_t>(words[k].data() - line.data());
            read.joined = betOfLine(line.substr(at)).bet != Kind::Other;
        }
    }
    return read;
}

std::vector<LayoutALine> ReadLayoutALines(const std::vector<std::string>& lines) {
    std::vector<LayoutALine> read;
    read.reserve(lines.size());
    for (const std::string& line : lines) read.push_back(ReadLayoutALine(line));
    for (std::size_t k = 0; k + 1 < read.size(); ++k)
        read[k].opensFinish = read[k].header && read[k + 1].finishPrices >= 2;
    return read;
}

bool IsResultsKind(LayoutALineKind kind) {
    return kind != Kind::Race && kind != Kind::Other;
}

bool IsWinnerLine(const LayoutALine& line) {
    return line.finishPrices >= 3;
}

bool HoldsResults(const LayoutALine& line) {
    return line.opensFinish || IsWinnerLine(line) || line.bet != Kind::Other;
}

bool ReadInCapitalsOnly(const LayoutALine& line) {
    if (line.kind != Kind::Other || line.joined) return false;
    return line.bet != Kind::Other || (line.headerInSmallLetters && line.opensFinish);
}

bool IsOtherThanFinishLine(const LayoutALine& line, std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return true;
    const std::string_view words = text.substr(first);
    if (line.kind == Kind::Race || line.header || words.starts_with('$')) return true;
    if (!IsDigit(words.front()) && isBetKind(line.kind)) return true;
    return endsInPayoff(words);
}

bool LastLineCutShort(const LayoutALine& line, std::string_view text) {
    if (isBetKind(line.kind)) return line.end == PayoffEnd::CutShort;
    if (line.kind != Kind::Other || line.bet != Kind::Other) return false;
    // A stake alone, or a stake and the beginning of the letters of a bet the import reads.
    const std::vector<std::string_view> words = wordsOf(text);
    if (words.empty() || !isStakeOrItsBeginning(words.front())) return false;
    if (words.size() == 1) return true;
    const std::string_view bet = betText(text);
    if (words.size() > 2 || bet != words[1]) return false;
    return std::any_of(std::begin(kBets), std::end(kBets), [&](const BetLetters& b) {
        return bet.size() < b.letters.size() && b.letters.starts_with(bet);
    });
}

}  // namespace app::results
