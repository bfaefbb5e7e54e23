#pragma once
// The files under a folder with their bytes, taken before and after a command, so that a
// target can tell which files the command changed.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <system_error>

namespace fuzzfiles {

// Each regular file under the folder, by its path relative to the folder, with its bytes.
using Snapshot = std::map<std::filesystem::path, std::string>;

inline std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline Snapshot snapshot(const std::filesystem::path& folder) {
    Snapshot files;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
        if (entry.is_regular_file(error))
            files[entry.path().lexically_relative(folder)] = bytesOf(entry.path());
    return files;
}

// The files (relative to the snapshots' folder) that are not the same in both, but for
// `ignored`: made, removed, or holding other bytes.
inline std::set<std::filesystem::path> changedFiles(const Snapshot& before, const Snapshot& after,
                                                    const std::filesystem::path& ignored) {
    std::set<std::filesystem::path> changed;
    for (const auto& [file, bytes] : before) {
        const auto is = after.find(file);
        if (is == after.end() || is->second != bytes) changed.insert(file);
    }
    for (const auto& [file, bytes] : after)
        if (!before.contains(file)) changed.insert(file);
    changed.erase(ignored);
    return changed;
}

}  // namespace fuzzfiles
