#pragma once
// Appends to several files that must grow together (one record kept in two archives), made
// so that a program stopped part-way (killed, or the machine stopped) cannot leave the record
// in some of the files only.
//
// Before the first byte is appended, a journal is put in place whole and on the disk with its
// folder (WriteFileDurably): for each file, its name, its length before the append and the
// exact bytes about to be appended (none for a file that is to stay as it is), with their count
// and CRC-32 (vb/Crc32.h). Once every file holds its bytes, and they are on the disk, the
// journal is removed. A journal found later belongs to appends that stopped part-way, and
// CompleteJournaledAppends finishes them together (vb/NoteCompletion.h): each file whose bytes
// after its recorded length are the beginning of (or all of) its journaled bytes gets the rest.
// When any file no longer ends as it did (edited or cut since), or cannot be read, no file is
// written, and that file is reported. A journal whose bytes for a file do not match their
// CRC-32 (changed on the disk since it was written) is not read: it is removed, and nothing of
// it is appended.
//
// The files and the journal share one folder. The caller keeps other writers away while it
// appends or completes (by a lock), so a journal it finds is never one being written.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vb/NoteCompletion.h"

namespace vb {

struct JournaledAppend {
    std::string file;                 // the file's name, in the journal's folder
    std::uintmax_t lengthBefore = 0;  // its length before the append
    std::string bytes;                // what is appended to it
    bool operator==(const JournaledAppend&) const = default;
};

// The journal's bytes, and the appends read back from them (none when the bytes are not a
// whole journal, or a file's bytes are not those of their count and CRC-32).
std::string JournalBytes(const std::vector<JournaledAppend>& appends);
std::optional<std::vector<JournaledAppend>> ParseJournal(std::string_view bytes);

// Puts the journal of `appends` in place whole and on the disk; false when it cannot be
// written, and then no journal is in place.
bool WriteAppendJournal(const std::filesystem::path& journal,
                        const std::vector<JournaledAppend>& appends);
void RemoveAppendJournal(const std::filesystem::path& journal);

// Finishes the appends of the journal `journal`, when there is one, and removes it unless a
// file could not be written now. `files` are the names (in the journal's folder) it names,
// each of them and no other: a journal that names another file, or lacks one of them, is
// removed and nothing is appended (it is no journal of the appends the caller makes).
NoteCompletion CompleteJournaledAppends(const std::filesystem::path& journal,
                                        std::span<const std::string> files);

}  // namespace vb
