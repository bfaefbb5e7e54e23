#pragma once
// Driver and trainer lookup tables of the loaded card: slot n holds the n-th record of the
// driver or trainer table as the Start run reads it, the number that entries and past lines
// carry. A base of RaceCardModel, held by the main window.

#include <string>

#include "vb/Array.h"

namespace model {

struct Lookups {
    // Name cut after the two characters that follow its first comma ("Smith, J").
    vb::Array<std::string, 1> DriverName{300};
    // Driver rating as ".###" right-aligned in 4, or ".000".
    vb::Array<std::string, 1> DriverUDR{300};
    vb::Array<std::string, 1> TrainerName{200};
};

}  // namespace model
