// Start-up alone: the window's load handler (Form_Load), which opens the card's tables, lays
// out the screen, empties the grids and shows the running-line table in its bound grid.
// Measured on the largest card (23 races of 12 entries with 10 past lines each) and on a
// running-line table of 50,000 lines, each written once into a temporary root folder outside
// the timing; making and destroying the window are not timed. Each benchmark prints the
// card's size, the median of its iterations and the peak resident size.
//
//   startup_bench [--benchmark_filter=...] [--benchmark_repetitions=N]

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "app/Form1.h"

namespace {

void load(benchmark::State& state, const std::function<fixtures::CardBuilder()>& makeCard) {
    const bench::CardRoot root(makeCard);
    const model::Paths paths = root.paths();
    testsupport::QuietServices world;

    bench::resetPeakResident();
    std::vector<double> times;
    for (auto _ : state) {
        auto window = std::make_unique<app::Form1>(paths, world.services());
        const auto start = bench::Clock::now();
        window->Form_Load();
        const double ms = bench::millisecondsSince(start);
        state.SetIterationTime(ms / 1000);
        times.push_back(ms);
        if (window->Command1.Caption != "Start") state.SkipWithError("start-up did not finish");
    }
    bench::reportCard(state, root.size());
    bench::reportTimes(state, root.size(), times);
}

void BM_Startup_LargestCard(benchmark::State& state) {
    load(state, bench::largestCard);
}

void BM_Startup_50000Lines(benchmark::State& state) {
    load(state, bench::fiftyThousandLineCard);
}

BENCHMARK(BM_Startup_LargestCard)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startup_50000Lines)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
