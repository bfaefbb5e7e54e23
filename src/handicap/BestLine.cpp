// The chosen line and power rating of one entry (entry EntryIndex of race CurrentRace): the
// past line that stands for the entry today. With one, two or three lines run within 33 days
// the choice is direct; otherwise the entry's lines are scanned for the lowest rating above 40
// among lines with a post, and the search widens one older line at a time until it finds one
// or the count of lines within 50 days is reached (then the most recent line is taken).
//
// Nothing here can fail: line numbers above 30, which the cursor can reach when an entry has
// 30 lines within 33 days, read as lines that do not exist (empty texts) and are never written.

#include <cstdint>
#include <string>

#include "app/Form1.h"
#include "handicap/LineFigure.h"
#include "vb/Format.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app {

namespace {

using LineTable = vb::Array<std::string, 3>;
using ChosenTable = vb::Array<std::string, 2>;

// Line l of entry (r, e) of a per-line table; the empty text for a line the table cannot hold.
const std::string& lineText(const LineTable& table, int r, int e, int l) {
    static const std::string kNoLine;
    return table.contains(r, e, l) ? table(r, e, l) : kNoLine;
}

// One Best* table and the per-line table it copies.
struct CopiedField {
    ChosenTable model::ChosenLines::*chosen;
    LineTable model::PastLines::*line;
};

// The chosen line's fields, in the order they are copied. BestClassRating comes first and is
// copied on its own (it turns a rating of 0 or less into "QUA").
constexpr CopiedField kCopiedFields[] = {
    {&model::ChosenLines::BestPurse, &model::PastLines::LinePurse},
    {&model::ChosenLines::BestClass, &model::PastLines::LineClass},
    {&model::ChosenLines::BestLeadTime1Q, &model::PastLines::LineLeadTime1Q},
    {&model::ChosenLines::BestLeadTime2Q, &model::PastLines::LineLeadTime2Q},
    {&model::ChosenLines::BestLeadTime3Q, &model::PastLines::LineLeadTime3Q},
    {&model::ChosenLines::BestLeadTimeFin, &model::PastLines::LineLeadTimeFin},
    {&model::ChosenLines::BestFinalTime, &model::PastLines::LineFinalTime},
    {&model::ChosenLines::BestTrack, &model::PastLines::LineTrack},
    {&model::ChosenLines::BestLastQuarter, &model::PastLines::LineLastQuarter},
    {&model::ChosenLines::BestPost, &model::PastLines::LinePost},
    {&model::ChosenLines::BestFinishPos, &model::PastLines::LineFinishPos},
    {&model::ChosenLines::BestCall1Q_PO, &model::PastLines::LineCall1Q_PO},
    {&model::ChosenLines::BestCall2Q_PO, &model::PastLines::LineCall2Q_PO},
    {&model::ChosenLines::BestCall3Q_PO, &model::PastLines::LineCall3Q_PO},
    {&model::ChosenLines::BestCallStretchPO, &model::PastLines::LineCallStretchPO},
    {&model::ChosenLines::BestCall1Q_PK, &model::PastLines::LineCall1Q_PK},
    {&model::ChosenLines::BestCall2Q_PK, &model::PastLines::LineCall2Q_PK},
    {&model::ChosenLines::BestCall3Q_PK, &model::PastLines::LineCall3Q_PK},
    {&model::ChosenLines::BestCall3Q_BF, &model::PastLines::LineCall3Q_BF},
    {&model::ChosenLines::BestCall3Q_AF, &model::PastLines::LineCall3Q_AF},
    {&model::ChosenLines::BestCall2Q_BF, &model::PastLines::LineCall2Q_BF},
    {&model::ChosenLines::BestCall2Q_AF, &model::PastLines::LineCall2Q_AF},
    {&model::ChosenLines::BestCall1Q_BF, &model::PastLines::LineCall1Q_BF},
    {&model::ChosenLines::BestCall1Q_AF, &model::PastLines::LineCall1Q_AF},
};

// Copies line l of entry (r, e) into the entry's Best* tables.
void copyChosenLine(Form1& w, int r, int e, int l) {
    const std::string& classRating = lineText(w.LineClassRating, r, e, l);
    w.BestClassRating(r, e) = vb::Val(classRating) <= 0 ? std::string("QUA") : classRating;
    for (const CopiedField& field : kCopiedFields)
        (w.*field.chosen)(r, e) = lineText(w.*field.line, r, e, l);
}

// What one pass of the cursor ended with.
enum class PassEnd {
    Decided,       // a direct decision chose the line
    AlsoEligible,  // the program number held "AE": the cursor stops where it is
    Scanned,       // the line at the cursor was scanned; the cursor advances
};

}  // namespace

bool Form1::StartRun_BestLine() {
    const int r = CurrentRace;
    const int e = EntryIndex;
    // N, the count of lines within 33 days: the rules below adjust it in the model.
    std::int16_t& n = RecentLineCount(r, e);
    const int n50 = RecentLineCount50(r, e);
    int chosen = 0;
    int scanChoice = 0;
    double best = 100;
    // R(l): a line's rating as a number (after the pass has rewritten it).
    const auto rating = [&](int l) { return vb::Val(lineText(LineRating, r, e, l)); };
    // The chosen line's fields are copied once, when the choice is final: a later choice
    // would overwrite every one of them, and the passes change none of the tables copied.
    bool picked = false;
    const auto choose = [&](int l) {
        chosen = l;
        picked = true;
    };
    const auto copyChoice = [&] {
        if (picked) copyChosenLine(*this, r, e, chosen);
    };

    // A rated line 1 counts as recent; a line 1 with a last quarter of 9.9 or less
    // brings a rated line 2 in with it.
    if (n <= 0 && rating(1) > 0) n = 1;
    if (vb::Val(lineText(LineLastQuarter, r, e, 1)) <= 9.9 && n == 1 && rating(2) > 0) n = 2;

    // The cursor runs from line 0 to the end E, fixed here; later changes of N do not move it.
    const int end = n;
    // Every pass rewrites lines 0 to N, but the form it gives is its own fixed point: a line
    // rewritten once keeps its text, so each line is rewritten only the first time N reaches it.
    int rewrittenUpTo = -1;
    const auto pass = [&](int k) {
        // A last quarter of exactly the text "9.9" widens a count of one (the test above reads
        // the number, this one the text).
        if (lineText(LineLastQuarter, r, e, 1) == "9.9" && n == 1) ++n;
        // Lines 0 to N in their one-decimal, five-position form (Format "##.0", then "@@@@@",
        // of the trimmed rating).
        for (int m = rewrittenUpTo + 1; m <= n; ++m)
            if (LineRating.contains(r, e, m))
                LineRating(r, e, m) = handicap::figureForm(vb::Trim(LineRating(r, e, m)), 5);
        if (n > rewrittenUpTo) rewrittenUpTo = n;
        // One, two or three recent lines decide directly; no post or range test applies.
        switch (n) {
            case 1:
                choose(1);
                return PassEnd::Decided;
            case 2:
                if (rating(2) > rating(1)) {
                    choose(1);
                    return PassEnd::Decided;
                }
                if (rating(2) < rating(1)) {
                    choose(2);
                    return PassEnd::Decided;
                }
                break;  // equal ratings: no decision
            case 3:
                if (rating(1) <= rating(2) && rating(1) <= rating(3))
                    choose(1);
                else if (rating(2) <= rating(1) && rating(2) <= rating(3))
                    choose(2);
                else
                    choose(3);
                return PassEnd::Decided;
            default:
                break;
        }
        // An also-eligible entry gets its post as program number and stops the cursor.
        if (vb::InStr(ProgramNo(r, e).str(), "AE") > 0) {
            ProgramNo(r, e) = vb::Format(vb::CStr(static_cast<long>(e)), "@@@");
            return PassEnd::AlsoEligible;
        }
        // The scan step: a line with a post, rated above 40 and strictly below the best so
        // far (so the more recent of equal ratings stays).
        if (vb::Val(lineText(LinePost, r, e, k)) > 0 && rating(k) > 40 && rating(k) < best) {
            best = rating(k);
            scanChoice = k;
            choose(k);
        }
        return PassEnd::Scanned;
    };

    int k = 0;
    for (;;) {
        const PassEnd passEnd = pass(k);
        if (passEnd == PassEnd::Decided) break;
        if (passEnd == PassEnd::Scanned) {
            ++k;
            if (k <= end) continue;
        }
        // The cursor stands at k. The search widens when line k's post is not a
        // number at all (no such line), or when the scan found nothing and line k has a post.
        const std::string& post = lineText(LinePost, r, e, k);
        if (vb::IsNumeric(post) && !(scanChoice == 0 && vb::Val(post) > 0)) break;
        if (HorseName(r, e) == "") {  // no entry on this post
            copyChoice();
            return false;
        }
        // Widening raises N; once N reaches the count within 50 days the most recent line is
        // taken, and a line the scan has found stands.
        ++n;
        if (n >= n50) {
            choose(1);
            break;
        }
        if (scanChoice > 0) break;
        // The pass runs again at k with the new N, and the cursor goes on from there.
    }

    copyChoice();
    // The power rating. A chosen line that does not exist gives its rating as the passes left
    // it: five blanks when they rewrote it, empty otherwise.
    PowerRating(r, e) = lineText(LineRating, r, e, chosen);
    BestLineRecordNo(r, e) = chosen == 0 ? std::int16_t{0} : LineRecordNo(r, e, chosen);
    return true;
}

}  // namespace app
