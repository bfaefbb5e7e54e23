#pragma once
// A loaded main window over a small card whose model tables are set by hand to a rated state,
// so that the race display can be tested apart from the Start run. Every race carries values
// of its own (labels, header, program numbers, selections, results, payoffs, the two best
// ratings and a name in its entries grid), so a test sees at once which race a control shows.
//
// Two cards: a plain card of three races (labels 1, 2, 3) and a lettered card of four races
// whose first two carry the card letter A (labels 1A, 2A, then 1 and 2 at indexes 3 and 4).

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/Form1.h"
#include "fixtures/CardBuilder.h"
#include "support/WindowHarness.h"

namespace bycard {

struct RaceValues {
    std::string label;
    std::string purse, classText, todaysCR, wagering, postTime, gait, track, trackInfo, distance;
    std::vector<std::string> programNo;                // entries 1..12 (missing ones stay empty)
    std::vector<std::string> selRes;                   // slots 1..8
    std::vector<std::pair<int, std::string>> payoffs;  // (slot, text)
    std::string power1, power2;                        // PickPower slots 1 and 2
};

inline std::vector<RaceValues> plainRaces() {
    return {
        {"1",
         "5000",
         "CLASS ONE",
         "71",
         "EXACTA TRIFECTA",
         "6:45",
         "P",
         "NFLD",
         "NORTHFIELD PARK 1/2",
         "1",
         {"1", "2", "3", "4", "5", "6", "7", "8"},
         {"3", "1", "5", "2", "1", "3", "6", "2"},
         {{1, "4.20"},
          {2, "3.00"},
          {3, "2.60"},
          {4, "5.40"},
          {5, "3.80"},
          {6, "4.00"},
          {7, "21.60"},
          {8, "88.20"},
          {9, "301.40"},
          {10, "7"},
          {11, "DD 3-1 14.20"},
          {12, "X12"},
          {20, "9.90"}},
         "5.1",
         "5.3"},
        {"2",
         "6000",
         "CLASS TWO",
         "72",
         "PICK 3",
         "7:10",
         "T",
         "M1",
         "MEADOWLANDS 1M",
         "1",
         {"1", "2", "AE", "4", "5", "6"},
         {"4", "2", "6", "1", "", "", "", ""},
         {},
         "12.2",
         "12.1"},
        {"3",
         "7000",
         "CLASS THREE",
         "73",
         "SUPERFECTA",
         "7:35",
         "P",
         "YR",
         "YONKERS RACEWAY 1/2",
         "1 1/16",
         {"1", "2", "3", "4", "5", "6", "7"},
         {"6", "5", "1", "7", "5", "6", "1", "2"},
         {{1, "12.40"},
          {2, "6.20"},
          {3, "4.40"},
          {4, "7.00"},
          {5, "5.20"},
          {6, "3.60"},
          {7, "50.20"},
          {8, "310.00"},
          {9, "1200.80"},
          {10, "3,4"},
          {11, ""},
          {20, ""}},
         "12.2",
         "12.4"},
    };
}

// The lettered card: the plain races relabelled 1A, 2A, 1, and a fourth race labelled 2.
inline std::vector<RaceValues> letteredRaces() {
    std::vector<RaceValues> races = plainRaces();
    races[0].label = "1A";
    races[1].label = "2A";
    races[2].label = "1";
    RaceValues fourth = races[0];
    fourth.label = "2";
    fourth.purse = "8000";
    fourth.classText = "CLASS FOUR";
    fourth.selRes = {"8", "7", "2", "1", "7", "8", "2", "1"};
    fourth.payoffs = {{1, "3.20"}, {10, "4"}};
    fourth.power1 = "9.0";
    fourth.power2 = "9.5";
    races.push_back(fourth);
    return races;
}

// The name written into row e, column 0 of race r's entries grid.
inline std::string gridName(int race, int entry) {
    return "HORSE " + std::to_string(race) + "-" + std::to_string(entry);
}

// Loads a window over a typical card (its tables only give the load something to open) and
// brings its model and screen to a rated state: every race's button shown and captioned,
// race 1's grid shown, "Select Race" on the Start button, race 1 the race on screen with its
// selections, results and payoffs in the boxes.
class RatedCardByHand {
  public:
    explicit RatedCardByHand(std::vector<RaceValues> races = plainRaces())
        : races_(std::move(races)) {
        fixtures::TypicalCard shape;
        shape.races = static_cast<int>(races_.size());
        fixtures::CardBuilder::typical(shape).writeTo(h.tablesFolder());
        app::Form1& w = h.load();

        int letters = 0;
        for (const RaceValues& race : races_)
            if (race.label.find('A') != std::string::npos) ++letters;
        w.LetterCardCount = static_cast<std::int16_t>(letters);
        w.RaceCount = static_cast<std::int16_t>(races_.size());
        w.CardFileName = "NFLD_20191018.pmd";

        for (int r = 1; r <= static_cast<int>(races_.size()); ++r) {
            const RaceValues& v = races_[static_cast<std::size_t>(r - 1)];
            w.RaceLabel(r) = v.label;
            w.RacePurse(r) = v.purse;
            w.RaceClassText(r) = v.classText;
            w.RaceTodaysCR(r) = v.todaysCR;
            w.RaceWagering(r) = v.wagering;
            w.RacePostTime(r) = v.postTime;
            w.RaceGait(r) = v.gait;
            w.RaceTrack(r) = v.track;
            w.RaceTrackInfo(r) = v.trackInfo;
            w.RaceDistance(r) = v.distance;
            for (std::size_t e = 0; e < v.programNo.size(); ++e)
                w.ProgramNo(r, static_cast<int>(e + 1)) = v.programNo[e];
            for (std::size_t k = 0; k < v.selRes.size(); ++k)
                w.SelRes(r, static_cast<int>(k + 1)) = v.selRes[k];
            for (const auto& [slot, text] : v.payoffs) w.Payoff(r, slot) = text;
            w.PickPower(r, 1) = v.power1;
            w.PickPower(r, 2) = v.power2;
            for (int e = 1; e <= 12; ++e) w.MSFlexGrid2(r).TextMatrix(e, 0) = gridName(r, e);
            w.Command2(r).Caption = v.label;
            w.Command2(r).Visible = true;
        }

        w.Command1.Caption = "Select Race";
        w.Command1.Enabled = false;
        w.Label3.Caption = letters > 0 ? "1A" : "1";
        w.ShownRace = 1;
        w.CurrentRace = 1;
        w.Check1(1).Visible = true;
        w.Check1(1).Caption = races_[0].label;
        for (int k = 0; k <= 7; ++k) w.Text56(k).Text = w.SelRes(1, k + 1);
        for (int k = 1; k <= 9; ++k) w.Text57(k).Text = w.Payoff(1, k);
        w.Text57(10).Text = w.Payoff(1, 20);
        w.Text57(11).Text = w.Payoff(1, 11);
        w.Text73.Text = w.Payoff(1, 10);
        w.Text57(0).Text = "RACE:  1";
    }

    app::Form1& window() { return h.window(); }
    const RaceValues& race(int r) const { return races_[static_cast<std::size_t>(r - 1)]; }
    int races() const { return static_cast<int>(races_.size()); }

    testsupport::WindowHarness h;

  private:
    std::vector<RaceValues> races_;
};

}  // namespace bycard
