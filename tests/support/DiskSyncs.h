#pragma once
// What the file layer flushes to the disk while a command runs (vb::diskSync, which takes the
// place of the system's fsync): each file and folder in turn, with what the test sees of the
// files at that moment, and the syncs that the test makes fail. The seam is set while the
// object lives.

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "vb/Files.h"

namespace testsupport {

class DiskSyncs {
  public:
    // `look` tells what the test sees when `synced` is about to reach the disk; `result` gives
    // the system's error number with which that sync fails, 0 when it is done (the default).
    explicit DiskSyncs(std::function<std::string(const std::filesystem::path& synced)> look,
                       std::function<int(const std::filesystem::path& synced)> result = {})
        : look_(std::move(look)), result_(std::move(result)) {
        vb::diskSync = [this](int, const std::filesystem::path& synced) {
            seen_.push_back(look_(synced));
            return result_ ? result_(synced) : 0;
        };
    }
    ~DiskSyncs() { vb::diskSync = nullptr; }
    DiskSyncs(const DiskSyncs&) = delete;
    DiskSyncs& operator=(const DiskSyncs&) = delete;

    const std::vector<std::string>& seen() const { return seen_; }

  private:
    std::function<std::string(const std::filesystem::path&)> look_;
    std::function<int(const std::filesystem::path&)> result_;
    std::vector<std::string> seen_;
};

}  // namespace testsupport
