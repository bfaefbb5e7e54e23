// The table-reading floor: the card's seven tables opened and every record of each read (every
// field's text, as a bound box shows it), and nothing else: no bound boxes, no grid, no
// rating. The Start run cannot be faster than this; start_run_bench prints its time as a
// multiple of it. Measured on the largest card, the demo card and a running-line table of
// 50,000 lines, each written once into a temporary root folder outside the timing.
//
//   table_read_bench [--benchmark_filter=...] [--benchmark_repetitions=N]

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "BenchSupport.h"

namespace {

void readTables(benchmark::State& state, const std::function<fixtures::CardBuilder()>& makeCard) {
    const bench::CardRoot root(makeCard);
    const model::Paths paths = root.paths();

    bench::resetPeakResident();
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = bench::Clock::now();
        benchmark::DoNotOptimize(bench::readCardTables(paths));
        const double ms = bench::millisecondsSince(start);
        state.SetIterationTime(ms / 1000);
        times.push_back(ms);
    }
    bench::reportCard(state, root.size());
    bench::reportTimes(state, root.size(), times);
}

void BM_TableRead_LargestCard(benchmark::State& state) {
    readTables(state, bench::largestCard);
}

void BM_TableRead_DemoCard(benchmark::State& state) {
    readTables(state, bench::demoCard);
}

void BM_TableRead_50000Lines(benchmark::State& state) {
    readTables(state, bench::fiftyThousandLineCard);
}

BENCHMARK(BM_TableRead_LargestCard)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableRead_DemoCard)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableRead_50000Lines)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
