// "Record": appends the card that the summary has just scored to the results archive HRA.ini
// (one fixed-column line per card) and to Stars5.ini (the card base, then per race a flat bet
// on its top pick), then disables itself.
//
// Every line is built and checked before either file is touched: a card that cannot be
// recorded (no card, a name too long for the archive key, no imported results, a race
// without its summary row) gets a message and nothing is appended, so pressing Record again
// can never leave half a card or a second copy in the archives. A top pick whose morning line
// gives no odds keeps its race's bet line, with a blank odds field. A file that cannot be
// written is named with the reason, and what reached either file is taken back.
//
// Two windows on one root folder may both have been allowed to record the card: Record holds
// a lock on HRA.ini while it looks for the card there once more and appends it, so the second
// window finds the card and records nothing. A last line that a user left without its line
// end (editing the archive by hand) is ended first, so the card starts a line of its own.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "reports/ProgramNumbers.h"
#include "results/ArchiveLock.h"
#include "results/ResultsFile.h"
#include "vb/Error.h"
#include "vb/Files.h"
#include "vb/Format.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app {

namespace {

constexpr int kResultsArchiveFile = 3;
constexpr int kStarsArchiveFile = 5;

// The summary grid's columns: the first selection and the official first.
constexpr int kFirstSelectionColumn = 1;
constexpr int kWinnerColumn = 6;
// The totals written into the archive line, nine wide: Win, Place, Show, the five exacta and
// the three trifecta tickets; then the superfecta tickets, ten wide, in the archive's order.
constexpr int kNineWideTotals[] = {11, 12, 13, 15, 16, 17, 18, 19, 22, 23, 24};
constexpr int kTenWideTotals[] = {26, 28, 27};

// How long Record waits for another window to finish recording.
constexpr std::chrono::milliseconds kLockPatience{2000};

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

// The decimal odds of a morning line such as 5/2, 10/1 or 11/10: the numerator over the whole
// number after the "/", cut to five characters and written with two decimals. nullopt when
// the line gives no odds (no "/", nothing above 0 after it: "EVEN", "9/0", empty).
std::optional<std::string> oddsOf(const std::string& morningLine) {
    const std::string line = vb::Trim(morningLine);
    const long slash = vb::InStr(line, "/");
    if (slash == 0) return std::nullopt;
    const double denominator = vb::Val(vb::Mid(line, slash + 1));
    if (denominator <= 0) return std::nullopt;
    const double odds = vb::Val(vb::Left(line, slash - 1)) / denominator;
    return vb::Format(vb::Left(vb::CStr(odds), 5), "##.00");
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
    const auto odds = oddsOf(morningLine);
    std::string line = vb::Space(15) + number(race, 3) + vb::Space(5) +
                       vb::AlignRight(marginOf(w, race), 6) + vb::Space(4) +
                       (odds ? vb::AlignRight(*odds, 5) : vb::Space(5)) + vb::Space(2) +
                       morningLine + vb::Space(6) + "12.00";

    // The top pick's win, and the price it won at, as the summary counts it.
    if (const int slot = w.WinPriceSlot(race, first, winner)) {
        const std::string& price = w.Payoff(race, slot);
        line += vb::Space(4) + vb::AlignRight(vb::Format(6 * vb::Val(price), " ###.00  "), 8) + "1";
    }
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
        problem = base.empty()
                      ? "No race card is loaded: there is nothing to record."
                      : "The card " + base +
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
        for (int column : kNineWideTotals)
            archive += vb::AlignRight(grid.TextMatrix(totals, column), 9);
        for (int column : kTenWideTotals)
            archive += vb::AlignRight(grid.TextMatrix(totals, column), 10);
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
    return lines;
}

}  // namespace

void Form1::Command8_Click() {
    std::string problem;
    const auto lines = cardLines(*this, problem);
    if (!lines) {
        services().dialogs.MsgBox(problem, forms::kExclamation);
        return;
    }

    // The lock is held until both archives are closed.
    const std::filesystem::path archive = paths().workFile("HRA.ini");
    const std::filesystem::path stars = paths().workFile("Stars5.ini");
    const results::ArchiveLock lock(archive, kLockPatience);
    if (lock.state() == results::ArchiveLock::State::InUse) {
        services().dialogs.MsgBox(
            "Another Trotwise window is recording into HRA.ini.\n\nNothing was recorded; press "
            "Record again in a moment.",
            forms::kExclamation);
        return;
    }
    if (ResultsArchiveHoldsCard()) {
        // Recorded from another window since the summary was opened.
        Command8.Enabled = false;
        services().dialogs.MsgBox("The card " + results::CardBaseOf(*this) +
                                      " is already in HRA.ini; nothing was recorded.",
                                  forms::kExclamation);
        return;
    }

    // Both archives are written and flushed before either is closed, and a file that cannot
    // be opened or written takes back what was appended to both: a card is recorded in both
    // files or in neither.
    files().TakeWriteFailures();
    vb::skip([&] {
        files().Close(kResultsArchiveFile);
        files().Close(kStarsArchiveFile);
    });
    const bool archiveOpened =
        vb::skip([&] { files().Open(archive, vb::OpenMode::Append, kResultsArchiveFile); });
    const bool starsOpened =
        vb::skip([&] { files().Open(stars, vb::OpenMode::Append, kStarsArchiveFile); });
    bool written = archiveOpened && starsOpened && vb::skip([&] {
                       files().EndLastLine(kResultsArchiveFile);
                       files().EndLastLine(kStarsArchiveFile);
                       files().Print(kResultsArchiveFile, lines->archiveLine);
                       for (const std::string& line : lines->starsLines)
                           files().Print(kStarsArchiveFile, line);
                   });
    // Each file is flushed, so that both are named when neither can grow.
    const bool archiveFlushed = vb::skip([&] { files().Flush(kResultsArchiveFile); });
    const bool starsFlushed = vb::skip([&] { files().Flush(kStarsArchiveFile); });
    written = written && archiveFlushed && starsFlushed;
    const auto unwritten = [this, &archive](const std::string& lead, const std::string& ending) {
        std::vector<vb::WriteFailure> failures = files().TakeWriteFailures();
        if (failures.empty()) failures.push_back({archive, "it could not be written"});
        services().dialogs.MsgBox(
            lead + "\n\n" + vb::FileSlots::DescribeWriteFailures(failures) + "\n" + ending,
            forms::kExclamation);
    };
    const std::string notRecorded =
        "The card could not be recorded; these files cannot be written:";
    if (!written) {
        vb::skip([&] { files().Abandon(kResultsArchiveFile); });
        vb::skip([&] { files().Abandon(kStarsArchiveFile); });
        unwritten(notRecorded, "Nothing was recorded.");
        return;
    }
    if (!vb::skip([&] { files().Close(kResultsArchiveFile); })) {
        vb::skip([&] { files().Abandon(kStarsArchiveFile); });
        unwritten(notRecorded, "Nothing was recorded.");
        return;
    }
    // The card is in the results archive: a second press could only add a second copy.
    Command8.Enabled = false;
    if (!vb::skip([&] { files().Close(kStarsArchiveFile); }))
        unwritten("The card was recorded in HRA.ini, but this file cannot be written:",
                  "Stars5.ini does not hold the card.");
}

}  // namespace app
