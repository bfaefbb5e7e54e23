#pragma once
// The folder that a seeds program writes its seeds into, given as its only argument.

#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "fixtures/DbfWriter.h"

namespace fuzzseeds {

class SeedsFolder {
  public:
    // Writes the usage when the arguments are not one folder (given() is then false).
    SeedsFolder(int argc, char** argv) {
        if (argc == 2) {
            path_ = argv[1];
        } else {
            std::cerr << "usage: " << (argc > 0 ? argv[0] : "seeds") << " FOLDER\n";
        }
    }

    bool given() const { return !path_.empty(); }
    const std::filesystem::path& path() const { return path_; }
    // Writes the seed `name`.
    void write(const std::string& name, std::string_view bytes) const {
        fixtures::writeFileBytes(path_ / name, bytes);
    }

  private:
    std::filesystem::path path_;
};

// The exit status of a seeds program whose arguments are not one folder.
inline constexpr int kUsage = 2;

}  // namespace fuzzseeds
