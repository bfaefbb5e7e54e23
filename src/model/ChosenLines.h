#pragma once
// The chosen line of every entry, field by field, one slot per race r and entry e: the past
// line whose rating is the entry's power rating. Filled by the Start run, replaced by the line
// editors, read back from the race grid when a card is saved and loaded when one is recalled.
// A base of RaceCardModel, held by the main window.

#include <cstdint>
#include <string>

#include "vb/Array.h"

namespace model {

struct ChosenLines {
    vb::Array<std::string, 2> BestTrack{30, 20};
    // Purse in thousands, as the running line gives it.
    vb::Array<std::string, 2> BestPurse{30, 20};
    vb::Array<std::string, 2> BestClass{30, 30};
    vb::Array<std::string, 2> BestClassRating{30, 20};
    // The leader's times at the quarter, half, three-quarters and finish.
    vb::Array<std::string, 2> BestLeadTime1Q{30, 20};
    vb::Array<std::string, 2> BestLeadTime2Q{30, 20};
    vb::Array<std::string, 2> BestLeadTime3Q{30, 20};
    vb::Array<std::string, 2> BestLeadTimeFin{30, 20};
    vb::Array<std::string, 2> BestPost{30, 20};
    // At each call: lengths before (BF), position (PO), parked mark (PK), lengths after (AF).
    vb::Array<std::string, 2> BestCall1Q_BF{30, 20};
    vb::Array<std::string, 2> BestCall1Q_PO{30, 20};
    vb::Array<std::string, 2> BestCall1Q_PK{30, 20};
    vb::Array<std::string, 2> BestCall1Q_AF{30, 20};
    vb::Array<std::string, 2> BestCall2Q_BF{30, 20};
    vb::Array<std::string, 2> BestCall2Q_PO{30, 20};
    vb::Array<std::string, 2> BestCall2Q_PK{30, 20};
    vb::Array<std::string, 2> BestCall2Q_AF{30, 20};
    vb::Array<std::string, 2> BestCall3Q_BF{30, 30};
    vb::Array<std::string, 2> BestCall3Q_PO{30, 20};
    vb::Array<std::string, 2> BestCall3Q_PK{30, 20};
    vb::Array<std::string, 2> BestCall3Q_AF{30, 30};
    vb::Array<std::string, 2> BestCallStretchPO{30, 20};
    vb::Array<std::string, 2> BestFinishPos{30, 20};
    vb::Array<std::string, 2> BestLastQuarter{30, 20};
    vb::Array<std::string, 2> BestFinalTime{30, 20};
    // LineArchive row of the chosen line; 0 when it has none.
    vb::Array<std::int16_t, 2> BestLineRecordNo{30, 30};
};

}  // namespace model
