#pragma once
// Working values of the selection sheet and the key-horse sheet. A base of RaceCardModel, held
// by the main window.

#include <cstdint>
#include <string>

#include "vb/Array.h"
#include "vb/Variant.h"

namespace model {

struct SheetWork {
    // Key horses per leg of the multi-race bet being written, by race.
    vb::Array<std::int16_t, 1> KeyCount{25};
    // Slots 1..3: the rounded rating gaps between picks 1-2, 2-3 and 3-4 of the race written.
    vb::Array<std::int16_t, 1> SelectionGaps{4};
    // Slots 1..5: the program numbers of picks 1..5 of the race written, right-aligned in 4.
    vb::Array<std::string, 1> TopPicks{5};
    // The top pick's odds as a whole number.
    std::int16_t TopOdds = 0;
    // Printed in each star-race block: unset until the first race block has been written,
    // then the number 0.
    vb::Variant StarWinPctText;
};

}  // namespace model
