#pragma once
// Per-race picks and official results of the loaded card: the selections, the finish order,
// the tote-board payoffs, the pick tables behind the sheets, the multi-race legs and the heat
// tool's tables. Race r is the first index; slot 0 holds nothing unless said otherwise. A base of
// RaceCardModel, held by the main window.

#include <cstdint>
#include <string>

#include "vb/Array.h"
#include "vb/Variant.h"

namespace model {

struct PicksAndResults {
    // Program numbers: slots 1..4 the selections (best first), 5..8 the official 1st..4th,
    // 9 the fifth pick.
    vb::Array<std::string, 2> SelRes{30, 9};
    // Tote board: 1..3 win, place and show of the winner; 4..5 place and show of the second;
    // 6 show of the third; 7 exacta; 8 trifecta; 9 superfecta; 10 the refunds text; 11 the
    // daily-double line; 12 the dead-heat box as copied back; 20 the dead-heat price.
    vb::Array<std::string, 2> Payoff{30, 21};
    // The program number of the horse whose price Payoff slot 20 holds, as the results import
    // read it with that price: the second winner of a dead heat for win, or the second horse
    // of a dead heat for place. A later finish line may take that horse's place among the
    // official finishers (a "3rd" line after a dead heat for place), so the price goes to
    // this horse and no other. Empty when the last import gave no such price. Held in memory
    // only: a recalled card gets it back from the re-import of its results file.
    vb::Array<std::string, 1> DeadHeatHorse{30};

    // Picks 1..5 of each race: power rating, post, name, morning line, driver and rating.
    vb::Array<std::string, 2> PickPower{30, 5};
    vb::Array<std::string, 2> PickPP{30, 20};
    vb::Array<std::string, 2> PickName{30, 10};
    vb::Array<std::string, 2> PickMorningLine{30, 10};
    vb::Array<std::string, 2> PickDriver{30, 10};
    // Entry indexes of picks 1..5 of the race ranked last; never cleared.
    std::int16_t PickIndex1 = 0;
    std::int16_t PickIndex2 = 0;
    std::int16_t PickIndex3 = 0;
    std::int16_t PickIndex4 = 0;
    std::int16_t PickIndex5 = 0;
    // Slots 1..4: the key horses of the race's "SELECTIONS: " line, right-aligned in 4.
    vb::Array<std::string, 2> KeyHorse{25, 4};

    // Numbers of "1st" and "2nd" finish lines the results import met; 2 marks a dead heat.
    vb::Array<std::int16_t, 1> WinLineCount{24};
    vb::Array<std::int16_t, 1> PlaceLineCount{30};
    // Winners of the race as a leg of a multi-race wager: slot 1, then dead-heated ones.
    vb::Array<std::string, 2> LegWinner{25, 6};
    // Payoff of the multi-race wager ending in the race, by legs: 2 the daily double, 3..6
    // and 10 the pick-n wagers.
    vb::Array<std::string, 2> ExoticPayoff{30, 10};
    // Winning combination and leg count of the multi-race result line being split into legs.
    vb::Variant PickCombination;
    std::int16_t PickLegs = 0;

    // Heat tool: per heat race and post, the post and the heat rating.
    vb::Array<std::int16_t, 2> HeatPost{30, 20};
    vb::Array<std::string, 2> HeatRating{30, 20};
};

}  // namespace model
