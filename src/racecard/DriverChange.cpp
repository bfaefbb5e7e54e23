// Changing an entry's driver: the driver pick list List2, opened by a click in the "Todays Dr"
// cell of the race on screen (MSFlexGrid2_Click), offers the card's drivers, one line each
// (the name padded to 20, three blanks, the rating as the driver list writes it: ".###" then
// right-aligned in four, so .250 reads " .25" and .500 "  .5"), and "EXIT". Picking a driver
// moves the entry's power rating by a step for the driver who leaves and one for the driver
// who comes, both by their ratings (UDR), shows the new driver, rating and power rating in the
// entry's row, and chooses the race's picks again.
//
// Lines that are not a driver line (the headings, an empty line) change nothing. The new
// driver is kept in the entry's "Todays Dr" text and driver rating as well, so that a saved
// card keeps it and a later change starts from it. An entry that is unrated or out of the race
// ("99.9") keeps its rating; one out of the race keeps the "PR" cell its scratch or removal
// wrote too, which a saved card keeps, and by which the recall knows a removed entry.

#include <optional>
#include <string>
#include <string_view>

#include "app/Form1.h"
#include "app/TextFileLines.h"
#include "model/CardLimits.h"
#include "vb/Error.h"
#include "vb/Format.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app {

namespace {

constexpr int kDriverColumn = 30;
constexpr int kUdrColumn = 31;
constexpr int kRatingColumn = 32;
// The heading lines at the top of a card's driver list.
constexpr std::size_t kHeadingLines = 4;

// Whether a word is a driver's rating as the driver list writes it: a point and one to three
// digits (a rating below 1, ".###" leaves out the leading zero), or a rating of 1, which
// ".###" writes "1." ("1.0" and "1.00" read the same).
bool isDriverRating(std::string_view word) {
    constexpr auto kEnd = std::string_view::npos;
    if (word.size() < 2 || word.size() > 4) return false;
    if (word.front() == '.') return word.find_first_not_of("0123456789", 1) == kEnd;
    return word.starts_with("1.") && word.find_first_not_of('0', 2) == kEnd;
}

// The rating of a driver line of the pick list (trimmed): its last word, after a name and the
// blanks that fill the name out. Nothing for any other line.
std::optional<std::string_view> driverLineRating(std::string_view line) {
    const std::size_t blank = line.find_last_of(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const std::string_view rating = line.substr(blank + 1);
    if (!isDriverRating(rating)) return std::nullopt;
    if (vb::TrimmedView(line.substr(0, blank)).empty()) return std::nullopt;
    return rating;
}

// The step of the rating for a driver of rating `udr` who leaves the entry (lower ratings are
// better): a strong driver leaving costs, a weak one leaving gains. The driver who comes takes
// the opposite step. A rating of exactly .100 counts with the band up to .150.
double leavingStep(double udr) {
    if (udr >= 0.30) return 1;
    if (udr >= 0.19) return 0;
    if (udr > 0.15) return -0.5;
    if (udr >= 0.10) return -1;
    return -1.5;
}

}  // namespace

void Form1::List2_Click() {
    ProfileFilter = vb::Trim(List2.Text.get());
    if (ProfileFilter != "EXIT" && driverLineRating(ProfileFilter)) {
        // The sheets the change cannot rewrite are listed at its end.
        files().TakeWriteFailures();
        vb::skip([&] { PROFILE3(); });
        List2.Visible = false;
        ReportUnwrittenFiles();
    }
    List2.Visible = false;
}

void Form1::PROFILE3() {
    // The list belongs to the entry of the shown race that opened it.
    const int race = DriverPickRace;
    const int d = DriverPickRow;
    if (race != ShownRace || race < model::kFirstRace || race > model::kLastRace) return;
    if (d < model::kFirstEntry || d > model::kLastEntry || HorseName(race, d).str().empty()) return;
    forms::FlexGrid& grid = MSFlexGrid2(race);

    const auto rating = driverLineRating(ProfileFilter);
    if (!rating) return;
    const double newUdr = vb::Val(*rating);
    const double oldUdr = vb::Val(grid.TextMatrix(d, kUdrColumn).get());

    LQC = PowerRating(race, d);
    const bool rated = vb::IsNumeric(LQC) && vb::Trim(LQC) != "99.9";
    if (rated) {
        for (const double amount : {leavingStep(oldUdr), -leavingStep(newUdr)})
            if (amount != 0) LQC = vb::CStr(vb::Val(LQC) + amount);
        PowerRating(race, d) = vb::Format(vb::Format(LQC, "##.0"), "@@@@");
    }
    HorseDriver(race, d) = vb::Left(ProfileFilter, 15);
    TodaysDriver(race, d) = HorseDriver(race, d);
    HorseDriverUDR(race, d) = vb::Format(vb::Format(newUdr, "#.#00"), "@@@@@");

    grid.TextMatrix(d, kDriverColumn) = HorseDriver(race, d);
    grid.Row = d;
    grid.Col = kRatingColumn;
    grid.CellAlignment = forms::kFlexAlignCenterCenter;
    grid.TextMatrix(d, kUdrColumn) = vb::Str(newUdr);
    if (!EntryOutOfRace(race, d)) grid.TextMatrix(d, kRatingColumn) = PowerRating(race, d);
    List2.Visible = false;

    ReRankShownRace();
}

bool Form1::FillDriverListFromCard() {
    if (!CardLoaded()) return false;
    const auto lines = ReadTextFileLines(CardViewerFile(model::CardFolder::Drivers, "pmd2"));
    if (!lines) return false;
    List2.Clear();
    for (std::size_t k = kHeadingLines; k < lines->size(); ++k) List2.AddItem((*lines)[k]);
    List2.AddItem("EXIT");
    return true;
}

}  // namespace app
