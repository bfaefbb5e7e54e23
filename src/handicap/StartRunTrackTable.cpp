// The Start run's check of the track table, before anything changes. A table the run cannot
// use (missing, unreadable, or without a line that has a code before its first empty line)
// makes the run ask whether to go on without it. A table that holds tracks is read whole as
// it stands; its lines that look damaged (model::trackLineDamage, which takes each field with
// the functions the lookups take it with) are named in one message, and the run goes on. The
// same message names the first empty line when tracks follow it: the lookups stop there, so
// those tracks are never read. A sound table meets no box.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "app/Form1.h"
#include "model/CardName.h"
#include "model/TrackTable.h"
#include "vb/Error.h"

namespace app {

namespace {

// A damaged line: its number from 1 and what looks damaged in it.
struct DamagedLine {
    long number;
    model::TrackLineDamage damage;
};

// The first empty line, when lines that have a code follow it: its number from 1 and how many
// of them the lookups, which stop at it, never read.
struct EmptyLine {
    long number;
    long tracksAfter;
};

// What looks damaged in a line, as the message words it.
std::string describe(const model::TrackLineDamage& damage) {
    using Kind = model::TrackLineDamage::Kind;
    const std::string read = "\"" + model::controlCharactersShown(damage.read) + "\"";
    switch (damage.kind) {
        case Kind::NoCode:
            return "no code";
        case Kind::ControlCharacter:
            return "a control character";
        case Kind::Size:
            return "size " + read;
        case Kind::Par:
            return "par " + read;
        case Kind::Number42:
            return "columns 42 to 45 " + read;
    }
    return {};
}

std::string describe(const EmptyLine& empty) {
    return empty.tracksAfter == 1 ? "an empty line: the track after it is not read"
                                  : "an empty line: the " + std::to_string(empty.tracksAfter) +
                                        " tracks after it are not read";
}

// The message that names the damaged lines of the track table `file` (the first ten of many)
// and the empty line that hides tracks, if any.
std::string damagedTrackLines(const std::filesystem::path& file,
                              const std::vector<DamagedLine>& lines,
                              const std::optional<EmptyLine>& empty) {
    using Kind = model::TrackLineDamage::Kind;
    constexpr std::size_t kNamed = 10;
    std::vector<std::string> items;
    bool number42 = false;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        number42 = number42 || lines[k].damage.kind == Kind::Number42;
        if (k < kNamed)
            items.push_back(std::to_string(lines[k].number) + " (" + describe(lines[k].damage) +
                            ")");
    }
    if (lines.size() > kNamed) items.push_back(std::to_string(lines.size() - kNamed) + " more");
    // Named even after many damaged lines: it loses every track after it.
    if (empty) items.push_back(std::to_string(empty->number) + " (" + describe(*empty) + ")");
    std::string named;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k > 0) named += k + 1 == items.size() ? " and " : ", ";
        named += items[k];
    }
    const std::size_t count = lines.size() + (empty ? 1 : 0);
    std::string text =
        "The track table " + std::string(model::TrackTable::kFileName) + " holds " +
        (count == 1 ? "a line that looks damaged: line " : "lines that look damaged: lines ") +
        named + ".\n" + file.string() +
        "\n\nThe run reads every line that has a code as it stands. A track line gives its "
        "code in columns 1 to 5, its size in columns 37 to 39 (1/2, 5/8, 3/4, 7/8, 1.M or "
        "1.Q, or blanks) and its par time as a number in columns 50 to 53 (or blanks), holds "
        "no control characters, and begins with its code: the past lines' track pars count "
        "the columns from the line's first character that is not a blank.";
    // Said only when a line calls for it, so that the message of other damage stays as it was.
    if (number42)
        text +=
            " Columns 42 to 45 hold a whole number: a track whose line has none there gets "
            "no track par or gate width.";
    if (empty)
        text +=
            " An empty line ends the table: the tracks after it are not read (a line that "
            "ends in CR CR LF is followed by an empty line).";
    return text;
}

}  // namespace

bool Form1::StartRun_TrackTableAnswer() {
    const std::filesystem::path file = paths().workFile(model::TrackTable::kFileName);
    std::string fault;
    try {
        const model::TrackTable table(file);
        // The run reads the table up to its first empty line; the lines after it are only
        // counted, for the tracks that empty line hides.
        bool holdsTracks = false;
        std::vector<DamagedLine> damaged;
        std::optional<EmptyLine> empty;
        long number = 0;
        table.forEachLine([&](std::string_view line) {
            ++number;
            const bool hasCode = model::TrackTable::isCode(model::TrackTable::key(line));
            if (empty) {
                if (hasCode) ++empty->tracksAfter;
            } else if (line.empty()) {
                empty = EmptyLine{number, 0};
            } else {
                holdsTracks = holdsTracks || hasCode;
                if (auto damage = model::trackLineDamage(line))
                    damaged.push_back({number, std::move(*damage)});
            }
            return true;
        });
        if (holdsTracks) {
            // Empty lines with no track after them lose nothing.
            if (empty && empty->tracksAfter == 0) empty.reset();
            if (!damaged.empty() || empty)
                services().dialogs.MsgBox(damagedTrackLines(file, damaged, empty),
                                          forms::kOKOnly | forms::kExclamation);
            return true;
        }
        // A table without a line that has a code gives no track to any lookup.
        fault = "holds no tracks";
    } catch (const vb::Error&) {
        std::error_code error;
        fault = std::filesystem::exists(file, error) ? "cannot be read" : "is missing";
    }
    const std::string prompt =
        "The track table " + std::string(model::TrackTable::kFileName) + " " + fault +
        ".\n\nWithout it no track par is applied and the races get no track description, so "
        "every rating differs from a run with the track table.\n\n"
        "Handicap the card without the track table?";
    return services().dialogs.MsgBox(
               prompt, forms::kYesNo | forms::kExclamation | forms::kDefaultButton2) == forms::kYes;
}

}  // namespace app
