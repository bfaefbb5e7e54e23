// The running-line loop of the Start run: every record of the running-line table is one past
// line of one entry. For each the loop follows the change of entry and race, counts the line
// into its entry's recent-line counts, colours and fills the line's row of its race's
// past-line grid, has the line rated, copies the finished row into the line archive and shows
// the race's button.
//
// The run is in skip mode: a statement that fails is skipped and the next one runs, and a
// called procedure that fails is abandoned while the loop goes on after the call.
//
// Every line takes its race index from its own TODAYSRACE (minus RaceOffset) and its entry
// index from the entry record it belongs to, and the working values of the rating (post,
// positions, parked marks) are the line's own: nothing of the line before carries over.

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "app/Form1.h"
#include "forms/Color.h"
#include "handicap/FixedWidthLines.h"
#include "handicap/LineFigure.h"
#include "handicap/PastLineGrid.h"
#include "handicap/RaceIndex.h"
#include "handicap/RunLineRecord.h"
#include "vb/Date.h"
#include "vb/Error.h"
#include "vb/Files.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app {

namespace {

using handicap::RunLineField;

constexpr int kTraceFile = 1;
constexpr forms::Color kWithin33Days = forms::RGB(255, 255, 100);  // yellow
constexpr forms::Color kWithin50Days = forms::RGB(0, 255, 255);    // cyan
constexpr const char* kNoTime = "  --  ";

std::int16_t raised(std::int16_t value) {
    return vb::CInt(static_cast<double>(value) + 1);
}

// Days from the card date to a line's date (negative for a line run before the card);
// false when either cannot be read as a date, so that the line counts as not recent. The
// card date's day number is kept while the card date stays the same (it does for the whole
// run, but it is a box's caption, which is read anew for every line).
class DaysFromCard {
  public:
    bool operator()(const std::string& cardDate, const std::string& lineDate, long& days) {
        // Both are eight digits; anything else is no date (this spares the routine empty date
        // the cost of a failed conversion).
        if (cardDate.size() != 8 || lineDate.size() != 8) return false;
        return vb::skip([&] {
            if (!known_ || cardDate != date_) {
                known_ = false;
                day_ = vb::DayNumber(cardDate);
                date_ = cardDate;
                known_ = true;
            }
            days = vb::DayNumber(lineDate) - day_;
        });
    }

  private:
    std::string date_;
    long day_ = 0;
    bool known_ = false;
};

}  // namespace

void Form1::StartRun_RunLines() {
    using vb::skip;
    skip([&] { runLine_->locate(Data1); });
    // The entry table's HN, read on every line, by its position (0 when the table lacks it,
    // which fails the reading as reading it by name would).
    long entryHorseField = 0;
    if (const auto index = Data3.table().findField("HN")) entryHorseField = *index + 1;
    const std::filesystem::path tracePath = paths().workFile("TEST.txt");
    bool traceOpened = false;  // file 1 is the trace, opened by this loop
    // The texts of the line's grid row, gathered as the loop works them out and written into
    // the row in one step once the row is complete (nothing reads the row before that).
    forms::FlexGrid::RowTexts rowTexts;
    DaysFromCard daysFromCard;

    // A line passed over keeps its running number (the number of its record, by which the
    // entries grid finds a chosen line) and nothing else of it is read.
    const auto passOver = [&] {
        skip([&] { RunLineRecordNo = raised(RunLineRecordNo); });
        skip([&] { Data1.MoveNext(); });
    };
    // When the run leaves entry records out, their lines are left out with them: a line is
    // of such a record when its horse number is one of theirs and no record the run keeps has
    // its race and horse number. (The entry table never stands on a record left out: see
    // StartRun_Entries and ChangeHorseName.)
    std::set<std::pair<double, double>> keptEntries;  // race and horse number
    std::set<double> leftOutHorses;
    const auto entryRaceField = Data3.table().findField("RACE");
    if (entryRaceField && entryHorseField > 0 &&
        std::ranges::find(runEntryLeftOut_, true) != runEntryLeftOut_.end())
        for (long record = 1; record <= Data3.RecordCount(); ++record) {
            const double race = vb::Val(Data3.cell(record, static_cast<long>(*entryRaceField) + 1));
            const double horse = vb::Val(Data3.cell(record, entryHorseField));
            if (StartRun_EntryLeftOut(record))
                leftOutHorses.insert(horse);
            else
                keptEntries.emplace(race, horse);
        }

    while (!Data1.Eof()) {
        // A line whose race index lies outside the races the model holds is a bad line.
        if (!handicap::heldRaceIndex(vb::Val(Text35.Text.get()), RaceOffset)) {
            passOver();
            continue;
        }
        skip([&] { runLine_->read(Data1); });
        const handicap::RunLineRecord& line = *runLine_;

        // A line of an entry the run leaves out (its record names no race of the card).
        if (!leftOutHorses.empty()) {
            bool ofEntryLeftOut = false;
            skip([&] {
                const double horse = vb::Val(line[RunLineField::HN]);
                ofEntryLeftOut = leftOutHorses.contains(horse) &&
                                 !keptEntries.contains({vb::Val(Text35.Text.get()), horse});
            });
            if (ofEntryLeftOut) {
                passOver();
                continue;
            }
        }

        // The entry table's current record as an entry index: its post, 0 for post 99.
        const auto entryOfRecord = [&] {
            const double post = vb::Val(Text40.Text.get());
            EntryIndex = post == 99 ? std::int16_t{0} : vb::CInt(post);
        };

        // 1. Race and grid.
        skip([&] { CurrentRace = vb::CInt(vb::Val(Text35.Text.get()) - RaceOffset); });
        skip(entryOfRecord);
        skip([&] { MSFlexGrid1(CurrentRace).Visible = false; });

        // 2. Entry change.
        if (vb::test([&] {
                return vb::Val(Data3.fieldAt(entryHorseField)) != vb::Val(line[RunLineField::HN]);
            })) {
            skip([&] { ChangeHorseName(); });
            CurrentLine = 1;
            skip([&] { CurrentRace = vb::CInt(vb::Val(Text35.Text.get()) - RaceOffset); });
            skip(entryOfRecord);
            RecentLineCounter = 0;
        }

        // 3. Recency: lines within 33 and within 50 days before the card date.
        long days = 0;
        bool dated = false;
        skip([&] { dated = daysFromCard(Label8.Caption.get(), line[RunLineField::DATE], days); });
        if (dated && days >= -33)
            skip([&] {
                RecentLineCount(CurrentRace, EntryIndex) =
                    raised(RecentLineCount(CurrentRace, EntryIndex));
            });
        if (dated && days >= -50)
            skip([&] {
                RecentLineCount50(CurrentRace, EntryIndex) =
                    raised(RecentLineCount50(CurrentRace, EntryIndex));
            });

        // The race's grid, grown when the race has more lines than it has rows.
        forms::FlexGrid* grid = nullptr;
        skip([&] { grid = &MSFlexGrid1(CurrentRace); });
        if (grid) skip([&] { handicap::ensurePastLineRow(*grid, CurrentRace, I); });
        rowTexts.clear();
        const auto put = [&](int col, std::string_view text) {
            if (grid) rowTexts.put(col, text);
        };

        // 4. Row colouring: yellow for the entry's lines within 33 days, cyan for the further
        // ones within 50 days.
        skip([&] { RecentLineCounter = raised(RecentLineCounter); });
        const int k = RecentLineCounter;
        forms::Color colour{};
        if (vb::test([&] { return k <= RecentLineCount(CurrentRace, EntryIndex); }))
            colour = kWithin33Days;
        else if (vb::test([&] { return k <= RecentLineCount50(CurrentRace, EntryIndex); }))
            colour = kWithin50Days;
        if (grid && colour != forms::Color{})
            skip([&] {
                // Columns 1 to 39 made current in turn and coloured; a grid with fewer columns
                // fails at its first missing column, the ones before it coloured.
                grid->Row = I;
                const int last = std::min(39, grid->cols() - 1);
                grid->setRowBackColor(I, 1, last, colour);
                if (last < 39) grid->Col = last + 1;
            });

        // 5. Row cells, columns 1 to 37.
        // A field's text; "" for a field the table lacks, whose reading fails.
        const auto field = [&](RunLineField f) -> const std::string& {
            return line.textOrEmpty(f);
        };
        put(1, field(RunLineField::DATE));
        put(2, Text35.Text.get());
        put(3, Text39.Text.get());
        put(4, Text40.Text.get());
        put(5, field(RunLineField::HN));
        const std::string& track = Text2.Text.get();
        put(7, track == "M" ? std::string_view("M1") : std::string_view(track));
        put(8, Text65.Text.get());
        put(9, field(RunLineField::COND));
        put(10, handicap::purseInDollars(field(RunLineField::PURSE)));
        put(11, field(RunLineField::CLASS));
        const std::string& classRating = field(RunLineField::CR);
        put(12, vb::Val(classRating) <= 0 ? std::string_view("NA") : std::string_view(classRating));
        put(13, field(RunLineField::LEAD_TM_1Q));
        put(14, field(RunLineField::LEAD_TM_2Q));

        // The leader's three-quarter time; when the line has none, a quarter of the leader's
        // mile past one minute, or 29.
        LeaderQ3Time = field(RunLineField::LEAD_TM_3Q);
        const std::string& leaderFinal = field(RunLineField::LEAD_TM_FN);
        if (vb::Val(LeaderQ3Time) <= 0) {
            if (!leaderFinal.empty())
                LeaderQ3Time = vb::Left(vb::Str((60 + vb::Val(leaderFinal)) / 4), 4);
            else
                LeaderQ3Time = "29";
        }
        put(15, LeaderQ3Time);
        LeaderQ3Time = vb::Right(LeaderQ3Time, 4);

        // The horse's final time; a missing one is taken as 2:59.0.
        runLine_->finalTime = field(RunLineField::HRSE_TM_FN);
        HorseFinalTime = runLine_->finalTime;
        if (vb::InStr(runLine_->finalTime, "@") > 0 || vb::Val(runLine_->finalTime) <= 0) {
            runLine_->finalTime = kNoTime;
            HorseFinalTime = "2:59.0";
        }
        put(16, leaderFinal);
        HorseFinalTime = vb::Right(HorseFinalTime, 4);

        // Post and calls; a line without a post has no post, positions or parked marks.
        const std::string& post = field(RunLineField::POST);
        const bool hasPost = vb::Val(post) > 0;
        RatedLinePost = 0;
        Pos1 = Pos2 = Pos3 = "";
        Park1 = Park2 = Park3 = "";
        if (hasPost) {
            skip([&] { RatedLinePost = vb::CInt(vb::Val(post)); });
            Pos1 = field(RunLineField::CALL_1Q_PO);
            Pos2 = field(RunLineField::CALL_2Q_PO);
            Pos3 = field(RunLineField::CALL_3Q_PO);
            Park1 = field(RunLineField::CALL_1Q_PK);
            Park2 = field(RunLineField::CALL_2Q_PK);
            Park3 = field(RunLineField::CALL_3Q_PK);
        }
        put(17, hasPost ? std::string_view(post) : std::string_view(kNoTime));
        put(18, field(RunLineField::CALL_1Q_BF));
        const auto call = [&](int col, RunLineField f) {
            put(col, hasPost ? std::string_view(field(f)) : std::string_view("-"));
        };
        call(19, RunLineField::CALL_1Q_PO);
        call(20, RunLineField::CALL_1Q_PK);
        call(21, RunLineField::CALL_1Q_AF);
        call(22, RunLineField::CALL_2Q_BF);
        call(23, RunLineField::CALL_2Q_PO);
        call(24, RunLineField::CALL_2Q_PK);
        call(25, RunLineField::CALL_2Q_AF);
        call(26, RunLineField::CALL_3Q_BF);
        call(27, RunLineField::CALL_3Q_PO);
        call(28, RunLineField::CALL_3Q_PK);
        call(29, RunLineField::CALL_3Q_AF);
        put(30, hasPost ? std::string_view(Text25.Text.get()) : std::string_view("-"));
        put(31, hasPost ? std::string_view(Text26.Text.get()) : std::string_view("-"));

        const std::string& lastQuarter = Text27.Text.get();
        put(32, lastQuarter.size() == 2 ? lastQuarter + ".0" : lastQuarter);
        put(33, runLine_->finalTime);
        const std::string& favourite = field(RunLineField::FAV);
        put(34, favourite);
        skip([&] { HorseFav(CurrentRace, EntryIndex) = favourite; });
        const double odds = vb::Val(field(RunLineField::ODDS));
        put(35, handicap::fixedDecimals(odds < 0 ? 0.0 : odds, 2));  // "##.#0"
        const std::string& driverNumber = Text31.Text.get();
        put(36, driverNumber);
        skip([&] {
            const std::string& name = DriverName(vb::CInt(vb::Val(driverNumber)));
            put(37, name);
        });

        // 6. Counters.
        skip([&] { RunLineRecordNo = raised(RunLineRecordNo); });
        skip([&] { LineCounter = raised(LineCounter); });
        put(39, vb::CStr(static_cast<long>(LineCounter)));
        // The row's cells, each written as its own statement would write it (a cell the grid
        // lacks is left out).
        if (grid) skip([&] { grid->setRowTexts(I, rowTexts); });

        // 7. Line state for the rating. The diagnostic trace is file 1, open for appending for
        // every line whether or not it is written (so every run creates it). Nothing in the
        // loop uses file 1 otherwise, so once the loop has opened it, it is still that file
        // at the end of the file: closing and opening it again for each line would give the
        // same file and only cost time.
        LQC = "";
        skip([&] {
            LineTrackSize = line[RunLineField::TRACKSIZE];
            if (LineTrackSize == "1") LineTrackSize = "1.M";
            if (LineTrackSize == "11/4") LineTrackSize = "1.Q";
        });
        if (!traceOpened || !files().IsOpen(kTraceFile)) {
            skip([&] { files().Close(kTraceFile); });
            traceOpened = skip([&] { files().Open(tracePath, vb::OpenMode::Append, kTraceFile); });
        }

        // 8. Rating.
        skip([&] { StartRun_RateLine(); });

        // 9. Archive.
        skip([&] { GetTextboxData2(); });
        skip([&] { LineRecordNo(CurrentRace, EntryIndex, CurrentLine) = RunLineRecordNo; });

        // 10. Race button.
        skip([&] { Command2(CurrentRace).Visible = true; });
        skip([&] { Command2(CurrentRace).Caption = RaceLabel(CurrentRace); });

        // 11. Advance.
        skip([&] { Data1.MoveNext(); });
        skip([&] { I = raised(I); });
        skip([&] { CurrentLine = raised(CurrentLine); });
    }

    // The trace stays open as file 1 until the run closes it; what it holds is on disk now.
    skip([&] { files().FlushAll(); });
}

}  // namespace app
