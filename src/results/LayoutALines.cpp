// The lines of a results file in its first layout, each read once into its values: a race
// line's race text and refunds, a finish header, a finish line's program number and prices, a
// payoff line's stake, bet, combination and price.

#include "results/LayoutALines.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

#include "results/ResultsFile.h"
#include "vb/Cp1252.h"
#include "vb/Text.h"

namespace app::results {

namespace {

using Kind = LayoutALineKind;
using vb::IsBlank;
using vb::IsDigit;

constexpr std::size_t kNone = std::string_view::npos;

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isSmallLetter(char c) {
    return c >= 'a' && c <= 'z';
}

char capital(char c) {
    return isSmallLetter(c) ? static_cast<char>(c - 'a' + 'A') : c;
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

bool holdsSmallLetter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), isSmallLetter);
}

std::size_t skipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    return at;
}

// The end of the word that begins at `at`: the next blank, or the text's end.
std::size_t wordEnd(std::string_view text, std::size_t at) {
    while (at < text.size() && !IsBlank(text[at])) ++at;
    return at;
}

// The word that ends at or before `at` (the blanks before `at` passed over), and begins after
// `from`; empty when there is none.
std::string_view wordBefore(std::string_view text, std::size_t from, std::size_t at) {
    std::size_t end = at;
    while (end > from && IsBlank(text[end - 1])) --end;
    std::size_t start = end;
    while (start > from && !IsBlank(text[start - 1])) --start;
    return text.substr(start, end - start);
}

// Where a word found in `text` begins in it.
std::size_t startOf(std::string_view text, std::string_view word) {
    return static_cast<std::size_t>(word.data() - text.data());
}

// The first word of a text, after its indent.
std::string_view firstWord(std::string_view text) {
    const std::size_t start = skipBlanks(text, 0);
    return text.substr(start, wordEnd(text, start) - start);
}

// ---- Program numbers and combinations ----

bool isJoin(char c) {
    return c == '-' || c == '/' || c == ',';
}

// The end of the program number that begins at `at` ("5", "12", "1A", "AE"), or kNone: a
// number of one or two digits, a coupled entry's letter after them, or the also-eligible mark.
// What follows it is no letter or digit, so that "123", "12.40" and "5PM" are none (a payoff
// word may follow a combination without its blank: "5-3paid").
std::size_t programNumberEnd(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && IsDigit(text[end])) ++end;
    const std::size_t digits = end - at;
    const auto endsThere = [&](std::size_t k) {
        return k >= text.size() || !(IsDigit(text[k]) || text[k] == '.');
    };
    if (digits == 0) {
        // The also-eligible entry.
        if (at + 2 <= text.size() && beginsInAnyCase(text.substr(at), "AE") &&
            (at + 2 == text.size() || !(isLetter(text[at + 2]) || IsDigit(text[at + 2]))))
            return at + 2;
        return kNone;
    }
    if (digits > 2 || !endsThere(end)) return kNone;
    // A coupled entry's letter, not the beginning of a word ("5 paid" is 5, "1A" is 1A).
    if (end < text.size() && isLetter(text[end]) &&
        (end + 1 == text.size() || !(isLetter(text[end + 1]) || IsDigit(text[end + 1]))))
        return end + 1;
    return end;
}

// A bet's combination as read: its program numbers, and how it ends.
struct Combination {
    enum class Read { None, Whole, CutShort } read = Read::None;
    std::vector<std::string> numbers;
    std::string text;     // the numbers and their joins, without blanks or brackets
    std::size_t end = 0;  // where the text goes on after it
};

// The combination that begins at `at`: program numbers joined by "-", "/" or ",", with or without
// blanks around the joins ("5-3", "4,7/3/9/6", "4-7-9 / 2-8-5-1", "5 - 3"), in brackets or not
// ("(6-3-8-5)"). None when no program number begins it; cut short when the text ends inside it.
Combination readCombination(std::string_view text, std::size_t at) {
    Combination c;
    std::size_t p = at;
    const bool bracket = p < text.size() && text[p] == '(';
    if (bracket) p = skipBlanks(text, p + 1);
    std::size_t end = programNumberEnd(text, p);
    if (end == kNone) {
        if (bracket && p == text.size()) c.read = Combination::Read::CutShort;
        return c;
    }
    c.numbers.emplace_back(text.substr(p, end - p));
    c.text = c.numbers.back();
    while (true) {
        const std::size_t join = skipBlanks(text, end);
        if (join >= text.size() || !isJoin(text[join])) break;
        const std::size_t next = skipBlanks(text, join + 1);
        if (next == text.size()) {
            c.read = Combination::Read::CutShort;
            return c;
        }
        const std::size_t numberEnd = programNumberEnd(text, next);
        if (numberEnd == kNone) break;  // the join belongs to what follows
        c.text += text[join];
        c.numbers.emplace_back(text.substr(next, numberEnd - next));
        c.text += c.numbers.back();
        end = numberEnd;
    }
    if (bracket) {
        const std::size_t close = skipBlanks(text, end);
        if (close == text.size()) {
            c.read = Combination::Read::CutShort;
            return c;
        }
        if (text[close] == ')') end = close + 1;
    }
    c.read = Combination::Read::Whole;
    c.end = end;
    return c;
}

// Whether a word is a whole combination of two program numbers at least ("6-4", "4/2"), or the
// note in brackets that follows one ("(4 correct)"): what a payoff word follows in a payoff line.
bool isCombinationOrItsNote(std::string_view word) {
    if (word.ends_with(')')) return true;
    const Combination c = readCombination(word, 0);
    return c.read == Combination::Read::Whole && c.end == word.size() && c.numbers.size() >= 2;
}

// ---- Bets ----

// Whether `text` (from a bet's word on) names a bet made of words joined by blanks, TABs or "-":
// each of `alternatives` gives the spellings of one word, in capitals. With `lastWhole`, the last
// word ends there; without, it may go on ("TRI-SUPERFECTA").
bool namesBet(std::string_view text,
              std::initializer_list<std::initializer_list<std::string_view>> alternatives,
              bool lastWhole) {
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
    return !lastWhole || rest.empty() || !(isLetter(rest.front()) || IsDigit(rest.front()));
}

// A Super Hi-5 ("SUPER HI-5", "Super Hi 5", "SUPER HIGH FIVE") and a Tri-Super ("TRI-SUPER",
// "Tri Super", "TRI-SUPERFECTA": a trifecta in one race and a superfecta in the next) begin like
// a superfecta and a trifecta; the import reads neither.
bool isBetPassedOver(std::string_view fromBet) {
    return namesBet(fromBet, {{"SUPER"}, {"HIGH", "HI"}, {"FIVE", "5"}}, true) ||
           namesBet(fromBet, {{"TRI"}, {"SUPER"}}, false);
}

// The bets the import reads, each by the letters its word begins with.
struct BetLetters {
    Kind kind;
    std::string_view letters;
};
constexpr std::array<BetLetters, 6> kBets = {{
    {Kind::Exacta, "EX"},
    {Kind::Trifecta, "TR"},
    {Kind::Superfecta, "SU"},
    {Kind::DailyDouble, "DD"},
    {Kind::DailyDouble, "DOUBLE"},
    {Kind::Pick, "PICK"},
}};

// The bet of a bet's word (with the text from it on, for the bets of several words), in any
// letter case, and whether its letters are capitals; Other for a bet the import does not read.
Kind betOfWord(std::string_view fromBet, std::string_view word, bool& inCapitals) {
    inCapitals = false;
    if (isBetPassedOver(fromBet)) return Kind::Other;
    for (const BetLetters& b : kBets) {
        if (!beginsInAnyCase(word, b.letters)) continue;
        inCapitals = word.starts_with(b.letters);
        return b.kind;
    }
    return Kind::Other;
}

// The number of legs a pick's word names ("FOUR"), in any letter case; 0 for another word.
int legsOfWord(std::string_view word) {
    if (beginsInAnyCase(word, "THRE")) return 3;
    if (beginsInAnyCase(word, "FOUR")) return 4;
    if (beginsInAnyCase(word, "FIVE")) return 5;
    if (equalsInAnyCase(word, "SIX")) return 6;
    if (equalsInAnyCase(word, "TEN")) return 10;
    return 0;
}

// The end of a bet's word that begins at `at`: its letters, and a "-" between letters.
std::size_t betWordEnd(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() &&
           (isLetter(text[end]) ||
            (text[end] == '-' && end + 1 < text.size() && isLetter(text[end + 1]) && end > at)))
        ++end;
    return end;
}

// The end of the stake that begins at `at` ("$2.00", "$0.20", "$2"), or kNone; `cents` tells how
// many digits follow its point (kNone when it has none).
std::size_t stakeEnd(std::string_view text, std::size_t at, std::size_t* cents = nullptr) {
    if (at >= text.size() || text[at] != '$') return kNone;
    std::size_t end = at + 1;
    while (end < text.size() && IsDigit(text[end])) ++end;
    if (end == at + 1) return kNone;
    std::size_t decimals = kNone;
    if (end < text.size() && text[end] == '.') {
        const std::size_t point = end++;
        while (end < text.size() && IsDigit(text[end])) ++end;
        decimals = end - point - 1;
    }
    if (cents) *cents = decimals;
    return end;
}

// The words a payoff line writes between its combination and its price.
constexpr std::array<std::string_view, 4> kPayoffWords = {"PAID", "PAYS", "RETURNED", "="};

// The end of the payoff word that begins at `at`, in any letter case, or kNone.
std::size_t payoffWordEnd(std::string_view text, std::size_t at) {
    const std::string_view rest = text.substr(at);
    for (std::string_view word : kPayoffWords) {
        if (!beginsInAnyCase(rest, word)) continue;
        const std::size_t end = at + word.size();
        if (word == "=" || end == text.size() || !isLetter(text[end])) return end;
    }
    return kNone;
}

// Whether the rest of the text is the beginning of a payoff word, cut there ("p", "PAI").
bool beginsPayoffWord(std::string_view rest) {
    return !rest.empty() &&
           std::any_of(kPayoffWords.begin(), kPayoffWords.end(), [&](std::string_view word) {
               return rest.size() < word.size() &&
                      beginsInAnyCase(rest, word.substr(0, rest.size()));
           });
}

// The end of the price word that begins at `at`: up to a blank, a "$" (a second payoff joined)
// or a bracket.
std::size_t priceWordEnd(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && !IsBlank(text[end]) && text[end] != '$' && text[end] != '(' &&
           text[end] != ')')
        ++end;
    return end;
}

// Whether a word is the beginning of a price that stops short of the two decimals every price
// has (PriceCutShort): "", "1,0", "1,012.", "27.4", "102".
bool priceStopsShort(std::string_view word) {
    const std::size_t point = word.find('.');
    if (word.substr(0, point).find_first_not_of("0123456789,") != kNone) return false;
    if (point == kNone) return true;
    return word.substr(point + 1).find_first_not_of("0123456789") == kNone && PriceCutShort(word);
}

// A second payoff in a payoff line's text from `from` on, outside brackets: a payoff word after
// a combination and followed by a price ("2/9 paid $4.80"), or a stake followed by a bet's word
// (and a pick's number of legs) and a combination ("$1.00 TRIFECTA 2-8-5", "$0.20 HI-5 4-9-3-1-6").
// A note after a price is none: a pool ("Pool $876.00 Carryover $0.00"), a ticket count, the price
// for another stake ("($1.00 pays $26.75)", in brackets or not). With `readBetOnly`, only a stake
// followed by a bet the import reads counts. One pass over the text.
bool secondPayoffFrom(std::string_view text, std::size_t from, bool readBetOnly = false) {
    int depth = 0;
    for (std::size_t at = from; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '(') ++depth;
        if (c == ')' && depth > 0) --depth;
        if (depth > 0) continue;
        const bool wordStart = at == from || IsBlank(text[at - 1]) || c == '$';
        if (!wordStart) continue;
        if (const std::size_t word = payoffWordEnd(text, at); word != kNone) {
            if (readBetOnly) continue;
            const std::string_view before = wordBefore(text, from, at);
            if (before.empty() || !isCombinationOrItsNote(before)) continue;
            std::size_t p = skipBlanks(text, word);
            if (p < text.size() && text[p] == '$') p = skipBlanks(text, p + 1);
            if (p < text.size() && IsDigit(text[p])) return true;
            continue;
        }
        const std::size_t stake = stakeEnd(text, at);
        if (stake == kNone || stake == text.size() || !IsBlank(text[stake])) continue;
        const std::size_t betStart = skipBlanks(text, stake);
        if (betStart == text.size() || !isLetter(text[betStart])) continue;
        std::size_t p = skipBlanks(text, wordEnd(text, betStart));
        // A pick's number of legs, or a bet's second word ("HI-5"), before the combination.
        if (readCombination(text, p).read != Combination::Read::Whole)
            p = skipBlanks(text, wordEnd(text, p));
        if (readCombination(text, p).read != Combination::Read::Whole) continue;
        if (!readBetOnly) return true;
        bool inCapitals = false;
        const std::string_view betWord =
            text.substr(betStart, betWordEnd(text, betStart) - betStart);
        if (betOfWord(text.substr(betStart), betWord, inCapitals) != Kind::Other) return true;
    }
    return false;
}

// A payoff line read from its stake at `stake`: its bet, legs, combination, end and price into
// `read` (bet Other for a line that is no payoff line of a bet the import reads).
void readPayoffLine(std::string_view text, std::size_t stake, LayoutALine& read) {
    const std::size_t afterStake = stakeEnd(text, stake);
    if (afterStake == kNone || afterStake == text.size() || !IsBlank(text[afterStake])) return;
    const std::size_t betStart = skipBlanks(text, afterStake);
    if (betStart == text.size()) return;
    const std::size_t betEnd = betWordEnd(text, betStart);
    bool inCapitals = false;
    const Kind bet =
        betOfWord(text.substr(betStart), text.substr(betStart, betEnd - betStart), inCapitals);
    if (bet == Kind::Other) {
        // A bet the import does not read joined with one it reads ("$2.00 QUINELLA 4-7 paid
        // $6.70$2.00 EXACTA 4-7 paid $13.20"): after the first line's payoff, its word or price.
        std::size_t at = betEnd;
        while (at < text.size() && payoffWordEnd(text, at) == kNone && text[at] != '$') ++at;
        read.joined = at < text.size() && secondPayoffFrom(text, at + 1, true);
        return;
    }
    const auto cutShort = [&] {
        read.bet = bet;
        read.inCapitals = inCapitals;
        read.end = PayoffEnd::CutShort;
    };
    std::size_t at = skipBlanks(text, betEnd);
    if (at == text.size()) return cutShort();  // "$2.00 EXACTA"
    // A combination joined to the bet's word by its first "-".
    if (bet != Kind::Pick && at == betEnd && text[at] == '-' &&
        programNumberEnd(text, at + 1) != kNone) {
        read.combinationJoinedToBet = true;
        ++at;
    }
    if (bet == Kind::Pick) {
        const std::size_t legsEnd = wordEnd(text, at);
        const std::string_view legsWord = text.substr(at, legsEnd - at);
        read.legs = legsOfWord(legsWord);
        inCapitals = inCapitals && !holdsSmallLetter(legsWord);
        at = skipBlanks(text, legsEnd);
        if (at == text.size()) return cutShort();  // "$1.00 PICK FOUR"
    }
    const Combination combination = readCombination(text, at);
    if (combination.read == Combination::Read::CutShort) return cutShort();
    // A line that names no combination after its bet is a page's note: a pool, a carryover, a
    // notice ("TRIFECTA POOL $12,345", "SUPERFECTA AVAILABLE IN RACES 5-10").
    if (combination.read == Combination::Read::None) {
        read.legs = 0;
        return;
    }
    read.bet = bet;
    read.inCapitals = inCapitals;
    read.combination = combination.numbers;
    read.combinationText = combination.text;
    at = skipBlanks(text, combination.end);
    if (at == text.size()) return cutShort();  // before its payoff
    read.combinationWhole = true;
    // Notes in brackets after the combination: a pick's count of correct legs, "(4 correct)".
    while (at < text.size() && text[at] == '(') {
        const std::size_t close = text.find(')', at);
        if (close == kNone) return cutShort();  // inside "(4 correct)"
        read.noteAfterCombination = true;
        at = skipBlanks(text, close + 1);
        if (at == text.size()) return cutShort();
    }
    const std::size_t word = payoffWordEnd(text, at);
    if (word != kNone) {
        at = skipBlanks(text, word);
        if (at == text.size()) return cutShort();  // at its "paid"
    } else if (beginsPayoffWord(text.substr(at))) {
        return cutShort();  // inside its "paid"
    }
    // The price, "$" apart from its digits on some pages ("$ 61.20"). Other words in place of a
    // payoff word and a price: the line pays nothing ("NO WINNING TICKETS", "Carryover $1,234",
    // "refunded").
    std::size_t priceStart = at;
    if (text[at] == '$') {
        priceStart = at + 1;
        if (priceStart < text.size() && IsBlank(text[priceStart])) {
            const std::size_t digits = skipBlanks(text, priceStart);
            if (digits < text.size() && IsDigit(text[digits])) priceStart = digits;
        }
    } else if (word == kNone && !IsDigit(text[at])) {
        read.end = PayoffEnd::Nothing;
        read.joined = secondPayoffFrom(text, at);
        return;
    }
    const std::size_t priceEnd = priceWordEnd(text, priceStart);
    const std::string_view priceWord = text.substr(priceStart, priceEnd - priceStart);
    read.price = PriceOfWord(priceWord);
    read.priceAsWritten = std::string(priceWord);
    if (priceEnd == text.size() && priceStopsShort(priceWord)) {
        read.end = PayoffEnd::CutShort;
        return;
    }
    // What follows the price is no payoff, unless it is a second payoff line's.
    read.joined = secondPayoffFrom(text, priceEnd);
}

// ---- Finish lines ----

// Whether a word is a number of any form, as a finish line's price columns hold them: digits
// with points and commas, a "$" or a sign before them ("4.00", "-6.60", "12,40", "$12.40").
bool isNumberWord(std::string_view word) {
    if (!word.empty() && word.front() == '$') word.remove_prefix(1);
    if (!word.empty() && word.front() == '-') word.remove_prefix(1);
    return !word.empty() && word.find_first_not_of("0123456789.,") == kNone &&
           word.find_first_of("0123456789") != kNone;
}

// The prices that end a line after its first word, read from its end without copying it.
void readEndingPrices(std::string_view line, std::size_t firstWordEnd, LayoutALine& read) {
    bool prices = true;
    bool finishPrices = true;
    std::vector<std::string> fromEnd;
    for (std::size_t end = line.size();;) {
        const std::string_view word = wordBefore(line, firstWordEnd, end);
        if (word.empty() || !isNumberWord(word)) break;
        ++read.endingNumbers;
        std::string price = PriceOfWord(word);
        prices = prices && !price.empty();
        finishPrices = finishPrices && prices && word.front() != '$' &&
                       price.size() - price.find('.') - 1 == 2;
        if (finishPrices) ++read.finishPrices;
        if (prices && fromEnd.size() < 3) fromEnd.push_back(std::move(price));
        end = startOf(line, word);
    }
    read.prices.assign(fromEnd.rbegin(), fromEnd.rend());
}

// Whether a line ends in a payoff, by what a payoff holds and a finish line never does: a
// payoff word and the price that ends the line, written "paid $29.70" (the "$" one blank after
// the word) or after a bet's combination ("6-4 paid 29.70", "(4 correct) paid 1,234.50"); or a
// stake, a bet's word and a combination ("2.60$2.00 EXACTA 5-3"). A horse's name decides nothing,
// whatever its words ("PAID IN FULL", "DEBTS PAID"): no name holds a "$" one blank after such a
// word or a combination of program numbers, and a finish line's prices stand after the name.
bool endsInPayoff(std::string_view line, std::size_t from) {
    // A stake and a bet's combination after the line's first word.
    if (const std::size_t stake = line.find('$', from);
        stake != kNone && secondPayoffFrom(line, stake, true))
        return true;
    // The payoff word and the price, the line's last two words.
    const std::string_view price = wordBefore(line, from, line.size());
    if (price.empty() || PriceOfWord(price).empty()) return false;
    const std::string_view word = wordBefore(line, from, startOf(line, price));
    if (word.empty() ||
        payoffWordEnd(line, startOf(line, word)) != startOf(line, word) + word.size())
        return false;
    if (price.front() == '$' && startOf(line, price) == startOf(line, word) + word.size() + 1)
        return true;
    // The combination before the payoff word.
    const std::string_view combination = wordBefore(line, from, startOf(line, word));
    return !combination.empty() && isCombinationOrItsNote(combination);
}

// ---- Race lines ----

// The refunds of a race line: one for each "REFUNDS:" it holds, two lines joined by a lost line
// end giving both.
std::vector<Refund> refundsOf(std::string_view line) {
    constexpr std::string_view kRefunds = "REFUNDS:";
    std::vector<Refund> refunds;
    for (std::size_t at = line.find(kRefunds); at != kNone;) {
        const std::size_t next = line.find(kRefunds, at + 1);
        std::string_view segment = line.substr(at, next == kNone ? kNone : next - at);
        while (!segment.empty() && IsBlank(segment.back())) segment.remove_suffix(1);
        Refund refund;
        if (segment.size() > 10) refund.raceText = std::string(segment.substr(10, 2));
        refund.programNumber =
            std::string(segment.size() >= 2 ? segment.substr(segment.size() - 2) : segment);
        refunds.push_back(std::move(refund));
        at = next;
    }
    return refunds;
}

// Whether a payoff line of a bet the import reads stands before a race line's race word (the
// letters before its ":"), joined to it by a lost line end.
bool payoffBeforeRaceWord(std::string_view line) {
    std::size_t word = line.find(':');
    while (word > 0 && isLetter(line[word - 1])) --word;
    const std::string_view before = line.substr(0, word);
    const std::size_t stake = skipBlanks(before, 0);
    if (stake == before.size() || before[stake] != '$') return false;
    LayoutALine payoff;
    readPayoffLine(before, stake, payoff);
    return payoff.bet != Kind::Other && payoff.end == PayoffEnd::Price && !payoff.price.empty();
}

}  // namespace

TextEncoding EncodingOf(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        if (!vb::IsValidUtf8(line)) return TextEncoding::Windows1252;
    return TextEncoding::Utf8;
}

void ReadAsLine(std::string& line, TextEncoding encoding) {
    // The form feeds of a page break at the line's start.
    std::size_t start = 0;
    while (start < line.size() && line[start] == '\f') ++start;
    line.erase(0, start);
    // Each non-breaking space and each form feed as one blank, in place: a line only gets
    // shorter.
    if (line.find('\xA0') != std::string::npos || line.find('\f') != std::string::npos) {
        std::size_t to = 0;
        for (std::size_t k = 0; k < line.size(); ++k) {
            const auto c = static_cast<unsigned char>(line[k]);
            if (encoding == TextEncoding::Utf8 && c == 0xC2 && k + 1 < line.size() &&
                static_cast<unsigned char>(line[k + 1]) == 0xA0) {
                line[to++] = ' ';
                ++k;
            } else if ((encoding == TextEncoding::Windows1252 && c == 0xA0) || c == '\f') {
                line[to++] = ' ';
            } else {
                line[to++] = line[k];
            }
        }
        line.resize(to);
    }
    std::size_t end = line.size();
    while (end > 0 && IsBlank(line[end - 1])) --end;
    line.resize(end);
}

bool IsProgramNumber(std::string_view word) {
    return !word.empty() && programNumberEnd(word, 0) == word.size();
}

bool SameBettingInterest(std::string_view a, std::string_view b) {
    // A number's digits without leading zeros: its betting interest.
    const auto interest = [](std::string_view n) {
        std::size_t digits = 0;
        while (digits < n.size() && IsDigit(n[digits])) ++digits;
        std::string_view value = n.substr(0, digits);
        while (value.size() > 1 && value.front() == '0') value.remove_prefix(1);
        return value;
    };
    if (a.empty() || b.empty() || IsDigit(a.front()) != IsDigit(b.front())) return false;
    if (!IsDigit(a.front())) return equalsInAnyCase(a, "AE") && equalsInAnyCase(b, "AE");
    return interest(a) == interest(b);
}

LayoutALine ReadLayoutALine(std::string_view line) {
    LayoutALine read;
    const std::size_t first = skipBlanks(line, 0);
    const std::string_view text = line.substr(first);
    read.header = beginsInAnyCase(text, "PRG") || beginsInAnyCase(text, "PGM") ||
                  beginsInAnyCase(text, "PGR");
    if (const std::size_t colon = line.find(':'); colon != kNone) {
        read.kind = Kind::Race;
        read.raceText = std::string(line.substr(colon + 1, 3));
        read.payoffBeforeRaceLine = payoffBeforeRaceWord(line);
        read.refunds = refundsOf(line);
        return read;
    }
    if (line.starts_with("PRG")) {
        read.kind = Kind::Finish;  // when a finish line follows it (ReadLayoutALines)
        return read;
    }
    read.headerInSmallLetters = beginsInAnyCase(line, "PRG");
    if (read.header) return read;
    const std::string_view word = firstWord(line);
    if (IsProgramNumber(word)) {
        const std::size_t wordEndAt = first + word.size();
        read.programNumber = std::string(word);
        readEndingPrices(line, wordEndAt, read);
        read.payoffAtEnd = endsInPayoff(line, wordEndAt);
        return read;
    }
    if (text.starts_with('$')) {
        readPayoffLine(line, first, read);
        if (read.bet != Kind::Other && read.inCapitals) read.kind = read.bet;
    }
    return read;
}

std::vector<LayoutALine> ReadLayoutALines(const std::vector<std::string>& lines) {
    std::vector<LayoutALine> read;
    read.reserve(lines.size());
    for (const std::string& line : lines) read.push_back(ReadLayoutALine(line));
    const auto finishWith = [&](std::size_t k, int least, int most) {
        return k < read.size() && IsFinishLine(read[k]) && read[k].finishPrices >= least &&
               read[k].finishPrices <= most;
    };
    for (std::size_t k = 0; k < read.size(); ++k)
        read[k].startsFinish =
            finishWith(k, 3, 3) && finishWith(k + 1, 2, 3) && finishWith(k + 2, 1, 2);
    for (std::size_t k = 0; k < read.size(); ++k) {
        LayoutALine& line = read[k];
        if (!line.header) continue;
        const LayoutALine* next = k + 1 < read.size() ? &read[k + 1] : nullptr;
        line.opensFinishByValues = next && next->startsFinish;
        // A header at the line's start: a finish line follows it for the import, or the file
        // ends after it (inside the finish, or inside the winner's line).
        if (line.kind == Kind::Finish || line.headerInSmallLetters)
            line.opensFinish = !next || (!next->programNumber.empty() &&
                                         (next->endingNumbers >= 2 || k + 2 == read.size()));
        if (line.kind == Kind::Finish && !line.opensFinish) line.kind = Kind::Other;
    }
    return read;
}

bool IsResultsKind(LayoutALineKind kind) {
    return kind != Kind::Race && kind != Kind::Other;
}

bool IsFinishLine(const LayoutALine& line) {
    return line.kind != Kind::Race && !line.programNumber.empty() && !line.payoffAtEnd;
}

namespace {

// Whether a payoff line of a bet the import reads (in any letter case) gives a value: a price,
// or a part of one where it was cut. A line that pays nothing, and a pick whose number of legs
// the import does not know, give none.
bool givesPayoff(const LayoutALine& line) {
    return line.bet != Kind::Other && line.end != PayoffEnd::Nothing &&
           !(line.bet == Kind::Pick && line.legs == 0);
}

}  // namespace

bool HoldsResults(const LayoutALine& line) {
    if (line.kind == Kind::Finish) return true;
    if (line.opensFinishByValues || (line.headerInSmallLetters && line.opensFinish)) return true;
    return line.startsFinish || givesPayoff(line);
}

bool ReadInCapitalsOnly(const LayoutALine& line) {
    if (line.kind != Kind::Other || line.joined) return false;
    if (line.headerInSmallLetters) return line.opensFinish;
    return !line.inCapitals && givesPayoff(line);
}

bool LastLineCutShort(const LayoutALine& line, std::string_view text) {
    if (IsResultsKind(line.kind) && line.kind != Kind::Finish)
        return line.end == PayoffEnd::CutShort;
    if (line.kind != Kind::Other || line.bet != Kind::Other) return false;
    // A stake alone, or its beginning ("$", "$0.", "$0.2"), or a stake and the beginning of the
    // letters of a bet the import reads.
    const std::size_t first = skipBlanks(text, 0);
    if (first == text.size() || text[first] != '$') return false;
    const std::size_t stake = wordEnd(text, first);
    std::size_t cents = kNone;
    const bool stakeOrItsBeginning =
        stake == first + 1 ||
        (stakeEnd(text, first, &cents) == stake && cents != kNone && cents <= 2);
    if (!stakeOrItsBeginning) return false;
    const std::size_t betStart = skipBlanks(text, stake);
    if (betStart == text.size()) return true;
    const std::string_view bet = text.substr(betStart);
    if (wordEnd(text, betStart) != text.size()) return false;
    return std::any_of(kBets.begin(), kBets.end(), [&](const BetLetters& b) {
        return bet.size() < b.letters.size() && b.letters.starts_with(bet);
    });
}

}  // namespace app::results
