#pragma once
// Appends to several files that must grow together (one record kept in two archives), made
// so that a program stopped part-way (killed, or ended by a fault) cannot leave the record in
// some of the files only.
//
// Before the first byte is appended, a journal is put in place whole (written beside its
// place, then renamed into it) and flushed to the disk with its folder: for each file, its
// name, its length before the append and the exact bytes about to be appended. Once every file
// holds its bytes, and they are on the disk, the journal is removed. A journal found later
// belongs to appends that stopped part-way, and CompleteJournaledAppends finishes them
// together: each file whose bytes after its recorded length are the beginning of (or all of)
// its journaled bytes gets the rest. When any file no longer ends as it did (edited or cut
// since), no file is written, and that file is reported.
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

namespace vb {

struct JournaledAppend {
    std::string file;                 // the file's name, in the journal's folder
    std::uintmax_t lengthBefore = 0;  // its length before the append
    std::string bytes;                // what is appended to it
};

// The journal's bytes, and the appends read back from them (none when the bytes are not a
// whole journal).
std::string JournalBytes(const std::vector<JournaledAppend>& appends);
std::optional<std::vector<JournaledAppend>> ParseJournal(std::string_view bytes);

// Puts the journal of `appends` in place whole and on the disk; false when it cannot be
// written, and then no journal is in place.
bool WriteAppendJournal(const std::filesystem::path& journal,
                        const std::vector<JournaledAppend>& appends);
void RemoveAppendJournal(const std::filesystem::path& journal);

struct CompletedAppend {
    enum class Outcome {
        Whole,       // the file held its bytes already
        Completed,   // the rest of its bytes were appended
        Differs,     // the file no longer ends as the journal says: left as it is
        Unfinished,  // it lacks some of its bytes, but another file differs: left as it is
        Failed       // it cannot be read, or the rest could not be written (see reason)
    };
    std::filesystem::path file;
    Outcome outcome = Outcome::Whole;
    std::string reason;  // Failed: why, in a user's words
};

struct JournalCompletion {
    bool found = false;       // a journal was there
    bool readable = true;     // false: it could not be read, or its bytes are not a journal's
    std::string foreignFile;  // a file it may not name: it was removed, nothing was appended
    bool pending = false;     // a file could not be read or completed (and none differs): the
                              // journal stays for a next try
    std::vector<CompletedAppend> files;  // in the journal's order
};

// Finishes the appends of the journal `journal`, when there is one, and removes it unless a
// file could not be read or written now. `files` are the names (in the journal's folder) it
// may name. A journal that cannot be read as one, or that names another file, is removed and
// nothing is appended (it can never be completed safely).
JournalCompletion CompleteJournaledAppends(const std::filesystem::path& journal,
                                           std::span<const std::string> files);

}  // namespace vb
