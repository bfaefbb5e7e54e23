// The per-line tables brought to the fixed-width texts that the condensed program prints, at
// the end of the Start run: lines 0 to 9 of entries 1 to 12 of races 1 to 23, empty slots
// included. An "@" pattern right-aligns a text in as many positions as it has "@" (a longer
// text stays whole, an empty one becomes blanks).

#include "handicap/FixedWidthLines.h"

#include <array>
#include <iterator>
#include <string>

#include "app/Form1.h"
#include "model/CardLimits.h"
#include "vb/Number.h"

namespace app {

namespace {

using LineTable = vb::Array<std::string, 3>;
using handicap::alignRight;
using LineField = LineTable model::PastLines::*;

constexpr int kLastLine = 9;

// The call positions, right-aligned in two.
constexpr LineField kPositions[] = {
    &model::PastLines::LineCall1Q_PO,
    &model::PastLines::LineCall2Q_PO,
    &model::PastLines::LineCall3Q_PO,
    &model::PastLines::LineCallStretchPO,
};
// The parked marks and lengths, right-aligned in two; an empty one ends as two blanks.
constexpr LineField kCallMarks[] = {
    &model::PastLines::LineCall1Q_PK, &model::PastLines::LineCall2Q_PK,
    &model::PastLines::LineCall3Q_PK, &model::PastLines::LineCall3Q_BF,
    &model::PastLines::LineCall3Q_AF, &model::PastLines::LineCall2Q_BF,
    &model::PastLines::LineCall2Q_AF, &model::PastLines::LineCall1Q_BF,
    &model::PastLines::LineCall1Q_AF,
};
// The leader's times, right-aligned in six.
constexpr LineField kLeadTimes[] = {
    &model::PastLines::LineLeadTime1Q,
    &model::PastLines::LineLeadTime2Q,
    &model::PastLines::LineLeadTime3Q,
    &model::PastLines::LineLeadTimeFin,
};

}  // namespace

}  // namespace app

namespace handicap {

// A purse of plain digits (at most 15, at most three of them decimals) is written from its
// digits: with d the purse and D = 1000 d, a whole number below 10^15, Val gives the double
// nearest d and the product lies within 2.3e-16 D of D, less than half the distance between
// two numbers of 15 significant digits around D (more than 1e-15 D), so CStr writes D: the
// purse's digits without the point and the zeros before them, then a zero for each decimal
// short of three ("0" for no digit other than zeros).
std::string purseInDollars(std::string_view purse) {
    char out[24];
    int length = 0;
    int digits = 0;
    int decimals = -1;
    for (const char c : purse) {
        if (c >= '0' && c <= '9') {
            if (++digits > 15) break;
            if (length > 0 || c != '0') out[length++] = c;
            if (decimals >= 0) ++decimals;
        } else if (c == '.' && decimals < 0) {
            decimals = 0;
        } else {
            digits = 0;  // not plain digits
            break;
        }
    }
    if (digits == 0 || digits > 15 || decimals > 3) return vb::CStr(vb::Val(purse) * 1000);
    if (length == 0) return "0";
    for (int k = decimals < 0 ? 0 : decimals; k < 3; ++k) out[length++] = '0';
    if (length > 15) return vb::CStr(vb::Val(purse) * 1000);  // D of 10^15 or more
    return std::string(out, static_cast<std::size_t>(length));
}

}  // namespace handicap

namespace app {

void Form1::StartRun_FixedWidthLines() {
    for (CurrentRace = model::kFirstRace; CurrentRace <= model::kLastRace; ++CurrentRace) {
        for (EntryIndex = model::kFirstEntry; EntryIndex <= model::kLastEntry; ++EntryIndex) {
            const int r = CurrentRace;
            const int e = EntryIndex;
            // The entry's lines of a table lie side by side in it: each table is reached once
            // per entry, its line l at lines(table)[l].
            const auto lines = [&](LineTable& table) { return &table(r, e, 0); };
            std::string* const classRatings = lines(LineClassRating);
            std::string* const tracks = lines(LineTrack);
            std::string* const posts = lines(LinePost);
            std::string* const finishes = lines(LineFinishPos);
            std::string* const lastQuarters = lines(LineLastQuarter);
            std::string* const finalTimes = lines(LineFinalTime);
            std::string* const purses = lines(LinePurse);
            std::string* const classes = lines(LineClass);
            std::array<std::string*, std::size(kPositions)> positions{};
            for (std::size_t k = 0; k < positions.size(); ++k)
                positions[k] = lines(this->*kPositions[k]);
            std::array<std::string*, std::size(kCallMarks)> marks{};
            for (std::size_t k = 0; k < marks.size(); ++k) marks[k] = lines(this->*kCallMarks[k]);
            std::array<std::string*, std::size(kLeadTimes)> leadTimes{};
            for (std::size_t k = 0; k < leadTimes.size(); ++k)
                leadTimes[k] = lines(this->*kLeadTimes[k]);

            for (CurrentLine = 0; CurrentLine <= kLastLine; ++CurrentLine) {
                const int l = CurrentLine;
                alignRight(classRatings[l], 3);
                alignRight(tracks[l], 5);
                alignRight(posts[l], 2);
                alignRight(finishes[l], 2);
                for (std::string* position : positions) alignRight(position[l], 2);
                // A line without a last quarter shows neither it nor its final time.
                alignRight(lastQuarters[l], 4);
                if (vb::Val(lastQuarters[l]) <= 0) {
                    lastQuarters[l] = "    ";
                    finalTimes[l] = "    ";
                }
                for (std::string* mark : marks) alignRight(mark[l], 2);
                for (std::string* leadTime : leadTimes) alignRight(leadTime[l], 6);
                // The purse in dollars: the table gives it in thousands.
                purses[l] = handicap::purseInDollars(purses[l]);
                if (classes[l].size() > 12) classes[l].resize(12);  // Left(class, 12)
                for (std::string* mark : marks)
                    if (mark[l].empty()) mark[l] = "  ";
            }
        }
    }
}

}  // namespace app
