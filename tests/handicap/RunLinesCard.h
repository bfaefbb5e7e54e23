#pragma once
// Shared by the tests of the running-line loop and the line rating: a card run through the
// loading phases and the running-line loop with the diagnostic trace on, the track table those
// cards use, and the trace row of one rated line as the Start run writes it.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/Form1.h"
#include "fixtures/TrackTable.h"
#include "handicap/LoadingCard.h"
#include "support/WindowHarness.h"

namespace runlines {

// One track of every size, with the built-in par of its size; HALFW and MILEW differ from
// HALF and MILE only in their wider gates.
//   code   size  gate        code   size  gate
//   HALF   1/2    8          SEVEN  7/8   10
//   HALFW  1/2   10          MILE   1.M   10
//   FIVE   5/8   10          MILEW  1.M   12
//   THREE  3/4    8          LONG   1.Q   12
inline fixtures::TrackTable trackTable() {
    fixtures::TrackTable t;
    t.add(
        {.code = "HALF", .description = "HALF MILE", .size = "1/2", .par = "61", .gateWidth = "8"});
    t.add({.code = "HALFW",
           .description = "WIDE HALF MILE",
           .size = "1/2",
           .par = "61",
           .gateWidth = "10"});
    t.add({.code = "FIVE",
           .description = "FIVE EIGHTHS",
           .size = "5/8",
           .par = "60",
           .gateWidth = "10"});
    t.add({.code = "THREE",
           .description = "THREE QUARTERS",
           .size = "3/4",
           .par = "59",
           .gateWidth = "8"});
    t.add({.code = "SEVEN",
           .description = "SEVEN EIGHTHS",
           .size = "7/8",
           .par = "58",
           .gateWidth = "10"});
    t.add({.code = "MILE", .description = "MILE", .size = "1.M", .par = "57", .gateWidth = "10"});
    t.add({.code = "MILEW",
           .description = "WIDE MILE",
           .size = "1.M",
           .par = "57",
           .gateWidth = "12"});
    t.add({.code = "LONG",
           .description = "MILE AND A QUARTER",
           .size = "1.Q",
           .par = "56",
           .gateWidth = "12"});
    return t;
}

// Writes the card and the track table, loads the window, runs the loading phases and then the
// running-line loop, with the hidden Diagnostic item checked when `trace` is set.
inline app::Form1& runLines(testsupport::WindowHarness& h, const loading::CardData& card,
                            bool trace = true) {
    loading::writeCard(card, h.tablesFolder());
    trackTable().writeTo(h.paths.root());
    app::Form1& w = h.load();
    loading::runLoadingPhases(w);
    w.Diagnostic.Checked = trace;
    w.StartRun_RunLines();
    return w;
}

inline std::string traceFile(const testsupport::WindowHarness& h) {
    return testsupport::WindowHarness::readFile(h.paths.workFile("TEST.txt"));
}

inline std::string rightAligned(const std::string& text, std::size_t width) {
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// The figures after the traced steps, in the order of the trace's columns.
using Steps = std::array<std::string, 10>;  // LQC POST LH PO POW POD QU CL FAV WPS

// The trace of one line: a line of one carriage return, then race and entry right-aligned in
// 4 with a blank after each, each step's figure right-aligned in 7, and the final rating.
inline std::string traceRow(int race, int entry, const Steps& steps, const std::string& rating) {
    std::string row = "\r\r\n" + rightAligned(std::to_string(race), 4) + " " +
                      rightAligned(std::to_string(entry), 4) + " ";
    for (const std::string& step : steps) row += rightAligned(step, 7);
    return row + rating + "\r\n";
}

// The steps of a line found unrated after its base figure `base` (as the base step writes it).
inline Steps unratedSteps(const std::string& base) {
    Steps steps;
    steps.fill(" - ");
    steps[0] = base;
    return steps;
}

}  // namespace runlines
