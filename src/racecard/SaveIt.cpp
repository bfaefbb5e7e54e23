// Saving the loaded card (Save_It): the shown race's boxes and the race grids go back into the
// model, the card takes its name from the track and date captions, and the race-card file and
// its past-line archive are written.
//
// The two files are saved together or not at all: each is written beside its old file, and
// only when both are whole do they take the old files' places (the file slots do the writing
// beside). A save that fails leaves the card and the past lines saved before as they were, and
// one message names each file that could not be written and why.

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/Form1.h"
#include "model/CardLimits.h"
#include "model/CardName.h"
#include "racecard/LineArchiveFile.h"
#include "racecard/RaceCardFile.h"
#include "racecard/RaceCardLayout.h"
#include "racecard/RaceGridColumns.h"
#include "vb/Error.h"
#include "vb/Files.h"

namespace app {

namespace {

namespace fs = std::filesystem;

constexpr int kRaceCardSlot = 21;
constexpr int kArchiveSlot = 22;
// LineArchive holds rows 0..3000; lines beyond never reached it.
constexpr int kArchiveTableRows = 3000;

struct SavedFile {
    fs::path path;
    int slot;
    std::string bytes;
};

// The bytes of a file as it is now; none when it cannot be read.
std::optional<std::string> earlierBytes(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::string bytes;
    if (vb::ReadWholeFile(path, bytes) != vb::FileRead::Read) return std::nullopt;
    return bytes;
}

// Writes the files together: each beside its old file first, then, when every one is whole,
// each in its old file's place. False when they cannot all be written; every old file is then
// as it was.
bool writeTogether(vb::FileSlots& files, const std::array<SavedFile, 2>& saved) {
    bool whole = true;
    for (const SavedFile& file : saved) {
        vb::skip([&] { files.Close(file.slot); });
        std::error_code ignored;
        fs::create_directories(file.path.parent_path(), ignored);
        // A save of this card that was stopped before its end left its temporary file.
        vb::RemoveStaleScratchFiles(file.path.parent_path(), file.path.filename().string());
        if (!vb::skip([&] {
                files.Open(file.path, vb::OpenMode::Output, file.slot);
                files.PrintPartial(file.slot, file.bytes);
                files.Flush(file.slot);
            }))
            whole = false;
    }
    if (!whole) {
        for (const SavedFile& file : saved) vb::skip([&] { files.Abandon(file.slot); });
        return false;
    }

    // Both are whole on disk; the second takes its place only after the first has. Should it
    // fail to (its folder changed meanwhile), the first file gets its earlier bytes back.
    std::error_code error;
    const bool firstExisted = fs::exists(saved[0].path, error);
    const std::optional<std::string> firstBefore =
        firstExisted ? earlierBytes(saved[0].path) : std::nullopt;
    if (!vb::skip([&] { files.Close(saved[0].slot); })) {
        vb::skip([&] { files.Abandon(saved[1].slot); });
        return false;
    }
    if (vb::skip([&] { files.Close(saved[1].slot); })) return true;
    if (firstBefore) {
        vb::skip([&] {
            files.Open(saved[0].path, vb::OpenMode::Output, saved[0].slot);
            files.PrintPartial(saved[0].slot, *firstBefore);
            files.Close(saved[0].slot);
        });
    } else if (!firstExisted) {
        fs::remove(saved[0].path, error);
    }
    return false;
}

}  // namespace

void Form1::Save_It() {
    SaveItWroteCard = false;
    files().TakeWriteFailures();
    vb::skip([&] { Get_Textbox_Data(); });
    SaveIt_CopyRaceGrids();
    SaveIt_RenameCard();

    const fs::path cardFile = paths().cardFile(model::CardFolder::RaceCards, CardFileName);
    // The archive's name: the card's name up to and including its first "." and "pmx".
    const std::string archiveName = CardFileName.substr(0, CardFileName.find('.')) + ".pmx";
    const fs::path archiveFile = paths().cardFile(model::CardFolder::Archives, archiveName);
    const std::array<SavedFile, 2> saved = {
        SavedFile{cardFile, kRaceCardSlot, racecard::raceCardBytes(*this)},
        SavedFile{archiveFile, kArchiveSlot, racecard::lineArchiveBytes(*this)}};
    if (!writeTogether(files(), saved)) {
        std::vector<vb::WriteFailure> failures = files().TakeWriteFailures();
        if (failures.empty()) failures.push_back({cardFile, "it could not be written"});
        services().dialogs.MsgBox(
            "The race card could not be saved:\n\n" +
                vb::FileSlots::DescribeWriteFailures(failures) +
                "\nThe race card and its past lines saved before are unchanged.",
            forms::kExclamation);
        return;
    }
    SaveItWroteCard = true;

    const int lost = racecard::linesBeyondArchive(*this) +
                     std::max(0, static_cast<int>(RunLineRecordNo) - kArchiveTableRows);
    if (lost > 0) {
        services().dialogs.MsgBox(
            "The past-line archive keeps " + std::to_string(model::kArchiveRows) +
                " past lines: " + std::to_string(lost) +
                (lost == 1 ? " past line of this card was" : " past lines of this card were") +
                " not saved.",
            forms::kExclamation);
    }
}

void Form1::SaveIt_CopyRaceGrids() {
    for (int r = model::kFirstRace; r <= model::kLastRace; ++r) {
        const forms::FlexGrid& grid = MSFlexGrid2(r);
        for (int j = model::kFirstEntry; j <= model::kLastEntry; ++j) {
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
