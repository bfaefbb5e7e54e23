// The line rating step by step: each case is one past line on a card of its own, rated by the
// Start run with the diagnostic trace on, so that the trace shows the figure after every
// traced step. Every figure is worked out by hand from the rating rules.
//
// The default line (the card builder's) is a one-mile line at a half-mile track: final time
// 1:55.5 and leader's three-quarter time 1:26.2 give the base 3 x 55.5 - 26.2 - 70 = 70.3;
// positions 3, 3, 2 at the calls, no parked marks, post 3, finish 2 (WPS: -3), class rating 70
// as today's, not the favourite. Today's track is HALF (1/2, gate 8) and today's post 1 unless
// a case says otherwise.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handicap/RunLinesCard.h"

namespace {

using runlines::Steps;

// One past line to rate and the figures it must produce; any field a case leaves out keeps the
// default here, so a case names only what it changes.
struct LineCase {
    std::string name;
    std::string today = "HALF";  // today's track
    // A post of 99 is still written as the entry's PP and PROGRAM, but the test then reads the
    // entry at index 0.
    int post = 1;                // today's post (99: no post)
    std::string todaysCR = "70";
    // Applied after TRACK HALF and TRACKSIZE 1/2 are set on the line, so a case's TRACK or
    // TRACKSIZE replaces them.
    fixtures::Values line{};  // the line's fields over the defaults
    // Each figure is the running rating after that step, so a step's adjustment is the difference
    // from the figure before it: 70.3 then 69.5 at PO is a 0.8 credit.
    Steps steps{};            // LQC POST LH PO POW POD QU CL FAV WPS
    // Expected in the trace, the line-rating table, the grid cell and the archive alike; rated
    // figures carry a leading blank (" 67.3"), unrated lines read "99.9".
    std::string rating{};
};

// The steps of a line whose figure is `base` after the base step, `afterPost` from the post
// step on, and `finish` after the finish credit.
Steps steps(const std::string& base, const std::string& afterPost, const std::string& finish) {
    // Ten figures: the base, eight copies of afterPost for POST through FAV, then the finish
    // figure for WPS. This suits lines where only the POST step moves the figure between base and
    // finish.
    return {base,      afterPost, afterPost, afterPost, afterPost,
            afterPost, afterPost, afterPost, afterPost, finish};
}

// Parked marks are raw single bytes put into the CALL_xQ_PK fields: kSingleA and kSingleB are two
// different single marks, kDoubleA repeats kSingleA, and kMixed pairs the two, which the cases
// expect to count as no mark.
const std::string kSingleA = "\xBA";
const std::string kSingleB = "\xB0";
const std::string kDoubleA = "\xBA\xBA";
const std::string kMixed = "\xBA\xB0";

// Every case builds its own card, so no case's figures depend on another's.
std::vector<LineCase> cases() {
    std::vector<LineCase> c;
    // ---- Base figure ----
    c.push_back(
        {.name = "default line", .steps = steps("70.3", "70.3", "67.3"), .rating = " 67.3"});
    // 3 x 56.4 - 26.2 - 70 = 73.0; finishing second takes 3 off, giving 70.0.
    c.push_back({.name = "worked example 1:56.4 and 1:26.2",
                 .line = {{"HRSE_TM_FN", "1:56.4"}},
                 .steps = steps("73.0", "73.0", "70.0"),
                 .rating = " 70.0"});
    // The final time counts past the first minute: 3 x 63.1 - 26.2 - 70 = 93.1, then 90.1 after
    // the finish credit.
    c.push_back({.name = "past two minutes: 2:03.1 is 63.1",
                 .line = {{"HRSE_TM_FN", "2:03.1"}},
                 .steps = steps("93.1", "93.1", "90.1"),
                 .rating = " 90.1"});
    // Both times change: 3 x 57.2 - 27.3 - 70 = 74.3.
    c.push_back({.name = "1:57.2 and 1:27.3",
                 .line = {{"HRSE_TM_FN", "1:57.2"}, {"LEAD_TM_3Q", "1:27.3"}},
                 .steps = steps("74.3", "74.3", "71.3"),
                 .rating = " 71.3"});
    // A line longer than a mile is not rated; the first trace figure still shows 99.9.
    c.push_back({.name = "over a mile",
                 .line = {{"DIST_MILES", "1.0625"}},
                 .steps = runlines::unratedSteps("99.9"),
                 .rating = "99.9"});
    // A shorter line is unrated too, though the trace figure it carries is -96.2, while the rating
    // still reads 99.9.
    c.push_back({.name = "under a mile",
                 .line = {{"DIST_MILES", "0.875"}},
                 .steps = runlines::unratedSteps("-96.2"),
                 .rating = "99.9"});
    // A finish position of 0 counts as no finish; the line is unrated and its trace figure is
    // empty.
    c.push_back({.name = "no finish",
                 .line = {{"CALL_FN_PO", "0"}},
                 .steps = runlines::unratedSteps(""),
                 .rating = "99.9"});
    // An empty last-quarter time leaves the line unrated in the same way as a missing finish.
    c.push_back({.name = "no last quarter",
                 .line = {{"HRSE_TM_4Q", ""}},
                 .steps = runlines::unratedSteps(""),
                 .rating = "99.9"});
    // The trace bears out 80.8 = 3 x 59.0 - 26.2 - 70, so the final time is worked with 59.0
    // seconds.
    c.push_back({.name = "final time holding @ is taken as 2:59.0",
                 .line = {{"HRSE_TM_FN", "1:5@.5"}},
                 .steps = steps("80.8", "80.8", "77.8"),
                 .rating = " 77.8"});
    // An empty final time gives the same 80.8 as the @ case above.
    c.push_back({.name = "no final time is taken as 2:59.0",
                 .line = {{"HRSE_TM_FN", ""}},
                 .steps = steps("80.8", "80.8", "77.8"),
                 .rating = " 77.8"});
    // (60 + 55.0) / 4 = 28.75, cut to 28; base 3 x 55.5 - 28 - 70 = 68.5.
    c.push_back({.name = "no leader time: a quarter of 60 + 55.0, cut to 28.",
                 .line = {{"LEAD_TM_3Q", ""}, {"LEAD_TM_FN", "55.0"}},
                 .steps = steps("68.5", "68.5", "65.5"),
                 .rating = " 65.5"});
    // 3 x 55.5 - 29 - 70 = 67.5.
    c.push_back({.name = "no leader times at all: 29",
                 .line = {{"LEAD_TM_3Q", ""}, {"LEAD_TM_FN", ""}},
                 .steps = steps("67.5", "67.5", "64.5"),
                 .rating = " 64.5"});
    // 3 x 50.0 - 40.0 - 70 = 40.0 is unrated, while the 40.1 just below is rated, which pins the
    // lower bound.
    c.push_back({.name = "a base of exactly 40 is unrated",
                 .line = {{"HRSE_TM_FN", "1:50.0"}, {"LEAD_TM_3Q", "1:40.0"}},
                 .steps = runlines::unratedSteps("40.0"),
                 .rating = "99.9"});
    c.push_back({.name = "a base of 40.1 is rated",
                 .line = {{"HRSE_TM_FN", "1:50.0"}, {"LEAD_TM_3Q", "1:39.9"}},
                 .steps = steps("40.1", "40.1", "37.1"),
                 .rating = " 37.1"});
    // 3 x 59.9 - 9.8 - 70 = 99.9; that figure is unrated, and the rating reads 99.9 as for any
    // unrated line.
    c.push_back({.name = "a base of 99.9 is unrated",
                 .line = {{"HRSE_TM_FN", "1:59.9"}, {"LEAD_TM_3Q", "1:09.8"}},
                 .steps = runlines::unratedSteps("99.9"),
                 .rating = "99.9"});

    // ---- Track pars: today's against the line's ----
    c.push_back({.name = "today 1/2 (61), line 1.M (57): +4",
                 .line = {{"TRACK", "MILE"}, {"TRACKSIZE", "1"}},
                 .steps = steps("70.3", "74.3", "71.3"),
                 .rating = " 71.3"});
    // The par difference lands in the POST step: 70.3 - 4 = 66.3, then 3 off for second, 63.3.
    c.push_back({.name = "today 1.M (57), line 1/2 (61): -4",
                 .today = "MILE",
                 .steps = steps("70.3", "66.3", "63.3"),
                 .rating = " 63.3"});
    // Today's par minus the line's: 59 - 61 = -2.
    c.push_back({.name = "today 3/4 (59), line 1/2 (61): -2",
                 .today = "THREE",
                 .steps = steps("70.3", "68.3", "65.3"),
                 .rating = " 65.3"});
    // The line's par comes from its own code FIVE (60), not from today's track: 56 - 60 = -4.
    c.push_back({.name = "today 1.Q (56), line 5/8 (60): -4",
                 .today = "LONG",
                 .line = {{"TRACK", "FIVE"}, {"TRACKSIZE", "5/8"}},
                 .steps = steps("70.3", "66.3", "63.3"),
                 .rating = " 63.3"});
    c.push_back({.name = "today 5/8 (60), line 7/8 (58): +2",
                 .today = "FIVE",
                 .line = {{"TRACK", "SEVEN"}, {"TRACKSIZE", "7/8"}},
                 .steps = steps("70.3", "72.3", "69.3"),
                 .rating = " 69.3"});
    // The 1.Q line is written with TRACKSIZE 11/4.
    c.push_back({.name = "today 7/8 (58), line 1.Q (56): +2",
                 .today = "SEVEN",
                 .line = {{"TRACK", "LONG"}, {"TRACKSIZE", "11/4"}},
                 .steps = steps("70.3", "72.3", "69.3"),
                 .rating = " 69.3"});
    // An unknown line code falls back to its TRACKSIZE; 5/8 gives par 60, so 61 - 60 = +1.
    c.push_back({.name = "line track not in the table keeps its own size 5/8: +1",
                 .line = {{"TRACK", "XYZ"}, {"TRACKSIZE", "5/8"}},
                 .steps = steps("70.3", "71.3", "68.3"),
                 .rating = " 68.3"});
    // With neither a known code nor a size, the line is worked as a half-mile line at par 61, so
    // the par difference is 0.
    c.push_back({.name = "line track not in the table without a size counts as 1/2",
                 .line = {{"TRACK", "XYZ"}, {"TRACKSIZE", ""}},
                 .steps = steps("70.3", "70.3", "67.3"),
                 .rating = " 67.3"});
    // Post 9 at a half-mile track would add 1.5, as the cases below show; with an unknown today's
    // track both that and the par difference are 0, leaving 70.3.
    c.push_back({.name = "today's track not in the table: no par difference, no post penalty",
                 .today = "GONE",
                 .post = 9,
                 .steps = steps("70.3", "70.3", "67.3"),
                 .rating = " 67.3"});

    // ---- Today's post by today's size (the line at today's track) ----
    const auto atToday = [](const std::string& code, const std::string& size) {
        // Puts the line at today's own track, so the par difference is 0 and only today's post
        // moves the POST step.
        return fixtures::Values{{"TRACK", code}, {"TRACKSIZE", size}};
    };
    // Cases without `line` keep the default HALF line, which is already today's track.
    c.push_back({.name = "1/2 post 5: +0.8",
                 .post = 5,
                 .steps = steps("70.3", "71.1", "68.1"),
                 .rating = " 68.1"});
    c.push_back({.name = "1/2 post 8: +4.5",
                 .post = 8,
                 .steps = steps("70.3", "74.8", "71.8"),
                 .rating = " 71.8"});
    c.push_back({.name = "1/2 post 9, gate 8: +1.5",
                 .post = 9,
                 .steps = steps("70.3", "71.8", "68.8"),
                 .rating = " 68.8"});
    // The gate width changes the figure for the same post: +1.5 at HALF's gate of 8 against +5.5
    // at HALFW's gate of 10.
    c.push_back({.name = "1/2 post 9, gate 10: +5.5",
                 .today = "HALFW",
                 .post = 9,
                 .line = atToday("HALFW", "1/2"),
                 .steps = steps("70.3", "75.8", "72.8"),
                 .rating = " 72.8"});
    c.push_back({.name = "5/8 post 9: +3.0",
                 .today = "FIVE",
                 .post = 9,
                 .line = atToday("FIVE", "5/8"),
                 .steps = steps("70.3", "73.3", "70.3"),
                 .rating = " 70.3"});
    // At the 10-wide gate, post 10 takes 1.0, against 3.0 for post 9 in the case above.
    c.push_back({.name = "5/8 post 10, gate 10: +1.0",
                 .today = "FIVE",
                 .post = 10,
                 .line = atToday("FIVE", "5/8"),
                 .steps = steps("70.3", "71.3", "68.3"),
                 .rating = " 68.3"});
    c.push_back({.name = "3/4 post 9: nothing",
                 .today = "THREE",
                 .post = 9,
                 .line = atToday("THREE", "3/4"),
                 .steps = steps("70.3", "70.3", "67.3"),
                 .rating = " 67.3"});
    // 70.3 + 2.675 = 72.975, shown as 73.0 and carried on: 73.0 - 3 = 70.0.
    c.push_back({.name = "7/8 post 9: +2.675, rounded to 73.0",
                 .today = "SEVEN",
                 .post = 9,
                 .line = atToday("SEVEN", "7/8"),
                 .steps = steps("70.3", "73.0", "70.0"),
                 .rating = " 70.0"});
    c.push_back({.name = "7/8 post 11, gate 10: +0.7",
                 .today = "SEVEN",
                 .post = 11,
                 .line = atToday("SEVEN", "7/8"),
                 .steps = steps("70.3", "71.0", "68.0"),
                 .rating = " 68.0"});
    c.push_back({.name = "1.M post 10, gate 10: +0.6",
                 .today = "MILE",
                 .post = 10,
                 .line = atToday("MILE", "1"),
                 .steps = steps("70.3", "70.9", "67.9"),
                 .rating = " 67.9"});
    // MILEW's gate of 12 makes post 10 cost 3.5, against 0.6 at MILE's gate of 10.
    c.push_back({.name = "1.M post 10, gate 12: +3.5",
                 .today = "MILEW",
                 .post = 10,
                 .line = atToday("MILEW", "1"),
                 .steps = steps("70.3", "73.8", "70.8"),
                 .rating = " 70.8"});
    c.push_back({.name = "1.Q post 12: +2.0",
                 .today = "LONG",
                 .post = 12,
                 .line = atToday("LONG", "11/4"),
                 .steps = steps("70.3", "72.3", "69.3"),
                 .rating = " 69.3"});
    // No post adds nothing at the POST step.
    c.push_back({.name = "no post today (99): nothing",
                 .post = 99,
                 .steps = steps("70.3", "70.3", "67.3"),
                 .rating = " 67.3"});

    // ---- Outside-post credit: finish 3 or better from a post above 6 ----
    c.push_back({.name = "post 7, second: -0.9",
                 .line = {{"POST", "7"}},
                 .steps = steps("70.3", "69.4", "66.4"),
                 .rating = " 66.4"});
    // The outside-post credit and the finish credit add up: 70.3 - 0.9 = 69.4, then 2 off for
    // third, 67.4.
    c.push_back({.name = "post 8, third: -0.9",
                 .line = {{"POST", "8"}, {"CALL_FN_PO", "3"}},
                 .steps = steps("70.3", "69.4", "67.4"),
                 .rating = " 67.4"});
    // Fourth earns no post credit but still takes fourth's 1 at WPS.
    c.push_back({.name = "post 7, fourth: no credit",
                 .line = {{"POST", "7"}, {"CALL_FN_PO", "4"}},
                 .steps = steps("70.3", "70.3", "69.3"),
                 .rating = " 69.3"});
    // Post 6 is not above 6, so only the win's 4 comes off.
    c.push_back({.name = "post 6, winner: no credit",
                 .line = {{"POST", "6"}, {"CALL_FN_PO", "1"}},
                 .steps = steps("70.3", "70.3", "66.3"),
                 .rating = " 66.3"});
    // At a mile track the credit is 0.5, not 0.9, and the win takes 4: 69.8 - 4 = 65.8.
    c.push_back(
        {.name = "1.M, post 9, winner: -0.5",
         .today = "MILE",
         .line = {{"TRACK", "MILE"}, {"TRACKSIZE", "1"}, {"POST", "9"}, {"CALL_FN_PO", "1"}},
         .steps = steps("70.3", "69.8", "65.8"),
         .rating = " 65.8"});
    // Today's post penalty and the line's credit meet in the one POST step: 70.3 + 1.5 - 0.9 =
    // 70.9.
    c.push_back({.name = "today's post 9 and the line's post 7: +1.5 - 0.9",
                 .post = 9,
                 .line = {{"POST", "7"}},
                 .steps = steps("70.3", "70.9", "67.9"),
                 .rating = " 67.9"});

    // ---- Lead at each call ----
    c.push_back(
        {.name = "led at the first call",
         .line = {{"CALL_1Q_PO", "1"}},
         .steps = {"70.3", "70.3", "70.1", "70.1", "70.1", "70.1", "70.1", "70.1", "70.1", "67.1"},
         .rating = " 67.1"});
    c.push_back(
        {.name = "led at the second call",
         .line = {{"CALL_2Q_PO", "1"}},
         .steps = {"70.3", "70.3", "70.1", "70.1", "70.1", "70.1", "70.1", "70.1", "70.1", "67.1"},
         .rating = " 67.1"});
    // Leading at the third call costs 0.4, twice the 0.2 for the first or second call.
    c.push_back(
        {.name = "led at the third call",
         .line = {{"CALL_3Q_PO", "1"}},
         .steps = {"70.3", "70.3", "69.9", "69.9", "69.9", "69.9", "69.9", "69.9", "69.9", "66.9"},
         .rating = " 66.9"});
    // The three add up at the LH step: 0.2 + 0.2 + 0.4 = 0.8, taking 70.3 to 69.5.
    c.push_back(
        {.name = "led at all three calls",
         .line = {{"CALL_1Q_PO", "1"}, {"CALL_2Q_PO", "1"}, {"CALL_3Q_PO", "1"}},
         .steps = {"70.3", "70.3", "69.5", "69.5", "69.5", "69.5", "69.5", "69.5", "69.5", "66.5"},
         .rating = " 66.5"});

    // ---- Parked marks, single, doubled and mixed, by the line's size ----
    c.push_back(
        {.name = "1/2: single mark at the first call, third there",
         .line = {{"CALL_1Q_PK", kSingleA}},
         .steps = {"70.3", "70.3", "70.3", "69.5", "69.5", "69.5", "69.5", "69.5", "69.5", "66.5"},
         .rating = " 66.5"});
    // At a 5/8 line a single mark takes 0.6, against 0.8 at a half-mile line.
    c.push_back(
        {.name = "5/8: single mark (code 176) at the second call",
         .today = "FIVE",
         .line = {{"TRACK", "FIVE"}, {"TRACKSIZE", "5/8"}, {"CALL_2Q_PK", kSingleB}},
         .steps = {"70.3", "70.3", "70.3", "69.7", "69.7", "69.7", "69.7", "69.7", "69.7", "66.7"},
         .rating = " 66.7"});
    // The mark takes 0.8 at PO, and being second at that call takes a further 0.4 at POW: 69.5,
    // then 69.1.
    c.push_back(
        {.name = "1/2: single mark at the third call while second",
         .line = {{"CALL_3Q_PK", kSingleA}},
         .steps = {"70.3", "70.3", "70.3", "69.5", "69.1", "69.1", "69.1", "69.1", "69.1", "66.1"},
         .rating = " 66.1"});
    // A doubled mark moves only the POD step, by 1.6 at a half-mile line.
    c.push_back(
        {.name = "1/2: doubled mark at the third call",
         .line = {{"CALL_3Q_PK", kDoubleA}},
         .steps = {"70.3", "70.3", "70.3", "70.3", "70.3", "68.7", "68.7", "68.7", "68.7", "65.7"},
         .rating = " 65.7"});
    // Two doubled marks at a 7/8 line take 1.2 together.
    c.push_back(
        {.name = "7/8: doubled marks at the first and third calls",
         .today = "SEVEN",
         .line = {{"TRACK", "SEVEN"},
                  {"TRACKSIZE", "7/8"},
                  {"CALL_1Q_PK", kDoubleA},
                  {"CALL_3Q_PK", kDoubleA}},
         .steps = {"70.3", "70.3", "70.3", "70.3", "70.3", "69.1", "69.1", "69.1", "69.1", "66.1"},
         .rating = " 66.1"});
    // At 3/4 the PO step stays at 70.3, yet second at the first call with a mark still takes 0.2
    // at POW.
    c.push_back(
        {.name = "3/4: no size credit, the wind credit still applies",
         .today = "THREE",
         .line = {{"TRACK", "THREE"},
                  {"TRACKSIZE", "3/4"},
                  {"CALL_1Q_PO", "2"},
                  {"CALL_1Q_PK", kSingleA}},
         .steps = {"70.3", "70.3", "70.3", "70.3", "70.1", "70.1", "70.1", "70.1", "70.1", "67.1"},
         .rating = " 67.1"});
    // A mile line written with TRACKSIZE 1 gets the mile's 0.4 for a single mark.
    c.push_back(
        {.name = "1.M written 1: single mark at the second call",
         .today = "MILE",
         .line = {{"TRACK", "MILE"}, {"TRACKSIZE", "1"}, {"CALL_2Q_PK", kSingleA}},
         .steps = {"70.3", "70.3", "70.3", "69.9", "69.9", "69.9", "69.9", "69.9", "69.9", "66.9"},
         .rating = " 66.9"});
    c.push_back({.name = "1.Q: no size credit",
                 .today = "LONG",
                 .line = {{"TRACK", "LONG"}, {"TRACKSIZE", "11/4"}, {"CALL_1Q_PK", kSingleA}},
                 .steps = steps("70.3", "70.3", "67.3"),
                 .rating = " 67.3"});
    // The mixed pair moves no step at all.
    c.push_back({.name = "a mark of two different characters is no mark",
                 .line = {{"CALL_2Q_PK", kMixed}},
                 .steps = steps("70.3", "70.3", "67.3"),
                 .rating = " 67.3"});
    // LH takes 0.4 for leading at the third call, PO takes 1.6 for two singles, and POW takes 0.4
    // for the third call only, since fifth at the first call earns none: 67.9.
    c.push_back(
        {.name = "1/2: singles at calls 1 and 3, fifth then first",
         .line = {{"CALL_1Q_PO", "5"},
                  {"CALL_1Q_PK", kSingleA},
                  {"CALL_3Q_PO", "1"},
                  {"CALL_3Q_PK", kSingleA}},
         .steps = {"70.3", "70.3", "69.9", "68.3", "67.9", "67.9", "67.9", "67.9", "67.9", "64.9"},
         .rating = " 64.9"});
    // PO takes 1.6 because both single kinds count 0.8 at a half-mile, POW takes 0.2 for second at
    // the first call, and POD takes 0.8 for the doubled mark at the second call; fifth at the
    // third call adds nothing.
    c.push_back(
        {.name = "1/2: single, doubled and single (code 176) at the three calls",
         .line = {{"CALL_1Q_PO", "2"},
                  {"CALL_1Q_PK", kSingleA},
                  {"CALL_2Q_PK", kDoubleA},
                  {"CALL_3Q_PO", "5"},
                  {"CALL_3Q_PK", kSingleB}},
         .steps = {"70.3", "70.3", "70.3", "68.7", "68.5", "67.7", "67.7", "67.7", "67.7", "64.7"},
         .rating = " 64.7"});

    // ---- Finish 1 to 4 ----
    c.push_back({.name = "winner: -4",
                 .line = {{"CALL_FN_PO", "1"}},
                 .steps = steps("70.3", "70.3", "66.3"),
                 .rating = " 66.3"});
    c.push_back({.name = "third: -2",
                 .line = {{"CALL_FN_PO", "3"}},
                 .steps = steps("70.3", "70.3", "68.3"),
                 .rating = " 68.3"});
    c.push_back({.name = "fourth: -1",
                 .line = {{"CALL_FN_PO", "4"}},
                 .steps = steps("70.3", "70.3", "69.3"),
                 .rating = " 69.3"});
    // Fifth takes nothing, so the WPS figure equals the one before it.
    c.push_back({.name = "fifth: nothing",
                 .line = {{"CALL_FN_PO", "5"}},
                 .steps = steps("70.3", "70.3", "70.3"),
                 .rating = " 70.3"});

    // ---- Qualifier and class change ----
    c.push_back(
        {.name = "qualifier: -3 and no class step",
         .todaysCR = "55",
         .line = {{"CLASS", "QUA"}},
         .steps = {"70.3", "70.3", "70.3", "70.3", "70.3", "70.3", "67.3", "67.3", "67.3", "64.3"},
         .rating = " 64.3"});
    // CR 0 is read as today's 70, which is no class change, yet the CL step still takes 3 off.
    c.push_back(
        {.name = "no class rating: taken as today's, -3",
         .line = {{"CR", "0"}},
         .steps = {"70.3", "70.3", "70.3", "70.3", "70.3", "70.3", "70.3", "67.3", "67.3", "64.3"},
         .rating = " 64.3"});
    // Down 5 and third takes 5 at CL, then third's 2 at WPS.
    c.push_back(
        {.name = "down 5 in class, third: -5",
         .todaysCR = "55",
         .line = {{"CR", "60"}, {"CALL_FN_PO", "3"}},
         .steps = {"70.3", "70.3", "70.3", "70.3", "70.3", "70.3", "70.3", "65.3", "65.3", "63.3"},
         .rating = " 63.3"});
    // The same drop with a sixth adds 2 instead, and sixth takes nothing at WPS.
    c.push_back(
        {.name = "down 5 in class, sixth: +2",
         .todaysCR = "55",
         .line = {{"CR", "60"}, {"CALL_FN_PO", "6"}},
         .steps = {"70.3", "70.3", "70.3", "70.3", "70.3", "70.3", "70.3", "72.3", "72.3", "72.3"},
         .rating = " 72.3"});
    c.push_back({.name = "down 2 in class: nothing",
                 .todaysCR = "55",
                 .line = {{"CR", "57"}},
                 .steps = steps("70.3", "70.3", "67.3"),
                 .rating = " 67.3"});
    // Down 3 and fourth takes 3 at CL, then fourth's 1 at WPS.
    c.push_back(
        {.name = "down 3 in class, fourth: -3",
         .todaysCR = "60",
         .line = {{"CR", "63"}, {"CALL_FN_PO", "4"}},
         .steps = {"70.3", "70.3", "70.3", "70.3", "70.3", "70.3", "70.3", "67.3", "67.3", "66.3"},
         .rating = " 66.3"});
    // Up 5 and second, the default finish, adds 2.5; with a fifth, as below, it adds 5.
    c.push_back(
        {.name = "up 5 in class, second: +2.5",
         .todaysCR = "65",
         .line = {{"CR", "60"}},
         .steps = {"70.3", "70.3", "70.3", "70.3", "70.3", "70.3", "70.3", "72.8", "72.8", "69.8"},
         .rating = " 69.8"});
    c.push_back(
        {.name = "up 5 in class, fifth: +5",
         .todaysCR = "65",
         .line = {{"CR", "60"}, {"CALL_FN_PO", "5"}},
         .steps = {"70.3", "70.3", "70.3", "70.3", "70.3", "70.3", "70.3", "75.3", "75.3", "75.3"},
         .rating = " 75.3"});
    // Up 3 and fourth adds 3 at CL, then fourth's 1 comes off at WPS: 72.3.
    c.push_back(
        {.name = "up 3 in class, fourth: +3",
         .todaysCR = "63",
         .line = {{"CR", "60"}, {"CALL_FN_PO", "4"}},
         .steps = {"70.3", "70.3", "70.3", "70.3", "70.3", "70.3", "70.3", "73.3", "73.3", "72.3"},
         .rating = " 72.3"});

    // ---- Favourite ----
    c.push_back(
        {.name = "favourite in the most recent line: -3",
         .line = {{"FAV", "*"}},
         .steps = {"70.3", "70.3", "70.3", "70.3", "70.3", "70.3", "70.3", "70.3", "67.3", "64.3"},
         .rating = " 64.3"});
    return c;
}

// For each case, builds a card with one race, one entry and one past line, runs the Start run with
// the trace on, and checks the one rating in four places.
TEST(LineRating, EveryStepOfTheRatingAsTheTraceShowsIt) {
    for (const LineCase& lc : cases()) {
        // All cases share one test, so the case name marks which one failed.
        SCOPED_TRACE(lc.name);
        // A new harness for each case, so no card or trace from an earlier case is read.
        testsupport::WindowHarness h;
        loading::CardData card;
        card.races = {{{"TRACK", lc.today}, {"TODAYS_CR", lc.todaysCR}}};
        const std::string post = std::to_string(lc.post);
        // PP and PROGRAM both carry today's post, so the entry's post and its program number
        // match.
        card.entries = {{{"PP", post}, {"PROGRAM", post}, {"HORSE_NAME", "SOLO"}}};
        fixtures::Values line = {{"TRACK", "HALF"}, {"TRACKSIZE", "1/2"}};
        for (const auto& [field, value] : lc.line) line[field] = value;
        card.lines = {line};
        // One empty driver record and one empty trainer record, whose fields take the card
        // builder's defaults.
        card.drivers = {{}};
        card.trainers = {{}};
        app::Form1& w = runlines::runLines(h, card);

        // The entry is looked up at today's post, or at 0 when the post is 99.
        const int entry = lc.post == 99 ? 0 : lc.post;
        // The whole trace row must match: race 1, that entry, all ten step figures and the rating.
        EXPECT_EQ(runlines::traceFile(h), runlines::traceRow(1, entry, lc.steps, lc.rating));
        EXPECT_EQ(w.LineRating(1, entry, 1), lc.rating);
        EXPECT_EQ(w.MSFlexGrid1(1).TextMatrix(1, 38).get(), lc.rating);
        EXPECT_EQ(w.LineArchive(1, 38), lc.rating);
    }
}

}  // namespace
