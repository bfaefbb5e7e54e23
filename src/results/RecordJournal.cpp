// Finishing a Record that was stopped part-way: at start-up, before the summary looks for the
// card in HRA.ini, and before Record appends a card.

#include "results/RecordJournal.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "app/Form1.h"
#include "model/Paths.h"
#include "results/ArchiveLock.h"
#include "vb/AppendJournal.h"

namespace app {

namespace results {

std::filesystem::path RecordJournalFile(const model::Paths& paths) {
    return paths.workFile(".Record.journal");
}

InterruptedRecord FinishInterruptedRecord(const model::Paths& paths) {
    const std::filesystem::path journal = RecordJournalFile(paths);
    // The only files a Record appends to, under the names they have in the root.
    const std::string archives[] = {paths.workFile(kResultsArchive).filename().string(),
                                    paths.workFile(kStarsArchive).filename().string()};
    const vb::JournalCompletion completion = vb::CompleteJournaledAppends(journal, archives);
    InterruptedRecord finished;
    if (!completion.found) return finished;
    constexpr const char* kStopped =
        "Recording a card into HRA.ini and Stars5.ini was stopped part-way (the program ended "
        "while it wrote them).";
    constexpr const char* kCheckBoth = "Check by hand that both archives end with the same card.";
    if (!completion.readable) {
        finished.messages.push_back(std::string(kStopped) +
                                    " What it was writing cannot be read from\n" +
                                    journal.string() + "\nwhich was removed.\n\n" + kCheckBoth);
        return finished;
    }
    if (!completion.foreignFile.empty()) {
        // Named as the journal names it, in the journal's folder: the name need not be one
        // that can name a file of the root.
        finished.messages.push_back(
            std::string(kStopped) +
            " What it was writing names a file that is not an archive:\n\n" +
            (journal.parent_path() / completion.foreignFile).string() +
            "\n\nNothing was appended to any file, and\n" + journal.string() +
            "\nwas removed.\n\n" + kCheckBoth);
        return finished;
    }
    using Outcome = vb::CompletedAppend::Outcome;
    const bool differs = std::any_of(
        completion.files.begin(), completion.files.end(),
        [](const vb::CompletedAppend& file) { return file.outcome == Outcome::Differs; });
    if (differs) {
        // Neither archive was touched: each is named with what it holds.
        std::string list;
        for (const vb::CompletedAppend& file : completion.files) {
            list += file.file.string() + ": ";
            switch (file.outcome) {
                case Outcome::Differs:
                    list += "it has changed since\n";
                    break;
                case Outcome::Unfinished:
                    list += "it does not hold all of the card's lines\n";
                    break;
                case Outcome::Failed:
                    list += file.reason + "\n";
                    break;
                case Outcome::Whole:
                case Outcome::Completed:
                    list += "it holds the card's lines\n";
                    break;
            }
        }
        finished.messages.push_back(
            std::string(kStopped) +
            " An archive has changed since, so neither was completed; both are left as they "
            "are:\n\n" +
            list +
            "\nCheck by hand that each holds the card's lines once, or that neither holds them.");
        return finished;
    }
    for (const vb::CompletedAppend& file : completion.files) {
        if (file.outcome == Outcome::Completed) {
            std::cerr << "trotwise: completed the card that an interrupted Record left out of "
                      << file.file.string() << '\n';
        } else if (file.outcome == Outcome::Failed) {
            finished.messages.push_back(std::string(kStopped) +
                                        " The card's lines cannot be completed now:\n\n" +
                                        file.file.string() + ": " + file.reason +
                                        "\n\nThey are completed when the program next starts, "
                                        "the summary is opened or a "
                                        "card is recorded.");
        }
    }
    finished.pending = completion.pending;
    return finished;
}

}  // namespace results

void Form1::CompleteInterruptedRecord() {
    // Nothing to do, and no lock to take, when no Record was stopped part-way.
    std::error_code error;
    if (!std::filesystem::exists(results::RecordJournalFile(paths()), error)) return;
    results::InterruptedRecord finished;
    {
        // A window that holds the lock now is recording, and finishes the journal first.
        const results::ArchiveLock lock(paths().workFile(results::kResultsArchive),
                                        results::kRecordingPatience);
        if (lock.state() == results::ArchiveLock::State::InUse) return;
        finished = results::FinishInterruptedRecord(paths());
    }
    for (const std::string& message : finished.messages)
        services().dialogs.MsgBox(message, forms::kExclamation);
}

}  // namespace app
