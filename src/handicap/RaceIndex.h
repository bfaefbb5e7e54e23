#pragma once
// The races the model holds, and the race index of a race number read from a card.
//
// A race index is a race number less the card's race offset. The model holds races 1 to 23;
// a running line whose race index lies outside them (a race number of 0, 32767 or 99999, or
// race 24 of a card of 30 races) is a bad line that the Start run skips, so that no count or
// loop takes its size from it.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "model/CardLimits.h"
#include "vb/Number.h"

namespace handicap {

// The race index of `raceNumber` on a card of race offset `offset`, rounded as a 16-bit index
// is (halves to even); none when it lies outside races 1 to `lastRace`.
inline std::optional<std::int16_t> raceIndexUpTo(double raceNumber, int offset, int lastRace) {
    const double index = raceNumber - offset;
    const int last = std::min(lastRace, INT16_MAX - 1);
    // Far outside the races (or not a number at all): no rounding, which could overflow.
    if (!(index >= model::kFirstRace - 1 && index <= last + 1)) return std::nullopt;
    const std::int16_t race = vb::CInt(index);
    if (race < model::kFirstRace || race > last) return std::nullopt;
    return race;
}

// The race index of `raceNumber` on a card of race offset `offset`; none when it is not one of
// the races the model holds.
inline std::optional<std::int16_t> heldRaceIndex(double raceNumber, int offset) {
    return raceIndexUpTo(raceNumber, offset, model::kLastRace);
}

// The race offset of a card whose first running line is of race `firstLineRace` and whose
// race table's first race without a card letter is `firstRace`: their difference, rounded.
// None when the lines start at race 1 (the card keeps the offset it has), or when the
// difference lies beyond the races the model holds, which only a race number no card has
// (32767, 99999) gives.
inline std::optional<std::int16_t> raceOffsetOf(double firstLineRace, double firstRace) {
    if (!(firstLineRace > 1)) return std::nullopt;
    const double offset = firstLineRace - firstRace;
    if (!(std::abs(offset) <= model::kLastRace)) return std::nullopt;
    return vb::CInt(offset);
}

}  // namespace handicap
