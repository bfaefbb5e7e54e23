// The two track-table steps of the Start run: TrackData finds today's track once per run,
// Tracks moves each past line's figure by the difference of the two tracks' par times. Both
// read the track table through ReadTrackTable: in a Start run that is the run's one reading.
// Neither has error handling of its own: a failing statement ends the procedure, what was
// set before it stays set, and the Start run goes on after the call.

#include <algorithm>
#include <string>
#include <string_view>

#include "app/Form1.h"
#include "model/TrackTable.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app {

namespace {

// Built-in par times by track size; "" for a size that has none.
std::string_view builtInPar(std::string_view size) {
    if (size == "1.Q") return "56";
    if (size == "1" || size == "1.M") return "57";
    if (size == "7/8") return "58";
    if (size == "3/4") return "59";
    if (size == "5/8") return "60";
    if (size == "1/2") return "61";
    return {};
}

// A text property brought to capitals, as `p = vb::UCase(p)` does: a text with no small letter
// is left as it is, as writing it back unchanged would leave it.
template <class P>
void toCapitals(P& property) {
    const std::string& text = property.get();
    if (std::ranges::any_of(text, [](char c) { return c >= 'a' && c <= 'z'; }))
        property = vb::UCase(text);
}

}  // namespace

model::TrackTable Form1::ReadTrackTable() const {
    if (runTrackTable_) return runTrackTable_->table();
    return model::TrackTable(paths().workFile(model::TrackTable::kFileName));
}

void Form1::TrackData() {
    const std::string code = model::todaysTrackKey(Text68.Text.get());

    // The table was read under file number 2; a copy of that number left open is closed.
    files().Close(2);
    const model::TrackTable table = ReadTrackTable();
    if (const auto line = table.firstMatch(code)) {
        TodayTrackSize = model::trackline::size(*line);
        // Converted as the program always did; nothing uses the value, but a line whose
        // columns 42-45 hold no number ends the procedure here (the Start run's check of the
        // table names such a line).
        static_cast<void>(model::trackline::convertNumber42(model::trackline::number42(*line)));
        GateWidth = vb::CInt(vb::Val(model::trackline::gateWidth(*line)));
        if (GateWidth <= 0) GateWidth = 12;
        if (RaceCount == 0) RaceCount = 1;
        RaceTrackInfo(RaceCount) = model::trackline::info53(*line);
        RaceTrack(RaceCount) = code;
        Label13.Caption = RaceTrackInfo(RaceCount);
    }
    Label13.Caption = RaceTrackInfo(1);
    Label1.Caption = RaceTrack(1);
}

void Form1::Tracks() {
    LinePar = "";
    TodayPar = "";
    toCapitals(Text2.Text);
    toCapitals(Label1.Caption);
    const std::string code(vb::TrimmedView(Text2.Text.get()));

    files().Close(2);
    // Every matching line is taken, so the last one wins. A matching line's key is the code,
    // so it is today's track when the code is today's.
    // The columns count on the line without blanks at both ends (trackline::asTracksReads).
    const auto take = [&](const model::TrackLineFields& line) {
        LineTrackSize = line.size;
        static_cast<void>(model::trackline::convertNumber42(line.number42));
        LinePar = line.par;
        if (code == Label1.Caption.get()) {
            RaceTrackInfo(CurrentRace) = Label13.Caption.get();
            TodayPar = line.par;
        }
    };
    if (runTrackTable_) {
        // The Start run's one reading, its lines of each track split once.
        for (const model::TrackLineFields& line : runTrackTable_->matchesOf(code)) take(line);
    } else {
        const model::TrackTable table = ReadTrackTable();
        table.forEachMatch(code, [&](std::string_view line) {
            take(model::trackline::asTracksReads(line));
            return true;
        });
    }

    if (LineTrackSize.empty()) LineTrackSize = "1/2";
    if (TodayTrackSize == "1 1/4") TodayTrackSize = "1.Q";
    if (const std::string_view par = builtInPar(TodayTrackSize); !par.empty()) TodayPar = par;
    // The table's par of the line's track is not used: only its size counts.
    LinePar = "";
    if (LineTrackSize == "1 1/4") LineTrackSize = "1.Q";
    LinePar = builtInPar(LineTrackSize);

    double difference = TodayPar > LinePar ? vb::Val(TodayPar) - vb::Val(LinePar)
                                           : vb::Val(LinePar) - vb::Val(TodayPar);
    if (difference >= 60) difference = 0;
    // A par that is not known (a size with no built-in par, and today's track not the line's)
    // gives no difference: measuring against an empty par would move the figure by a whole
    // par time.
    if (TodayPar.empty() || LinePar.empty()) difference = 0;
    const double figure = vb::CDbl(LQC);
    LQC = vb::CStr(TodayPar < LinePar ? figure - difference : figure + difference);
}

}  // namespace app
