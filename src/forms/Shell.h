#pragma once
// What the program asks of the desktop: show a text file in the desktop's text viewer, open a
// web address in the browser, start another program. No command interpreter is involved: a
// program is started by name with its arguments as a list. Each call returns at once, without
// waiting for what it started.
//
// Showing a file and opening a page report a failure through the caller's `failed`, which runs
// at most once: before the call returns when nothing could be started (no text viewer, no
// browser, a missing file that could not be made), or later, while the program waits for the
// user, when the viewer or browser that was started ends in failure (the desktop's opener finds
// no application for the file, the browser crashes). What `failed` refers to must therefore
// outlive the shell's reports, which come only while the program runs. A missing file that the
// user chose not to make is no failure: the user has had the word already.
//
// startProgram says at once whether the program started; what it started is not watched.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace forms {

class Shell {
  public:
    using Failure = std::function<void()>;

    virtual ~Shell() = default;

    virtual void showTextFile(const std::filesystem::path& file, Failure failed) = 0;
    virtual void openWebAddress(const std::string& address, Failure failed) = 0;
    // `program` is a bare name (searched for as the desktop searches for programs) or a path.
    virtual bool startProgram(const std::string& program,
                              const std::vector<std::string>& arguments) = 0;
};

}  // namespace forms
