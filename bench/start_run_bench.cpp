// The whole Start run as the user meets it: the window loads (opening the card's tables) and
// Start is pressed, with the hint answered at once. Measured on the largest card the tables
// hold (23 races of 12 entries with 10 past lines each: 2760 lines, as many as the 3000-row
// line archive allows at 10 per entry), on the demo card (10 races of 9 entries with 10 lines
// each) and on a running-line table of 50,000 lines. Each card is written once into a
// temporary root folder outside the timing; making and destroying the window are not timed.
//
// Besides the time, each benchmark prints the card's size, the median of its iterations, the
// cost per line and the peak resident size (the window made, loaded and run; the table-reading
// floor counts from what is resident before it). The largest card's and the demo card's runs
// also print the table-reading floor of their card (see table_read_bench) and the run's
// median as a multiple of it, which is steadier than milliseconds on a busy machine. The
// fastest run (min_ms) and the median of the thread's processor time (cpu_ms) are printed too:
// on a machine shared with other work they move far less than the median.
//
//   start_run_bench [--benchmark_filter=...] [--benchmark_repetitions=N]

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "app/Form1.h"

namespace {

void runStart(benchmark::State& state, const std::function<fixtures::CardBuilder()>& makeCard,
              bool withFloor) {
    const bench::CardRoot root(makeCard);
    const model::Paths paths = root.paths();
    testsupport::QuietServices world;
    const double floor = withFloor ? bench::tableReadingFloor(paths) : 0;

    bench::resetPeakResident();
    std::vector<double> times;
    std::vector<double> cpuTimes;
    for (auto _ : state) {
        auto window = std::make_unique<app::Form1>(paths, world.services());
        const double cpuStart = bench::threadCpuMilliseconds();
        const auto start = bench::Clock::now();
        window->Form_Load();
        window->Command1_Click();
        const double ms = bench::millisecondsSince(start);
        cpuTimes.push_back(bench::threadCpuMilliseconds() - cpuStart);
        state.SetIterationTime(ms / 1000);
        times.push_back(ms);
        if (window->Command1.Caption != "Select Race")
            state.SkipWithError("the Start run did not finish");
    }

    bench::reportCard(state, root.size());
    bench::reportTimes(state, root.size(), times);
    bench::reportSteadyTimes(state, times, cpuTimes);
    if (withFloor) {
        state.counters["floor_ms"] = floor;
        state.counters["x_floor"] = bench::median(times) / floor;
    }
}

void BM_StartRun_LargestCard(benchmark::State& state) {
    runStart(state, bench::largestCard, true);
}

void BM_StartRun_DemoCard(benchmark::State& state) {
    runStart(state, bench::demoCard, true);
}

void BM_StartRun_50000Lines(benchmark::State& state) {
    runStart(state, bench::fiftyThousandLineCard, false);
}

BENCHMARK(BM_StartRun_LargestCard)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartRun_DemoCard)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartRun_50000Lines)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
