#pragma once
// Files that take their places together (a saved card and its past-line archive), made so
// that a program stopped part-way (killed, or the machine stopped) cannot leave some of them
// new and the others old for longer than until the next completion.
//
// Each new file is first written whole beside its place, as FileSlots writes every file, and
// flushed to the disk, and then the folders that hold the new files' names. Then a note naming
// each file, its temporary file and the new file's length and CRC-32 is put in place whole and
// flushed, each temporary file is renamed over its file, the folders are flushed, and the note
// is removed. A note found later belongs to files whose replacement stopped part-way, and
// CompleteNotedReplacements finishes it (vb/NoteCompletion.h): a temporary file that is the one
// the note names takes its place, and a file whose temporary file is gone must be that new file
// already. When any file is neither (changed since, or gone with its temporary file), no file
// is touched, and the note is removed. So once the note is on the disk the new files are the
// ones that stand, and before it they are not.
//
// When a file cannot take its place after earlier ones took theirs, those get their earlier
// bytes back through a note of their own, which takes the first note's place. That note names
// every file of the first one as well: the refused file and the files after it as files that
// stay as they are, which a completion never touches. So the caller's rule of the files a note
// must name holds for it too.
//
// The caller keeps other writers of the note away while it puts files in place or completes
// a note (by a lock), so a note it finds is never one being written.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vb/Files.h"
#include "vb/NoteCompletion.h"

namespace vb {

// A file and the name of its temporary file beside it, which is to take its place, with the
// length and CRC-32 of that temporary file. An empty `scratch` stands for the file's removal: a
// file that was not there before a replacement that is being taken back; `length` and
// `checksum` are then those of the file to be removed, the one the replacement put in place.
// A `kept` file stays as it is (a note that takes a replacement back names so the files that
// did not take their places): its `scratch` is empty and its `length` and `checksum` 0, and a
// completion never looks at it, renames, removes or flushes it.
struct NotedReplacement {
    std::filesystem::path file;
    std::string scratch;
    std::uintmax_t length = 0;
    std::uint32_t checksum = 0;
    bool kept = false;
    bool operator==(const NotedReplacement&) const = default;
};

// The note's bytes, each file named relative to the note's folder `folder`, and the files
// read back from them (none when the bytes are not a whole note, or name as a temporary file
// one that is not of its file's form). A kept file's temporary file is written "=", which is
// no temporary file's name, with 0 for its length and checksum; a note that gives "=" other
// values is not read.
std::string ReplacementNoteBytes(const std::filesystem::path& folder,
                                 const std::vector<NotedReplacement>& files);
std::optional<std::vector<NotedReplacement>> ParseReplacementNote(
    const std::filesystem::path& folder, std::string_view bytes);

// What putting files in place together came to.
struct PlacedTogether {
    bool inPlace = false;  // every file took its place
    // Not in place: why (one file at least). In place: the folders that could not be flushed to
    // the disk afterwards; the note then stays, for its completion to flush them.
    std::vector<WriteFailure> failures;
};

// Puts the temporary files, written whole and flushed, in their files' places together through
// the note `note` (their lengths and checksums are worked out here; no file is kept), calling
// `seams.beforePutInPlace` before each rename. When a file cannot take its place, the files
// that took theirs get their earlier bytes back (a file that was not there is removed). Every
// temporary file has taken its place or is gone, except in the one case in which even the
// earlier bytes cannot be put back: the note then stays, and its completion puts the new files
// in place.
PlacedTogether PutInPlaceTogether(std::vector<NotedReplacement> files,
                                  const std::filesystem::path& note, const FileSlots& seams);

// Finishes the replacement of the note `note`, when there is one, and removes it unless a file
// could not take its place now. A note that names a file for which `mayReplace` is false, or
// does not name each file that `mustName` gives for the files it names, is removed, and
// nothing is put in place.
NoteCompletion CompleteNotedReplacements(
    const std::filesystem::path& note,
    const std::function<bool(const std::filesystem::path&)>& mayReplace,
    const MustNameFiles& mustName = {});

}  // namespace vb
