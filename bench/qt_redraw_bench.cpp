// The Qt front end's redraw after a race change, on the offscreen platform: the main window
// over the largest card (23 races of 12 entries with 10 past lines each) is shown and rated
// once outside the timing; then race 23's button is clicked, then race 1's, and so on. One
// iteration is one click as the user makes it (the handler runs and the front end mirrors
// what changed) and the whole window grabbed to an image, which paints every widget. Prints
// the card's size, the median of the redraws and the peak resident size.
//
//   qt_redraw_bench [--benchmark_filter=...] [--benchmark_repetitions=N]

#include <benchmark/benchmark.h>

#include <vector>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStyleFactory>

#include "BenchSupport.h"
#include "app/Form1.h"
#include "gui/FrontEnd.h"
#include "gui/Look.h"
#include "model/CardLimits.h"

namespace {

void BM_QtRedraw_RaceChange_LargestCard(benchmark::State& state) {
    const bench::CardRoot root(bench::largestCard);
    const model::Paths paths = root.paths();
    testsupport::QuietServices world;

    bench::resetPeakResident();
    app::Form1 window(paths, world.services());
    gui::FrontEnd frontEnd(window, world.dialogs);
    frontEnd.userAction([&window] {
        window.Form_Load();
        window.Show();
    });
    frontEnd.userAction([&window] { window.Command1_Click(); });
    QCoreApplication::processEvents();
    if (window.RaceCount != model::kLastRace)
        state.SkipWithError("the Start run did not rate 23 races");
    // The first picture makes every widget; the redraws after it are what a user waits for.
    benchmark::DoNotOptimize(frontEnd.mainWindow().grab().toImage());

    std::vector<double> times;
    int race = model::kFirstRace;
    for (auto _ : state) {
        race = race == model::kFirstRace ? model::kLastRace : model::kFirstRace;
        const auto start = bench::Clock::now();
        frontEnd.userAction([&window, race] { window.Command2_Click(race); });
        const QImage image = frontEnd.mainWindow().grab().toImage();
        const double ms = bench::millisecondsSince(start);
        state.SetIterationTime(ms / 1000);
        times.push_back(ms);
        if (image.isNull() || window.CurrentRace != race)
            state.SkipWithError("the race was not drawn");
    }
    bench::reportCard(state, root.size());
    bench::reportTimes(state, root.size(), times);
}

BENCHMARK(BM_QtRedraw_RaceChange_LargestCard)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);
    gui::installFontSubstitutions();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
