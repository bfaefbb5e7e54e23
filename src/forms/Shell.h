#pragma once
// What the program asks of the desktop: show a text file in the desktop's text viewer, open a
// web address in the browser, start another program. No command interpreter is involved: a
// program is started by name with its arguments as a list. Each call returns at once, without
// waiting for what it started, and says whether the start succeeded.
//
// showTextFile is false when the desktop could not show the file (no text viewer, a missing
// file that could not be made); the caller then tells the user where the file is. A missing
// file that the user chose not to make counts as shown: the user has had the word already.

#include <filesystem>
#include <string>
#include <vector>

namespace forms {

class Shell {
  public:
    virtual ~Shell() = default;

    virtual bool showTextFile(const std::filesystem::path& file) = 0;
    virtual bool openWebAddress(const std::string& address) = 0;
    // `program` is a bare name (searched for as the desktop searches for programs) or a path.
    virtual bool startProgram(const std::string& program,
                              const std::vector<std::string>& arguments) = 0;
};

}  // namespace forms
