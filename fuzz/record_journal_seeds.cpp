// Writes a starting corpus for record_journal_fuzz into the folder given as the only argument
// (RecordJournalInput.h): the journal that Record writes when it records the card of
// RecordInput.h into the earlier cards' archives, with the archives as a stop at each step
// leaves them (before either grows, inside and after HRA.ini, inside Stars5.ini, after both)
// and as a user may have changed them since (HRA.ini edited, Stars5.ini cut); the journal of
// the card recorded into archives whose last lines are unended, and into no archives at all;
// journals of files that are not archives; and journals that are not read, so that nothing is
// appended: one in the earlier layout, which kept no checksum of the bytes, and one with a byte
// of HRA.ini's line changed since it was written.

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "FileSnapshot.h"
#include "RecordJournalInput.h"
#include "ResultsSeeds.h"
#include "SeedsFolder.h"

namespace {

namespace fs = std::filesystem;
using fuzzrecord::Archives;

struct Recorded {
    std::string journal;  // as it stands before the first archive byte
    Archives after;
};

// Records the card into `before`, keeping the journal that Record put in place.
Recorded record(const model::Paths& paths, const Archives& before) {
    fuzzwindow::writeFile(paths.workFile(fuzzrecord::kResultsArchive), before.results);
    fuzzwindow::writeFile(paths.workFile(fuzzrecord::kStarsArchive), before.stars);
    fuzzwindow::Window w(paths);
    fuzzrecord::scoreCard(*w);
    Recorded recorded;
    w->files().beforeFlush = [&](const fs::path& file) {
        if (recorded.journal.empty() && file.filename() == fuzzrecord::kResultsArchive)
            recorded.journal = fuzzfiles::bytesOf(fuzzjournal::journalFile(paths));
    };
    w->Command8_Click();
    recorded.after = {fuzzfiles::bytesOf(paths.workFile(fuzzrecord::kResultsArchive)),
                      fuzzfiles::bytesOf(paths.workFile(fuzzrecord::kStarsArchive))};
    return recorded;
}

std::string input(const std::string& journal, const Archives& archives) {
    return fuzzwindow::joinParts({journal, archives.results, archives.stars},
                                 fuzzrecord::kFileSeparator);
}

// The journal of `files` as the earlier layout (version 1) wrote it: no checksum of the bytes.
std::string earlierLayout(const std::vector<fuzzjournal::JournaledFile>& files) {
    std::string bytes = "Trotwise journal of appends 1\r\n" + std::to_string(files.size()) + "\r\n";
    for (const fuzzjournal::JournaledFile& file : files)
        bytes += file.name + "\r\n" + std::to_string(file.lengthBefore) + "\r\n" +
                 std::to_string(file.bytes.size()) + "\r\n" + file.bytes + "\r\n";
    return bytes;
}

// `before` and the first half of what `after` adds to it.
std::string halfway(const std::string& before, const std::string& after) {
    return after.substr(0, before.size() + (after.size() - before.size()) / 2);
}

}  // namespace

int main(int argc, char** argv) {
    const fuzzseeds::SeedsFolder folder(argc, argv);
    if (!folder.given()) return fuzzseeds::kUsage;
    const model::Paths& paths =
        fuzzresults::rootWith("record-journal-seeds", fuzzresults::demoResultsOfTheCard());

    const Archives earlier = fuzzrecord::earlierArchives();
    const Recorded card = record(paths, earlier);
    const Archives unended = {earlier.results.substr(0, earlier.results.size() - 2),
                              earlier.stars.substr(0, earlier.stars.size() - 1)};
    const Recorded afterUnended = record(paths, unended);
    const Recorded first = record(paths, {});
    for (const Recorded* recorded : {&card, &afterUnended, &first}) {
        if (recorded->journal.empty()) {
            std::cerr << "record_journal_seeds: Record wrote no journal\n";
            return 1;
        }
    }

    const std::string& journal = card.journal;
    const Archives& after = card.after;
    folder.write("stopped-before-the-archives", journal);
    folder.write("stopped-inside-hra",
                 input(journal, {halfway(earlier.results, after.results), earlier.stars}));
    folder.write("stopped-after-hra", input(journal, {after.results, earlier.stars}));
    folder.write("stopped-inside-stars",
                 input(journal, {after.results, halfway(earlier.stars, after.stars)}));
    folder.write("stopped-after-both", input(journal, after));
    folder.write("hra-edited-since",
                 input(journal, {earlier.results + "EDITED BY HAND\r\n", earlier.stars}));
    folder.write(
        "stars-cut-since",
        input(journal, {earlier.results, earlier.stars.substr(0, earlier.stars.size() / 2)}));
    const auto files = fuzzjournal::readJournal(journal);
    const std::size_t hraLine = files ? journal.find(files->front().bytes) : std::string::npos;
    if (!files || files->front().bytes.empty() || hraLine == std::string::npos) {
        std::cerr << "record_journal_seeds: Record's journal does not read back\n";
        return 1;
    }
    folder.write("earlier-layout", input(earlierLayout(*files), earlier));
    std::string changed = journal;
    changed[hraLine + files->front().bytes.size() / 2] ^= 1;
    folder.write("hra-byte-changed-since", input(changed, earlier));
    folder.write("unended-last-lines", input(afterUnended.journal, unended));
    folder.write("first-record", input(first.journal, {}));
    // A name with two dots, which names no file of the root.
    folder.write("names-a-file-of-two-dots",
                 fuzzjournal::journalBytes({{"HRA..ini", 0, "OTHER CARD\r\n"}}));
    folder.write(
        "names-the-track-table",
        fuzzjournal::journalBytes({{"TrackEditor.ini", fuzzjournal::kTrackTable.size(),
                                    "YR        YONKERS RACEWAY NY        5/8   20  60 08\r\n"}}));
    return 0;
}
