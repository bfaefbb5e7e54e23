#pragma once
// The id of a process that has ended, for the tests of temporary files that a stopped program
// left behind: a child is started, ends at once, and is waited for.

#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace testsupport {

inline std::string endedProcessId() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return std::to_string(child);
}

}  // namespace testsupport
