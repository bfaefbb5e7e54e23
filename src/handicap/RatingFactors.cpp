// The rating factors of a past line: the base figure from the line's times, the post-position
// handicap and the outside-post credit by today's track size, the lead, parked-out and finish
// credits, and the three steps that do nothing. Each moves the working figure LQC (lower is
// better); a figure that is not a number (" - " for a line found unrated) makes the factor's
// first strict reading fail, which leaves LQC as it was.

#include "handicap/RatingFactors.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "app/Form1.h"
#include "handicap/LineFigure.h"
#include "vb/Error.h"
#include "vb/Number.h"

namespace handicap::factors {

namespace {

// The parked-out marks of the running-line table: the characters of codes 186 and 176, and
// the same characters doubled.
constexpr std::string_view kParkedA = "\xBA";
constexpr std::string_view kParkedB = "\xB0";
constexpr std::string_view kParkedAA = "\xBA\xBA";
constexpr std::string_view kParkedBB = "\xB0\xB0";

bool singleMark(std::string_view mark) {
    return mark == kParkedA || mark == kParkedB;
}

bool doubledMark(std::string_view mark) {
    return mark == kParkedAA || mark == kParkedBB;
}

// Credit of a parked-out call by the line's track size; call 3 of a doubled mark counts twice.
double parkedCredit(std::string_view lineTrackSize) {
    if (lineTrackSize == "1/2") return 0.8;
    if (lineTrackSize == "5/8") return 0.6;
    if (lineTrackSize == "7/8" || lineTrackSize == "1.M") return 0.4;
    return 0;
}

// Subtracts a credit from LQC; a credit of 0 is no statement at all, so it cannot fail.
bool credit(std::string& lqc, double amount) {
    return amount == 0 || addToFigure(lqc, -amount);
}

// Credits of the three calls (first, second, third).
constexpr std::array<double, 3> kCallCredit = {0.2, 0.2, 0.4};

// Post-position handicap of today's post by today's track size: posts 1 to 9 by their own
// column, then the gate rule for posts beyond the table (the first value when the gate is
// wider than the post). Post 1 adds nothing.
struct PostTable {
    std::array<double, 9> posts;  // posts 1..9 (1..8 used on the half-mile track)
    int lastListed;               // the highest post with its own column
    double insideGate;            // beyond the table, gate width greater than the post
    double outsideGate;           // beyond the table, otherwise
};

const PostTable* postTable(std::string_view size) {
    static constexpr PostTable kMileAndQuarter{
        {0, .01, .02, .03, .04, .05, .7, 1.0, 1.5}, 9, 2.0, 2.0};
    static constexpr PostTable kMile{{0, .01, .02, .03, .04, .6, 1.0, 1.5, 2.5}, 9, 3.5, .6};
    static constexpr PostTable kSevenEighths{
        {0, .01, .02, .03, .04, .7, 1.0, 1.75, 2.675}, 9, 4.0, .7};
    static constexpr PostTable kFiveEighths{
        {0, .01, .02, .03, .4, 1.0, 2.0, 2.25, 3.0}, 9, 4.25, 1.0};
    static constexpr PostTable kHalf{{0, .01, .02, .03, .8, 1.5, 3.5, 4.5, 0}, 8, 5.5, 1.5};
    if (size == "1.Q") return &kMileAndQuarter;
    if (size == "1" || size == "1.M") return &kMile;
    if (size == "3/1" || size == "7/8") return &kSevenEighths;
    if (size == "3/4") return nullptr;
    if (size == "5/8") return &kFiveEighths;
    if (size == "1/2") return &kHalf;
    return nullptr;
}

// Outside-post credit by today's track size.
double lastPostCredit(std::string_view size) {
    if (size == "1.Q") return 0.4;
    if (size == "1" || size == "1.M") return 0.5;
    if (size == "3/1" || size == "7/8") return 0.6;
    if (size == "3/4") return 0;
    if (size == "5/8") return 0.8;
    if (size == "1/2") return 0.9;
    return 0;
}

}  // namespace

// Why the number d = N / 100 (N a whole number below 10^11) is what the text gives when the
// value v lies within 3.75e-16 |v| of the double nearest d (itself within 1.12e-16 |v| of d):
// v then lies within 4.9e-16 |v| of d, while the 15-digit decimals around v (the general form
// CStr writes) lie 10^(e-14) apart for v in [10^e, 10^(e+1)), more than 1e-15 |v|. d is one of
// them (a multiple of 0.01 with at most 11 digits) and lies within less than half their
// distance of v, so it is the one v rounds to; reading its text back gives the double nearest
// d, N / 100 in one correctly rounded division.
bool readsBackAs(double value, double& number) {
    const double hundredths = std::nearbyint(value * 100);
    if (!(std::fabs(hundredths) < 1e11)) return false;
    const double near = hundredths / 100;
    if (near == 0) {
        if (value != 0) return false;
        number = 0.0;  // "0", never a negative zero
        return true;
    }
    if (!(std::fabs(value - near) <= 3.75e-16 * std::fabs(value))) return false;
    number = near;
    return true;
}

bool LastQuarterCalc(app::Form1& w) {
    const std::string& distance = w.Text65.Text.get();
    w.LineDistance(w.CurrentRace, w.EntryIndex, w.CurrentLine) = distance;
    const double miles = vb::Val(distance);
    if (miles > 1) {
        w.LQC = "99.9";
        return true;
    }
    // Both conditions are read, as the test reads them: a last quarter that is no number
    // fails the test and ends the step without a figure.
    double lastQuarter = 0;
    if (!strictValue(w.Text27.Text.get(), lastQuarter)) return false;
    if (vb::Val(w.Text26.Text.get()) <= 0 || lastQuarter <= 0) return true;

    // T: the horse's seconds past one minute (a time under 20 lies past two minutes); only a
    // one-mile line has a time figure.
    double t = 0;
    if (miles == 1) {
        t = vb::Val(w.HorseFinalTime);
        if (t < 20) t += 60;
    }
    const double q = vb::Val(w.LeaderQ3Time);
    // Built in three stored steps, each read back from its text: 3T - Q - 70. A step whose
    // text is known to read back as a number of two decimals skips the text: the next step
    // overwrites it, and nothing fails before that.
    const auto stored = [&](double value) {
        if (double number = 0; readsBackAs(value, number)) return number;
        w.LQC = vb::CStr(value);
        return vb::CDbl(w.LQC);
    };
    w.LQC = vb::CStr(stored(stored(t - q) + t) - (70 - t));
    return true;
}

bool PostPosition(app::Form1& w) {
    w.PostFlag = std::string("1");  // (a one-character literal trips a false GCC 12 warning)
    const PostTable* table = postTable(w.TodayTrackSize);
    const int post = w.EntryIndex;
    if (!table || post <= 0) return true;
    double penalty = 0;
    if (post <= table->lastListed)
        penalty = table->posts[static_cast<std::size_t>(post - 1)];
    else
        penalty = w.GateWidth > post ? table->insideGate : table->outsideGate;
    return penalty == 0 || addToFigure(w.LQC, penalty);
}

bool Last_PP(app::Form1& w) {
    return credit(w.LQC, lastPostCredit(w.TodayTrackSize));
}

bool LeadHorse(app::Form1& w) {
    const std::array<const std::string*, 3> positions = {&w.Pos1, &w.Pos2, &w.Pos3};
    for (std::size_t k = 0; k < 3; ++k) {
        const double position = vb::Val(*positions[k]);
        if (position < 10 && position == 1 && !credit(w.LQC, kCallCredit[k])) return false;
    }
    return true;
}

bool ParkOuts(app::Form1& w) {
    const std::array<const std::string*, 3> marks = {&w.Park1, &w.Park2, &w.Park3};
    const double amount = parkedCredit(w.LineTrackSize);
    for (const std::string* mark : marks)
        if (singleMark(*mark) && !credit(w.LQC, amount)) return false;
    return true;
}

bool ParkOutsWind(app::Form1& w) {
    const std::array<const std::string*, 3> positions = {&w.Pos1, &w.Pos2, &w.Pos3};
    const std::array<const std::string*, 3> marks = {&w.Park1, &w.Park2, &w.Park3};
    // The mark is looked at before the position is read (neither reading has an effect).
    for (std::size_t k = 0; k < 3; ++k)
        if (singleMark(*marks[k]) && vb::Val(*positions[k]) <= 2 && !credit(w.LQC, kCallCredit[k]))
            return false;
    return true;
}

bool ParkOutsDouble(app::Form1& w) {
    const std::array<const std::string*, 3> marks = {&w.Park1, &w.Park2, &w.Park3};
    const double amount = parkedCredit(w.LineTrackSize);
    for (std::size_t k = 0; k < 3; ++k)
        if (doubledMark(*marks[k]) && !credit(w.LQC, k == 2 ? 2 * amount : amount)) return false;
    return true;
}

void WPS(app::Form1& w) {
    const double finish = vb::Val(w.Text26.Text.get());
    double amount = 0;
    if (finish == 1)
        amount = 4;
    else if (finish == 2)
        amount = 3;
    else if (finish == 3)
        amount = 2;
    else if (finish == 4)
        amount = 1;
    credit(w.LQC, amount);  // a figure that is no number stays as it is
}

}  // namespace handicap::factors

namespace app {

namespace {

// A factor whose strict reading of the figure failed: the procedure is abandoned with the
// runtime error of the failing conversion.
void ranToEnd(bool completed, const char* procedure) {
    if (!completed) vb::raise(vb::ErrorCode::TypeMismatch, procedure);
}

}  // namespace

void Form1::LastQuarterCalc() {
    ranToEnd(handicap::factors::LastQuarterCalc(*this), "LastQuarterCalc");
}

void Form1::PostPosition() {
    ranToEnd(handicap::factors::PostPosition(*this), "PostPosition");
}

void Form1::Last_PP() {
    ranToEnd(handicap::factors::Last_PP(*this), "Last_PP");
}

void Form1::LeadHorse() {
    ranToEnd(handicap::factors::LeadHorse(*this), "LeadHorse");
}

void Form1::ParkOuts() {
    ranToEnd(handicap::factors::ParkOuts(*this), "ParkOuts");
}

void Form1::ParkOutsWind() {
    ranToEnd(handicap::factors::ParkOutsWind(*this), "ParkOutsWind");
}

void Form1::ParkOutsDouble() {
    ranToEnd(handicap::factors::ParkOutsDouble(*this), "ParkOutsDouble");
}

void Form1::WPS() {
    handicap::factors::WPS(*this);
}

// Steps of the rating row that the program keeps empty.
void Form1::LengthOfStretch() {}
void Form1::LengthsGained() {}
void Form1::DriverRating() {}

}  // namespace app
