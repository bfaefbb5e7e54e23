#pragma once
// Everything the program knows about the loaded race card, and every cursor and flag its
// procedures hand to one another. The main window inherits it, so that its parameterless
// procedures read and write the members by their names (HorseName(r, e), CurrentRace, I).
// The model holds one card at a time; start-up resets it, the Start run or a recall fills it.

#include "model/CardEntries.h"
#include "model/CardScalars.h"
#include "model/ChosenLines.h"
#include "model/LineArchiveTable.h"
#include "model/Lookups.h"
#include "model/PastLines.h"
#include "model/PicksAndResults.h"
#include "model/RaceHeaders.h"
#include "model/RatingWork.h"
#include "model/ReportCounts.h"
#include "model/ScreenState.h"
#include "model/SheetWork.h"

namespace model {

struct RaceCardModel : RaceHeaders,
                       CardEntries,
                       ChosenLines,
                       PastLines,
                       PicksAndResults,
                       Lookups,
                       LineArchiveTable,
                       CardScalars,
                       RatingWork,
                       SheetWork,
                       ReportCounts,
                       ScreenState {};

}  // namespace model
