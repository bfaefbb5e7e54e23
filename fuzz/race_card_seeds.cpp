// Writes a starting corpus for race_card_fuzz into the folder given as the only argument: the
// race-card files and past-line archives that saving writes for the tests' own cards (cards of
// the card builder, rated by a Start run, and the demo card rated, with its official results
// imported), each in the parts of RaceCardInput.h cut to the lines that differ from an empty
// card's, plus one card file as it stands, cut short.

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "RaceCardInput.h"
#include "SeedsFolder.h"
#include "WindowInput.h"
#include "fixtures/CardBuilder.h"
#include "fixtures/TrackTable.h"
#include "model/CardLimits.h"
#include "racecard/LineArchiveFile.h"
#include "racecard/RaceCardFile.h"
#include "tools/DemoCard.h"

namespace {

namespace fs = std::filesystem;

// Seeds stay below the length the fuzzer reads of an input.
constexpr std::size_t kSeedBudget = 15000;

struct SavedCard {
    std::string card;
    std::string archive;
};

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Rates the card whose tables and track table are in `root` and saves it, after importing its
// results file when it has one.
SavedCard rateAndSave(const fs::path& root) {
    const model::Paths paths(root);
    paths.ensureFolders();
    fuzzwindow::Window w(paths);
    w->Command1_Click();
    w->AutoRecord_Click();
    w->Get_Textbox_Data();
    w->Save_It();
    const std::string name = w->CardFileName;
    const std::string stem = name.substr(0, name.find('.'));
    return {readBytes(paths.cardFile(model::CardFolder::RaceCards, name)),
            readBytes(paths.cardFile(model::CardFolder::Archives, stem + ".pmx"))};
}

// The lines of `part` up to the last that differs from the empty card's, at most `maxLines`.
std::string trimmed(const std::vector<std::string_view>& lines,
                    const std::vector<std::string_view>& blank, std::size_t first,
                    std::size_t count, std::size_t maxLines) {
    std::size_t last = 0;
    for (std::size_t k = 0; k < count && k < maxLines; ++k)
        if (lines[first + k] != blank[first + k]) last = k + 1;
    std::string bytes;
    for (std::size_t k = 0; k < last; ++k) {
        bytes += lines[first + k];
        bytes += '\n';
    }
    return bytes;
}

class Seeds {
  public:
    Seeds(const fuzzseeds::SeedsFolder& folder, const SavedCard& empty) : folder_(folder) {
        emptyCard_ = empty;
        blankCard_ = fuzzinput::linesOf(emptyCard_.card);
        blankArchive_ = fuzzinput::linesOf(emptyCard_.archive);
    }

    // Seeds of one saved card: its sections with a few races of entries and no archive; one
    // race of entries with the archive's rows; and the card file as it stands, cut short.
    void add(const std::string& name, const SavedCard& saved) {
        const std::vector<std::string_view> card = fuzzinput::linesOf(saved.card);
        const std::vector<std::string_view> archive = fuzzinput::linesOf(saved.archive);
        if (card.size() != blankCard_.size() || archive.size() != blankArchive_.size()) {
            std::cerr << "race_card_seeds: " << name << " was not saved whole\n";
            return;
        }
        constexpr std::size_t kRaceLines = model::kLastEntry * racecard::kEntryValues;
        for (std::size_t races : {std::size_t{2}, std::size_t{1}}) {
            std::vector<std::string> parts;
            std::size_t at = 0;
            for (std::size_t part = 0; part < 4; ++part) {
                const std::size_t count = fuzzinput::kPartLines[part];
                parts.push_back(
                    trimmed(card, blankCard_, at, count, part == 0 ? races * kRaceLines : count));
                at += count;
            }
            parts.push_back(races == 1 ? archiveRows(archive, parts) : std::string());
            write(name + "-" + std::to_string(races) + "-races", parts);
        }
        folder_.write(name + "-as-it-stands", saved.card.substr(0, kSeedBudget));
    }

  private:
    // The archive's rows, as many as the budget leaves beside the other parts.
    std::string archiveRows(const std::vector<std::string_view>& archive,
                            const std::vector<std::string>& parts) const {
        std::size_t used = 0;
        for (const std::string& part : parts)
            used += part.size() + fuzzinput::kPartSeparator.size();
        std::string rows;
        for (std::size_t row = 0; row < model::kArchiveRows; ++row) {
            std::string next;
            for (std::size_t c = 0; c < racecard::kArchiveColumns; ++c) {
                next += archive[row * racecard::kArchiveColumns + c];
                next += '\n';
            }
            if (used + rows.size() + next.size() > kSeedBudget) break;
            rows += next;
        }
        return rows;
    }

    void write(const std::string& name, std::vector<std::string> parts) {
        std::string joined = fuzzwindow::joinParts(parts, fuzzinput::kPartSeparator);
        while (joined.size() > kSeedBudget && !parts[0].empty()) {
            parts[0].resize(parts[0].size() / 2);
            joined = fuzzwindow::joinParts(parts, fuzzinput::kPartSeparator);
        }
        folder_.write(name, joined);
    }

    const fuzzseeds::SeedsFolder& folder_;
    SavedCard emptyCard_;
    std::vector<std::string_view> blankCard_;
    std::vector<std::string_view> blankArchive_;
};

}  // namespace

int main(int argc, char** argv) {
    const fuzzseeds::SeedsFolder folder(argc, argv);
    if (!folder.given()) return fuzzseeds::kUsage;
    const fs::path work =
        fs::temp_directory_path() / ("trotwise-race-card-seeds-" + std::to_string(::getpid()));
    std::error_code ignored;
    fs::remove_all(work, ignored);

    // The empty card, as a window that holds no card saves it.
    SavedCard empty;
    {
        const model::Paths paths(work / "empty");
        paths.ensureFolders();
        fuzzwindow::Window w(paths);
        empty = {racecard::raceCardBytes(*w), racecard::lineArchiveBytes(*w)};
    }
    Seeds seeds(folder, empty);

    const auto builderCard = [&](const std::string& name, const fixtures::TypicalCard& shape) {
        const fs::path root = work / name;
        const model::Paths paths(root);
        paths.ensureFolders();
        fixtures::CardBuilder::typical(shape).writeTo(
            paths.cardFolder(model::CardFolder::TrackMasterFiles));
        fixtures::TrackTable()
            .add({.code = "NFLD",
                  .description = "NORTHFIELD PARK OH",
                  .size = "1/2",
                  .number = "35",
                  .par = "61",
                  .gateWidth = "8"})
            .add({.code = "YR",
                  .description = "YONKERS RACEWAY NY",
                  .size = "5/8",
                  .number = "20",
                  .par = "60",
                  .gateWidth = "08"})
            .writeTo(root);
        seeds.add(name, rateAndSave(root));
    };
    builderCard("small", {.races = 2, .entries = 3, .lines = 3});
    builderCard("typical", {});
    builderCard("full-fields", {.races = 2, .entries = 12, .lines = 10});

    demo::writeDemoCard(work / "demo");
    seeds.add("demo", rateAndSave(work / "demo"));

    fs::remove_all(work, ignored);
    return 0;
}
