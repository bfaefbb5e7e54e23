// libFuzzer target of the results import in layout A (Tools > "Auto Record Payoffs"): the
// input is the card's results file (ResultsInput.h). The import reads the whole file for the
// check that it belongs to the card, then its race lines, finish blocks, exacta, trifecta and
// superfecta lines, daily-double and pick lines (each split into its legs by Pick3) and refund
// lines; every race is then shown, the summary scores the results and the pick 3-4-5-6 window
// shows the legs. A file of any bytes must never crash, hang or read out of bounds.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ResultsInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const model::Paths& paths = fuzzresults::rootWith("results-a", input);
    static fuzzwindow::Window w(paths);
    for (const auto& labels : fuzzresults::cardLabels()) {
        fuzzresults::setCard(*w, labels);
        w->AutoRecord_Click();
        fuzzresults::useResults(*w);
    }
    return 0;
}
