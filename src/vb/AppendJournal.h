#pragma once
// Appends to several files that must grow together (one record kept in two archives), made
// so that a program stopped part-way (killed, or ended by a fault) cannot leave the record in
// some of the files only.
//
// Before the first byte is appended, a journal is put in place whole (written beside its
// place, then renamed into it): for each file, its name, its length before the append and the
// exact bytes about to be appended. Once every file holds its bytes, the journal is removed.
// A journal found later belongs to appends that stopped part-way, and CompleteJournaledAppends
// finishes them: a file whose bytes after its recorded length are the beginning of (or all
// of) its journaled bytes gets the rest; a file that no longer ends as it did (edited or cut
// since) is left as it is and reported.
//
// The files and the journal share one folder. The caller keeps other writers away while it
// appends or completes (by a lock), so a journal it finds is never one being written.

#include <cstdint>
#include <filesystem>
#include <optional>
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

// Puts the journal of `appends` in place whole; false when it cannot be written, and then no
// journal is in place.
bool WriteAppendJournal(const std::filesystem::path& journal,
                        const std::vector<JournaledAppend>& appends);
void RemoveAppendJournal(const std::filesystem::path& journal);

struct CompletedAppend {
    enum class Outcome {
        Whole,      // the file held its bytes already
        Completed,  // the rest of its bytes were appended
        Differs,    // the file no longer ends as the journal says: left as it is
        Failed      // the rest could not be written (see reason)
    };
    std::filesystem::path file;
    Outcome outcome = Outcome::Whole;
    std::string reason;  // Failed: why, in a user's words
};

struct JournalCompletion {
    bool found = false;    // a journal was there
    bool readable = true;  // false: it could not be read, or its bytes are not a journal's
    bool pending = false;  // a file could not be completed: the journal stays for a next try
    std::vector<CompletedAppend> files;  // in the journal's order
};

// Finishes the appends of the journal `journal`, when there is one, and removes it unless a
// file could not be written. A journal that cannot be read as one is removed (it can never be
// completed).
JournalCompletion CompleteJournaledAppends(const std::filesystem::path& journal);

}  // namespace vb
