// Finishing a Record that was stopped part-way: at start-up, before the summary looks for the
// card in HRA.ini, and before Record appends a card.

#include "results/RecordJournal.h"

#include <iostream>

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
    const vb::JournalCompletion completion = vb::CompleteJournaledAppends(journal);
    InterruptedRecord finished;
    if (!completion.found) return finished;
    constexpr const char* kStopped =
        "Recording a card into HRA.ini and Stars5.ini was stopped part-way (the program ended "
        "while it wrote them).";
    if (!completion.readable) {
        finished.messages.push_back(
            std::string(kStopped) + " What it was writing cannot be read from\n" +
            journal.string() +
            "\nwhich was removed.\n\nCheck by hand that both archives end with the same card.");
        return finished;
    }
    using Outcome = vb::CompletedAppend::Outcome;
    for (const vb::CompletedAppend& file : completion.files) {
        switch (file.outcome) {
            case Outcome::Whole:
                break;
            case Outcome::Completed:
                std::cerr << "trotwise: completed the card that an interrupted Record left out of "
                          << file.file.string() << '\n';
                break;
            case Outcome::Differs:
                finished.messages.push_back(
                    std::string(kStopped) +
                    " This archive has changed since, so it was left as "
                    "it is:\n\n" +
                    file.file.string() +
                    "\n\nCheck by hand that it holds the card's lines once, as the other archive "
                    "does.");
                break;
            case Outcome::Failed:
                finished.messages.push_back(std::string(kStopped) +
                                            " The card's lines cannot be completed now:\n\n" +
                                            file.file.string() + ": " + file.reason +
                                            "\n\nThey are completed when the program next starts, "
                                            "the summary is opened or a "
                                            "card is recorded.");
                break;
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
