#pragma once
// What record_journal_fuzz shares with its seeds program: the input's files, and the calls
// into the journal's reader and writer, all in one place (the end of this file).
//
// The input is the journal ".Record.journal" of the root folder, then, after the separator of
// RecordInput.h, HRA.ini, then Stars5.ini, as a Record stopped part-way left them. An archive
// the input does not give holds the earlier cards of fuzzrecord::earlierArchives(). Beside
// them lies the track table, which no journal may change.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "RecordInput.h"
#include "WindowInput.h"
#include "model/Paths.h"
#include "vb/AppendJournal.h"

namespace fuzzjournal {

inline constexpr std::string_view kTrackTable =
    "NFLD      NORTHFIELD PARK OH        1/2   35  61  8\r\n";

inline std::filesystem::path journalFile(const model::Paths& root) {
    return root.workFile(".Record.journal");
}

// The root folder, holding the journal, the archives and the track table of `input`.
inline void layOut(const model::Paths& root, std::string_view input) {
    const std::vector<std::string_view> parts =
        fuzzwindow::splitParts(input, fuzzrecord::kFileSeparator);
    const fuzzrecord::Archives earlier = fuzzrecord::earlierArchives();
    fuzzwindow::writeFile(journalFile(root), parts[0]);
    fuzzwindow::writeFile(root.workFile(fuzzrecord::kResultsArchive),
                          parts.size() > 1 ? parts[1] : std::string_view(earlier.results));
    fuzzwindow::writeFile(root.workFile(fuzzrecord::kStarsArchive),
                          parts.size() > 2 ? parts[2] : std::string_view(earlier.stars));
    fuzzwindow::writeFile(root.workFile("TrackEditor.ini"), kTrackTable);
}

// ---------------------------------------------------------------------------------------------
// The calls into the journal's reader and writer.

// What a journal holds for one file: its name in the root folder, its length before the
// append and the bytes appended to it.
struct JournaledFile {
    std::string name;
    std::uintmax_t lengthBefore = 0;
    std::string bytes;
    bool operator==(const JournaledFile&) const = default;
};

// The files of a journal, as the start-up reads them; none when it refuses the bytes.
inline std::optional<std::vector<JournaledFile>> readJournal(std::string_view bytes) {
    const auto read = vb::ParseJournal(bytes);
    if (!read) return std::nullopt;
    std::vector<JournaledFile> files;
    for (const vb::JournaledAppend& append : *read)
        files.push_back({append.file, append.lengthBefore, append.bytes});
    return files;
}

// The journal that Record writes for `files`.
inline std::string journalBytes(const std::vector<JournaledFile>& files) {
    std::vector<vb::JournaledAppend> appends;
    for (const JournaledFile& file : files)
        appends.push_back({file.name, file.lengthBefore, file.bytes});
    return vb::JournalBytes(appends);
}

// Completes the journal as the start-up does.
inline void completeAsStartUp(app::Form1& w) {
    w.CompleteInterruptedRecord();
}

}  // namespace fuzzjournal
