// The betting profile over a results archive of 10,000 recorded cards, as the user meets it:
// Navigation > Betting Profiles > All Tracks (every card) and > 1/2 (the cards of the
// half-mile tracks, about half of them), each filling the profile grid from an empty one.
// The report of the all-tracks profile is measured too. The archive and the track table are
// written once into a temporary root folder outside the timing; the window is made and loaded
// once.
//
//   betting_profile_bench [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "BenchSupport.h"
#include "app/Form1.h"
#include "model/Paths.h"

namespace {

constexpr int kCards = 10000;

struct Track {
    const char* code;
    const char* size;
};
constexpr Track kTracks[] = {{"NFLD", "1/2"}, {"YR", "1/2"},  {"PCD", "5/8"}, {"HOP", "5/8"},
                             {"MEA", "1.M"},  {"BTV", "7/8"}, {"DD", "1/2"},  {"SCD", "1/2"},
                             {"PHL", "5/8"},  {"WBSB", "7/8"}};

std::string right(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string money(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text[0] == '0' ? std::string(text + 1) : std::string(text);
}

// One recorded card in the archive's 169 columns, with payoff totals drawn at random: most
// bet types pay nothing on most cards.
std::string archiveLine(std::mt19937& random, int card) {
    const Track& track = kTracks[random() % std::size(kTracks)];
    const int races = 8 + static_cast<int>(random() % 8);
    const int date = 20000101 + card;
    std::string line = right(std::string(track.code) + "_" + std::to_string(date), 14);
    line += right(std::to_string(races), 3);
    int left = races;
    for (int k = 0; k < 4; ++k) {
        const int wins = static_cast<int>(random() % static_cast<unsigned>(left / 2 + 1));
        left -= wins;
        line += right(std::to_string(wins), 5);
    }
    std::uniform_real_distribution<double> price(2.2, 60.0);
    for (int bet = 0; bet < 11; ++bet)
        line += right(random() % 3 == 0 ? money(price(random) * (1 + bet)) : ".00", 9);
    for (int bet = 0; bet < 3; ++bet)
        line += right(random() % 4 == 0 ? money(price(random) * 40) : ".00", 10);
    return line + right(std::to_string(random() % static_cast<unsigned>(races + 1)), 3);
}

// A root folder holding the archive and the track table.
class ArchiveRoot : public bench::TempRoot {
  public:
    ArchiveRoot() {
        std::mt19937 random(2024);
        std::ofstream archive(paths().workFile("HRA.ini"), std::ios::binary);
        for (int card = 0; card < kCards; ++card) archive << archiveLine(random, card) << "\r\n";
        std::ofstream tracks(paths().workFile("TrackEditor.ini"), std::ios::binary);
        for (const Track& track : kTracks)
            tracks << std::string(track.code).append(36 - std::string(track.code).size(), ' ')
                   << track.size << "\r\n";
    }
};

struct Setting {
    ArchiveRoot root;
    model::Paths paths = root.paths();
    testsupport::QuietServices quiet;
    app::Form1 window{paths, quiet.services()};
    Setting() { window.Form_Load(); }
};

Setting& setting() {
    static Setting s;
    return s;
}

void runProfile(benchmark::State& state, void (app::Form1::*item)()) {
    app::Form1& window = setting().window;
    for (auto _ : state) (window.*item)();
    state.counters["cards"] = window.ProfileLastRow - 10;
    if (!window.MSFlexGrid3.Visible) state.SkipWithError("the profile was not shown");
}

void BM_BettingProfile_AllTracks(benchmark::State& state) {
    runProfile(state, &app::Form1::ALL_Click);
}

void BM_BettingProfile_HalfMileTracks(benchmark::State& state) {
    runProfile(state, &app::Form1::HALF_Click);
}

void BM_BettingProfile_Report(benchmark::State& state) {
    app::Form1& window = setting().window;
    window.ALL_Click();
    for (auto _ : state) window.Print2_Click();
    state.counters["cards"] = window.ProfileLastRow - 10;
}

BENCHMARK(BM_BettingProfile_AllTracks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BettingProfile_HalfMileTracks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BettingProfile_Report)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
