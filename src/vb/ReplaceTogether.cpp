#include "vb/ReplaceTogether.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "vb/Crc32.h"
#include "vb/NoteFormat.h"

namespace vb {

namespace {

namespace fs = std::filesystem;
using Outcome = NotedFile::Outcome;

// The note's first line: what the file is, and the layout's version. Version 1 kept no length
// or checksum: a note of that version is not read, since its files cannot be told from others.
constexpr std::string_view kNoteHeader = "Trotwise note of files put in place together 2";
// The temporary file line of a kept file: no temporary file's name is "=", nor is a removal's.
constexpr std::string_view kKeptMark = "=";

NotedReplacement keptAsItIs(const fs::path& file) {
    return {file, "", 0, 0, true};
}

fs::path scratchOf(const NotedReplacement& replacement) {
    return replacement.file.parent_path() / replacement.scratch;
}

void removeFile(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
}

void removeScratches(const std::vector<NotedReplacement>& files, std::size_t from = 0) {
    for (std::size_t k = from; k < files.size(); ++k)
        if (!files[k].scratch.empty()) removeFile(scratchOf(files[k]));
}

// Whether a file on the disk is the one a note names by its length and checksum.
enum class Match { Same, Other, Missing, Unreadable };

Match matchOf(const fs::path& file, const NotedReplacement& noted) {
    std::error_code error;
    if (!fs::exists(file, error)) return error ? Match::Unreadable : Match::Missing;
    std::string bytes;
    if (ReadWholeFile(file, bytes) != FileRead::Read) return Match::Unreadable;
    return bytes.size() == noted.length && Crc32(bytes) == noted.checksum ? Match::Same
                                                                          : Match::Other;
}

// Puts one file in its place: its temporary file renamed over it, or the file removed; a kept
// file stays as it is. The system's error number, 0 when done.
int putInPlace(const NotedReplacement& replacement) {
    if (replacement.kept) return 0;
    if (replacement.scratch.empty()) {
        if (::unlink(replacement.file.c_str()) == 0 || errno == ENOENT) return 0;
        return errno;
    }
    const fs::path scratch = scratchOf(replacement);
    return ::rename(scratch.c_str(), replacement.file.c_str()) == 0 ? 0 : errno;
}

// The first file that could not take its place, and the system's error number.
struct Refused {
    std::size_t index;
    int error;
};

// Puts the files in their places in order, stopping at the first that cannot take its place.
// A kept file is passed over.
std::optional<Refused> putEachInPlace(const std::vector<NotedReplacement>& files,
                                      const FileSlots& seams) {
    for (std::size_t k = 0; k < files.size(); ++k) {
        if (files[k].kept) continue;
        if (seams.beforePutInPlace) seams.beforePutInPlace(files[k].file);
        if (const int error = putInPlace(files[k])) return Refused{k, error};
    }
    return std::nullopt;
}

// The folders that hold the files (each once), or only those of the files that have a
// temporary file. A kept file's folder is not one of them: nothing in it changes.
std::vector<fs::path> foldersOf(const std::vector<NotedReplacement>& files, bool scratchesOnly) {
    std::vector<fs::path> folders;
    for (const NotedReplacement& file : files) {
        if (file.kept || (scratchesOnly && file.scratch.empty())) continue;
        if (std::find(folders.begin(), folders.end(), file.file.parent_path()) == folders.end())
            folders.push_back(file.file.parent_path());
    }
    return folders;
}

// Waits until the folders hold the names in them on the disk; the folders that could not.
std::vector<WriteFailure> syncFolders(const std::vector<fs::path>& folders) {
    std::vector<WriteFailure> failures;
    for (const fs::path& folder : folders)
        if (const int error = SyncFolder(folder))
            failures.push_back({folder, FailureReason(error)});
    return failures;
}

// Puts the note of `files` in place whole and on the disk, once the names of their temporary
// files are on the disk: a note must never name a temporary file that a power failure could
// take away. Why it could not be, none when it is.
std::optional<WriteFailure> writeNote(const std::vector<NotedReplacement>& files,
                                      const fs::path& note) {
    const std::vector<WriteFailure> unsynced = syncFolders(foldersOf(files, true));
    if (!unsynced.empty()) return unsynced.front();
    if (auto reason = WriteFileDurably(note, ReplacementNoteBytes(note.parent_path(), files)))
        return WriteFailure{note, *reason};
    return std::nullopt;
}

// Removes the note once the folders hold the new names on the disk: until then a power failure
// may undo a rename, which the note's completion does again. The folders that could not be
// flushed; the note then stays.
std::vector<WriteFailure> finish(const std::vector<NotedReplacement>& files, const fs::path& note) {
    std::vector<WriteFailure> failures = syncFolders(foldersOf(files, false));
    if (failures.empty()) removeFile(note);
    return failures;
}

// The files about to be replaced, held open while the new ones take their places, so that
// their bytes can be put back when a later file cannot take its place. The last file is never
// put back, so it is not held.
class EarlierFiles {
  public:
    explicit EarlierFiles(const std::vector<NotedReplacement>& files) {
        for (std::size_t k = 0; k + 1 < files.size(); ++k) {
            const int fd = ::open(files[k].file.c_str(), O_RDONLY | O_CLOEXEC);
            held_.push_back({fd, fd >= 0 || errno != ENOENT});
        }
    }
    ~EarlierFiles() {
        for (const Held& file : held_)
            if (file.fd >= 0) ::close(file.fd);
    }
    EarlierFiles(const EarlierFiles&) = delete;
    EarlierFiles& operator=(const EarlierFiles&) = delete;

    bool existed(std::size_t k) const { return held_[k].existed; }
    // Its bytes; none when they cannot be read (it existed but could not be opened).
    std::optional<std::string> bytes(std::size_t k) const {
        std::string read;
        if (held_[k].fd < 0 || ReadWholeFile(held_[k].fd, read) != FileRead::Read)
            return std::nullopt;
        return read;
    }

  private:
    struct Held {
        int fd;
        bool existed;
    };
    std::vector<Held> held_;
};

// What stands after the files before `refusedAt` took their places and a later one could not.
enum class TakenBack {
    Done,                // they have their earlier bytes again, and no note is left
    FirstNoteStays,      // their bytes could not be put back: the first note stays, to be completed
    TakingBackNoteStays  // the note of their earlier bytes stays, to be completed
};

// The entries that give the files before `refusedAt` their earlier bytes back: each written
// beside its file, or, for a file that was not there, its removal. None when one cannot be
// written; no temporary file is then left.
std::optional<std::vector<NotedReplacement>> earlierBytesBeside(
    const std::vector<NotedReplacement>& files, std::size_t refusedAt,
    const EarlierFiles& earlier) {
    std::vector<NotedReplacement> back;
    for (std::size_t k = 0; k < refusedAt; ++k) {
        if (!earlier.existed(k)) {
            // The file the replacement put in place is the one to remove.
            back.push_back({files[k].file, "", files[k].length, files[k].checksum});
            continue;
        }
        const auto bytes = earlier.bytes(k);
        fs::path scratch;
        if (!bytes || WriteBeside(files[k].file, *bytes, scratch)) {
            removeScratches(back);
            return std::nullopt;
        }
        back.push_back({files[k].file, scratch.filename().string(), bytes->size(), Crc32(*bytes)});
    }
    return back;
}

// Gives the files before `refusedAt` their earlier bytes back, through a note of their own that
// takes the first note's place: from then on a stop part-way ends with the earlier files. The
// note names the refused file and those after it too, as kept: a note names every file that
// its command writes together.
TakenBack takeBack(const std::vector<NotedReplacement>& files, std::size_t refusedAt,
                   const EarlierFiles& earlier, const fs::path& note, const FileSlots& seams) {
    auto back = earlierBytesBeside(files, refusedAt, earlier);
    if (!back) return TakenBack::FirstNoteStays;
    for (std::size_t k = refusedAt; k < files.size(); ++k)
        back->push_back(keptAsItIs(files[k].file));
    if (writeNote(*back, note)) {
        removeScratches(*back);
        return TakenBack::FirstNoteStays;
    }
    if (putEachInPlace(*back, seams) || !finish(*back, note).empty())
        return TakenBack::TakingBackNoteStays;
    return TakenBack::Done;
}

// The length and checksum of each temporary file, as they are on the disk; the file whose
// temporary file cannot be read back, none when every one is read.
std::optional<WriteFailure> measureScratches(std::vector<NotedReplacement>& files) {
    for (NotedReplacement& file : files) {
        if (file.scratch.empty()) continue;
        std::string bytes;
        if (ReadWholeFile(scratchOf(file), bytes) != FileRead::Read)
            return WriteFailure{file.file, "it cannot be read back"};
        file.length = bytes.size();
        file.checksum = Crc32(bytes);
    }
    return std::nullopt;
}

// A note of files put in place together, as its completion sees it.
class ReplacementsNote : public NoteKind {
  public:
    explicit ReplacementsNote(fs::path folder) : folder_(std::move(folder)) {}

    std::optional<std::vector<fs::path>> read(std::string_view bytes) override {
        auto files = ParseReplacementNote(folder_, bytes);
        if (!files) return std::nullopt;
        files_ = std::move(*files);
        std::vector<fs::path> named;
        for (const NotedReplacement& file : files_) named.push_back(file.file);
        return named;
    }

    // A temporary file that is the one noted is still to take its place; one that is gone took
    // it, so the file must be the one noted. A file to be removed must be the one noted, or gone.
    // A kept file is whole, whatever it holds.
    NotedFile look(std::size_t k) override {
        const NotedReplacement& noted = files_[k];
        if (noted.kept) return {noted.file, Outcome::Whole, "it stays as it is"};
        NotedFile state{noted.file, Outcome::Whole, {}};
        Match match = Match::Missing;
        std::string unreadable = "it cannot be read";
        if (!noted.scratch.empty()) {
            match = matchOf(scratchOf(noted), noted);
            if (match == Match::Same) state.outcome = Outcome::Unfinished;
            if (match == Match::Unreadable) unreadable = "its new file beside it cannot be read";
            if (match == Match::Missing) match = matchOf(noted.file, noted);
        } else {
            match = matchOf(noted.file, noted);
            if (match == Match::Same) state.outcome = Outcome::Unfinished;
            if (match == Match::Missing) match = Match::Same;
        }
        if (match == Match::Other || match == Match::Missing) state.outcome = Outcome::Differs;
        if (match == Match::Unreadable) {
            state.outcome = Outcome::Differs;
            state.reason = std::move(unreadable);
        }
        return state;
    }

    std::optional<std::string> finish(std::size_t k) override {
        if (const int error = putInPlace(files_[k])) return FailureReason(error);
        return std::nullopt;
    }

    // Each folder is flushed once, for the files that change in it: not for a kept file.
    std::optional<std::string> settle(std::size_t k) override {
        if (files_[k].kept) return std::nullopt;
        const fs::path folder = files_[k].file.parent_path();
        if (std::find(synced_.begin(), synced_.end(), folder) != synced_.end()) return std::nullopt;
        if (const int error = SyncFolder(folder)) return FailureReason(error);
        synced_.push_back(folder);
        return std::nullopt;
    }

  private:
    fs::path folder_;
    std::vector<NotedReplacement> files_;
    std::vector<fs::path> synced_;
};

}  // namespace

std::string ReplacementNoteBytes(const fs::path& folder,
                                 const std::vector<NotedReplacement>& files) {
    return WriteNote(kNoteHeader, files, [&folder](NoteWriter& note, const NotedReplacement& file) {
        const fs::path relative = file.file.lexically_relative(folder);
        note.line((relative.empty() ? file.file : relative).string());
        note.line(file.kept ? kKeptMark : file.scratch);
        note.number(file.kept ? 0 : file.length);
        note.number(file.kept ? 0 : file.checksum);
    });
}

std::optional<std::vector<NotedReplacement>> ParseReplacementNote(const fs::path& folder,
                                                                  std::string_view bytes) {
    return ReadNote<NotedReplacement>(
        bytes, kNoteHeader, [&folder](NoteReader& note) -> std::optional<NotedReplacement> {
            const auto name = note.line();
            const auto scratch = note.line();
            const auto length = note.number();
            const auto checksum = note.number(UINT32_MAX);
            if (!name || name->empty() || !scratch || !length || !checksum) return std::nullopt;
            // The system reads a name up to its first NUL byte, so such a name would have
            // another file put in place, or removed.
            if (name->find('\0') != std::string_view::npos) return std::nullopt;
            const fs::path file = (folder / *name).lexically_normal();
            const std::string fileName = file.filename().string();
            if (fileName.empty() || fileName == "." || fileName == "..") return std::nullopt;
            if (*scratch == kKeptMark) {
                if (*length != 0 || *checksum != 0) return std::nullopt;
                return keptAsItIs(file);
            }
            if (!scratch->empty() && !IsScratchNameOf(*scratch, fileName)) return std::nullopt;
            return NotedReplacement{file, std::string(*scratch), *length,
                                    static_cast<std::uint32_t>(*checksum)};
        });
}

PlacedTogether PutInPlaceTogether(std::vector<NotedReplacement> files, const fs::path& note,
                                  const FileSlots& seams) {
    PlacedTogether placed;
    const EarlierFiles earlier(files);
    std::optional<WriteFailure> unwritten = measureScratches(files);
    if (!unwritten) unwritten = writeNote(files, note);
    if (unwritten) {
        removeScratches(files);
        placed.failures.push_back(std::move(*unwritten));
        return placed;
    }
    const auto refused = putEachInPlace(files, seams);
    if (!refused) {
        placed.inPlace = true;
        placed.failures = finish(files, note);
        return placed;
    }
    placed.failures.push_back({files[refused->index].file, FailureReason(refused->error)});
    if (refused->index == 0) {
        // Nothing took its place: the note goes first, so that a stop now leaves only
        // temporary files of an ended program.
        removeFile(note);
        removeScratches(files);
    } else if (takeBack(files, refused->index, earlier, note, seams) != TakenBack::FirstNoteStays) {
        removeScratches(files, refused->index);
    }
    return placed;
}

NoteCompletion CompleteNotedReplacements(const fs::path& note,
                                         const std::function<bool(const fs::path&)>& mayReplace,
                                         const MustNameFiles& mustName) {
    ReplacementsNote kind(note.parent_path());
    return CompleteNote(note, kind, {mayReplace, mustName});
}

}  // namespace vb
