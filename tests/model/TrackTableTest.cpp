// The track table reader: how the file splits into lines, where the Start run's view of the
// table ends, which lines a code matches, and the fields of one line by their columns.

#include "model/TrackTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "fixtures/TempFolder.h"
#include "vb/Error.h"

namespace {

using model::TrackTable;

class TrackTableFile : public ::testing::Test {
  protected:
    TrackTable tableOf(const std::string& bytes) {
        std::ofstream(folder / "TrackEditor.ini", std::ios::binary) << bytes;
        return TrackTable(folder / "TrackEditor.ini");
    }

    static std::vector<std::string> allLines(const TrackTable& t) {
        std::vector<std::string> lines;
        t.forEachLine([&](std::string_view l) {
            lines.emplace_back(l);
            return true;
        });
        return lines;
    }
    static std::vector<std::string> linesBeforeEmpty(const TrackTable& t) {
        std::vector<std::string> lines;
        t.forEachLineBeforeEmpty([&](std::string_view l) {
            lines.emplace_back(l);
            return true;
        });
        return lines;
    }
    static std::vector<std::string> matches(const TrackTable& t, std::string_view code) {
        std::vector<std::string> lines;
        t.forEachMatch(code, [&](std::string_view l) {
            lines.emplace_back(l);
            return true;
        });
        return lines;
    }

    fixtures::TempFolder folder;
};

TEST_F(TrackTableFile, SplitsLinesAsLineInputDoes) {
    // CR LF and a lone LF end a line; a last line without an end is still a line; a CR
    // inside a line stays in it.
    const TrackTable t = tableOf("A1\r\nB2\nC\r3\r\nD4");
    EXPECT_EQ(allLines(t), (std::vector<std::string>{"A1", "B2", "C\r3", "D4"}));
    EXPECT_TRUE(allLines(tableOf("")).empty());
    EXPECT_EQ(allLines(tableOf("\r\n")), (std::vector<std::string>{""}));
}

TEST_F(TrackTableFile, AnEmptyLineEndsTheTableForTheStartRunButNotForTheOtherReaders) {
    const TrackTable t = tableOf("NFLD x\r\nYR   y\r\n\r\nM1   z\r\n");
    EXPECT_EQ(linesBeforeEmpty(t), (std::vector<std::string>{"NFLD x", "YR   y"}));
    EXPECT_EQ(allLines(t), (std::vector<std::string>{"NFLD x", "YR   y", "", "M1   z"}));
    EXPECT_FALSE(t.firstMatch("M1"));
    EXPECT_TRUE(matches(t, "M1").empty());
    // A line of blanks is not empty.
    EXPECT_EQ(*tableOf("  \r\nM1   z\r\n").firstMatch("M1"), "M1   z");
}

TEST_F(TrackTableFile, KeyIsTheFirstFiveCharactersWithoutSurroundingBlanks) {
    struct Case {
        std::string line;
        std::string key;
    };
    const std::vector<Case> cases = {
        {"NFLD  NORTHFIELD", "NFLD"},
        {" YR  YONKERS", "YR"},
        {"M1", "M1"},
        {"ABCDEFGH", "ABCDE"},
        {"A B  rest", "A B"},
        {"", ""},
        {"     x", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(TrackTable::key(c.line), c.key) << c.line;
}

TEST_F(TrackTableFile, MatchesCodesExactlyAndInFileOrder) {
    const TrackTable t = tableOf(
        "NFLD first\r\n"
        "nfld lower\r\n"
        "NFLDX wider\r\n"
        " NFLD shifted\r\n"
        "NFLD second\r\n");
    EXPECT_EQ(*t.firstMatch("NFLD"), "NFLD first");
    EXPECT_EQ(matches(t, "NFLD"),
              (std::vector<std::string>{"NFLD first", " NFLD shifted", "NFLD second"}));
    EXPECT_EQ(matches(t, "nfld"), (std::vector<std::string>{"nfld lower"}));
    EXPECT_FALSE(t.firstMatch("NFL"));
    EXPECT_FALSE(t.firstMatch("M"));  // "M" is rewritten by the callers, not here

    // A visitor that returns false stops the scan.
    int seen = 0;
    t.forEachMatch("NFLD", [&](std::string_view) { return ++seen < 2; });
    EXPECT_EQ(seen, 2);
}

TEST_F(TrackTableFile, AMissingFileFailsLikeOpeningItForInput) {
    try {
        TrackTable(folder / "TrackEditor.ini");
        FAIL() << "a missing table opened";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.code(), vb::ErrorCode::FileNotFound);
    }
}

TEST_F(TrackTableFile, ReadsEachEditAfresh) {
    const TrackTable before = tableOf("NFLD old\r\n");
    const TrackTable after = tableOf("NFLD new\r\n");
    EXPECT_EQ(*before.firstMatch("NFLD"), "NFLD old");
    EXPECT_EQ(*after.firstMatch("NFLD"), "NFLD new");
}

TEST(TrackLineFields, TakeTheirColumnsAsFarAsTheLineReaches) {
    // Columns 1-10 code, 11-12 "..", 13-30 description, 37-39 size, 42-45 number, 46 flag,
    // 50-53 par, 55-56 gate width.
    const std::string full = std::string("NFLD") + std::string(6, ' ') + ".." +
                             "NORTHFIELD PARK OH" + std::string(6, ' ') + "1/2" +
                             std::string(4, ' ') + "35" + "N" + std::string(3, ' ') + "61" +
                             std::string(4, ' ') + "8";
    ASSERT_EQ(full.size(), 56u);
    EXPECT_EQ(model::trackline::size(full), "1/2");
    EXPECT_EQ(model::trackline::infoFrom11(full), full.substr(10));
    EXPECT_EQ(model::trackline::info53(full), full.substr(12));
    EXPECT_EQ(model::trackline::number42(full), "  35");
    EXPECT_EQ(model::trackline::par(full), "61  ");
    EXPECT_EQ(model::trackline::gateWidth(full), " 8");

    // A line that ends with its size.
    const std::string shortLine = std::string("YR") + std::string(8, ' ') + ".." +
                                  "YONKERS RACEWAY" + std::string(9, ' ') + "5/8";
    ASSERT_EQ(shortLine.size(), 39u);
    EXPECT_EQ(model::trackline::size(shortLine), "5/8");
    EXPECT_EQ(model::trackline::number42(shortLine), "");
    EXPECT_EQ(model::trackline::par(shortLine), "");
    EXPECT_EQ(model::trackline::gateWidth(shortLine), "/8");
    EXPECT_EQ(model::trackline::size("YR   x"), "");
    EXPECT_EQ(model::trackline::infoFrom11("YR   x"), "");
    EXPECT_EQ(model::trackline::gateWidth("8"), "8");

    // 53 characters from column 13, no more.
    const std::string longLine = std::string(12, 'X') + std::string(53, 'D') + "EXTRA";
    EXPECT_EQ(model::trackline::info53(longLine), std::string(53, 'D'));
}

}  // namespace
