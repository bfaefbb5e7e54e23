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

#include "BenchSupport.h"
#include "app/Form1.h"
#include "model/CardLimits.h"
#include "model/Paths.h"

namespace {

// 10,000 archive lines of other cards (169 characters each, as Record writes them).
void writeArchive(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    for (int k = 0; k < 10000; ++k) {
        const std::string date = std::to_string(20000101 + k);
        out << "  ABC_" << date << std::string(155, ' ') << "\r\n";
    }
}

void BM_Summary_LargestCard(benchmark::State& state) {
    const bench::TempRoot root;
    const model::Paths paths = root.paths();
    writeArchive(paths.workFile("HRA.ini"));
    testsupport::QuietServices quiet;
    // The window as laid out; the summary needs none of the card's data tables.
    app::Form1 w(paths, quiet.services());

    w.CardFileName = "YR_20191018.pmd";
    w.RaceCount = model::kLastRace;
    for (int r = model::kFirstRace; r <= model::kLastRace; ++r) {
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
