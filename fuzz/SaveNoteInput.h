#pragma once
// What save_note_fuzz shares with its seeds program: the root folder a note is completed in,
// and the calls into the note's reader and writer, all in one place (the end of this file).
//
// The input is the note ".Save.journal" that a Save keeps in the Race Cards folder while the
// card's two files take their places. For every input the root is laid out afresh: a saved
// card and its past lines, each beside the temporary file that a stopped Save left of it
// (".<name>.part-1-0"), another saved card, and files that no Save touches (the results
// archive with a temporary file of its own, the track table, a card table, and a file beside
// the root folder); then the note.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "WindowInput.h"
#include "model/Paths.h"
#include "vb/Crc32.h"
#include "vb/Files.h"
#include "vb/ReplaceTogether.h"

namespace fuzzsavenote {

struct LaidOutFile {
    std::filesystem::path file;  // relative to the root folder
    std::string_view bytes;
};

// The files of the root before the note is completed.
inline const std::vector<LaidOutFile>& laidOutFiles() {
    static const std::vector<LaidOutFile> files = {
        {"Race Cards/NFLD_20191018.pmd", "\"the race card saved before\"\r\n"},
        {"Race Cards/.NFLD_20191018.pmd.part-1-0", "\"the race card of the stopped Save\"\r\n"},
        {"Archives/NFLD_20191018.pmx", "\"the past lines saved before\"\r\n"},
        {"Archives/.NFLD_20191018.pmx.part-1-0", "\"the past lines of the stopped Save\"\r\n"},
        {"Race Cards/YR_20191019.pmd", "\"another saved card\"\r\n"},
        {"Archives/YR_20191019.pmx", "\"the past lines of another card\"\r\n"},
        {"HRA.ini", " NFLD_20191017 10    3    2    1    0\r\n"},
        {".HRA.ini.part-1-0", " NFLD_20191018 10    4    3    2    1\r\n"},
        {"TrackEditor.ini", "NFLD      NORTHFIELD PARK OH        1/2   35  61  8\r\n"},
        {"TrackMaster ExE Files/RACESHR.DBF", "a card table"},
    };
    return files;
}

// The scratch folder of the process: the root folder, and a file beside it.
inline const std::filesystem::path& scratchFolder() {
    return fuzzwindow::scratchRoot("save-note").root();
}
inline const model::Paths& root() {
    static const model::Paths paths = [] {
        const model::Paths made(scratchFolder() / "root");
        made.ensureFolders();
        return made;
    }();
    return paths;
}

inline std::filesystem::path noteFile(const model::Paths& root) {
    return root.cardFolder(model::CardFolder::RaceCards) / ".Save.journal";
}

// Lays the root out afresh, without a note.
inline void layOut(const model::Paths& root) {
    std::error_code ignored;
    std::filesystem::remove_all(root.root(), ignored);
    root.ensureFolders();
    for (const LaidOutFile& laid : laidOutFiles())
        fuzzwindow::writeFile(root.root() / laid.file, laid.bytes);
    fuzzwindow::writeFile(root.root().parent_path() / "beside the root.txt", "not the program's");
}

// ---------------------------------------------------------------------------------------------
// The calls into the note's reader and writer.

// A file that a note names, as the note's reader gives it (vb::NotedReplacement): the name of
// the temporary file beside it that is to take its place (empty: the file is to be removed, the
// take-back of a card that was not there), and the length and checksum of the bytes the file is
// to hold (or, to be removed, holds); or a kept file (the past lines that a take-back leaves),
// which stays as it is.
using NoteEntry = vb::NotedReplacement;

// The files of a note of `root`, as the start-up reads them; none when it refuses the bytes.
inline std::optional<std::vector<NoteEntry>> readNote(const model::Paths& root,
                                                      std::string_view bytes) {
    return vb::ParseReplacementNote(noteFile(root).parent_path(), bytes);
}

// Whether `bytes` are the ones the note gives its file.
inline bool areNotedBytes(const NoteEntry& entry, std::string_view bytes) {
    return bytes.size() == entry.length && vb::Crc32(bytes) == entry.checksum;
}

// The entry of `file`, laid out with the temporary file `scratch` beside it (empty: the file is
// to be removed): the length and checksum of that temporary file, or, when there is none (a
// file to be removed, or one whose temporary file took its place already), of the file itself.
inline NoteEntry laidOutEntry(const std::filesystem::path& file, const std::string& scratch) {
    std::string bytes;
    if (scratch.empty() ||
        vb::ReadWholeFile(file.parent_path() / scratch, bytes) != vb::FileRead::Read)
        vb::ReadWholeFile(file, bytes);
    return {file, scratch, bytes.size(), vb::Crc32(bytes)};
}

// The entry of `file` kept as it is.
inline NoteEntry keptEntry(const std::filesystem::path& file) {
    return {file, "", 0, 0, true};
}

// The note of `entries` as a Save's writer writes it.
inline std::string noteBytes(const model::Paths& root, const std::vector<NoteEntry>& entries) {
    return vb::ReplacementNoteBytes(noteFile(root).parent_path(), entries);
}

// Completes the note as the start-up does; false when the note stays for a later try.
inline bool completeAsStartUp(app::Form1& w) {
    return w.CompleteInterruptedSave();
}

}  // namespace fuzzsavenote
