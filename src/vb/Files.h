#pragma once
// Numbered file slots shared by every procedure of the program: open a file under a number,
// read and write it by that number, close one slot or all of them. Files are single-byte
// Windows-1252 text with CR LF line ends, written byte for byte.
//
// A file opened for output is written beside the old one and takes its place only when its
// slot is closed whole: until then, and for good when a write or the close fails, the old
// file stays on disk as it was. A file opened for append grows in place; when a write or the
// close fails, what this slot appended is taken off again, so the file ends as it began.
//
// Every file that could not be written (its opening for output or append, a write or its
// close failed) is noted once with the reason in a user's words, so that a command that
// writes many files in skip mode can list at its end the ones that were not written.

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vb {

enum class OpenMode { Input, Output, Append };

// How a file written for output takes the old file's place when its slot is closed. Both
// keep the old file whole when the new one cannot be written. CrashSafe also keeps it through
// a power failure until the new file is on disk, which costs a few hundred microseconds a
// file; Quick does not (after a power failure the new file may be found empty) and suits the
// sheets that every run writes again.
enum class Replace { CrashSafe, Quick };

// A file that could not be written and why ("the disk is full", "its folder does not
// exist", ...).
struct WriteFailure {
    std::filesystem::path path;
    std::string reason;
};

// How reading a whole file ended.
enum class FileRead { Read, NotOpened, Failed };

// The bytes of a file, read whole into `bytes` (its storage reused) in as few system calls as
// the system allows.
FileRead ReadWholeFile(const std::filesystem::path& file, std::string& bytes);
// The same for a file already open for reading under the descriptor `fd`, from its start.
FileRead ReadWholeFile(int fd, std::string& bytes);

// Why a file could not be written, from the system's error number, in a user's words ("the
// disk is full", "its folder does not exist", ...).
std::string FailureReason(int systemError);

// Waits until what was written through the open descriptor `fd` of `path` (a file, or a folder
// whose names changed) is on the disk (fsync): the system's error number when that fails, 0 when
// done. Every wait of the file layer for the disk goes through here.
int SyncToDisk(int fd, const std::filesystem::path& path);

// Takes the place of the system's fsync in SyncToDisk when set, returning what it would: a seam
// at which a test sees each file and folder that is made to last through a power failure, in
// order, and makes a sync fail, or stops a command there as a kill would. Empty in the program.
inline std::function<int(int fd, const std::filesystem::path& path)> diskSync;

// Waits until the names in `folder` (a file renamed into it, made or removed) are on the disk;
// the system's error number when that fails, 0 when done.
int SyncFolder(const std::filesystem::path& folder);

// Writes `bytes` whole to a new temporary file beside `file` (ScratchNameFor), sets `scratch` to
// it and waits until it is on the disk. Why it could not be written, none when it is; the
// temporary file is then gone. The name of the new file in its folder is not waited for.
std::optional<std::string> WriteBeside(const std::filesystem::path& file, std::string_view bytes,
                                       std::filesystem::path& scratch);

// Writes `bytes` as the whole of `file` and waits until the file and its name are on the disk:
// the bytes are written beside it (WriteBeside), renamed over the file, and its folder flushed.
// Why it could not be written, none when it is; the old file then stays as it was, or, when only
// the folder could not be flushed, the file is removed. For the small notes that must be whole
// and on the disk before a command goes on (a journal of appends, a note of files put in place
// together).
std::optional<std::string> WriteFileDurably(const std::filesystem::path& file,
                                            std::string_view bytes);

// The line of text `text` that starts at `at`, as Line Input reads it: without its end, which
// is CR LF, a LF alone (files a user saved on Linux) or a CR alone (files saved with the line
// ends of old Macintosh editors, text copied from some pages). Every text file the program
// reads line by line is split by this one rule. `at` moves past the line's end. False, with
// `at` and `line` as they were, when `at` is at the end of the text.
bool NextTextLine(std::string_view text, std::size_t& at, std::string_view& line);

class FileSlots {
  public:
    static constexpr int kSlots = 255;

    FileSlots();
    ~FileSlots();
    FileSlots(const FileSlots&) = delete;
    FileSlots& operator=(const FileSlots&) = delete;

    // Open path under number slot (1..255). Raises BadFileNumber for a slot outside 1..255,
    // FileAlreadyOpen when the slot is taken, FileNotFound when a file opened for input does
    // not exist, PathNotFound when a file for output or append cannot be created (its folder
    // is missing or read-only, or the old file is a folder or read-only).
    // `replace` matters only for output.
    void Open(const std::filesystem::path& path, OpenMode mode, int slot,
              Replace replace = Replace::CrashSafe);
    // Close one slot (nothing when it is not open; BadFileNumber outside 1..255) or every
    // slot. Closing puts the written file in place of the old one; DeviceIOError when that
    // fails, and the old file is then kept. Writing raises DeviceIOError too when the bytes
    // cannot be written, and the close that follows keeps the old file.
    void Close(int slot);
    void Close();
    // Closes one slot (nothing when it is not open; BadFileNumber outside 1..255) without
    // keeping what was written through it: a file for output keeps its old contents, a file
    // for append is cut back to where it ended when it was opened (a file the slot created is
    // removed). A command that writes several files together uses it to keep all of them as
    // they were when one of them cannot be written. Nothing is noted.
    void Abandon(int slot);
    bool IsOpen(int slot) const;

    // End of file of a slot open for input (BadFileNumber when it is not open, BadFileMode
    // when it is open for writing).
    bool Eof(int slot);
    // Line Input: the next line without its end (NextTextLine). InputPastEnd at the end.
    std::string LineInput(int slot);
    // Input of one value as Write wrote it: a quoted text (quotes removed) or an unquoted
    // field up to the next comma or line end (blanks around it removed). InputPastEnd at the
    // end. Sets wasQuoted so callers can tell "" from an unset value when they need to.
    std::string InputValue(int slot, bool* wasQuoted = nullptr);

    // Print #slot, text: the text and CR LF. PrintPartial writes without the line end.
    void Print(int slot, std::string_view text);
    void PrintPartial(int slot, std::string_view text);
    // For a slot open for append, called before anything is printed to it: when the file it
    // was opened on ends its last line without a line end (a file edited by hand), the
    // missing end is written (CR LF, or LF after a lone CR), so that the next line printed
    // starts a line of its own rather than lengthening the last one. BadFileMode for a slot
    // open for input or output.
    void EndLastLine(int slot);
    // The bytes EndLastLine writes for the slot: "" when the file ended its last line (or was
    // empty or new), else CR LF, or LF after a lone CR.
    std::string MissingLineEnd(int slot);
    // For a slot open for append: the file's length when the slot was opened (0 for a file
    // the slot created). BadFileMode for a slot open for input or output.
    std::uintmax_t AppendStart(int slot);
    // Write #slot, v1, v2, ...: each value quoted, separated by commas, then CR LF. An unset
    // value writes nothing between its commas. Use WriteField for each value and WriteEnd.
    void WriteField(int slot, std::string_view text, bool unset = false);
    void WriteEnd(int slot);

    // Flush one slot open for output or append (BadFileNumber when it is not open,
    // BadFileMode when it is open for input); DeviceIOError when the bytes cannot be written,
    // and the file is then noted and kept as it was.
    void Flush(int slot);
    // Flush every open output and append file (the files stay open; a file for output
    // takes the old file's place only when it is closed).
    void FlushAll();
    // Flush, then wait until the slot's bytes are on the disk (fsync), so that they last
    // through a power failure: for an archive that must hold what was appended before the
    // journal of the append goes. Errors as Flush.
    void Sync(int slot);
    // Closes slots open for output together: each new file takes its old file's place, or
    // none does. Each is written to the disk beside its place first; then the files are put in
    // place through the note `note` (PutInPlaceTogether, vb/ReplaceTogether.h), so that a
    // program stopped part-way leaves what the next CompleteNotedReplacements finishes.
    // DeviceIOError, with every file that could not be written noted, when any cannot take its
    // place; every file then keeps its old contents (PutInPlaceTogether tells the one
    // exception). When every file took its place but a folder could not be flushed to the disk
    // afterwards, the folder is noted and nothing is raised: the new files stand, and the note
    // stays for its completion. The slots are closed either way.
    void CloseTogether(std::span<const int> slots, const std::filesystem::path& note);

    // Called with the file's path just before Flush hands a slot's bytes to its file: a seam
    // at which a test stops a command that writes several files, as a kill would, between two
    // of them. Empty in the program.
    std::function<void(const std::filesystem::path&)> beforeFlush;
    // Called with the file's path just before a file that CloseTogether writes takes its
    // place: the same kind of seam, between the renames of files put in place together.
    std::function<void(const std::filesystem::path&)> beforePutInPlace;

    // The files that could not be written since the last call (or since the slots were
    // made), each once with the reason of its first failure, in the order they failed; the
    // list starts empty again.
    std::vector<WriteFailure> TakeWriteFailures();
    // The list of such files for a message, one line each: the file, ": " and the reason.
    static std::string DescribeWriteFailures(const std::vector<WriteFailure>& failures);

  private:
    struct Slot;
    Slot& slotFor(int slot);
    // Notes that `path` could not be written, unless it is noted already.
    void noteFailure(const std::filesystem::path& path, std::string reason);
    // Declared first, so that it outlives the slots, whose closing may note a failure.
    std::vector<WriteFailure> failures_;
    std::array<std::unique_ptr<Slot>, kSlots + 1> slots_;
};

// A file opened for output is written under a temporary name beside it,
// ".<name>.part-<process id>-<n>", and renamed over it when its slot is closed; a program
// stopped before that leaves the temporary file behind. Removes from `folder` every such file
// whose process no longer runs, only those of file name `target` when one is given, and
// returns them. Files of this process and of a running process stay, and so does every file
// of another name (a different form, digits missing, a folder). Nothing is reported when a
// file cannot be removed.
std::vector<std::filesystem::path> RemoveStaleScratchFiles(const std::filesystem::path& folder,
                                                           std::string_view target = {});
// A name for a new temporary file of `file`, beside it, of the form above.
std::filesystem::path ScratchNameFor(const std::filesystem::path& file);
// Whether `name` is the name of a temporary file of the file named `target`, of the form above.
bool IsScratchNameOf(std::string_view name, std::string_view target);

}  // namespace vb
