#pragma once
// Reading a small text file whole, line by line, with the program's one line rule (a line ends
// at CR LF, at a LF alone or at a CR alone: vb::NextTextLine). For the operations that read a
// settings, list or results file in one go: they hold none of the window's shared file slots
// while they read.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The lines of `file` without their ends; nullopt when the file cannot be opened or read.
std::optional<std::vector<std::string>> ReadTextFileLines(const std::filesystem::path& file);

}  // namespace app
