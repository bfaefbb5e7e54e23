// libFuzzer target of the saved card's readers: the input becomes the race-card file
// "Race Cards/NFLD_20191018.pmd" and its past-line archive "Archives/NFLD_20191018.pmx"
// (RaceCardInput.h), and a fresh main window recalls the card as the user does: File > Recall
// Race Card, a click on the card in the file list. That reads both files value by value
// (CardFileValues), splits each race's label and distance, redraws the race grids and race 1,
// and rebuilds the past-line grids from the archive by the race, post and horse numbers it
// holds. Then every race the recall shows is clicked, with every entry's past lines, and the
// summary scores the selections and results the card holds. A file of any bytes must never
// crash, hang or read out of bounds.
// A file the recall refuses (one cut short) ends the input there.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "RaceCardInput.h"
#include "WindowInput.h"
#include "model/CardLimits.h"
#include "racecard/LineArchiveFile.h"
#include "racecard/RaceCardFile.h"

namespace {

constexpr std::string_view kCardName = "NFLD_20191018.pmd";

// The lines of an empty card's files, by part.
struct Blank {
    std::string card;
    std::string archive;
    std::vector<std::vector<std::string_view>> parts;

    explicit Blank(const model::Paths& paths) {
        fuzzwindow::Window w(paths);
        card = racecard::raceCardBytes(*w);
        archive = racecard::lineArchiveBytes(*w);
        const std::vector<std::string_view> cardLines = fuzzinput::linesOf(card);
        std::size_t at = 0;
        for (std::size_t part = 0; part < 4; ++part) {
            const std::size_t count = fuzzinput::kPartLines[part];
            parts.emplace_back(cardLines.begin() + static_cast<long>(at),
                               cardLines.begin() + static_cast<long>(at + count));
            at += count;
        }
        parts.push_back(fuzzinput::linesOf(archive));
        if (at != cardLines.size() || parts.back().size() != fuzzinput::kPartLines[4])
            __builtin_trap();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const model::Paths& paths = fuzzwindow::scratchRoot("race-card");
    static const Blank blank(paths);
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    const std::vector<std::string_view> parts =
        fuzzwindow::splitParts(input, fuzzinput::kPartSeparator);
    std::string card;
    std::string archive;
    if (parts.size() == 1) {
        card = input;
        archive = blank.archive;
    } else {
        for (std::size_t part = 0; part < 4; ++part)
            card += fuzzinput::completed(part < parts.size() ? parts[part] : std::string_view(),
                                         blank.parts[part]);
        archive =
            fuzzinput::completed(parts.size() > 4 ? parts[4] : std::string_view(), blank.parts[4]);
    }
    fuzzwindow::writeFile(paths.cardFile(model::CardFolder::RaceCards, kCardName), card);
    fuzzwindow::writeFile(paths.cardFile(model::CardFolder::Archives, "NFLD_20191018.pmx"),
                          archive);

    // One window for the process: the recall empties the card, its tables and its grids before
    // it reads, and the summary is left for the main screen, so every input meets the window
    // in the same state (making a window anew would cost more than the recall itself).
    static fuzzwindow::Window w(paths);
    w->Command1.Caption = "";
    w->RecallRaceCard_Click();
    for (int i = 0; i < w->File1.ListCount; ++i)
        if (w->File1.List(i) == kCardName) {
            w->File1.userClick(i);
            break;
        }
    if (w->Command1.Caption != "View Races") return 0;
    for (int race = model::kFirstRace; race <= model::kLastRace; ++race) {
        if (!w->Command2(race).userClick()) continue;
        for (int entry = model::kFirstEntry; entry <= model::kLastEntry; ++entry)
            w->Command9(entry).userClick();
    }
    w->SelectionResults_Click();
    w->MainScreen_Click();
    return 0;
}
