#pragma once
// How an import of the card's results file ended: what the menu command tells the user.

namespace app::results {

enum class ResultsImport {
    Imported,      // results of at least one race of the card were read
    NoCard,        // no card is loaded: there is no results file to read
    Missing,       // the results file does not exist
    Unreadable,    // it exists but cannot be read (a folder in its place, no rights)
    Empty,         // it holds nothing but blanks and line ends
    NoRaceOfCard,  // no race line of it names a race of the card
    Refused        // it belongs to another card; the check has said so
};

}  // namespace app::results
