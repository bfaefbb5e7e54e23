// What a recalled card needs for its editing and its sheets but its race-card file does not
// keep, worked out again from what the file keeps and from the track table, in the forms the
// Start run gives them, so that an edit of a recalled card writes the sheets that the same
// edit writes right after the card's Start run:
//  - today's track size, which the scratch adjustment reads: the card's own track (race 1's)
//    looked up in the track table as TrackData looks up today's track; when the table has no
//    line for it (or cannot be read) the size stays as it was, as after TrackData;
//  - each entry's post, its index, which the picks' "PP" column shows;
//  - which entries were removed: those whose rating is the text a removal leaves in the "PR"
//    cell, which the save kept (a scratched entry shows the same text, but the race's refunds
//    name it);
//  - every race's picks, ranked from the stored power ratings by the passes of the Start run
//    and the editors. The file keeps the four selections with their names, drivers, morning
//    lines and ratings; it does not keep their posts nor the fifth pick, which are recorded
//    here. The entries' own values are left as the file holds them, so that a recalled card
//    that is not edited saves to the same bytes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/Form1.h"
#include "handicap/PickForms.h"
#include "model/CardLimits.h"
#include "model/TrackTable.h"
#include "racecard/RaceCardLayout.h"
#include "racecard/RaceGridColumns.h"
#include "vb/Error.h"
#include "vb/Format.h"
#include "vb/Number.h"

namespace app {

namespace {

constexpr int kPicks = 5;

}  // namespace

void Form1::Recall_UnkeptValues() {
    vb::skip([&] {
        const model::TrackTable table = ReadTrackTable();
        if (const auto line = table.firstMatch(model::todaysTrackKey(RaceTrack(1))))
            TodayTrackSize = model::trackline::size(*line);
    });

    const std::int16_t shownBefore = CurrentRace;
    for (int r = model::kFirstRace; r <= model::kLastRace; ++r) {
        bool hasEntries = false;
        for (int j = model::kFirstEntry; j <= model::kLastEntry; ++j) {
            if (HorseName(r, j) == "") continue;
            hasEntries = true;
            HorsePP(r, j) = vb::Format(vb::CStr(static_cast<long>(j)), "@@@");
            EntryRemoved(r, j) =
                PowerRating(r, j) == racecard::kOutOfRaceCell && !EntryScratched(r, j);
        }
        if (!hasEntries) continue;

        CurrentRace = static_cast<std::int16_t>(r);
        RankRace_FivePasses();
        const std::array<int, kPicks + 1> pick = {0,          PickIndex1, PickIndex2,
                                                  PickIndex3, PickIndex4, PickIndex5};
        for (int k = 1; k <= kPicks; ++k) PickPP(r, k) = pick[k] == 0 ? "" : HorsePP(r, pick[k]);

        const int fifth = pick[kPicks];
        if (fifth == 0) continue;
        SelRes(r, 9) = ProgramNo(r, fifth).str();
        PickMorningLine(r, kPicks) = MorningLine(r, fifth).str();
        PickPower(r, kPicks) = handicap::pickPower(PowerRating(r, fifth));
        // The fifth pick's name in the form the race's other picks were recorded in: filled
        // out to 20 by the Start run's ranking, or the name as it stands (widened to 30 by the
        // condensed program) when an edit ranked the race again before the card was saved.
        bool rankedAfterWidening = false;
        for (int k = 1; k < kPicks; ++k)
            if (PickName(r, k).size() > static_cast<std::size_t>(handicap::kPickNameWidth))
                rankedAfterWidening = true;
        PickName(r, kPicks) = rankedAfterWidening ? HorseName(r, fifth).str()
                                                  : handicap::pickName(HorseName(r, fifth).str());
        PickDriver(r, kPicks) = handicap::pickDriver(
            HorseDriver(r, fifth), TodaysDriver(r, fifth).str(), HorseDriverUDR(r, fifth));
    }
    CurrentRace = shownBefore;
}

}  // namespace app
