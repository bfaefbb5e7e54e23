#pragma once
// A main window whose per-race tables are set by hand to the state the results import leaves
// (selections, official order, payoffs, dead-heat counts), for the tests of the selections-
// and-results summary. Races are given as a table; the summary is run by its handler.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Form1.h"
#include "forms/Color.h"
#include "support/WindowHarness.h"

namespace summarytest {

struct Race {
    std::array<std::string, 4> selections;             // S1..S4 (SelRes slots 1..4)
    std::array<std::string, 4> finish;                 // R1..R4 (SelRes slots 5..8)
    std::vector<std::pair<int, std::string>> payoffs;  // (Payoff slot, text)
    std::int16_t winLines = 0;                         // WinLineCount
    std::int16_t placeLines = 0;                       // PlaceLineCount
    // The horse the dead-heat price (Payoff slot 20) belongs to (DeadHeatHorse). When not
    // given, the one the import leaves when no later finish line replaced it: in a dead heat
    // for win the second winner R2, in a dead heat for place the second horse placed, R3.
    std::optional<std::string> deadHeatHorse = std::nullopt;
};

inline const forms::Color kHighlight = forms::RGB(255, 255, 100);

class SummaryCard {
  public:
    SummaryCard() : w(h.make()) { w.CardFileName = "YR_20191018.pmd"; }

    // Puts the races into races 1..n of the tables and makes n the card's race count.
    SummaryCard& races(const std::vector<Race>& races) {
        w.RaceCount = static_cast<std::int16_t>(races.size());
        for (std::size_t k = 0; k < races.size(); ++k) race(static_cast<int>(k + 1), races[k]);
        return *this;
    }
    SummaryCard& race(int r, const Race& race) {
        for (int k = 0; k < 4; ++k) {
            w.SelRes(r, 1 + k) = race.selections[static_cast<std::size_t>(k)];
            w.SelRes(r, 5 + k) = race.finish[static_cast<std::size_t>(k)];
        }
        for (const auto& [slot, text] : race.payoffs) w.Payoff(r, slot) = text;
        w.WinLineCount(r) = race.winLines;
        w.PlaceLineCount(r) = race.placeLines;
        if (race.deadHeatHorse)
            w.DeadHeatHorse(r) = *race.deadHeatHorse;
        else if (race.winLines >= 2)
            w.DeadHeatHorse(r) = race.finish[1];
        else if (race.placeLines >= 2)
            w.DeadHeatHorse(r) = race.finish[2];
        return *this;
    }

    app::Form1& run() {
        w.SelectionResults_Click();
        return w;
    }
    // Back to the main screen and the summary once more, as the user would run it again.
    app::Form1& runAgain() {
        w.MainScreen_Click();
        return run();
    }

    const std::string& cell(int row, int col) { return w.MSFlexGrid1(0).TextMatrix(row, col); }
    bool highlighted(int row, int col) {
        forms::FlexGrid& grid = w.MSFlexGrid1(0);
        grid.Row = row;
        grid.Col = col;
        return grid.CellBackColor.get() == kHighlight;
    }
    double total(int column) const {
        return w.SummaryPayoffTotal.at(static_cast<std::size_t>(column));
    }
    std::string report() const { return h.readFile(h.paths.workFile("Todays Results.txt")); }

    testsupport::WindowHarness h;
    app::Form1& w;
};

}  // namespace summarytest
