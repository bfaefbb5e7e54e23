#pragma once
// The past-line archive file ("pmx" in the Archives folder): rows 1..2300 of LineArchive,
// columns 1..39 of each, one quoted value a line, 89,700 lines whatever the number of rated
// lines. Written by Save_It after the race-card file, read by the recall after it.

#include <string>
#include <vector>

#include "model/CardLimits.h"
#include "model/LineArchiveTable.h"

namespace racecard {

inline constexpr int kArchiveColumns = 39;
inline constexpr int kArchiveLines = model::kArchiveRows * kArchiveColumns;

// The bytes of the archive file of the model's LineArchive, each line ending in CR LF.
std::string lineArchiveBytes(const model::LineArchiveTable& m);

// Reads the lines of an archive file into LineArchive, row by row; lines beyond 89,700 are
// not read, and a cell whose line is missing keeps its value.
void readLineArchive(model::LineArchiveTable& m, const std::vector<std::string>& lines);

// The rated lines the archive file has no room for: the rows above 2300 of LineArchive that
// hold a line.
int linesBeyondArchive(const model::LineArchiveTable& m);

}  // namespace racecard
