#pragma once
// An exclusive lock on the results archive, so that two windows on one root folder (in one
// program or in two) never record at the same time: the one that holds the lock looks for the
// card in the archive and appends it, and the other waits, then finds the card there.
//
// The lock is taken on a descriptor of the archive file itself (flock), created empty when
// the archive is missing, and held until the lock is destroyed. Used by Record, and by the
// start-up and the summary when they finish a Record that was stopped part-way.

#include <chrono>
#include <filesystem>

namespace app::results {

// The results archive, one line per recorded card, in the root folder; the lock is taken on it.
inline constexpr const char* kResultsArchive = "HRA.ini";

// How long a window waits for another to finish recording (a Record holds the lock for a few
// milliseconds, and never while a message waits for the user).
inline constexpr std::chrono::milliseconds kRecordingPatience{2000};

class ArchiveLock {
  public:
    enum class State {
        Held,        // the lock is ours
        InUse,       // another window held it for longer than we waited
        Unavailable  // the file cannot be opened or locked (a folder in its place, no rights)
    };

    // Waits up to `patience` for the lock on `file`.
    ArchiveLock(const std::filesystem::path& file, std::chrono::milliseconds patience);
    ~ArchiveLock();
    ArchiveLock(const ArchiveLock&) = delete;
    ArchiveLock& operator=(const ArchiveLock&) = delete;

    State state() const { return state_; }

  private:
    int fd_ = -1;
    State state_ = State::Unavailable;
};

}  // namespace app::results
