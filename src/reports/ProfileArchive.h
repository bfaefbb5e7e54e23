#pragma once
// What the betting profile and the tracks profile read of the results archive (HRA.ini, one
// fixed-column line per recorded card) and of the track table (TrackEditor.ini): the archive's
// card lines, the track code a card was recorded under, the tracks of the table with their
// sizes, and the size groups.
//
// Both profiles treat their inputs alike: a missing file reads as an empty one, blank lines
// carry no card and no track, and track codes are compared in upper case on both sides, so a
// code recorded or typed in lower case still finds its own cards.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace reports {

// The file names in the working folder.
inline constexpr std::string_view kResultsArchiveFile = "HRA.ini";
inline constexpr std::string_view kFilteredArchiveFile = "HRA.txt";
inline constexpr std::string_view kTargetTracksFile = "TargetTracks.txt";
inline constexpr std::string_view kProfileReportFile = "Profile Results.txt";
inline constexpr std::string_view kWinsByTrackFile = "Wins by Track.txt";

// The item under the tracks of the track list: it chooses no card.
inline constexpr std::string_view kTrackListSeparator = "---------------------";

// Whether a line is empty or holds nothing but blanks.
bool isBlankLine(std::string_view line);

// The lines of a text file that are not blank, in file order. A file that does not exist
// reads as empty; one that exists but cannot be read reads as empty too, with a diagnostic
// naming it on standard error.
std::vector<std::string> readCardLines(const std::filesystem::path& file);

// The track code of an archive or track-table line: its first five characters without
// blanks at both ends, in upper case ("" for a blank code, which matches nothing).
std::string trackCodeOf(std::string_view line);

// One track of the track table.
struct TrackEntry {
    std::string code;  // upper case, never empty
    std::string size;  // columns 37-39 as they stand (fewer when the line is shorter)
};

// The tracks of the track table in table order, each code once: a code listed again takes
// nothing from its later lines (its size is that of its first line); every line that has a
// code is a track, its size as it stands (a size the profiles do not know puts the track in no
// size group); a line without a code (model::TrackTable::isCode) gives none, as it gives no
// other reader of the table a track. A missing table has no tracks.
std::vector<TrackEntry> readTrackTable(const std::filesystem::path& file);

// The size texts a profile can be asked for, in the order of the size groups; "3/4" is a
// group of the tracks profile but no choice of the betting profile.
inline constexpr std::string_view kSizeGroups[] = {"1/2", "5/8", "3/4", "7/8", "1.M", "1.Q"};

// The size group (1..6, in the order above) a track size counts in, 0 for none. A mile
// track whose size is given as "1" (a line that ends at column 37) counts as "1.M".
int sizeGroupOf(std::string_view size);

// Whether a filter is one of the five sizes of the Betting Profiles menu.
bool isProfileSize(std::string_view filter);

}  // namespace reports
