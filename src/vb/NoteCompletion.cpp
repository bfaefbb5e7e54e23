/*
 * Carries out the completion laid down in NoteCompletion.h through a NoteKind, calling read, then
 * look for every file, then finish, then settle, and turns the resulting NoteCompletion into one
 * message. CompleteNote fills the NoteCompletion field by field and returns at the first step that
 * decides the note's fate. DescribeNoteCompletion tests those fields in the same order, so each
 * early return has its own message. The note is removed on every path but the pending one, where a
 * Failed file keeps it.
 */
#include "vb/NoteCompletion.h"

#include <algorithm>
#include <system_error>

#include "vb/Files.h"

namespace vb {

namespace {

namespace fs = std::filesystem;
using Outcome = NotedFile::Outcome;

bool hasOutcome(const std::vector<NotedFile>& files, Outcome outcome) {
    return std::any_of(files.begin(), files.end(),
                       [outcome](const NotedFile& file) { return file.outcome == outcome; });
}

// A failed removal is not reported; the note then stays where it is.
void removeNote(const fs::path& note) {
    std::error_code ignored;
    fs::remove(note, ignored);
}

// The first of the note's files that it may not name, and the first it must name and does not.
void checkNames(const std::vector<fs::path>& named, const NotedFilesRule& rule,
                NoteCompletion& completion) {
    // Every name is checked against mayName before mustName is asked, so a note that both names a
    // foreign file and lacks a required one reports only the foreign file.
    for (const fs::path& file : named) {
        if (!rule.mayName(file)) {
            completion.foreignFile = file;
            return;
        }
    }
    // An empty mustName means no file is required; calling an empty std::function would throw
    // std::bad_function_call.
    if (!rule.mustName) return;
    for (const fs::path& file : rule.mustName(named)) {
        if (std::find(named.begin(), named.end(), file) == named.end()) {
            completion.missingFile = file;
            return;
        }
    }
}

}  // namespace

NoteCompletion CompleteNote(const fs::path& note, NoteKind& kind, const NotedFilesRule& rule) {
    NoteCompletion completion;
    std::error_code error;
    // An error while checking counts as no note: found stays false and nothing else is filled.
    if (!fs::exists(note, error)) return completion;
    completion.found = true;
    std::string bytes;
    // A note file that cannot be read and bytes that are not a whole note take the same path,
    // readable false.
    const auto named =
        ReadWholeFile(note, bytes) == FileRead::Read ? kind.read(bytes) : std::nullopt;
    if (!named) {
        completion.readable = false;
        removeNote(note);
        return completion;
    }
    checkNames(*named, rule, completion);
    if (!completion.foreignFile.empty() || !completion.missingFile.empty()) {
        removeNote(note);
        return completion;
    }

    // Every file is looked at before any is touched: no file is finished while another has
    // changed since.
    for (std::size_t k = 0; k < named->size(); ++k) completion.files.push_back(kind.look(k));
    // One Differs stops everything before finish runs on any file, so the other files keep the
    // outcome look gave them.
    if (hasOutcome(completion.files, Outcome::Differs)) {
        removeNote(note);
        return completion;
    }
    for (std::size_t k = 0; k < completion.files.size(); ++k) {
        NotedFile& file = completion.files[k];
        // Whole files skip finish but are still settled below.
        if (file.outcome != Outcome::Unfinished) continue;
        if (auto reason = kind.finish(k)) {
            file.outcome = Outcome::Failed;
            file.reason = std::move(*reason);
        } else {
            file.outcome = Outcome::Completed;
        }
    }
    // The note goes only once every file it names lasts through a power failure as it makes it.
    for (std::size_t k = 0; k < completion.files.size(); ++k) {
        NotedFile& file = completion.files[k];
        // A settle failure turns a Whole or Completed file into Failed, which keeps the note.
        if (file.outcome == Outcome::Failed) continue;
        if (auto reason = kind.settle(k)) {
            file.outcome = Outcome::Failed;
            file.reason = std::move(*reason);
        }
    }
    // For example, three files whose second fails to settle: pending is true and the note stays,
    // though the first and third are already finished.
    completion.pending = hasOutcome(completion.files, Outcome::Failed);
    if (!completion.pending) removeNote(note);
    return completion;
}

std::vector<std::string> DescribeNoteCompletion(const NoteCompletion& completion,
                                                const fs::path& note, const NoteWords& words) {
    // Exactly one branch below applies, because CompleteNote stops at the first problem it meets.
    if (!completion.found) return {};
    const std::string whatItWas = words.stopped + " What it was doing";
    const std::string removed =
        "No file was changed, and\n" + note.string() + "\nwas removed.\n\n" + words.checkByHand;
    if (!completion.readable)
        return {whatItWas + " cannot be read from\n" + note.string() + "\nwhich was removed.\n\n" +
                words.checkByHand};
    if (!completion.foreignFile.empty())
        return {whatItWas + " " + words.foreign + ":\n\n" + completion.foreignFile.string() +
                "\n\n" + removed};
    if (!completion.missingFile.empty())
        return {whatItWas + " does not name\n\n" + completion.missingFile.string() + "\n\n" +
                removed};
    if (hasOutcome(completion.files, Outcome::Differs)) {
        // No file was touched: each is named with how it stands.
        std::string list;
        for (const NotedFile& file : completion.files) {
            list += file.file.string() + ": ";
            // An empty reason on Differs means the file changed; a reason says why it could not be
            // read.
            if (file.outcome == Outcome::Differs)
                list += file.reason.empty() ? "it has changed since" : file.reason;
            else if (!file.reason.empty())
                list += file.reason;
            else
                list +=
                    (file.outcome == Outcome::Unfinished ? "it does not yet hold " : "it holds ") +
                    words.held;
            list += "\n";
        }
        return {words.stopped +
                " A file has changed since, so nothing was completed; each file is left as it "
                "is:\n\n" +
                list + "\n" + removed};
    }
    // Only the Failed files are listed; the Completed ones need nothing more.
    if (completion.pending) {
        std::vector<WriteFailure> failures;
        for (const NotedFile& file : completion.files)
            if (file.outcome == Outcome::Failed) failures.push_back({file.file, file.reason});
        return {words.stopped + " " + words.cannotNow + ":\n\n" +
                FileSlots::DescribeWriteFailures(failures) + "\n" + words.retry};
    }
    // The note was found, and every file was finished and settled, so there is nothing to tell.
    return {};
}

}  // namespace vb
