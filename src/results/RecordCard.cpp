// "Record": appends the card that the summary has just scored to the results archive HRA.ini
// (one fixed-column line per card) and to Stars5.ini (the card base, then per race a flat bet
// on its top pick), then disables itself.
//
// Every line is built and checked before either file is touched: a card that cannot be
// recorded (no card, a name too long for the archive key, no imported results, a race
// without its summary row, a value wider than its column of HRA.ini: ArchiveColumns.h)
// gets a message and nothing is appended, so pressing Record again can never leave half a
// card or a second copy in the archives. A top pick whose morning line gives no odds keeps its
// race's bet line, with a blank odds field. A file that cannot be written is named with the
// reason, and what reached either file is taken back.
//
// Two windows on one root folder may both have been allowed to record the card: Record holds
// a lock on HRA.ini while it looks for the card there once more and appends it, so the second
// window finds the card and records nothing. A Stars5.ini that holds the card already (HRA.ini
// lost it, edited by hand) is never given it a second time: the card goes into HRA.ini only,
// and the user is told. The lock is let go before any message is shown. A last line that a
// user left without its line end (editing the archive by hand) is ended first, so the card
// starts a line of its own.
//
// A program killed while it records leaves a journal of the appends (RecordJournal.h), from
// which the next start-up, summary or Record completes the card in both archives. The journal
// is on the disk before the first archive byte, and the archives before the journal goes, so
// that a power failure leaves no more than a kill does.

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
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
        const std::string base = model::cardFileBase(w.CardFileName);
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

    lines.starsLines.push_back(model::cardFileBase(w.CardFileName));
    for (int race = 1; race <= races; ++race) {
        auto line = betLine(w, race, problem);
        if (!line) return std::nullopt;
        lines.starsLines.push_back(std::move(*line));
    }
    if (auto tooWide = results::ValueTooWideForResultsArchive(w)) {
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

// An archive that Record appends the card to: the file, its slot, and the card's lines in it.
struct ArchiveAppend {
    std::filesystem::path file;
    int slot;
    std::span<const std::string> lines;
};

// What the journal says of an archive that keeps the card already and gets nothing: that it
// stays as long as it is.
vb::JournaledAppend unchangedArchive(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t length = std::filesystem::file_size(file, error);
    return {file.filename().string(), error ? 0 : length, {}};
}

// Appends the card to the archives, HRA.ini first; what the user is to be told when they could
// not all be written, none when the card is recorded. `kept` are the archives that hold the
// card already and get nothing.
//
// A journal of the appends, which names every archive, is put in place before any file grows
// and removed once every file is whole on the disk, so a program killed in between leaves what
// the next start-up, summary or Record completes. A file that cannot be opened or written takes
// back what was appended to every one: a card is recorded in all of them or in none.
std::optional<std::string> appendCard(Form1& w, std::span<const ArchiveAppend> archives,
                                      std::span<const std::filesystem::path> kept) {
    vb::FileSlots& files = w.files();
    const std::filesystem::path journal = results::RecordJournalFile(w.paths());

    files.TakeWriteFailures();
    for (const ArchiveAppend& archive : archives) vb::skip([&] { files.Close(archive.slot); });
    bool opened = true;
    for (const ArchiveAppend& archive : archives)
        opened = vb::skip([&] { files.Open(archive.file, vb::OpenMode::Append, archive.slot); }) &&
                 opened;
    std::vector<vb::JournaledAppend> appends;
    bool written =
        opened && vb::skip([&] {
            for (const ArchiveAppend& archive : archives)
                appends.push_back(appendTo(files, archive.slot, archive.file, archive.lines));
        });
    for (const std::filesystem::path& file : kept) appends.push_back(unchangedArchive(file));
    // Without its journal (the root folder cannot take the file) the card is still recorded,
    // as safely as every other append.
    const bool journaled = written && vb::WriteAppendJournal(journal, appends);
    if (written && !journaled)
        std::cerr << "trotwise: " << journal.string()
                  << " cannot be written; the card is recorded without it\n";
    written = written && vb::skip([&] {
                  for (std::size_t k = 0; k < archives.size(); ++k)
                      files.PrintPartial(archives[k].slot, appends[k].bytes);
              });
    // Each file is flushed to the disk on its own, so that every file that cannot grow is named.
    for (const ArchiveAppend& archive : archives)
        written = vb::skip([&] { files.Sync(archive.slot); }) && written;

    const auto forgetJournal = [&] {
        if (journaled) vb::RemoveAppendJournal(journal);
    };
    const std::filesystem::path& first = archives.front().file;
    const std::string notRecorded =
        "The card could not be recorded; these files cannot be written:";
    if (!written) {
        for (const ArchiveAppend& archive : archives)
            vb::skip([&] { files.Abandon(archive.slot); });
        forgetJournal();
        return unwrittenMessage(files, first, notRecorded, "Nothing was recorded.");
    }
    if (!vb::skip([&] { files.Close(archives.front().slot); })) {
        for (const ArchiveAppend& archive : archives.subspan(1))
            vb::skip([&] { files.Abandon(archive.slot); });
        forgetJournal();
        return unwrittenMessage(files, first, notRecorded, "Nothing was recorded.");
    }
    // The card is in the results archive: a second press could only add a second copy.
    w.Command8.Enabled = false;
    for (const ArchiveAppend& archive : archives.subspan(1)) {
        if (!vb::skip([&] { files.Close(archive.slot); })) {
            // The journal keeps the card's lines of Stars5.ini until they can be written.
            return unwrittenMessage(
                files, first, "The card was recorded in HRA.ini, but this file cannot be written:",
                journaled ? "Stars5.ini gets the card's lines when the program next starts, the "
                            "summary is opened or a card is recorded."
                          : "Stars5.ini does not hold the card.");
        }
    }
    forgetJournal();
    return std::nullopt;
}

// Record's work while it holds the lock on HRA.ini (`lock` tells whether it does): a Record
// stopped part-way is finished, the card looked for once more and, when HRA.ini lacks it,
// appended to each archive that lacks it. Returns what the user is to be told, in order.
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
        messages.push_back("The card " + model::cardFileBase(w.CardFileName) +
                           " was not recorded: the archives first need the card that an earlier "
                           "Record left unfinished.");
        return messages;
    }
    if (w.ResultsArchiveHoldsCard()) {
        // Recorded from another window since the summary was opened.
        w.Command8.Enabled = false;
        messages.push_back("The card " + model::cardFileBase(w.CardFileName) +
                           " is already in HRA.ini; nothing was recorded.");
        return messages;
    }
    std::vector<ArchiveAppend> archives = {{w.paths().workFile(results::kResultsArchive),
                                            kResultsArchiveFile, std::span(&lines.archiveLine, 1)}};
    // HRA.ini lost the card (cut by hand) while Stars5.ini kept it: only HRA.ini gets it again.
    const std::filesystem::path stars = w.paths().workFile(results::kStarsArchive);
    const bool inStars = w.StarsArchiveHoldsCard();
    std::vector<std::filesystem::path> kept;
    if (inStars)
        kept.push_back(stars);
    else
        archives.push_back({stars, kStarsArchiveFile, lines.starsLines});
    if (auto problem = appendCard(w, archives, kept))
        messages.push_back(std::move(*problem));
    else if (inStars)
        messages.push_back("The card " + model::cardFileBase(w.CardFileName) +
                           " was in Stars5.ini already, but not in HRA.ini: it was recorded in "
                           "HRA.ini only.");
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
