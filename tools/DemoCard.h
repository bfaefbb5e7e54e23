#pragma once
// The demo card: a plausible full race card that the run command puts into a fresh root
// folder, so that the program opens on something to handicap. Ten races of nine entries with
// ten past lines each at a half-mile track, drivers with their ratings, trainers, calls with
// parked-out marks; and beside the tables a track table holding the card's track and every
// track its past lines were raced at, the hand-over line of the card and the data vendor's
// web address. Everything is drawn from a seed, so the same seed always writes the same card.
//
// Writing never replaces a file that is there already: the user's own files always win.

#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/CardBuilder.h"

namespace demo {

// The card's date and track.
inline constexpr const char* kTrack = "NFLD";
inline constexpr const char* kDate = "20240615";

// The shape of the demo card for a seed.
fixtures::TypicalCard demoShape(unsigned seed = 1);
// The card's tables.
fixtures::CardBuilder demoCard(unsigned seed = 1);
// TrackEditor.ini for the card: one line per track of the card and of its past lines.
std::string demoTrackTable(const fixtures::CardBuilder& card);
// CrossOver.ini: the hand-over line of the card (its last twelve characters carry the track
// code's first three letters and the month and day of the card).
std::string demoHandOver();
// webpage.ini: the data vendor's address.
std::string demoWebAddress();
// The card's official results file ("Results/NFLD_20240615.pmr") in the layout that
// Tools > "Auto Record Payoffs" imports: every race's first four with their prices and the
// exacta, trifecta and superfecta, a dead heat for win in race 6, a daily double ending in
// race 2, a pick 4 over races 6 to 9 (its first leg the dead heat) and, at the end, the
// refund line of a scratched entry in race 4 as the scratch command writes it.
std::string demoResults(const fixtures::CardBuilder& card);

// Whether a folder holds any of the card's tables (file names matched without regard to case).
bool holdsCardTables(const std::filesystem::path& tablesFolder);

struct WriteReport {
    std::vector<std::filesystem::path> written;  // files made
    std::vector<std::filesystem::path> kept;     // files that were there and were left alone
};

// Writes the demo card into `root` (made with its folders when missing): the tables into
// "TrackMaster ExE Files" unless that folder holds card tables already (then none of them is
// written, nor the card's results file), the card's results file into "Results" unless it
// exists, and TrackEditor.ini, CrossOver.ini and webpage.ini each unless it exists.
// Raises std::runtime_error (or model::RootFolderError) when a folder or file cannot be made.
WriteReport writeDemoCard(const std::filesystem::path& root, unsigned seed = 1);

}  // namespace demo
