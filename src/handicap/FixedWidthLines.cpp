// The per-line tables brought to the fixed-width texts that the condensed program prints, at
// the end of the Start run: lines 0 to 9 of entries 1 to 12 of races 1 to 23, empty slots
// included. An "@" pattern right-aligns a text in as many positions as it has "@" (a longer
// text stays whole, an empty one becomes blanks).

#include <string>

#include "app/Form1.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app {

namespace {

using LineTable = vb::Array<std::string, 3>;
using LineField = LineTable model::PastLines::*;

constexpr int kLastRace = 23;
constexpr int kLastPost = 12;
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

// Right-aligns a slot in place, as an "@" pattern of `width` "@" does.
void alignRight(std::string& text, long width) {
    if (static_cast<long>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
}

}  // namespace

void Form1::StartRun_FixedWidthLines() {
    for (CurrentRace = 1; CurrentRace <= kLastRace; ++CurrentRace) {
        for (EntryIndex = 1; EntryIndex <= kLastPost; ++EntryIndex) {
            for (CurrentLine = 0; CurrentLine <= kLastLine; ++CurrentLine) {
                const int r = CurrentRace;
                const int e = EntryIndex;
                const int l = CurrentLine;
                alignRight(LineClassRating(r, e, l), 3);
                alignRight(LineTrack(r, e, l), 5);
                alignRight(LinePost(r, e, l), 2);
                alignRight(LineFinishPos(r, e, l), 2);
                for (LineField field : kPositions) alignRight((this->*field)(r, e, l), 2);
                // A line without a last quarter shows neither it nor its final time.
                alignRight(LineLastQuarter(r, e, l), 4);
                if (vb::Val(LineLastQuarter(r, e, l)) <= 0) {
                    LineLastQuarter(r, e, l) = "    ";
                    LineFinalTime(r, e, l) = "    ";
                }
                for (LineField field : kCallMarks) alignRight((this->*field)(r, e, l), 2);
                for (LineField field : kLeadTimes) alignRight((this->*field)(r, e, l), 6);
                // The purse in dollars: the table gives it in thousands.
                LinePurse(r, e, l) = vb::CStr(vb::Val(LinePurse(r, e, l)) * 1000);
                LineClass(r, e, l) = vb::Left(LineClass(r, e, l), 12);
                for (LineField field : kCallMarks) {
                    std::string& mark = (this->*field)(r, e, l);
                    if (mark.empty()) mark = "  ";
                }
            }
        }
    }
}

}  // namespace app
