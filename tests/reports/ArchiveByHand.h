#pragma once
// Results-archive lines written by hand for the profile tests, in the archive's fixed columns
// (169 characters):
//   1-14     the card's base name right-aligned ("NFLD_20240601" -> " NFLD_20240601")
//   15-17    races
//   18-37    races won by S1, S2, S3, S4, five columns each
//   38-136   Win, Place, Show, E1/2, E1-2, E1/2-3, E1-2-3, E1-2-3-4, T1/2-3, T1/2-3-4,
//            T1-2-3: the card's payoff totals, nine columns each
//   137-166  S1/2-3-4, S1-2-3-4, S2-1/3-4: ten columns each (in that order)
//   167-169  races that paid a superfecta
//
// The three cards below, at a half-mile track (NFLD, two cards) and a five-eighths track
// (PCD), are the ones whose profiles the tests work out by hand.

#include <array>
#include <string>

namespace reportstest {

inline std::string right(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

struct ArchiveCard {
    std::string base;
    std::string races;
    std::array<std::string, 4> wins;
    std::array<std::string, 11> bets;
    std::array<std::string, 3> supers;  // archive order: S1/2-3-4, S1-2-3-4, S2-1/3-4
    std::string superRaces;
};

inline std::string archiveLine(const ArchiveCard& card) {
    std::string line = right(card.base, 14) + right(card.races, 3);
    for (const std::string& w : card.wins) line += right(w, 5);
    for (const std::string& b : card.bets) line += right(b, 9);
    for (const std::string& s : card.supers) line += right(s, 10);
    return line + right(card.superRaces, 3);
}

// A card with only what the tracks profile reads: code, races and S1's wins.
inline std::string shortCard(const std::string& base, const std::string& races,
                             const std::string& s1Wins) {
    return archiveLine(
        {base,
         races,
         {s1Wins, "0", "0", "0"},
         {".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00"},
         {".00", ".00", ".00"},
         "0"});
}

// Card A (oldest): 3 races, 2 superfecta races.
inline const ArchiveCard kCardA{
    "NFLD_20240601",
    "3",
    {"1", "1", "0", "0"},
    {"24.60", "6.00", ".00", ".00", "12.40", ".00", ".00", "12.40", ".00", ".00", ".00"},
    {"120.00", ".00", "60.00"},
    "2"};
// Card B: 8 races, 5 superfecta races.
inline const ArchiveCard kCardB{
    "PCD_20240602",
    "8",
    {"2", "3", "1", "0"},
    {"10.20", "8.40", "7.00", "30.00", ".00", "50.00", "200.00", ".00", "40.00", ".00", ".00"},
    {".00", "400.00", ".00"},
    "5"};
// Card C (newest): 10 races, 3 superfecta races; its Show total is blank.
inline const ArchiveCard kCardC{
    "NFLD_20240603",
    "10",
    {"4", "1", "2", "1"},
    {"33.00", "15.00", "", "25.00", "45.00", ".00", ".00", "300.00", ".00", "130.00", ".00"},
    {"80.00", ".00", ".00"},
    "3"};

// The archive of the three cards, oldest first, with a blank line among them.
inline std::string threeCardArchive() {
    return archiveLine(kCardA) + "\r\n" + archiveLine(kCardB) + "\r\n\r\n" + archiveLine(kCardC) +
           "\r\n";
}

}  // namespace reportstest
