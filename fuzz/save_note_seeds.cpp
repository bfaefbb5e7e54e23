// Writes a starting corpus for save_note_fuzz into the folder given as the only argument: the
// notes that a Save's writer writes for the files of the target's root (SaveNoteInput.h): the
// card and its past lines, a new card's past lines taken back, a new card taken back, the card
// taken back beside its past lines kept as they are, the same with the past lines named in
// another case, the card alone, the past lines alone, the card beside the past lines of another
// card, temporary files that took their places already, a note of a file that no Save replaces,
// another card taken back, a name that holds a NUL byte;
// and the note that a Save of a card of the card builder writes, as it stands on the disk while
// the files take their places.

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "FileSnapshot.h"
#include "SaveNoteInput.h"
#include "SeedsFolder.h"
#include "WindowInput.h"
#include "fixtures/CardBuilder.h"
#include "fixtures/TrackTable.h"

namespace {

namespace fs = std::filesystem;
using std::string_literals::operator""s;

// The note on the disk when the first file of a Save of a small card takes its place.
std::string noteOfASave(const fs::path& work) {
    const model::Paths paths(work);
    paths.ensureFolders();
    fixtures::CardBuilder::typical({.races = 1, .entries = 2, .lines = 1})
        .writeTo(paths.cardFolder(model::CardFolder::TrackMasterFiles));
    fixtures::TrackTable()
        .add({.code = "NFLD", .description = "NORTHFIELD PARK OH", .size = "1/2"})
        .writeTo(work);
    fuzzwindow::Window w(paths);
    w->Command1_Click();
    std::string note;
    w->files().beforePutInPlace = [&](const fs::path&) {
        if (note.empty()) note = fuzzfiles::bytesOf(fuzzsavenote::noteFile(paths));
    };
    w->Save_It();
    return note;
}

}  // namespace

int main(int argc, char** argv) {
    const fuzzseeds::SeedsFolder folder(argc, argv);
    if (!folder.given()) return fuzzseeds::kUsage;
    const model::Paths& root = fuzzsavenote::root();
    fuzzsavenote::layOut(root);
    const fs::path cards = root.cardFolder(model::CardFolder::RaceCards);
    const fs::path archives = root.cardFolder(model::CardFolder::Archives);
    const fs::path card = cards / "NFLD_20191018.pmd";
    const fs::path pastLines = archives / "NFLD_20191018.pmx";
    const std::string cardScratch = ".NFLD_20191018.pmd.part-1-0";
    const std::string pastLinesScratch = ".NFLD_20191018.pmx.part-1-0";
    // Each file's temporary file, "" for its removal, or none: the file is kept as it is.
    const std::optional<std::string> kept;

    const struct {
        const char* name;
        std::vector<std::pair<fs::path, std::optional<std::string>>> files;
    } notes[] = {
        {"card-and-past-lines", {{card, cardScratch}, {pastLines, pastLinesScratch}}},
        {"past-lines-of-a-new-card-taken-back", {{card, cardScratch}, {pastLines, ""}}},
        {"new-card-taken-back", {{card, ""}, {pastLines, ""}}},
        {"card-taken-back-past-lines-kept", {{card, cardScratch}, {pastLines, kept}}},
        // The past lines stand for their file whatever the case of the letters of their name.
        {"card-taken-back-past-lines-kept-in-another-case",
         {{card, cardScratch}, {archives / "nfld_20191018.PMX", kept}}},
        {"card-alone", {{card, cardScratch}}},
        {"past-lines-alone", {{pastLines, pastLinesScratch}}},
        {"card-and-past-lines-of-another-card",
         {{card, cardScratch}, {archives / "YR_20191019.pmx", ""}}},
        {"in-place-already",
         {{card, ".NFLD_20191018.pmd.part-2-0"}, {pastLines, ".NFLD_20191018.pmx.part-2-0"}}},
        {"results-archive", {{root.workFile("HRA.ini"), ".HRA.ini.part-1-0"}}},
        {"another-card-taken-back", {{cards / "YR_20191019.pmd", ""}}},
        // A name that the system would read as the past lines' own.
        {"name-holding-a-nul-byte", {{archives / "NFLD_20191018.pmx\0.old"s, ""}}},
    };
    for (const auto& note : notes) {
        std::vector<fuzzsavenote::NoteEntry> entries;
        for (const auto& [file, scratch] : note.files)
            entries.push_back(scratch ? fuzzsavenote::laidOutEntry(file, *scratch)
                                      : fuzzsavenote::keptEntry(file));
        folder.write(note.name, fuzzsavenote::noteBytes(root, entries));
    }

    const fs::path work =
        fs::temp_directory_path() / ("trotwise-save-note-seeds-" + std::to_string(::getpid()));
    std::error_code ignored;
    fs::remove_all(work, ignored);
    const std::string saved = noteOfASave(work);
    fs::remove_all(work, ignored);
    if (saved.empty()) {
        std::cerr << "save_note_seeds: the Save wrote no note\n";
        return 1;
    }
    folder.write("what-a-save-writes", saved);
    return 0;
}
