#pragma once
// What the benchmarks share: the outside world of a run nobody watches (every message box
// answered OK, nothing printed or opened, a clock that stands still) and a root folder of its
// own under the system's temporary folder holding one card and its track table.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "fixtures/CardBuilder.h"
#include "forms/Services.h"
#include "model/Paths.h"
#include "tools/DemoCard.h"

namespace benchcard {

class QuietDialogs : public forms::Dialogs {
  protected:
    int messageBox(const std::string&, int, const std::string&) override { return forms::kOK; }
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
    bool showTextFile(const std::filesystem::path&) override { return true; }
    bool openWebAddress(const std::string&) override { return true; }
    bool startProgram(const std::string&, const std::vector<std::string>&) override { return true; }
};

class StillClock : public forms::Clock {
  public:
    forms::DateTime now() const override { return {2024, 6, 15, 18, 0, 0}; }
};

// The four quiet services together.
struct QuietServices {
    QuietDialogs dialogs;
    QuietPrinter printer;
    QuietShell shell;
    StillClock clock;
    forms::Services services() { return forms::Services{dialogs, printer, shell, clock}; }
};

// A root folder of its own under the system's temporary folder, with the program's folders
// made; removed with everything in it when the benchmark ends.
class TempRoot {
  public:
    TempRoot() {
        std::string pattern = (std::filesystem::temp_directory_path() / "trotwise-bench-XXXXXX");
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        root_ = pattern;
        paths().ensureFolders();
    }
    ~TempRoot() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempRoot(const TempRoot&) = delete;
    TempRoot& operator=(const TempRoot&) = delete;

    const std::filesystem::path& path() const { return root_; }
    model::Paths paths() const { return model::Paths(root_); }

  private:
    std::filesystem::path root_;
};

// A root folder holding one card's tables and its track table.
class CardRoot : public TempRoot {
  public:
    explicit CardRoot(const fixtures::CardBuilder& card) {
        card.writeTo(paths().cardFolder(model::CardFolder::TrackMasterFiles));
        std::ofstream(paths().workFile("TrackEditor.ini"), std::ios::binary)
            << demo::demoTrackTable(card);
    }
};

}  // namespace benchcard
