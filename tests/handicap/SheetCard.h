#pragma once
// A small rated card written straight into the window's model, for the tests of the card's
// sheets: three races, the first lettered ("1A"), race 1 offering a pick 3, race 2 a daily
// double, race 3 a Hi-5. Each race's picks are as the ranking leaves them (program numbers
// right-aligned in 3, names padded to 20, drivers right-aligned in 15 with their rating).
//
//   race 1 "1A": powers 45.2 47.4 47.8 50.0 | 52.3: gap 2.2 ("$$"), three key horses
//   race 2 "1":  powers 40.0 46.5 47.0 48.3 | 49.9: gap 6.5 ("$$$$$"), top pick at 7/2 (a
//                star race), the top pick alone as key horse
//   race 3 "2":  two picks at 50.1: a dead heat; pick slots 3 to 5 empty

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "app/Form1.h"

namespace sheettest {

struct Pick {
    std::string programNo;
    std::string post;
    std::string morningLine;
    std::string name;
    std::string driver;
    std::string power;
};

inline void setPicks(app::Form1& w, int race, const std::vector<Pick>& picks) {
    for (std::size_t i = 0; i < picks.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        const Pick& p = picks[i];
        w.SelRes(race, k == 5 ? 9 : k) = p.programNo;
        w.PickPP(race, k) = p.post;
        w.PickMorningLine(race, k) = p.morningLine;
        w.PickName(race, k) = p.name;
        w.PickDriver(race, k) = p.driver;
        w.PickPower(race, k) = p.power;
    }
}

struct RaceHeader {
    std::string label, postTime, gait, cr, distance, purse, classText, wagering;
};

inline void setRace(app::Form1& w, int race, const RaceHeader& h) {
    w.RaceLabel(race) = h.label;
    w.RacePostTime(race) = h.postTime;
    w.RaceGait(race) = h.gait;
    w.RaceTodaysCR(race) = h.cr;
    w.RaceDistance(race) = h.distance;
    w.RacePurse(race) = h.purse;
    w.RaceClassText(race) = h.classText;
    w.RaceWagering(race) = h.wagering;
}

// The card's headers, picks and one entry per pick (the sheets count a race that has
// entries).
inline void fillSmallCard(app::Form1& w) {
    w.CardFileName = "NFLD_20191018.pmd";
    w.Label1.Caption = "NFLD";
    w.Label13.Caption = "Northfield Park";
    w.Label8.Caption = "20191018";
    w.Label3.Caption = "1A";
    w.LetterCardCount = 1;

    setRace(
        w, 1,
        {"1A", "6:45PM", "P", "52", "1", "12500", "NW2 PM RACES", "Pick 3 (1A-2) Exacta Trifecta"});
    setRace(w, 2, {"1", "7:10PM", "T", "48", "1", "9000", "CLAIMING 7500", "Daily Double Exacta"});
    setRace(w, 3,
            {"2", "7:35PM", "P", "55", "1", "15000", "OPEN HANDICAP", "Exacta Trifecta Hi-5"});

    setPicks(w, 1,
             {{"  3", "3", "5/2", "SKY BOLT            ", "       Adams, B .350", "45.2"},
              {"  5", "5", "3/1", "RIVER DANCE         ", "       Baker, C .275", "47.4"},
              {"  1", "1", "9/2", "MOON LIGHT          ", "        Cole, D .410", "47.8"},
              {"  7", "7", "12/1", "DUSTY ROAD          ", "        Dunn, E .190", "50.0"},
              {"  2", "2", "15/1", "LAST CALL           ", "       Evans, F .100", "52.3"}});
    setPicks(w, 2,
             {{"  4", "4", "7/2", "GOLDEN ARROW        ", "      Fisher, G .500", "40.0"},
              {"  2", "2", "4/1", "NIGHT OWL           ", "        Gray, H .300", "46.5"},
              {"  6", "6", "6/1", "PINE CREEK          ", "        Hill, J .220", "47.0"},
              {"  1", "1", "8/1", "QUICK STEP          ", "       Irwin, K .150", "48.3"},
              {"  3", "3", "20/1", "ROSE GARDEN         ", "       Jones, L .080", "49.9"}});
    setPicks(w, 3,
             {{"  2", "2", "2/1", "TOP HAT             ", "        King, M .600", "50.1"},
              {"  4", "4", "5/1", "BLUE MOON           ", "       Lewis, N .330", "50.1"}});

    for (int race = 1; race <= 3; ++race) w.HorseName(race, 1) = "AN ENTRY";
}

// Pieces of a line written one after another, so that a test shows each field of a line as
// its own text.
inline std::string cat(std::initializer_list<std::string_view> pieces) {
    std::string line;
    for (std::string_view piece : pieces) line += piece;
    return line;
}

// The lines of a text file joined as the program writes them, each ended by CR LF.
inline std::string crlfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

}  // namespace sheettest
