#pragma once
// Every past line of every entry, one slot per race r, entry e and line l (1 = the most
// recent, up to 30), as read from the running-line table, with its rating. Filled only by the
// Start run (a saved card does not keep them; a recalled card rebuilds its past-line grids from
// LineArchive). A base of RaceCardModel, held by the main window.
//
// The tables are many and large; they stay plain fixed-bound tables held once by the window.

#include <cstdint>
#include <string>

#include "vb/Array.h"
#include "vb/Variant.h"

namespace model {

struct PastLines {
    // Date as eight digits, year, month, day.
    vb::Array<std::string, 3> LineDate{30, 20, 30};
    vb::Array<std::string, 3> LineTrack{30, 20, 30};
    // Distance in miles (DIST_MILES).
    vb::Array<vb::Variant, 3> LineDistance{30, 20, 30};
    // Track condition (COND).
    vb::Array<std::string, 3> LineCondition{30, 20, 30};
    vb::Array<std::string, 3> LinePurse{30, 20, 30};
    vb::Array<std::string, 3> LineClass{30, 20, 30};
    vb::Array<std::string, 3> LineClassRating{30, 20, 30};
    // The leader's times at the quarter, half, three-quarters and finish.
    vb::Array<std::string, 3> LineLeadTime1Q{30, 20, 30};
    vb::Array<std::string, 3> LineLeadTime2Q{30, 20, 30};
    vb::Array<std::string, 3> LineLeadTime3Q{30, 20, 30};
    vb::Array<std::string, 3> LineLeadTimeFin{30, 20, 30};
    vb::Array<std::string, 3> LinePost{30, 20, 30};
    // At each call: lengths before (BF), position (PO), parked mark (PK), lengths after (AF).
    vb::Array<std::string, 3> LineCall1Q_BF{30, 20, 30};
    vb::Array<std::string, 3> LineCall1Q_PO{30, 20, 30};
    vb::Array<std::string, 3> LineCall1Q_PK{30, 20, 30};
    vb::Array<std::string, 3> LineCall1Q_AF{30, 20, 30};
    vb::Array<std::string, 3> LineCall2Q_BF{30, 30, 30};
    vb::Array<std::string, 3> LineCall2Q_PO{30, 20, 30};
    vb::Array<std::string, 3> LineCall2Q_PK{30, 20, 30};
    vb::Array<std::string, 3> LineCall2Q_AF{30, 30, 30};
    vb::Array<std::string, 3> LineCall3Q_BF{30, 30, 30};
    vb::Array<std::string, 3> LineCall3Q_PO{30, 20, 30};
    vb::Array<std::string, 3> LineCall3Q_PK{30, 20, 30};
    vb::Array<std::string, 3> LineCall3Q_AF{30, 30, 30};
    vb::Array<std::string, 3> LineCallStretchPO{30, 20, 30};
    vb::Array<std::string, 3> LineFinishPos{30, 20, 30};
    vb::Array<std::string, 3> LineLastQuarter{30, 20, 30};
    vb::Array<std::string, 3> LineFinalTime{30, 20, 30};
    // Driver's name (DriverName of the line's DN).
    vb::Array<std::string, 3> LineDriver{30, 20, 30};
    // The line's rating; "99.9" for an unrated line.
    vb::Array<std::string, 3> LineRating{30, 20, 30};
    // The line's LineArchive row (its running number on the card); 0 when it has none.
    vb::Array<std::int16_t, 3> LineRecordNo{30, 30, 1500};

    // Every table emptied in place (a card recalled after another keeps none of its lines;
    // the tables are large, so they keep their storage).
    void erase() {
        LineDate.erase();
        LineTrack.erase();
        LineDistance.erase();
        LineCondition.erase();
        LinePurse.erase();
        LineClass.erase();
        LineClassRating.erase();
        LineLeadTime1Q.erase();
        LineLeadTime2Q.erase();
        LineLeadTime3Q.erase();
        LineLeadTimeFin.erase();
        LinePost.erase();
        LineCall1Q_BF.erase();
        LineCall1Q_PO.erase();
        LineCall1Q_PK.erase();
        LineCall1Q_AF.erase();
        LineCall2Q_BF.erase();
        LineCall2Q_PO.erase();
        LineCall2Q_PK.erase();
        LineCall2Q_AF.erase();
        LineCall3Q_BF.erase();
        LineCall3Q_PO.erase();
        LineCall3Q_PK.erase();
        LineCall3Q_AF.erase();
        LineCallStretchPO.erase();
        LineFinishPos.erase();
        LineLastQuarter.erase();
        LineFinalTime.erase();
        LineDriver.erase();
        LineRating.erase();
        LineRecordNo.erase();
    }
};

}  // namespace model
