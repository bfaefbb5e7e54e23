// The condensed program: byte for byte for a small card (entries with and without recent
// lines, a name that sorts at "A", an empty name, a name longer than 30 and a driver number
// outside the driver table), and the fields it brings to their printed forms in place.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SheetCard.h"
#include "handicap/Sheets.h"
#include "support/WindowHarness.h"
#include "vb/Error.h"

namespace {

using sheettest::crlfLines;

const std::string kColumnHeader =
    "Date    Track  CD   Purse        Class  CR    1/4    1/2    3/4  Final PP   1C      2C      "
    "3C    SC Fn  Horses Times   Driver       ";

// A past line in the fixed widths the Start run leaves; date, rating and purse vary.
void setLine(app::Form1& w, int r, int e, int l, const std::string& date, const std::string& rating,
             const std::string& purse = "12500") {
    w.LineDate(r, e, l) = date;
    w.LineTrack(r, e, l) = " NFLD";
    w.LineCondition(r, e, l) = "FT";
    w.LinePurse(r, e, l) = purse;
    w.LineClass(r, e, l) = "NW2 PM";
    w.LineClassRating(r, e, l) = " 52";
    w.LineLeadTime1Q(r, e, l) = "  27.4";
    w.LineLeadTime2Q(r, e, l) = "  57.1";
    w.LineLeadTime3Q(r, e, l) = "1:25.3";
    w.LineLeadTimeFin(r, e, l) = "1:54.2";
    w.LinePost(r, e, l) = " 3";
    w.LineCall1Q_BF(r, e, l) = "b1";
    w.LineCall1Q_PO(r, e, l) = " 1";
    w.LineCall1Q_PK(r, e, l) = "k1";
    w.LineCall1Q_AF(r, e, l) = "f1";
    w.LineCall2Q_BF(r, e, l) = "b2";
    w.LineCall2Q_PO(r, e, l) = " 2";
    w.LineCall2Q_PK(r, e, l) = "k2";
    w.LineCall2Q_AF(r, e, l) = "f2";
    w.LineCall3Q_BF(r, e, l) = "b3";
    w.LineCall3Q_PO(r, e, l) = " 3";
    w.LineCall3Q_PK(r, e, l) = "k3";
    w.LineCall3Q_AF(r, e, l) = "f3";
    w.LineCallStretchPO(r, e, l) = " 4";
    w.LineFinishPos(r, e, l) = " 5";
    w.LineLastQuarter(r, e, l) = "28.9";
    w.LineFinalTime(r, e, l) = "1:55";
    w.LineDriver(r, e, l) = "Adams, B";
    w.LineRating(r, e, l) = rating;
}

void setEntry(app::Form1& w, int r, int e, const std::string& name, const std::string& programNo,
              const std::string& morningLine, int driver, int recentLines) {
    w.HorseName(r, e) = name;
    w.ProgramNo(r, e) = programNo;
    w.MorningLine(r, e) = morningLine;
    w.HorseDriverNo(r, e) = static_cast<std::int16_t>(driver);
    w.RecentLineCount50(r, e) = static_cast<std::int16_t>(recentLines);
}

class CondensedProgramTest : public ::testing::Test {
  protected:
    testsupport::WindowHarness h;
    app::Form1& w = h.make();

    std::string program() {
        return h.readFile(h.paths.cardFile(model::CardFolder::Programs, "NFLD_20191018.ppp"));
    }

    void fillCard() {
        sheettest::fillSmallCard(w);
        w.RaceClassText(1) = "NW2 PM RACES    FOR 3 YEAR OLDS.";
        w.RacePostTime(2) = "";  // no post time: no block, although it has entries
        w.RaceClassText(3) = "OPEN HANDICAP. PURSE ADDED";
        w.DriverName(1) = "Adams, B";
        w.DriverUDR(1) = ".350";
        w.DriverName(3) = "Cole, D";
        w.DriverUDR(3) = ".410";
        w.DriverName(4) = "King, M";
        w.DriverUDR(4) = ".600";
        w.DriverName(5) = "Lewis, N";
        w.DriverUDR(5) = ".330";

        // Race 1.
        setEntry(w, 1, 1, "MOON LIGHT", "1", "9/2", 3, 2);
        setLine(w, 1, 1, 1, "20191005", "45.2");
        w.LineDriver(1, 1, 2) = "Cole, D";  // within 50 days but without a date: no row
        setEntry(w, 1, 2, "LAST CALL", "2", "15/1", 1, 0);  // no recent line: nothing
        setLine(w, 1, 2, 1, "20190601", "50.0");
        setEntry(w, 1, 3, "SKY BOLT", "3", "5/2", 1, 5);  // five recent lines: four rows
        setLine(w, 1, 3, 1, "20191010", "47.0");
        setLine(w, 1, 3, 2, "20190928", "50.5");
        setLine(w, 1, 3, 3, "20190915", "8.5");
        setLine(w, 1, 3, 4, "20190901", "61.0");
        setLine(w, 1, 3, 5, "20190820", "55.0");
        setEntry(w, 1, 5, "THE VERY LONG NAME OF A HORSE XYZ", "5", "12/1", 301, 1);
        setLine(w, 1, 5, 1, "20191001", "52.1");
        setEntry(w, 1, 7, "", "7", "8/1", 1, 1);  // rows, no entry line
        setLine(w, 1, 7, 1, "20191002", "53.0");
        setEntry(w, 1, 8, "A", "8", "6/1", 1, 1);  // sorts at "A": rows, no entry line
        setLine(w, 1, 8, 1, "20191003", "54.0");
        // Race 2 has an entry but no post time.
        setEntry(w, 2, 1, "GOLDEN ARROW", "4", "7/2", 1, 1);
        setLine(w, 2, 1, 1, "20191004", "40.0");
        // Race 3.
        setEntry(w, 3, 2, "TOP HAT", "2", "2/1", 4, 1);
        setLine(w, 3, 2, 1, "20191006", "104.2");
        setEntry(w, 3, 4, "BLUE MOON", "4", "5/1", 5, 1);
        setLine(w, 3, 4, 1, "20191007", "0.5", "12500000");
    }
};

// A row of the lines of setLine: the date month-day-two-digit year, then the fixed columns.
std::string row(const std::string& date, const std::string& rating,
                const std::string& purse = "  12500") {
    return sheettest::cat({date,
                           " ",
                           " NFLD",
                           " ",
                           "FT",
                           " ",
                           purse,
                           " ",
                           "      NW2 PM",
                           " ",
                           " 52",
                           " ",
                           "  27.4",
                           " ",
                           "  57.1",
                           " ",
                           "1:25.3",
                           " ",
                           "1:54.2",
                           " ",
                           " 3",
                           " ",
                           "b1 1k1f1b2 2k2f2b3 3k3f3",
                           " ",
                           " 4",
                           " ",
                           " 5",
                           "  ",
                           "28.9",
                           " ",
                           "1:55",
                           " ",
                           "Adams, B      ",
                           rating});
}

TEST_F(CondensedProgramTest, WritesTheProgramOfASmallCard) {
    fillCard();

    w.Condensed_PPP();

    const std::vector<std::string> expected = {
        "TROTWISE Condensed Program",
        "Copyright (c) Trotwise. All rights reserved.",
        "",
        "NFLD",
        "Northfield Park",
        "20191018",
        "",
        "RACE 1A  Post Time: 6:45PM   P    CR: 52   1 Mi",
        "PURSE: 12500 NW2 PM RACES ",
        "WAGERING:  Pick 3 (1A-2) Exacta Trifecta",
        "",
        kColumnHeader,
        "",
        sheettest::cat({"  1", " ", " 1 ", "   ", " 9/2", "  ", "MOON LIGHT"}) +
            std::string(20, ' ') + " Driver: Cole, D .410",
        "",
        row("10-05-19", "45.2"),
        "",
        sheettest::cat({"  3", " ", " 3 ", "   ", " 5/2", "  ", "SKY BOLT"}) +
            std::string(22, ' ') + " Driver: Adams, B .350",
        "",
        row("10-10-19", "47.0"),
        row("09-28-19", "50.5"),
        row("09-15-19", " 8.5"),
        row("09-01-19", "61.0"),
        "",
        sheettest::cat({"  5", " ", " 5 ", "   ", "12/1", "  ", "THE VERY LONG NAME OF A HORSE XYZ",
                        " Driver: ", "", " ", ""}),
        "",
        row("10-01-19", "52.1"),
        row("10-02-19", "53.0"),
        row("10-03-19", "54.0"),
        "",
        "Selections:   3-  5-  1-  7",
        std::string(129, '-'),
        "RACE 2  Post Time: 7:35PM   P    CR: 55   1 Mi",
        "PURSE: 15000 OPEN HANDICAP.",
        "WAGERING:  Exacta Trifecta Hi-5",
        "",
        kColumnHeader,
        "",
        sheettest::cat({"  2", " ", " 2 ", "   ", " 2/1", "  ", "TOP HAT"}) + std::string(23, ' ') +
            " Driver: King, M .600",
        "",
        row("10-06-19", "99.9"),
        "",
        sheettest::cat({"  4", " ", " 4 ", "   ", " 5/1", "  ", "BLUE MOON"}) +
            std::string(21, ' ') + " Driver: Lewis, N .330",
        "",
        row("10-07-19", "  .5", "1250000"),
        "",
        "Selections:   2-  4-  -  ",
        std::string(129, '-')};
    EXPECT_EQ(program(), crlfLines(expected));
}

TEST_F(CondensedProgramTest, BringsThePrintedFieldsToTheirFormsInPlace) {
    fillCard();
    w.TodaysDriver(1, 7) = "an earlier text";
    // No line within 50 days and a driver number outside the driver table: no driver.
    setEntry(w, 3, 6, "OUTSIDER", "6", "9/1", 301, 0);
    w.TodaysDriver(3, 6) = "an earlier text";

    w.Condensed_PPP();

    EXPECT_EQ(w.HorseName(1, 1), "MOON LIGHT" + std::string(20, ' '));
    EXPECT_EQ(w.ProgramNo(1, 1), "  1");
    EXPECT_EQ(w.MorningLine(1, 1), " 9/2");
    EXPECT_EQ(w.TodaysDriver(1, 1), "Cole, D");
    EXPECT_EQ(w.HorseName(1, 5), "THE VERY LONG NAME OF A HORSE XYZ");
    EXPECT_EQ(w.TodaysDriver(1, 5), "");
    // Entries without an entry line keep their name, program number and morning line, and
    // take today's driver as the printed entries do: no line within 50 days (LAST CALL), a
    // name that sorts at "A", a race without a post time (GOLDEN ARROW). An entry without a
    // name keeps its driver text.
    EXPECT_EQ(w.HorseName(1, 2), "LAST CALL");
    EXPECT_EQ(w.ProgramNo(1, 2), "2");
    EXPECT_EQ(w.MorningLine(1, 2), "15/1");
    EXPECT_EQ(w.TodaysDriver(1, 2), "Adams, B");
    EXPECT_EQ(w.HorseName(1, 8), "A");
    EXPECT_EQ(w.ProgramNo(1, 8), "8");
    EXPECT_EQ(w.TodaysDriver(1, 8), "Adams, B");
    EXPECT_EQ(w.HorseName(2, 1), "GOLDEN ARROW");
    EXPECT_EQ(w.TodaysDriver(2, 1), "Adams, B");
    EXPECT_EQ(w.TodaysDriver(1, 7), "an earlier text");
    EXPECT_TRUE(w.TodaysDriver(1, 4).isUnset());  // no entry at all
    EXPECT_EQ(w.TodaysDriver(3, 6), "");

    // Past lines: the driver of every line within 50 days (up to four), the purse, class and
    // rating of every printed row.
    EXPECT_EQ(w.LineDriver(1, 1, 2), "Cole, D       ");
    EXPECT_EQ(w.LineDriver(1, 3, 4), "Adams, B      ");
    EXPECT_EQ(w.LineDriver(1, 3, 5), "Adams, B");
    EXPECT_EQ(w.LinePurse(1, 3, 1), "  12500");
    EXPECT_EQ(w.LineClass(1, 3, 1), "      NW2 PM");
    EXPECT_EQ(w.LineRating(1, 3, 3), " 8.5");
    EXPECT_EQ(w.LineRating(1, 3, 5), "55.0");
    EXPECT_EQ(w.LinePurse(3, 4, 1), "1250000");
    EXPECT_EQ(w.LineRating(3, 4, 1), "  .5");
    EXPECT_EQ(w.LineRating(3, 2, 1), "99.9");
    EXPECT_EQ(w.LinePurse(1, 2, 1), "12500");

    EXPECT_EQ(w.SelRes(3, 3), "  ");
    EXPECT_EQ(w.SelRes(1, 1), "  3");
    EXPECT_EQ(w.SelRes(2, 1), "  4");  // race without a post time: untouched

    // The shown race: the label's number plus the lettered races.
    EXPECT_EQ(w.CurrentRace, 2);
    EXPECT_EQ(w.EntryIndex, 13);
    EXPECT_EQ(w.I, 5);
}

TEST_F(CondensedProgramTest, CutsALongClassTextWithoutAnEndAt105Characters) {
    fillCard();
    w.RaceClassText(3) = std::string(110, 'X');

    w.Condensed_PPP();

    EXPECT_NE(program().find("\r\nPURSE: 15000 " + std::string(105, 'X') + "\r\n"),
              std::string::npos);
}

TEST_F(CondensedProgramTest, AProgramsFolderThatCannotBeWrittenEndsItWithTheFailure) {
    fillCard();
    const auto folder = h.paths.cardFolder(model::CardFolder::Programs);
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "a file where the folder should be";
    w.CurrentRace = 7;

    EXPECT_THROW(w.Condensed_PPP(), vb::Error);

    EXPECT_EQ(w.CurrentRace, 7);
    EXPECT_FALSE(w.files().IsOpen(handicap::kCondensedProgramFile));
}

}  // namespace
