// Tools > "Auto Record Payoffs" on the results file of the largest card the tables hold: 23
// races, each with its finish block, exacta, trifecta and superfecta, a daily double and a
// pick 4 every few races, and a refund line per race at the end. The card is set up in the
// window by hand (its name, race count and labels), the file written once outside the timing;
// each iteration reads the file, checks it against the card, imports it, rebuilds the refunds
// and shows race 1.
//
//   results_import_bench [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "BenchSupport.h"
#include "app/Form1.h"
#include "model/CardLimits.h"
#include "model/Paths.h"

namespace {

std::string padRight(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

std::string padLeft(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// The results file of a 23-race card in the layout the import reads.
std::string largestCardResults() {
    std::string text = "Results\r\nNorthfield Park   Saturday 2024-06-15\r\n";
    const auto add = [&](const std::string& line) { text += line + "\r\n"; };
    for (int r = 1; r <= model::kLastRace; ++r) {
        const int a = r % 12 + 1;
        const int b = (r + 4) % 12 + 1;
        const int c = (r + 7) % 12 + 1;
        const int d = (r + 9) % 12 + 1;
        const std::string n = std::to_string(r);
        add("");
        add("Race: " + n + "   Pace   1 Mile");
        add("PRG HORSE                       WIN    PLACE     SHOW");
        add(padRight(std::to_string(a), 3) + padRight("WINNER OF RACE " + n, 25) +
            padLeft(std::to_string(r + 3) + ".40", 9) + padLeft("4.20", 9) + padLeft("3.00", 9));
        add(padRight(std::to_string(b), 3) + padRight("SECOND OF RACE " + n, 25) +
            std::string(9, ' ') + padLeft("5.60", 9) + padLeft("3.80", 9));
        add(padRight(std::to_string(c), 3) + padRight("THIRD OF RACE " + n, 25) +
            std::string(18, ' ') + padLeft("4.40", 9));
        const std::string exacta = std::to_string(a) + "-" + std::to_string(b);
        add("$2.00 EXACTA " + exacta + " paid $61.20");
        add("$1.00 TRIFECTA " + exacta + "-" + std::to_string(c) + " paid $1,245.60");
        add("$0.20 SUPERFECTA " + exacta + "-" + std::to_string(c) + "-" + std::to_string(d) +
            " paid $2,312.44");
        if (r % 3 == 2)
            add("$2.00 DOUBLE " + std::to_string(a) + "/" + std::to_string(b) + " paid $38.40");
        if (r >= 4 && r % 4 == 0)
            add("$1.00 PICK FOUR 1,2/3/4/" + std::to_string(a) + " (4 correct) paid $1,234.50");
    }
    for (int r = 1; r <= model::kLastRace; ++r)
        add("REFUNDS: R" + std::to_string(r) + "        11");
    return text;
}

// A window that holds a card of `races` races named NFLD_20240615.pmd, set up by hand (its
// name, race count and labels), without loading a card's tables: the import needs none.
std::unique_ptr<app::Form1> cardWindow(const model::Paths& paths, const forms::Services& services,
                                       int races) {
    auto window = std::make_unique<app::Form1>(paths, services);
    window->CardFileName = "NFLD_20240615.pmd";
    window->RaceCount = static_cast<std::int16_t>(races);
    for (int r = 1; r <= races; ++r) {
        window->RaceLabel(r) = std::to_string(r);
        window->Command2(r).Caption = window->RaceLabel(r);
    }
    window->Command1.Caption = "Select Race";
    return window;
}

void writeResults(const model::Paths& paths, const std::string& bytes) {
    std::ofstream(paths.cardFile(model::CardFolder::Results, "NFLD_20240615.pmr"), std::ios::binary)
        << bytes;
}

void BM_ResultsImport_LargestCard(benchmark::State& state) {
    const bench::TempRoot root;
    const model::Paths paths = root.paths();
    writeResults(paths, largestCardResults());
    testsupport::QuietServices quiet;
    const forms::Services services = quiet.services();
    const auto window = cardWindow(paths, services, model::kLastRace);

    for (auto _ : state) {
        window->AutoRecord_Click();
        benchmark::DoNotOptimize(window->Payoff(model::kLastRace, 9));
    }
    if (window->SelRes(model::kLastRace, 5).empty() || window->Payoff(model::kLastRace, 10).empty())
        state.SkipWithError("the import did not fill the last race");
    state.counters["races"] = model::kLastRace;
}

BENCHMARK(BM_ResultsImport_LargestCard)->Unit(benchmark::kMicrosecond);

// A damaged results file: one race whose finish is followed by state.range(0) payoff lines
// that each give a price that cannot be read, every one of them a finding of the message. The
// time grows with the lines, not with their square.
void BM_ResultsImport_DamagedLines(benchmark::State& state) {
    const bench::TempRoot root;
    const model::Paths paths = root.paths();
    std::string bytes =
        "Results\r\nNorthfield Park   Saturday 2024-06-15\r\nRace: 1\r\n"
        "PRG HORSE                       WIN    PLACE     SHOW\r\n"
        "5  SKY  4.20  3.00  2.40\r\n3  BOLT  3.00  2.20\r\n1  STAR  2.10\r\n";
    for (std::int64_t k = 0; k < state.range(0); ++k) bytes += "$2.00 EXACTA 5-3 paid $ABC\r\n";
    writeResults(paths, bytes);
    testsupport::QuietServices quiet;
    const forms::Services services = quiet.services();
    const auto window = cardWindow(paths, services, 1);

    for (auto _ : state) {
        window->AutoRecord_Click();
        benchmark::DoNotOptimize(window->Payoff(1, 7));
    }
    if (window->SelRes(1, 5).empty()) state.SkipWithError("the import did not fill the race");
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_ResultsImport_DamagedLines)
    ->RangeMultiplier(8)
    ->Range(1 << 9, 1 << 15)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

BENCHMARK_MAIN();
