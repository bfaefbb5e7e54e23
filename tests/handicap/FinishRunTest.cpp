// The end of the Start run on a model set by hand: race 1 on screen with its header and
// selections (race 1's, also on a card whose first races carry a letter), the hint shown
// before the screen changes state and before any sheet is written, the card date, and the
// selection-box colours by race 1's rating gap.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "app/Form1.h"
#include "forms/Dialogs.h"
#include "support/WindowHarness.h"
#include "vb/Text.h"

namespace {

constexpr forms::Color kWhite = forms::RGB(255, 255, 255);
constexpr forms::Color kYellow = forms::RGB(255, 255, 100);
constexpr forms::Color kPink = forms::RGB(255, 100, 255);

// Message boxes answered OK, each running `onShow` while it is open.
class WatchingDialogs : public forms::Dialogs {
  public:
    std::function<void()> onShow;
    int shown = 0;

  protected:
    int messageBox(const std::string&, int, const std::string&) override {
        ++shown;
        if (onShow) onShow();
        return forms::kOK;
    }
    std::string inputBox(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    void beep() override {}
};

class FinishRunTest : public ::testing::Test {
  protected:
    FinishRunTest() {
        h.paths.ensureFolders();
        w.CardFileName = "NFLD_20191018.pmd";
        w.RaceCount = 3;
        w.LetterCardCount = 2;  // races 1A and 2A, then 1
        const char* labels[] = {"", "1A", "2A", "1"};
        for (int r = 1; r <= 3; ++r) {
            w.RaceLabel(r) = labels[r];
            w.Command2(r).Visible = true;
            w.RacePurse(r) = r == 1 ? "10000" : "8000";
            w.RaceClassText(r) = r == 1 ? "NW2 PARI-MUTUEL RACES" : "OPEN";
            w.RaceTodaysCR(r) = "70";
            w.RaceWagering(r) = "EXACTA";
            w.RacePostTime(r) = r == 1 ? "6:45" : "7:10";
            w.RaceGait(r) = "P";
            w.RaceTrack(r) = "NFLD";
            w.RaceTrackInfo(r) = "NORTHFIELD PARK OH";
            w.RaceDistance(r) = "1";
        }
        for (int e = 1; e <= 3; ++e) {
            w.HorseName(1, e) = std::string("HORSE ") + static_cast<char>('A' + e - 1);
            w.ProgramNo(1, e) = std::to_string(e);
        }
        const char* race1[] = {"", "3", "1", "2", ""};
        const char* race3[] = {"", "9", "8", "7", "6"};
        for (int s = 1; s <= 4; ++s) {
            w.SelRes(1, s) = race1[s];
            w.SelRes(3, s) = race3[s];
        }
        w.PickPower(1, 1) = "12.2";
        w.PickPower(1, 2) = "12.3";
        w.Command1.Caption = "Start";
        w.Command1.Enabled = true;
        for (int e = 1; e <= 12; ++e) w.Command9(e).Caption = "old";
    }

    testsupport::WindowHarness h;
    WatchingDialogs dialogs;
    app::Form1 w{h.paths,
                 forms::Services{dialogs, h.services.printer, h.services.shell, h.services.clock}};
};

TEST_F(FinishRunTest, ShowsTheHintBeforeTheScreenChangesAndBeforeAnySheet) {
    bool startEnabled = false;
    std::string caption;
    bool sheetWritten = true;
    dialogs.onShow = [&] {
        startEnabled = w.Command1.Enabled;
        caption = w.Command1.Caption;
        sheetWritten = std::filesystem::exists(
            h.paths.cardFile(model::CardFolder::Selections, "NFLD_20191018.pms"));
    };

    w.StartRun_Finish();

    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_TRUE(startEnabled);
    EXPECT_EQ(caption, "Start");
    EXPECT_FALSE(sheetWritten);
    EXPECT_FALSE(w.Command1.Enabled.get());
    EXPECT_EQ(w.Command1.Caption.get(), "Select Race");
    EXPECT_TRUE(std::filesystem::exists(
        h.paths.cardFile(model::CardFolder::Selections, "NFLD_20191018.pms")));
}

TEST_F(FinishRunTest, PutsRaceOneOnScreenOnALetteredCard) {
    w.CurrentRace = 9;
    w.files().Open(h.paths.workFile("TEST.txt"), vb::OpenMode::Append, 1);

    w.StartRun_Finish();

    EXPECT_FALSE(w.files().IsOpen(1));
    EXPECT_EQ(w.Label3.Caption.get(), "1A");
    EXPECT_EQ(w.Label5.Caption.get(), "10000");
    EXPECT_EQ(w.Label6.Caption.get(), "NW2 PARI-MUTUEL RACES");
    EXPECT_EQ(w.Label10.Caption.get(), "6:45");
    EXPECT_EQ(w.Label13.Caption.get(), "NORTHFIELD PARK OH");
    EXPECT_EQ(w.Label19.Caption.get(), "1");
    EXPECT_EQ(w.Command2(1).Caption.get(), "1A");
    EXPECT_TRUE(w.Check1(1).Visible.get());
    EXPECT_EQ(w.Check1(1).Caption.get(), "1A");
    // The boxes show race 1's selections, not those of race 1 + LetterCardCount (race 3),
    // where the condensed program leaves CurrentRace.
    const char* shown[] = {"3", "1", "2", ""};
    for (int k = 0; k <= 3; ++k) EXPECT_EQ(vb::Trim(w.Text56(k).Text), shown[k]) << "box " << k;
    EXPECT_EQ(w.ShownRace, 1);
    EXPECT_EQ(w.CurrentRace, 1);
    // Entry buttons of race 1: program numbers in three positions; no entry, no change.
    EXPECT_EQ(w.Command9(1).Caption.get(), "  1");
    EXPECT_EQ(w.ProgramNo(1, 1).str(), "  1");
    EXPECT_EQ(w.Command9(4).Caption.get(), "old");
    EXPECT_EQ(w.CardDate, "20191018");
    EXPECT_EQ(w.Label8.Caption.get(), "20191018");
}

TEST(FinishRunCardDate, IsTheEightCharactersAfterTheFirstUnderscore) {
    const struct {
        const char* fileName;
        const char* date;
    } cases[] = {
        {"NFLD_20191018.pmd", "20191018"},
        {"M1_20200102.pmd2", "20200102"},
        {"NODATE.pmd", "NODATE.p"},
    };
    for (const auto& c : cases) {
        testsupport::WindowHarness h;
        app::Form1& w = h.make();
        w.CardFileName = c.fileName;
        w.StartRun_Finish();
        EXPECT_EQ(w.CardDate, c.date) << c.fileName;
        EXPECT_EQ(w.Label8.Caption.get(), c.date) << c.fileName;
    }
}

struct GapColourCase {
    const char* name;
    const char* best;
    const char* second;
    const char* gapBefore;  // RatingGap as the run finds it
    forms::Color colour;
};

// Cases print as their names in test reports.
void PrintTo(const GapColourCase& c, std::ostream* os) {
    *os << c.name;
}

const GapColourCase kGapColours[] = {
    {"GapOf01IsYellow", "60.0", "60.1", "", kYellow},
    {"GapOf005IsPink", "1.00", "1.05", "", kPink},
    {"GapOf03IsWhite", "1.0", "1.3", "", kWhite},
    {"GapJustAbove02IsWhite", "12.2", "12.4", "", kWhite},
    // No second rating: the gap cannot be formed and the earlier text decides.
    {"NoGapAndNoEarlierGapIsYellow", "12.0", "", "", kYellow},
    {"NoGapKeepsAnEarlierWideGap", "12.0", "", "0.5", kWhite},
};

class FinishRunColours : public ::testing::TestWithParam<GapColourCase> {};

TEST_P(FinishRunColours, ColourTheFirstTwoSelectionsByRaceOnesGap) {
    const GapColourCase& c = GetParam();
    testsupport::WindowHarness h;
    app::Form1& w = h.make();
    w.PickPower(1, 1) = c.best;
    w.PickPower(1, 2) = c.second;
    w.RatingGap = std::string(c.gapBefore);
    for (int k = 0; k <= 7; ++k) w.Text56(k).BackColor = forms::RGB(1, 2, 3);

    w.StartRun_Finish();

    EXPECT_EQ(w.Text56(0).BackColor.get(), c.colour);
    EXPECT_EQ(w.Text56(1).BackColor.get(), c.colour);
    for (int k = 2; k <= 7; ++k) EXPECT_EQ(w.Text56(k).BackColor.get(), kWhite) << "box " << k;
}

INSTANTIATE_TEST_SUITE_P(Gaps, FinishRunColours, ::testing::ValuesIn(kGapColours),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
