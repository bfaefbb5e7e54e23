// Exotic ticket scoring of the summary: eleven tickets over each race's four selections S1 to
// S4, played against the official first four R1 to R4. A winning ticket shows the race's
// official payoff of its bet type (exacta, trifecta, superfecta) in its column and adds the
// amount into that column's total, whatever the number of combinations it covers.
//
// A ticket wins only when every selection and finisher it uses holds a program number, so an
// empty slot never matches another empty slot. Program numbers are compared as texts with the
// blanks at both ends removed. Dead heats change nothing here: the tickets are judged on R1 to
// R4 as recorded.

#include <array>
#include <initializer_list>
#include <string>

#include "app/Form1.h"
#include "reports/ProgramNumbers.h"
#include "reports/SummaryColumns.h"

namespace app {

namespace {

using Horses = std::array<std::string, 5>;  // [1..4]; [0] unused

// Whether every one of the first `count` horses holds a program number.
bool allPresent(const Horses& horses, int count) {
    for (int k = 1; k <= count; ++k)
        if (!reports::IsProgramNumber(horses[static_cast<std::size_t>(k)])) return false;
    return true;
}

// Whether `horse` is one of the selections numbered in `among`.
bool isAmong(const std::string& horse, const Horses& s, std::initializer_list<int> among) {
    for (int k : among)
        if (reports::SameProgramNumber(horse, s[static_cast<std::size_t>(k)])) return true;
    return false;
}

}  // namespace

void Form1::SummaryScore_Exotics() {
    using namespace reports;
    const int races = SummaryRaceCount();
    for (I = 1; I <= races; ++I) {
        const int r = I;
        Horses s, f;
        for (int k = 1; k <= 4; ++k) {
            s[static_cast<std::size_t>(k)] = SelRes(r, k);
            f[static_cast<std::size_t>(k)] = SelRes(r, 4 + k);
        }
        auto same = [](const std::string& a, const std::string& b) {
            return SameProgramNumber(a, b);
        };
        // A ticket over selections S1..Sn and finishers R1..Rm.
        auto plays = [&](int selections, int finishers) {
            return allPresent(s, selections) && allPresent(f, finishers);
        };

        const std::string& exacta = Payoff(r, kSlotExacta);
        if (plays(2, 2) && same(f[1], s[1]) && same(f[2], s[2]))
            SummaryCredit(r, kColE1over2, exacta);
        if (plays(2, 2) && isAmong(f[1], s, {1, 2}) && isAmong(f[2], s, {1, 2}))
            SummaryCredit(r, kColE1to2, exacta);
        if (plays(3, 2) && same(f[1], s[1]) && isAmong(f[2], s, {2, 3}))
            SummaryCredit(r, kColE1over23, exacta);
        if (plays(3, 2) && isAmong(f[1], s, {1, 2, 3}) && isAmong(f[2], s, {1, 2, 3}))
            SummaryCredit(r, kColE1to3, exacta);
        if (plays(4, 2) && isAmong(f[1], s, {1, 2, 3, 4}) && isAmong(f[2], s, {1, 2, 3, 4}))
            SummaryCredit(r, kColE1to4, exacta);

        const std::string& trifecta = Payoff(r, kSlotTrifecta);
        if (plays(4, 3) && same(f[1], s[1]) && isAmong(f[2], s, {2, 3, 4}) &&
            isAmong(f[3], s, {2, 3, 4}))
            SummaryCredit(r, kColT1over234, trifecta);
        if (plays(3, 3) && isAmong(f[1], s, {1, 2, 3}) && isAmong(f[2], s, {1, 2, 3}) &&
            isAmong(f[3], s, {1, 2, 3}))
            SummaryCredit(r, kColT1to3, trifecta);
        if (plays(3, 3) && same(f[1], s[1]) &&
            ((same(f[2], s[2]) && same(f[3], s[3])) || (same(f[2], s[3]) && same(f[3], s[2]))))
            SummaryCredit(r, kColT1over23, trifecta);

        const std::string& superfecta = Payoff(r, kSlotSuperfecta);
        const bool superfectaPlays = plays(4, 4);
        auto underneath = [&](std::initializer_list<int> among) {
            return isAmong(f[2], s, among) && isAmong(f[3], s, among) && isAmong(f[4], s, among);
        };
        const bool s1OnTop = superfectaPlays && same(f[1], s[1]) && underneath({2, 3, 4});
        const bool s2OnTop = superfectaPlays && same(f[1], s[2]) && underneath({1, 3, 4});
        const bool boxed =
            superfectaPlays && isAmong(f[1], s, {1, 2, 3, 4}) && underneath({1, 2, 3, 4});
        if (s1OnTop) SummaryCredit(r, kColS1over234, superfecta);
        // S1 or S2 on top is one ticket: it collects once, even when S1 and S2 are one horse.
        if (s1OnTop || s2OnTop) SummaryCredit(r, kColS2over134, superfecta);
        if (boxed) SummaryCredit(r, kColS1to4, superfecta);
    }
}

}  // namespace app
