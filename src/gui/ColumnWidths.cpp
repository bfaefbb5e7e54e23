#include "gui/ColumnWidths.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace gui {

namespace {

long total(const std::vector<int>& values) {
    return std::accumulate(values.begin(), values.end(), 0L);
}

// `available` pixels given out to columns that want `wants`: what each wants where there are
// enough, else to each a share by what it wants, the pixels that rounding leaves going one each
// to the first columns still short.
std::vector<int> sharedOut(const std::vector<int>& wants, long available) {
    const long wanted = total(wants);
    if (available >= wanted) return wants;
    std::vector<int> given(wants.size(), 0);
    if (available <= 0) return given;
    long left = available;
    for (std::size_t c = 0; c < wants.size(); ++c) {
        given[c] = static_cast<int>(available * wants[c] / wanted);
        left -= given[c];
    }
    for (std::size_t c = 0; left > 0 && c < wants.size(); ++c) {
        if (given[c] < wants[c]) {
            ++given[c];
            --left;
        }
    }
    return given;
}

// `needed` pixels (at most the sum of `spare`) lent by columns that have `spare` pixels each to
// spare: the columns with the most to spare lend first, until each has as much left to spare as
// the others.
std::vector<int> lentOut(const std::vector<int>& spare, long needed) {
    std::vector<int> lent(spare.size(), 0);
    if (needed <= 0 || spare.empty()) return lent;
    const auto lentDownTo = [&spare](int level) {
        long sum = 0;
        for (int s : spare) sum += std::max(0, s - level);
        return sum;
    };
    // The least spare that every column may keep with no more than `needed` lent.
    int low = 0;
    int high = *std::max_element(spare.begin(), spare.end());
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (lentDownTo(mid) <= needed)
            high = mid;
        else
            low = mid + 1;
    }
    for (std::size_t c = 0; c < spare.size(); ++c) lent[c] = std::max(0, spare[c] - low);
    // The pixels still needed come one each from the columns left with that much to spare.
    long left = needed - lentDownTo(low);
    for (std::size_t c = 0; left > 0 && low > 0 && c < spare.size(); ++c) {
        if (spare[c] - lent[c] == low) {
            ++lent[c];
            --left;
        }
    }
    return lent;
}

}  // namespace

void lendRoomToTexts(std::vector<int>& widths, const std::vector<ColumnText>& texts) {
    const std::size_t cols = std::min(widths.size(), texts.size());
    std::vector<int> toLeast(cols, 0);
    std::vector<int> toWhole(cols, 0);
    std::vector<int> spare(cols, 0);
    for (std::size_t c = 0; c < cols; ++c) {
        const ColumnText& text = texts[c];
        if (text.whole <= 0) continue;
        toLeast[c] = std::max(0, text.least - widths[c]);
        toWhole[c] = std::max(0, text.whole - std::max(widths[c], text.least));
        spare[c] = std::max(0, widths[c] - text.kept);
    }
    const long room = total(spare);
    if (room == 0 || total(toLeast) + total(toWhole) == 0) return;
    const std::vector<int> uncut = sharedOut(toLeast, room);
    const std::vector<int> whole = sharedOut(toWhole, room - total(uncut));
    const std::vector<int> lent = lentOut(spare, total(uncut) + total(whole));
    for (std::size_t c = 0; c < cols; ++c) widths[c] += uncut[c] + whole[c] - lent[c];
}

void widenToTexts(std::vector<int>& widths, const std::vector<ColumnText>& texts, int used,
                  int viewWidth) {
    const std::size_t cols = std::min(widths.size(), texts.size());
    // The columns whole in sight at their own widths, 0 .. inSight - 1, and the room beside
    // them: what the view shows stays in sight.
    long room = viewWidth;
    std::size_t inSight = 0;
    while (inSight < std::min(cols, static_cast<std::size_t>(std::max(used, 0))) &&
           widths[inSight] <= room)
        room -= widths[inSight++];
    std::vector<int> toWhole(cols, 0);
    for (std::size_t c = 0; c < cols; ++c) {
        const ColumnText& text = texts[c];
        if (text.whole <= 0) continue;
        const int least = std::max(widths[c], text.least);
        const int whole = std::max(widths[c], text.whole);
        if (c >= inSight) {
            // Scrolled into sight anyway.
            widths[c] = whole;
            continue;
        }
        room -= least - widths[c];
        widths[c] = least;
        toWhole[c] = whole - least;
    }
    const std::vector<int> given = sharedOut(toWhole, room);
    for (std::size_t c = 0; c < cols; ++c) widths[c] += given[c];
}

}  // namespace gui
