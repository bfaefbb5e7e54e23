#pragma once
// A desktop shell that records what it is asked to open or start, for tests. Showing a text
// file, opening a web page and starting a program succeed unless the test says they do not (a
// desktop without a text viewer or browser, a program that is not installed). A viewer or
// browser that started can be made to end in failure later, as a desktop opener that finds no
// application for the file does: failLastOpening() runs its failure report then.

#include <filesystem>
#include <string>
#include <utility>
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
    RecordingShell& webPagesOpen(bool open) {
        webPagesOpen_ = open;
        return *this;
    }

    void showTextFile(const std::filesystem::path& file, Failure failed) override {
        textFiles_.push_back(file);
        answer(textFilesShow_, std::move(failed));
    }
    void openWebAddress(const std::string& address, Failure failed) override {
        webAddresses_.push_back(address);
        answer(webPagesOpen_, std::move(failed));
    }
    bool startProgram(const std::string& program,
                      const std::vector<std::string>& arguments) override {
        programs_.push_back({program, arguments});
        return programsStart_;
    }

    // Ends the viewer or browser of the last text file or web page that opened in failure: its
    // failure report runs now. False when there is none to end (the last opening failed at once,
    // or has been ended already).
    bool failLastOpening() {
        Failure failed = std::exchange(lastOpened_, nullptr);
        if (!failed) return false;
        failed();
        return true;
    }

    const std::vector<std::filesystem::path>& textFiles() const { return textFiles_; }
    const std::vector<std::string>& webAddresses() const { return webAddresses_; }
    const std::vector<ProgramStart>& programs() const { return programs_; }

  private:
    // A failing opening reports at once; one that opens may be ended in failure later.
    void answer(bool opens, Failure failed) {
        lastOpened_ = nullptr;
        if (opens) {
            lastOpened_ = std::move(failed);
        } else {
            failed();
        }
    }

    std::vector<std::filesystem::path> textFiles_;
    std::vector<std::string> webAddresses_;
    std::vector<ProgramStart> programs_;
    Failure lastOpened_;
    bool programsStart_ = true;
    bool textFilesShow_ = true;
    bool webPagesOpen_ = true;
};

}  // namespace testsupport
