#pragma once
// An exclusive lock on the results archive, so that two windows on one root folder (in one
// program or in two) never record at the same time: the one that holds the lock looks for the
// card in the archives and appends it, and the other waits, then finds the card there.
//
// The lock is taken on the archive file itself (vb::FileLock), created empty when the archive
// is missing. Used by Record, and by the start-up and the summary when they finish a Record
// that was stopped part-way.

#include <chrono>

#include "vb/FileLock.h"

namespace app::results {

// The results archive, one line per recorded card, in the root folder; the lock is taken on it.
inline constexpr const char* kResultsArchive = "HRA.ini";
// The archive of the top picks' flat bets: the card base, then a line per race.
inline constexpr const char* kStarsArchive = "Stars5.ini";

// How long a window waits for another to finish recording (a Record holds the lock for a few
// milliseconds, and never while a message waits for the user).
inline constexpr std::chrono::milliseconds kRecordingPatience{2000};

using ArchiveLock = vb::FileLock;

}  // namespace app::results
