// The race loop of the Start run: race by race, every post's chosen line and power rating and
// its entries-grid row, then the race's ranking. Runs after every past line of the card has
// been read and rated; the run is in skip mode, so a step that fails is skipped.

#include "app/Form1.h"
#include "model/CardLimits.h"

namespace app {

void Form1::StartRun_RaceLoop() {
    for (CurrentRace = model::kFirstRace; CurrentRace <= model::kLastRace; ++CurrentRace) {
        // Posts 1 to 12; a post without an entry is skipped and gets no row.
        for (EntryIndex = model::kFirstEntry; EntryIndex <= model::kLastEntry; ++EntryIndex) {
            bool hasRow = false;
            vb::skip([&] { hasRow = StartRun_BestLine(); });
            if (hasRow) vb::skip([&] { StartRun_EntriesGridRow(); });
        }
        vb::skip([&] { RankRace(); });
        // The card's last race ends the loop (with a race count of 0 or above 23 all 23 races
        // are handled).
        if (CurrentRace == RaceCount) break;
    }
}

}  // namespace app
