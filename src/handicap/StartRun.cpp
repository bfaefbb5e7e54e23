// The Start run (`Command1_Click`): its phases in order, and the phases that read the race
// table before the first entry is loaded: the race list and race numbering, today's track,
// the card file name, the race count and the race tracks, and race 1's header.
//
// Race indexes. Race index r is the race whose running lines carry TODAYSRACE r + RaceOffset;
// its race-table record is the record at position r + RaceOffset (counted from 1). On a card
// whose running lines start at race 1 that is record r; on a card whose lines start above the
// race table's first race it is the record of the race the lines belong to, so the labels,
// tracks and race 1's header are those of the races actually run. A running line whose race
// index lies outside the races the model holds (1 to 23) is a bad line: the run skips it, and
// the race list and the race count end at the last line of a held race.
//
// Error modes. The race list runs without error handling (it is made safe instead: it never
// stores outside the tables and never moves past the end of the race table). From today's
// track to the end of the run every statement that can fail is guarded with vb::skip, and a
// called procedure that fails is abandoned while the run goes on after the call.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Form1.h"
#include "handicap/CardRaces.h"
#include "model/CardLimits.h"
#include "model/CardName.h"
#include "model/TrackTable.h"
#include "vb/Error.h"
#include "vb/Text.h"

namespace app {

namespace {

// Moves a table to its record at `position` (from 1) with first and next record only; the
// table ends past its end when it has fewer records.
void moveToRecord(data::DataControl& table, long position) {
    table.MoveFirst();
    for (long k = 1; k < position && !table.Eof(); ++k) table.MoveNext();
}

// The track-table line of a race's track, or nothing: a missing table reads as a table
// without tracks here.
std::optional<std::string> lookUpTrack(const Form1& w, std::string_view code) {
    std::optional<std::string> found;
    vb::skip([&] {
        const model::TrackTable table = w.ReadTrackTable();
        if (const auto line = table.firstMatch(code)) found = std::string(*line);
    });
    return found;
}

}  // namespace

void Form1::Command1_Click() {
    // What the run keeps for itself while it runs is let go when it ends, however it ends.
    struct EndOfRun {
        std::optional<model::TrackTableOnce>& table;
        std::shared_ptr<const handicap::CardRaces>& cardRaces;
        std::vector<bool>& entriesLeftOut;
        ~EndOfRun() {
            table.reset();
            cardRaces.reset();
            entriesLeftOut.clear();
        }
    } endOfRun{runTrackTable_, runCardRaces_, runEntryLeftOut_};

    // Before anything changes: the card's tables must be usable and its date readable, the
    // user learns which entries are left out, and decides whether to go on without a track
    // table. After a recall ("View Races") the run reads only the race and running-line tables
    // and rates nothing.
    const bool rating = Command1.Caption != "View Races";
    if (!rating && !StartRun_TablesHoldTheLoadedCard()) return;
    if (!StartRun_CardTablesReady()) return;
    // The card's races are read once: the checks and the phases all number the races by this
    // one reading.
    runCardRaces_ = std::make_shared<const handicap::CardRaces>(
        handicap::cardRacesOf(Data4, Data1, RaceOffset));
    if (rating && !StartRun_CardDateReadable()) return;
    if (rating && !StartRun_EntriesPlaced()) return;
    if (rating) StartRun_EntriesLeftOut();
    if (rating && !StartRun_TrackTableAnswer()) return;
    // The files this run cannot write are listed at its end.
    files().TakeWriteFailures();

    // The track table is read once for the run (the run writes nothing into it); the next run
    // reads it again, so an edit between two runs is seen.
    runTrackTable_.emplace(paths().workFile(model::TrackTable::kFileName));

    StartRun_RaceList();
    if (rating) StartRun_RaceCountNotice();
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
    ReportUnwrittenFiles();
}

handicap::CardRaces Form1::StartRun_CardRaces() const {
    return runCardRaces_ ? *runCardRaces_ : handicap::cardRacesOf(Data4, Data1, RaceOffset);
}

bool Form1::StartRun_TablesHoldTheLoadedCard() {
    // The race table's first record names its card as the Start run names a card.
    bool same = false;
    vb::skip([&] {
        const auto track = Data4.table().findField("TRACK");
        const auto date = Data4.table().findField("BULLETDATE");
        if (!track || !date || Data4.RecordCount() < 1) return;
        const std::string base = model::cardBaseName(Data4.cell(1, static_cast<long>(*track) + 1),
                                                     Data4.cell(1, static_cast<long>(*date) + 1));
        same = base == model::cardFileBase(CardFileName);
    });
    return same;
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

    // The race offset from the first running line (handicap::cardRacesOf: an offset beyond the
    // races the model holds is not taken, and that line is a bad line the run skips).
    const handicap::CardRaces cardRaces = StartRun_CardRaces();
    RaceOffset = static_cast<std::int16_t>(cardRaces.offset);

    // The other races are labelled with their plain race numbers, each from its own record,
    // up to the last race of a running line that the model holds.
    const int lastIndex = cardRaces.count;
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
    for (int k = model::kFirstEntry; k <= model::kLastEntry; ++k) Command9(k).Enabled = true;
}

bool Form1::StartRun_TodayTrack() {
    vb::skip([&] { TrackData(); });
    // After a recall the run only re-reads the race list and today's track.
    if (Command1.Caption != "View Races") return true;
    // The race bar shows race 1's conditions as the recalled card holds them, not the race
    // table's whole text that its label took as the list was read: the card reads the same as
    // after the recall, and as race 1's button shows it.
    vb::skip([&] { Label6.Caption = RaceConditionsShown(1); });
    return false;
}

void Form1::StartRun_CardFileName() {
    vb::skip([&] { Label1.Caption = vb::UCase(Label1.Caption); });
    // The track code is the race table's own, also when the track table does not know it, so
    // that the cards of unknown tracks on one date do not share one name.
    std::string track;
    vb::skip([&] { track = Text68.Text; });
    vb::skip([&] {
        CardFileName =
            model::cardBaseName(track, Label8.Caption) + (RaceOffset > 0 ? ".pmd2" : ".pmd");
    });
}

void Form1::StartRun_RaceTracks() {
    RaceCount = static_cast<std::int16_t>(StartRun_CardRaces().count);

    bool onRecord = false;
    for (I = 1; I <= RaceCount; I = static_cast<std::int16_t>(I + 1)) {
        const long position = I + RaceOffset;
        if (position < 1) continue;  // no record for this index
        if (!onRecord) vb::skip([&] { moveToRecord(Data4, position); });
        onRecord = true;

        std::string track;
        vb::skip([&] { track = model::todaysTrackKey(Text68.Text.get()); });
        vb::skip([&] { Data4.MoveNext(); });
        vb::skip([&] { RaceTrack(I) = track; });

        // A race whose track is not found keeps its information; today's track size ends as
        // the size of the last race whose track was found.
        const auto line = lookUpTrack(*this, track);
        if (!line) continue;
        vb::skip([&] { TodayTrackSize = model::trackline::size(*line); });
        vb::skip([&] { RaceTrackInfo(I) = model::trackline::infoFrom11(*line); });
        vb::skip([&] { Label13.Caption = RaceTrackInfo(1); });
    }
}

void Form1::StartRun_FirstRaceHeader() {
    // Race 1's record; the race table stays on it, where the running-line loop takes over.
    const long position = 1 + RaceOffset;
    if (position < 1) return;  // no record for race 1
    vb::skip([&] { moveToRecord(Data4, position); });
    vb::skip([&] { RacePurse(1) = Text38.Text; });
    vb::skip([&] { RaceClassText(1) = vb::Left(Text42.Text, model::kKeptConditionsLength); });
    vb::skip([&] { RaceConditions(1) = Text42.Text; });
    vb::skip([&] { RaceTodaysCR(1) = Text54.Text; });
    vb::skip([&] { RaceWagering(1) = Text55.Text; });
    vb::skip([&] { RacePostTime(1) = Text58.Text; });
    vb::skip([&] { RaceGait(1) = Text59.Text; });
    vb::skip([&] { RaceDistance(1) = Text64.Text; });
    vb::skip([&] { RaceTrack(1) = Label1.Caption; });
    vb::skip([&] { RaceTrackInfo(1) = Label13.Caption; });
}

}  // namespace app
