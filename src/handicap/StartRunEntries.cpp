// The Start run's phases that load the card's people and entries: the driver table (and the
// driver ratings list), the trainer table, the entries, and the heading of race 1's past-line
// grid. All of them run in the run's skip mode: a statement that fails (a driver or trainer
// number outside the tables, a move past the end of a table) is skipped and the next one runs.

#include <cstdint>
#include <optional>
#include <string>

#include "app/Form1.h"
#include "handicap/CardRaces.h"
#include "vb/Error.h"
#include "vb/Format.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app {

namespace {

// A table slot given by a number field (DN, TN): its value, rounded as an index is.
std::int16_t slotOf(std::string_view number) {
    return vb::CInt(vb::Val(number));
}

}  // namespace

void Form1::StartRun_Drivers() {
    // The n-th driver record is driver number n, the number entries and lines carry in DN.
    // The table is read from where it stands (its first record after start-up).
    I = 1;
    while (!Data2.Eof()) {
        vb::skip([&] { DriverName(I) = Text32.Text.get(); });
        vb::skip([&] { DriverUDR(I) = Text61.Text.get(); });
        vb::skip([&] { DriverUDR(I) = vb::Format(vb::Format(DriverUDR(I), ".###"), "@@@@"); });
        // A rating that is not a number fails the test, which counts as passed.
        if (vb::test([&] { return vb::CDbl(DriverUDR(I)) <= 0; }))
            vb::skip([&] { DriverUDR(I) = ".000"; });
        // Cut after the initial of the first name ("SMITH, J"); a name without a comma keeps
        // its first two characters.
        vb::skip(
            [&] { DriverName(I) = vb::Left(DriverName(I), vb::InStr(DriverName(I), ",") + 2); });
        vb::skip([&] { Data2.MoveNext(); });
        I = static_cast<std::int16_t>(I + 1);
    }
    vb::skip([&] { WriteDriverRatingsList(); });
}

void Form1::StartRun_Trainers() {
    I = 1;
    while (!Data7.Eof()) {
        vb::skip([&] { TrainerName(I) = Text71.Text.get(); });
        vb::skip([&] { Data7.MoveNext(); });
        I = static_cast<std::int16_t>(I + 1);
    }
}

void Form1::StartRun_Entries() {
    // The new card's entries are all in the race: no removal of a card before carries over.
    EntryRemoved.erase();
    // Every entry record of a race the run handles is stored under its race index and post
    // (post 99 is entry 0). The others are passed over, and the entries after them still
    // load: the records the run leaves out, the races before the card's first race index
    // (their lines are not on the card) and the races past its last.
    const handicap::CardRaces races = StartRun_CardRaces();
    vb::skip([&] { Data3.MoveFirst(); });
    while (!Data3.Eof()) {
        std::optional<std::int16_t> race;
        if (!StartRun_EntryLeftOut(Data3.currentRecord()))
            vb::skip([&] { race = races.raceOf(vb::Val(Text41.Text)); });
        if (!race) {
            vb::skip([&] { Data3.MoveNext(); });
            continue;
        }
        I = *race;
        std::int16_t e = -1;
        vb::skip([&] {
            const double post = vb::Val(Text40.Text);
            e = post == 99 ? 0 : vb::CInt(post);
        });
        vb::skip([&] { HorseName(I, e) = Text33.Text.get(); });
        vb::skip([&] { MorningLine(I, e) = Text34.Text.get(); });
        vb::skip([&] { ProgramNo(I, e) = Text39.Text.get(); });
        vb::skip([&] { HorsePP(I, e) = Text40.Text.get(); });
        vb::skip([&] { MorningLine(I, e) = vb::Format(MorningLine(I, e), "@@@@"); });
        vb::skip([&] { ProgramNo(I, e) = vb::Format(ProgramNo(I, e), "@@@"); });
        vb::skip([&] { HorsePP(I, e) = vb::Format(HorsePP(I, e), "@@@"); });
        vb::skip([&] { HorseDriverNo(I, e) = slotOf(Text60.Text); });
        vb::skip([&] { HorseTrainer(I, e) = TrainerName(slotOf(Text72.Text)); });
        vb::skip([&] { HorseDriver(I, e) = DriverName(slotOf(Text60.Text)); });
        vb::skip([&] {
            HorseDriverUDR(I, e) =
                vb::Format(vb::Format(DriverUDR(slotOf(Text60.Text)), "#.#00"), "@@@@@");
        });
        vb::skip([&] { Data3.MoveNext(); });
    }
    // The running-line loop starts from the first record, or the first the run keeps.
    vb::skip([&] {
        Data3.MoveFirst();
        while (StartRun_EntryLeftOut(Data3.currentRecord())) Data3.MoveNext();
    });
    I = 1;
}

void Form1::StartRun_FirstHeading() {
    // Race 1's heading reads "RACE 1" also when its label carries a card letter; the other
    // races get theirs as the running-line loop reaches them.
    forms::FlexGrid* grid = nullptr;
    vb::skip([&] { grid = &MSFlexGrid1(1); });
    if (grid) {
        vb::skip([&] { grid->TextMatrix(0, 0) = "RACE 1"; });
        vb::skip([&] { grid->TextMatrix(1, 0) = Text33.Text.get(); });
        vb::skip([&] {
            const std::int16_t driver = slotOf(Text60.Text);
            grid->TextMatrix(2, 0) = DriverName(driver) + "  (" + DriverUDR(driver) + ")";
        });
        vb::skip([&] {
            grid->Row = 3;
            grid->Col = 0;
            grid->CellAlignment = forms::kFlexAlignLeftCenter;
        });
        vb::skip([&] { grid->TextMatrix(3, 0) = Text34.Text.get(); });
    }
    vb::skip([&] { LineDriver(1, 1, 1) = DriverName(slotOf(Text31.Text)); });
}

}  // namespace app
