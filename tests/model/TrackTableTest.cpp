// The track table reader: how the file splits into lines, where the Start run's view of the
// table ends, which lines a code matches, and the fields of one line by their columns.

#include "model/TrackTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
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

TEST_F(TrackTableFile, LookupsReadEveryLineThatHasACodeAsItStands) {
    // Lines of the code NFLD that end before their size, give a blank size, or a size or par
    // in letters: every lookup finds them, in file order, as they stand.
    const std::string noSize = "NFLD      NORTHFIELD";
    const std::string blankSize = fixtures::TrackTable::line({.code = "NFLD", .size = ""});
    const std::string sizeInLetters = fixtures::TrackTable::line({.code = "NFLD", .size = "ABC"});
    const std::string parInLetters = fixtures::TrackTable::line({.code = "NFLD", .par = "XYZW"});
    const std::vector<std::string> nfld = {noSize, blankSize, sizeInLetters, parInLetters};
    std::string text;
    for (const std::string& line : nfld) text += line + "\r\n";
    const TrackTable t = tableOf(text);
    EXPECT_EQ(*t.firstMatch("NFLD"), noSize);
    EXPECT_EQ(matches(t, "NFLD"), nfld);
}

TEST_F(TrackTableFile, ALineWithoutACodeGivesNoTrack) {
    // A key of blanks, or one that holds a control character, is no code: a lookup of the
    // same text finds nothing.
    const std::string blankCode = fixtures::TrackTable::line({.code = "", .size = "5/8"});
    const std::string tabbedCode = fixtures::TrackTable::line({.code = "N\tLD", .size = "5/8"});
    const TrackTable t = tableOf(blankCode + "\r\n" + tabbedCode + "\r\n");
    EXPECT_FALSE(t.firstMatch(""));
    EXPECT_FALSE(t.firstMatch("N\tLD"));
    EXPECT_TRUE(matches(t, "").empty());
    EXPECT_FALSE(TrackTable::isCode(""));
    EXPECT_FALSE(TrackTable::isCode("N\tLD"));
    EXPECT_TRUE(TrackTable::isCode("nfld"));
}

TEST(TrackLineDamage, NamesWhatTheReadersWouldReadWrongAndPassesSoundLines) {
    using fixtures::TrackLine;
    using Kind = model::TrackLineDamage::Kind;
    const auto line = [](const TrackLine& track) { return fixtures::TrackTable::line(track); };
    const std::string nfld = line({.code = "NFLD", .description = "NORTHFIELD", .par = "61"});
    struct Case {
        const char* what;
        std::string line;
        std::optional<Kind> kind;  // none: the line is sound
        std::string read;          // the field as its reader took it
    };
    const std::vector<Case> cases = {
        // Sound lines.
        {"a full line", nfld, {}, ""},
        {"a par with a decimal", line({.code = "M1", .size = "1.M", .par = "57.0"}), {}, ""},
        {"a code in lower case", line({.code = "nfld"}), {}, ""},
        {"a blank size", line({.code = "NFLD", .size = ""}), {}, ""},
        {"a blank par", line({.code = "NFLD", .par = ""}), {}, ""},
        // Lines that end before column 42: their size is sound, but TrackData and Tracks stop
        // at their columns 42-45, which hold nothing.
        {"a line that ends with the size 1", "mea  Meadowlands" + std::string(20, ' ') + "1",
         Kind::Number42, ""},
        {"a line that ends before its size", "NFLD      NORTHFIELD", Kind::Number42, ""},
        {"blanks only", std::string(56, ' '), {}, ""},
        // A line with a blank before its code, its other columns where they belong: the Start
        // run reads its size 1/2, but Tracks, which counts the columns on the line without its
        // leading blank, reads the size "/2 ".
        {"a leading blank before a code in columns 2 to 5",
         " " + nfld.substr(0, 4) + nfld.substr(5), Kind::Size, "/2 "},
        // A line moved right by a blank: Tracks reads its size 1/2, the Start run " 1/".
        {"a line moved right by a blank", " " + nfld, Kind::Size, " 1/"},
        {"no code", line({.code = ""}), Kind::NoCode, ""},
        {"garbage without a code", "     this line is no track line", Kind::NoCode, ""},
        {"a code with a control character", line({.code = "N\tLD"}), Kind::ControlCharacter, ""},
        {"a tab in the description", line({.code = "NFLD", .description = "NORTH\tFIELD"}),
         Kind::ControlCharacter, ""},
        {"NULs", std::string(56, '\0'), Kind::ControlCharacter, ""},
        {"a size in letters", line({.code = "NFLD", .size = "ABC"}), Kind::Size, "ABC"},
        {"a mile of another letter", line({.code = "NFLD", .size = "1.X"}), Kind::Size, "1.X"},
        {"half a fraction", line({.code = "NFLD", .size = "1/"}), Kind::Size, "1/ "},
        {"a fraction no reader knows", line({.code = "NFLD", .size = "9/9"}), Kind::Size, "9/9"},
        {"the mile 1 in a longer line", line({.code = "NFLD", .size = "1"}), Kind::Size, "1  "},
        {"a par in letters", line({.code = "NFLD", .par = "XYZW"}), Kind::Par, "XYZW"},
        {"a par of two points", line({.code = "NFLD", .par = "5.7."}), Kind::Par, "5.7."},
        {"a par that is a point", line({.code = "NFLD", .par = "."}), Kind::Par, ".   "},
        {"garbage with a code", "this line is no track line, just words the user typed in",
         Kind::Size, "ds "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto damage = model::trackLineDamage(c.line);
        ASSERT_EQ(damage.has_value(), c.kind.has_value());
        if (!damage) continue;
        EXPECT_EQ(damage->kind, *c.kind);
        EXPECT_EQ(damage->read, c.read);
    }
    // Every size the readers know is sound.
    for (const char* size : {"1/2", "5/8", "3/4", "7/8", "1.M", "1.Q", "3/1", "5/6"})
        EXPECT_FALSE(model::trackLineDamage(line({.code = "X", .size = size}))) << size;
}

// Columns 42-45 are named when TrackData's or Tracks' conversion of them raises: as TrackData
// takes them (the line as it stands) and as Tracks takes them (the line without blanks at both
// ends, so a line with a blank before its code gives Tracks other columns).
TEST(TrackLineDamage, NamesColumns42To45ThatTheReadersCannotConvert) {
    using fixtures::TrackLine;
    using Kind = model::TrackLineDamage::Kind;
    const auto line = [](const TrackLine& track) { return fixtures::TrackTable::line(track); };
    struct Case {
        const char* what;
        std::string line;
        std::optional<std::string> read;  // none: the line is sound
    };
    const std::vector<Case> cases = {
        {"a number", line({.code = "NFLD", .number = "35"}), {}},
        {"a negative number", line({.code = "NFLD", .number = "-5"}), {}},
        {"a number with a decimal", line({.code = "NFLD", .number = "1.5"}), {}},
        {"four digits", line({.code = "NFLD", .number = "9999"}), {}},
        {"a line that ends within the number",
         line({.code = "NFLD", .number = "35"}).substr(0, 44),
         {}},
        {"blanks", line({.code = "NFLD", .number = ""}), "    "},
        {"letters", line({.code = "NFLD", .number = "AB"}), "  AB"},
        {"a number and letters", line({.code = "NFLD", .number = "3 X"}), " 3 X"},
        {"a number too big for 16 bits", line({.code = "NFLD", .number = "1e10"}), "1e10"},
        {"a line that ends before column 42", line({.code = "NFLD"}).substr(0, 41), ""},
        {"a line that ends in blanks before column 46", line({.code = "NFLD"}).substr(0, 44),
         "   "},
        // A blank before the line: TrackData reads columns 41-44 of the line as written, blank,
        // while Tracks reads "   5".
        {"blank as TrackData reads it", " " + line({.code = "NFLD", .size = "", .number = "5"}),
         "    "},
        // The same: TrackData reads "   5", Tracks "  5X".
        {"letters as Tracks reads them", " " + line({.code = "NFLD", .size = "", .number = "5X"}),
         "  5X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto damage = model::trackLineDamage(c.line);
        ASSERT_EQ(damage.has_value(), c.read.has_value());
        if (!damage) continue;
        EXPECT_EQ(damage->kind, Kind::Number42);
        EXPECT_EQ(damage->read, *c.read);
    }
}

// The conversion TrackData and Tracks make of columns 42-45: a whole 16-bit number, or the
// error that stops them.
TEST(TrackLineFields, Number42ConvertsAsTheReadersConvertIt) {
    const struct {
        const char* field;
        int value;
    } numbers[] = {{"  35", 35}, {"35  ", 35},   {"-5", -5},
                   {" 2.5", 2},  {"9999", 9999}, {"1e4", 10000}};
    for (const auto& n : numbers)
        EXPECT_EQ(model::trackline::convertNumber42(n.field), n.value) << n.field;
    const struct {
        const char* field;
        vb::ErrorCode code;
    } refused[] = {{"", vb::ErrorCode::TypeMismatch},
                   {"    ", vb::ErrorCode::TypeMismatch},
                   {"  AB", vb::ErrorCode::TypeMismatch},
                   {"1e10", vb::ErrorCode::Overflow},
                   {"-1e5", vb::ErrorCode::Overflow}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.field);
        try {
            static_cast<void>(model::trackline::convertNumber42(r.field));
            ADD_FAILURE() << "converted";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.code(), r.code);
        }
    }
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
