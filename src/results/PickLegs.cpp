// The legs of a multi-race wager: a winning combination such as 5/3/12 or 1,7/10/4 names the
// winners of consecutive races, "/" between legs and "," between horses that dead-heated for
// the win of one leg. Pick3 writes each leg's winners into LegWinner, the last leg being the
// race of the result line.

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/Form1.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app {

namespace {

// The split covers the combination's first 40 characters.
constexpr long kLongestCombination = 40;

}  // namespace

void Form1::Pick3() {
    const std::string combination = PickCombination.str();
    // The first leg: a daily double on race 4 starts at race 3, a pick 10 on race 12 at race 3.
    if (PickLegs >= 2) CurrentRace = static_cast<std::int16_t>(CurrentRace - (PickLegs - 1));

    // Each leg's winners replace what an earlier wager or card left in its slots.
    const auto clearLeg = [&] {
        for (int k = 1; k <= 6; ++k)
            if (LegWinner.contains(CurrentRace, k)) LegWinner(CurrentRace, k) = "";
    };
    clearLeg();
    int slot = 1;
    const long length = vb::Len(combination);
    const long covered = std::min(length, kLongestCombination);
    for (I = 1; I <= covered; I = static_cast<std::int16_t>(I + 1)) {
        const std::string c = vb::Mid(combination, I, 1);
        if (c == ",") {
            ++slot;  // the next winner of the same leg
        } else if (c == "/") {
            slot = 1;  // the next leg
            CurrentRace = static_cast<std::int16_t>(CurrentRace + 1);
            clearLeg();
        } else if (vb::Val(c) >= 1) {
            // A program number: this digit, and the next character unless it ends the number
            // ("10" is one number; a digit in the last position covered stands alone).
            std::string programNo = c;
            const std::string next = I < covered ? vb::Mid(combination, I + 1, 1) : "";
            if (next != "," && next != "/") {
                programNo += next;
                I = static_cast<std::int16_t>(I + 1);
            }
            // A leg outside the table, or a seventh winner of one leg, ends the split there.
            if (!LegWinner.contains(CurrentRace, slot)) return;
            LegWinner(CurrentRace, slot) = programNo;
        }
    }
    // A combination longer than the split covers ends it as a failure does.
    if (length > kLongestCombination) return;
    PickLegs = 0;
}

}  // namespace app
