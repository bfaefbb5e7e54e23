#pragma once
// What results_a_fuzz and results_b_fuzz share: the card a results file is imported into. The
// input is the card's results file "Results/NFLD_20191018.pmr"; it is imported into two cards
// of that name, one whose races are labelled 1 to 10 and one that begins with two lettered
// races (1A, 2A, then 1 to 8), since the imports file each race's results by its label. The
// track table names the card's track, so a file that names the card's track and date passes
// the check that it belongs to the card.
//
// The window is made once for the process and its card set afresh for every import: the
// race headers and every table of picks and results (all that an import writes) are emptied,
// so no table keeps a value of an earlier input.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "WindowInput.h"

namespace fuzzresults {

inline constexpr std::string_view kCardName = "NFLD_20191018.pmd";
inline constexpr std::string_view kResultsName = "NFLD_20191018.pmr";

// The track table: the card's track and another, in the table's fixed columns (code 1-5,
// description from 11, size 37-39).
inline constexpr std::string_view kTrackTable =
    "NFLD      NORTHFIELD PARK OH        1/2   35  61  8\r\n"
    "YR        YONKERS RACEWAY NY        5/8   20  60 08\r\n";

inline const std::array<std::vector<std::string>, 2>& cardLabels() {
    static const std::array<std::vector<std::string>, 2> labels = {
        std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
        std::vector<std::string>{"1A", "2A", "1", "2", "3", "4", "5", "6", "7", "8"}};
    return labels;
}

// The scratch root with its track table, the results file written from `input`.
inline const model::Paths& rootWith(std::string_view target, std::string_view input) {
    const model::Paths& paths = fuzzwindow::scratchRoot(target);
    static const bool tracks =
        (fuzzwindow::writeFile(paths.workFile("TrackEditor.ini"), kTrackTable), true);
    static_cast<void>(tracks);
    fuzzwindow::writeFile(paths.cardFile(model::CardFolder::Results, kResultsName), input);
    return paths;
}

// An empty card of that name in the window, its races labelled, race 1 on the screen, its
// four selections in every race (the picks 1 to 4 by program number), so that the summary
// scores what the import filed.
inline void setCard(app::Form1& w, const std::vector<std::string>& labels) {
    w.MainScreen_Click();
    static_cast<model::RaceHeaders&>(w) = model::RaceHeaders{};
    static_cast<model::PicksAndResults&>(w) = model::PicksAndResults{};
    w.CardFileName = std::string(kCardName);
    w.CardMode = "";
    w.RaceCount = static_cast<std::int16_t>(labels.size());
    for (std::size_t k = 0; k < labels.size(); ++k) {
        const int race = static_cast<int>(k) + 1;
        w.RaceLabel(race) = labels[k];
        w.Command2(race).Caption = labels[k];
        w.Command2(race).Visible = true;
        for (int pick = 1; pick <= 4; ++pick) w.SelRes(race, pick) = std::to_string(pick);
    }
    w.Command1.Caption = "Select Race";
    w.SetShownRace(1);
    w.CurrentRace = 1;
    w.Label3.Caption = labels.front();
}

// What the user does with the results once imported: every race shown, the summary scored,
// the pick 3-4-5-6 window.
inline void useResults(app::Form1& w) {
    for (int race = 1; race <= w.RaceCount; ++race) w.Command2_Click(race);
    w.SelectionResults_Click();
    w.MainScreen_Click();
    w.Pick3Results_Click();
}

}  // namespace fuzzresults
