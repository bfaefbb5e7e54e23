// Saving the loaded card (Save_It): the shown race's boxes and the race grids go back into the
// model, the card takes its name from the track and date captions, and the race-card file and
// then the past-line archive are written.
//
// Each file is written beside the old one and takes its place only once it is whole (the file
// slots do that), so a save that fails leaves the card saved before as it was, and a message
// names the file. When the race-card file cannot be written the archive is not touched either,
// so the two files on disk still belong together.

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/Form1.h"
#include "model/CardName.h"
#include "racecard/LineArchiveFile.h"
#include "racecard/RaceCardFile.h"
#include "racecard/RaceCardLayout.h"
#include "racecard/RaceGridColumns.h"
#include "vb/Error.h"

namespace app {

namespace {

constexpr int kRaceCardSlot = 21;
constexpr int kArchiveSlot = 22;
// LineArchive holds rows 0..3000; lines beyond never reached it.
constexpr int kArchiveTableRows = 3000;

// Writes `bytes` as the file `path` through file slot `slot`; false when it cannot (the old
// file is then kept).
bool writeWhole(vb::FileSlots& files, const std::filesystem::path& path, int slot,
                const std::string& bytes) {
    vb::skip([&] { files.Close(slot); });
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    const bool written = vb::skip([&] {
        files.Open(path, vb::OpenMode::Output, slot);
        files.PrintPartial(slot, bytes);
        files.Close(slot);
    });
    if (!written) vb::skip([&] { files.Close(slot); });
    return written;
}

std::string notSaved(const std::string& what, const std::filesystem::path& path) {
    return what + " could not be saved to\n" + path.string() +
           "\n\nThe file saved there before is unchanged.";
}

}  // namespace

void Form1::Save_It() {
    SaveItWroteCard = false;
    vb::skip([&] { Get_Textbox_Data(); });
    SaveIt_CopyRaceGrids();
    SaveIt_RenameCard();

    const std::filesystem::path cardFile =
        paths().cardFile(model::CardFolder::RaceCards, CardFileName);
    if (!writeWhole(files(), cardFile, kRaceCardSlot, racecard::raceCardBytes(*this))) {
        services().dialogs.MsgBox(notSaved("The race card", cardFile), forms::kExclamation);
        return;
    }
    SaveItWroteCard = true;

    // The archive's name: the card's name up to and including its first "." and "pmx".
    const std::string archiveName = CardFileName.substr(0, CardFileName.find('.')) + ".pmx";
    const std::filesystem::path archiveFile =
        paths().cardFile(model::CardFolder::Archives, archiveName);
    if (!writeWhole(files(), archiveFile, kArchiveSlot, racecard::lineArchiveBytes(*this))) {
        services().dialogs.MsgBox(notSaved("The past lines of the race card", archiveFile),
                                  forms::kExclamation);
        return;
    }

    const int lost = racecard::linesBeyondArchive(*this) +
                     std::max(0, static_cast<int>(RunLineRecordNo) - kArchiveTableRows);
    if (lost > 0) {
        services().dialogs.MsgBox(
            "The past-line archive keeps " + std::to_string(racecard::kArchiveRows) +
                " past lines: " + std::to_string(lost) +
                (lost == 1 ? " past line of this card was" : " past lines of this card were") +
                " not saved.",
            forms::kExclamation);
    }
}

void Form1::SaveIt_CopyRaceGrids() {
    for (int r = 1; r <= racecard::kCardRaces; ++r) {
        const forms::FlexGrid& grid = MSFlexGrid2(r);
        for (int j = 1; j <= racecard::kCardEntries; ++j) {
            // Only the rows that hold an entry: the fields of an empty slot stay as they are.
            if (HorseName(r, j) == "") continue;
            for (const racecard::ChosenLineColumn& cell : racecard::kChosenLineColumns)
                (this->*cell.field)(r, j) = grid.TextMatrix(j, cell.column);
            PowerRating(r, j) = grid.TextMatrix(j, racecard::kPowerRatingColumn);
        }
    }
}

void Form1::SaveIt_RenameCard() {
    // The card is named as the Start run names it, from the track and date on the screen. A
    // caption without a track or a date would give a name that belongs to no card: the card
    // then keeps its own base name.
    std::string base = model::cardBaseName(Label1.Caption.get(), Label8.Caption.get());
    if (base.front() == '_' || base.back() == '_')
        base = CardFileName.substr(0, CardFileName.find('.'));
    CardFileName = base + ".pmd";
}

}  // namespace app
