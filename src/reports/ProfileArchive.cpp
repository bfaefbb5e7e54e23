/*
 * Reads the profile archive's card lines and the track table from disk, and maps a size filter
 * text to its size group. Missing files give empty results; unreadable ones are reported on
 * standard error and also give empty results.
 */
#include "reports/ProfileArchive.h"

#include <iostream>
#include <optional>
#include <system_error>
#include <unordered_set>

#include "app/TextFileLines.h"
#include "model/TrackTable.h"
#include "vb/Error.h"
#include "vb/Text.h"

namespace reports {

// An empty line or one of spaces only is blank; a tab makes it non-blank.
bool isBlankLine(std::string_view line) {
    return line.find_first_not_of(' ') == std::string_view::npos;
}

std::vector<std::string> readCardLines(const std::filesystem::path& file) {
    std::error_code error;
    // A missing file, or one whose existence can't be checked, gives no cards and no message.
    if (!std::filesystem::exists(file, error)) return {};
    std::optional<std::vector<std::string>> lines = app::ReadTextFileLines(file);
    if (!lines) {
        std::cerr << "Trotwise: cannot read " << file.string() << "\n";
        return {};
    }
    std::vector<std::string> cards;
    cards.reserve(lines->size());
    for (std::string& line : *lines)
        if (!isBlankLine(line)) cards.push_back(std::move(line));
    return cards;
}

std::string trackCodeOf(std::string_view line) {
    return vb::UCase(model::TrackTable::key(line));
}

std::vector<TrackEntry> readTrackTable(const std::filesystem::path& file) {
    std::vector<TrackEntry> tracks;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return tracks;
    try {
        const model::TrackTable table(file);
        std::unordered_set<std::string> seen;
        table.forEachLine([&](std::string_view line) {
            if (!model::TrackTable::isCode(model::TrackTable::key(line))) return true;
            std::string code = trackCodeOf(line);
            // Codes are compared uppercased, so the first line of each code wins and later case
            // variants are dropped.
            if (seen.insert(code).second)
                tracks.push_back({std::move(code), model::trackline::size(line)});
            return true;
        });
    } catch (const vb::Error& failure) {
        std::cerr << "Trotwise: cannot read " << file.string() << ": " << failure.what() << "\n";
        // Drops the entries read before the failure, so no partial table is returned.
        tracks.clear();
    }
    return tracks;
}

int sizeGroupOf(std::string_view size) {
    // "1" maps to group 5 before the table is searched.
    if (size == "1") return 5;
    for (int group = 1; group <= 6; ++group)
        if (size == kSizeGroups[group - 1]) return group;
    return 0;
}

bool isProfileSize(std::string_view filter) {
    // Rejects "3/4", "1" and any text that names no group.
    return filter != "3/4" && sizeGroupOf(filter) != 0 && filter != "1";
}

}  // namespace reports
