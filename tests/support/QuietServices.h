#pragma once
// The outside world of a run that nobody watches (the benchmarks, the fuzz targets): every
// message box takes its default button, every input box is cancelled, nothing is printed,
// shown, opened or started, and the clock stands still. Nothing is recorded, so a run of any
// length costs no memory here; a test that checks what the window asked for uses
// ScriptedServices instead.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Clock.h"
#include "forms/Dialogs.h"
#include "forms/Printer.h"
#include "forms/Services.h"
#include "forms/Shell.h"

namespace testsupport {

class QuietDialogs : public forms::Dialogs {
  protected:
    int messageBox(const std::string&, int buttons, const std::string&) override {
        // The answer of each button of each button set, in the order the set shows them.
        static constexpr int kAnswers[6][3] = {{forms::kOK, forms::kOK, forms::kOK},
                                               {forms::kOK, forms::kCancel, forms::kCancel},
                                               {forms::kAbort, forms::kRetry, forms::kIgnore},
                                               {forms::kYes, forms::kNo, forms::kCancel},
                                               {forms::kYes, forms::kNo, forms::kNo},
                                               {forms::kRetry, forms::kCancel, forms::kCancel}};
        const int set = forms::buttonSetOf(buttons);
        const int button = forms::defaultButtonOf(buttons);
        if (set > 5 || button < 1 || button > 3) return forms::kOK;
        return kAnswers[set][button - 1];
    }
    std::string inputBox(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    void beep() override {}
};

class QuietPrinter : public forms::Printer {
  protected:
    void printLine(std::string_view, const forms::PrintFont&, int) override {}
    void newPage() override {}
    void endDoc() override {}
};

class QuietShell : public forms::Shell {
  public:
    void showTextFile(const std::filesystem::path&, Failure) override {}
    void openWebAddress(const std::string&, Failure) override {}
    bool startProgram(const std::string&, const std::vector<std::string>&) override { return true; }
};

class StillClock : public forms::Clock {
  public:
    forms::DateTime now() const override { return {2019, 10, 18, 18, 0, 0}; }
};

// The four together: `QuietServices quiet; app::Form1 window(paths, quiet.services());`.
struct QuietServices {
    QuietDialogs dialogs;
    QuietPrinter printer;
    QuietShell shell;
    StillClock clock;

    forms::Services services() { return forms::Services{dialogs, printer, shell, clock}; }
};

}  // namespace testsupport
