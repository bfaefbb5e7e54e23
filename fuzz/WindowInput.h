#pragma once
// What the fuzz targets that drive the main window share with their seed programs: a scratch
// root folder of the process, a window over that root with quiet services
// (testsupport::QuietServices: a message box takes its default button, an input box is
// cancelled, nothing is printed or shown), and the input split into the files the target
// writes.
//
// A target writes the fuzz input as the file a command reads, makes a fresh window over the
// root and runs the commands that read the file, as a user would; the window is made anew for
// every input, so that an input found faulty fails again on its own.

#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/Form1.h"
#include "model/Paths.h"
#include "support/QuietServices.h"

namespace fuzzwindow {

// The root folder of this process, with its card folders, made at the first use and removed
// at the exit.
inline const model::Paths& scratchRoot(std::string_view target) {
    struct Scratch {
        explicit Scratch(std::string_view target)
            : paths(std::filesystem::temp_directory_path() /
                    ("trotwise-" + std::string(target) + "-fuzz-" + std::to_string(::getpid()))) {
            paths.ensureFolders();
        }
        ~Scratch() {
            std::error_code ignored;
            std::filesystem::remove_all(paths.root(), ignored);
        }
        model::Paths paths;
    };
    static const Scratch scratch(target);
    return scratch.paths;
}

// The diagnostics the program writes on standard error (a card table not found, a file not
// read) go nowhere; the sanitizers' reports do not pass through it. Standard error gets its
// own buffer back before the one that silences it goes at the exit, since it is flushed after.
inline void silenceDiagnostics() {
    struct Silenced {
        struct NullBuffer : std::streambuf {
            int overflow(int c) override { return c; }
        } nothing;
        std::streambuf* earlier = std::cerr.rdbuf(&nothing);
        ~Silenced() { std::cerr.rdbuf(earlier); }
    };
    static Silenced silenced;
}

// A loaded main window over `paths` with quiet services.
class Window {
  public:
    explicit Window(const model::Paths& paths) {
        static const bool silenced = (silenceDiagnostics(), true);
        static_cast<void>(silenced);
        form_ = std::make_unique<app::Form1>(paths, services_.services());
        form_->Form_Load();
    }
    app::Form1& operator*() { return *form_; }
    app::Form1* operator->() { return form_.get(); }

  private:
    testsupport::QuietServices services_;
    std::unique_ptr<app::Form1> form_;
};

inline void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// An input made of parts: the parts between the separators, in order (one part when the input
// holds no separator).
inline std::vector<std::string_view> splitParts(std::string_view input,
                                                std::string_view separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = input.find(separator);
        parts.push_back(input.substr(0, at));
        if (at == std::string_view::npos) return parts;
        input.remove_prefix(at + separator.size());
    }
}

// Joins parts with the separator, the inverse of splitParts (for the seed programs).
inline std::string joinParts(const std::vector<std::string>& parts, std::string_view separator) {
    std::string joined;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (k > 0) joined += separator;
        joined += parts[k];
    }
    return joined;
}

}  // namespace fuzzwindow
