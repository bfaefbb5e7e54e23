#pragma once
// The input of race_card_fuzz: a saved card's race-card file and past-line archive, as the
// recall reads them.
//
// An input without the separator below is the race-card file as it stands (with an empty
// archive beside it): the recall's own checks of a file see every size of file. An input with
// separators holds parts: sections A (entries), B (selections and finishers), C (payoffs) and
// D (picks) of the race-card file, then the archive. Each part gives the first lines of its
// section; the rest of the section is completed with the lines an empty card holds there, so
// that a short input reaches every section of the 13,179 lines and every row of the archive's
// 89,700. A part with more lines than its section pushes the sections after it down.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/CardLimits.h"
#include "racecard/LineArchiveFile.h"
#include "racecard/RaceCardLayout.h"

namespace fuzzinput {

inline constexpr std::string_view kPartSeparator = "\n--NEXT PART--\n";

// The lines of the four sections of the race-card file, then of the archive.
inline constexpr std::array<std::size_t, 5> kPartLines = {
    model::kLastRace * model::kLastEntry * racecard::kEntryValues,
    model::kLastRace* racecard::kSelResSlots, model::kLastRace* racecard::kPayoffSlots,
    model::kLastRace* racecard::kCardPicks* racecard::kPickValues, racecard::kArchiveLines};

// The lines of a file as the reader splits them (at LF; a CR before it stays with the line
// here, as it is part of the bytes).
inline std::vector<std::string_view> linesOf(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t lf = bytes.find('\n');
        lines.push_back(bytes.substr(0, lf));
        if (lf == std::string_view::npos) break;
        bytes.remove_prefix(lf + 1);
    }
    return lines;
}

// A part completed to its section: the part's bytes (ended by CR LF when they end without a
// line end), then the lines `blank` holds from the part's line count on, each with CR LF.
inline std::string completed(std::string_view part, const std::vector<std::string_view>& blank) {
    std::string bytes(part);
    if (!bytes.empty() && bytes.back() != '\n') bytes += "\r\n";
    for (std::size_t k = linesOf(part).size(); k < blank.size(); ++k) {
        bytes += blank[k];
        bytes += '\n';
    }
    return bytes;
}

}  // namespace fuzzinput
