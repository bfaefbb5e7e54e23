#include "vb/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <optional>
#include <system_error>

#include "vb/Error.h"
#include "vb/ReplaceTogether.h"
#include "vb/Text.h"

namespace vb {

std::string FailureReason(int error) {
    switch (error) {
        case ENOENT:
            return "its folder does not exist";
        case ENOTDIR:
            return "a file stands where one of its folders should be";
        case EACCES:
        case EPERM:
            return "permission denied (the file or its folder is read-only)";
        case EROFS:
            return "the disk is read-only";
        case ENOSPC:
        case EDQUOT:
            return "the disk is full";
        case EFBIG:
            return "the file is larger than the system allows";
        case ENAMETOOLONG:
            return "its name is too long for the file system";
        case EISDIR:
        case ENOTEMPTY:
        case EEXIST:
            return "a folder of that name is in the way";
        default:
            return std::generic_category().message(error);
    }
}

// An open file. A file for input is read whole when it is opened and served from memory.
// A file for output is written to a temporary file beside it and renamed over it when the
// slot is closed, so the file on disk is always either the old one or the whole new one,
// never half written: a failure on the way (a full disk, a folder that vanished) leaves the
// old file as it was. A file for append (an archive, the diagnostic trace) grows in place,
// so what is appended is on disk as soon as it is flushed; when appending fails, the file is
// cut back to the length it had when the slot was opened, so no half line stays at its end.
struct FileSlots::Slot {
    OpenMode mode = OpenMode::Input;
    std::filesystem::path path;
    std::string data;  // input: the file's bytes
    std::size_t pos = 0;
    std::FILE* file = nullptr;       // output: the temporary file; append: the file
    std::filesystem::path scratch;   // output: the temporary file's name
    bool quickReplace = false;       // output: swap the names rather than rename over
    bool existed = false;            // append: the file was there when the slot was opened
    std::uintmax_t startLength = 0;  // append: its length then
    bool failed = false;             // a write failed: the old file is kept
    FileSlots* owner = nullptr;      // notes the file when it cannot be written
    bool fieldWritten = false;  // a Write # line has a value already, so the next needs a comma
    // output and append: the file's buffer, given to it so that a sheet goes to the disk in
    // one write (the C library's own buffer is one disk block, a write for every 4 KiB)
    std::unique_ptr<char[]> buffer;

    ~Slot() { close(); }

    Slot& reading() {
        if (mode != OpenMode::Input) raise(ErrorCode::BadFileMode, path.string());
        return *this;
    }
    Slot& writing() {
        if (mode == OpenMode::Input) raise(ErrorCode::BadFileMode, path.string());
        return *this;
    }
    Slot& appending() {
        if (mode != OpenMode::Append) raise(ErrorCode::BadFileMode, path.string());
        return *this;
    }

    bool atEnd() const { return pos >= data.size(); }

    void put(std::string_view bytes) {
        if (bytes.empty()) return;
        errno = 0;
        if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
            fail(errno);
            raise(ErrorCode::DeviceIOError, path.string());
        }
    }

    // Hands the bytes to the file and waits until they are on the disk; false, with the file
    // noted, when that fails.
    bool syncToDisk() {
        errno = 0;
        if (std::fflush(file) != 0) {
            fail(errno);
            return false;
        }
        if (const int error = SyncToDisk(::fileno(file), scratch.empty() ? path : scratch)) {
            fail(error);
            return false;
        }
        return true;
    }

    // The file cannot be written whole: the old one is kept, and the file is noted.
    void fail(int error) {
        failed = true;
        if (owner) owner->noteFailure(path, FailureReason(error));
    }

    // Puts the new file in place of the old one and reports whether it got there whole.
    bool close() {
        if (!file) return true;
        errno = 0;
        if (std::fclose(file) != 0) fail(errno);
        file = nullptr;
        bool ok = !failed;
        std::error_code ec;
        if (scratch.empty()) {
            if (!ok) takeBackAppended();
            return ok;
        }
        if (ok) {
            const int error = putInPlace();
            if (error != 0) fail(error);
            ok = error == 0;
        }
        if (!ok) std::filesystem::remove(scratch, ec);
        return ok;
    }

    // Puts the finished temporary file under the file's name; the system's error number when
    // that fails, 0 when it is done. Renaming over the old file is crash-safe: ext4 and its kin
    // write the data of a file that replaces another by rename before the rename commits, so
    // after a power failure the name holds the old file or the whole new one. That writing
    // costs a few hundred microseconds a file. The quick form swaps the two names in one step
    // and then removes the old file: as safe against a failed write or a crashed program, but
    // after a power failure the new file may be found empty; it suits files that every run
    // writes again. Where the system cannot swap (no old file, another file system), it renames.
    int putInPlace() const {
#ifdef RENAME_EXCHANGE
        if (quickReplace) {
            const auto swap = [this] {
                return ::renameat2(AT_FDCWD, scratch.c_str(), AT_FDCWD, path.c_str(),
                                   RENAME_EXCHANGE) == 0;
            };
            if (swap()) {
                if (::unlink(scratch.c_str()) == 0 || errno != EISDIR) return 0;
                // A folder came to stand under the name while the file was written: it goes
                // back, and the file is not written.
                const int error = errno;
                swap();
                return error;
            }
        }
#endif
        std::error_code ec;
        std::filesystem::rename(scratch, path, ec);
        return ec.value();
    }

    // Closes the slot and keeps nothing of what was written through it.
    void abandon() {
        if (!file) return;
        std::fclose(file);
        file = nullptr;
        std::error_code ec;
        if (scratch.empty())
            takeBackAppended();
        else
            std::filesystem::remove(scratch, ec);
    }

    // A file for append ends as it was before the slot was opened.
    void takeBackAppended() const {
        std::error_code ec;
        if (existed)
            std::filesystem::resize_file(path, startLength, ec);
        else
            std::filesystem::remove(path, ec);
    }
};

namespace {

constexpr std::size_t kWriteBuffer = 1 << 16;

bool inRange(int slot) {
    return slot >= 1 && slot <= FileSlots::kSlots;
}

// What stands between a file's name and the process id in the name of its temporary file.
constexpr std::string_view kScratchMark = ".part-";

}  // namespace

// The name is in the same folder (so the rename stays on one file system), hidden, and unique
// within this process and against other processes. The process id is asked for each time, so
// that a forked process names its files as its own.
std::filesystem::path ScratchNameFor(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    std::string name = file.filename().string();
    name.insert(0, 1, '.');
    name += kScratchMark;
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(counter.fetch_add(1));
    return file.parent_path() / name;
}

namespace {

// The bytes of a file from where its descriptor stands, read into one text sized to the file
// at once (a running-line table is large: it is never held twice while it grows), in as few
// system calls as the system allows: one read for the whole file and one that finds its end. A
// file that grows while it is read is read to its end.
FileRead readRest(int fd, std::string& bytes) {
    struct stat status {};
    std::size_t size = 0;
    if (::fstat(fd, &status) == 0 && status.st_size > 0)
        size = static_cast<std::size_t>(status.st_size);
    bytes.resize(size + 1);  // a byte more, so that the end is found without a second buffer
    std::size_t have = 0;
    FileRead result = FileRead::Read;
    while (true) {
        if (have == bytes.size()) bytes.resize(bytes.size() * 2 + 4096);
        const ::ssize_t got = ::read(fd, bytes.data() + have, bytes.size() - have);
        if (got > 0) {
            have += static_cast<std::size_t>(got);
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) result = FileRead::Failed;
        break;
    }
    bytes.resize(have);
    return result;
}

}  // namespace

FileRead ReadWholeFile(const std::filesystem::path& file, std::string& bytes) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return FileRead::NotOpened;
    const FileRead result = readRest(fd, bytes);
    ::close(fd);
    return result;
}

FileRead ReadWholeFile(int fd, std::string& bytes) {
    if (::lseek(fd, 0, SEEK_SET) != 0) return FileRead::Failed;
    return readRest(fd, bytes);
}

int SyncToDisk(int fd, const std::filesystem::path& path) {
    if (diskSync) return diskSync(fd, path);
    return ::fsync(fd) == 0 ? 0 : errno;
}

int SyncFolder(const std::filesystem::path& folder) {
    const std::filesystem::path named = folder.empty() ? std::filesystem::path(".") : folder;
    const int fd = ::open(named.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = SyncToDisk(fd, named);
    ::close(fd);
    // A file system that cannot flush a folder (some network ones) keeps no more of it.
    if (error == EINVAL) error = 0;
    return error;
}

namespace {

// Writes the whole of `bytes` to `fd`; the system's error number when that fails, 0 when done.
int writeAll(int fd, std::string_view bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ::ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote > 0)
            done += static_cast<std::size_t>(wrote);
        else if (wrote < 0 && errno == EINTR)
            continue;
        else
            return wrote < 0 ? errno : EIO;
    }
    return 0;
}

}  // namespace

std::optional<std::string> WriteBeside(const std::filesystem::path& file, std::string_view bytes,
                                       std::filesystem::path& scratch) {
    scratch = ScratchNameFor(file);
    const int fd = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return FailureReason(errno);
    int error = writeAll(fd, bytes);
    if (error == 0) error = SyncToDisk(fd, scratch);
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0) return std::nullopt;
    std::error_code ignored;
    std::filesystem::remove(scratch, ignored);
    return FailureReason(error);
}

std::optional<std::string> WriteFileDurably(const std::filesystem::path& file,
                                            std::string_view bytes) {
    std::filesystem::path scratch;
    if (auto failure = WriteBeside(file, bytes, scratch)) return failure;
    std::error_code ignored;
    if (::rename(scratch.c_str(), file.c_str()) != 0) {
        const int error = errno;
        std::filesystem::remove(scratch, ignored);
        return FailureReason(error);
    }
    if (const int error = SyncFolder(file.parent_path())) {
        // In place but perhaps not on the disk: a file that cannot be counted on is not left.
        std::filesystem::remove(file, ignored);
        return FailureReason(error);
    }
    return std::nullopt;
}

FileSlots::FileSlots() = default;
FileSlots::~FileSlots() = default;

void FileSlots::Open(const std::filesystem::path& path, OpenMode mode, int slot, Replace replace) {
    if (!inRange(slot)) raise(ErrorCode::BadFileNumber, std::to_string(slot));
    if (slots_[static_cast<std::size_t>(slot)])
        raise(ErrorCode::FileAlreadyOpen, std::to_string(slot));

    auto opened = std::make_unique<Slot>();
    opened->mode = mode;
    opened->path = path;
    opened->owner = this;
    if (mode == OpenMode::Input) {
        // What this program wrote under another number and still holds open must be readable
        // here: it is read from that slot's temporary file.
        std::filesystem::path source = path;
        for (auto& other : slots_) {
            if (!other || !other->file) continue;
            std::fflush(other->file);
            std::error_code ec;
            const bool same = other->path.lexically_normal() == path.lexically_normal() ||
                              std::filesystem::equivalent(other->path, path, ec);
            if (same && !other->scratch.empty()) source = other->scratch;
        }
        std::error_code ec;
        if (!std::filesystem::is_regular_file(source, ec))
            raise(ErrorCode::FileNotFound, path.string());
        if (ReadWholeFile(source, opened->data) != FileRead::Read)
            raise(ErrorCode::FileNotFound, path.string());
    } else {
        // The old file must be one this program may replace: not a folder, not read-only.
        const auto refuse = [&](std::string reason) {
            noteFailure(path, std::move(reason));
            raise(ErrorCode::PathNotFound, path.string());
        };
        // One look at the old file gives its kind and, for append, its length.
        struct stat status {};
        errno = 0;
        const bool exists = ::stat(path.c_str(), &status) == 0;
        // The status of a path through a file, or of a name too long, fails with the reason.
        const int statError = exists ? 0 : errno;
        if (exists && S_ISDIR(status.st_mode)) refuse(FailureReason(EISDIR));
        // A file too large to describe is there but of no kind the program writes.
        if ((exists && !S_ISREG(status.st_mode)) || statError == EOVERFLOW)
            refuse("it is not a plain file");
        errno = 0;
        if (exists && ::access(path.c_str(), W_OK) != 0) refuse(FailureReason(errno));
        if (!exists && statError != ENOENT) refuse(FailureReason(statError));
        errno = 0;
        if (mode == OpenMode::Output) {
            opened->scratch = ScratchNameFor(path);
            opened->quickReplace = replace == Replace::Quick;
            opened->file = std::fopen(opened->scratch.c_str(), "wbx");
        } else {
            opened->existed = exists;
            if (exists) opened->startLength = static_cast<std::uintmax_t>(status.st_size);
            opened->file = std::fopen(path.c_str(), "ab");
        }
        if (!opened->file) refuse(FailureReason(errno));
        opened->buffer = std::make_unique_for_overwrite<char[]>(kWriteBuffer);
        std::setvbuf(opened->file, opened->buffer.get(), _IOFBF, kWriteBuffer);
    }
    slots_[static_cast<std::size_t>(slot)] = std::move(opened);
}

void FileSlots::Close(int slot) {
    if (!inRange(slot)) raise(ErrorCode::BadFileNumber, std::to_string(slot));
    auto& held = slots_[static_cast<std::size_t>(slot)];
    if (!held) return;
    const std::unique_ptr<Slot> closing = std::move(held);
    if (!closing->close()) raise(ErrorCode::DeviceIOError, closing->path.string());
}

void FileSlots::Close() {
    std::string failed;
    for (auto& held : slots_) {
        if (!held) continue;
        const std::unique_ptr<Slot> closing = std::move(held);
        if (!closing->close()) failed = closing->path.string();
    }
    if (!failed.empty()) raise(ErrorCode::DeviceIOError, failed);
}

void FileSlots::Abandon(int slot) {
    if (!inRange(slot)) raise(ErrorCode::BadFileNumber, std::to_string(slot));
    auto& held = slots_[static_cast<std::size_t>(slot)];
    if (!held) return;
    const std::unique_ptr<Slot> closing = std::move(held);
    closing->abandon();
}

bool FileSlots::IsOpen(int slot) const {
    return inRange(slot) && slots_[static_cast<std::size_t>(slot)] != nullptr;
}

FileSlots::Slot& FileSlots::slotFor(int slot) {
    if (!IsOpen(slot)) raise(ErrorCode::BadFileNumber, std::to_string(slot));
    return *slots_[static_cast<std::size_t>(slot)];
}

bool FileSlots::Eof(int slot) {
    return slotFor(slot).reading().atEnd();
}

bool NextTextLine(std::string_view text, std::size_t& at, std::string_view& line) {
    if (at >= text.size()) return false;
    std::size_t end = at;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
    line = text.substr(at, end - at);
    at = end;
    // The line's end: a CR with the LF that follows it, or either alone.
    if (at < text.size() && text[at++] == '\r' && at < text.size() && text[at] == '\n') ++at;
    return true;
}

std::string FileSlots::LineInput(int slot) {
    Slot& in = slotFor(slot).reading();
    std::string_view line;
    if (!NextTextLine(in.data, in.pos, line)) raise(ErrorCode::InputPastEnd, in.path.string());
    return std::string(line);
}

std::string FileSlots::InputValue(int slot, bool* wasQuoted) {
    Slot& in = slotFor(slot).reading();
    if (in.atEnd()) raise(ErrorCode::InputPastEnd, in.path.string());
    const std::string& data = in.data;
    std::size_t at = in.pos;
    while (at < data.size() && IsBlank(data[at])) ++at;

    std::string value;
    const bool quoted = at < data.size() && data[at] == '"';
    if (quoted) {
        // A quoted value runs to the next quote, commas and line ends included.
        const auto close = data.find('"', at + 1);
        const auto end = close == std::string::npos ? data.size() : close;
        value = data.substr(at + 1, end - at - 1);
        at = end == data.size() ? end : end + 1;
        // Anything between the closing quote and the separator is not part of the value.
        while (at < data.size() && data[at] != ',' && data[at] != '\r' && data[at] != '\n') ++at;
    } else {
        const std::size_t start = at;
        while (at < data.size() && data[at] != ',' && data[at] != '\r' && data[at] != '\n') ++at;
        std::size_t end = at;
        while (end > start && IsBlank(data[end - 1])) --end;
        value = data.substr(start, end - start);
    }
    // The separator ends this value: a comma or a line end (CR LF, LF or CR).
    if (at < data.size()) {
        if (data[at] == '\r' && at + 1 < data.size() && data[at + 1] == '\n') ++at;
        ++at;
    }
    in.pos = at;
    if (wasQuoted) *wasQuoted = quoted;
    return value;
}

void FileSlots::Print(int slot, std::string_view text) {
    Slot& out = slotFor(slot).writing();
    out.put(text);
    out.put("\r\n");
    out.fieldWritten = false;
}

void FileSlots::PrintPartial(int slot, std::string_view text) {
    slotFor(slot).writing().put(text);
}

void FileSlots::EndLastLine(int slot) {
    const std::string end = MissingLineEnd(slot);
    slotFor(slot).put(end);
}

std::string FileSlots::MissingLineEnd(int slot) {
    const Slot& out = slotFor(slot).appending();
    if (out.startLength == 0) return {};
    // The last byte the file had when the slot was opened.
    char last = '\n';
    const int fd = ::open(out.path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) raise(ErrorCode::DeviceIOError, out.path.string());
    const auto at = static_cast<::off_t>(out.startLength - 1);
    ::ssize_t got = 0;
    do {
        got = ::pread(fd, &last, 1, at);
    } while (got < 0 && errno == EINTR);
    ::close(fd);
    if (got != 1) raise(ErrorCode::DeviceIOError, out.path.string());
    if (last == '\n') return {};
    return last == '\r' ? "\n" : "\r\n";
}

std::uintmax_t FileSlots::AppendStart(int slot) {
    return slotFor(slot).appending().startLength;
}

void FileSlots::WriteField(int slot, std::string_view text, bool unset) {
    Slot& out = slotFor(slot).writing();
    if (out.fieldWritten) out.put(",");
    out.fieldWritten = true;
    if (unset) return;
    out.put("\"");
    out.put(text);
    out.put("\"");
}

void FileSlots::WriteEnd(int slot) {
    Slot& out = slotFor(slot).writing();
    out.put("\r\n");
    out.fieldWritten = false;
}

void FileSlots::Flush(int slot) {
    Slot& out = slotFor(slot).writing();
    if (!out.file) return;
    if (beforeFlush) beforeFlush(out.path);
    errno = 0;
    if (std::fflush(out.file) != 0) {
        out.fail(errno);
        raise(ErrorCode::DeviceIOError, out.path.string());
    }
}

void FileSlots::FlushAll() {
    std::string failed;
    for (auto& held : slots_) {
        if (!held || !held->file) continue;
        errno = 0;
        if (std::fflush(held->file) != 0) {
            held->fail(errno);
            failed = held->path.string();
        }
    }
    if (!failed.empty()) raise(ErrorCode::DeviceIOError, failed);
}

void FileSlots::Sync(int slot) {
    Slot& out = slotFor(slot).writing();
    if (!out.file) return;
    if (beforeFlush) beforeFlush(out.path);
    if (!out.syncToDisk()) raise(ErrorCode::DeviceIOError, out.path.string());
}

void FileSlots::CloseTogether(std::span<const int> slots, const std::filesystem::path& note) {
    // Every slot is one open for output before any is touched.
    for (const int slot : slots) {
        const Slot& out = slotFor(slot).writing();
        if (out.scratch.empty()) raise(ErrorCode::BadFileMode, out.path.string());
    }
    std::vector<std::unique_ptr<Slot>> closing;
    std::vector<NotedReplacement> replacements;
    std::string failed;
    for (const int slot : slots) {
        closing.push_back(std::move(slots_[static_cast<std::size_t>(slot)]));
        Slot& out = *closing.back();
        bool whole = !out.failed && out.syncToDisk();
        errno = 0;
        if (std::fclose(out.file) != 0 && whole) {
            out.fail(errno);
            whole = false;
        }
        out.file = nullptr;
        if (!whole && failed.empty()) failed = out.path.string();
        replacements.push_back({out.path, out.scratch.filename().string()});
    }
    if (!failed.empty()) {
        // Not every file is whole on the disk: none takes its place.
        for (const std::unique_ptr<Slot>& out : closing) {
            std::error_code ignored;
            std::filesystem::remove(out->scratch, ignored);
        }
        raise(ErrorCode::DeviceIOError, failed);
    }
    const PlacedTogether placed = PutInPlaceTogether(replacements, note, *this);
    for (const WriteFailure& failure : placed.failures) noteFailure(failure.path, failure.reason);
    if (!placed.inPlace) raise(ErrorCode::DeviceIOError, placed.failures.front().path.string());
}

std::vector<WriteFailure> FileSlots::TakeWriteFailures() {
    std::vector<WriteFailure> taken;
    taken.swap(failures_);
    return taken;
}

std::string FileSlots::DescribeWriteFailures(const std::vector<WriteFailure>& failures) {
    std::string list;
    for (const WriteFailure& failure : failures)
        list += failure.path.string() + ": " + failure.reason + "\n";
    return list;
}

void FileSlots::noteFailure(const std::filesystem::path& path, std::string reason) {
    for (const WriteFailure& noted : failures_)
        if (noted.path == path) return;
    failures_.push_back({path, std::move(reason)});
}

namespace {

// Takes the decimal digits off the end of `text` and returns them.
std::string_view takeTrailingDigits(std::string_view& text) {
    const std::size_t kept = text.find_last_not_of("0123456789");
    const std::size_t start = kept == std::string_view::npos ? 0 : kept + 1;
    const std::string_view digits = text.substr(start);
    text.remove_suffix(digits.size());
    return digits;
}

// The process id of a temporary file's name ".<target>.part-<process id>-<n>"; none for a
// name of another form, or for one of another target when `target` is given.
std::optional<::pid_t> scratchProcessOf(std::string_view name, std::string_view target) {
    const std::string_view counter = takeTrailingDigits(name);
    if (counter.empty() || !name.ends_with('-')) return std::nullopt;
    name.remove_suffix(1);
    const std::string_view process = takeTrailingDigits(name);
    // A process id has at most nine digits here, so that reading it cannot overflow.
    if (process.empty() || process.size() > 9) return std::nullopt;
    // A dot, a name of at least one character, the mark.
    if (name.size() < kScratchMark.size() + 2 || !name.starts_with('.') ||
        !name.ends_with(kScratchMark))
        return std::nullopt;
    const std::string_view of = name.substr(1, name.size() - 1 - kScratchMark.size());
    if (!target.empty() && of != target) return std::nullopt;
    ::pid_t pid = 0;
    for (const char digit : process) pid = pid * 10 + (digit - '0');
    if (pid <= 0) return std::nullopt;
    return pid;
}

// Whether no process of this id runs (a process that runs but is not ours is still running).
bool processEnded(::pid_t pid) {
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

bool IsScratchNameOf(std::string_view name, std::string_view target) {
    return !target.empty() && scratchProcessOf(name, target).has_value();
}

std::vector<std::filesystem::path> RemoveStaleScratchFiles(const std::filesystem::path& folder,
                                                           std::string_view target) {
    std::vector<std::filesystem::path> removed;
    std::error_code ec;
    std::filesystem::directory_iterator entries(folder, ec);
    if (ec) return removed;
    const ::pid_t ours = ::getpid();
    for (const std::filesystem::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        const auto pid = scratchProcessOf(name, target);
        if (!pid || *pid == ours) continue;
        std::error_code kind;
        if (!entry.is_regular_file(kind) || entry.is_symlink(kind)) continue;
        if (!processEnded(*pid)) continue;
        if (std::filesystem::remove(entry.path(), kind)) removed.push_back(entry.path());
    }
    return removed;
}

}  // namespace vb
