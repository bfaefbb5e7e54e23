#pragma once
// Reading a small text file whole, line by line, with the line ends the program's files use
// (CR LF, a LF alone, a CR at the end of the file). For the operations that read a settings or
// list file in one go: they hold none of the window's shared file slots while they read.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The lines of `file` without their ends; nullopt when the file cannot be opened or read.
std::optional<std::vector<std::string>> ReadTextFileLines(const std::filesystem::path& file);

}  // namespace app
