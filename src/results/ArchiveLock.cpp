// The exclusive lock on the results archive.

#include "results/ArchiveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace app::results {

ArchiveLock::ArchiveLock(const std::filesystem::path& file, std::chrono::milliseconds patience) {
    do {
        fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) return;

    // Another window's Record holds the lock for a few milliseconds; a lock held much longer
    // than that belongs to a window that is stuck, and the user is told rather than kept
    // waiting.
    constexpr auto kPoll = std::chrono::milliseconds(10);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            state_ = State::Unavailable;
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            state_ = State::InUse;
            return;
        }
        std::this_thread::sleep_for(kPoll);
    }
    state_ = State::Held;
}

ArchiveLock::~ArchiveLock() {
    // Closing the descriptor ends the lock.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace app::results
