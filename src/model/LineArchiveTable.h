#pragma once
// The past-line archive of the loaded card: row n (from 1) is columns 1..39 of the past-line
// grid row of the card's n-th past line in running-line order. What the past-line archive file
// stores and what a recalled card rebuilds its past-line grids from; row 0 is never written.
// A base of RaceCardModel, held by the main window.

#include <string>

#include "vb/Array.h"

namespace model {

struct LineArchiveTable {
    vb::Array<std::string, 2> LineArchive{3000, 40};
};

}  // namespace model
