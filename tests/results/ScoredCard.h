#pragma once
// A three-race card scored by hand as the summary leaves it, ready for Record, and what Record
// writes of it into an empty root folder: shared by the tests of recording a card.

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "results/ResultsCard.h"

namespace recordcard {

using resultscard::ResultsCard;

inline const std::string kBlanks15(15, ' ');

// A three-race card scored by hand: the summary's counts, totals row and race rows, the picks'
// ratings and morning lines, the win prices.
class ScoredCard : public ResultsCard {
  public:
    ScoredCard() { score(window()); }

    // Scores a window over this card's root as the summary would.
    static void score(app::Form1& w) {
        w.S1Wins = 2;
        w.S2Wins = 1;
        w.S3Wins = 0;
        w.S4Wins = 0;
        w.SuperRaces = 2;
        forms::FlexGrid& grid = w.MSFlexGrid1(0);
        const std::vector<std::pair<int, const char*>> totals = {
            {11, "33.60"}, {12, "21.00"},  {13, "15.20"},      {15, "61.20"},  {16, ""},
            {17, "61.20"}, {18, "0"},      {19, "12.00"},      {22, "245.60"}, {23, "245.60"},
            {24, "0"},     {26, "312.44"}, {27, "1234567.90"}, {28, "0"}};
        for (const auto& [column, text] : totals) grid.TextMatrix(21, column) = text;

        // Race 1: the top pick won at 4.20.
        setRaceOf(w, 1, "  5.1", "  5.3", "5/2", "3", "3", "");
        w.Payoff(1, 1) = "4.20";
        // Race 2: equal ratings; the top pick lost.
        setRaceOf(w, 2, " 12.1", " 12.1", "10/1", "4", "6", "");
        // Race 3: the top pick is the second winner of a dead heat for win.
        setRaceOf(w, 3, "  9.0", " 10.25", "4/5", "7", "4", "7 ");
        w.WinLineCount(3) = 2;
        w.DeadHeatHorse(3) = "7 ";  // the horse the dead-heat price belongs to, as imported
        w.Payoff(3, 1) = "6.80";
        w.Payoff(3, 20) = "9.40";
        w.Command8.Enabled = true;
    }

    void setRace(int r, const char* power1, const char* power2, const char* morningLine,
                 const char* first, const char* winner, const char* second) {
        setRaceOf(window(), r, power1, power2, morningLine, first, winner, second);
    }
    static void setRaceOf(app::Form1& w, int r, const char* power1, const char* power2,
                          const char* morningLine, const char* first, const char* winner,
                          const char* second) {
        w.PickPower(r, 1) = power1;
        w.PickPower(r, 2) = power2;
        w.PickMorningLine(r, 1) = morningLine;
        forms::FlexGrid& grid = w.MSFlexGrid1(0);
        grid.TextMatrix(r, 1) = first;
        grid.TextMatrix(r, 6) = winner;
        grid.TextMatrix(r, 7) = second;
    }

    std::filesystem::path archive() { return h.paths.workFile("HRA.ini"); }
    std::filesystem::path stars() { return h.paths.workFile("Stars5.ini"); }
    std::string archiveText() { return testsupport::WindowHarness::readFile(archive()); }
    std::string starsText() { return testsupport::WindowHarness::readFile(stars()); }
};

// What the card records into an empty root: the reference of the tests that record it again
// after something else.
struct Recorded {
    std::string archive;
    std::string stars;
};
inline Recorded recordedAlone() {
    ScoredCard card;
    card.window().Command8_Click();
    return {card.archiveText(), card.starsText()};
}

}  // namespace recordcard
