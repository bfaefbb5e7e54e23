#pragma once
// The journal of Record's appends to the two archives, HRA.ini and Stars5.ini (vb's journaled
// appends): a hidden file of the root folder that is there only while Record writes, or after
// a Record that was stopped part-way. Whoever holds the lock on HRA.ini finishes such a
// Record before anything else reads or writes the archives: the start-up, the summary's
// recorded-card check and Record itself. Used by src/results only.

#include <filesystem>
#include <string>
#include <vector>

namespace model {
class Paths;
}

namespace app::results {

// The journal: ".Record.journal" in the root folder, beside the archives.
std::filesystem::path RecordJournalFile(const model::Paths& paths);

// What finishing an interrupted Record has to tell the user, and whether it stays unfinished
// (an archive that cannot be written now; it is finished at a later try).
struct InterruptedRecord {
    std::vector<std::string> messages;
    bool pending = false;
};

// Finishes the Record that the journal shows was stopped part-way, when there is one: each
// archive gets the rest of the card's lines, or neither does. When either archive has changed
// since or cannot be read, both are left as they are and named in a message; a journal that
// names a file other than the two archives, or not both of them, is removed with a message, and
// nothing is appended. The caller holds the lock on HRA.ini.
InterruptedRecord FinishInterruptedRecord(const model::Paths& paths);

}  // namespace app::results
