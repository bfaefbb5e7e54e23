// libFuzzer target of the journal that a Record leaves while it appends a card to the two
// archives: the input is the journal ".Record.journal" with HRA.ini and Stars5.ini beside it
// (RecordJournalInput.h). The journal is read as the start-up reads it, written again by
// Record's own writer and read back, then the window completes it as the start-up does. Files
// of any bytes must never crash, hang or read out of bounds, and the completion must:
//   - change no file but the two archives, and those only by appending: each archive it
//     changes ends, from the length the journal gives it, with the bytes the journal gives it;
//     a journal the reader refuses (another layout, bytes that are not those of their
//     checksum) changes no file;
//   - leave the card in both archives or in neither: when it appends, the journal names both
//     archives and each holds its bytes from its length on;
//   - remove the journal (every file of the root can be read and written).
// The journal's own writing must read back as the journal it was written from.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "FileSnapshot.h"
#include "RecordJournalInput.h"

namespace {

namespace fs = std::filesystem;
using fuzzjournal::JournaledFile;

// Whether `bytes` holds the journaled bytes from the journaled length on; `atItsEnd`: and
// nothing after them.
bool holdsItsBytes(const std::string& bytes, const JournaledFile& journaled, bool atItsEnd) {
    if (bytes.size() < journaled.lengthBefore) return false;
    const std::string_view appended = std::string_view(bytes).substr(journaled.lengthBefore);
    return atItsEnd ? appended == journaled.bytes : appended.starts_with(journaled.bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const model::Paths& root = fuzzwindow::scratchRoot("record-journal");
    // Made once, before the first journal: its own start-up finds none.
    static fuzzwindow::Window w(root);

    fuzzjournal::layOut(root, input);
    const fs::path journalName = fuzzjournal::journalFile(root).lexically_relative(root.root());
    const fuzzfiles::Snapshot before = fuzzfiles::snapshot(root.root());
    const std::string journal = before.at(journalName);

    const auto read = fuzzjournal::readJournal(journal);
    if (read && fuzzjournal::readJournal(fuzzjournal::journalBytes(*read)) != read)
        __builtin_trap();

    fuzzjournal::completeAsStartUp(*w);
    const fuzzfiles::Snapshot after = fuzzfiles::snapshot(root.root());
    if (after.contains(journalName)) __builtin_trap();

    const auto journaled = [&](const fs::path& file) -> const JournaledFile* {
        if (!read) return nullptr;
        const auto found = std::find_if(read->begin(), read->end(), [&](const JournaledFile& f) {
            return fs::path(f.name) == file;
        });
        return found == read->end() ? nullptr : &*found;
    };
    const std::set<fs::path> appended = fuzzfiles::changedFiles(before, after, journalName);
    for (const fs::path& file : appended) {
        const JournaledFile* const noted = journaled(file);
        const auto was = before.find(file);
        const auto is = after.find(file);
        const bool archive =
            file == fuzzrecord::kResultsArchive || file == fuzzrecord::kStarsArchive;
        if (!archive || noted == nullptr || is == after.end() ||
            (was != before.end() && !is->second.starts_with(was->second)) ||
            !holdsItsBytes(is->second, *noted, true))
            __builtin_trap();
    }
    if (!appended.empty()) {
        for (const std::string_view archive :
             {fuzzrecord::kResultsArchive, fuzzrecord::kStarsArchive}) {
            const JournaledFile* const noted = journaled(archive);
            const auto is = after.find(archive);
            if (noted == nullptr || is == after.end() || !holdsItsBytes(is->second, *noted, false))
                __builtin_trap();
        }
    }
    return 0;
}
