#pragma once
// Card-level values and the shared cursors through which the main window's procedures hand a
// race, an entry or a line to one another. A base of RaceCardModel, held by the main window.

#include <cstdint>
#include <string>

namespace model {

struct CardScalars {
    // Card file name without folder ("ABC_20191020.pmd", ".pmd2" after some Start runs);
    // empty while no card is loaded.
    std::string CardFileName;
    // The eight date digits of CardFileName.
    std::string CardDate;
    // Whether a card is loaded: the one test of it, for every command that needs a card (a
    // track code may begin with a digit, so no test on the name's first character).
    bool CardLoaded() const { return !CardFileName.empty(); }
    // "R" for a recalled card, "RX" while results are imported, "" otherwise.
    std::string CardMode;

    std::int16_t RaceCount = 0;
    // How far the running lines' race numbers lie above the race table's.
    std::int16_t RaceOffset = 0;
    // Leading race-table records that carry a card letter.
    std::int16_t LetterCardCount = 0;
    std::int16_t CurrentRace = 0;
    std::int16_t EntryIndex = 0;
    std::int16_t CurrentLine = 0;
    // The shared loop counter and grid-row cursor of almost every procedure.
    std::int16_t I = 0;
    // Running number of the line within its race (past-line grid column "Line #").
    std::int16_t LineCounter = 0;
    // Running number of the line over the whole card: its LineArchive row.
    std::int16_t RunLineRecordNo = 0;
    // Lines of the current entry counted so far while recent lines are coloured.
    std::int16_t RecentLineCounter = 0;
};

}  // namespace model
