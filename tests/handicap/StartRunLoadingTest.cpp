// The loading phases of the Start run (race list to race 1's past-line heading) on fixture
// cards that differ only in their data. Each case names the members and heading cells it is
// about and their values, worked out by hand from the card's records and the track table of
// LoadingCard.h.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "LoadingCard.h"

namespace {

using loading::CardData;
using loading::Expect;
using loading::probe;
using Values = fixtures::Values;

struct Case {
    std::string name;
    CardData card;
    std::vector<Expect> expected;
};
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Records of the cards below.
Values race(const std::string& number, Values more = {}) {
    more["RACE"] = number;
    return more;
}
Values entry(const std::string& race, const std::string& post, const std::string& name,
             Values more = {}) {
    more["RACE"] = race;
    more["PP"] = post;
    more["PROGRAM"] = post;
    more["HORSE_NAME"] = name;
    return more;
}
Values line(const std::string& race, const std::string& hn, const std::string& dn = "1") {
    return {{"TODAYSRACE", race}, {"HN", hn}, {"DN", dn}};
}
const std::vector<Values> kTwoDrivers = {{{"DRIVERNAME", "ADAMS, BEN"}, {"DRS_UDR", "0.325"}},
                                         {{"DRIVERNAME", "BROWN, CAL"}, {"DRS_UDR", "0.250"}}};
const std::vector<Values> kTwoTrainers = {{}, {{"TRAINNAME", "SMITH,ANN"}}};

// One race per record, one entry per race, one line per entry.
CardData oneEntryPerRace(std::vector<Values> races) {
    CardData card{.races = std::move(races), .drivers = kTwoDrivers, .trainers = kTwoTrainers};
    for (std::size_t k = 1; k <= card.races.size(); ++k) {
        const std::string r = std::to_string(k);
        card.entries.push_back(entry(r, "1", "HORSE " + r));
        card.lines.push_back(line(r, r));
    }
    return card;
}

std::vector<Case> cases() {
    using loading::kM1From11;
    using loading::kNfldFrom11;
    using loading::kYrFrom11;
    return {
        {"PlainCard",
         {.races = {race("1", {{"PURSE", "11000"}, {"POSTTIME", "1:00"}}),
                    race("2", {{"PURSE", "12000"}, {"POSTTIME", "2:00"}}),
                    race("3", {{"PURSE", "13000"}, {"POSTTIME", "3:00"}})},
          .entries = {entry("1", "1", "ALPHA", {{"DN", "1"}, {"TN", "2"}}),
                      entry("1", "2", "BRAVO", {{"DN", "2"}, {"MORN_ODDS", "12/1"}}),
                      entry("2", "1", "CHARLIE"), entry("3", "1", "DELTA")},
          .lines = {line("1", "1", "1"), line("1", "2", "2"), line("2", "3"), line("3", "4")},
          .drivers = kTwoDrivers,
          .trainers = kTwoTrainers},
         {{"LetterCardCount", "0"},
          {"RaceOffset", "0"},
          {"RaceCount", "3"},
          {"RaceLabel(1)", "1"},
          {"RaceLabel(3)", "3"},
          {"RaceLabel(4)", ""},
          {"CardFileName", "NFLD_20191018.pmd"},
          {"RaceTrack(1)", "NFLD"},
          {"RaceTrack(3)", "NFLD"},
          {"RaceTrackInfo(1)", kNfldFrom11},
          {"RaceTrackInfo(3)", kNfldFrom11},
          {"Label13", kNfldFrom11},
          {"Label1", "NFLD"},
          {"TodayTrackSize", "1/2"},
          {"GateWidth", "8"},
          {"RacePurse(1)", "11000"},
          {"RacePostTime(1)", "1:00"},
          {"RaceClassText(1)", "NW 2 PARI-MUTUEL RACES LIFETIME."},
          {"RaceTodaysCR(1)", "70"},
          {"RaceWagering(1)", "EXACTA TRIFECTA"},
          {"RaceGait(1)", "P"},
          {"RaceDistance(1)", "1"},
          {"RacePurse(2)", ""},  // the later races' headers come with their lines
          {"DriverName(1)", "ADAMS, B"},
          {"DriverUDR(1)", ".325"},
          {"DriverName(2)", "BROWN, C"},
          {"DriverUDR(2)", " .25"},
          {"DriverName(3)", ""},
          {"TrainerName(1)", "TRAINER,TOM"},
          {"TrainerName(2)", "SMITH,ANN"},
          {"HorseName(1,1)", "ALPHA"},
          {"ProgramNo(1,1)", "  1"},
          {"MorningLine(1,1)", " 5/2"},
          {"HorsePP(1,1)", "  1"},
          {"HorseDriverNo(1,1)", "1"},
          {"HorseDriver(1,1)", "ADAMS, B"},
          {"HorseDriverUDR(1,1)", " .325"},
          {"HorseTrainer(1,1)", "SMITH,ANN"},
          {"HorseName(1,2)", "BRAVO"},
          {"MorningLine(1,2)", "12/1"},
          {"HorseDriver(1,2)", "BROWN, C"},
          {"HorseDriverUDR(1,2)", " .250"},
          {"HorseTrainer(1,2)", "TRAINER,TOM"},
          {"HorseName(2,1)", "CHARLIE"},
          {"HorseName(3,1)", "DELTA"},
          {"Heading(0)", "RACE 1"},
          {"Heading(1)", "ALPHA"},
          {"Heading(2)", "ADAMS, B  (.325)"},
          {"Heading(3)", "5/2"},
          {"LineDriver(1,1,1)", "ADAMS, B"}}},

        // Two races with the card letter A, then six plain ones; the lines number the races
        // 1 to 8 in table order.
        {"LetteredRaces",
         oneEntryPerRace({race("1", {{"CARD_ID", "A"}}), race("2", {{"CARD_ID", "A"}}), race("1"),
                          race("2"), race("3"), race("4"), race("5"), race("6")}),
         {{"LetterCardCount", "2"},
          {"RaceOffset", "0"},
          {"RaceLabel(1)", "1A"},
          {"RaceLabel(2)", "2A"},
          {"RaceLabel(3)", "1"},
          {"RaceLabel(8)", "6"},
          {"RaceLabel(9)", ""},
          {"RaceCount", "8"},  // not the last record's RACE, 6
          {"RaceTrack(8)", "NFLD"},
          {"RaceTrackInfo(8)", kNfldFrom11},
          {"HorseName(8,1)", "HORSE 8"},
          {"CardFileName", "NFLD_20191018.pmd"},
          {"Heading(0)", "RACE 1"}}},

        // The running lines start at race 3: race index r is race r + 2, read from record
        // r + 2. The first two records are at another track, which TrackData reads.
        {"LinesStartAtRaceThree",
         {.races = {race("1", {{"TRACK", "YR"}, {"PURSE", "1000"}, {"POSTTIME", "1:00"}}),
                    race("2", {{"TRACK", "YR"}, {"PURSE", "2000"}, {"POSTTIME", "2:00"}}),
                    race("3", {{"PURSE", "3000"}, {"POSTTIME", "3:00"}}),
                    race("4", {{"PURSE", "4000"}, {"POSTTIME", "4:00"}}),
                    race("5", {{"PURSE", "5000"}, {"POSTTIME", "5:00"}})},
          .entries = {entry("1", "1", "EARLY ONE", {{"DN", "2"}}),
                      entry("2", "1", "EARLY TWO", {{"DN", "2"}}), entry("3", "1", "GAMMA"),
                      entry("3", "2", "GAMMA TWO"), entry("4", "1", "DELTA"),
                      entry("5", "1", "EPSILON")},
          .lines = {line("3", "3", "1"), line("3", "4", "1"), line("4", "5"), line("5", "6")},
          .drivers = kTwoDrivers,
          .trainers = kTwoTrainers},
         {{"RaceOffset", "2"},
          {"LetterCardCount", "0"},
          {"RaceCount", "3"},
          {"RaceLabel(1)", "3"},
          {"RaceLabel(2)", "4"},
          {"RaceLabel(3)", "5"},
          {"RaceLabel(4)", ""},
          {"CardFileName", "YR_20191018.pmd2"},
          {"GateWidth", "8"},
          {"RaceTrack(1)", "NFLD"},
          {"RaceTrack(2)", "NFLD"},
          {"RaceTrack(3)", "NFLD"},
          {"RaceTrackInfo(1)", kNfldFrom11},
          {"TodayTrackSize", "1/2"},
          {"RacePurse(1)", "3000"},
          {"RacePostTime(1)", "3:00"},
          {"HorseName(1,1)", "GAMMA"},
          {"HorseName(1,2)", "GAMMA TWO"},
          {"HorseName(2,1)", "DELTA"},
          {"HorseName(3,1)", "EPSILON"},
          {"HorseName(0,1)", ""},
          {"LineDriver(1,1,1)", "ADAMS, B"}}},

        // "M" is looked up as "M1"; race 1's track is then taken from the bound label.
        {"TrackM",
         oneEntryPerRace({race("1", {{"TRACK", "M"}}), race("2", {{"TRACK", "M"}})}),
         {{"RaceTrack(1)", "M"},
          {"RaceTrack(2)", "M1"},
          {"RaceTrackInfo(1)", kM1From11},
          {"RaceTrackInfo(2)", kM1From11},
          {"CardFileName", "M1_20191018.pmd"},
          {"TodayTrackSize", "1.M"},
          {"GateWidth", "10"}}},

        // Today's track is not in the track table: the card is still named after it.
        {"TodayTrackMissing",
         oneEntryPerRace({race("1", {{"TRACK", "ZZZ"}}), race("2", {{"TRACK", "ZZZ"}})}),
         {{"CardFileName", "ZZZ_20191018.pmd"},
          {"RaceTrack(1)", "ZZZ"},
          {"RaceTrack(2)", "ZZZ"},
          {"RaceTrackInfo(1)", ""},
          {"RaceTrackInfo(2)", ""},
          {"Label13", ""},
          {"TodayTrackSize", ""},
          {"GateWidth", "0"},
          {"RaceCount", "2"}}},

        // Today's track size ends as the size of the last race whose track was found.
        {"MixedTracks",
         oneEntryPerRace({race("1"), race("2", {{"TRACK", "YR"}}), race("3", {{"TRACK", "ZZZ"}})}),
         {{"TodayTrackSize", "5/8"},
          {"GateWidth", "8"},
          {"RaceTrack(2)", "YR"},
          {"RaceTrack(3)", "ZZZ"},
          {"RaceTrackInfo(1)", kNfldFrom11},
          {"RaceTrackInfo(2)", kYrFrom11},
          {"RaceTrackInfo(3)", ""},
          {"Label13", kNfldFrom11}}},

        {"DriverWithoutComma",
         {.races = {race("1")},
          .entries = {entry("1", "1", "ALPHA", {{"DN", "1"}}),
                      entry("1", "2", "BRAVO", {{"DN", "2"}})},
          .lines = {line("1", "1", "1")},
          .drivers = {{{"DRIVERNAME", "CHER"}, {"DRS_UDR", "0.125"}},
                      {{"DRIVERNAME", "DOE, JOHN"}, {"DRS_UDR", "0"}},
                      {{"DRIVERNAME", "EVANS, AL"}, {"DRS_UDR", ""}}}},
         {{"DriverName(1)", "CH"},
          {"DriverUDR(1)", ".125"},
          {"DriverName(2)", "DOE, J"},
          {"DriverUDR(2)", ".000"},
          {"DriverName(3)", "EVANS, A"},
          {"DriverUDR(3)", ".000"},
          {"HorseDriver(1,1)", "CH"},
          {"HorseDriverUDR(1,1)", " .125"},
          {"HorseDriverUDR(1,2)", " .000"},
          {"Heading(2)", "CH  (.125)"},
          {"LineDriver(1,1,1)", "CH"}}},

        // Driver 5 lies beyond the two drivers read (an empty slot); 400 and trainer 999 lie
        // beyond the tables, so those statements have no effect.
        {"DriverBeyondTheTable",
         {.races = {race("1")},
          .entries = {entry("1", "1", "ALPHA", {{"DN", "400"}, {"TN", "999"}}),
                      entry("1", "2", "BRAVO", {{"DN", "5"}})},
          .lines = {line("1", "1", "400")},
          .drivers = kTwoDrivers,
          .trainers = kTwoTrainers},
         {{"HorseName(1,1)", "ALPHA"},
          {"HorseDriverNo(1,1)", "400"},
          {"HorseDriver(1,1)", ""},
          {"HorseDriverUDR(1,1)", ""},
          {"HorseTrainer(1,1)", ""},
          {"HorseDriverNo(1,2)", "5"},
          {"HorseDriver(1,2)", ""},
          {"HorseDriverUDR(1,2)", "     "},
          {"HorseTrainer(1,2)", "TRAINER,TOM"},
          {"Heading(1)", "ALPHA"},
          {"Heading(2)", ""},
          {"Heading(3)", "5/2"},
          {"LineDriver(1,1,1)", ""}}},

        // Post 99 is entry 0; the race has no post 1 and gets no entry 1.
        {"Post99Entry",
         {.races = {race("1")},
          .entries = {entry("1", "99", "NINETY NINE"), entry("1", "2", "BRAVO")},
          .lines = {line("1", "1")},
          .drivers = kTwoDrivers,
          .trainers = kTwoTrainers},
         {{"HorseName(1,0)", "NINETY NINE"},
          {"HorsePP(1,0)", " 99"},
          {"ProgramNo(1,0)", " 99"},
          {"HorseName(1,1)", ""},
          {"ProgramNo(1,1)", ""},
          {"HorseName(1,2)", "BRAVO"},
          {"HorsePP(1,2)", "  2"},
          {"Heading(1)", "NINETY NINE"}}},
    };
}

class LoadingPhases : public ::testing::TestWithParam<Case> {};

TEST_P(LoadingPhases, FillTheMembersAndHeadingOfTheCard) {
    testsupport::WindowHarness h;
    app::Form1& w = loading::loadCard(h, GetParam().card);
    loading::runLoadingPhases(w);
    for (const Expect& e : GetParam().expected) EXPECT_EQ(probe(w, e.what), e.value) << e.what;
    // The loading phases leave the entry and running-line tables on their first records and
    // I at 1, where the running-line loop starts.
    EXPECT_EQ(w.Data3.currentRecord(), 1);
    EXPECT_EQ(w.Data1.currentRecord(), 1);
    EXPECT_EQ(w.I, 1);
    EXPECT_TRUE(w.Data2.Eof());
    EXPECT_TRUE(w.Data7.Eof());
    for (int k = 1; k <= 12; ++k) EXPECT_TRUE(w.Command9(k).Enabled) << k;
}

INSTANTIATE_TEST_SUITE_P(Cards, LoadingPhases, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

// The race table stays on race 1's record for the running-line loop: record 1 on a card
// whose lines start at race 1, record 3 when they start at race 3.
TEST(LoadingPhases, LeaveTheRaceTableOnRaceOnesRecord) {
    for (const int offset : {0, 2}) {
        CardData card = oneEntryPerRace({race("1"), race("2"), race("3"), race("4")});
        for (Values& l : card.lines)
            l["TODAYSRACE"] = std::to_string(std::stoi(l["TODAYSRACE"]) + offset);
        card.lines.resize(card.lines.size() - static_cast<std::size_t>(offset));
        testsupport::WindowHarness h;
        app::Form1& w = loading::loadCard(h, card);
        loading::runLoadingPhases(w);
        EXPECT_EQ(w.RaceOffset, offset);
        EXPECT_EQ(w.Data4.currentRecord(), 1 + offset);
        EXPECT_EQ(w.Text67.Text.get(), std::to_string(1 + offset));
    }
}

}  // namespace
