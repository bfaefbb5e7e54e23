// The Start run's check of the track table, before anything changes. A table the run cannot
// use (missing, unreadable, or without a line that has a code before its first empty line)
// makes the run ask whether to go on without it. A table that holds tracks is read whole as
// it stands; its lines that look damaged (model::trackLineDamage, which takes each field with
// the functions the lookups take it with) are named in one message, and the run goes on. A
// sound table meets no box.

#include <filesystem>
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
    }
    return {};
}

// The message that names the damaged lines of the track table `file` (the first ten of many).
std::string damagedTrackLines(const std::filesystem::path& file,
                              const std::vector<DamagedLine>& lines) {
    constexpr std::size_t kNamed = 10;
    std::string named;
    for (std::size_t k = 0; k < lines.size() && k < kNamed; ++k) {
        if (k > 0) named += k + 1 == lines.size() ? " and " : ", ";
        named += std::to_string(lines[k].number) + " (" + describe(lines[k].damage) + ")";
    }
    if (lines.size() > kNamed) named += " and " + std::to_string(lines.size() - kNamed) + " more";
    return "The track table " + std::string(model::TrackTable::kFileName) + " holds " +
           (lines.size() == 1 ? "a line that looks damaged: line "
                              : "lines that look damaged: lines ") +
           named + ".\n" + file.string() +
           "\n\nThe run reads every line that has a code as it stands. A track line gives its "
           "code in columns 1 to 5, its size in columns 37 to 39 (1/2, 5/8, 3/4, 7/8, 1.M or "
           "1.Q, or blanks) and its par time as a number in columns 50 to 53 (or blanks), holds "
           "no control characters, and begins with its code: the past lines' track pars count "
           "the columns from the line's first character that is not a blank.";
}

}  // namespace

bool Form1::StartRun_TrackTableAnswer() {
    const std::filesystem::path file = paths().workFile(model::TrackTable::kFileName);
    std::string fault;
    try {
        const model::TrackTable table(file);
        // The run reads the table up to its first empty line.
        bool holdsTracks = false;
        std::vector<DamagedLine> damaged;
        long number = 0;
        table.forEachLineBeforeEmpty([&](std::string_view line) {
            ++number;
            if (model::TrackTable::isCode(model::TrackTable::key(line))) holdsTracks = true;
            if (auto damage = model::trackLineDamage(line))
                damaged.push_back({number, std::move(*damage)});
            return true;
        });
        if (holdsTracks) {
            if (!damaged.empty())
                services().dialogs.MsgBox(damagedTrackLines(file, damaged),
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
