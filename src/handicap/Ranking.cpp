// Ranking a race: its entries by power rating (lower is better) in five passes, into the pick
// indexes PickIndex1..5, and the picks recorded in the race's selection tables. The Start run
// ranks every race this way; the race-card editors re-rank the race on screen with the same
// passes.
//
// The passes keep their old tie preferences: passes 1 to 3 take the last (highest-numbered) of
// equal lowest ratings; passes 4 and 5 first seed the highest-numbered entry rated worse than
// every earlier pick and replace it only with a strictly lower rating. Beyond that:
//  - the pick indexes start at 0 for every race, so no pick is left over from another race;
//  - a pass that takes nothing while entries that take part remain unpicked takes the
//    lowest-rated of them (the highest-numbered on a tie), so no entry is left out while
//    there is room and no selection repeats;
//  - a pick with index 0 is no pick: its slots stay empty and it widens no name;
//  - a rating of blanks only (an entry whose chosen line does not exist) is unrated: it ranks
//    like "99.9", never as the best rating.

#include <array>
#include <cstdint>
#include <string>

#include "app/Form1.h"
#include "handicap/PickForms.h"
#include "model/CardLimits.h"
#include "vb/Format.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace handicap {

std::string pickPower(std::string_view rating) {
    return vb::Format(rating, "##.0");
}

std::string pickName(std::string_view horseName) {
    return vb::PadRight(vb::RTrim(horseName), kPickNameWidth);
}

std::string pickDriver(std::string_view horseDriver, std::string_view todaysDriver,
                       std::string_view driverRating) {
    // The name is right-aligned, so blanks padded on its right are dropped first.
    std::string name = vb::RTrim(horseDriver);
    if (name.empty()) name = vb::RTrim(todaysDriver);
    return vb::Format(name, "@@@@@@@@@@@@@@@ ") + std::string(driverRating);
}

}  // namespace handicap

namespace app {

namespace {

constexpr int kPicks = 5;
constexpr double kUnrated = 99.9;
constexpr long kDriverNameWidth = 15;

// A power rating's value in the ranking: its leading number, or that of "99.9" for blanks.
double rankValue(const std::string& rating) {
    if (!rating.empty() && rating.find_first_not_of(' ') == std::string::npos) return kUnrated;
    return vb::Val(rating);
}

}  // namespace

void Form1::RankRace() {
    RankRace_FivePasses();
    RankRace_RecordPicks();
}

void Form1::RankRace_FivePasses() {
    const int r = CurrentRace;
    const std::array<std::int16_t*, kPicks + 1> pick = {nullptr,     &PickIndex1, &PickIndex2,
                                                        &PickIndex3, &PickIndex4, &PickIndex5};
    for (int k = 1; k <= kPicks; ++k) *pick[k] = 0;

    // Only entries whose rating is not empty take part; the seed of passes 2 to 5 looks at
    // every slot all the same (an empty rating has the value 0). Slot 0 stands for a pick
    // that took no entry.
    std::array<bool, model::kLastEntry + 1> part{};
    std::array<double, model::kLastEntry + 1> values{};
    for (int i = model::kFirstEntry; i <= model::kLastEntry; ++i) {
        part[static_cast<std::size_t>(i)] = !PowerRating(r, i).empty();
        values[static_cast<std::size_t>(i)] = rankValue(PowerRating(r, i));
    }
    const auto takesPart = [&](int i) { return part[static_cast<std::size_t>(i)]; };
    const auto value = [&](int i) { return values[static_cast<std::size_t>(i)]; };
    const auto pickedBefore = [&](int i, int k) {
        for (int j = 1; j < k; ++j)
            if (*pick[j] == i) return true;
        return false;
    };

    // The bound: the value of the entry taken last, carried from one pass to the next.
    double bound = kUnrated;
    for (int k = 1; k <= kPicks; ++k) {
        if (k > 1) {
            // Seed: the last entry whose value is strictly above every earlier pick's. An
            // earlier pick of index 0 took no entry and counts with the value 0.
            for (int i = model::kFirstEntry; i <= model::kLastEntry; ++i) {
                bool above = true;
                for (int j = 1; j < k && above; ++j) above = value(i) > value(*pick[j]);
                if (above) {
                    bound = value(i);
                    *pick[k] = static_cast<std::int16_t>(i);
                }
            }
        }
        // Scan: passes 1 to 3 take ratings at or below the bound, passes 4 and 5 only
        // ratings strictly below it.
        for (int i = model::kFirstEntry; i <= model::kLastEntry; ++i) {
            if (pickedBefore(i, k) || !takesPart(i)) continue;
            if (k <= 3 ? value(i) <= bound : value(i) < bound) {
                bound = value(i);
                *pick[k] = static_cast<std::int16_t>(i);
            }
        }
        // A seed on an entry that takes no part is no pick.
        if (*pick[k] != 0 && !takesPart(*pick[k])) *pick[k] = 0;
        // Nothing taken while entries remain: the lowest-rated of them, the last on a tie.
        if (*pick[k] == 0) {
            for (int i = model::kFirstEntry; i <= model::kLastEntry; ++i) {
                if (pickedBefore(i, k) || !takesPart(i)) continue;
                if (*pick[k] == 0 || value(i) <= value(*pick[k]))
                    *pick[k] = static_cast<std::int16_t>(i);
            }
            if (*pick[k] != 0) bound = value(*pick[k]);
        }
    }
}

void Form1::RankRace_RecordPicks() {
    const int r = CurrentRace;
    const std::array<int, kPicks + 1> pick = {0,          PickIndex1, PickIndex2,
                                              PickIndex3, PickIndex4, PickIndex5};

    // The four selections and the fifth pick; the official finishers (5 to 8) stay.
    for (int s = 1; s <= 4; ++s) SelRes(r, s) = pick[s] == 0 ? "" : ProgramNo(r, pick[s]).str();
    SelRes(r, 9) = pick[5] == 0 ? "" : ProgramNo(r, pick[5]).str();

    for (int k = 1; k <= kPicks; ++k) PickPP(r, k) = pick[k] == 0 ? "" : HorsePP(r, pick[k]);
    for (int k = 1; k <= kPicks; ++k)
        PickMorningLine(r, k) = pick[k] == 0 ? "" : MorningLine(r, pick[k]).str();

    // The picks' own values brought to fixed forms in place: the rating with one decimal and
    // no leading blanks, the track code of the four selections right-aligned in five.
    for (int k = 1; k <= kPicks; ++k)
        if (pick[k] != 0) PowerRating(r, pick[k]) = handicap::pickPower(PowerRating(r, pick[k]));
    for (int k = 1; k <= 4; ++k)
        if (pick[k] != 0) BestTrack(r, pick[k]) = vb::Format(BestTrack(r, pick[k]), "@@@@@");

    for (int k = 1; k <= kPicks; ++k) {
        const int i = pick[k];
        if (i == 0) {
            PickPower(r, k) = "";
            PickName(r, k) = "";
            PickDriver(r, k) = "";
            continue;
        }
        PickPower(r, k) = PowerRating(r, i);
        HorseName(r, i) = vb::PadRight(HorseName(r, i), handicap::kPickNameWidth);
        PickName(r, k) = HorseName(r, i).str();
        PickDriver(r, k) =
            handicap::pickDriver(HorseDriver(r, i), TodaysDriver(r, i).str(), HorseDriverUDR(r, i));
        // The driver table's name is widened for the condensed program; a driver number
        // outside the table leaves it as it is.
        vb::skip([&] {
            std::string& driver = DriverName(HorseDriverNo(r, i));
            driver = vb::PadRight(driver, kDriverNameWidth);
        });
    }
}

}  // namespace app
