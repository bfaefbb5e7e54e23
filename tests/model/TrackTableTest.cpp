// The track table reader: how the file splits into lines, where the Start run's view of the
// table ends, which lines a code matches, and the fields of one line by their columns.

#include "model/TrackTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "fixtures/TempFolder.h"
#include "fixtures/TrackTable.h"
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

// A track line that begins with `start` (its code and some text) and gives the size 1/2 in
// columns 37-39: a line the lookups find.
std::string track(std::string start) {
    start.resize(36, ' ');
    return start + "1/2";
}

TEST_F(TrackTableFile, SplitsLinesAsLineInputDoes) {
    // CR LF, a lone LF and a lone CR end a line; a last line without an end is still a line.
    const TrackTable t = tableOf("A1\r\nB2\nC\r3\r\nD4");
    EXPECT_EQ(allLines(t), (std::vector<std::string>{"A1", "B2", "C", "3", "D4"}));
    EXPECT_TRUE(allLines(tableOf("")).empty());
    EXPECT_EQ(allLines(tableOf("\r\n")), (std::vector<std::string>{""}));
    // A CR followed by a CR LF is a line end and then an empty line.
    EXPECT_EQ(allLines(tableOf("A1\r\r\nB2")), (std::vector<std::string>{"A1", "", "B2"}));
}

TEST_F(TrackTableFile, ATableWithCrLineEndsReadsAsTheSameTableWithCrLf) {
    const std::string nfld = track("NFLD x");
    const std::string yr = track("YR   y");
    const TrackTable crlf = tableOf(nfld + "\r\n" + yr + "\r\n");
    const std::vector<std::string> expected = allLines(crlf);
    const TrackTable cr = tableOf(nfld + "\r" + yr + "\r");
    EXPECT_EQ(allLines(cr), expected);
    EXPECT_EQ(linesBeforeEmpty(cr), expected);
    EXPECT_EQ(*cr.firstMatch("YR"), yr);
}

TEST_F(TrackTableFile, AnEmptyLineEndsTheTableForTheStartRunButNotForTheOtherReaders) {
    const std::string nfld = track("NFLD x");
    const std::string yr = track("YR   y");
    const std::string m1 = track("M1   z");
    const TrackTable t = tableOf(nfld + "\r\n" + yr + "\r\n\r\n" + m1 + "\r\n");
    EXPECT_EQ(linesBeforeEmpty(t), (std::vector<std::string>{nfld, yr}));
    EXPECT_EQ(allLines(t), (std::vector<std::string>{nfld, yr, "", m1}));
    EXPECT_FALSE(t.firstMatch("M1"));
    EXPECT_TRUE(matches(t, "M1").empty());
    // A line of blanks is not empty.
    EXPECT_EQ(*tableOf("  \r\n" + m1 + "\r\n").firstMatch("M1"), m1);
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
    const std::string first = track("NFLD first");
    const std::string lower = track("nfld lower");
    const std::string shifted = " " + track("NFLD shifted");
    const std::string second = track("NFLD second");
    const TrackTable t = tableOf(first + "\r\n" + lower + "\r\n" + track("NFLDX wider") + "\r\n" +
                                 shifted + "\r\n" + second + "\r\n");
    EXPECT_EQ(*t.firstMatch("NFLD"), first);
    EXPECT_EQ(matches(t, "NFLD"), (std::vector<std::string>{first, shifted, second}));
    EXPECT_EQ(matches(t, "nfld"), (std::vector<std::string>{lower}));
    EXPECT_FALSE(t.firstMatch("NFL"));
    EXPECT_FALSE(t.firstMatch("M"));  // "M" is rewritten by the callers, not here

    // A visitor that returns false stops the scan.
    int seen = 0;
    t.forEachMatch("NFLD", [&](std::string_view) { return ++seen < 2; });
    EXPECT_EQ(seen, 2);
}

TEST_F(TrackTableFile, LookupsPassOverLinesThatAreNoTrackLines) {
    // Lines of the code NFLD that give no size, a size in letters or a par in letters come
    // before the track line of NFLD: no lookup finds them, but they are lines of the file.
    const std::string noSize = "NFLD      NORTHFIELD";
    const std::string sizeInLetters = fixtures::TrackTable::line({.code = "NFLD", .size = "ABC"});
    const std::string parInLetters = fixtures::TrackTable::line({.code = "NFLD", .par = "XYZW"});
    const std::string nfld = fixtures::TrackTable::line({.code = "NFLD", .size = "5/8"});
    const TrackTable t =
        tableOf(noSize + "\r\n" + sizeInLetters + "\r\n" + parInLetters + "\r\n" + nfld + "\r\n");
    EXPECT_EQ(*t.firstMatch("NFLD"), nfld);
    EXPECT_EQ(matches(t, "NFLD"), std::vector<std::string>{nfld});
    EXPECT_EQ(allLines(t), (std::vector<std::string>{noSize, sizeInLetters, parInLetters, nfld}));
    EXPECT_FALSE(tableOf(noSize + "\r\n").firstMatch("NFLD"));
}

TEST(TrackLine, GivesACodeAndASizeAndParThatAreNumbers) {
    using fixtures::TrackLine;
    const auto line = [](const TrackLine& track) { return fixtures::TrackTable::line(track); };
    struct Case {
        const char* what;
        std::string line;
        bool isTrack;
    };
    const std::vector<Case> cases = {
        {"a full line", line({.code = "NFLD", .description = "NORTHFIELD", .par = "61"}), true},
        {"a line that ends with the size 1", "mea  Meadowlands" + std::string(20, ' ') + "1", true},
        {"a par with a decimal", line({.code = "M1", .size = "1.M", .par = "57.0"}), true},
        {"a code in lower case", line({.code = "nfld"}), true},
        {"a line moved right by a blank", " " + line({.code = "NFLD"}), true},
        {"no code", line({.code = ""}), false},
        {"blanks only", std::string(56, ' '), false},
        {"a code with a control character", line({.code = "N\tLD"}), false},
        {"no size: the line ends before it", "NFLD      NORTHFIELD", false},
        {"a size of blanks", line({.code = "NFLD", .size = ""}), false},
        {"a size in letters", line({.code = "NFLD", .size = "ABC"}), false},
        {"a mile of another letter", line({.code = "NFLD", .size = "1.X"}), false},
        {"half a fraction", line({.code = "NFLD", .size = "1/"}), false},
        {"a par in letters", line({.code = "NFLD", .par = "XYZW"}), false},
        {"a par of two points", line({.code = "NFLD", .par = "5.7."}), false},
        {"a par that is a point", line({.code = "NFLD", .par = "."}), false},
        {"NULs", std::string(56, '\0'), false},
        {"garbage", "this line is no track line, just words the user typed in", false},
    };
    for (const Case& c : cases) EXPECT_EQ(TrackTable::isTrackLine(c.line), c.isTrack) << c.what;
    // The sizes the readers know, and other fractions, which match none of their size rules.
    for (const char* size : {"1/2", "5/8", "3/4", "7/8", "1.M", "1.Q", "3/1", "5/6", "9/9"})
        EXPECT_TRUE(TrackTable::isTrackLine(line({.code = "X", .size = size}))) << size;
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
    const TrackTable before = tableOf(track("NFLD old") + "\r\n");
    const TrackTable after = tableOf(track("NFLD new") + "\r\n");
    EXPECT_EQ(*before.firstMatch("NFLD"), track("NFLD old"));
    EXPECT_EQ(*after.firstMatch("NFLD"), track("NFLD new"));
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
