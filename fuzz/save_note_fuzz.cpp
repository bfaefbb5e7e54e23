// libFuzzer target of the note that a Save leaves while the race card and its past lines take
// their places: the input is the note ".Save.journal" of the Race Cards folder, laid beside
// the files of a stopped Save (SaveNoteInput.h). The note is read as the start-up reads it,
// written again by the Save's own writer and read back, then the window completes it as the
// start-up does. A note of any bytes must never crash, hang or read out of bounds, and its
// completion must:
//   - change no file that the note does not name (nor the temporary file of one it names),
//     nor one that it keeps as it is, and no file outside the Race Cards and Archives
//     folders: a note the start-up refuses changes nothing;
//   - only move files into place or remove them: every file it leaves holds bytes that a file
//     held before;
//   - put every file in place or none: once it changes a file, each file the note names holds
//     the bytes the note gives it, or is gone when the note removes it;
//   - change no file of a note that splits a race card from its past lines: once it changes a
//     file, the note names, beside each file of the Race Cards folder it names, that card's past
//     lines in the Archives folder (model::pastLinesFileName), and beside each file of the
//     Archives folder, the race card of those past lines (model::raceCardFileName), the names
//     matched whatever the case of their letters, kept files included;
//   - remove the note, unless it reports that the note stays for a later try.
// The note's own writing must read back as the note it was written from.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "FileSnapshot.h"
#include "SaveNoteInput.h"
#include "model/CardName.h"
#include "model/Paths.h"

namespace {

namespace fs = std::filesystem;

// The files a note names and their temporary files, relative to the scratch folder: those that
// its completion may change (not the files it keeps as they are).
std::set<fs::path> namedFiles(const std::vector<fuzzsavenote::NoteEntry>& files) {
    const fs::path& scratch = fuzzsavenote::scratchFolder();
    std::set<fs::path> named;
    for (const fuzzsavenote::NoteEntry& noted : files) {
        if (noted.kept) continue;
        named.insert(noted.file.lexically_relative(scratch));
        if (!noted.scratch.empty())
            named.insert((noted.file.parent_path() / noted.scratch).lexically_relative(scratch));
    }
    return named;
}

// The root's Race Cards and Archives folders, relative to the scratch folder: the only folders
// whose files a Save replaces.
const fs::path kRaceCards = "root/Race Cards";
const fs::path kArchives = "root/Archives";

// Whether a file (relative to the scratch folder) lies in the root's Race Cards or Archives
// folder.
bool inCardFolders(const fs::path& file) {
    const fs::path folder = file.parent_path();
    return folder == kRaceCards || folder == kArchives;
}

// Whether the note's files keep each race card with its past lines: beside every file of the
// Race Cards folder, the note names its past lines in the Archives folder, and beside every file
// of the Archives folder, their race card in the Race Cards folder. A Save writes the two
// together, over the file the folder holds under any case of its letters, so a name stands for
// the file whatever its case.
bool namesEachCardWithItsPastLines(const std::vector<fuzzsavenote::NoteEntry>& files) {
    const fs::path& scratch = fuzzsavenote::scratchFolder();
    const auto names = [&](const fs::path& folder, const std::string& name) {
        return std::any_of(files.begin(), files.end(), [&](const fuzzsavenote::NoteEntry& noted) {
            const fs::path file = noted.file.lexically_relative(scratch);
            return file.parent_path() == folder &&
                   model::Paths::namesOneFile(file.filename().string(), name);
        });
    };
    for (const fuzzsavenote::NoteEntry& noted : files) {
        const fs::path file = noted.file.lexically_relative(scratch);
        const std::string name = file.filename().string();
        if (file.parent_path() == kRaceCards && !names(kArchives, model::pastLinesFileName(name)))
            return false;
        if (file.parent_path() == kArchives && !names(kRaceCards, model::raceCardFileName(name)))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view note(reinterpret_cast<const char*>(data), size);
    const model::Paths& root = fuzzsavenote::root();
    // Made once, before the first note: its own start-up finds none.
    static fuzzwindow::Window w(root);

    fuzzsavenote::layOut(root);
    fuzzwindow::writeFile(fuzzsavenote::noteFile(root), note);
    const fs::path& scratch = fuzzsavenote::scratchFolder();
    const fs::path noteName = fuzzsavenote::noteFile(root).lexically_relative(scratch);
    const fuzzfiles::Snapshot before = fuzzfiles::snapshot(scratch);

    const auto read = fuzzsavenote::readNote(root, note);
    if (read && fuzzsavenote::readNote(root, fuzzsavenote::noteBytes(root, *read)) != read)
        __builtin_trap();
    const std::set<fs::path> named = read ? namedFiles(*read) : std::set<fs::path>();

    const bool settled = fuzzsavenote::completeAsStartUp(*w);
    const fuzzfiles::Snapshot after = fuzzfiles::snapshot(scratch);

    if (settled == after.contains(noteName)) __builtin_trap();
    const std::set<fs::path> changed = fuzzfiles::changedFiles(before, after, noteName);
    for (const fs::path& file : changed)
        if (!named.contains(file) || !inCardFolders(file)) __builtin_trap();
    if (!changed.empty()) {
        if (!namesEachCardWithItsPastLines(*read)) __builtin_trap();
        // Every file is as the note makes it: the noted bytes, or removed (a kept file is
        // unchanged, as every file that `named` lacks).
        for (const fuzzsavenote::NoteEntry& entry : *read) {
            if (entry.kept) continue;
            const auto is = after.find(entry.file.lexically_relative(scratch));
            const bool asNoted =
                entry.scratch.empty()
                    ? is == after.end()
                    : is != after.end() && fuzzsavenote::areNotedBytes(entry, is->second);
            if (!asNoted) __builtin_trap();
        }
    }
    for (const auto& left : after) {
        if (left.first == noteName) continue;
        const bool heldBefore = std::any_of(before.begin(), before.end(), [&](const auto& was) {
            return was.first != noteName && was.second == left.second;
        });
        if (!heldBefore) __builtin_trap();
    }
    return 0;
}
