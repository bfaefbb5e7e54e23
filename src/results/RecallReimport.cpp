// The re-import of a recalled card's results file. A saved card keeps its finishers and prices
// but not the counts that tell a dead heat; the recall runs this for every race that holds a
// dead-heat price, and each run reads the whole file again and counts afresh, so the number of
// runs does not matter. It leaves the shared counter I as it found it: the recall's race loop
// runs on it.

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/Form1.h"
#include "app/TextFileLines.h"
#include "results/ResultsFile.h"
#include "vb/Text.h"

namespace app {

namespace {

// Whether the card's results file is in the first layout ("PRG" finish blocks, no "1st"
// lines): a card that took its dead heats from such a file gets them back from it.
bool inLayoutA(const Form1& w) {
    const auto file = results::ResultsFileOf(w);
    if (!file) return false;
    const auto lines = ReadTextFileLines(*file);
    if (!lines) return false;
    const auto starts = [](const std::string& line, const char* word) {
        return vb::Left(line, 3) == word;
    };
    const bool finishBlocks = std::any_of(lines->begin(), lines->end(),
                                          [&](const std::string& l) { return starts(l, "PRG"); });
    const bool finishLines = std::any_of(lines->begin(), lines->end(),
                                         [&](const std::string& l) { return starts(l, "1st"); });
    return finishBlocks && !finishLines;
}

}  // namespace

void Form1::AutoRecord2() {
    const std::int16_t loopCounter = I;
    if (inLayoutA(*this))
        LayoutA_Import();
    else
        LayoutB_Import(false);
    I = loopCounter;
}

}  // namespace app
