// The scratch adjustment of one post: how much an entry drawn outside a scratched entry gains,
// from a fixed table by today's track size. The scratch command lowers later entries' power
// ratings by it and the selection sheet shows it for its pick lines.

#include <array>
#include <string>
#include <string_view>

#include "app/Form1.h"
#include "vb/Number.h"

namespace app {

namespace {

// Adjustments of posts 5 to 10 by today's track size; posts outside 5..10 give 0. The mile is
// matched only as "1.M" here, and "5/6" goes with the longest tracks.
const std::array<double, 6>* scratchRow(std::string_view size) {
    static constexpr std::array<double, 6> kLong = {0, 0.6, 0.4, 0.5, 1, 1};
    static constexpr std::array<double, 6> kSevenEighths = {0, 0.7, 0.3, 0.75, 0.925, 1.325};
    static constexpr std::array<double, 6> kMiddle = {0.4, 0.6, 1, 0.25, 0.75, 1.25};
    static constexpr std::array<double, 6> kHalf = {0.8, 0.7, 2.5, 1, 3, 0.5};
    if (size == "1.Q" || size == "1.M" || size == "5/6") return &kLong;
    if (size == "3/1" || size == "7/8") return &kSevenEighths;
    if (size == "3/4" || size == "5/8") return &kMiddle;
    if (size == "1/2") return &kHalf;
    return nullptr;
}

}  // namespace

void Form1::Scr_adj() {
    ScrAdjValue = std::string("0");  // (a one-character literal trips a false GCC 12 warning)
    EntryIndex = ScrAdjEntry;
    const std::array<double, 6>* row = scratchRow(TodayTrackSize);
    if (!row || EntryIndex < 5 || EntryIndex > 10) return;
    ScrAdjValue = vb::CStr((*row)[static_cast<std::size_t>(EntryIndex - 5)]);
}

}  // namespace app
