#pragma once
// Files that take their places together (a saved card and its past-line archive), made so
// that a program stopped part-way (killed, or the machine stopped) cannot leave some of them
// new and the others old for longer than until the next completion.
//
// Each new file is first written whole beside its place, as FileSlots writes every file, and
// flushed to the disk. Then a note naming each file and its temporary file is put in place
// whole and flushed, each temporary file is renamed over its file, the folders are flushed,
// and the note is removed. A note found later belongs to files whose replacement stopped
// part-way, and CompleteNotedReplacements finishes it: every temporary file still there takes
// its place (one that is gone took it already). So once the note is on the disk the new
// files are the ones that stand, and before it they are not.
//
// The caller keeps other writers of the note away while it puts files in place or completes
// a note (by a lock), so a note it finds is never one being written.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vb/Files.h"

namespace vb {

// A file and the name of its temporary file beside it, which is to take its place. An empty
// `scratch` stands for the file's removal: a file that was not there before a replacement
// that is being taken back.
struct NotedReplacement {
    std::filesystem::path file;
    std::string scratch;
};

// The note's bytes, each file named relative to the note's folder `folder`, and the files
// read back from them (none when the bytes are not a whole note, or name as a temporary file
// one that is not of its file's form).
std::string ReplacementNoteBytes(const std::filesystem::path& folder,
                                 const std::vector<NotedReplacement>& files);
std::optional<std::vector<NotedReplacement>> ParseReplacementNote(
    const std::filesystem::path& folder, std::string_view bytes);

// Puts the temporary files, written whole and flushed, in their files' places together through
// the note `note`, calling `seams.beforePutInPlace` before each rename. When a file cannot
// take its place, the files that took theirs get their earlier bytes back (a file that was
// not there is removed), and the failures are returned; none when every file is in place.
// Every temporary file has taken its place or is gone, except in the one case in which even
// the earlier bytes cannot be put back: the note then stays, and its completion puts the new
// files in place.
std::vector<WriteFailure> PutInPlaceTogether(const std::vector<NotedReplacement>& files,
                                             const std::filesystem::path& note,
                                             const FileSlots& seams);

struct NoteCompletion {
    bool found = false;    // a note was there
    bool readable = true;  // false: it could not be read, was not a note, or named a file it may
                           // not replace; it was removed, and nothing was put in place
    bool pending = false;  // a file could not take its place now: the note stays for a next try
    std::vector<WriteFailure> failures;  // the files that could not take their places, and why
};

// Finishes the replacement of the note `note`, when there is one, and removes it unless a file
// could not take its place now. A note that names a file for which `mayReplace` is false is
// removed, and nothing is put in place.
NoteCompletion CompleteNotedReplacements(
    const std::filesystem::path& note,
    const std::function<bool(const std::filesystem::path&)>& mayReplace);

}  // namespace vb
