// Saving the loaded card (Save_It): the shown race's boxes and the race grids go back into the
// model, the card takes its name from the track and date captions, and the race-card file and
// its past-line archive are written.
//
// The two files are saved together or not at all: each is written beside its old file and
// flushed to the disk, and only when both are whole do they take the old files' places, through
// a note of the pair (vb::FileSlots::CloseTogether). A program stopped while they take their
// places leaves the note, and the next start-up (or Save) puts both new files in place, so the
// card is never recalled beside the past lines of another save. The note keeps each new file's
// length and checksum: a note whose files are not the ones it names is removed with a message,
// and no file is touched; so is a note that does not name both a race card and its past lines
// (the note that takes a card back when its past lines cannot follow names them both as well,
// the past lines as a file that stays as it is). A save that fails leaves the card and the past
// lines saved before as they were, and one message names each file that could not be written (or
// flushed to the disk) and why. One window at a time puts a card's files in place: the Save holds a
// lock on the Race Cards folder meanwhile.

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "app/Form1.h"
#include "model/CardLimits.h"
#include "model/CardName.h"
#include "model/Paths.h"
#include "racecard/LineArchiveFile.h"
#include "racecard/RaceCardFile.h"
#include "racecard/RaceCardLayout.h"
#include "racecard/RaceGridColumns.h"
#include "vb/Error.h"
#include "vb/FileLock.h"
#include "vb/Files.h"
#include "vb/NoteCompletion.h"
#include "vb/ReplaceTogether.h"

namespace app {

namespace {

namespace fs = std::filesystem;

constexpr int kRaceCardSlot = 21;
constexpr int kArchiveSlot = 22;
// LineArchive holds rows 0..3000; lines beyond never reached it.
constexpr int kArchiveTableRows = 3000;

// How long a window waits for another to finish saving (a Save holds the lock for a few
// milliseconds, and never while a message waits for the user).
constexpr std::chrono::milliseconds kSavingPatience{2000};

struct SavedFile {
    fs::path path;
    int slot;
    std::string bytes;
};

// The note of a Save's two files while they take their places: a hidden file of the Race
// Cards folder, there only while a Save puts them in place, or after a Save stopped then.
fs::path saveNoteOf(const model::Paths& paths) {
    return paths.cardFolder(model::CardFolder::RaceCards) / ".Save.journal";
}

// What finishing a stopped Save has to tell the user, and whether its note stays (a file that
// cannot take its place now; it is put in place at a later try).
struct InterruptedSave {
    std::vector<std::string> messages;
    bool pending = false;
};

// The words of the messages of a Save stopped part-way.
const vb::NoteWords kSaveNoteWords = {
    "Saving a race card and its past lines was stopped part-way (the program ended while it put "
    "them in place).",
    "names a file outside the Race Cards and Archives folders",
    "the bytes the save wrote",
    "Recall the card saved last, check its past lines and save it again.",
    "These files cannot take their places now",
    "They take their places when the program next starts or a card is saved."};

// The files that a Save replaces together with the files `named`: the past lines of each race
// card (in `cards`), and the race card of each past lines (in `archives`). A file named that
// differs from one of them in the case of its letters alone stands for it, as the Save wrote
// over the file the folder held under any case.
std::vector<fs::path> savedTogetherWith(const std::vector<fs::path>& named, const fs::path& cards,
                                        const fs::path& archives) {
    std::vector<fs::path> partners;
    for (const fs::path& file : named) {
        const std::string name = file.filename().string();
        const bool card = file.parent_path() == cards;
        if (!card && file.parent_path() != archives) continue;
        const fs::path folder = card ? archives : cards;
        const std::string partner =
            card ? model::pastLinesFileName(name) : model::raceCardFileName(name);
        const auto same = std::find_if(named.begin(), named.end(), [&](const fs::path& other) {
            return other.parent_path() == folder &&
                   model::Paths::namesOneFile(other.filename().string(), partner);
        });
        partners.push_back(same != named.end() ? *same : folder / partner);
    }
    return partners;
}

// Finishes the Save that the note shows was stopped part-way, when there is one: each of its
// files takes its place. A note that names a file outside the Race Cards and Archives folders,
// that does not name the past lines of each race card it names and the race card of each past
// lines, or that names a file that is not as the Save left it, is removed with a message, and
// no file is touched. The caller holds the lock on the Race Cards folder.
InterruptedSave finishInterruptedSave(const model::Paths& paths) {
    const fs::path note = saveNoteOf(paths);
    const fs::path cards = paths.cardFolder(model::CardFolder::RaceCards).lexically_normal();
    const fs::path archives = paths.cardFolder(model::CardFolder::Archives).lexically_normal();
    const vb::NoteCompletion completion = vb::CompleteNotedReplacements(
        note,
        [&](const fs::path& file) {
            return file.parent_path() == cards || file.parent_path() == archives;
        },
        [&](const std::vector<fs::path>& named) {
            return savedTogetherWith(named, cards, archives);
        });
    InterruptedSave finished{vb::DescribeNoteCompletion(completion, note, kSaveNoteWords),
                             completion.pending};
    if (completion.found && finished.messages.empty())
        std::cerr << "trotwise: completed a save of a race card that was stopped part-way\n";
    return finished;
}

// Writes the files together: each beside its old file first, then, when both are whole on the
// disk, both in their old files' places through the note `note`. False when they cannot both
// be written; every old file is then as it was.
bool writeTogether(vb::FileSlots& files, const std::array<SavedFile, 2>& saved,
                   const fs::path& note) {
    bool whole = true;
    for (const SavedFile& file : saved) {
        vb::skip([&] { files.Close(file.slot); });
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
    const int slots[] = {saved[0].slot, saved[1].slot};
    return vb::skip([&] { files.CloseTogether(slots, note); });
}

}  // namespace

void Form1::Save_It() {
    SaveItWroteCard = false;
    files().TakeWriteFailures();
    vb::skip([&] { Get_Textbox_Data(); });
    SaveIt_CopyRaceGrids();
    SaveIt_RenameCard();

    const fs::path cardFile = paths().cardFile(model::CardFolder::RaceCards, CardFileName);
    const fs::path archiveFile =
        paths().cardFile(model::CardFolder::Archives, model::pastLinesFileName(CardFileName));
    const std::array<SavedFile, 2> saved = {
        SavedFile{cardFile, kRaceCardSlot, racecard::raceCardBytes(*this)},
        SavedFile{archiveFile, kArchiveSlot, racecard::lineArchiveBytes(*this)}};
    for (const SavedFile& file : saved) {
        std::error_code ignored;
        fs::create_directories(file.path.parent_path(), ignored);
    }

    // The lock is held only while the files are written, never while a message waits.
    std::vector<std::string> messages;
    {
        const fs::path note = saveNoteOf(paths());
        const vb::FileLock lock(note.parent_path(), kSavingPatience, vb::FileLock::On::Folder);
        if (lock.state() == vb::FileLock::State::InUse) {
            messages.push_back(
                "Another Trotwise window is saving a race card.\n\nNothing was saved; press "
                "Save again in a moment.");
        } else {
            InterruptedSave earlier = finishInterruptedSave(paths());
            messages = std::move(earlier.messages);
            if (earlier.pending) {
                // Its note stays, and the note of this save would take its place.
                messages.push_back("The race card " + CardFileName +
                                   " was not saved: the files of an earlier save must take their "
                                   "places first.");
            } else if (writeTogether(files(), saved, note)) {
                SaveItWroteCard = true;
                // In place, but a folder could not be flushed to the disk: its note stays.
                const std::vector<vb::WriteFailure> unsettled = files().TakeWriteFailures();
                if (!unsettled.empty())
                    messages.push_back("The race card " + CardFileName +
                                       " was saved, but the disk could not confirm it:\n\n" +
                                       vb::FileSlots::DescribeWriteFailures(unsettled) +
                                       "\nIt is checked again when the program next starts or a "
                                       "card is saved.");
            } else {
                std::vector<vb::WriteFailure> failures = files().TakeWriteFailures();
                if (failures.empty()) failures.push_back({cardFile, "it could not be written"});
                messages.push_back("The race card could not be saved:\n\n" +
                                   vb::FileSlots::DescribeWriteFailures(failures) +
                                   "\nThe race card and its past lines saved before are "
                                   "unchanged.");
            }
        }
    }
    for (const std::string& message : messages)
        services().dialogs.MsgBox(message, forms::kExclamation);
    if (!SaveItWroteCard) return;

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

bool Form1::CompleteInterruptedSave() {
    const fs::path note = saveNoteOf(paths());
    // Nothing to do, and no lock to take, when no Save was stopped part-way.
    std::error_code error;
    if (!fs::exists(note, error)) return true;
    InterruptedSave finished;
    {
        // A window that holds the lock now is saving, and removes its own note.
        const vb::FileLock lock(note.parent_path(), kSavingPatience, vb::FileLock::On::Folder);
        if (lock.state() == vb::FileLock::State::InUse) return false;
        finished = finishInterruptedSave(paths());
    }
    for (const std::string& message : finished.messages)
        services().dialogs.MsgBox(message, forms::kExclamation);
    return !finished.pending;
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
    if (base.front() == '_' || base.back() == '_') base = model::cardFileBase(CardFileName);
    CardFileName = base + ".pmd";
}

}  // namespace app
