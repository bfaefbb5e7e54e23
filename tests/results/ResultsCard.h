#pragma once
// A loaded main window over a card set by hand to the state the results imports start from:
// the card's name, race count and race labels, each race's button and four selections, race 1
// on screen with empty results boxes. The card's tables are in place, their race table holding
// races 1 to `tableRaces` (as many as the card has labels unless given). The card's results
// file is put in place from tests/samples/results/<case>/ or from bytes.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "fixtures/CardBuilder.h"
#include "support/WindowHarness.h"

namespace resultscard {

inline std::filesystem::path dataFile(const std::string& caseName, const std::string& file) {
    return std::filesystem::path(TROTWISE_SAMPLES_DIR) / "results" / caseName / file;
}

class ResultsCard {
  public:
    explicit ResultsCard(std::vector<std::string> labels = {"1", "2", "3"},
                         std::string cardFileName = "NFLD_20191018.pmd", int tableRaces = 0)
        : labels_(std::move(labels)) {
        fixtures::TypicalCard shape;
        shape.races = tableRaces > 0 ? tableRaces : static_cast<int>(labels_.size());
        fixtures::CardBuilder::typical(shape).writeTo(h.tablesFolder());
        app::Form1& w = h.load();
        w.CardFileName = std::move(cardFileName);
        w.RaceCount = static_cast<std::int16_t>(labels_.size());
        for (int r = 1; r <= races(); ++r) {
            w.RaceLabel(r) = labels_[static_cast<std::size_t>(r - 1)];
            w.Command2(r).Caption = w.RaceLabel(r);
            w.Command2(r).Visible = true;
        }
        w.Command1.Caption = "Select Race";
        w.ShownRace = 1;
        w.CurrentRace = 1;
        w.Label3.Caption = w.RaceLabel(1);
    }

    app::Form1& window() { return h.window(); }
    int races() const { return static_cast<int>(labels_.size()); }

    // The card's results file, "Results/<card base>.pmr".
    std::filesystem::path resultsFile() {
        const std::string& name = window().CardFileName;
        return h.paths.cardFile(model::CardFolder::Results,
                                name.substr(0, name.find('.')) + ".pmr");
    }
    void writeResults(const std::string& bytes) {
        std::ofstream(resultsFile(), std::ios::binary) << bytes;
    }
    // The file of a case in tests/samples/results, as it is there.
    static std::string caseBytes(const std::string& caseName,
                                 const std::string& file = "NFLD_20191018.pmr") {
        return testsupport::WindowHarness::readFile(dataFile(caseName, file));
    }
    void useCase(const std::string& caseName) { writeResults(caseBytes(caseName)); }

    testsupport::WindowHarness h;

  private:
    std::vector<std::string> labels_;
};

// The bytes with every CR LF replaced by `lineEnd`.
inline std::string withLineEnds(const std::string& bytes, const std::string& lineEnd) {
    std::string out;
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        if (bytes[k] == '\r' && k + 1 < bytes.size() && bytes[k + 1] == '\n') {
            out += lineEnd;
            ++k;
        } else {
            out += bytes[k];
        }
    }
    return out;
}

// What a test expects of one race after an import: its official first to fourth and the
// payoff slots it names.
struct RaceExpected {
    int race;
    std::vector<std::string> finishers;  // SelRes slots 5..8
    std::map<int, std::string> payoffs;  // Payoff slot -> text
};

inline void expectRace(app::Form1& w, const RaceExpected& e) {
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(w.SelRes(e.race, 5 + k), e.finishers[static_cast<std::size_t>(k)])
            << "race " << e.race << " SelRes slot " << 5 + k;
    for (const auto& [slot, text] : e.payoffs)
        EXPECT_EQ(w.Payoff(e.race, slot), text) << "race " << e.race << " Payoff slot " << slot;
}

}  // namespace resultscard
