// The whole Start run as the user meets it: the window loads (opening the card's tables) and
// Start is pressed, with the hint answered at once. Measured on the largest card the tables
// hold (23 races of 12 entries with 10 past lines each: 2760 lines, as many as the 3000-row
// line archive allows at 10 per entry) and on the demo card (10 races of 9 entries with 10
// lines each). Each card is written once into a temporary root folder outside the timing;
// making and destroying the window are not timed either.
//
//   start_run_bench [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "app/Form1.h"
#include "fixtures/CardBuilder.h"
#include "model/Paths.h"
#include "tools/DemoCard.h"

namespace {

// The outside world of a run nobody watches: every message box is answered OK, nothing is
// printed or opened, and the clock stands still.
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

// A root folder of its own under the system's temporary folder, holding one card.
class CardRoot {
  public:
    explicit CardRoot(const fixtures::CardBuilder& card) {
        std::string pattern = (std::filesystem::temp_directory_path() / "start-run-XXXXXX");
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        root_ = pattern;
        const model::Paths paths(root_);
        paths.ensureFolders();
        card.writeTo(paths.cardFolder(model::CardFolder::TrackMasterFiles));
        std::ofstream(paths.workFile("TrackEditor.ini"), std::ios::binary)
            << demo::demoTrackTable(card);
    }
    ~CardRoot() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    CardRoot(const CardRoot&) = delete;
    CardRoot& operator=(const CardRoot&) = delete;

    const std::filesystem::path& path() const { return root_; }

  private:
    std::filesystem::path root_;
};

void runStart(benchmark::State& state, const fixtures::CardBuilder& card) {
    const CardRoot root(card);
    const model::Paths paths(root.path());
    QuietDialogs dialogs;
    QuietPrinter printer;
    QuietShell shell;
    StillClock clock;
    const forms::Services services{dialogs, printer, shell, clock};

    int races = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<app::Form1>(paths, services);
        state.ResumeTiming();

        window->Form_Load();
        window->Command1_Click();

        state.PauseTiming();
        races = window->RaceCount;
        if (window->Command1.Caption != "Select Race")
            state.SkipWithError("the Start run did not finish");
        window.reset();
        state.ResumeTiming();
    }
    state.counters["races"] = races;
}

void BM_StartRun_LargestCard(benchmark::State& state) {
    fixtures::TypicalCard shape;
    shape.races = 23;
    shape.entries = 12;
    shape.lines = 10;
    shape.drivers = 60;
    shape.trainers = 40;
    runStart(state, fixtures::CardBuilder::typical(shape));
}

void BM_StartRun_DemoCard(benchmark::State& state) {
    runStart(state, demo::demoCard());
}

BENCHMARK(BM_StartRun_LargestCard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartRun_DemoCard)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
