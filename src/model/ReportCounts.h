#pragma once
// Counts that the results summary and the betting profile leave for the commands that follow
// them: the Record button and the profile report. A base of RaceCardModel, held by the main
// window.

#include <cstdint>

namespace model {

struct ReportCounts {
    // Races of the card won by selections 1 to 4.
    std::int16_t S1Wins = 0;
    std::int16_t S2Wins = 0;
    std::int16_t S3Wins = 0;
    std::int16_t S4Wins = 0;
    // Races of the card that paid a superfecta.
    std::int16_t SuperRaces = 0;
    // Last grid row of the last betting-profile run (ten rows above its cards, one per card:
    // wider than 16 bits, as an archive may hold any number of cards).
    std::int32_t ProfileLastRow = 0;
};

}  // namespace model
