// Saving and recalling a rated card: File > Save (Save_It: the race-card file and the
// past-line archive) and the recall of the saved card (File1_Click: both files read into a
// cleared model, the race grids and past-line grids drawn). Measured on the largest card the
// tables hold (23 races of 12 entries with 10 past lines each: the archive file keeps its full
// 2300 rows) and on the demo card. The card is rated once by a Start run outside the timing.
//
//   card_files_bench [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchSupport.h"
#include "app/Form1.h"
#include "fixtures/CardBuilder.h"
#include "model/Paths.h"
#include "tools/DemoCard.h"

namespace {

// A window over the root with the card rated by a Start run.
std::unique_ptr<app::Form1> ratedWindow(const model::Paths& paths,
                                        const forms::Services& services) {
    auto window = std::make_unique<app::Form1>(paths, services);
    window->Form_Load();
    window->Command1_Click();
    return window;
}

void runSave(benchmark::State& state, fixtures::CardBuilder (*makeCard)()) {
    const bench::CardRoot root(makeCard);
    const model::Paths paths(root.path());
    testsupport::QuietServices quiet;
    const auto window = ratedWindow(paths, quiet.services());
    if (window->Command1.Caption != "Select Race")
        state.SkipWithError("the Start run did not finish");

    for (auto _ : state) {
        window->Save_It();
        if (!window->SaveItWroteCard) state.SkipWithError("the card was not saved");
    }
    state.counters["races"] = window->RaceCount;
}

void runRecall(benchmark::State& state, fixtures::CardBuilder (*makeCard)()) {
    const bench::CardRoot root(makeCard);
    const model::Paths paths(root.path());
    testsupport::QuietServices quiet;
    std::string name;
    {
        const auto rated = ratedWindow(paths, quiet.services());
        rated->Save_It();
        name = rated->CardFileName;
    }

    // The program started again, the picker open on the saved card.
    app::Form1 window(paths, quiet.services());
    window.Form_Load();
    window.RecallRaceCard_Click();
    for (int i = 0; i < window.File1.ListCount; ++i)
        if (window.File1.List(i) == name) window.File1.ListIndex = i;
    if (window.File1.FileName != name) state.SkipWithError("the saved card is not listed");

    for (auto _ : state) {
        window.File1_Click();
        if (window.Command1.Caption != "View Races")
            state.SkipWithError("the card was not recalled");
    }
    state.counters["races"] = window.RaceCount;
}

void BM_Save_LargestCard(benchmark::State& state) {
    runSave(state, bench::largestCard);
}
void BM_Recall_LargestCard(benchmark::State& state) {
    runRecall(state, bench::largestCard);
}
void BM_Save_DemoCard(benchmark::State& state) {
    runSave(state, bench::demoCard);
}
void BM_Recall_DemoCard(benchmark::State& state) {
    runRecall(state, bench::demoCard);
}

BENCHMARK(BM_Save_LargestCard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Recall_LargestCard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save_DemoCard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Recall_DemoCard)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
