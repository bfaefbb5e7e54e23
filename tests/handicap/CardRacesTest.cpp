// The races of a card as the Start run numbers them (handicap/CardRaces.h): the race an entry
// record belongs to, which records are left out, and the card's races read from its tables.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "BadInputCard.h"
#include "data/DataControl.h"
#include "data/DbfTable.h"
#include "fixtures/CardBuilder.h"
#include "fixtures/SampleCards.h"
#include "handicap/CardRaces.h"
#include "support/WindowHarness.h"
#include "vb/Text.h"

namespace {

using handicap::CardRaces;

// ---- The race of an entry record ----

struct EntryRaceCase {
    std::string what;
    CardRaces card;
    double raceNumber;  // Val(RACE) of the record
    int race;           // the race index the run gives it, 0 for none
    bool leftOut;
};
void PrintTo(const EntryRaceCase& c, std::ostream* os) {
    *os << c.what;
}

constexpr CardRaces kPlain{.offset = 0, .count = 8, .listed = 8, .last = 8};
// A last race of first-time starters: the race table holds it, no running line does.
constexpr CardRaces kFirstTimersLast{.offset = 0, .count = 7, .listed = 8, .last = 7};
// 1A, 2A, 1 to 8: the entries number the races 1 to 10.
constexpr CardRaces kLettered{.offset = 0, .count = 10, .listed = 10, .last = 10};
// Running lines of races 3 to 5 on a race table of races 1 to 5.
constexpr CardRaces kOffset{.offset = 2, .count = 3, .listed = 3, .last = 3};
// Thirty races, of which the model holds 23.
constexpr CardRaces kThirty{.offset = 0, .count = 23, .listed = 30, .last = 30};

class EntryRace : public ::testing::TestWithParam<EntryRaceCase> {};

TEST_P(EntryRace, IsItsRaceIndexWhenTheRunHandlesThatRace) {
    const EntryRaceCase& c = GetParam();
    const std::optional<std::int16_t> race = c.card.raceOf(c.raceNumber);
    EXPECT_EQ(race.value_or(0), c.race);
    EXPECT_EQ(c.card.leavesOut(c.raceNumber), c.leftOut);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, EntryRace,
    ::testing::Values(EntryRaceCase{"PlainFirst", kPlain, 1, 1, false},
                      EntryRaceCase{"PlainLast", kPlain, 8, 8, false},
                      EntryRaceCase{"PlainPastTheLast", kPlain, 9, 0, true},
                      EntryRaceCase{"PlainRoundedToTheLast", kPlain, 8.4, 8, false},
                      EntryRaceCase{"PlainRoundedPastTheLast", kPlain, 8.6, 0, true},
                      EntryRaceCase{"NoNumber", kPlain, 0, 0, true},
                      EntryRaceCase{"Negative", kPlain, -3, 0, true},
                      EntryRaceCase{"TooLargeForAnIndex", kPlain, 99999, 0, true},
                      EntryRaceCase{"FirstTimersLastRace", kFirstTimersLast, 8, 8, false},
                      EntryRaceCase{"FirstTimersPastTheTable", kFirstTimersLast, 9, 0, true},
                      EntryRaceCase{"LetteredNinth", kLettered, 9, 9, false},
                      EntryRaceCase{"LetteredTenth", kLettered, 10, 10, false},
                      EntryRaceCase{"LetteredPastTheLast", kLettered, 11, 0, true},
                      EntryRaceCase{"OffsetFirst", kOffset, 3, 1, false},
                      EntryRaceCase{"OffsetLast", kOffset, 5, 3, false},
                      // Races 1 and 2 are on the race table, before the lines' first race.
                      EntryRaceCase{"OffsetBeforeTheFirst", kOffset, 1, 0, false},
                      EntryRaceCase{"OffsetJustBeforeTheFirst", kOffset, 2, 0, false},
                      EntryRaceCase{"OffsetNoNumber", kOffset, 0, 0, true},
                      EntryRaceCase{"OffsetPastTheLast", kOffset, 6, 0, true},
                      EntryRaceCase{"ThirtyLastHeld", kThirty, 23, 23, false},
                      // Races 24 to 30 are named by the race count's notice.
                      EntryRaceCase{"ThirtyFirstNotHeld", kThirty, 24, 0, false},
                      EntryRaceCase{"ThirtyLast", kThirty, 30, 0, false},
                      EntryRaceCase{"ThirtyPastTheLast", kThirty, 31, 0, true}),
    [](const auto& info) { return info.param.what; });

// ---- The card's races from its tables ----

// A card's race and running-line tables, open in data controls as the window opens them.
struct OpenTables {
    explicit OpenTables(const fixtures::CardBuilder& card) {
        races.open(data::DbfTable::parse(card.races().bytes(), "RACESHR.DBF"));
        lines.open(data::DbfTable::parse(card.lines().bytes(), "RUNLINHR.DBF"));
    }
    std::ostringstream diagnostics;
    data::DataControl races{diagnostics};
    data::DataControl lines{diagnostics};
};

struct TablesCase {
    std::string what;
    fixtures::CardBuilder card;
    int keptOffset;
    CardRaces expected;
};
void PrintTo(const TablesCase& c, std::ostream* os) {
    *os << c.what;
}

class CardRacesOfTables : public ::testing::TestWithParam<TablesCase> {};

TEST_P(CardRacesOfTables, AreTheOffsetTheRaceCountAndTheLastRaceOfTheRunningLines) {
    const TablesCase& c = GetParam();
    const OpenTables tables(c.card);
    const CardRaces card = handicap::cardRacesOf(tables.races, tables.lines, c.keptOffset);
    EXPECT_EQ(card.offset, c.expected.offset);
    EXPECT_EQ(card.count, c.expected.count);
    EXPECT_EQ(card.listed, c.expected.listed);
    EXPECT_EQ(card.last, c.expected.last);
    // Read without moving either table.
    EXPECT_EQ(tables.races.currentRecord(), 1);
    EXPECT_EQ(tables.lines.currentRecord(), 1);
}

// A card whose last running line is of race 24 while its race table holds two races.
fixtures::CardBuilder withBadLastLine() {
    fixtures::CardBuilder card = fixtures::CardBuilder::typical({.races = 2, .entries = 2});
    card.line({{"TODAYSRACE", "24"}});
    return card;
}

INSTANTIATE_TEST_SUITE_P(
    Cards, CardRacesOfTables,
    ::testing::Values(
        TablesCase{"Lettered", fixtures::letteredSample(), 0, kLettered},
        TablesCase{"Offset", fixtures::offsetSample(), 0, kOffset},
        // Lines that start at race 1 keep the offset the card has.
        TablesCase{"KeptOffset",
                   fixtures::CardBuilder::typical({.races = 3}),
                   4,
                   {.offset = 4, .count = 0, .listed = -1, .last = 0}},
        TablesCase{"MoreRacesThanHeld", fixtures::CardBuilder::typical({.races = 30}), 0, kThirty},
        TablesCase{"LetteredMoreRacesThanHeld",
                   badinput::lettered(fixtures::CardBuilder::typical({.races = 25, .entries = 2})),
                   0,
                   {.offset = 0, .count = 23, .listed = 25, .last = 25}},
        // A line of a race the race table does not hold is a bad line, not a race.
        TablesCase{"BadLastLine",
                   withBadLastLine(),
                   0,
                   {.offset = 0, .count = 2, .listed = 2, .last = 2}}),
    [](const auto& info) { return info.param.what; });

// ---- The run and its checks ----

// The Start run numbers the card's races by one reading, which its checks take too: the race
// offset it runs with, and the race under which it stores each entry record, are those of the
// reading the checks make before the run, on every kind of card.
TEST(CardRacesOfTheRun, AreThoseTheChecksTake) {
    fixtures::CardBuilder firstTimersLast = fixtures::CardBuilder::typical({.races = 2});
    firstTimersLast.race();
    firstTimersLast.entry({{"HORSE_NAME", "FIRST TIMER"}});
    const struct {
        const char* what;
        fixtures::CardBuilder card;
    } cases[] = {
        {"lettered", fixtures::letteredSample()},
        {"offset", fixtures::offsetSample()},
        {"23 races", fixtures::CardBuilder::typical({.races = 23, .entries = 2, .lines = 2})},
        {"30 races", fixtures::CardBuilder::typical({.races = 30, .entries = 2, .lines = 2})},
        {"lettered, 25 races",
         badinput::lettered(fixtures::CardBuilder::typical({.races = 25, .entries = 2}))},
        {"first-time starters in the last race", firstTimersLast},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::WindowHarness h;
        app::Form1& w = badinput::load(h, c.card);
        const CardRaces checked = handicap::cardRacesOf(w.Data4, w.Data1, w.RaceOffset);

        w.Command1_Click();

        ASSERT_EQ(w.Command1.Caption.get(), "Select Race");
        EXPECT_EQ(w.RaceOffset, checked.offset);
        const fixtures::TableBuilder& entries = c.card.entries();
        int stored = 0;
        for (std::size_t r = 0; r < entries.size(); ++r) {
            const auto race = checked.raceOf(std::stod(entries.value(r, "RACE")));
            if (!race) continue;
            ++stored;
            // The name as the table stores it, padded to its field's width.
            EXPECT_EQ(vb::RTrim(w.HorseName(*race, std::stoi(entries.value(r, "PP"))).str()),
                      entries.value(r, "HORSE_NAME"))
                << "entry record " << r + 1;
        }
        int shown = 0;
        for (int race = 1; race <= 23; ++race)
            for (int post = 1; post <= 12; ++post) shown += w.HorseName(race, post) == "" ? 0 : 1;
        EXPECT_EQ(shown, stored);
    }
}

}  // namespace
