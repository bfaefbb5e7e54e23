// The card builder writes tables from which the data layer reads exactly the values a test
// gives, with the running-line fields at the positions the bound grid reads them from.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/DataControl.h"
#include "data/DbfTable.h"
#include "fixtures/CardBuilder.h"
#include "fixtures/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// One expected field of the running-line table: its 1-based position and the name the data layer
// must report there. A failure names the position, so a shifted field shows which slot moved.
struct Position {
    long position;
    const char* field;
};

// Positions of the running-line fields that the entries grid reads through the grid bound
// to RUNLINHR, numbered from 1.
const std::vector<Position> kGridPositions = {
    {6, "TRACK"},       {11, "PURSE"},      {13, "CLASS"},      {14, "CR"},
    {18, "LEAD_TM_1Q"}, {19, "LEAD_TM_2Q"}, {20, "LEAD_TM_3Q"}, {21, "LEAD_TM_FN"},
    {23, "POST"},       {25, "CALL_1Q_BF"}, {26, "CALL_1Q_PO"}, {27, "CALL_1Q_PK"},
    {28, "CALL_1Q_AF"}, {30, "CALL_2Q_BF"}, {31, "CALL_2Q_PO"}, {32, "CALL_2Q_PK"},
    {33, "CALL_2Q_AF"}, {35, "CALL_3Q_BF"}, {36, "CALL_3Q_PO"}, {37, "CALL_3Q_PK"},
    {38, "CALL_3Q_AF"}, {41, "CALL_ST_PO"}, {47, "CALL_FN_PO"}, {49, "FAV"},
    {52, "HRSE_TM_4Q"}, {53, "HRSE_TM_FN"}};

// Each test gets its own temporary folder. controls is a deque because emplace_back on a deque
// keeps references to earlier elements valid, so the reference that open returns stays usable
// after later opens.
class CardBuilderTest : public ::testing::Test {
  protected:
    // Opens one table of the written card.
    data::DataControl& open(const char* table) {
        // EXPECT rather than ASSERT lets the test go on and report every table it checks. The
        // control is kept and returned even when opening failed, and the table name goes into the
        // failure message.
        controls.emplace_back();
        EXPECT_TRUE(controls.back().open(folder.path(), table)) << table;
        return controls.back();
    }

    fixtures::TempFolder folder;
    std::deque<data::DataControl> controls;
};

// A card of one race, one entry and one running line is written. fieldName reads the table's field
// list, so only the listed positions are compared; fields between them may be anything.
TEST_F(CardBuilderTest, KeepsTheRunningLineFieldsAtTheirGridPositions) {
    fixtures::CardBuilder card;
    card.race().entry().line();
    card.writeTo(folder.path());
    data::DataControl& lines = open("RUNLINHR");
    for (const Position& p : kGridPositions)
        EXPECT_EQ(lines.fieldName(p.position), p.field) << "position " << p.position;
}

// A builder with nothing added still writes one file per table. Comparing sets ignores directory
// order and still fails on any extra file. Each table must then read back with zero records, with
// ".DBF" added to each name that tableNames gives.
TEST_F(CardBuilderTest, WritesTheEightTablesOfACard) {
    fixtures::CardBuilder().writeTo(folder.path());
    std::set<std::string> written;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        written.insert(entry.path().filename().string());
    EXPECT_EQ(written,
              (std::set<std::string>{"DAMHR.DBF", "DRIVERHR.DBF", "HORSEHR.DBF", "PTTRHR.DBF",
                                     "RACESHR.DBF", "RUNLINHR.DBF", "SIREHR.DBF", "TRAINRHR.DBF"}));
    for (const auto& name : fixtures::CardBuilder::tableNames())
        EXPECT_EQ(data::DbfTable::read(folder / (name + ".DBF")).recordCount(), 0u) << name;
}

TEST_F(CardBuilderTest, ReadsBackTheValuesATestGives) {
    fixtures::CardBuilder card;
    // Values are passed as text. Some numeric ones read back normalised rather than as typed:
    // "-1.00" for ODDS reads "-1" and ".350" for DRS_UDR reads "0.35", while "12.5" and "0.875"
    // stay as given. RACETEXT1 fills 200 bytes to check a long character field.
    card.race({{"TRACK", "M"},
               {"BULLETDATE", "20191018"},
               {"CARD_ID", "A"},
               {"PURSE", "12500"},
               {"RACETEXT1", std::string(200, 'C')},
               {"DISTANCE", "0.875"}});
    card.entry({{"HORSE_NAME", "SKY BOLT"}, {"PROGRAM", "1A"}, {"MORN_ODDS", "5/2"}, {"PP", "99"}});
    card.line({{"DATE", "20191004"},
               {"PURSE", "12.5"},
               {"CR", "0"},
               {"LEAD_TM_3Q", "1:26.2"},
               {"CALL_1Q_PK", "\xBA"},
               {"CALL_2Q_PK", "\xB0\xB0"},
               {"FAV", "*"},
               {"HRSE_TM_4Q", "29"},
               {"HRSE_TM_FN", "1:56@"},
               {"ODDS", "-1.00"}});
    // The second running line, read after MoveNext. Its TRACK keeps its leading blank, since only
    // blanks at the end of a character field are dropped.
    card.line({{"HRSE_TM_4Q", "29.4"}, {"DIST_MILES", "1.0625"}, {"TRACK", " YR"}});
    card.driver({{"DRIVERNAME", "ADAMS,BEN"}, {"DRS_UDR", ".350"}});
    card.trainer({{"TRAINNAME", "BAKER,CARL"}});
    card.writeTo(folder.path());

    data::DataControl& races = open("RACESHR");
    EXPECT_EQ(races.field("TRACK"), "M");
    EXPECT_EQ(races.field("BULLETDATE"), "20191018");
    // RACE was not given, and the builder numbers races from 1.
    EXPECT_EQ(races.field("RACE"), "1");
    EXPECT_EQ(races.field("CARD_ID"), "A");
    EXPECT_EQ(races.field("PURSE"), "12500");
    EXPECT_EQ(races.field("RACETEXT1"), std::string(200, 'C'));
    EXPECT_EQ(races.field("DISTANCE"), "0.875");

    data::DataControl& entries = open("HORSEHR");
    EXPECT_EQ(entries.field("HORSE_NAME"), "SKY BOLT");
    EXPECT_EQ(entries.field("PROGRAM"), "1A");
    EXPECT_EQ(entries.field("MORN_ODDS"), "5/2");
    EXPECT_EQ(entries.field("PP"), "99");

    data::DataControl& lines = open("RUNLINHR");
    EXPECT_EQ(lines.field("DATE"), "20191004");
    EXPECT_EQ(lines.field("PURSE"), "12.5");
    EXPECT_EQ(lines.field("CR"), "0");
    EXPECT_EQ(lines.field("LEAD_TM_3Q"), "1:26.2");
    EXPECT_EQ(lines.field("CALL_1Q_PK"), "\xBA");
    EXPECT_EQ(lines.field("CALL_2Q_PK"), "\xB0\xB0");
    EXPECT_EQ(lines.field("FAV"), "*");
    EXPECT_EQ(lines.field("HRSE_TM_4Q"), "29");
    EXPECT_EQ(lines.field("HRSE_TM_FN"), "1:56@");
    EXPECT_EQ(lines.field("ODDS"), "-1");
    EXPECT_EQ(lines.field("CALL_3Q_PK"), "");  // not given: blank by default
    // Moves to the second running line; the first line stays reachable by position through cell.
    lines.MoveNext();
    EXPECT_EQ(lines.field("HRSE_TM_4Q"), "29.4");
    EXPECT_EQ(lines.field("DIST_MILES"), "1.0625");
    EXPECT_EQ(lines.field("TRACK"), " YR");
    // cell takes a 1-based record and field position and does not depend on the current record. So
    // it still gives the first line's "29" while the control stands on the second; position 52 is
    // HRSE_TM_4Q in kGridPositions.
    EXPECT_EQ(lines.cell(1, 52), "29");  // record 1, HRSE_TM_4Q by position

    data::DataControl& drivers = open("DRIVERHR");
    EXPECT_EQ(drivers.field("DRIVERNAME"), "ADAMS,BEN");
    EXPECT_EQ(drivers.field("DRS_UDR"), "0.35");
    EXPECT_EQ(open("TRAINRHR").field("TRAINNAME"), "BAKER,CARL");
}

// The defaults are read from the builder's own tables; no file is written.
TEST_F(CardBuilderTest, DefaultsFollowTheRecordsBefore) {
    fixtures::CardBuilder card;
    // Race 1 gets two entries with one line each, and race 2 one entry with two lines. The first
    // entry is given DN 2, which its line then carries.
    card.race().entry({{"DN", "2"}}).line().entry().line();
    card.race().entry().line().line();
    card.driver().driver();
    card.trainer();

    const fixtures::TableBuilder& races = card.races();
    EXPECT_EQ(races.value(0, "RACE"), "1");
    EXPECT_EQ(races.value(1, "RACE"), "2");

    // PP and PROGRAM restart at 1 in each race, while HN and HORSE_NAME keep counting across the
    // card. So race 2's only entry is HN 3, "HORSE 3".
    const fixtures::TableBuilder& entries = card.entries();
    const std::vector<std::vector<std::string>> expectedEntries = {
        // RACE, PP, PROGRAM, HN, HORSE_NAME
        {"1", "1", "1", "1", "HORSE 1"},
        {"1", "2", "2", "2", "HORSE 2"},
        {"2", "1", "1", "3", "HORSE 3"}};
    // ASSERT stops the test before the loop could index past the records.
    ASSERT_EQ(entries.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(entries.value(i, "RACE"), expectedEntries[i][0]) << i;
        EXPECT_EQ(entries.value(i, "PP"), expectedEntries[i][1]) << i;
        EXPECT_EQ(entries.value(i, "PROGRAM"), expectedEntries[i][2]) << i;
        EXPECT_EQ(entries.value(i, "HN"), expectedEntries[i][3]) << i;
        EXPECT_EQ(entries.value(i, "HORSE_NAME"), expectedEntries[i][4]) << i;
    }

    // Each line takes TODAYSRACE and HN from the latest entry, and DN from that entry when it was
    // given one. Only the first entry has DN 2; the other lines read 1.
    const fixtures::TableBuilder& lines = card.lines();
    const std::vector<std::vector<std::string>> expectedLines = {// TODAYSRACE, HN, DN
                                                                 {"1", "1", "2"},
                                                                 {"1", "2", "1"},
                                                                 {"2", "3", "1"},
                                                                 {"2", "3", "1"}};
    ASSERT_EQ(lines.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(lines.value(i, "TODAYSRACE"), expectedLines[i][0]) << i;
        EXPECT_EQ(lines.value(i, "HN"), expectedLines[i][1]) << i;
        EXPECT_EQ(lines.value(i, "DN"), expectedLines[i][2]) << i;
    }
    // The second driver is numbered 2 and the first trainer 1.
    EXPECT_EQ(card.drivers().value(1, "DN"), "2");
    EXPECT_EQ(card.trainers().value(0, "TN"), "1");
}

TEST_F(CardBuilderTest, WritesDeletedRecordsThatTheReaderSkips) {
    fixtures::CardBuilder card;
    card.race();
    card.entry({{"HORSE_NAME", "KEPT ONE"}});
    // addDeleted on the entries table stores a record flagged deleted between the two kept ones.
    // The reader counts and visits only the live records.
    card.entries().addDeleted({{"HORSE_NAME", "SCRATCHED"}});
    card.entry({{"HORSE_NAME", "KEPT TWO"}});
    card.writeTo(folder.path());
    data::DataControl& entries = open("HORSEHR");
    EXPECT_EQ(entries.RecordCount(), 2);
    EXPECT_EQ(entries.field("HORSE_NAME"), "KEPT ONE");
    entries.MoveNext();
    EXPECT_EQ(entries.field("HORSE_NAME"), "KEPT TWO");
}

TEST_F(CardBuilderTest, WritesFoxProTablesToo) {
    fixtures::CardBuilder card;
    card.race({{"TRACK", "YR"}});
    // The FoxPro form writes 0x30 as the table's first byte, and the data control still reads its
    // fields.
    card.writeTo(folder.path(), fixtures::DbfVersion::FoxPro);
    EXPECT_EQ(data::DbfTable::read(folder / "RACESHR.DBF").version(), 0x30);
    EXPECT_EQ(open("RACESHR").field("TRACK"), "YR");
}

// Each call below throws before anything is added. The cases are: a value longer than its field; a
// number with more decimals than accepted (where "29.4" above was accepted); a field the table
// lacks; and a table name the card does not have.
TEST_F(CardBuilderTest, RefusesValuesThatWouldNotReadBackAsGiven) {
    fixtures::CardBuilder card;
    EXPECT_THROW(card.race({{"TRACK", "TOOLONG"}}), std::invalid_argument);
    EXPECT_THROW(card.line({{"HRSE_TM_4Q", "29.45"}}), std::invalid_argument);
    EXPECT_THROW(card.line({{"NO_SUCH", "1"}}), std::invalid_argument);
    EXPECT_THROW(card.table("RACES"), std::invalid_argument);
    // The refused line calls left no record behind.
    EXPECT_EQ(card.lines().size(), 0u);
}

TEST(TypicalCard, HangsTogether) {
    // 4 races of 9 entries with 6 lines each gives 36 entries and 216 lines.
    const fixtures::TypicalCard shape{.races = 4, .entries = 9, .lines = 6};
    fixtures::CardBuilder card = fixtures::CardBuilder::typical(shape);
    ASSERT_EQ(card.races().size(), 4u);
    ASSERT_EQ(card.entries().size(), 36u);
    ASSERT_EQ(card.lines().size(), 216u);
    EXPECT_EQ(card.drivers().size(), 20u);
    EXPECT_EQ(card.trainers().size(), 15u);

    std::set<std::string> names;
    for (std::size_t e = 0; e < 36; ++e) {
        // Entries are laid out race by race. Index e = 9 is race 9 / 9 + 1 = 2, with PP 9 % 9 + 1
        // = 1.
        const std::string race = std::to_string(e / 9 + 1);
        EXPECT_EQ(card.entries().value(e, "RACE"), race);
        EXPECT_EQ(card.entries().value(e, "PP"), std::to_string(e % 9 + 1));
        names.insert(card.entries().value(e, "HORSE_NAME"));
        // Starts above any eight-digit date, so the first line of each entry always passes.
        // YYYYMMDD strings of equal length compare as the dates do.
        std::string previousDate = "99999999";
        for (std::size_t k = 0; k < 6; ++k) {
            const std::size_t l = e * 6 + k;
            EXPECT_EQ(card.lines().value(l, "TODAYSRACE"), race) << l;
            EXPECT_EQ(card.lines().value(l, "HN"), card.entries().value(e, "HN")) << l;
            const std::string date = card.lines().value(l, "DATE");
            EXPECT_LT(date, "20191018") << l;    // run before the card
            EXPECT_LT(date, previousDate) << l;  // most recent first
            previousDate = date;
            const int dn = std::stoi(card.lines().value(l, "DN"));
            EXPECT_TRUE(dn >= 1 && dn <= 20) << l;
        }
    }
    // Every horse name on the card is distinct.
    EXPECT_EQ(names.size(), 36u);
    // No date was given, so the last race carries the card date 20191018, which the lines fall
    // before.
    EXPECT_EQ(card.races().value(3, "BULLETDATE"), "20191018");
}

TEST(TypicalCard, IsTheSameCardEveryTime) {
    // Two cards built from the same shape, with seed 7 here, must give every table with identical
    // bytes.
    const fixtures::TypicalCard shape{.races = 2, .entries = 3, .lines = 4, .seed = 7};
    const fixtures::CardBuilder a = fixtures::CardBuilder::typical(shape);
    const fixtures::CardBuilder b = fixtures::CardBuilder::typical(shape);
    for (const auto& name : fixtures::CardBuilder::tableNames())
        EXPECT_EQ(a.table(name).bytes(), b.table(name).bytes()) << name;
}

TEST(TypicalCard, GivesDatesAcrossMonthAndYearEnds) {
    const fixtures::TypicalCard shape{.races = 1, .entries = 1, .lines = 10, .date = "20200105"};
    const fixtures::CardBuilder card = fixtures::CardBuilder::typical(shape);
    // Ten lines a week apart from about a week before 5 January 2020 reach into 2019.
    EXPECT_EQ(card.lines().value(0, "DATE").substr(0, 6), "201912");
    // The tenth line lies nine weeks before the first, in late October. The window leaves a few
    // days' slack for where the first line starts.
    const std::string last = card.lines().value(9, "DATE");
    EXPECT_TRUE(last >= "20191023" && last <= "20191027") << last;
}

}  // namespace
