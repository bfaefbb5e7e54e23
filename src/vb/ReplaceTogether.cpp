#include "vb/ReplaceTogether.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "vb/JournalReader.h"

namespace vb {

namespace {

namespace fs = std::filesystem;

// The note's first line: what the file is, and the layout's version.
constexpr std::string_view kNoteHeader = "Trotwise note of files put in place together 1";

fs::path scratchOf(const NotedReplacement& replacement) {
    return replacement.file.parent_path() / replacement.scratch;
}

void removeFile(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
}

// Puts one file in its place: its temporary file renamed over it, or the file removed. A
// temporary file that is gone took its place already (a note outlives its renames until the
// folders are on the disk). The system's error number, 0 when done.
int putInPlace(const NotedReplacement& replacement) {
    if (replacement.scratch.empty()) {
        if (::unlink(replacement.file.c_str()) == 0 || errno == ENOENT) return 0;
        return errno;
    }
    const fs::path scratch = scratchOf(replacement);
    if (::rename(scratch.c_str(), replacement.file.c_str()) == 0) return 0;
    const int error = errno;
    struct stat status {};
    if (error == ENOENT && ::lstat(scratch.c_str(), &status) != 0 && errno == ENOENT) return 0;
    return error;
}

// The first file that could not take its place, and the system's error number.
struct Refused {
    std::size_t index;
    int error;
};

// Puts the files in their places in order, stopping at the first that cannot take its place.
std::optional<Refused> putEachInPlace(const std::vector<NotedReplacement>& files,
                                      const FileSlots& seams) {
    for (std::size_t k = 0; k < files.size(); ++k) {
        if (seams.beforePutInPlace) seams.beforePutInPlace(files[k].file);
        if (const int error = putInPlace(files[k])) return Refused{k, error};
    }
    return std::nullopt;
}

// Waits until the folders of the files hold their new names; false when one cannot.
bool syncFolders(const std::vector<NotedReplacement>& files) {
    std::vector<fs::path> folders;
    for (const NotedReplacement& file : files)
        if (std::find(folders.begin(), folders.end(), file.file.parent_path()) == folders.end())
            folders.push_back(file.file.parent_path());
    bool synced = true;
    for (const fs::path& folder : folders) synced = SyncFolder(folder) == 0 && synced;
    return synced;
}

// Removes the note once the folders hold the new names: until then a power failure may undo a
// rename, which the note's completion does again.
void finish(const std::vector<NotedReplacement>& files, const fs::path& note) {
    if (syncFolders(files)) removeFile(note);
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

// Writes `bytes` to a new temporary file beside `file` and flushes it to the disk; its name,
// none when it cannot be written.
std::optional<std::string> writeBeside(const fs::path& file, std::string_view bytes) {
    const fs::path scratch = ScratchNameFor(file);
    const int fd = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return std::nullopt;
    bool written = true;
    for (std::size_t done = 0; written && done < bytes.size();) {
        const ::ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote > 0)
            done += static_cast<std::size_t>(wrote);
        else if (wrote < 0 && errno == EINTR)
            continue;
        else
            written = false;
    }
    if (written && beforeDiskSync) beforeDiskSync(scratch);
    written = written && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written) {
        removeFile(scratch);
        return std::nullopt;
    }
    return scratch.filename().string();
}

// What stands after the files before `refusedAt` took their places and a later one could not.
enum class TakenBack {
    Done,                // they have their earlier bytes again, and no note is left
    FirstNoteStays,      // their bytes could not be put back: the first note stays, to be completed
    TakingBackNoteStays  // the note of their earlier bytes stays, to be completed
};

// Gives the files before `refusedAt` their earlier bytes back, through a note of their own that
// takes the first note's place: from then on a stop part-way ends with the earlier files.
TakenBack takeBack(const std::vector<NotedReplacement>& files, std::size_t refusedAt,
                   const EarlierFiles& earlier, const fs::path& note, const FileSlots& seams) {
    std::vector<NotedReplacement> back;
    for (std::size_t k = 0; k < refusedAt; ++k) {
        std::optional<std::string> scratch;
        if (!earlier.existed(k)) {
            scratch = std::string();
        } else if (const auto bytes = earlier.bytes(k)) {
            scratch = writeBeside(files[k].file, *bytes);
        }
        if (!scratch) {
            for (const NotedReplacement& made : back)
                if (!made.scratch.empty()) removeFile(scratchOf(made));
            return TakenBack::FirstNoteStays;
        }
        back.push_back({files[k].file, *scratch});
    }
    if (WriteFileDurably(note, ReplacementNoteBytes(note.parent_path(), back))) {
        for (const NotedReplacement& made : back)
            if (!made.scratch.empty()) removeFile(scratchOf(made));
        return TakenBack::FirstNoteStays;
    }
    if (putEachInPlace(back, seams)) return TakenBack::TakingBackNoteStays;
    finish(back, note);
    return TakenBack::Done;
}

}  // namespace

std::string ReplacementNoteBytes(const fs::path& folder,
                                 const std::vector<NotedReplacement>& files) {
    std::string bytes(kNoteHeader);
    bytes += kJournalLineEnd;
    bytes += std::to_string(files.size());
    bytes += kJournalLineEnd;
    for (const NotedReplacement& file : files) {
        const fs::path relative = file.file.lexically_relative(folder);
        bytes += (relative.empty() ? file.file : relative).string();
        bytes += kJournalLineEnd;
        bytes += file.scratch;
        bytes += kJournalLineEnd;
    }
    return bytes;
}

std::optional<std::vector<NotedReplacement>> ParseReplacementNote(const fs::path& folder,
                                                                  std::string_view bytes) {
    JournalReader reader(bytes);
    if (reader.line() != kNoteHeader) return std::nullopt;
    const auto count = reader.number();
    // A note names each of its files once, and no command puts many files in place together.
    constexpr std::uintmax_t kMostFiles = 16;
    if (!count || *count == 0 || *count > kMostFiles) return std::nullopt;
    std::vector<NotedReplacement> files;
    for (std::uintmax_t k = 0; k < *count; ++k) {
        const auto name = reader.line();
        const auto scratch = reader.line();
        if (!name || name->empty() || !scratch) return std::nullopt;
        // The system reads a name up to its first NUL byte, so such a name would put another
        // file in place, or remove it.
        if (name->find('\0') != std::string_view::npos) return std::nullopt;
        const fs::path file = (folder / *name).lexically_normal();
        const std::string fileName = file.filename().string();
        if (fileName.empty() || fileName == "." || fileName == "..") return std::nullopt;
        if (!scratch->empty() && !IsScratchNameOf(*scratch, fileName)) return std::nullopt;
        for (const NotedReplacement& earlier : files)
            if (earlier.file == file) return std::nullopt;
        files.push_back({file, std::string(*scratch)});
    }
    if (!reader.atEnd()) return std::nullopt;
    return files;
}

std::vector<WriteFailure> PutInPlaceTogether(const std::vector<NotedReplacement>& files,
                                             const fs::path& note, const FileSlots& seams) {
    const auto removeScratches = [&](std::size_t from) {
        for (std::size_t k = from; k < files.size(); ++k)
            if (!files[k].scratch.empty()) removeFile(scratchOf(files[k]));
    };
    const EarlierFiles earlier(files);
    if (const auto reason =
            WriteFileDurably(note, ReplacementNoteBytes(note.parent_path(), files))) {
        removeScratches(0);
        return {{note, *reason}};
    }
    const auto refused = putEachInPlace(files, seams);
    if (!refused) {
        finish(files, note);
        return {};
    }
    const std::vector<WriteFailure> failures = {
        {files[refused->index].file, FailureReason(refused->error)}};
    if (refused->index == 0) {
        // Nothing took its place: the note goes first, so that a stop now leaves only
        // temporary files of an ended program.
        removeFile(note);
        removeScratches(0);
    } else if (takeBack(files, refused->index, earlier, note, seams) != TakenBack::FirstNoteStays) {
        removeScratches(refused->index);
    }
    return failures;
}

NoteCompletion CompleteNotedReplacements(const fs::path& note,
                                         const std::function<bool(const fs::path&)>& mayReplace) {
    NoteCompletion completion;
    std::error_code error;
    if (!fs::exists(note, error)) return completion;
    completion.found = true;
    std::string bytes;
    auto files = ReadWholeFile(note, bytes) == FileRead::Read
                     ? ParseReplacementNote(note.parent_path(), bytes)
                     : std::nullopt;
    if (files && std::any_of(files->begin(), files->end(),
                             [&](const NotedReplacement& file) { return !mayReplace(file.file); }))
        files.reset();
    if (!files) {
        completion.readable = false;
        removeFile(note);
        return completion;
    }
    // Every file that can take its place takes it: the note's files are to be the new ones.
    for (const NotedReplacement& file : *files)
        if (const int failed = putInPlace(file))
            completion.failures.push_back({file.file, FailureReason(failed)});
    completion.pending = !completion.failures.empty();
    if (!completion.pending) finish(*files, note);
    return completion;
}

}  // namespace vb
