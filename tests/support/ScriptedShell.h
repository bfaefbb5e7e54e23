#pragma once
// A desktop shell that records what it is asked to open or start, for tests. Showing a text
// file and starting a program succeed unless the test says they do not (a desktop without a
// text viewer, a program that is not installed).

#include <filesystem>
#include <string>
#include <vector>

#include "forms/Shell.h"

namespace testsupport {

class RecordingShell : public forms::Shell {
  public:
    struct ProgramStart {
        std::string program;
        std::vector<std::string> arguments;
    };

    RecordingShell& programsStart(bool start) {
        programsStart_ = start;
        return *this;
    }
    RecordingShell& textFilesShow(bool show) {
        textFilesShow_ = show;
        return *this;
    }

    bool showTextFile(const std::filesystem::path& file) override {
        textFiles_.push_back(file);
        return textFilesShow_;
    }
    bool openWebAddress(const std::string& address) override {
        webAddresses_.push_back(address);
        return true;
    }
    bool startProgram(const std::string& program,
                      const std::vector<std::string>& arguments) override {
        programs_.push_back({program, arguments});
        return programsStart_;
    }

    const std::vector<std::filesystem::path>& textFiles() const { return textFiles_; }
    const std::vector<std::string>& webAddresses() const { return webAddresses_; }
    const std::vector<ProgramStart>& programs() const { return programs_; }

  private:
    std::vector<std::filesystem::path> textFiles_;
    std::vector<std::string> webAddresses_;
    std::vector<ProgramStart> programs_;
    bool programsStart_ = true;
    bool textFilesShow_ = true;
};

}  // namespace testsupport
