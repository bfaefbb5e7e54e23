// TrackData (today's track, once per Start run) and Tracks (the par-time step of every past
// line's rating) over track tables that differ only in their lines. Expected values are
// worked out by hand from the columns of those lines (LoadingCard.h describes the standard
// ones) and the built-in pars: "1.Q" 56, "1" and "1.M" 57, "7/8" 58, "3/4" 59, "5/8" 60,
// "1/2" 61.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "LoadingCard.h"
#include "vb/Error.h"

namespace {

using loading::Expect;
using loading::probe;

std::vector<std::string> standardLines() {
    return loading::standardTracks().lines();
}
std::string track(const fixtures::TrackLine& t) {
    return fixtures::TrackTable::line(t);
}

// Lines used by single cases.
const std::string kNfldFiveEighths = track({.code = "NFLD", .size = "5/8", .number = "1"});
const std::string kNoNumber = track({.code = "NFLD", .size = "1/2", .number = ""});

struct TrackDataCase {
    std::string name;
    std::vector<std::string> table;  // the lines of TrackEditor.ini; none: no file
    bool tableFile;
    std::string code;  // today's TRACK as the race table's bound box shows it
    int raceCountBefore;
    bool completes;  // whether TrackData runs to its end
    std::vector<Expect> expected;
};
void PrintTo(const TrackDataCase& c, std::ostream* os) {
    *os << c.name;
}

class TrackDataLookup : public ::testing::TestWithParam<TrackDataCase> {};

TEST_P(TrackDataLookup, SetsTodaysTrackFromTheFirstMatchingLine) {
    const TrackDataCase& c = GetParam();
    testsupport::WindowHarness h;
    if (c.tableFile) {
        std::string bytes;
        for (const std::string& l : c.table) bytes += l + "\r\n";
        h.writeWorkFile("TrackEditor.ini", bytes);
    }
    app::Form1& w = h.load();
    // Values that show what TrackData leaves alone.
    w.TodayTrackSize = "old";
    w.GateWidth = 3;
    w.RaceCount = static_cast<std::int16_t>(c.raceCountBefore);
    w.RaceTrack(1) = "R1";
    w.RaceTrackInfo(1) = "info 1";
    w.Label1.Caption = "L1";
    w.Label13.Caption = "L13";
    w.Text68.Text = c.code;

    EXPECT_EQ(vb::skip([&] { w.TrackData(); }), c.completes);
    for (const Expect& e : c.expected) EXPECT_EQ(probe(w, e.what), e.value) << e.what;
}

std::vector<std::string> withLine(std::vector<std::string> lines, std::string line) {
    lines.push_back(std::move(line));
    return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, TrackDataLookup,
    ::testing::ValuesIn(std::vector<TrackDataCase>{
        {"Found",
         standardLines(),
         true,
         "NFLD",
         0,
         true,
         {{"TodayTrackSize", "1/2"},
          {"GateWidth", "8"},
          {"RaceCount", "1"},
          {"RaceTrack(1)", "NFLD"},
          {"RaceTrackInfo(1)", loading::kNfldFrom13},
          {"Label13", loading::kNfldFrom13},
          {"Label1", "NFLD"}}},
        {"CodeTrimmedAndMLookedUpAsM1",
         standardLines(),
         true,
         " M ",
         0,
         true,
         {{"TodayTrackSize", "1.M"},
          {"GateWidth", "10"},
          {"RaceTrack(1)", "M1"},
          {"Label1", "M1"}}},
        {"FirstOfTwoLinesWithTheSameCode",
         withLine(standardLines(), kNfldFiveEighths),
         true,
         "NFLD",
         0,
         true,
         {{"TodayTrackSize", "1/2"}}},
        {"EmptyLineHidesTheLinesAfterIt",
         {standardLines()[2], "", standardLines()[0]},
         true,
         "NFLD",
         0,
         true,
         {{"TodayTrackSize", "old"},
          {"GateWidth", "3"},
          {"RaceCount", "0"},
          {"RaceTrack(1)", "R1"},
          {"Label13", "info 1"},
          {"Label1", "R1"}}},
        {"LowerCaseCodeInTheTable",
         {track({.code = "nfld"})},
         true,
         "NFLD",
         0,
         true,
         {{"TodayTrackSize", "old"}, {"RaceCount", "0"}, {"Label1", "R1"}}},
        {"NotUpperCasedOnTheCard",
         standardLines(),
         true,
         "nfld",
         0,
         true,
         {{"TodayTrackSize", "old"}, {"Label1", "R1"}}},
        {"GateWidthBlank",
         {track({.code = "NFLD", .gateWidth = ""})},
         true,
         "NFLD",
         0,
         true,
         {{"GateWidth", "12"}}},
        {"GateWidth00",
         {track({.code = "NFLD", .gateWidth = "00"})},
         true,
         "NFLD",
         0,
         true,
         {{"GateWidth", "12"}}},
        {"GateWidth08",
         {track({.code = "NFLD", .gateWidth = "08"})},
         true,
         "NFLD",
         0,
         true,
         {{"GateWidth", "8"}}},
        {"GateWidthNotANumber",
         {track({.code = "NFLD", .gateWidth = "X7"})},
         true,
         "NFLD",
         0,
         true,
         {{"GateWidth", "12"}}},
        // Columns 42-45 hold no number: only the size is set, then TrackData stops.
        {"NumberColumnsBlank",
         {kNoNumber},
         true,
         "NFLD",
         0,
         false,
         {{"TodayTrackSize", "1/2"},
          {"GateWidth", "3"},
          {"RaceCount", "0"},
          {"Label13", "L13"},
          {"Label1", "L1"}}},
        {"NoTableFile",
         {},
         false,
         "NFLD",
         0,
         false,
         {{"TodayTrackSize", "old"},
          {"GateWidth", "3"},
          {"RaceCount", "0"},
          {"Label13", "L13"},
          {"Label1", "L1"}}},
        // A recalled card of ten races: race 10's slots, race 1's in the labels.
        {"RaceCountTen",
         standardLines(),
         true,
         "NFLD",
         10,
         true,
         {{"RaceCount", "10"},
          {"RaceTrack(10)", "NFLD"},
          {"RaceTrackInfo(10)", loading::kNfldFrom13},
          {"RaceTrack(1)", "R1"},
          {"Label13", "info 1"},
          {"Label1", "R1"}}},
        // Race 27 has an information slot but no track slot: TrackData stops there.
        {"RaceCountAboveTheTrackSlots",
         standardLines(),
         true,
         "NFLD",
         27,
         false,
         {{"RaceTrackInfo(27)", loading::kNfldFrom13},
          {"TodayTrackSize", "1/2"},
          {"GateWidth", "8"},
          {"Label13", "L13"},
          {"Label1", "L1"}}},
    }),
    [](const auto& info) { return info.param.name; });

struct ParCase {
    std::string name;
    std::vector<std::string> extraLines;  // after the standard lines
    bool tableFile;
    std::string today;  // Label1: today's track code
    std::string todayTrackSize;
    std::string lineTrack;      // Text2: the past line's TRACK
    std::string lineTrackSize;  // as the run set it from the line's TRACKSIZE
    std::string lqc;
    bool completes;
    std::vector<Expect> expected;
};
void PrintTo(const ParCase& c, std::ostream* os) {
    *os << c.name;
}

class TracksPar : public ::testing::TestWithParam<ParCase> {};

TEST_P(TracksPar, MovesTheFigureByTheParDifference) {
    const ParCase& c = GetParam();
    testsupport::WindowHarness h;
    if (c.tableFile) {
        std::string bytes;
        for (const std::string& l : standardLines()) bytes += l + "\r\n";
        for (const std::string& l : c.extraLines) bytes += l + "\r\n";
        h.writeWorkFile("TrackEditor.ini", bytes);
    }
    app::Form1& w = h.load();
    w.Label1.Caption = c.today;
    w.Label13.Caption = "TODAY INFO";
    w.TodayTrackSize = c.todayTrackSize;
    w.Text2.Text = c.lineTrack;
    w.LineTrackSize = c.lineTrackSize;
    w.CurrentRace = 2;
    w.RaceTrackInfo(2) = "race 2 info";
    w.TodayPar = "stale";
    w.LinePar = "stale";
    w.LQC = c.lqc;

    EXPECT_EQ(vb::skip([&] { w.Tracks(); }), c.completes);
    for (const Expect& e : c.expected) EXPECT_EQ(probe(w, e.what), e.value) << e.what;
}

// "TODAY" is in no table line, so the past line is never at today's track unless a case says.
INSTANTIATE_TEST_SUITE_P(
    Pars, TracksPar,
    ::testing::ValuesIn(std::vector<ParCase>{
        {"ThreeQuarterTodayHalfMileLine",
         {},
         true,
         "TODAY",
         "3/4",
         "NFLD",
         "",
         "50",
         true,
         {{"TodayPar", "59"}, {"LinePar", "61"}, {"LineTrackSize", "1/2"}, {"LQC", "48"}}},
        {"HalfMileTodayMileLine",
         {},
         true,
         "TODAY",
         "1/2",
         "M1",
         "",
         "50",
         true,
         {{"TodayPar", "61"}, {"LinePar", "57"}, {"LQC", "54"}}},
        {"MileAndAQuarterToday",
         {},
         true,
         "TODAY",
         "1.Q",
         "NFLD",
         "",
         "50",
         true,
         {{"TodayPar", "56"}, {"LQC", "45"}}},
        {"TodaySizeOneIsAMile",
         {},
         true,
         "TODAY",
         "1",
         "YR",
         "",
         "50",
         true,
         {{"TodayPar", "57"}, {"LinePar", "60"}, {"LQC", "47"}}},
        {"TodaySizeWrittenOneAndAQuarter",
         {},
         true,
         "TODAY",
         "1 1/4",
         "M1",
         "",
         "50",
         true,
         {{"TodayTrackSize", "1.Q"}, {"TodayPar", "56"}, {"LQC", "49"}}},
        // Only a size the run gave the line can read "1 1/4": the table's size is three
        // characters.
        {"LineSizeWrittenOneAndAQuarter",
         {},
         true,
         "TODAY",
         "1/2",
         "ZZ",
         "1 1/4",
         "50",
         true,
         {{"LineTrackSize", "1.Q"}, {"LinePar", "56"}, {"LQC", "55"}}},
        {"LineTrackNotInTableKeepsItsSize",
         {},
         true,
         "TODAY",
         "1/2",
         "ZZ",
         "5/8",
         "50",
         true,
         {{"LineTrackSize", "5/8"}, {"LinePar", "60"}, {"LQC", "51"}}},
        {"LineSizeOneIsAMile",
         {},
         true,
         "TODAY",
         "1/2",
         "ZZ",
         "1",
         "50",
         true,
         {{"LinePar", "57"}, {"LQC", "54"}}},
        {"LineWithoutSizeIsAHalfMile",
         {},
         true,
         "TODAY",
         "5/8",
         "ZZ",
         "",
         "50",
         true,
         {{"LineTrackSize", "1/2"}, {"LinePar", "61"}, {"LQC", "49"}}},
        // Today's par unknown: no difference (the figure used to fall by 57).
        {"TodayUnknownLineAtAMile",
         {},
         true,
         "TODAY",
         "",
         "M1",
         "",
         "50",
         true,
         {{"TodayPar", ""}, {"LinePar", "57"}, {"LQC", "50"}}},
        {"TodayUnknownLineAtAHalfMile",
         {},
         true,
         "TODAY",
         "",
         "NFLD",
         "",
         "50",
         true,
         {{"TodayPar", ""}, {"LinePar", "61"}, {"LQC", "50"}}},
        // Today at a track of a size with no built-in par: its table par is known, the
        // line's par (same size) is not, so again no difference (it used to rise by 58).
        {"SizeWithoutBuiltInPar",
         {track({.code = "XX", .size = "5/6", .par = "58"})},
         true,
         "XX",
         "5/6",
         "XX",
         "",
         "50",
         true,
         {{"TodayPar", "58  "}, {"LinePar", ""}, {"LineTrackSize", "5/6"}, {"LQC", "50"}}},
        // The line at today's track: codes upper-cased, today's information kept for the race.
        {"LineAtTodaysTrackInLowerCase",
         {},
         true,
         "m1",
         "1.M",
         "m1",
         "",
         "50",
         true,
         {{"Text2", "M1"},
          {"Label1", "M1"},
          {"RaceTrackInfo(2)", "TODAY INFO"},
          {"TodayPar", "57"},
          {"LinePar", "57"},
          {"LQC", "50"}}},
        {"LineNotAtTodaysTrack",
         {},
         true,
         "NFLD",
         "1/2",
         "M1",
         "",
         "50",
         true,
         {{"RaceTrackInfo(2)", "race 2 info"}, {"LQC", "54"}}},
        // Tracks reads on: of two lines with the same code, the last counts.
        {"LastOfTwoLinesWithTheSameCode",
         {kNfldFiveEighths},
         true,
         "TODAY",
         "1/2",
         "NFLD",
         "",
         "50",
         true,
         {{"LineTrackSize", "5/8"}, {"LQC", "51"}}},
        {"EmptyLineHidesTheLinesAfterIt",
         {"", track({.code = "PP", .size = "3/4"})},
         true,
         "TODAY",
         "1/2",
         "PP",
         "",
         "50",
         true,
         {{"LineTrackSize", "1/2"}, {"LQC", "50"}}},
        {"FigureWrittenInItsShortestForm",
         {},
         true,
         "TODAY",
         "1/2",
         "NFLD",
         "",
         "  55.30",
         true,
         {{"LQC", "55.3"}}},
        // An unrated line's figure is not a number: it stays, and Tracks stops there.
        {"UnratedLine",
         {},
         true,
         "TODAY",
         "3/4",
         "NFLD",
         "",
         " - ",
         false,
         {{"TodayPar", "59"}, {"LinePar", "61"}, {"LQC", " - "}}},
        {"NoTableFile",
         {},
         false,
         "TODAY",
         "3/4",
         "nfld",
         "5/8",
         "50",
         false,
         {{"Text2", "NFLD"},
          {"TodayPar", ""},
          {"LinePar", ""},
          {"LineTrackSize", "5/8"},
          {"LQC", "50"}}},
        {"NumberColumnsBlank",
         {track({.code = "NX", .size = "1/2", .number = ""})},
         true,
         "TODAY",
         "3/4",
         "NX",
         "",
         "50",
         false,
         {{"LineTrackSize", "1/2"}, {"LinePar", ""}, {"TodayPar", ""}, {"LQC", "50"}}},
    }),
    [](const auto& info) { return info.param.name; });

}  // namespace
