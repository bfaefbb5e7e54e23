// Pressing Start (Command1_Click) as a whole: a card without races or running lines is
// refused before anything changes, "View Races" stops after today's track, a full run loads
// the card, puts every entry in the race and writes both driver lists, and the card file name
// is built from the race table's track code and date only.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "LoadingCard.h"

namespace {

using loading::CardData;
using Values = fixtures::Values;

// Three races with empty records, two drivers and two trainer records, the first blank. Each race
// gets one entry at post 1 named "HORSE n" and one running line of that race with driver 1, so
// driver 1 drives every pick and driver 2 drives none.
CardData plainCard() {
    CardData card{.races = {{}, {}, {}},
                  .drivers = {{{"DRIVERNAME", "ADAMS, BEN"}, {"DRS_UDR", "0.325"}},
                              {{"DRIVERNAME", "BROWN, CAL"}, {"DRS_UDR", "0.250"}}},
                  .trainers = {{}, {{"TRAINNAME", "SMITH,ANN"}}}};
    for (int r = 1; r <= 3; ++r) {
        const std::string race = std::to_string(r);
        card.entries.push_back({{"RACE", race}, {"PP", "1"}, {"HORSE_NAME", "HORSE " + race}});
        card.lines.push_back({{"TODAYSRACE", race}, {"HN", race}, {"DN", "1"}});
    }
    return card;
}

// One refused card: which tables keep their records, which files are deleted, and the single
// prompt expected.
struct MissingTableCase {
    std::string name;
    bool raceRecords;                  // whether RACESHR has its records
    bool lineRecords;                  // whether RUNLINHR has its records
    std::vector<std::string> deleted;  // table files removed
    std::string prompt;
};
// Lets the test framework name a failing case by its name field instead of dumping the struct's
// bytes.
void PrintTo(const MissingTableCase& c, std::ostream* os) {
    *os << c.name;
}

class MissingTables : public ::testing::TestWithParam<MissingTableCase> {};

// An emptied table is still written but holds no records, while a deleted one has no file at all;
// both cases must give the same prompt and leave the window as it was loaded.
TEST_P(MissingTables, AreNamedAndTheRunIsAbandonedBeforeAnythingChanges) {
    const MissingTableCase& c = GetParam();
    CardData card = plainCard();
    if (!c.raceRecords) card.races.clear();
    if (!c.lineRecords) card.lines.clear();
    testsupport::WindowHarness h;
    loading::writeCard(card, h.tablesFolder());
    loading::standardTracks().writeTo(h.paths.root());
    for (const std::string& table : c.deleted)
        std::filesystem::remove(h.tablesFolder() / (table + ".DBF"));
    app::Form1& w = h.load();
    // The label captions are captured before the click so the assertions can show the refusal
    // changed neither of them.
    const std::string label1 = w.Label1.Caption;
    const std::string label13 = w.Label13.Caption;

    w.Command1_Click();

    // Exactly one message even when both tables fail: the BothMissing case puts both sentences in
    // one prompt, the race table first.
    ASSERT_EQ(h.services.dialogs.messages().size(), 1u);
    EXPECT_EQ(h.services.dialogs.messages()[0].prompt, c.prompt);
    EXPECT_TRUE(w.Command1.Enabled);
    EXPECT_EQ(w.Command1.Caption.get(), "Start");
    EXPECT_EQ(w.Label1.Caption.get(), label1);
    EXPECT_EQ(w.Label13.Caption.get(), label13);
    EXPECT_EQ(w.RaceLabel(1), "");
    EXPECT_EQ(w.LetterCardCount, 0);
    EXPECT_EQ(w.RaceCount, 0);
    EXPECT_EQ(w.RaceTrack(1), "");
    EXPECT_EQ(w.CardFileName, "");
    EXPECT_EQ(w.DriverName(1), "");
    EXPECT_FALSE(w.Command9(1).Enabled);
    EXPECT_FALSE(std::filesystem::exists(h.paths.workFile("DriverList.txt")));
}

// Each case's name becomes its test name through the last argument.
INSTANTIATE_TEST_SUITE_P(
    Cards, MissingTables,
    ::testing::Values(MissingTableCase{"RaceTableEmpty",
                                       false,
                                       true,
                                       {},
                                       "The race table RACESHR is missing or empty.\n\n"
                                       "The card cannot be handicapped."},
                      MissingTableCase{"RaceTableMissing",
                                       true,
                                       true,
                                       {"RACESHR"},
                                       "The race table RACESHR is missing or empty.\n\n"
                                       "The card cannot be handicapped."},
                      MissingTableCase{"RunningLinesEmpty",
                                       true,
                                       false,
                                       {},
                                       "The running-line table RUNLINHR is missing or empty.\n\n"
                                       "The card cannot be handicapped."},
                      MissingTableCase{"RunningLinesMissing",
                                       true,
                                       true,
                                       {"RUNLINHR"},
                                       "The running-line table RUNLINHR is missing or empty.\n\n"
                                       "The card cannot be handicapped."},
                      MissingTableCase{"BothMissing",
                                       true,
                                       true,
                                       {"RACESHR", "RUNLINHR"},
                                       "The race table RACESHR is missing or empty.\n"
                                       "The running-line table RUNLINHR is missing or empty.\n\n"
                                       "The card cannot be handicapped."}),
    [](const auto& info) { return info.param.name; });

TEST(StartRun, UnderViewRacesRereadsTheRaceListAndTodaysTrackAndStops) {
    CardData card = plainCard();
    // A CARD_ID of "A" on race 1 is what turns its label into "1A" and makes the letter-card count
    // 1.
    card.races = {{{"CARD_ID", "A"}}, {}, {}};
    testsupport::WindowHarness h;
    app::Form1& w = loading::loadCard(h, card);
    w.Command1.Caption = "View Races";
    // Track NFLD and date 20191018 are what the tables' race records give, so the name built from
    // them matches this recalled name.
    w.CardFileName = "NFLD_20191018.pmd";  // the recalled card is the tables' own
    // The first grid's heading is kept to show that View Races leaves the grid alone.
    const std::string heading = w.MSFlexGrid1(1).TextMatrix(0, 0).get();

    w.Command1_Click();

    EXPECT_TRUE(h.services.dialogs.messages().empty());
    EXPECT_EQ(w.LetterCardCount, 1);
    EXPECT_EQ(w.RaceLabel(1), "1A");
    EXPECT_EQ(w.RaceLabel(2), "2");
    EXPECT_EQ(w.RaceLabel(3), "3");
    EXPECT_EQ(w.RaceOffset, 0);
    // The twelve race buttons are checked by index from 1 to 12.
    for (int k = 1; k <= 12; ++k) EXPECT_TRUE(w.Command9(k).Enabled) << k;
    // TrackData ran: today's track in race 1's slots and the labels.
    EXPECT_EQ(w.RaceCount, 1);
    // RaceCount starts at 0 on a fresh load, so TrackData puts today's track in race 1's slots.
    EXPECT_EQ(w.RaceTrack(1), "NFLD");
    EXPECT_EQ(w.RaceTrackInfo(1), loading::kNfldFrom13);
    EXPECT_EQ(w.Label1.Caption.get(), "NFLD");
    EXPECT_EQ(w.Label13.Caption.get(), loading::kNfldFrom13);
    EXPECT_EQ(w.TodayTrackSize, "1/2");
    EXPECT_EQ(w.GateWidth, 8);
    // Nothing after it ran.
    EXPECT_EQ(w.Command1.Caption.get(), "View Races");
    EXPECT_EQ(w.CardFileName, "NFLD_20191018.pmd");
    EXPECT_EQ(w.DriverName(1), "");
    EXPECT_EQ(w.TrainerName(1), "");
    EXPECT_EQ(w.HorseName(1, 1), "");
    EXPECT_EQ(w.RacePurse(1), "");
    EXPECT_EQ(w.MSFlexGrid1(1).TextMatrix(0, 0).get(), heading);
    EXPECT_FALSE(std::filesystem::exists(h.paths.workFile("DriverList.txt")));
}

// The recalled name differs in track, differs in date, or matches but no tables were written; in
// each case the preset label "1" must survive, which shows the race list was not reread (it would
// read "1A").
TEST(StartRun, UnderViewRacesTheTablesOfAnotherCardChangeNothing) {
    const struct {
        const char* recalled;
        bool tables;
    } cases[] = {
        {"YR_20191018.pmd", true}, {"NFLD_20191019.pmd", true}, {"NFLD_20191018.pmd", false}};
    for (const auto& c : cases) {
        CardData card = plainCard();
        card.races = {{{"CARD_ID", "A"}}, {}, {}};
        testsupport::WindowHarness h;
        app::Form1& w = c.tables ? loading::loadCard(h, card) : h.load();
        w.Command1.Caption = "View Races";
        w.CardFileName = c.recalled;
        w.RaceLabel(1) = std::string("1");

        w.Command1_Click();

        EXPECT_TRUE(h.services.dialogs.messages().empty()) << c.recalled;
        EXPECT_EQ(w.RaceLabel(1), "1") << c.recalled;
        EXPECT_EQ(w.LetterCardCount, 0) << c.recalled;
        EXPECT_EQ(w.CardFileName, c.recalled);
        EXPECT_EQ(w.Command1.Caption.get(), "View Races");
    }
}

// A whole run: the members that only the loading phases write, and both driver lists.
TEST(StartRun, LoadsTheCardAndWritesBothDriverLists) {
    testsupport::WindowHarness h;
    app::Form1& w = loading::loadCard(h, plainCard());

    w.Command1_Click();

    EXPECT_EQ(w.CardFileName, "NFLD_20191018.pmd");
    EXPECT_EQ(w.LetterCardCount, 0);
    EXPECT_EQ(w.RaceOffset, 0);
    EXPECT_EQ(w.RaceLabel(1), "1");
    EXPECT_EQ(w.RaceLabel(3), "3");
    // Driver 1 drives the picks, whose names the ranking fills out; driver 2 drives none.
    EXPECT_EQ(w.DriverName(2), "BROWN, C");
    EXPECT_EQ(w.DriverUDR(2), " .25");
    EXPECT_EQ(w.TrainerName(2), "SMITH,ANN");
    EXPECT_EQ(w.HorseDriver(2, 1), "ADAMS, B");
    EXPECT_EQ(w.HorseDriverUDR(2, 1), " .325");
    EXPECT_EQ(w.HorseTrainer(3, 1), "TRAINER,TOM");
    EXPECT_EQ(w.HorseDriverNo(3, 1), 1);

    // The card's copy sits in the Drivers folder under the card file name with a "2" appended.
    const std::string cardCopy = testsupport::WindowHarness::readFile(
        h.paths.cardFile(model::CardFolder::Drivers, "NFLD_20191018.pmd2"));
    const std::string workingCopy =
        testsupport::WindowHarness::readFile(h.paths.workFile("DriverList.txt"));
    // The expected row pads the 8-character name to 20 characters, then adds "   .325" and CR LF.
    const std::string adams = "ADAMS, B" + std::string(12, ' ') + "   .325\r\n";
    // rfind with position 0 only matches at the start, so these lines assert what each file begins
    // with: the card copy opens with a heading and a blank line, the working copy with the first
    // driver row.
    EXPECT_EQ(cardCopy.rfind("DRIVERS RATINGS\r\n\r\n", 0), 0u);
    EXPECT_EQ(workingCopy.rfind(adams, 0), 0u);
    EXPECT_NE(cardCopy.find(adams), std::string::npos);
}

// A removal the window still holds from another card does not carry over: every entry of the
// card rated is in the race.
TEST(StartRun, PutsEveryEntryOfTheNewCardInTheRace) {
    testsupport::WindowHarness h;
    app::Form1& w = loading::loadCard(h, plainCard());
    // The removal is set after loading but before Start, as if it were left over from an earlier
    // card.
    w.EntryRemoved(2, 1) = true;

    w.Command1_Click();

    // This guards that entry (2, 1) was really loaded, so the two flag checks below are about a
    // real horse.
    ASSERT_NE(w.HorseName(2, 1), "");
    EXPECT_FALSE(w.EntryRemoved(2, 1));
    EXPECT_FALSE(w.EntryOutOfRace(2, 1));
}

struct CardNameCase {
    std::string track;  // TRACK of the race table's records
    std::string date;   // BULLETDATE
    std::string cardFileName;
};
void PrintTo(const CardNameCase& c, std::ostream* os) {
    *os << '"' << c.track << "\" \"" << c.date << '"';
}

class CardFileNames : public ::testing::TestWithParam<CardNameCase> {};

// Only the three phases the name depends on are called, in run order. TodayTrack must succeed
// first, because the name is built after the race list and today's track are read.
TEST_P(CardFileNames, TakeOnlyLettersAndDigitsOfTheTrackAndTheDigitsOfTheDate) {
    CardData card = plainCard();
    for (Values& r : card.races) {
        r["TRACK"] = GetParam().track;
        r["BULLETDATE"] = GetParam().date;
    }
    testsupport::WindowHarness h;
    app::Form1& w = loading::loadCard(h, card);
    w.StartRun_RaceList();
    ASSERT_TRUE(w.StartRun_TodayTrack());
    w.StartRun_CardFileName();
    EXPECT_EQ(w.CardFileName, GetParam().cardFileName);
}

// Worked examples: "nfld" is upper-cased, and "M" becomes "M1" just as the track lookup treats it.
// A leading blank, "../" path characters, a backslash, "*" and a non-ASCII byte are dropped. The
// date keeps digits only ("2019/1/1" becomes "201911"). An empty track still leaves the
// underscore.
INSTANTIATE_TEST_SUITE_P(
    RaceTables, CardFileNames,
    ::testing::Values(CardNameCase{"NFLD", "20191018", "NFLD_20191018.pmd"},
                      // Not in the track table (which holds "NFLD"): named all the same.
                      CardNameCase{"nfld", "20191018", "NFLD_20191018.pmd"},
                      CardNameCase{"ZZZ", "20191018", "ZZZ_20191018.pmd"},
                      CardNameCase{"M", "20191018", "M1_20191018.pmd"},
                      CardNameCase{" YR", "20191018", "YR_20191018.pmd"},
                      CardNameCase{"", "20191018", "_20191018.pmd"},
                      CardNameCase{"../X", "20191018", "X_20191018.pmd"},
                      CardNameCase{"A B\\", "2019-10-", "AB_201910.pmd"},
                      CardNameCase{"\xC9T*E", "2019/1/1", "TE_201911.pmd"}));

}  // namespace
