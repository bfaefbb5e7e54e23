#pragma once
// What the file layer flushes to the disk while a command runs (vb::beforeDiskSync): each file
// and folder in turn, with what the test sees of the files at that moment. The seam is set
// while the object lives.

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "vb/Files.h"

namespace testsupport {

class DiskSyncs {
  public:
    // `look` tells what the test sees when `synced` is about to reach the disk.
    explicit DiskSyncs(std::function<std::string(const std::filesystem::path& synced)> look)
        : look_(std::move(look)) {
        vb::beforeDiskSync = [this](const std::filesystem::path& synced) {
            seen_.push_back(look_(synced));
        };
    }
    ~DiskSyncs() { vb::beforeDiskSync = nullptr; }
    DiskSyncs(const DiskSyncs&) = delete;
    DiskSyncs& operator=(const DiskSyncs&) = delete;

    const std::vector<std::string>& seen() const { return seen_; }

  private:
    std::function<std::string(const std::filesystem::path&)> look_;
    std::vector<std::string> seen_;
};

}  // namespace testsupport
