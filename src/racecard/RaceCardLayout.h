#pragma once
// The layout of the race-card file: which model field each of its 13,179 values comes from, in
// file order. The writer and the reader walk this one table, so they cannot disagree.
//
//   A  entries     race 1..23, entry 1..12: the 44 values of the entry (below)
//   B  selections  race 1..23: SelRes slots 1..8 (four selections, official 1st..4th)
//   C  payoffs     race 1..23: Payoff slots 1..21
//   D  picks       race 1..23, pick 1..4: PickName, PickDriver, PickMorningLine, PickPower
//
// The 44 values of an entry: 1 HorseName, 2 MorningLine, 3 ProgramNo, 4..29 the chosen line
// (BestTrack .. HorseFav), 30 TodaysDriver, 31 HorseDriverUDR, 32 PowerRating, 33..39 the
// race's post time, purse, class text, today's class rating, wagering, track and track
// information, 40 RecentLineCount, 41 RecentLineCount50, 42 HorseTrainer, 43 the race's gait,
// 44 the race's label and distance joined. The race values are repeated in each of the race's
// twelve entries.

#include <cstdint>
#include <string>

#include "model/CardLimits.h"
#include "model/RaceCardModel.h"
#include "vb/Variant.h"

namespace racecard {

inline constexpr int kEntryValues = 44;
inline constexpr int kSelResSlots = 8;
inline constexpr int kPayoffSlots = 21;
inline constexpr int kCardPicks = 4;
inline constexpr int kPickValues = 4;
inline constexpr int kRaceCardLines =
    model::kLastRace * model::kLastEntry * kEntryValues + model::kLastRace * kSelResSlots +
    model::kLastRace * kPayoffSlots + model::kLastRace * kCardPicks * kPickValues;
static_assert(kRaceCardLines == 13179);

// Calls visit(field) for the 44 values of entry j of race r, in file order; field is a
// std::string&, a vb::Variant& or a std::int16_t&.
template <class Visit>
void forEachEntryValue(model::RaceCardModel& m, int r, int j, Visit&& visit) {
    visit(m.HorseName(r, j));
    visit(m.MorningLine(r, j));
    visit(m.ProgramNo(r, j));
    visit(m.BestTrack(r, j));
    visit(m.BestPurse(r, j));
    visit(m.BestClass(r, j));
    visit(m.BestClassRating(r, j));
    visit(m.BestLeadTime1Q(r, j));
    visit(m.BestLeadTime2Q(r, j));
    visit(m.BestLeadTime3Q(r, j));
    visit(m.BestLeadTimeFin(r, j));
    visit(m.BestPost(r, j));
    visit(m.BestCall1Q_PO(r, j));
    visit(m.BestCall2Q_PO(r, j));
    visit(m.BestCall3Q_PO(r, j));
    visit(m.BestCall1Q_PK(r, j));
    visit(m.BestCall2Q_PK(r, j));
    visit(m.BestCall3Q_PK(r, j));
    visit(m.BestCall1Q_BF(r, j));
    visit(m.BestCall1Q_AF(r, j));
    visit(m.BestCall2Q_BF(r, j));
    visit(m.BestCall2Q_AF(r, j));
    visit(m.BestCall3Q_BF(r, j));
    visit(m.BestCall3Q_AF(r, j));
    visit(m.BestCallStretchPO(r, j));
    visit(m.BestFinishPos(r, j));
    visit(m.BestLastQuarter(r, j));
    visit(m.BestFinalTime(r, j));
    visit(m.HorseFav(r, j));
    visit(m.TodaysDriver(r, j));
    visit(m.HorseDriverUDR(r, j));
    visit(m.PowerRating(r, j));
    visit(m.RacePostTime(r));
    visit(m.RacePurse(r));
    visit(m.RaceClassText(r));
    visit(m.RaceTodaysCR(r));
    visit(m.RaceWagering(r));
    visit(m.RaceTrack(r));
    visit(m.RaceTrackInfo(r));
    visit(m.RecentLineCount(r, j));
    visit(m.RecentLineCount50(r, j));
    visit(m.HorseTrainer(r, j));
    visit(m.RaceGait(r));
    visit(m.RaceLabelDistance(r));
}

// Calls visit(field) for every value of the file in file order, and afterEntry(r, j) once the
// 44 values of entry j of race r have been visited.
template <class Visit, class AfterEntry>
void forEachCardValue(model::RaceCardModel& m, Visit&& visit, AfterEntry&& afterEntry) {
    for (int r = model::kFirstRace; r <= model::kLastRace; ++r) {
        for (int j = model::kFirstEntry; j <= model::kLastEntry; ++j) {
            forEachEntryValue(m, r, j, visit);
            afterEntry(r, j);
        }
    }
    for (int r = model::kFirstRace; r <= model::kLastRace; ++r)
        for (int k = 1; k <= kSelResSlots; ++k) visit(m.SelRes(r, k));
    for (int r = model::kFirstRace; r <= model::kLastRace; ++r)
        for (int k = 1; k <= kPayoffSlots; ++k) visit(m.Payoff(r, k));
    for (int r = model::kFirstRace; r <= model::kLastRace; ++r) {
        for (int k = 1; k <= kCardPicks; ++k) {
            visit(m.PickName(r, k));
            visit(m.PickDriver(r, k));
            visit(m.PickMorningLine(r, k));
            visit(m.PickPower(r, k));
        }
    }
}

}  // namespace racecard
