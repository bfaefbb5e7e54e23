// The heat tool: "Heat Winner " shows the option buttons; an option button carries its entry
// into a heat race with a heat rating and appends it to RACE(<heat race>).txt.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "results/ResultsCard.h"
#include "support/UnwritableFiles.h"

namespace {

using resultscard::ResultsCard;

// A three-race card with race 1 on screen; the entry on grid row 4 is post 7, rated 14.3.
class HeatCard : public ResultsCard {
  public:
    HeatCard() {
        app::Form1& w = window();
        w.MSFlexGrid2(1).TextMatrix(4, 3) = "7";
        w.HorseName(1, 7) = "SKY BOLT";
        w.HorseDriver(1, 7) = "ADAMS,B";
        w.HorseDriverUDR(1, 7) = ".312";
        w.PowerRating(1, 7) = " 14.3";
        // On grid row 2: post 2.
        w.MSFlexGrid2(1).TextMatrix(2, 3) = "2";
        w.HorseName(1, 2) = "RIVER CHARM";
        w.PowerRating(1, 2) = "14.3";
    }

    // Answers the three input boxes and presses the option button of grid row `row`.
    void carry(int row, const std::string& heatRace, const std::string& finish,
               const std::string& post) {
        h.services.dialogs.answerInput(heatRace).answerInput(finish).answerInput(post);
        window().Option1_Click(row);
    }
    std::string heatFile(const std::string& race) {
        return testsupport::WindowHarness::readFile(h.paths.workFile("RACE(" + race + ").txt"));
    }
};

TEST(HeatTool, TheMenuItemShowsAndHidesTheOptionButtons) {
    HeatCard card;
    app::Form1& w = card.window();
    w.HeatTool_Click();
    EXPECT_TRUE(w.HeatTool.Checked);
    for (int k = 1; k <= 12; ++k) EXPECT_TRUE(w.Option1(k).Visible) << k;
    w.HeatTool_Click();
    EXPECT_FALSE(w.HeatTool.Checked);
    for (int k = 1; k <= 12; ++k) EXPECT_FALSE(w.Option1(k).Visible) << k;
}

TEST(HeatTool, CarriesTheEntryIntoTheHeatRaceWithItsHeatRating) {
    HeatCard card;
    app::Form1& w = card.window();
    // Finishing 2nd and drawing post 8: 14.3 - 0.4 = 13.9, then 13.9 - 0.5 x 7 = 10.4.
    card.carry(4, "9", "2", "8");

    const auto& inputs = card.h.services.dialogs.inputs();
    ASSERT_EQ(inputs.size(), 3u);
    EXPECT_EQ(inputs[0].prompt, "Enter Heat Race Number");
    EXPECT_EQ(inputs[0].title, "Heat Results");
    EXPECT_EQ(inputs[1].prompt, "Enter SKY BOLT  finish positon  1-2-3-4 ");
    EXPECT_EQ(inputs[1].title, "SKY BOLT Finish");
    EXPECT_EQ(inputs[2].prompt, "Enter SKY BOLT  Post Position:");
    EXPECT_EQ(inputs[2].title, "SKY BOLT Finish");

    EXPECT_EQ(w.HeatPost(9, 8), 8);
    EXPECT_EQ(w.HeatRating(9, 8), "10.4");
    EXPECT_EQ(w.HorseName(9, 8), "SKY BOLT");
    EXPECT_EQ(w.HorseDriver(9, 8), "ADAMS,B");
    EXPECT_EQ(w.HorseDriverUDR(9, 8), ".312");
    EXPECT_TRUE(w.Command2(9).Visible);
    EXPECT_EQ(w.Command2(9).Caption, "9");
    EXPECT_TRUE(w.HeatFinalButton[9]);
    EXPECT_EQ(w.EntryIndex, 7);

    // An empty line, then the post in 3, the name in 30, the driver in 15, the driver's
    // rating in 4 and the heat rating in 10.
    const std::string line = std::string("  8") + std::string(22, ' ') + "SKY BOLT" +
                             std::string(8, ' ') + "ADAMS,B" + ".312" + std::string(6, ' ') +
                             "10.4";
    EXPECT_EQ(card.heatFile("9"), "\r\n" + line + "\r\n");

    // The same heat race and post again: the slot is overwritten, the file grows.
    card.carry(4, "9", "1", "8");
    EXPECT_EQ(w.HeatRating(9, 8), "10.2");
    EXPECT_EQ(card.heatFile("9").size(), 2 * (line.size() + 4));

    // The heat race's button shows the heat final.
    w.Command2_Click(9);
    EXPECT_EQ(w.MSFlexGrid2(9).TextMatrix(8, 0), "SKY BOLT");
    EXPECT_EQ(w.MSFlexGrid2(9).TextMatrix(8, 32), "10.2");
    EXPECT_EQ(w.Text56(0).Text, "8");
}

TEST(HeatTool, TheFinishBonusAndThePostRule) {
    const struct {
        int row;
        const char* finish;
        const char* post;
        const char* rating;
    } cases[] = {
        {4, "1", "3", "13.7"},                         // 14.3 - 0.6; post 3 changes nothing
        {4, "3", "5", "14.1"},                         // post exactly 5: no post adjustment
        {4, "4", "5", "14.2"}, {2, "5", "6", "13.3"},  // no bonus; post 6 from post 2: 14.3 - 1.0
        {2, "", "0", "14.3"},                          // empty answers count as 0: post 0
    };
    for (const auto& c : cases) {
        HeatCard card;
        card.carry(c.row, "12", c.finish, c.post);
        const int post = std::stoi(c.post);
        EXPECT_EQ(card.window().HeatRating(12, post), c.rating) << c.finish << " " << c.post;
    }
}

TEST(HeatTool, ARaceOfTheCardOrBeyondTheButtonsIsRefused) {
    const struct {
        const char* heatRace;
        const char* message;
    } cases[] = {
        {"3", "A heat race needs a race number above the card's races (1 to 3)."},
        {"", "A heat race needs a race number above the card's races (1 to 3)."},
        {"24", "Race Number Exceeds Capacity"},
        {"-1", "Race Number Exceeds Capacity"},
    };
    for (const auto& c : cases) {
        HeatCard card;
        app::Form1& w = card.window();
        card.h.services.dialogs.answerInput(c.heatRace);
        w.Option1_Click(4);
        EXPECT_EQ(card.h.services.dialogs.messagePrompts(), std::vector<std::string>{c.message})
            << c.heatRace;
        EXPECT_EQ(card.h.services.dialogs.inputs().size(), 1u);
        EXPECT_EQ(w.HorseName(3, 0), "");
        EXPECT_FALSE(w.HeatFinalButton[3]);
        EXPECT_EQ(w.Command2(3).Caption, "3");
        for (const auto& entry : std::filesystem::directory_iterator(card.h.paths.root()))
            EXPECT_NE(entry.path().filename().string().rfind("RACE(", 0), 0u) << c.heatRace;
    }
}

TEST(HeatTool, APostWithoutASlotEndsTheToolQuietly) {
    HeatCard card;
    app::Form1& w = card.window();
    card.carry(4, "10", "1", "21");
    EXPECT_TRUE(w.Command2(10).Visible);  // the steps before the failure stay done
    EXPECT_EQ(card.heatFile("10"), "");
    EXPECT_TRUE(card.h.services.dialogs.messages().empty());
}

// A heat race file that cannot be written: the tool still carries the horse into the heat
// race's slots, names the file and why at its end, and the file keeps what it held.
TEST(HeatTool, AHeatRaceFileThatCannotBeWrittenIsNamedAndKeepsItsLines) {
    namespace unwritable = testsupport::unwritable;
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        const char* reason;  // none: the file is written
        bool fullDisk;
    } cases[] = {
        {"good folders", [](const std::filesystem::path&) {}, nullptr, false},
        {"a folder in its place", unwritable::folderInPlaceOf, unwritable::kFolderInTheWay, false},
        {"a full disk", [](const std::filesystem::path&) {}, unwritable::kDiskFull, true},
    };
    for (const auto& c : cases) {
        HeatCard card;
        app::Form1& w = card.window();
        const std::filesystem::path file = card.h.paths.workFile("RACE(9).txt");
        std::ofstream(file, std::ios::binary) << unwritable::earlierText(file);
        c.make(file);
        if (c.fullDisk) {
            const unwritable::FileSizeLimit limit(64);
            card.carry(4, "9", "2", "8");
        } else {
            card.carry(4, "9", "2", "8");
        }
        EXPECT_EQ(w.HeatRating(9, 8), "10.4") << c.name;
        if (!c.reason) {
            EXPECT_TRUE(card.h.services.dialogs.messages().empty()) << c.name;
            EXPECT_NE(card.heatFile("9"), unwritable::earlierText(file)) << c.name;
            continue;
        }
        EXPECT_EQ(card.h.services.dialogs.messagePrompts(),
                  std::vector<std::string>{unwritable::message({{file, c.reason}})})
            << c.name;
        if (std::filesystem::is_regular_file(file)) {
            EXPECT_EQ(card.heatFile("9"), unwritable::earlierText(file)) << c.name;
        }
    }
}

TEST(HeatTool, TheOptionButtonsRunTheTool) {
    HeatCard card;
    app::Form1& w = card.window();
    w.HeatTool_Click();
    card.h.services.dialogs.answerInput("11").answerInput("2").answerInput("3");
    ASSERT_TRUE(w.Option1(4).userClick());
    EXPECT_EQ(w.HeatRating(11, 3), "13.9");
}

}  // namespace
