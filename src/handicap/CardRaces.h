#pragma once
// The races of a card as the Start run numbers them, and the race of the card that an entry
// record belongs to.
//
// The run gives every record its race index, its race number (an entry's RACE, a running
// line's TODAYSRACE) less the card's race offset, and finds the race's record in the race table
// at position index + offset. A lettered card (races 1A, 2A, then 1 to 8) numbers its entries
// and running lines 1 to 10 by that position, so the race table's own RACE numbers (1, 2, 1..8)
// name no race here. The run rates races 1 to its race count: the race index of the last
// running line of a race the model holds. It stores the entries of every race the race table
// holds a record for, among them a last race of first-time starters, which has no running
// line.
//
// The run's loading, its check that an entry is placed and its check of the entry records it
// leaves out all take an entry's race from CardRaces::raceOf, so that they cannot disagree.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "data/DataControl.h"

namespace handicap {

struct CardRaces {
    int offset = 0;  // RaceOffset
    int count = 0;   // RaceCount: the run rates races 1 to count
    // The races the race table holds a record for (its records less the offset): the run stores
    // the entries of these too, when they lie past the last race of the running lines.
    int listed = 0;
    // The race index of the card's last running line whose race has its record in the race
    // table: past the races the model holds when the card has more of them (and then the user
    // is told which races are not handicapped).
    int last = 0;

    // The race the run gives an entry record whose RACE reads `raceNumber`: its race index,
    // when that is one of races 1 to count or a race the race table holds that the model holds
    // too; none for any other record, which the run does not store.
    std::optional<std::int16_t> raceOf(double raceNumber) const;

    // Whether the run leaves such a record out with a word: it belongs to no race of the card
    // ("X*", race 0, a race past the card's last). Not left out, though the run gives them no
    // race either: the races before the first race of the card's running lines (on a card
    // whose lines start above its race table's first race), and the races past those the
    // model holds, of which the user is told by the race count.
    bool leavesOut(double raceNumber) const;
};

// The card's races as the run will take them from the race table `races` and the running-line
// table `lines`, read without moving either: the offset from the first running line (or
// `keptOffset`, the one the card has, when the lines start at race 1), the race count, the
// races the race table holds and the card's last race.
CardRaces cardRacesOf(const data::DataControl& races, const data::DataControl& lines,
                      int keptOffset);

// The race index of the last running line whose race index lies from 1 to `lastRace` on a card
// of race offset `offset`; 0 when no line's does. A bad line (race 0, 32767, a race the card
// does not have) does not make the count.
std::int16_t lastLineRace(const data::DataControl& lines, int offset, int lastRace);

// Field `field` of record `record` (from 1) read as a number (Val); none when the table lacks
// the field or the record.
std::optional<double> fieldNumber(const data::DataControl& table, long record,
                                  std::optional<std::size_t> field);

}  // namespace handicap
