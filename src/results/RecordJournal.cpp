// Finishing a Record that was stopped part-way: at start-up, before the summary looks for the
// card in HRA.ini, and before Record appends a card.

#include "results/RecordJournal.h"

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

namespace {

// The words of the messages of a Record stopped part-way.
const vb::NoteWords kRecordNoteWords = {
    "Recording a card into HRA.ini and Stars5.ini was stopped part-way (the program ended while it "
    "wrote them).",
    "names a file that is not an archive",
    "the card's lines",
    "Check by hand that each archive holds the card's lines once, or that neither holds them.",
    "The card's lines cannot be completed now",
    "They are completed when the program next starts, the summary is opened or a card is "
    "recorded."};

}  // namespace

InterruptedRecord FinishInterruptedRecord(const model::Paths& paths) {
    const std::filesystem::path journal = RecordJournalFile(paths);
    // The files a Record appends to, under the names they have in the root: a journal names
    // both, even when one of them is to stay as it is.
    const std::string archives[] = {paths.workFile(kResultsArchive).filename().string(),
                                    paths.workFile(kStarsArchive).filename().string()};
    const vb::NoteCompletion completion = vb::CompleteJournaledAppends(journal, archives);
    InterruptedRecord finished{vb::DescribeNoteCompletion(completion, journal, kRecordNoteWords),
                               completion.pending};
    for (const vb::NotedFile& file : completion.files)
        if (file.outcome == vb::NotedFile::Outcome::Completed)
            std::cerr << "trotwise: completed the card that an interrupted Record left out of "
                      << file.file.string() << '\n';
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
