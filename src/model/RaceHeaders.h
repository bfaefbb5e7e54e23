#pragma once
// Race headers of the loaded card: one slot per race r (1 = the card's first race as the Start
// run numbers it; races 1 to 23 are shown). Filled by the Start run and by a recalled card,
// shown in the labels of the race bar. A base of RaceCardModel, held by the main window.

#include <cstddef>
#include <string>
#include <string_view>

#include "vb/Array.h"

namespace model {

// The most characters of a race's conditions that the sheets print and a saved card keeps.
inline constexpr std::size_t kKeptConditionsLength = 105;
// What the race bar adds to conditions that may go on beyond what a saved card keeps: "…"
// (Windows-1252).
inline constexpr std::string_view kGoesOnMark = "\x85";

struct RaceHeaders {
    // Race designation on the race button and in "RACE " headers: RACE followed by CARD_ID
    // ("1A"), or RACE alone.
    vb::Array<std::string, 1> RaceLabel{25};
    // Track code ("M" is looked up and kept as "M1").
    vb::Array<std::string, 1> RaceTrack{25};
    // Track description from the track table.
    vb::Array<std::string, 1> RaceTrackInfo{30};
    vb::Array<std::string, 1> RaceDistance{30};
    vb::Array<std::string, 1> RaceGait{30};
    vb::Array<std::string, 1> RacePostTime{30};
    vb::Array<std::string, 1> RacePurse{30};
    // The first kKeptConditionsLength characters of the race conditions (RACETEXT1), as the
    // sheets print them and a saved card keeps them.
    vb::Array<std::string, 1> RaceClassText{30};
    // The whole race conditions as the Start run read them, for the screen only; empty for a
    // recalled card, whose file keeps only RaceClassText.
    vb::Array<std::string, 1> RaceConditions{30};
    // Today's class rating (TODAYS_CR).
    vb::Array<std::string, 1> RaceTodaysCR{30};
    // The wagers offered on the race (RACEWAGERS).
    vb::Array<std::string, 1> RaceWagering{30};
    // Label and distance joined; used only while a card is saved and recalled.
    vb::Array<std::string, 1> RaceLabelDistance{25};

    // The conditions of race r as the race bar shows them: the whole text where the Start run
    // read it, else the part of it that the card keeps; where that is as long as a card keeps,
    // the text may have been cut there, and "…" says that it may go on.
    std::string RaceConditionsShown(int r) const {
        if (!RaceConditions(r).empty()) return RaceConditions(r);
        const std::string& kept = RaceClassText(r);
        if (kept.size() < kKeptConditionsLength) return kept;
        return kept + std::string(kGoesOnMark);
    }
};

}  // namespace model
