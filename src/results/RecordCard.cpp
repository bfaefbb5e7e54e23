// "Record": appends the card that the summary has just scored to the results archive HRA.ini
// (one fixed-column line per card) and to Stars5.ini (the card base, then per race a flat bet
// on its top pick), then disables itself.
//
// Every line is built and checked before either file is touched: a card that cannot be
// recorded (no card, a name too long for the archive key, no imported results, a race
// without its summary row, a value wider than its column of either archive: ArchiveColumns.h)
// gets a message and nothing is appended, so pressing Record again can never leave half a
// card or a second copy in the archives. A top pick whose morning line gives no odds keeps its
// race's bet line, with a blank odds field. A file that cannot be written is named with the
// reason, and what reached either file is taken back.
//
// Two windows on one root folder may both have been allowed to record the card: Record holds
// a lock on HRA.ini while it looks for the card there once more and appends it, so the second
// window finds the card and records nothing. The lock is let go before any message is shown.
// A last line that a user left without its line end (editing the archive by hand) is ended
// first, so the card starts a line of its own.
//
// A program killed while it records leaves a journal of the two appends (RecordJournal.h),
// from which the next start-up, summary or Record completes the card in both archives.

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/Form1.h"
#include "model/CardName.h"
#include "reports/ProgramNumbers.h"
#include "results/ArchiveColumns.h"
#include "results/ArchiveLock.h"
#include "results/RecordJournal.h"
#include "results/ResultsFile.h"
#include "vb/AppendJournal.h"
#include "vb/Error.h"
#include "vb/Files.h"
#include "vb/Format.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app {

namespace {

constexpr const char* kStarsArchive = "Stars5.ini";
constexpr int kResultsArchiveFile = 3;
constexpr int kStarsArchiveFile = 5;
constexpr std::string_view kLineEnd = "\r\n";

// The summary grid's columns: the first selection and the official first.
constexpr int kFirstSelectionColumn = 1;
constexpr int kWinnerColumn = 6;

constexpr const char* kNotRecorded = "\n\nNothing was recorded.";

struct CardLines {
    std::string archiveLine;
    std::vector<std::string> starsLines;
};

std::string number(long value, long width) {
    return vb::AlignRight(vb::CStr(value), width);
}

// The rating margin of the top pick over the second: the difference as text, "0.01" for none,
// cut to three characters below 10 and to four from 10 on.
std::string marginOf(const Form1& w, int race) {
    const double margin = vb::Val(w.PickPower(race, 2)) - vb::Val(w.PickPower(race, 1));
    const std::string text = margin == 0 ? std::string("0.01") : vb::CStr(margin);
    return vb::Left(text, margin < 10 ? 3 : 4);
}

// The Stars5.ini line of one race; nullopt, with `problem` set, when the race cannot be
// recorded.
std::optional<std::string> betLine(Form1& w, int race, std::string& problem) {
    std::string first, winner;
    const bool hasRow = vb::skip([&] {
        const forms::FlexGrid& grid = w.MSFlexGrid1(0);
        first = grid.TextMatrix(race, kFirstSelectionColumn);
        winner = grid.TextMatrix(race, kWinnerColumn);
    });
    if (!hasRow) {
        problem = "Race " + vb::CStr(static_cast<long>(race)) +
                  " has no row in the summary: open the summary again before recording." +
                  kNotRecorded;
        return std::nullopt;
    }

    const std::string& morningLine = w.PickMorningLine(race, 1);
    const auto odds = results::DecimalOdds(morningLine);
    std::string line = vb::Space(15) + number(race, 3) + vb::Space(5) +
                       vb::AlignRight(marginOf(w, race), 6) + vb::Space(4) +
                       (odds ? vb::AlignRight(*odds, 5) : vb::Space(5)) + vb::Space(2) +
                       morningLine + vb::Space(6) + "12.00";

    if (const auto won = results::TopPickReturn(w, race, first, winner))
        line += vb::Space(4) + vb::AlignRight(*won, 8) + "1";
    return line;
}

// Whether any race of the card has an official winner in the summary.
bool hasResults(const Form1& w) {
    bool found = false;
    vb::skip([&] {
        const forms::FlexGrid& grid = w.MSFlexGrid1(0);
        for (int race = 1; race <= w.RaceCount && !found; ++race)
            found = reports::IsProgramNumber(grid.TextMatrix(race, kWinnerColumn));
    });
    return found;
}

// Every line of the card, or nullopt with `problem` set.
std::optional<CardLines> cardLines(Form1& w, std::string& problem) {
    const std::string key = w.CardArchiveKey();
    if (key.empty()) {
        const std::string base = results::CardBaseOf(w);
        if (base.empty())
            problem = "No race card is loaded: there is nothing to record.";
        else if (model::holdsControlCharacter(base))
            problem = "The card " + model::controlCharactersShown(base) +
                      " cannot be recorded: its name holds a control character (shown as \"?\"), "
                      "which would break the lines of the archives.";
        else
            problem = "The card " + base +
                      " cannot be recorded: the results archive keys a card by at most 14 "
                      "characters of its name.";
        problem += kNotRecorded;
        return std::nullopt;
    }
    // A card without results would be archived as a card of no wins and no returns, which
    // every later profile would count.
    if (!hasResults(w)) {
        problem = "No results have been imported for this card; nothing was recorded.";
        return std::nullopt;
    }

    const int races = w.RaceCount;
    CardLines lines;
    std::string& archive = lines.archiveLine;
    archive = key + number(races, 3) + number(w.S1Wins, 5) + number(w.S2Wins, 5) +
              number(w.S3Wins, 5) + number(w.S4Wins, 5);
    const bool hasTotals = vb::skip([&] {
        const forms::FlexGrid& grid = w.MSFlexGrid1(0);
        const int totals = w.SummaryTotalsRow();
        for (const results::ArchiveTotal& total : results::kArchiveTotals)
            archive += vb::AlignRight(grid.TextMatrix(totals, total.column), total.width);
    });
    if (!hasTotals) {
        problem = std::string(
                      "The summary holds no totals: open the summary again before "
                      "recording.") +
                  kNotRecorded;
        return std::nullopt;
    }
    archive += number(w.SuperRaces, 3);

    lines.starsLines.push_back(results::CardBaseOf(w));
    for (int race = 1; race <= races; ++race) {
        auto line = betLine(w, race, problem);
        if (!line) return std::nullopt;
        lines.starsLines.push_back(std::move(*line));
    }
    if (auto tooWide = results::ValueTooWideForArchives(w)) {
        problem = std::move(*tooWide);
        return std::nullopt;
    }
    return lines;
}

// What the user is told of files that could not be written: `lead`, each file with its
// reason, and `ending`.
std::string unwrittenMessage(vb::FileSlots& files, const std::filesystem::path& archive,
                             const std::string& lead, const std::string& ending) {
    std::vector<vb::WriteFailure> failures = files.TakeWriteFailures();
    if (failures.empty()) failures.push_back({archive, "it could not be written"});
    return lead + "\n\n" + vb::FileSlots::DescribeWriteFailures(failures) + "\n" + ending;
}

// What the archive open for append in `slot` (the file `file`) is about to get: the line end of
// a last line left unended (an archive edited by hand), so that the card starts a line of its
// own, then `lines`.
vb::JournaledAppend appendTo(vb::FileSlots& files, int slot, const std::filesystem::path& file,
                             std::span<const std::string> lines) {
    vb::JournaledAppend append{file.filename().string(), files.AppendStart(slot),
                               files.MissingLineEnd(slot)};
    for (const std::string& line : lines) {
        append.bytes += line;
        append.bytes += kLineEnd;
    }
    return append;
}

// Appends the card to both archives; what the user is to be told when they could not both be
// written, none when the card is recorded.
//
// A journal of the two appends is put in place before either file grows and removed once
// both are whole, so a program killed in between leaves what the next start-up, summary or
// Record completes. A file that cannot be opened or written takes back what was appended to
// both: a card is recorded in both files or in neither.
std::optional<std::string> appendCard(Form1& w, const CardLines& lines) {
    vb::FileSlots& files = w.files();
    const std::filesystem::path archive = w.paths().workFile(results::kResultsArchive);
    const std::filesystem::path stars = w.paths().workFile(kStarsArchive);
    const std::filesystem::path journal = results::RecordJournalFile(w.paths());

    files.TakeWriteFailures();
    vb::skip([&] {
        files.Close(kResultsArchiveFile);
        files.Close(kStarsArchiveFile);
    });
    const bool archiveOpened =
        vb::skip([&] { files.Open(archive, vb::OpenMode::Append, kResultsArchiveFile); });
    const bool starsOpened =
        vb::skip([&] { files.Open(stars, vb::OpenMode::Append, kStarsArchiveFile); });
    std::vector<vb::JournaledAppend> appends;
    bool written = archiveOpened && starsOpened && vb::skip([&] {
                       appends = {appendTo(files, kResultsArchiveFile, archive,
                                           std::span(&lines.archiveLine, 1)),
                                  appendTo(files, kStarsArchiveFile, stars, lines.starsLines)};
                   });
    // Without its journal (the root folder cannot take the file) the card is still recorded,
    // as safely as every other append.
    const bool journaled = written && vb::WriteAppendJournal(journal, appends);
    if (written && !journaled)
        std::cerr << "trotwise: " << journal.string()
                  << " cannot be written; the card is recorded without it\n";
    written = written && vb::skip([&] {
                  files.PrintPartial(kResultsArchiveFile, appends[0].bytes);
                  files.PrintPartial(kStarsArchiveFile, appends[1].bytes);
              });
    // Each file is flushed, so that both are named when neither can grow.
    const bool archiveFlushed = vb::skip([&] { files.Flush(kResultsArchiveFile); });
    const bool starsFlushed = vb::skip([&] { files.Flush(kStarsArchiveFile); });
    written = written && archiveFlushed && starsFlushed;

    const auto forgetJournal = [&] {
        if (journaled) vb::RemoveAppendJournal(journal);
    };
    const std::string notRecorded =
        "The card could not be recorded; these files cannot be written:";
    if (!written) {
        vb::skip([&] { files.Abandon(kResultsArchiveFile); });
        vb::skip([&] { files.Abandon(kStarsArchiveFile); });
        forgetJournal();
        return unwrittenMessage(files, archive, notRecorded, "Nothing was recorded.");
    }
    if (!vb::skip([&] { files.Close(kResultsArchiveFile); })) {
        vb::skip([&] { files.Abandon(kStarsArchiveFile); });
        forgetJournal();
        return unwrittenMessage(files, archive, notRecorded, "Nothing was recorded.");
    }
    // The card is in the results archive: a second press could only add a second copy.
    w.Command8.Enabled = false;
    if (!vb::skip([&] { files.Close(kStarsArchiveFile); })) {
        // The journal keeps the card's lines of Stars5.ini until they can be written.
        return unwrittenMessage(
            files, archive, "The card was recorded in HRA.ini, but this file cannot be written:",
            journaled ? "Stars5.ini gets the card's lines when the program next starts, the "
                        "summary is opened or a card is recorded."
                      : "Stars5.ini does not hold the card.");
    }
    forgetJournal();
    return std::nullopt;
}

// Record's work while it holds the lock on HRA.ini (`lock` tells whether it does): a Record
// stopped part-way is finished, the card looked for once more and, when it is not there,
// appended. Returns what the user is to be told, in order.
std::vector<std::string> recordHoldingTheLock(Form1& w, const CardLines& lines,
                                              results::ArchiveLock::State lock) {
    if (lock == results::ArchiveLock::State::InUse)
        return {
            "Another Trotwise window is recording into HRA.ini.\n\nNothing was recorded; press "
            "Record again in a moment."};
    results::InterruptedRecord earlier = results::FinishInterruptedRecord(w.paths());
    std::vector<std::string> messages = std::move(earlier.messages);
    if (earlier.pending) {
        // Its journal stays, and a second journal would take its place.
        messages.push_back("The card " + results::CardBaseOf(w) +
                           " was not recorded: the archives first need the card that an earlier "
                           "Record left unfinished.");
        return messages;
    }
    if (w.ResultsArchiveHoldsCard()) {
        // Recorded from another window since the summary was opened.
        w.Command8.Enabled = false;
        messages.push_back("The card " + results::CardBaseOf(w) +
                           " is already in HRA.ini; nothing was recorded.");
        return messages;
    }
    if (auto problem = appendCard(w, lines)) messages.push_back(std::move(*problem));
    return messages;
}

}  // namespace

void Form1::Command8_Click() {
    std::string problem;
    const auto lines = cardLines(*this, problem);
    if (!lines) {
        services().dialogs.MsgBox(problem, forms::kExclamation);
        return;
    }

    // The lock is held only while the archives are read and written, never while a message
    // waits for the user: a window left with a message open keeps no other from recording.
    std::vector<std::string> messages;
    {
        const results::ArchiveLock lock(paths().workFile(results::kResultsArchive),
                                        results::kRecordingPatience);
        messages = recordHoldingTheLock(*this, *lines, lock.state());
    }
    for (const std::string& message : messages)
        services().dialogs.MsgBox(message, forms::kExclamation);
}

}  // namespace app
