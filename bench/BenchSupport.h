#pragma once
// What the benchmarks share besides the quiet outside world (testsupport::QuietServices): a root
// folder holding one card, the cards measured (the largest card the tables hold, the demo card
// and a running-line table of 50,000 lines), the card's size, the peak resident size, and the
// table-reading floor the Start run is measured against.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "data/DataControl.h"
#include "fixtures/CardBuilder.h"
#include "model/CardLimits.h"
#include "model/Paths.h"
#include "support/QuietServices.h"
#include "tools/DemoCard.h"

namespace bench {

// The size of a card, printed with every figure so that a reader sees the cost per line.
struct CardSize {
    long races = 0;
    long entries = 0;
    long lines = 0;
};

// A root folder of its own under the system's temporary folder, with the program's folders
// made; removed with everything in it when the benchmark ends.
class TempRoot {
  public:
    TempRoot() {
        std::string pattern = (std::filesystem::temp_directory_path() / "trotwise-bench-XXXXXX");
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        root_ = pattern;
        paths().ensureFolders();
    }
    ~TempRoot() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempRoot(const TempRoot&) = delete;
    TempRoot& operator=(const TempRoot&) = delete;

    const std::filesystem::path& path() const { return root_; }
    model::Paths paths() const { return model::Paths(root_); }

  private:
    std::filesystem::path root_;
};

// A root folder holding one card (its tables, and its track table). The card's builder is
// needed only while the root is made, so a large card's builder does not count in the
// benchmark's memory.
class CardRoot : public TempRoot {
  public:
    explicit CardRoot(const std::function<fixtures::CardBuilder()>& makeCard) {
        {
            const fixtures::CardBuilder card = makeCard();
            card.writeTo(paths().cardFolder(model::CardFolder::TrackMasterFiles));
            std::ofstream(paths().workFile("TrackEditor.ini"), std::ios::binary)
                << demo::demoTrackTable(card);
            size_ = {static_cast<long>(card.races().size()),
                     static_cast<long>(card.entries().size()),
                     static_cast<long>(card.lines().size())};
        }
        malloc_trim(0);  // what the builder held goes back before memory is measured
    }

    const CardSize& size() const { return size_; }

  private:
    CardSize size_;
};

// The largest card the tables hold: 23 races of 12 entries with 10 past lines each (2760
// lines, as many as the 3000-row line archive allows at 10 per entry).
inline fixtures::CardBuilder largestCard() {
    fixtures::TypicalCard shape;
    shape.races = model::kLastRace;
    shape.entries = model::kLastEntry;
    shape.lines = 10;
    shape.drivers = 60;
    shape.trainers = 40;
    return fixtures::CardBuilder::typical(shape);
}

// A running-line table of 50,000 lines: the largest card's races and entries with 181 lines
// each (49,956 lines), far more than a card carries, to show what a line costs in memory.
inline fixtures::CardBuilder fiftyThousandLineCard() {
    fixtures::TypicalCard shape;
    shape.races = model::kLastRace;
    shape.entries = model::kLastEntry;
    shape.lines = 181;
    shape.drivers = 60;
    shape.trainers = 40;
    return fixtures::CardBuilder::typical(shape);
}

inline fixtures::CardBuilder demoCard() {
    return demo::demoCard();
}

// ---- Peak resident size ----

// Starts a new peak: from here on the peak resident size counts from what is resident now.
// (Linux: writing 5 to clear_refs resets the high-water mark; where that is not allowed the
// peak stays the process's own, which is never lower.)
inline void resetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The peak resident size in MiB since the last reset (VmHWM).
inline double peakResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

// ---- Timing ----

using Clock = std::chrono::steady_clock;

inline double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The processor time this thread has used, in milliseconds (time spent waiting for the
// processor while other work runs is not counted).
inline double threadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

inline double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// The counters every benchmark prints: the card's size and the peak resident size, and, for
// a figure measured per iteration, its median and its cost per line.
inline void reportCard(benchmark::State& state, const CardSize& size) {
    state.counters["races"] = static_cast<double>(size.races);
    state.counters["entries"] = static_cast<double>(size.entries);
    state.counters["lines"] = static_cast<double>(size.lines);
    state.counters["peak_MiB"] = peakResidentMiB();
}

inline void reportTimes(benchmark::State& state, const CardSize& size,
                        const std::vector<double>& milliseconds) {
    const double ms = median(milliseconds);
    state.counters["median_ms"] = ms;
    if (size.lines > 0) state.counters["us_per_line"] = ms * 1000 / static_cast<double>(size.lines);
}

// The figures that move least on a busy machine: the fastest iteration and the median of the
// thread's processor time per iteration.
inline void reportSteadyTimes(benchmark::State& state, const std::vector<double>& milliseconds,
                              const std::vector<double>& cpuMilliseconds) {
    if (!milliseconds.empty())
        state.counters["min_ms"] = *std::min_element(milliseconds.begin(), milliseconds.end());
    state.counters["cpu_ms"] = median(cpuMilliseconds);
}

// ---- The table-reading floor ----

// The seven tables the window opens as it loads (RACESHR twice).
inline const std::vector<std::string>& cardTableNames() {
    static const std::vector<std::string> names = {"RUNLINHR", "DRIVERHR", "HORSEHR", "RACESHR",
                                                   "PTTRHR",   "RACESHR",  "TRAINRHR"};
    return names;
}

// Opens the seven tables and reads every record of each (every field's text, as a bound box
// shows it, each into one reused string), with nothing else: no bound boxes, no grid, no
// rating. Returns a checksum so that nothing of the reading can be left out.
[[gnu::noinline]] inline std::size_t readCardTables(const model::Paths& paths) {
    const std::filesystem::path folder = paths.cardFolder(model::CardFolder::TrackMasterFiles);
    std::size_t sum = 0;
    std::string text;
    for (const std::string& name : cardTableNames()) {
        data::DataControl table;
        if (!table.open(folder, name)) continue;
        const long fields = table.fieldCount();
        for (; !table.Eof(); table.MoveNext()) {
            for (long f = 1; f <= fields; ++f) {
                table.readFieldAt(f, text);
                sum += text.size();
            }
        }
    }
    return sum;
}

// The floor in milliseconds: the median of `readings` readings of the seven tables.
inline double tableReadingFloor(const model::Paths& paths, int readings = 21) {
    std::vector<double> times;
    for (int k = 0; k < readings; ++k) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(readCardTables(paths));
        times.push_back(millisecondsSince(start));
    }
    return median(times);
}

}  // namespace bench
