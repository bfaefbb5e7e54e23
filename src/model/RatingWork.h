#pragma once
// Working values of the line rating: the Start run sets them for each past line before it
// calls the rating factors, which read them and adjust LQC. A base of RaceCardModel, held by the
// main window.

#include <cstdint>
#include <string>

namespace model {

struct RatingWork {
    // The working rating figure of the line being rated (a number as text, lower is better).
    std::string LQC;
    // The leader's three-quarter time and the horse's final time, seconds within the minute.
    std::string LeaderQ3Time;
    std::string HorseFinalTime;
    std::int16_t RatedLinePost = 0;
    // Position and parked mark at the first, second and third call.
    std::string Pos1;
    std::string Pos2;
    std::string Pos3;
    std::string Park1;
    std::string Park2;
    std::string Park3;
    // "Y" while the current entry's most recent line was marked favourite.
    std::string FavLastStart;
    // Track sizes ("1/2", "5/8", "3/4", "7/8", "1.M", "1.Q") of the line's track and today's.
    std::string LineTrackSize;
    std::string TodayTrackSize;
    std::string TodayPar;
    std::string LinePar;
    // Posts in the front tier of today's track.
    std::int16_t GateWidth = 0;
    // The scratch adjustment and the entry it is asked for.
    std::string ScrAdjValue;
    std::int16_t ScrAdjEntry = 0;
    // Set by the post-position factor; nothing reads it.
    std::string PostFlag;
    // Columns 42-45 of the line's track-table line, converted and not used further.
    std::int16_t LineTrackCol42 = 0;
};

}  // namespace model
