// The selections-and-results summary as the user meets it: Navigation > Selections & Results
// Summary on the largest card (23 races, every race with its selections, official order and
// payoffs), with a results archive of 10,000 recorded cards to search for the card. The
// window is made once; Main Screen between runs is not timed.
//
//   summary_bench [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "app/Form1.h"
#include "model/Paths.h"

namespace {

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

class TempRoot {
  public:
    TempRoot() {
        std::string pattern = (std::filesystem::temp_directory_path() / "summary-XXXXXX");
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        root_ = pattern;
    }
    ~TempRoot() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempRoot(const TempRoot&) = delete;
    TempRoot& operator=(const TempRoot&) = delete;
    const std::filesystem::path& path() const { return root_; }

  private:
    std::filesystem::path root_;
};

// 10,000 archive lines of other cards (169 characters each, as Record writes them).
void writeArchive(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    for (int k = 0; k < 10000; ++k) {
        const std::string date = std::to_string(20000101 + k);
        out << "  ABC_" << date << std::string(155, ' ') << "\r\n";
    }
}

void BM_Summary_LargestCard(benchmark::State& state) {
    const TempRoot root;
    const model::Paths paths(root.path());
    paths.ensureFolders();
    writeArchive(paths.workFile("HRA.ini"));
    QuietDialogs dialogs;
    QuietPrinter printer;
    QuietShell shell;
    StillClock clock;
    // The window as laid out; the summary needs none of the card's data tables.
    app::Form1 w(paths, forms::Services{dialogs, printer, shell, clock});

    w.CardFileName = "YR_20191018.pmd";
    w.RaceCount = 23;
    for (int r = 1; r <= 23; ++r) {
        const char* selections[] = {"1", "2", "3", "4"};
        const char* finish[] = {"2", "1", "3", "4"};
        for (int k = 0; k < 4; ++k) {
            w.SelRes(r, 1 + k) = selections[(r + k) % 4];
            w.SelRes(r, 5 + k) = finish[k];
        }
        const char* prices[] = {"8.40", "4.20",  "3.00",  "5.60",  "3.80",
                                "2.80", "21.60", "88.20", "301.40"};
        for (int slot = 1; slot <= 9; ++slot) w.Payoff(r, slot) = prices[slot - 1];
    }

    for (auto _ : state) {
        w.SelectionResults_Click();
        state.PauseTiming();
        if (!w.Command8.Enabled) state.SkipWithError("the card was found in the archive");
        w.MainScreen_Click();
        state.ResumeTiming();
    }
    state.counters["S1Wins"] = w.S1Wins;
}

BENCHMARK(BM_Summary_LargestCard)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
