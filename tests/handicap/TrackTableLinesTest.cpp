// The track table's lines in a Start run: every line that has a code is read as it stands, so
// a size left blank or written otherwise still gives its track's description, par and gate
// width; the lines that look damaged, and an empty line that hides the tracks after it, are
// named in one message and the run goes on; a sound table gives no message; and a table whose
// lines end in a lone CR is the same table as with CR LF.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BadInputCard.h"
#include "fixtures/TrackTable.h"

namespace {

namespace fs = std::filesystem;
using badinput::kHint;

// The message that names damaged lines: `named` is what it says after "holds ", `more` what
// it says after its explanation of a track line.
std::string damagedLinesNotice(const testsupport::WindowHarness& h, const std::string& named,
                               const std::string& more = "") {
    return "The track table TrackEditor.ini holds " + named + ".\n" +
           h.paths.workFile("TrackEditor.ini").string() +
           "\n\nThe run reads every line that has a code as it stands. A track line gives its "
           "code in columns 1 to 5, its size in columns 37 to 39 (1/2, 5/8, 3/4, 7/8, 1.M or "
           "1.Q, or blanks) and its par time as a number in columns 50 to 53 (or blanks), holds "
           "no control characters, and begins with its code: the past lines' track pars count "
           "the columns from the line's first character that is not a blank." +
           more;
}

// What the message adds when it names columns 42 to 45, and when it names an empty line.
const std::string kNumberSentence =
    " Columns 42 to 45 hold a whole number: a track whose line has none there gets no track "
    "par or gate width.";
const std::string kEmptyLineSentence =
    " An empty line ends the table: the tracks after it are not read (a line that ends in CR "
    "CR LF is followed by an empty line).";

// The lines joined with `end` after each.
std::string tableText(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
    std::string text;
    for (const std::string& line : lines) text += line + end;
    return text;
}

// A Start run of the small card (track NFLD, past lines at NFLD) with the track table `table`.
struct SmallCardRun {
    explicit SmallCardRun(const std::string& table) {
        badinput::smallCard().writeTo(h.tablesFolder());
        h.writeWorkFile("TrackEditor.ini", table);
        h.load().Command1_Click();
    }
    std::vector<std::string> prompts() const { return h.services.dialogs.messagePrompts(); }
    // The bytes of every file the run writes, in the order of badinput::runFiles.
    std::vector<std::string> runFiles() const {
        std::vector<std::string> bytes;
        for (const fs::path& file : badinput::runFiles(h.paths))
            bytes.push_back(testsupport::WindowHarness::readFile(file));
        return bytes;
    }
    testsupport::WindowHarness h;
};

// A run with the track table `table` gets the one message that names `named` (with `more`
// after its explanation), then the run's hint, and writes what the run `clean` of the standard
// tracks writes.
void expectNamedAndRunAsClean(const SmallCardRun& clean, const std::string& table,
                              const std::string& named, const std::string& more = "") {
    SmallCardRun run(table);
    EXPECT_EQ(run.prompts(),
              (std::vector<std::string>{damagedLinesNotice(run.h, named, more), kHint}));
    EXPECT_EQ(run.runFiles(), clean.runFiles());
}

std::string line(const fixtures::TrackLine& track) {
    return fixtures::TrackTable::line(track);
}

// A line of a code of at most four characters with a blank put before it, its other columns
// where they were: columns 2 to 5 hold the code.
std::string leadingBlank(const std::string& line) {
    return " " + line.substr(0, 4) + line.substr(5);
}

// Damaged lines of tracks the card does not use, beside the standard tracks: one message
// names each with what looks damaged in it, and the run writes what it writes with the
// standard tracks alone.
TEST(TrackTableLines, ThatLookDamagedAreNamedAndTheRunGoesOn) {
    const std::vector<std::string> tracks = loading::standardTracks().lines();
    const std::string pcd = line({.code = "PCD", .description = "POCONO", .par = "60"});
    const auto lettered = [](const std::string& code) {
        return line({.code = code, .size = "ABC"});
    };
    const struct {
        const char* what;
        std::vector<std::string> lines;
        std::string named;
    } cases[] = {
        {"every damaged shape",
         {tracks[0], "     POCONO WITHOUT A CODE", line({.code = "PCD", .size = "ABC"}),
          line({.code = "PCD", .par = "XYZW"}), line({.code = "PCD", .description = "A\tTAB"}),
          " " + pcd, leadingBlank(pcd), tracks[1], tracks[2]},
         "lines that look damaged: lines 2 (no code), 3 (size \"ABC\"), 4 (par \"XYZW\"), "
         "5 (a control character), 6 (size \" 1/\") and 7 (size \"/2 \")"},
        {"one line",
         {tracks[0], tracks[1], line({.code = "PCD", .size = "1.X"}), tracks[2]},
         "a line that looks damaged: line 3 (size \"1.X\")"},
        // A line of blanks carries nothing and is not named; the first ten are named.
        {"many lines",
         {lettered("X1"), lettered("X2"), lettered("X3"), lettered("X4"), lettered("X5"),
          lettered("X6"), tracks[0], "     8", "     9", "     10", "     11", "     12", tracks[1],
          std::string(10, ' '), tracks[2], "     16", "     17"},
         "lines that look damaged: lines 1 (size \"ABC\"), 2 (size \"ABC\"), 3 (size \"ABC\"), "
         "4 (size \"ABC\"), 5 (size \"ABC\"), 6 (size \"ABC\"), 8 (no code), 9 (no code), 10 "
         "(no code), 11 (no code) and 3 more"},
    };
    SmallCardRun clean(loading::standardTracks().text());
    ASSERT_EQ(clean.prompts(), std::vector<std::string>{kHint});

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectNamedAndRunAsClean(clean, tableText(c.lines), c.named);
    }
}

// Lines whose columns 42 to 45 hold no whole number that TrackData and Tracks can convert,
// as TrackData takes the columns and as Tracks does (on the line without its leading blank),
// beside the standard tracks: the one message names each with the columns as read, and says
// what the columns hold only when it names them; the run writes what it writes with the
// standard tracks alone.
TEST(TrackTableLines, WhoseColumns42To45HoldNoWholeNumberAreNamedAndTheRunGoesOn) {
    const std::vector<std::string> tracks = loading::standardTracks().lines();
    const auto pcd = [](const std::string& number, const std::string& size = "1/2") {
        return line({.code = "PCD", .description = "POCONO", .size = size, .number = number});
    };
    const struct {
        const char* what;
        std::vector<std::string> lines;
        std::string named;
        std::string more;
    } cases[] = {
        {"every shape",
         {tracks[0], pcd(""), pcd("AB"), pcd("1e10"), pcd("1").substr(0, 41), " " + pcd("5", ""),
          " " + pcd("5X", ""), tracks[1], tracks[2]},
         "lines that look damaged: lines 2 (columns 42 to 45 \"    \"), 3 (columns 42 to 45 "
         "\"  AB\"), 4 (columns 42 to 45 \"1e10\"), 5 (columns 42 to 45 \"\"), 6 (columns 42 "
         "to 45 \"    \") and 7 (columns 42 to 45 \"  5X\")",
         kNumberSentence},
        {"one line",
         {tracks[0], tracks[1], tracks[2], pcd("")},
         "a line that looks damaged: line 4 (columns 42 to 45 \"    \")",
         kNumberSentence},
        {"beside a size in letters",
         {tracks[0], pcd("1", "ABC"), pcd("X"), tracks[1], tracks[2]},
         "lines that look damaged: lines 2 (size \"ABC\") and 3 (columns 42 to 45 \"   X\")",
         kNumberSentence},
        // A line is named once, for what the existing damage says first.
        {"a size in letters and no number",
         {tracks[0], pcd("", "ABC"), tracks[1], tracks[2]},
         "a line that looks damaged: line 2 (size \"ABC\")",
         ""},
    };
    SmallCardRun clean(loading::standardTracks().text());
    ASSERT_EQ(clean.prompts(), std::vector<std::string>{kHint});

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectNamedAndRunAsClean(clean, tableText(c.lines), c.named, c.more);
    }
}

// An empty line ends the table for the run, TrackData and Tracks: when lines that have a code
// follow it, the one message names it with how many tracks it hides, after the damaged lines
// before it (the lines after it are not read, so their damage is not named). The run goes on
// with the tracks before it; today's track is among them, so it writes what it writes with
// the standard tracks.
TEST(TrackTableLines, AnEmptyLineBeforeTracksIsNamedWithTheTracksItHides) {
    const std::vector<std::string> tracks = loading::standardTracks().lines();
    const std::string pcd = line({.code = "PCD", .description = "POCONO"});
    const auto lettered = [](const std::string& code) {
        return line({.code = code, .size = "ABC"});
    };
    const struct {
        const char* what;
        std::string table;
        std::string named;
        std::string more;
    } cases[] = {
        // A CR LF table converted once more: every line is followed by an empty one.
        {"CR CR LF line ends", tableText({tracks[0], tracks[1], tracks[2], pcd}, "\r\r\n"),
         "a line that looks damaged: line 2 (an empty line: the 3 tracks after it are not read)",
         kEmptyLineSentence},
        {"a blank line between two groups", tableText({tracks[0], tracks[1], "", tracks[2], pcd}),
         "a line that looks damaged: line 3 (an empty line: the 2 tracks after it are not read)",
         kEmptyLineSentence},
        {"one track after it", tableText({tracks[0], "", tracks[1]}),
         "a line that looks damaged: line 2 (an empty line: the track after it is not read)",
         kEmptyLineSentence},
        {"damage before it, lines without a code and empty lines after it",
         tableText({tracks[0], lettered("PCD"), "", "     notes", tracks[1], "", "", lettered("X1"),
                    tracks[2]}),
         "lines that look damaged: lines 2 (size \"ABC\") and 3 (an empty line: the 3 tracks "
         "after it are not read)",
         kEmptyLineSentence},
        {"columns 42 to 45 before it",
         tableText({tracks[0], line({.code = "PCD", .number = ""}), "", tracks[1]}),
         "lines that look damaged: lines 2 (columns 42 to 45 \"    \") and 3 (an empty line: "
         "the track after it is not read)",
         kNumberSentence + kEmptyLineSentence},
        // Named even when the damaged lines before it are too many to name.
        {"after more damaged lines than are named",
         tableText({lettered("X1"), lettered("X2"), lettered("X3"), lettered("X4"), lettered("X5"),
                    lettered("X6"), lettered("X7"), lettered("X8"), lettered("X9"), lettered("X10"),
                    lettered("X11"), tracks[0], "", tracks[1], tracks[2]}),
         "lines that look damaged: lines 1 (size \"ABC\"), 2 (size \"ABC\"), 3 (size \"ABC\"), "
         "4 (size \"ABC\"), 5 (size \"ABC\"), 6 (size \"ABC\"), 7 (size \"ABC\"), 8 (size "
         "\"ABC\"), 9 (size \"ABC\"), 10 (size \"ABC\"), 1 more and 13 (an empty line: the 2 "
         "tracks after it are not read)",
         kEmptyLineSentence},
    };
    SmallCardRun clean(loading::standardTracks().text());
    ASSERT_EQ(clean.prompts(), std::vector<std::string>{kHint});

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectNamedAndRunAsClean(clean, c.table, c.named, c.more);
    }
}

// Empty lines with no line that has a code after them hide nothing: no message, and the run
// is the run of the same tracks without them.
TEST(TrackTableLines, EndingInEmptyLinesIsSilent) {
    const std::vector<std::string> tracks = loading::standardTracks().lines();
    const struct {
        const char* what;
        std::string table;
    } cases[] = {
        {"empty lines at the end", tableText({tracks[0], tracks[1], tracks[2], "", ""})},
        {"lines without a code after an empty line",
         tableText({tracks[0], tracks[1], tracks[2], "", "     notes without a code", "",
                    std::string(20, ' ')})},
        {"CR CR LF after the last line", tableText({tracks[0], tracks[1]}) + tracks[2] + "\r\r\n"},
    };
    SmallCardRun clean(loading::standardTracks().text());
    ASSERT_EQ(clean.prompts(), std::vector<std::string>{kHint});

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SmallCardRun run(c.table);
        EXPECT_EQ(run.prompts(), std::vector<std::string>{kHint});
        EXPECT_EQ(run.runFiles(), clean.runFiles());
    }
}

// Through the whole Start run: a table whose today's track has no number in columns 42 to 45
// and an empty line before the other tracks gets one OK-only message naming both, and the
// run goes on to the end and writes every file of the run. TrackData stops at the line as it
// always did: the size is taken, the gate width is not.
TEST(TrackTableLines, AreNamedInOneOkOnlyMessageAndTheRunGoesOn) {
    const std::vector<std::string> tracks = loading::standardTracks().lines();
    const std::string nfld = line({.code = "NFLD",
                                   .description = "NORTHFIELD PARK OH",
                                   .size = "1/2",
                                   .number = "",
                                   .par = "61",
                                   .gateWidth = "9"});
    testsupport::WindowHarness h;
    badinput::smallCard().writeTo(h.tablesFolder());
    h.writeWorkFile("TrackEditor.ini", tableText({nfld, "", tracks[1], tracks[2]}));
    badinput::plantEarlierFiles(h.paths);
    app::Form1& w = h.load();

    w.Command1_Click();

    const auto& messages = h.services.dialogs.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].prompt,
              damagedLinesNotice(h,
                                 "lines that look damaged: lines 1 (columns 42 to 45 \"    \") "
                                 "and 2 (an empty line: the 2 tracks after it are not read)",
                                 kNumberSentence + kEmptyLineSentence));
    EXPECT_EQ(forms::buttonSetOf(messages[0].buttons), forms::kOKOnly);
    EXPECT_EQ(messages[1].prompt, kHint);
    EXPECT_TRUE(h.services.dialogs.allAnswered());
    EXPECT_EQ(w.Command1.Caption.get(), "Select Race");
    EXPECT_EQ(w.TodayTrackSize, "1/2");
    EXPECT_EQ(w.GateWidth, 0);  // never set
    for (const fs::path& file : badinput::runFiles(h.paths))
        EXPECT_FALSE(badinput::holdsEarlierText(file)) << file;
}

// Today's track with its size left blank, or written as no reader knows it, is still found:
// its line gives the races their description, today's track its gate width, and Tracks the
// table's par of today's track, as the size has no par of its own.
TEST(TrackTableLines, ASizeLeftBlankOrUnknownKeepsTheTracksDescriptionParAndGateWidth) {
    const struct {
        const char* what;
        std::string size;
        std::vector<std::string> notices;  // before the hint
    } cases[] = {
        {"a blank size", "", {}},
        {"a size in letters", "ABC", {"a line that looks damaged: line 1 (size \"ABC\")"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fixtures::TrackLine nfld{.code = "NFLD",
                                       .description = "NORTHFIELD PARK OH",
                                       .size = c.size,
                                       .number = "35",
                                       .par = "61",
                                       .gateWidth = "9"};
        const std::vector<std::string> others = loading::standardTracks().lines();
        SmallCardRun run(tableText({line(nfld), others[1], others[2]}));
        const app::Form1& w = run.h.window();

        std::vector<std::string> expected;
        for (const std::string& named : c.notices)
            expected.push_back(damagedLinesNotice(run.h, named));
        expected.push_back(kHint);
        EXPECT_EQ(run.prompts(), expected);
        EXPECT_EQ(w.Command1.Caption.get(), "Select Race");
        const std::string text = line(nfld);
        EXPECT_EQ(w.RaceTrackInfo(1), text.substr(10));
        EXPECT_EQ(w.RaceTrackInfo(2), text.substr(10));
        EXPECT_EQ(w.Label13.Caption.get(), text.substr(10));
        EXPECT_EQ(w.TodayTrackSize, text.substr(36, 3));
        EXPECT_EQ(w.GateWidth, 9);
        EXPECT_EQ(w.TodayPar, "61  ");
    }
}

// Tables of garbage whose lines have codes: random bytes, and a table whose every size or par
// is in letters. Each line with a code is a track; the lines that look damaged are named, and
// the run goes on.
TEST(TrackTableLines, OfGarbageWithCodesAreNamedAndRead) {
    std::string randomBytes;
    unsigned value = 12345;
    for (int k = 0; k < 4000; ++k) {
        value = value * 1103515245u + 12345u;
        randomBytes += static_cast<char>(value >> 16);
    }
    SmallCardRun random(randomBytes);
    ASSERT_EQ(random.prompts().size(), 2u);
    EXPECT_TRUE(random.prompts()[0].starts_with(
        "The track table TrackEditor.ini holds lines that look damaged: lines "))
        << random.prompts()[0];
    EXPECT_EQ(random.prompts()[1], kHint);
    EXPECT_EQ(random.h.window().Command1.Caption.get(), "Select Race");

    SmallCardRun letters(fixtures::TrackTable()
                             .add({.code = "NFLD", .size = "ABC", .par = "61"})
                             .add({.code = "M1", .size = "1.M", .par = "XYZW"})
                             .add({.code = "YR", .size = "X/Y", .par = "60"})
                             .text());
    EXPECT_EQ(letters.prompts(),
              (std::vector<std::string>{
                  damagedLinesNotice(letters.h,
                                     "lines that look damaged: lines 1 (size \"ABC\"), 2 (par "
                                     "\"XYZW\") and 3 (size \"X/Y\")"),
                  kHint}));
    EXPECT_EQ(letters.h.window().Command1.Caption.get(), "Select Race");
    EXPECT_EQ(letters.h.window().TodayTrackSize, "ABC");
}

// The standard tracks with each CR LF turned into a lone CR, or into a lone LF: the same
// tracks, the same run, the same files, byte for byte.
TEST(TrackTableLineEnds, ALoneCrOrLfEndsALineAsCrLfDoes) {
    const std::vector<std::string> tracks = loading::standardTracks().lines();
    SmallCardRun crlf(tableText(tracks));
    ASSERT_EQ(crlf.prompts(), std::vector<std::string>{kHint});
    for (const std::string end : {"\r", "\n"}) {
        SCOPED_TRACE(end == "\r" ? "CR" : "LF");
        SmallCardRun run(tableText(tracks, end));
        EXPECT_EQ(run.prompts(), std::vector<std::string>{kHint});
        EXPECT_EQ(run.h.window().RaceTrackInfo(1), crlf.h.window().RaceTrackInfo(1));
        EXPECT_EQ(run.runFiles(), crlf.runFiles());
    }
}

}  // namespace
