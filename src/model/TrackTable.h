#pragma once
// The track table `TrackEditor.ini`: one track per line, in fixed columns (counted from 1),
// kept by the user in the working folder; the program only reads it.
//
//   1-5         track code, left-aligned; blanks at both ends are ignored (the lookup key)
//   11 to end   track information as the Start run takes it
//   13-65       track information as TrackData takes it (53 characters)
//   37-39       track size ("1/2", "5/8", "3/4", "7/8", "1.M", "1.Q"), taken as it stands
//   42-45       a whole number; TrackData and Tracks convert it (trackline::convertNumber42)
//               and use nothing of it, but a field that does not convert stops them there
//   46          one character, not used
//   50-53       par time in seconds within the minute
//   last two    gate width: posts in the front tier behind the gate
//
// The fields overlap (the information text runs over the columns after it). A line shorter
// than a field gives that field as far as the line reaches, possibly empty.
//
// Every reader reads every line that has a code (its key is not blank and holds no control
// character) as the line stands: a size or par written otherwise matches none of the readers'
// size rules, but the line still gives its description, size text, par and gate width. A line
// without a code gives no track to any reader.
//
// A line looks damaged (trackLineDamage) when it has no code, holds a control character, or
// gives a size that is neither blank nor a size the readers know, a par that is neither blank
// nor a number, or columns 42-45 that TrackData's and Tracks' conversion refuses, each field
// taken by the very functions its readers take it with: the size as the Start run, TrackData
// and the profiles take it (trackline::size) and as Tracks takes it (trackline::asTracksReads,
// on the line without blanks at both ends); the par as Tracks takes it; columns 42-45 as
// TrackData and as Tracks take them. The Start run names such lines to the user and goes on
// reading them as they stand.
//
// Lines are split by the file layer's one line rule (vb::NextTextLine): a line ends at CR LF,
// at a LF alone or at a CR alone, so CR CR LF is a line end and then an empty line. The Start
// run, TrackData and Tracks stop at the first empty line, so the tracks after it are never
// seen by them (the Start run names such an empty line to the user); the profiles read every
// line.
//
// A TrackTable holds one reading of the file and nothing else: its readers make one per
// lookup, so that an edit of the file is seen by the next lookup. (The reading of an unchanged
// file is shared between lookups; see the constructor.) Lines are views into that one copy,
// so scanning allocates nothing per line. The Start run, which writes nothing into the file,
// reads it once for the whole run (TrackTableOnce): an edit between two runs is seen by the
// next run.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vb/Error.h"

namespace model {

class TrackTable {
  public:
    // The file's name in the working folder.
    static constexpr std::string_view kFileName = "TrackEditor.ini";

    // Reads the whole file. Raises vb::Error(FileNotFound) when it cannot be opened, as
    // opening it for input does, and vb::Error(DeviceIOError) when it cannot be read.
    explicit TrackTable(const std::filesystem::path& file);

    // Every line up to the end of the file, in order (the profiles).
    // visit(std::string_view line) returns true to go on, false to stop.
    template <class Visit>
    void forEachLine(Visit&& visit) const;

    // The lines up to the end of the file or the first empty line: the table as the Start run,
    // TrackData and Tracks see it. visit as above.
    template <class Visit>
    void forEachLineBeforeEmpty(Visit&& visit) const;

    // Of the lines before the first empty line, each that has a code and whose key equals
    // `code` exactly, in order. visit as above.
    template <class Visit>
    void forEachMatch(std::string_view code, Visit&& visit) const;

    // The first line before the first empty line that has a code and whose key equals `code`,
    // if any.
    std::optional<std::string_view> firstMatch(std::string_view code) const;

    // The key of a line: its first five characters without blanks at both ends.
    static std::string_view key(std::string_view line);

    // Whether a key is a code: not blank, no control character. A line whose key is no code
    // gives no track.
    static bool isCode(std::string_view key);

  private:
    // The next line from `at` (moved past it); false at the end of the file.
    bool nextLine(std::size_t& at, std::string_view& line) const;

    std::shared_ptr<const std::string> bytes_;
};

// A track-table line split into the fields Tracks reads (trackline::asTracksReads).
struct TrackLineFields {
    std::string size;      // 37-39
    std::string number42;  // 42-45
    std::string par;       // 50-53
};

// What makes a line of the table look damaged (see above), with the field as its reader took
// it ("" for a line without a code).
struct TrackLineDamage {
    enum class Kind { NoCode, ControlCharacter, Size, Par, Number42 };
    Kind kind;
    std::string read;
};

// What looks damaged in a line, or nothing for a sound line and for a line of blanks, which
// carries nothing.
std::optional<TrackLineDamage> trackLineDamage(std::string_view line);

// The track table read once for a stretch of work that writes nothing into it (the Start
// run): the reading, or the error that opening it raised. Every lookup of the stretch gets
// that one reading, or that error raised again, as a reading of its own would have given.
class TrackTableOnce {
  public:
    explicit TrackTableOnce(const std::filesystem::path& file);

    // The table; raises the reading's error when the file could not be read.
    const TrackTable& table() const;

    // The lines forEachMatch(code) visits, in order, split into Tracks' fields: worked out at
    // the first lookup of the code and kept (Tracks looks the same few tracks up for every
    // past line). Raises as table() does.
    const std::vector<TrackLineFields>& matchesOf(std::string_view code) const;

  private:
    std::optional<TrackTable> table_;
    std::optional<vb::Error> error_;
    mutable std::map<std::string, std::vector<TrackLineFields>, std::less<>> matches_;
};

// The look-up key of today's track, from a card's or a race's track code: the code without
// blanks at both ends, "M" read as "M1" (no other code is rewritten, and letter case counts).
std::string todaysTrackKey(std::string_view trackCode);

// The fields of one line, by their columns (see above). Each gives as much of its columns as
// the line reaches.
namespace trackline {
std::string size(std::string_view line);        // 37-39
std::string infoFrom11(std::string_view line);  // 11 to the end
std::string info53(std::string_view line);      // 13-65
std::string number42(std::string_view line);    // 42-45
std::string par(std::string_view line);         // 50-53
std::string gateWidth(std::string_view line);   // the last two characters
// Size, number and par as Tracks takes them: counted on the line without blanks at both ends.
TrackLineFields asTracksReads(std::string_view line);
// The field of columns 42-45 (number42, or TrackLineFields::number42) converted as TrackData
// and Tracks convert it: vb::CInt of the field. Raises as that conversion raises: TypeMismatch
// for a field that is no number (blanks, letters, nothing), Overflow for a number beyond 16
// bits.
std::int16_t convertNumber42(std::string_view field);
}  // namespace trackline

// ---- templates ----

template <class Visit>
void TrackTable::forEachLine(Visit&& visit) const {
    std::size_t at = 0;
    std::string_view line;
    while (nextLine(at, line))
        if (!visit(line)) return;
}

template <class Visit>
void TrackTable::forEachLineBeforeEmpty(Visit&& visit) const {
    forEachLine([&](std::string_view line) { return !line.empty() && visit(line); });
}

template <class Visit>
void TrackTable::forEachMatch(std::string_view code, Visit&& visit) const {
    // A line that matches has `code` as its key, so it has a code when `code` is one.
    if (!isCode(code)) return;
    forEachLineBeforeEmpty([&](std::string_view line) { return key(line) != code || visit(line); });
}

}  // namespace model
