// Re-ranking after an edit: when a scratch, a removal, another driver or another past line has
// changed power ratings of the race on screen, the race's picks are chosen again and the
// selection boxes, the per-race tables and the card's sheets are brought up to date.
//
// The picks are chosen exactly as the Start run chooses them (RankRace): the pick indexes
// start afresh for the race, so no pick is left over from another race, none repeats, none
// names a post without an entry, and no entry that takes part is left out while a pick has
// room. The pick tables (SelRes, PickPP, PickMorningLine, PickPower, PickName, PickDriver) are
// recorded in full, so the selection sheet always shows each pick with its own post, odds,
// driver and rating.

#include "app/Form1.h"
#include "model/CardLimits.h"
#include "vb/Error.h"

namespace app {

void Form1::RE_Calculate() {
    RankRace();
}

void Form1::ReRankShownRace() {
    const int race = ShownRace;
    if (race < model::kFirstRace || race > model::kLastRace) return;
    CurrentRace = static_cast<std::int16_t>(race);
    vb::skip([&] { RE_Calculate(); });
    // The four selections into their boxes; Get_Textbox_Data then files them back.
    for (int k = 0; k <= 3; ++k) vb::skip([&] { Text56(k).Text = SelRes(race, k + 1); });
    vb::skip([&] { DeadHeat(); });
    vb::skip([&] { Get_Textbox_Data(); });
    vb::skip([&] { SelectionSheet(); });
    // The sheet writers walk the races with CurrentRace; the edit's race is the one on screen.
    CurrentRace = static_cast<std::int16_t>(race);
}

}  // namespace app
