// libFuzzer target of Record's reading of the archives: the input is HRA.ini, then, after the
// separator of RecordInput.h, Stars5.ini, then the card's results file (a file the input does
// not give is empty). The card is imported from that results file and scored (RecordInput.h),
// then Record is pressed twice. Record looks for the card in HRA.ini (every line read), and
// in Stars5.ini when HRA.ini lacks it, checks that every value of the card fits its column,
// ends a last line left unended and appends the card. Files of any bytes must never crash,
// hang or read out of bounds, and Record must:
//   - only append to the archives, and to Stars5.ini only when HRA.ini gets the card too;
//   - append to HRA.ini one line that begins with the card's key, and to Stars5.ini the card's
//     base and a line per race, each after the line end of an unended last line;
//   - find the card it has appended: a second press appends nothing, and the archives' checks
//     then find the card where Record appended it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FileSnapshot.h"
#include "RecordInput.h"

namespace {

// Whether `after` is `before` with `lines` lines appended (each ended by CR LF and holding no
// other line end), after the line end that an unended last line of `before` needs. The first
// appended line is returned in `first`.
bool appendedLines(const std::string& before, const std::string& after, int lines,
                   std::string& first) {
    if (!after.starts_with(before)) return false;
    std::string_view added = std::string_view(after).substr(before.size());
    if (!before.empty() && before.back() != '\n') {
        const std::string_view lineEnd = before.back() == '\r' ? "\n" : "\r\n";
        if (!added.starts_with(lineEnd)) return false;
        added.remove_prefix(lineEnd.size());
    }
    for (int k = 0; k < lines; ++k) {
        const std::size_t end = added.find_first_of("\r\n");
        if (end == std::string_view::npos || added.substr(end, 2) != "\r\n") return false;
        if (k == 0) first = added.substr(0, end);
        added.remove_prefix(end + 2);
    }
    return added.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string_view> parts =
        fuzzwindow::splitParts(input, fuzzrecord::kFileSeparator);
    const auto part = [&](std::size_t k) {
        return k < parts.size() ? parts[k] : std::string_view();
    };
    const model::Paths& paths = fuzzresults::rootWith("record", part(2));
    const auto hra = paths.workFile(fuzzrecord::kResultsArchive);
    const auto stars = paths.workFile(fuzzrecord::kStarsArchive);
    fuzzwindow::writeFile(hra, part(0));
    fuzzwindow::writeFile(stars, part(1));

    static fuzzwindow::Window w(paths);
    fuzzrecord::scoreCard(*w);
    const std::string hraBefore = fuzzfiles::bytesOf(hra);
    const std::string starsBefore = fuzzfiles::bytesOf(stars);
    w->Command8_Click();
    const std::string hraAfter = fuzzfiles::bytesOf(hra);
    const std::string starsAfter = fuzzfiles::bytesOf(stars);

    const bool hraGrew = hraAfter != hraBefore;
    const bool starsGrew = starsAfter != starsBefore;
    std::string first;
    if (hraGrew &&
        (!appendedLines(hraBefore, hraAfter, 1, first) || !first.starts_with(w->CardArchiveKey())))
        __builtin_trap();
    if (starsGrew &&
        (!hraGrew || !appendedLines(starsBefore, starsAfter, w->RaceCount + 1, first) ||
         first != fuzzresults::kCardName.substr(0, fuzzresults::kCardName.find('.'))))
        __builtin_trap();

    w->Command8_Click();
    if (fuzzfiles::bytesOf(hra) != hraAfter || fuzzfiles::bytesOf(stars) != starsAfter)
        __builtin_trap();
    if ((hraGrew && !w->ResultsArchiveHoldsCard()) || (starsGrew && !w->StarsArchiveHoldsCard()))
        __builtin_trap();
    return 0;
}
