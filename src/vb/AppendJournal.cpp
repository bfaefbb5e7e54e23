#include "vb/AppendJournal.h"

#include <charconv>
#include <system_error>

#include "vb/Error.h"
#include "vb/Files.h"

namespace vb {

namespace {

namespace fs = std::filesystem;

// The journal's first line: what the file is, and the layout's version.
constexpr std::string_view kJournalHeader = "Trotwise journal of appends 1";
constexpr std::string_view kLineEnd = "\r\n";

// A file name that stays in the journal's folder and reads back as one line.
bool isPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || byte < 32 || byte == 127) return false;
    }
    return true;
}

// Reads the journal's parts in order; every read fails at the first byte out of place.
class JournalReader {
  public:
    explicit JournalReader(std::string_view bytes) : rest_(bytes) {}

    std::optional<std::string_view> line() {
        const std::size_t end = rest_.find(kLineEnd);
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view text = rest_.substr(0, end);
        rest_.remove_prefix(end + kLineEnd.size());
        return text;
    }
    std::optional<std::uintmax_t> number() {
        const auto text = line();
        if (!text || text->empty()) return std::nullopt;
        std::uintmax_t value = 0;
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
        if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
        return value;
    }
    // `count` bytes and the line end after them.
    std::optional<std::string_view> bytes(std::uintmax_t count) {
        if (count > rest_.size() || rest_.substr(count, kLineEnd.size()) != kLineEnd)
            return std::nullopt;
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count + kLineEnd.size());
        return taken;
    }
    bool atEnd() const { return rest_.empty(); }

  private:
    std::string_view rest_;
};

// Appends `bytes` to `file` through the file slots, which take a failed append off again;
// the reason when it fails, none when it is written.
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

// Brings one file to its length before the append plus the journaled bytes.
CompletedAppend complete(const fs::path& folder, const JournaledAppend& journaled) {
    using Outcome = CompletedAppend::Outcome;
    CompletedAppend done{folder / journaled.file, Outcome::Whole, {}};
    std::string now;
    std::error_code error;
    if (fs::exists(done.file, error) && ReadWholeFile(done.file, now) != FileRead::Read) {
        done.outcome = Outcome::Failed;
        done.reason = "it cannot be read";
        return done;
    }
    if (now.size() < journaled.lengthBefore) {
        done.outcome = Outcome::Differs;
        return done;
    }
    const std::string_view appended = std::string_view(now).substr(journaled.lengthBefore);
    const std::string_view bytes = journaled.bytes;
    if (appended.starts_with(bytes)) return done;
    if (!bytes.starts_with(appended)) {
        done.outcome = Outcome::Differs;
        return done;
    }
    if (const auto failed = append(done.file, bytes.substr(appended.size()))) {
        done.outcome = Outcome::Failed;
        done.reason = *failed;
        return done;
    }
    done.outcome = Outcome::Completed;
    return done;
}

}  // namespace

std::string JournalBytes(const std::vector<JournaledAppend>& appends) {
    std::string bytes(kJournalHeader);
    bytes += kLineEnd;
    bytes += std::to_string(appends.size());
    bytes += kLineEnd;
    for (const JournaledAppend& append : appends) {
        for (const std::string& line : {append.file, std::to_string(append.lengthBefore),
                                        std::to_string(append.bytes.size())}) {
            bytes += line;
            bytes += kLineEnd;
        }
        bytes += append.bytes;
        bytes += kLineEnd;
    }
    return bytes;
}

std::optional<std::vector<JournaledAppend>> ParseJournal(std::string_view bytes) {
    JournalReader reader(bytes);
    if (reader.line() != kJournalHeader) return std::nullopt;
    const auto count = reader.number();
    // A journal names each of its files once, and no program appends to many files together.
    constexpr std::uintmax_t kMostFiles = 16;
    if (!count || *count == 0 || *count > kMostFiles) return std::nullopt;
    std::vector<JournaledAppend> appends;
    for (std::uintmax_t k = 0; k < *count; ++k) {
        const auto name = reader.line();
        const auto lengthBefore = reader.number();
        const auto size = reader.number();
        if (!name || !isPlainName(*name) || !lengthBefore || !size) return std::nullopt;
        const auto appended = reader.bytes(*size);
        if (!appended) return std::nullopt;
        for (const JournaledAppend& earlier : appends)
            if (earlier.file == *name) return std::nullopt;
        appends.push_back({std::string(*name), *lengthBefore, std::string(*appended)});
    }
    if (!reader.atEnd()) return std::nullopt;
    return appends;
}

bool WriteAppendJournal(const fs::path& journal, const std::vector<JournaledAppend>& appends) {
    FileSlots slots;
    constexpr int kSlot = 1;
    const bool written = skip([&] {
        slots.Open(journal, OpenMode::Output, kSlot);
        slots.PrintPartial(kSlot, JournalBytes(appends));
        slots.Close(kSlot);
    });
    if (!written) skip([&] { slots.Abandon(kSlot); });
    return written;
}

void RemoveAppendJournal(const fs::path& journal) {
    std::error_code ignored;
    fs::remove(journal, ignored);
}

JournalCompletion CompleteJournaledAppends(const fs::path& journal) {
    JournalCompletion completion;
    std::error_code error;
    if (!fs::exists(journal, error)) return completion;
    completion.found = true;
    std::string bytes;
    const auto appends = ReadWholeFile(journal, bytes) == FileRead::Read
                             ? ParseJournal(bytes)
                             : std::optional<std::vector<JournaledAppend>>();
    if (!appends) {
        completion.readable = false;
        RemoveAppendJournal(journal);
        return completion;
    }
    for (const JournaledAppend& append : *appends) {
        completion.files.push_back(complete(journal.parent_path(), append));
        if (completion.files.back().outcome == CompletedAppend::Outcome::Failed)
            completion.pending = true;
    }
    if (!completion.pending) RemoveAppendJournal(journal);
    return completion;
}

}  // namespace vb
