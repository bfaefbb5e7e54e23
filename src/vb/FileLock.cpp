#include "vb/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace vb {

FileLock::FileLock(const std::filesystem::path& path, std::chrono::milliseconds patience, On on) {
    const int flags =
        on == On::Folder ? O_RDONLY | O_DIRECTORY | O_CLOEXEC : O_RDWR | O_CREAT | O_CLOEXEC;
    do {
        fd_ = ::open(path.c_str(), flags, 0666);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) return;

    // Another window holds the lock for a few milliseconds; a lock held much longer than that
    // belongs to a window that is stuck, and the user is told rather than kept waiting.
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

FileLock::~FileLock() {
    // Closing the descriptor ends the lock.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace vb
