// The hidden Tools item "VUZ Auto Record": the results file in its second layout, read as the
// recall's re-import reads it, and its multi-race wagers besides: the two legs and the payoff
// of every daily double, the legs (split by Pick3) and the payoff of every pick. For example,
// in race 4 and race 6:
//
//   D/D  $2.00  3- 5 38.40                 legs at 12-13 and 15-16, payoff from 17
//   $1 Pick 3 1,7/10/4 3 of 3 1234.50      leg count at "Pick" + 5, combination from 11
//                                          to 3 before "of", payoff from 5 after "of"
//
// A multi-race line whose legs, leg count or combination cannot be read stores nothing, so no
// earlier line's values are stored again.

#include <cstdint>
#include <string>

#include "app/Form1.h"
#include "vb/Error.h"
#include "vb/Format.h"
#include "vb/Text.h"

namespace app {

namespace {

// A multi-race payoff as the tables keep it: two decimals, right-aligned in nine; a text that
// is no number keeps its characters.
std::string exoticPayoff(const std::string& text) {
    return vb::AlignRight(vb::Format(text, "######.00"), 9);
}

}  // namespace

void Form1::EBET_Click() {
    LayoutB_Import(true);
}

void Form1::LayoutB_DailyDoubleLegs() {
    const std::string& line = TextLine;
    if (line.find("D/D") == std::string::npos) return;
    const int r = CurrentRace;
    const std::string first = vb::Mid(line, 12, 2);
    const std::string second = vb::Mid(line, 15, 2);
    const std::string payoff = vb::Mid(line, 17);
    if (vb::Trim(first).empty() || vb::Trim(second).empty() || vb::Trim(payoff).empty()) return;
    // Each leg is stored where the table has it: a double read in race 1 keeps its first leg in
    // leg 0. A leg's winner replaces every winner an earlier import left in the leg, as the
    // split of a pick does, so no dead-heat winner of another reading stays beside it.
    const auto storeLeg = [&](int leg, const std::string& winner) {
        vb::skip([&] {
            LegWinner(leg, 1) = winner;
            for (int slot = 2; slot <= LegWinner.upper(1); ++slot) LegWinner(leg, slot).clear();
        });
    };
    storeLeg(r - 1, first);
    storeLeg(r, second);
    vb::skip([&] { ExoticPayoff(r, 2) = exoticPayoff(payoff); });
}

void Form1::LayoutB_PickLine() {
    const std::string& line = TextLine;
    const long p = vb::InStr(line, "Pick");
    if (p == 0) return;
    const long q = vb::InStr(line, "of");

    // The number of legs: the digit after "Pick" and a blank.
    const std::string count = vb::Mid(line, p + 5, 1);
    if (count.empty() || !vb::IsDigit(count.front()) || q <= 12) return;
    const std::string combination = vb::Trim(vb::Mid(line, 11, q - 13));
    if (combination.empty()) return;

    const int r = CurrentRace;
    const int legs = count.front() - '0';
    PickLegs = static_cast<std::int16_t>(legs);
    PickCombination = combination;
    vb::skip([&] { ExoticPayoff(r, legs) = exoticPayoff(vb::Mid(line, q + 5)); });
    if (legs >= 3 && legs <= 6) vb::skip([&] { Pick3(); });
}

}  // namespace app
