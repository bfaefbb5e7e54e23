// libFuzzer target of the results imports in layout B: the input is the card's results file
// (ResultsInput.h). The hidden Tools item "VUZ Auto Record" imports it whole (finish lines
// with their dead heats, exotics, daily-double and pick lines split into legs, refunds), and
// the recall's re-import of a card with dead-heat prices reads it again; after each, every
// race is shown, the summary scores the results and the pick 3-4-5-6 window shows the legs. A
// file of any bytes must never crash, hang or read out of bounds.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ResultsInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const model::Paths& paths = fuzzresults::rootWith("results-b", input);
    static fuzzwindow::Window w(paths);
    for (const auto& labels : fuzzresults::cardLabels()) {
        fuzzresults::setCard(*w, labels);
        w->EBET_Click();
        fuzzresults::useResults(*w);

        // A recalled card whose race 1 holds a dead-heat price.
        fuzzresults::setCard(*w, labels);
        w->CardMode = "R";
        w->Payoff(1, 20) = "4.20";
        w->AutoRecord2();
        fuzzresults::useResults(*w);
    }
    return 0;
}
