#pragma once
// Shared by the tests of the Start run's loading phases: a card given as plain data (the
// records of its tables), the track table those cards use, and the loading phases run in the
// order Command1_Click runs them (the later phases belong to other tests).

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "fixtures/CardBuilder.h"
#include "fixtures/TrackTable.h"
#include "support/WindowHarness.h"

namespace loading {

// A card's tables as records; fields not named take the card builder's defaults (TRACK
// "NFLD", BULLETDATE "20191018", MORN_ODDS "5/2", DN and TN 1, ...).
struct CardData {
    std::vector<fixtures::Values> races{};
    std::vector<fixtures::Values> entries{};
    std::vector<fixtures::Values> lines{};
    std::vector<fixtures::Values> drivers{};
    std::vector<fixtures::Values> trainers{};
};

inline void writeCard(const CardData& card, const std::filesystem::path& folder) {
    fixtures::CardBuilder b;
    for (const auto& v : card.races) b.race(v);
    for (const auto& v : card.entries) b.entry(v);
    for (const auto& v : card.lines) b.line(v);
    for (const auto& v : card.drivers) b.driver(v);
    for (const auto& v : card.trainers) b.trainer(v);
    b.writeTo(folder);
}

// The track table of these tests. Its lines, column by column (information from column 13,
// so the Start run's text from column 11 begins with two blanks):
//   NFLD  "NORTHFIELD PARK OH", size "1/2", number 35, par "61", gate width " 8"
//   M1    "THE MEADOWLANDS NJ", size "1.M", number 40, par "57", gate width "10"
//   YR    "YONKERS RACEWAY NY", size "5/8", number 20, par "60", gate width "08"
inline fixtures::TrackTable standardTracks() {
    fixtures::TrackTable t;
    t.add({.code = "NFLD",
           .description = "NORTHFIELD PARK OH",
           .size = "1/2",
           .number = "35",
           .par = "61",
           .gateWidth = "8"});
    t.add({.code = "M1",
           .description = "THE MEADOWLANDS NJ",
           .size = "1.M",
           .number = "40",
           .par = "57",
           .gateWidth = "10"});
    t.add({.code = "YR",
           .description = "YONKERS RACEWAY NY",
           .size = "5/8",
           .number = "20",
           .par = "60",
           .gateWidth = "08"});
    return t;
}

// The texts of those lines as the Start run takes them (column 11 to the end) and as
// TrackData takes them (53 characters from column 13).
inline const std::string kNfldFrom11 = "  NORTHFIELD PARK OH      1/2    35    61    8";
inline const std::string kNfldFrom13 = "NORTHFIELD PARK OH      1/2    35    61    8";
inline const std::string kM1From11 = "  THE MEADOWLANDS NJ      1.M    40    57   10";
inline const std::string kYrFrom11 = "  YONKERS RACEWAY NY      5/8    20    60   08";

// What a case expects: a member or cell, written as in the code ("RaceLabel(3)",
// "HorseName(1,0)", "Heading(2)" for cell (2, 0) of race 1's past-line grid), and its text.
struct Expect {
    std::string what;
    std::string value;
};

// Reads one member or cell of the window as text.
inline std::string probe(app::Form1& w, const std::string& what) {
    const auto open = what.find('(');
    const std::string name = what.substr(0, open);
    std::vector<int> at;
    if (open != std::string::npos) {
        std::string args = what.substr(open + 1, what.size() - open - 2);
        for (std::size_t from = 0;;) {
            const auto comma = args.find(',', from);
            at.push_back(std::stoi(args.substr(from, comma - from)));
            if (comma == std::string::npos) break;
            from = comma + 1;
        }
    }
    using Reader = std::function<std::string()>;
    const std::map<std::string, Reader> readers = {
        {"LetterCardCount", [&] { return std::to_string(w.LetterCardCount); }},
        {"RaceOffset", [&] { return std::to_string(w.RaceOffset); }},
        {"RaceCount", [&] { return std::to_string(w.RaceCount); }},
        {"CardFileName", [&] { return w.CardFileName; }},
        {"TodayTrackSize", [&] { return w.TodayTrackSize; }},
        {"GateWidth", [&] { return std::to_string(w.GateWidth); }},
        {"Label1", [&] { return w.Label1.Caption.get(); }},
        {"Label13", [&] { return w.Label13.Caption.get(); }},
        {"RaceLabel", [&] { return w.RaceLabel(at[0]); }},
        {"RaceTrack", [&] { return w.RaceTrack(at[0]); }},
        {"RaceTrackInfo", [&] { return w.RaceTrackInfo(at[0]); }},
        {"RacePurse", [&] { return w.RacePurse(at[0]); }},
        {"RacePostTime", [&] { return w.RacePostTime(at[0]); }},
        {"RaceClassText", [&] { return w.RaceClassText(at[0]); }},
        {"RaceTodaysCR", [&] { return w.RaceTodaysCR(at[0]); }},
        {"RaceWagering", [&] { return w.RaceWagering(at[0]); }},
        {"RaceGait", [&] { return w.RaceGait(at[0]); }},
        {"RaceDistance", [&] { return w.RaceDistance(at[0]); }},
        {"DriverName", [&] { return w.DriverName(at[0]); }},
        {"DriverUDR", [&] { return w.DriverUDR(at[0]); }},
        {"TrainerName", [&] { return w.TrainerName(at[0]); }},
        {"HorseName", [&] { return w.HorseName(at[0], at[1]).str(); }},
        {"ProgramNo", [&] { return w.ProgramNo(at[0], at[1]).str(); }},
        {"MorningLine", [&] { return w.MorningLine(at[0], at[1]).str(); }},
        {"HorsePP", [&] { return w.HorsePP(at[0], at[1]); }},
        {"HorseDriverNo", [&] { return std::to_string(w.HorseDriverNo(at[0], at[1])); }},
        {"HorseDriver", [&] { return w.HorseDriver(at[0], at[1]); }},
        {"HorseDriverUDR", [&] { return w.HorseDriverUDR(at[0], at[1]); }},
        {"HorseTrainer", [&] { return w.HorseTrainer(at[0], at[1]); }},
        {"LineDriver", [&] { return w.LineDriver(at[0], at[1], at[2]); }},
        {"LQC", [&] { return w.LQC; }},
        {"TodayPar", [&] { return w.TodayPar; }},
        {"LinePar", [&] { return w.LinePar; }},
        {"LineTrackSize", [&] { return w.LineTrackSize; }},
        {"Text2", [&] { return w.Text2.Text.get(); }},
        {"Heading", [&] { return w.MSFlexGrid1(1).TextMatrix(at[0], 0).get(); }},
    };
    const auto reader = readers.find(name);
    if (reader == readers.end()) {
        ADD_FAILURE() << "no probe for " << what;
        return {};
    }
    return reader->second();
}

// Phases 1 to 9 of the Start run, as Command1_Click runs them.
inline void runLoadingPhases(app::Form1& w) {
    ASSERT_TRUE(w.StartRun_CardTablesReady());
    w.StartRun_RaceList();
    ASSERT_TRUE(w.StartRun_TodayTrack());
    w.StartRun_CardFileName();
    w.StartRun_RaceTracks();
    w.StartRun_FirstRaceHeader();
    w.StartRun_Drivers();
    w.StartRun_Trainers();
    w.StartRun_Entries();
    w.StartRun_FirstHeading();
}

// A harness holding `card` and the standard track table, with the window loaded.
inline app::Form1& loadCard(testsupport::WindowHarness& h, const CardData& card) {
    writeCard(card, h.tablesFolder());
    standardTracks().writeTo(h.paths.root());
    return h.load();
}

}  // namespace loading
