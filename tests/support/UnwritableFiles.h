#pragma once
// Files that cannot be written, made in ways that hold for every user, root included (who may
// write any read-only folder): a folder in the file's place, a file in place of its folder, a
// folder taken away, and a file size limit that stands in for a full disk. And the one
// message a command shows for the files it could not write.

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

namespace unwritable {

namespace fs = std::filesystem;

inline constexpr const char* kFolderInTheWay = "a folder of that name is in the way";
inline constexpr const char* kFileForFolder = "a file stands where one of its folders should be";
inline constexpr const char* kNoFolder = "its folder does not exist";
inline constexpr const char* kDiskFull = "the file is larger than the system allows";

// A folder, not empty, where `file` belongs.
inline void folderInPlaceOf(const fs::path& file) {
    fs::remove_all(file);
    fs::create_directories(file / "in the way");
}

// A file where the folder `folder` belongs.
inline void fileInPlaceOf(const fs::path& folder) {
    fs::remove_all(folder);
    std::ofstream(folder, std::ios::binary) << "a file\r\n";
}

// The message of the files a command could not write: each with its reason, in the order the
// command wrote them.
inline std::string message(const std::vector<std::pair<fs::path, std::string>>& files) {
    std::string text =
        "These files could not be written; an earlier copy of each stays as it was:\n\n";
    for (const auto& [file, reason] : files) text += file.string() + ": " + reason + "\n";
    return text;
}

// While it lives, no file grows past `bytes`: a write beyond fails as on a full disk.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        handler_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit before_{};
    void (*handler_)(int) = SIG_DFL;
};

// Earlier contents longer than the size limit of a full disk, so that even a short line
// appended to them cannot be written.
inline std::string earlierText(const fs::path& file) {
    return "earlier " + file.filename().string() + " " + std::string(80, '=') + "\r\n";
}

}  // namespace unwritable

}  // namespace testsupport
