// The whole Start run as the user meets it: the window loads (opening the card's tables) and
// Start is pressed, with the hint answered at once. Measured on the largest card the tables
// hold (23 races of 12 entries with 10 past lines each: 2760 lines, as many as the 3000-row
// line archive allows at 10 per entry) and on the demo card (10 races of 9 entries with 10
// lines each). Each card is written once into a temporary root folder outside the timing;
// making and destroying the window are not timed either.
//
//   start_run_bench [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <memory>

#include "BenchCard.h"
#include "app/Form1.h"
#include "fixtures/CardBuilder.h"
#include "model/Paths.h"
#include "tools/DemoCard.h"

namespace {

using benchcard::CardRoot;

void runStart(benchmark::State& state, const fixtures::CardBuilder& card) {
    const CardRoot root(card);
    const model::Paths paths(root.path());
    benchcard::QuietServices quiet;
    const forms::Services services = quiet.services();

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
