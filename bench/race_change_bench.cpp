// A race change, headless: after a Start run on the largest card (23 races of 12 entries with
// 10 past lines each), the race button of race 23 is clicked, then the one of race 1, and so
// on; each click is one iteration (the race button's handler, which shows the race). The card
// is written and rated once, outside the timing. Prints the card's size, the median of the
// changes and the peak resident size.
//
//   race_change_bench [--benchmark_filter=...] [--benchmark_repetitions=N]

#include <benchmark/benchmark.h>

#include <vector>

#include "BenchSupport.h"
#include "app/Form1.h"
#include "model/CardLimits.h"

namespace {

void BM_RaceChange_LargestCard(benchmark::State& state) {
    const bench::CardRoot root(bench::largestCard);
    const model::Paths paths = root.paths();
    testsupport::QuietServices world;

    bench::resetPeakResident();
    app::Form1 window(paths, world.services());
    window.Form_Load();
    window.Command1_Click();
    if (window.RaceCount != model::kLastRace)
        state.SkipWithError("the Start run did not rate 23 races");

    std::vector<double> times;
    int race = model::kFirstRace;
    for (auto _ : state) {
        race = race == model::kFirstRace ? model::kLastRace : model::kFirstRace;
        const auto start = bench::Clock::now();
        window.Command2_Click(race);
        const double ms = bench::millisecondsSince(start);
        state.SetIterationTime(ms / 1000);
        times.push_back(ms);
        if (window.CurrentRace != race) state.SkipWithError("the race was not shown");
    }
    bench::reportCard(state, root.size());
    bench::reportTimes(state, root.size(), times);
}

BENCHMARK(BM_RaceChange_LargestCard)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
