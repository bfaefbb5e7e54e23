#pragma once
// What record_fuzz and record_journal_fuzz share with their seeds programs: the card that
// Record records and the separator between the files of an input.
//
// The card is the results targets' card (ResultsInput.h, races labelled 1 to 10), its top
// picks given morning lines of every shape Stars5.ini takes odds from and ratings of every
// margin, its results file imported by Auto Record Payoffs and scored by the summary, which
// leaves Record to be pressed.

#include <array>
#include <string>
#include <string_view>

#include "ResultsInput.h"
#include "reports/ArchiveByHand.h"

namespace fuzzrecord {

inline constexpr std::string_view kFileSeparator = "\n--NEXT FILE--\n";

inline constexpr std::string_view kResultsArchive = "HRA.ini";
inline constexpr std::string_view kStarsArchive = "Stars5.ini";

struct Archives {
    std::string results;  // HRA.ini
    std::string stars;    // Stars5.ini
};

// The archives of earlier cards: the profile tests' hand-written HRA.ini, and a Stars5.ini
// block of two cards.
inline Archives earlierArchives() {
    const auto starsBlock = [](const std::string& base) {
        return base + "\r\n               1         .8     2.50  5/2      12.00    15.60  1\r\n";
    };
    return {reportstest::threeCardArchive(),
            starsBlock("NFLD_20240601") + starsBlock("PCD_20240602")};
}

// Race by race: the top pick's morning line, and the ratings of the first two picks.
struct TopPick {
    std::string_view morningLine;
    std::string_view power;
    std::string_view secondPower;
};
inline constexpr std::array<TopPick, 10> kTopPicks = {{
    {"5/2", "20.0", "20.8"},
    {"11/10", "20.0", "20.0"},
    {"EVEN", "19.4", "31.5"},
    {"9/0", "20.0", "20.1"},
    {"", "18.2", "45.0"},
    {"3-1", "21.0", "22.2"},
    {"99/1", "20.0", "20.3"},
    {"1/9", "22.5", "99.9"},
    {"7/2", "20.0", "21.0"},
    {"20/1", "20.5", "25.5"},
}};

// The card with its results file (Results/NFLD_20191018.pmr, fuzzresults::rootWith) imported
// and scored: the summary is open.
inline void scoreCard(app::Form1& w) {
    fuzzresults::setCard(w, fuzzresults::cardLabels().front());
    for (std::size_t k = 0; k < kTopPicks.size(); ++k) {
        const int race = static_cast<int>(k) + 1;
        w.PickMorningLine(race, 1) = std::string(kTopPicks[k].morningLine);
        w.PickPower(race, 1) = std::string(kTopPicks[k].power);
        w.PickPower(race, 2) = std::string(kTopPicks[k].secondPower);
    }
    w.AutoRecord_Click();
    w.SelectionResults_Click();
}

}  // namespace fuzzrecord
