#pragma once
// The card's base name (CardBaseName): the track code and the card date joined by "_", as
// every per-card file is named. The Start run names a card this way and a save renames it the
// same way, so a card and its sheets always share one name.

#include <string>
#include <string_view>

namespace model {

// The track code trimmed of blanks ("M" read as "M1"), in upper case and cut down to its
// letters and digits, then "_", then the digits of the date. Nothing else of the card's data
// can reach a file path this way.
std::string cardBaseName(std::string_view track, std::string_view date);

// The base name of a card's file (its race card, past lines or any per-card file): the name up
// to its first "." (all of it when there is none), which every file of the card shares.
std::string cardFileBase(std::string_view fileName);
// The stem of a card's file: its base and the "." after it, to which an extension is added to
// name another file of the card (a ".pmd2" card names the files of its ".pmd" twin). Empty
// when the name holds no ".": no card is loaded, and the extension alone names the file.
std::string cardFileStem(std::string_view fileName);

// The name of a race card's past-line archive (in the Archives folder): the card file's name up
// to its first "." (all of it when there is none), then ".pmx". A save writes the two together,
// and a recall reads them together.
std::string pastLinesFileName(std::string_view cardFileName);
// The name of the race card (in the Race Cards folder) whose past lines the archive
// `archiveFileName` holds, by the same rule: its name up to its first ".", then ".pmd".
std::string raceCardFileName(std::string_view archiveFileName);

// Whether a card's name holds a control character (a byte below 32, or 127): a line end or a
// tab in a name would split or shift the lines of the archives that keep card names, so such
// a name is never recalled or recorded.
bool holdsControlCharacter(std::string_view name);
// The name as a message shows it: each control character as "?".
std::string controlCharactersShown(std::string_view name);

}  // namespace model
