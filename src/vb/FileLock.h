#pragma once
// An exclusive lock on a file or a folder (flock), so that two windows on one root folder (in
// one program or in two) never write the same files at the same time: the one that holds the
// lock writes, and the other waits. The lock is taken on a descriptor of the file (created
// empty when missing) or of the folder, and held until the lock is destroyed; a program that
// ends, however it ends, lets go of it.

#include <chrono>
#include <filesystem>

namespace vb {

class FileLock {
  public:
    enum class On { File, Folder };
    enum class State {
        Held,        // the lock is ours
        InUse,       // another holder kept it for longer than we waited
        Unavailable  // it cannot be opened or locked (a folder in a file's place, no rights)
    };

    // Waits up to `patience` for the lock on `path`.
    FileLock(const std::filesystem::path& path, std::chrono::milliseconds patience,
             On on = On::File);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    State state() const { return state_; }

  private:
    int fd_ = -1;
    State state_ = State::Unavailable;
};

}  // namespace vb
