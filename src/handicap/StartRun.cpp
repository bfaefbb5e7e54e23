// The Start run (`Command1_Click`): its phases in order, and the phases that read the race
// table before the first entry is loaded: the race list and race numbering, today's track,
// the card file name, the race count and the race tracks, and race 1's header.
//
// Race indexes. Race index r is the race whose running lines carry TODAYSRACE r + RaceOffset;
// its race-table record is the record at position r + RaceOffset (counted from 1). On a card
// whose running lines start at race 1 that is record r; on a card whose lines start above the
// race table's first race it is the record of the race the lines belong to, so the labels,
// tracks and race 1's header are those of the races actually run.
//
// Error modes. The race list runs without error handling (it is made safe instead: it never
// stores outside the tables and never moves past the end of the race table). From today's
// track to the end of the run every statement that can fail is guarded with vb::skip, and a
// called procedure that fails is abandoned while the run goes on after the call.

#include <optional>
#include <string>
#include <string_view>

#include "app/Form1.h"
#include "handicap/TrackTable.h"
#include "vb/Error.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app {

namespace {

// Moves a table to its record at `position` (from 1) with first and next record only; the
// table ends past its end when it has fewer records.
void moveToRecord(data::DataControl& table, long position) {
    table.MoveFirst();
    for (long k = 1; k < position && !table.Eof(); ++k) table.MoveNext();
}

// The race number of the last running line; the running-line table ends on its first record.
double lastRunLineRace(Form1& w) {
    double last = 0;
    vb::skip([&] { w.Data1.MoveLast(); });
    vb::skip([&] { last = vb::Val(w.Text63.Text); });
    vb::skip([&] { w.Data1.MoveFirst(); });
    return last;
}

// The card's base name: the track code (letters and digits only) and the card date (digits
// only), so that nothing else of the card's data can reach a file path.
std::string cardBaseName(std::string_view track, std::string_view date) {
    std::string base;
    for (const char c : track)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) base += c;
    base += '_';
    for (const char c : date)
        if (c >= '0' && c <= '9') base += c;
    return base;
}

// The track-table line of a race's track, or nothing: a missing table reads as a table
// without tracks here.
std::optional<std::string> lookUpTrack(const Form1& w, std::string_view code) {
    std::optional<std::string> found;
    vb::skip([&] {
        const handicap::TrackTable table = w.ReadTrackTable();
        if (const auto line = table.firstMatch(code)) found = std::string(*line);
    });
    return found;
}

}  // namespace

void Form1::Command1_Click() {
    // Before anything changes: the run needs at least one race and one running line.
    if (!StartRun_CardTablesReady()) return;

    // The track table is read once for the run (the run writes nothing into it); the next run
    // reads it again, so an edit between two runs is seen.
    runTrackTable_.emplace(paths().workFile(handicap::TrackTable::kFileName));
    struct EndOfRun {
        std::optional<handicap::TrackTableOnce>& table;
        ~EndOfRun() { table.reset(); }
    } endOfRun{runTrackTable_};

    StartRun_RaceList();
    if (!StartRun_TodayTrack()) return;
    vb::skip([&] { StartRun_CardFileName(); });
    vb::skip([&] { StartRun_RaceTracks(); });
    vb::skip([&] { StartRun_FirstRaceHeader(); });
    vb::skip([&] { StartRun_Drivers(); });
    vb::skip([&] { StartRun_Trainers(); });
    vb::skip([&] { StartRun_Entries(); });
    vb::skip([&] { StartRun_FirstHeading(); });
    vb::skip([&] { StartRun_RunLines(); });
    vb::skip([&] { StartRun_RaceLoop(); });
    vb::skip([&] { StartRun_Finish(); });
}

bool Form1::StartRun_CardTablesReady() {
    std::string missing;
    if (Data4.RecordCount() == 0) missing += "The race table RACESHR is missing or empty.\n";
    if (Data1.RecordCount() == 0)
        missing += "The running-line table RUNLINHR is missing or empty.\n";
    if (missing.empty()) return true;
    services().dialogs.MsgBox(missing + "\nThe card cannot be handicapped.", forms::kExclamation);
    return false;
}

void Form1::StartRun_RaceList() {
    // The races that carry a card letter come first; their labels are RACE and CARD_ID.
    I = 0;
    Data4.MoveFirst();
    while (Text69.Text != "" && !Data4.Eof()) {
        I = static_cast<std::int16_t>(I + 1);
        if (RaceLabel.contains(I)) RaceLabel(I) = Text67.Text + Text69.Text;
        Data4.MoveNext();
    }
    LetterCardCount = I;

    Data1.MoveLast();
    const double lastRace = vb::Val(Text63.Text);
    Data1.MoveFirst();
    if (vb::Val(Text63.Text) > 1)
        RaceOffset = vb::CInt(vb::Val(Text63.Text) - vb::Val(Text62.Text));

    // The other races are labelled with their plain race numbers, each from its own record.
    const std::int16_t lastIndex = vb::CInt(lastRace - RaceOffset);
    bool onRecord = false;
    for (I = static_cast<std::int16_t>(LetterCardCount + 1); I <= lastIndex;
         I = static_cast<std::int16_t>(I + 1)) {
        const long position = I + RaceOffset;
        if (position < 1) continue;  // no record for this index
        if (!onRecord) moveToRecord(Data4, position);
        onRecord = true;
        if (Data4.Eof()) break;
        if (RaceLabel.contains(I)) RaceLabel(I) = Text67.Text;
        Data4.MoveNext();
    }

    Data1.MoveFirst();
    Data4.MoveFirst();
    for (int k = 1; k <= 12; ++k) Command9(k).Enabled = true;
}

bool Form1::StartRun_TodayTrack() {
    vb::skip([&] { TrackData(); });
    // After a recall the run only re-reads the race list and today's track.
    return Command1.Caption != "View Races";
}

void Form1::StartRun_CardFileName() {
    vb::skip([&] { Label1.Caption = vb::UCase(Label1.Caption); });
    // The track code is the race table's own, also when the track table does not know it, so
    // that the cards of unknown tracks on one date do not share one name.
    std::string track;
    vb::skip([&] { track = vb::Trim(Text68.Text); });
    if (track == "M") track = "M1";
    vb::skip([&] {
        CardFileName =
            cardBaseName(vb::UCase(track), Label8.Caption) + (RaceOffset > 0 ? ".pmd2" : ".pmd");
    });
}

void Form1::StartRun_RaceTracks() {
    vb::skip([&] { RaceCount = vb::CInt(lastRunLineRace(*this) - RaceOffset); });

    bool onRecord = false;
    for (I = 1; I <= RaceCount; I = static_cast<std::int16_t>(I + 1)) {
        const long position = I + RaceOffset;
        if (position < 1) continue;  // no record for this index
        if (!onRecord) vb::skip([&] { moveToRecord(Data4, position); });
        onRecord = true;

        std::string track;
        vb::skip([&] { track = vb::Trim(Text68.Text); });
        vb::skip([&] { Data4.MoveNext(); });
        if (track == "M") track = "M1";
        vb::skip([&] { RaceTrack(I) = track; });

        // A race whose track is not found keeps its information; today's track size ends as
        // the size of the last race whose track was found.
        const auto line = lookUpTrack(*this, track);
        if (!line) continue;
        vb::skip([&] { TodayTrackSize = handicap::trackline::size(*line); });
        vb::skip([&] { RaceTrackInfo(I) = handicap::trackline::infoFrom11(*line); });
        vb::skip([&] { Label13.Caption = RaceTrackInfo(1); });
    }
}

void Form1::StartRun_FirstRaceHeader() {
    // Race 1's record; the race table stays on it, where the running-line loop takes over.
    const long position = 1 + RaceOffset;
    if (position < 1) return;  // no record for race 1
    vb::skip([&] { moveToRecord(Data4, position); });
    vb::skip([&] { RacePurse(1) = Text38.Text; });
    vb::skip([&] { RaceClassText(1) = vb::Left(Text42.Text, 105); });
    vb::skip([&] { RaceTodaysCR(1) = Text54.Text; });
    vb::skip([&] { RaceWagering(1) = Text55.Text; });
    vb::skip([&] { RacePostTime(1) = Text58.Text; });
    vb::skip([&] { RaceGait(1) = Text59.Text; });
    vb::skip([&] { RaceDistance(1) = Text64.Text; });
    vb::skip([&] { RaceTrack(1) = Label1.Caption; });
    vb::skip([&] { RaceTrackInfo(1) = Label13.Caption; });
}

}  // namespace app
