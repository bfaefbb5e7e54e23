// Scratching and removing an entry of the race on screen: the scratch buttons Command4 beside
// the entries grid. Button 0 switches buttons 1 to 12 between scratch mode ("Scr") and remove
// mode ("X"); button n acts on the entry of row n. A scratch appends a refund line for the
// entry to the card's results file, adds its program number to the race's refunds, blanks its
// chosen line and rates it "99.9"; a removal only rates it "99.9". Both then lower the ratings
// of the entries drawn outside it by the scratch adjustment of their posts and choose the
// race's picks again.
//
// An entry leaves the race once. It is out of the race when its program number is among the
// race's refunds (scratched) or it was removed (EntryRemoved, which a line choice undoes). An
// entry the Start run could not rate ("99.9") is in the race until it is scratched or removed.
// The race-card file keeps both marks, the refunds and the removed entry's rating as its "PR"
// cell shows it, so this holds across Save and Recall. A scratched entry is not scratched or
// removed again, and a removed entry is not removed again. An official scratch of a removed
// entry records its refund and blanks its line like any scratch, but adjusts no rating: the
// entries after it took their adjustment when it went out. Entries rated "99.9" or not rated
// at all (an empty rating) keep their rating through the adjustment.

#include <string>
#include <string_view>

#include "app/Form1.h"
#include "model/CardLimits.h"
#include "racecard/RaceGridColumns.h"
#include "vb/Error.h"
#include "vb/Files.h"
#include "vb/Format.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app {

namespace {

// The file number of the results file while the refund line is appended.
constexpr int kResultsFile = 2;

constexpr std::string_view kScratchMode = "Scr";
constexpr std::string_view kRemoveMode = "X";

// Race-grid columns.
constexpr int kNameColumn = 0;
constexpr int kTrackColumn = 4;
constexpr int kFirstLineColumn = 5;
constexpr int kLastBlankedColumn = 31;

// Whether `programNo` is among the refunded program numbers of a race's refunds text (program
// numbers separated by blanks or commas).
bool listedInRefunds(std::string_view refunds, std::string_view programNo) {
    const std::string wanted = vb::Trim(programNo);
    if (wanted.empty()) return false;
    std::size_t at = 0;
    while (at < refunds.size()) {
        const std::size_t end = refunds.find_first_of(" ,", at);
        const std::size_t stop = end == std::string_view::npos ? refunds.size() : end;
        if (refunds.substr(at, stop - at) == wanted) return true;
        at = stop + 1;
    }
    return false;
}

// Whether a power rating takes the scratch adjustment: a number, and not the "99.9" of an
// unrated entry or one out of the race.
bool adjustable(const std::string& rating) {
    return vb::IsNumeric(rating) && vb::Trim(rating) != racecard::kOutOfRaceRating;
}

}  // namespace

void Form1::Command4_Click(int Index) {
    if (Index == 0) {
        forms::CommandButton& mode = Command4(0);
        std::string_view next;
        if (mode.Caption == kRemoveMode)
            next = kRemoveMode;
        else if (mode.Caption == kScratchMode)
            next = kScratchMode;
        else
            return;
        for (int k = model::kFirstEntry; k <= model::kLastEntry; ++k)
            Command4(k).Caption = std::string(next);
        mode.Caption = std::string(next == kRemoveMode ? kScratchMode : kRemoveMode);
        return;
    }
    if (Index < model::kFirstEntry || Index > model::kLastEntry) return;
    // Nothing to scratch while no card is loaded.
    if (!CardLoaded()) return;
    const int race = ShownRace;
    if (race < model::kFirstRace || race > model::kLastRace) return;
    const int n = Index;
    // A row without an entry has nothing to scratch.
    if (HorseName(race, n).str().empty()) return;

    const std::string action = Command4(n).Caption;
    const bool scratch = action == kScratchMode;
    if (!scratch && action != kRemoveMode) return;
    CurrentRace = static_cast<std::int16_t>(race);
    forms::FlexGrid& grid = MSFlexGrid2(race);

    services().dialogs.Beep();

    const bool scratched = EntryScratched(race, n);
    const bool out = EntryOutOfRace(race, n);
    if (scratched || (out && !scratch)) {
        services().dialogs.MsgBox("Program Number " + Command9(n).Caption.get() +
                                      (scratched ? " has already been scratched."
                                                 : " is already out of the race (rated 99.9)."),
                                  forms::kOKOnly | forms::kExclamation, "Scratch Entry");
        return;
    }

    const std::string question = "Are you sure you want to " +
                                 std::string(scratch ? "SCRATCH" : "REMOVE") + " Program Number " +
                                 Command9(n).Caption.get() + "...   " +
                                 grid.TextMatrix(n, kNameColumn).get() + "?";
    if (services().dialogs.MsgBox(question,
                                  forms::kYesNo | forms::kCritical | forms::kDefaultButton2,
                                  "Scratch Entry") != forms::kYes)
        return;

    // From here on a step that fails is skipped and the next one runs. The files the scratch
    // cannot write (the refund line, the sheets) are listed at its end.
    using vb::skip;
    files().TakeWriteFailures();
    skip([&] { grid.TextMatrix(n, kTrackColumn) = action; });
    if (scratch) {
        // The refund line: "REFUNDS: R", the race, seven blanks, the program number as held,
        // on a line of its own also when the user left the file's last line unended.
        skip([&] { files().Close(kResultsFile); });
        skip([&] {
            files().Open(CardViewerFile(model::CardFolder::Results, "pmr"), vb::OpenMode::Append,
                         kResultsFile);
            files().EndLastLine(kResultsFile);
            files().Print(kResultsFile, "REFUNDS: R" + vb::CStr(static_cast<long>(race)) +
                                            std::string(7, ' ') + ProgramNo(race, n).str());
        });
        skip([&] { files().Close(kResultsFile); });
        skip([&] { Payoff(race, 10) = Payoff(race, 10) + " " + ProgramNo(race, n).str(); });
        for (int c = kFirstLineColumn; c <= kLastBlankedColumn; ++c)
            skip([&] { grid.TextMatrix(n, c) = ""; });
        for (auto* table : {&BestTrack, &BestPurse, &BestClass, &BestClassRating, &BestLeadTime1Q,
                            &BestLeadTime2Q, &BestLeadTime3Q, &BestLeadTimeFin, &BestPost,
                            &BestCall1Q_PO, &BestCall2Q_PO, &BestCall3Q_PO, &BestCallStretchPO,
                            &BestFinishPos, &BestLastQuarter, &BestFinalTime})
            skip([&] { (*table)(race, n) = ""; });
    }
    // The rating and the "PR" cell both, so that a save (which takes the ratings back from the
    // cells) keeps the entry out of the race, and a recall knows the removal by the cell's text.
    PowerRating(race, n) = racecard::kOutOfRaceRating;
    skip([&] { grid.TextMatrix(n, racecard::kPowerRatingColumn) = racecard::kOutOfRaceCell; });
    if (!scratch) EntryRemoved(race, n) = true;

    // The entries drawn outside it gain the scratch adjustment of their posts, once: not
    // again when the entry was out of the race before this scratch.
    for (int j = n + 1; j <= model::kLastEntry && !out; ++j) {
        ScrAdjEntry = static_cast<std::int16_t>(j);
        Scr_adj();
        std::string& rating = PowerRating(race, j);
        if (!adjustable(rating)) continue;
        skip([&] {
            rating = vb::CStr(vb::CDbl(rating) - vb::Val(ScrAdjValue));
            rating = vb::Format(vb::Format(vb::Left(rating, 4), "##.0"), "@@@@");
        });
        skip([&] { grid.TextMatrix(j, racecard::kPowerRatingColumn) = rating; });
    }

    ReRankShownRace();
    skip([&] { TEXT_56(); });
    // The refunds box shows the race's refunds at once.
    skip([&] { Text73.Text = Payoff(race, 10); });
    ReportUnwrittenFiles();
}

bool Form1::EntryScratched(int race, int entry) const {
    return listedInRefunds(Payoff(race, 10), ProgramNo(race, entry).str());
}

bool Form1::EntryOutOfRace(int race, int entry) const {
    return EntryScratched(race, entry) || EntryRemoved(race, entry);
}

}  // namespace app
