#pragma once
// The largest card the program holds. The model's tables have room for more (races up to 30,
// entries up to 20, LineArchive rows up to 3000); these are the parts of them that the window
// shows, the Start run fills and the card files keep.

namespace model {

// The races of a card: race buttons Command2(1..23), race grids MSFlexGrid2(1..23), past-line
// grids MSFlexGrid1(1..23), and the races a race-card file keeps.
inline constexpr int kFirstRace = 1;
inline constexpr int kLastRace = 23;

// The entries of a race, indexed by today's post: rows 1..12 of a race grid, entry buttons
// Command9(1..12). An entry without a post (entry 0) stays in the tables but is not shown.
inline constexpr int kFirstEntry = 1;
inline constexpr int kLastEntry = 12;

// The rows of LineArchive (1..2300) that the past-line archive file keeps; the rated lines in
// the rows above are not saved.
inline constexpr int kArchiveRows = 2300;

}  // namespace model
