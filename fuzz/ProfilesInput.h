#pragma once
// The input of profiles_fuzz: the results archive HRA.ini, then, after the separator below,
// the track table TrackEditor.ini. An input without the separator is the archive alone, read
// beside the track table below.

#include <string_view>

namespace fuzzinput {

inline constexpr std::string_view kTrackTableSeparator = "\n--TRACK TABLE--\n";

// The track table of an input that gives none: a track of every size group.
inline constexpr std::string_view kProfileTracks =
    "NFLD      NORTHFIELD PARK OH        1/2   35  61  8\r\n"
    "PCD       POCONO DOWNS PA           5/8   20  60 08\r\n"
    "HOP       HOOSIER PARK IN           7/8   22  58 10\r\n"
    "M1        THE MEADOWLANDS NJ        1.M   40  57 10\r\n"
    "LEX       THE RED MILE KY           1.Q   41  56 10\r\n"
    "YR        YONKERS RACEWAY NY        3/4   20  60 08\r\n";

}  // namespace fuzzinput
