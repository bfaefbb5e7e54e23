#pragma once
// A rated card for the tests of the card editors, set by hand into a loaded window so that
// every rating, pick and line is known: two races at a half-mile track ("1/2"), race 1 shown.
//
//   race 1: ten entries, ratings 60.3 58.1 " 61.0" 57.4 62.2 59.5 63.0 60.8 64.4 58.9;
//           picks 4 2 10 6 1. Its past-line grid holds lines for entries 1, 2, 4 and 5:
//             rows 1-3 entry 1; rows 4-8 entry 2 (rated 59.0 56.9 " - " 61.2 57.7; two
//             lines within 33 days, three within 50); rows 9-24 entry 4 (16 lines); rows
//             150-151 entry 5; row 30 a line of an entry posted 99.
//   race 2: six entries rated 50.0 52.0 51.5 53.0, entry 5 without a rating, entry 6 "99.9".
// Entry e's race-grid row holds its name, odds, program number, e, the track "NFLD", the
// texts "c5" .. "c29" in the columns of its chosen line, its driver, driver rating and power
// rating; its chosen-line tables hold "b" followed by the table's name.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "fixtures/CardBuilder.h"
#include "support/WindowHarness.h"

namespace edittest {

struct EntryValues {
    std::string name, programNo, morningLine, driver, udr, rating;
};

inline const std::vector<EntryValues>& race1Entries() {
    static const std::vector<EntryValues> entries = {
        {"ALPHA", "  1", " 5/2", "Adams, B", " .350", "60.3"},
        {"BRAVO", "  2", " 3/1", "Baker, C", " .180", "58.1"},
        {"CHARLIE", "  3", " 4/1", "Cole, D", " .410", " 61.0"},
        {"DELTA", "  4", " 9/2", "Dunn, E", " .190", "57.4"},
        {"ECHO", "  5", " 6/1", "Evans, F", " .100", "62.2"},
        {"FOXTROT", "  6", " 8/1", "Fisher, G", " .500", "59.5"},
        {"GOLF", "  7", "10/1", "Gray, H", " .300", "63.0"},
        {"HOTEL", "  8", "12/1", "Hill, J", " .220", "60.8"},
        {"INDIA", "  9", "15/1", "Irwin, K", " .150", "64.4"},
        {"JULIET", " 10", "20/1", "Jones, L", " .080", "58.9"},
    };
    return entries;
}

inline const std::vector<EntryValues>& race2Entries() {
    static const std::vector<EntryValues> entries = {
        {"KILO", "  1", " 2/1", "King, M", " .600", "50.0"},
        {"LIMA", "  2", " 7/2", "Lewis, N", " .330", "52.0"},
        {"MIKE", "  3", " 5/1", "Moore, P", " .250", "51.5"},
        {"NOVEMBER", "  4", " 6/1", "Nash, R", " .200", "53.0"},
        {"OSCAR", "  5", "15/1", "Owen, S", " .120", ""},
        {"PAPA", "  6", "30/1", "Price, T", " .050", "99.9"},
    };
    return entries;
}

// The chosen-line tables a scratch blanks, and some it leaves.
inline std::vector<vb::Array<std::string, 2> model::ChosenLines::*> blankedByScratch() {
    using C = model::ChosenLines;
    return {&C::BestTrack,         &C::BestPurse,      &C::BestClass,       &C::BestClassRating,
            &C::BestLeadTime1Q,    &C::BestLeadTime2Q, &C::BestLeadTime3Q,  &C::BestLeadTimeFin,
            &C::BestPost,          &C::BestCall1Q_PO,  &C::BestCall2Q_PO,   &C::BestCall3Q_PO,
            &C::BestCallStretchPO, &C::BestFinishPos,  &C::BestLastQuarter, &C::BestFinalTime};
}
inline std::vector<vb::Array<std::string, 2> model::ChosenLines::*> keptByScratch() {
    using C = model::ChosenLines;
    return {&C::BestCall1Q_PK, &C::BestCall2Q_PK, &C::BestCall3Q_PK,
            &C::BestCall1Q_BF, &C::BestCall1Q_AF, &C::BestCall3Q_AF};
}

// A one-letter tag followed by a number ("c5"). (Built by appending: a one-character literal
// joined to a number's text trips a false GCC 12 warning.)
inline std::string tagged(char tag, int number) {
    std::string text(1, tag);
    text += std::to_string(number);
    return text;
}

// One past line of race 1's past-line grid: entry column, rating; the row's own number is its
// line number.
inline void putLine(app::Form1& w, int race, int row, const std::string& entry,
                    const std::string& rating) {
    forms::FlexGrid& lines = w.MSFlexGrid1(race);
    lines.TextMatrix(row, 1) = "201910" + std::to_string(row % 28 + 1);
    lines.TextMatrix(row, 2) = "not shown";
    lines.TextMatrix(row, 3) = tagged('x', row);
    lines.TextMatrix(row, 4) = entry;
    lines.TextMatrix(row, 7) = "YR";
    for (int c = 8; c <= 37; ++c)
        lines.TextMatrix(row, c) = tagged('L', row) + "-" + std::to_string(c);
    lines.TextMatrix(row, 38) = rating;
    lines.TextMatrix(row, 39) = std::to_string(row);
}

class EditCard {
  public:
    EditCard() {
        fixtures::TypicalCard shape;
        shape.races = 2;
        fixtures::CardBuilder::typical(shape).writeTo(h.tablesFolder());
        app::Form1& w = h.load();

        w.CardFileName = "NFLD_20191018.pmd";
        w.Label1.Caption = "NFLD";
        w.Label13.Caption = "Northfield Park";
        w.Label8.Caption = "20191018";
        w.TodayTrackSize = "1/2";
        w.RaceCount = 2;
        race(1, {"1", "6:45PM", "P", "52", "1", "12500", "NW2 PM RACES", "Exacta Trifecta"},
             race1Entries());
        race(2, {"2", "7:10PM", "T", "48", "1", "9000", "CLAIMING 7500", "Daily Double"},
             race2Entries());

        putLine(w, 1, 1, "1", "60.3");
        putLine(w, 1, 2, "1", "62.0");
        putLine(w, 1, 3, "1", "63.1");
        const std::array<const char*, 5> entry2 = {"59.0", "56.9", " - ", "61.2", "57.7"};
        for (int k = 0; k < 5; ++k) putLine(w, 1, 4 + k, "2", entry2[static_cast<std::size_t>(k)]);
        for (int row = 9; row <= 24; ++row)
            putLine(w, 1, row, "4", std::to_string(50 + row) + ".0");
        putLine(w, 1, 30, "99", "40.0");
        putLine(w, 1, 150, "5", "61.5");
        putLine(w, 1, 151, "5", "62.5");
        w.RecentLineCount(1, 2) = 2;
        w.RecentLineCount50(1, 2) = 3;

        // Ranked as the Start run ranks, then race 1 shown with the "Select Race" state.
        for (int r = 1; r <= 2; ++r) {
            w.CurrentRace = static_cast<std::int16_t>(r);
            w.RankRace();
        }
        w.Command1.Caption = "Select Race";
        w.Command1.Enabled = false;
        w.Command2_Click(1);
    }

    app::Form1& window() { return h.window(); }

    // The bytes of a file of the card.
    std::string selectionSheet() const {
        return h.readFile(h.paths.cardFile(model::CardFolder::Selections, "NFLD_20191018.pms"));
    }
    std::filesystem::path resultsFile() const {
        return h.paths.cardFile(model::CardFolder::Results, "NFLD_20191018.pmr");
    }

    testsupport::WindowHarness h;

  private:
    struct Header {
        std::string label, postTime, gait, cr, distance, purse, classText, wagering;
    };

    void race(int r, const Header& header, const std::vector<EntryValues>& entries) {
        app::Form1& w = h.window();
        w.RaceLabel(r) = header.label;
        w.RacePostTime(r) = header.postTime;
        w.RaceGait(r) = header.gait;
        w.RaceTodaysCR(r) = header.cr;
        w.RaceDistance(r) = header.distance;
        w.RacePurse(r) = header.purse;
        w.RaceClassText(r) = header.classText;
        w.RaceWagering(r) = header.wagering;
        w.RaceTrack(r) = "NFLD";
        w.Command2(r).Caption = header.label;
        w.Command2(r).Visible = true;
        forms::FlexGrid& grid = w.MSFlexGrid2(r);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const int e = static_cast<int>(i) + 1;
            const EntryValues& v = entries[i];
            w.HorseName(r, e) = v.name;
            w.ProgramNo(r, e) = v.programNo;
            w.MorningLine(r, e) = v.morningLine;
            w.HorsePP(r, e) = std::string(e < 10 ? "   " : "  ") + std::to_string(e);
            w.HorseDriver(r, e) = v.driver;
            w.HorseDriverUDR(r, e) = v.udr;
            w.PowerRating(r, e) = v.rating;
            for (auto table : blankedByScratch()) (w.*table)(r, e) = tagged('b', e);
            for (auto table : keptByScratch()) (w.*table)(r, e) = tagged('k', e);
            grid.TextMatrix(e, 0) = v.name;
            grid.TextMatrix(e, 1) = v.morningLine;
            grid.TextMatrix(e, 2) = v.programNo;
            grid.TextMatrix(e, 3) = std::to_string(e);
            grid.TextMatrix(e, 4) = "NFLD";
            for (int c = 5; c <= 29; ++c) grid.TextMatrix(e, c) = tagged('c', c);
            grid.TextMatrix(e, 30) = v.driver;
            grid.TextMatrix(e, 31) = v.udr;
            grid.TextMatrix(e, 32) = v.rating;
        }
    }
};

// The lines of a text file without their CR LF ends.
inline std::vector<std::string> fileLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", at);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(at));
            break;
        }
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// The picks of race r as entry indexes 1..5 (from the pick indexes the re-ranking left).
inline std::array<int, 5> pickIndexes(const app::Form1& w) {
    return {w.PickIndex1, w.PickIndex2, w.PickIndex3, w.PickIndex4, w.PickIndex5};
}

}  // namespace edittest
