/*
 * Builds the card's base name from a track code and a date, and derives each sibling file name
 * from the part of a name before its first ".". Also finds control characters in a name and masks
 * them for display.
 */
#include "model/CardName.h"

#include "vb/Text.h"

namespace model {

std::string cardBaseName(std::string_view track, std::string_view date) {
    std::string code = vb::Trim(track);
    if (code == "M") code = "M1";
    code = vb::UCase(code);
    std::string base;
    for (const char c : code)
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) base += c;
    // Only letters and digits survive, so track " y-r " gives "YR" and the base starts "YR_".
    base += '_';
    for (const char c : date)
        if (c >= '0' && c <= '9') base += c;
    return base;
}

namespace {

bool isControlCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes 0 to 31 and 127 (DEL) count; anything at 128 or above does not.
    return byte < 32 || byte == 127;
}

}  // namespace

std::string cardFileBase(std::string_view fileName) {
    // When there is no ".", find returns npos and substr keeps the whole name: "YR_1.pmd2" gives
    // "YR_1", and "YR_1" stays "YR_1".
    return std::string(fileName.substr(0, fileName.find('.')));
}

std::string cardFileStem(std::string_view fileName) {
    if (fileName.find('.') == std::string_view::npos) return {};
    return cardFileBase(fileName) + '.';
}

std::string pastLinesFileName(std::string_view cardFileName) {
    return cardFileBase(cardFileName) + ".pmx";
}

std::string raceCardFileName(std::string_view archiveFileName) {
    return cardFileBase(archiveFileName) + ".pmd";
}

bool holdsControlCharacter(std::string_view name) {
    for (const char c : name)
        if (isControlCharacter(c)) return true;
    return false;
}

std::string controlCharactersShown(std::string_view name) {
    std::string shown(name);
    for (char& c : shown)
        if (isControlCharacter(c)) c = '?';
    return shown;
}

}  // namespace model
