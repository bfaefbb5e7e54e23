#include "vb/AppendJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>

#include "vb/Crc32.h"
#include "vb/Error.h"
#include "vb/Files.h"
#include "vb/NoteFormat.h"

namespace vb {

namespace {

namespace fs = std::filesystem;
using Outcome = NotedFile::Outcome;

// The journal's first line: what the file is, and the layout's version. Version 1 kept no
// checksum of the appended bytes: a journal of that version is not read, since a byte changed
// in it since it was written (a damaged disk) would be appended as it reads.
constexpr std::string_view kJournalHeader = "Trotwise journal of appends 2";

// A file name that stays in the journal's folder and reads back as one line.
bool isPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || byte < 32 || byte == 127) return false;
    }
    return true;
}

// Appends `bytes` to `file` through the file slots, which take a failed append off again; the
// reason when it fails, none when it is written.
std::optional<std::string> append(const fs::path& file, std::string_view bytes) {
    FileSlots slots;
    constexpr int kSlot = 1;
    if (skip([&] {
            slots.Open(file, OpenMode::Append, kSlot);
            slots.PrintPartial(kSlot, bytes);
            slots.Close(kSlot);
        }))
        return std::nullopt;
    skip([&] { slots.Abandon(kSlot); });
    const std::vector<WriteFailure> failures = slots.TakeWriteFailures();
    return failures.empty() ? std::string("it could not be written") : failures.front().reason;
}

// A journal of appends, as its completion sees it.
class AppendsNote : public NoteKind {
  public:
    explicit AppendsNote(fs::path folder) : folder_(std::move(folder)) {}

    std::optional<std::vector<fs::path>> read(std::string_view bytes) override {
        auto appends = ParseJournal(bytes);
        if (!appends) return std::nullopt;
        appends_ = std::move(*appends);
        rests_.assign(appends_.size(), {});
        std::vector<fs::path> files;
        for (const JournaledAppend& journaled : appends_) files.push_back(fileOf(journaled));
        return files;
    }

    NotedFile look(std::size_t k) override {
        const JournaledAppend& journaled = appends_[k];
        NotedFile state{fileOf(journaled), Outcome::Whole, {}};
        std::string now;
        std::error_code error;
        if (fs::exists(state.file, error) && ReadWholeFile(state.file, now) != FileRead::Read) {
            state.outcome = Outcome::Differs;
            state.reason = "it cannot be read";
            return state;
        }
        if (now.size() < journaled.lengthBefore) {
            state.outcome = Outcome::Differs;
            return state;
        }
        const std::string_view appended = std::string_view(now).substr(journaled.lengthBefore);
        const std::string_view bytes = journaled.bytes;
        if (appended.starts_with(bytes)) return state;
        if (!bytes.starts_with(appended)) {
            state.outcome = Outcome::Differs;
            return state;
        }
        state.outcome = Outcome::Unfinished;
        rests_[k] = bytes.substr(appended.size());
        return state;
    }

    std::optional<std::string> finish(std::size_t k) override {
        return append(fileOf(appends_[k]), rests_[k]);
    }

    // A file that the journal gives no bytes was not touched, and needs no wait.
    std::optional<std::string> settle(std::size_t k) override {
        if (appends_[k].bytes.empty()) return std::nullopt;
        const fs::path file = fileOf(appends_[k]);
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return FailureReason(errno);
        const int error = SyncToDisk(fd, file);
        ::close(fd);
        if (error != 0) return FailureReason(error);
        return std::nullopt;
    }

  private:
    fs::path fileOf(const JournaledAppend& journaled) const { return folder_ / journaled.file; }

    fs::path folder_;
    std::vector<JournaledAppend> appends_;
    std::vector<std::string_view> rests_;  // the bytes an Unfinished file lacks
};

}  // namespace

std::string JournalBytes(const std::vector<JournaledAppend>& appends) {
    return WriteNote(kJournalHeader, appends, [](NoteWriter& note, const JournaledAppend& append) {
        note.line(append.file);
        note.number(append.lengthBefore);
        note.counted(append.bytes);
        note.number(Crc32(append.bytes));
    });
}

std::optional<std::vector<JournaledAppend>> ParseJournal(std::string_view bytes) {
    return ReadNote<JournaledAppend>(
        bytes, kJournalHeader, [](NoteReader& note) -> std::optional<JournaledAppend> {
            const auto name = note.line();
            const auto lengthBefore = note.number();
            const auto appended = note.counted();
            const auto checksum = note.number(UINT32_MAX);
            if (!name || !isPlainName(*name) || !lengthBefore || !appended || !checksum)
                return std::nullopt;
            // Bytes changed since the journal was written are never appended.
            if (Crc32(*appended) != *checksum) return std::nullopt;
            return JournaledAppend{std::string(*name), *lengthBefore, std::string(*appended)};
        });
}

bool WriteAppendJournal(const fs::path& journal, const std::vector<JournaledAppend>& appends) {
    return !WriteFileDurably(journal, JournalBytes(appends));
}

void RemoveAppendJournal(const fs::path& journal) {
    std::error_code ignored;
    fs::remove(journal, ignored);
}

NoteCompletion CompleteJournaledAppends(const fs::path& journal,
                                        std::span<const std::string> files) {
    const fs::path folder = journal.parent_path();
    std::vector<fs::path> archives;
    for (const std::string& name : files) archives.push_back(folder / name);
    // The journal names each of the files, and no other.
    const NotedFilesRule rule = {[&archives](const fs::path& file) {
                                     return std::find(archives.begin(), archives.end(), file) !=
                                            archives.end();
                                 },
                                 [&archives](const std::vector<fs::path>&) { return archives; }};
    AppendsNote note(folder);
    return CompleteNote(journal, note, rule);
}

}  // namespace vb
