// The line rating: the fixed row of steps that turns the past line the running-line loop is
// handling into its rating (lower is better). The working figure LQC starts empty, gets its
// base from the line's times and is moved by the track pars, today's post, the lead, parked
// runs, a qualifier or class change, a favourite and the finish; between the steps it is
// rewritten to one decimal, right-aligned. The result goes to LineRating and column 38 of the
// line's grid row, with the line's other fields to the per-line tables.
//
// A stretch of the Start run, in its skip mode: a statement that fails is skipped. A figure
// that is no number (" - " for a line found unrated, "***") is left as it is by every strict
// step; such steps test the figure first and behave as their failing statement would.
//
// While the hidden Diagnostic item is checked, each line adds its row to the trace (file 1):
// a line of one carriage return, then race and entry index right-aligned in 4 with a blank
// after each, the 7-wide figure after each traced step, and the final rating.

#include <cstdint>
#include <string>
#include <string_view>

#include "app/Form1.h"
#include "handicap/LineFigure.h"
#include "handicap/RatingFactors.h"
#include "handicap/RunLineRecord.h"
#include "vb/Error.h"
#include "vb/Format.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app {

namespace {

using handicap::RunLineField;
namespace factors = handicap::factors;

constexpr int kTraceFile = 1;
constexpr const char* kUnrated = " - ";
constexpr const char* kUnratedRating = "99.9";

}  // namespace

void Form1::StartRun_RateLine() {
    using vb::skip;
    const handicap::RunLineRecord& line = *runLine_;
    const bool tracing = Diagnostic.Checked;
    const auto form7 = [&] { handicap::formFigure(LQC, 7); };
    const auto form5 = [&] { handicap::formFigure(LQC, 5); };
    const auto trace = [&](std::string_view text) {
        if (tracing) skip([&] { files().PrintPartial(kTraceFile, text); });
    };
    // The 7-wide form, traced, then the 5-wide form; untraced, the two forms in one step.
    const auto form7TraceForm5 = [&] {
        if (tracing) {
            form7();
            trace(LQC);
            form5();
        } else {
            handicap::formFigure7Then5(LQC);
        }
    };
    // The 7-wide form after a step of steps 12 and 13, traced. Untraced, a figure the step did
    // not move stays in the 5-wide form step 11 left it in: the steps up to the next 5-wide
    // form read only its value, which both forms give alike, and the 5-wide form of a figure's
    // 7-wide form is its 5-wide form.
    const auto form7AfterStep = [&](bool moved) {
        if (!tracing && !moved) return;
        form7();
        trace(LQC);
    };
    // A field's text; "" for a field the table lacks, whose reading fails.
    const auto field = [&](RunLineField f) -> const std::string& { return line.textOrEmpty(f); };

    // 1. Base figure.
    skip([&] { factors::LastQuarterCalc(*this); });
    form7();
    if (tracing) {
        skip([&] { files().Print(kTraceFile, "\r"); });
        trace(vb::Format(static_cast<double>(CurrentRace), "@@@@") + " " +
              vb::Format(static_cast<double>(EntryIndex), "@@@@") + " ");
        trace(LQC);
    }

    // 2. The card's very first line reaches the rating as line 0 and is line 1 from here on.
    if (CurrentLine == 0) CurrentLine = 1;

    // 3. Range: a figure of 99.9 or more, or of 40 or less (an empty one too), is unrated.
    {
        const double figure = vb::Val(LQC);
        if (figure >= 99.9 || figure <= 40) LQC = kUnrated;
    }
    form5();

    // 4. Track pars.
    skip([&] { Tracks(); });
    LengthOfStretch();
    form5();

    // 5. The line's track size again, from the line itself.
    skip([&] {
        LineTrackSize = line[RunLineField::TRACKSIZE];
        if (LineTrackSize == "1") LineTrackSize = "1.M";
    });

    // 6. Post: today's post, and the outside-post credit for a line that finished in the
    // first three from a post outside 6 (a finish that is no number fails the test, which
    // counts as passed).
    PostFlag = "";
    skip([&] { factors::PostPosition(*this); });
    {
        double finish = 0;
        const bool numeric = handicap::strictValue(Text26.Text.get(), finish);
        if (!numeric || (finish <= 3 && RatedLinePost > 6)) skip([&] { factors::Last_PP(*this); });
    }
    form7TraceForm5();

    // 7. to 10. Lead, parked, parked at the front, parked twice.
    for (bool (*step)(Form1&) : {&factors::LeadHorse, &factors::ParkOuts, &factors::ParkOutsWind,
                                 &factors::ParkOutsDouble}) {
        skip([&] { step(*this); });
        form7TraceForm5();
    }

    // 11. Lengths gained (a step that does nothing). The figure is in its 5-wide form already.
    LengthsGained();

    // 12. Qualifier. The entry index is taken again from the entry record.
    long qualifier = 0;
    skip([&] { qualifier = vb::InStr(line[RunLineField::CLASS], "QU"); });
    if (CurrentRace == 0) CurrentRace = 1;
    skip([&] {
        const double post = vb::Val(Text40.Text.get());
        EntryIndex = post == 99 ? std::int16_t{0} : vb::CInt(post);
    });
    if (qualifier > 0) handicap::addToFigure(LQC, -3);
    form7AfterStep(qualifier > 0);

    // 13. Class change from the line's class rating to today's.
    bool changed = false;
    if (qualifier == 0) {
        double today = 0;
        double then = 0;
        skip([&] { today = vb::Val(RaceTodaysCR(CurrentRace)); });
        skip([&] { then = vb::Val(line[RunLineField::CR]); });
        if (then <= 0) {
            then = today;
            changed = true;
            handicap::addToFigure(LQC, -3);
        }
        const double finish = vb::Val(Text26.Text.get());
        if (today < then) {
            const double d = then - today;
            if (d >= 3) {
                changed = true;
                handicap::addToFigure(LQC, finish <= 4 ? -d : 2);
            }
        } else if (today > then) {
            const double d = today - then;
            if (d >= 3) {
                changed = true;
                handicap::addToFigure(LQC, finish <= 3 ? 0.5 * d : d);
            }
        }
    }
    form7AfterStep(changed);

    // 14. Favourite: every line of an entry whose most recent line was the favourite.
    if (CurrentLine == 1 && field(RunLineField::FAV) == "*") FavLastStart = "Y";
    if (FavLastStart == "Y") handicap::addToFigure(LQC, -3);
    form7TraceForm5();

    // 15. Storing the line's fields.
    {
        const std::int16_t r = CurrentRace;
        const std::int16_t e = EntryIndex;
        const std::int16_t l = CurrentLine;
        const auto store = [&](auto& table, const std::string& text) {
            if (table.contains(r, e, l)) table(r, e, l) = text;
        };
        skip([&] {
            const std::string& name = DriverName(vb::CInt(vb::Val(Text31.Text.get())));
            store(LineDriver, name);
        });
        DriverRating();
        // The text fields in one loop: a call for each would cost more than its store.
        using TextTable = vb::Array<std::string, 3>;
        const std::pair<TextTable*, const std::string*> texts[] = {
            {&LineRating, &LQC},
            {&LineCondition, &field(RunLineField::COND)},
            {&LinePurse, &field(RunLineField::PURSE)},
            {&LineClass, &field(RunLineField::CLASS)},
            {&LineClassRating, &field(RunLineField::CR)},
            {&LineDate, &field(RunLineField::DATE)},
            {&LineTrack, &Text2.Text.get()},
            {&LineLeadTime1Q, &field(RunLineField::LEAD_TM_1Q)},
            {&LineLeadTime2Q, &field(RunLineField::LEAD_TM_2Q)},
            {&LineLeadTime3Q, &field(RunLineField::LEAD_TM_3Q)},
            {&LineLeadTimeFin, &field(RunLineField::LEAD_TM_FN)},
            {&LinePost, &field(RunLineField::POST)},
            {&LineCall1Q_BF, &field(RunLineField::CALL_1Q_BF)},
            {&LineCall1Q_PO, &field(RunLineField::CALL_1Q_PO)},
            {&LineCall1Q_PK, &field(RunLineField::CALL_1Q_PK)},
            {&LineCall1Q_AF, &field(RunLineField::CALL_1Q_AF)},
            {&LineCall2Q_BF, &field(RunLineField::CALL_2Q_BF)},
            {&LineCall2Q_PO, &field(RunLineField::CALL_2Q_PO)},
            {&LineCall2Q_PK, &field(RunLineField::CALL_2Q_PK)},
            {&LineCall2Q_AF, &field(RunLineField::CALL_2Q_AF)},
            {&LineCall3Q_BF, &field(RunLineField::CALL_3Q_BF)},
            {&LineCall3Q_PO, &field(RunLineField::CALL_3Q_PO)},
            {&LineCall3Q_PK, &field(RunLineField::CALL_3Q_PK)},
            {&LineCall3Q_AF, &field(RunLineField::CALL_3Q_AF)},
            {&LineCallStretchPO, &Text25.Text.get()},
            {&LineFinishPos, &Text26.Text.get()},
            {&LineLastQuarter, &Text27.Text.get()},
            {&LineFinalTime, &line.finalTime},
        };
        for (const auto& [table, text] : texts)
            if (table->contains(r, e, l)) (*table)(r, e, l) = *text;
        store(LineDistance, Text65.Text.get());
    }

    // 16. Finish.
    factors::WPS(*this);
    form7TraceForm5();

    // 17. A line under a mile has no rating.
    if (vb::Val(Text65.Text.get()) < 1) LQC = "***";

    // 18. Final rating: the first five characters, "99.9" for anything of 1 or less.
    std::string rating = vb::Left(LQC, 5);
    if (vb::Val(rating) <= 1) rating = kUnratedRating;
    const bool stored = LineRating.contains(CurrentRace, EntryIndex, CurrentLine);
    if (stored) LineRating(CurrentRace, EntryIndex, CurrentLine) = rating;
    if (tracing) skip([&] { files().Print(kTraceFile, rating); });
    if (stored) skip([&] { MSFlexGrid1(CurrentRace).TextMatrix(I, 38) = rating; });
}

}  // namespace app
