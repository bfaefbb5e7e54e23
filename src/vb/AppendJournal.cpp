#include "vb/AppendJournal.h"

#include <algorithm>
#include <system_error>

#include "vb/Error.h"
#include "vb/Files.h"
#include "vb/JournalReader.h"

namespace vb {

namespace {

namespace fs = std::filesystem;

// The journal's first line: what the file is, and the layout's version.
constexpr std::string_view kJournalHeader = "Trotwise journal of appends 1";

// A file name that stays in the journal's folder and reads back as one line.
bool isPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || byte < 32 || byte == 127) return false;
    }
    return true;
}

// Appends `bytes` to `file` through the file slots, which take a failed append off again,
// and waits until they are on the disk; the reason when it fails, none when it is written.
std::optional<std::string> append(const fs::path& file, std::string_view bytes) {
    FileSlots slots;
    constexpr int kSlot = 1;
    if (skip([&] {
            slots.Open(file, OpenMode::Append, kSlot);
            slots.PrintPartial(kSlot, bytes);
            slots.Sync(kSlot);
            slots.Close(kSlot);
        }))
        return std::nullopt;
    skip([&] { slots.Abandon(kSlot); });
    const std::vector<WriteFailure> failures = slots.TakeWriteFailures();
    return failures.empty() ? std::string("it could not be written") : failures.front().reason;
}

// Where one file stands against its journaled append: its outcome if nothing is written
// (Whole, Differs or Failed; Unfinished when it lacks the rest of its bytes), and that rest.
struct FileState {
    CompletedAppend file;
    std::string_view rest;
};

FileState stateOf(const fs::path& folder, const JournaledAppend& journaled) {
    using Outcome = CompletedAppend::Outcome;
    FileState state{{folder / journaled.file, Outcome::Whole, {}}, {}};
    std::string now;
    std::error_code error;
    if (fs::exists(state.file.file, error) &&
        ReadWholeFile(state.file.file, now) != FileRead::Read) {
        state.file.outcome = Outcome::Failed;
        state.file.reason = "it cannot be read";
        return state;
    }
    if (now.size() < journaled.lengthBefore) {
        state.file.outcome = Outcome::Differs;
        return state;
    }
    const std::string_view appended = std::string_view(now).substr(journaled.lengthBefore);
    const std::string_view bytes = journaled.bytes;
    if (appended.starts_with(bytes)) return state;
    if (!bytes.starts_with(appended)) {
        state.file.outcome = Outcome::Differs;
        return state;
    }
    state.file.outcome = Outcome::Unfinished;
    state.rest = bytes.substr(appended.size());
    return state;
}

}  // namespace

std::string JournalBytes(const std::vector<JournaledAppend>& appends) {
    std::string bytes(kJournalHeader);
    bytes += kJournalLineEnd;
    bytes += std::to_string(appends.size());
    bytes += kJournalLineEnd;
    for (const JournaledAppend& append : appends) {
        for (const std::string& line : {append.file, std::to_string(append.lengthBefore),
                                        std::to_string(append.bytes.size())}) {
            bytes += line;
            bytes += kJournalLineEnd;
        }
        bytes += append.bytes;
        bytes += kJournalLineEnd;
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
    return !WriteFileDurably(journal, JournalBytes(appends));
}

void RemoveAppendJournal(const fs::path& journal) {
    std::error_code ignored;
    fs::remove(journal, ignored);
}

JournalCompletion CompleteJournaledAppends(const fs::path& journal,
                                           std::span<const std::string> files) {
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
    for (const JournaledAppend& journaled : *appends) {
        if (std::find(files.begin(), files.end(), journaled.file) == files.end()) {
            completion.foreignFile = journaled.file;
            RemoveAppendJournal(journal);
            return completion;
        }
    }

    // Every file is looked at before any is written: no file gets its rest while another has
    // changed since.
    using Outcome = CompletedAppend::Outcome;
    std::vector<FileState> states;
    for (const JournaledAppend& journaled : *appends)
        states.push_back(stateOf(journal.parent_path(), journaled));
    // A file that differs can never be completed, whatever the others hold. One that cannot be
    // read now keeps the journal, and is completed at a later try.
    const bool differs = std::any_of(states.begin(), states.end(), [](const FileState& state) {
        return state.file.outcome == Outcome::Differs;
    });
    bool failed = false;
    for (FileState& state : states) {
        if (!differs && state.file.outcome == Outcome::Unfinished) {
            if (const auto reason = append(state.file.file, state.rest)) {
                state.file.outcome = Outcome::Failed;
                state.file.reason = *reason;
            } else {
                state.file.outcome = Outcome::Completed;
            }
        }
        failed = failed || state.file.outcome == Outcome::Failed;
        completion.files.push_back(std::move(state.file));
    }
    completion.pending = failed && !differs;
    if (!completion.pending) RemoveAppendJournal(journal);
    return completion;
}

}  // namespace vb
