// "Record": appends the card that the summary has just scored to the results archive HRA.ini
// (one fixed-column line per card) and to Stars5.ini (the card base, then per race a flat bet
// on its top pick), then disables itself.
//
// Every line is built and checked before either file is touched: a card that cannot be
// recorded (no card, a name too long for the archive key, a top pick without readable odds, a
// race without its summary row) gets a message and nothing is appended, so pressing Record
// again can never leave half a card or a second copy in the archives. A file that cannot be
// written is named with the reason, and what reached either file is taken back.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Form1.h"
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

// The summary grid's columns: the first selection, the official first and second.
constexpr int kFirstSelectionColumn = 1;
constexpr int kWinnerColumn = 6;
constexpr int kSecondColumn = 7;
// The totals written into the archive line, nine wide: Win, Place, Show, the five exacta and
// the three trifecta tickets; then the superfecta tickets, ten wide, in the archive's order.
constexpr int kNineWideTotals[] = {11, 12, 13, 15, 16, 17, 18, 19, 22, 23, 24};
constexpr int kTenWideTotals[] = {26, 28, 27};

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

// The decimal odds of a morning line such as 5/2 or 10/1: the numerator over the last digit,
// cut to five characters and written with two decimals. nullopt when it gives no odds.
std::optional<std::string> oddsOf(const std::string& morningLine) {
    const std::string line = vb::Trim(morningLine);
    const long slash = vb::InStr(line, "/");
    if (slash == 0) return std::nullopt;
    const double denominator = vb::Val(vb::Right(line, 1));
    if (denominator == 0) return std::nullopt;
    const double odds = vb::Val(vb::Left(line, slash - 1)) / denominator;
    return vb::Format(vb::Left(vb::CStr(odds), 5), "##.00");
}

// The Stars5.ini line of one race; nullopt, with `problem` set, when the race cannot be
// recorded.
std::optional<std::string> betLine(Form1& w, int race, std::string& problem) {
    const std::string morningLine = w.PickMorningLine(race, 1);
    const auto odds = oddsOf(morningLine);
    if (!odds) {
        problem = "Race " + vb::CStr(static_cast<long>(race)) +
                  " cannot be recorded: the morning line of its top pick (\"" + morningLine +
                  "\") gives no odds.";
        return std::nullopt;
    }

    std::string first, winner, second;
    const bool hasRow = vb::skip([&] {
        const forms::FlexGrid& grid = w.MSFlexGrid1(0);
        first = vb::Trim(grid.TextMatrix(race, kFirstSelectionColumn));
        winner = vb::Trim(grid.TextMatrix(race, kWinnerColumn));
        second = vb::Trim(grid.TextMatrix(race, kSecondColumn));
    });
    if (!hasRow) {
        problem = "Race " + vb::CStr(static_cast<long>(race)) +
                  " has no row in the summary: open the summary again before recording.";
        return std::nullopt;
    }

    std::string line = vb::Space(15) + number(race, 3) + vb::Space(5) +
                       vb::AlignRight(marginOf(w, race), 6) + vb::Space(4) +
                       vb::AlignRight(*odds, 5) + vb::Space(2) + morningLine + vb::Space(6) +
                       "12.00";

    // The top pick won when it is the winner, or the second winner of a dead heat for win,
    // compared as the summary compares them: the program numbers without their blanks.
    const bool deadHeat = w.WinLineCount.contains(race) && w.WinLineCount(race) >= 2;
    const bool wonOutright = !first.empty() && first == winner;
    const bool wonDeadHeat = !first.empty() && !wonOutright && deadHeat && first == second;
    if (wonOutright || wonDeadHeat) {
        const std::string& price = w.Payoff(race, wonOutright ? 1 : 20);
        line += vb::Space(4) + vb::AlignRight(vb::Format(6 * vb::Val(price), " ###.00  "), 8) + "1";
    }
    return line;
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
        problem = "The summary holds no totals: open the summary again before recording.";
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
        services().dialogs.MsgBox(problem + "\n\nNothing was recorded.", forms::kExclamation);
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
    const bool archiveOpened = vb::skip([&] {
        files().Open(paths().workFile("HRA.ini"), vb::OpenMode::Append, kResultsArchiveFile);
    });
    const bool starsOpened = vb::skip([&] {
        files().Open(paths().workFile("Stars5.ini"), vb::OpenMode::Append, kStarsArchiveFile);
    });
    bool written = archiveOpened && starsOpened && vb::skip([&] {
                       files().Print(kResultsArchiveFile, lines->archiveLine);
                       for (const std::string& line : lines->starsLines)
                           files().Print(kStarsArchiveFile, line);
                   });
    // Each file is flushed, so that both are named when neither can grow.
    const bool archiveFlushed = vb::skip([&] { files().Flush(kResultsArchiveFile); });
    const bool starsFlushed = vb::skip([&] { files().Flush(kStarsArchiveFile); });
    written = written && archiveFlushed && starsFlushed;
    const auto unwritten = [this](const std::string& lead, const std::string& ending) {
        std::vector<vb::WriteFailure> failures = files().TakeWriteFailures();
        if (failures.empty())
            failures.push_back({paths().workFile("HRA.ini"), "it could not be written"});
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
