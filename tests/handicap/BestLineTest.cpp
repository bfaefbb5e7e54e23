// The chosen line and power rating of one entry: recent-line counts, the 40 floor, "AE"
// program numbers, a last quarter of "9.9", lines without a post. Each case sets one entry's
// past lines and counts; the expected chosen line, power rating and adjusted count are worked
// out by hand from the rules.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "support/WindowHarness.h"

namespace {

// A prefix followed by a number ("T" and 3 give "T3").
std::string numbered(const char* prefix, int n) {
    std::string text(prefix);
    text += std::to_string(n);
    return text;
}

// Every case fills and checks only this race and post, so the tables of one entry are tested in
// isolation.
constexpr int kRace = 2;
constexpr int kPost = 5;

// One past line as the tables hold it, all as text; the defaults give a line with post 3 and an
// ordinary last quarter, so most cases state only a rating.
struct PastLine {
    std::string rating;
    std::string post = "3";
    std::string lastQuarter = "29.0";
};

struct BestLineCase {
    const char* name;
    std::vector<PastLine> lines;  // line 1 first
    // RecentLineCount and RecentLineCount50 receive these: the number of lines within 33 and
    // within 50 days, called N and N50 in the case names.
    int recent33;
    int recent50;
    std::string horseName = "SKY BOLT";
    std::string programNo = "  5";
    // Expected:
    bool hasRow = true;
    int chosenLine = 0;  // 0: no line chosen (or none exists); -1: the post is skipped
    // Compared as exact text, so the five-wide form with one decimal, and an all-blank "     ",
    // both count.
    std::string powerRating;
    int recent33After = 0;
    std::string programNoAfter = "  5";
};

// Cases print as their names in test reports.
void PrintTo(const BestLineCase& c, std::ostream* os) {
    *os << c.name;
}

// Line l's record number is 100 + l and its track "T" + l, so the chosen line shows in
// BestLineRecordNo and BestTrack; a chosen line that does not exist has record number 0.
void setUp(app::Form1& w, const BestLineCase& c) {
    // CurrentRace and EntryIndex pick the race and post StartRun_BestLine works on.
    w.CurrentRace = kRace;
    w.EntryIndex = kPost;
    w.HorseName(kRace, kPost) = c.horseName;
    w.ProgramNo(kRace, kPost) = c.programNo;
    w.RecentLineCount(kRace, kPost) = static_cast<std::int16_t>(c.recent33);
    w.RecentLineCount50(kRace, kPost) = static_cast<std::int16_t>(c.recent50);
    // "OLD" marks BestTrack, so a check can tell whether any line was copied into the Best*
    // tables.
    w.BestTrack(kRace, kPost) = "OLD";
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        const int l = static_cast<int>(i) + 1;
        w.LineRating(kRace, kPost, l) = c.lines[i].rating;
        w.LinePost(kRace, kPost, l) = c.lines[i].post;
        w.LineLastQuarter(kRace, kPost, l) = c.lines[i].lastQuarter;
        // Record number 100 + l and track "T" + l differ for each line, so BestLineRecordNo and
        // BestTrack alone name the chosen line.
        w.LineRecordNo(kRace, kPost, l) = static_cast<std::int16_t>(100 + l);
        w.LineTrack(kRace, kPost, l) = numbered("T", l);
        // Class rating 60 + l, checked together with the track when the chosen line exists.
        w.LineClassRating(kRace, kPost, l) = std::to_string(60 + l);
    }
}

const std::vector<PastLine> kFiveLines = {
    {"80.0"}, {"60.0"}, {"99.9"}, {"60.0"}, {"35.0"},
};

// Takes its own copy of the lines and appends one older line after the last, so N50 can exceed the
// five recent lines.
std::vector<PastLine> withOlder(std::vector<PastLine> lines, const PastLine& older) {
    lines.push_back(older);
    return lines;
}

const BestLineCase kCases[] = {
    {.name = "a post without an entry is skipped",
     .lines = {},
     .recent33 = 0,
     .recent50 = 0,
     .horseName = "",
     .programNo = "",
     .hasRow = false,
     .chosenLine = -1,
     .powerRating = "",
     .recent33After = 0,
     .programNoAfter = ""},
    {.name = "one recent line is chosen even when unrated",
     .lines = {{"99.9"}, {"70.0"}},
     .recent33 = 1,
     .recent50 = 2,
     .chosenLine = 1,
     .powerRating = " 99.9",
     .recent33After = 1},
    {.name = "one recent line is chosen even at 40 or less",
     .lines = {{"35.0"}, {"70.0"}},
     .recent33 = 1,
     .recent50 = 2,
     .chosenLine = 1,
     .powerRating = " 35.0",
     .recent33After = 1},
    {.name = "no recent line but a rated line 1 counts as one",
     .lines = {{"72.4"}, {"65.0"}, {"60.0"}},
     .recent33 = 0,
     .recent50 = 3,
     .chosenLine = 1,
     .powerRating = " 72.4",
     .recent33After = 1},
    {.name = "a line 1 with a last quarter under 9.9 brings line 2 in",
     .lines = {{"75.0", "3", "9.5"}, {"70.0"}},
     .recent33 = 1,
     .recent50 = 2,
     .chosenLine = 2,
     .powerRating = " 70.0",
     .recent33After = 2},
    {.name = "a last quarter of text 9.9 without line 2 chooses the missing line 2",
     .lines = {{"75.0", "3", "9.9"}},
     .recent33 = 1,
     .recent50 = 1,
     .chosenLine = 2,
     .powerRating = "     ",
     .recent33After = 2},
    {.name = "the rating is brought to one decimal in five positions",
     .lines = {{"72.45"}, {"70.0"}},
     .recent33 = 1,
     .recent50 = 2,
     .chosenLine = 1,
     .powerRating = " 72.5",
     .recent33After = 1},
    {.name = "two recent lines of equal rating: the scan keeps line 1",
     .lines = {{"72.4", "3"}, {"72.4", "4"}, {"60.0", "2"}},
     .recent33 = 2,
     .recent50 = 5,
     .chosenLine = 1,
     .powerRating = " 72.4",
     .recent33After = 2},
    {.name = "three recent lines: the more recent of the tied lowest",
     .lines = {{"70.0"}, {"65.0"}, {"65.0"}},
     .recent33 = 3,
     .recent50 = 3,
     .chosenLine = 2,
     .powerRating = " 65.0",
     .recent33After = 3},
    {.name = "five recent lines: lowest above 40, the earlier of a tie",
     .lines = withOlder(kFiveLines, {"70.0", "5"}),
     .recent33 = 5,
     .recent50 = 8,
     .chosenLine = 2,
     .powerRating = " 60.0",
     .recent33After = 5},
    {.name = "five recent lines and no other: the widened count reaches N50, line 1",
     .lines = kFiveLines,
     .recent33 = 5,
     .recent50 = 5,
     .chosenLine = 1,
     .powerRating = " 80.0",
     .recent33After = 6},
    {.name = "the 40 floor: 40.0 and below never count in the scan",
     .lines = {{"40.0"}, {"38.0"}, {"45.0"}, {"41.0"}, {"30.0"}},
     .recent33 = 4,
     .recent50 = 9,
     .chosenLine = 4,
     .powerRating = " 41.0",
     .recent33After = 4},
    {.name = "a scanned 99.9 is below the starting 100",
     .lines = {{"99.9"}, {"99.9"}, {"99.9"}, {"99.9"}, {"99.9", "2"}},
     .recent33 = 4,
     .recent50 = 9,
     .chosenLine = 1,
     .powerRating = " 99.9",
     .recent33After = 4},
    {.name = "also-eligible with one recent line keeps AE",
     .lines = {{"71.0"}, {"70.0"}},
     .recent33 = 1,
     .recent50 = 2,
     .programNo = "1AE",
     .chosenLine = 1,
     .powerRating = " 71.0",
     .recent33After = 1,
     .programNoAfter = "1AE"},
    {.name = "also-eligible with four recent lines: post as number, N + 1, scan from 0",
     .lines = {{"80.0"}, {"70.0"}, {"75.0"}, {"78.0"}, {"60.0"}},
     .recent33 = 4,
     .recent50 = 9,
     .programNo = "1AE",
     .chosenLine = 2,
     .powerRating = " 70.0",
     .recent33After = 5,
     .programNoAfter = "  5"},
    {.name = "also-eligible with a tie of two: decided by the rule for three",
     .lines = {{"72.4"}, {"72.4"}, {"68.0"}},
     .recent33 = 2,
     .recent50 = 9,
     .programNo = "1AE",
     .chosenLine = 3,
     .powerRating = " 68.0",
     .recent33After = 3,
     .programNoAfter = "  5"},
    {.name = "a named entry without past lines chooses the missing line 1",
     .lines = {},
     .recent33 = 0,
     .recent50 = 0,
     .chosenLine = 1,
     .powerRating = "",
     .recent33After = 1},
    {.name = "post-less scanned lines widen the search to the next line with a post",
     .lines =
         {{"70.0", "0"}, {"71.0", "0"}, {"72.0", "0"}, {"73.0", "0"}, {"65.0", "4"}, {"60.0", "2"}},
     .recent33 = 4,
     .recent50 = 8,
     .chosenLine = 5,
     .powerRating = " 65.0",
     .recent33After = 5},
    {.name = "post-less scanned lines whose widening reaches N50 take line 1",
     .lines =
         {{"70.0", "0"}, {"71.0", "0"}, {"72.0", "0"}, {"73.0", "0"}, {"65.0", "4"}, {"60.0", "2"}},
     .recent33 = 4,
     .recent50 = 5,
     .chosenLine = 1,
     .powerRating = " 70.0",
     .recent33After = 5},
    {.name = "post-less scanned lines and a post-less next line: no line chosen",
     .lines = {{"70.0", "0"}, {"71.0", "0"}, {"72.0", "0"}, {"73.0", "0"}, {"65.0", "0"}},
     .recent33 = 4,
     .recent50 = 8,
     .chosenLine = 0,
     .powerRating = "     ",
     .recent33After = 4},
};

// Each entry of kCases runs as its own test in a fresh window, so no case sees another's tables.
class BestLineTest : public ::testing::TestWithParam<BestLineCase> {};

TEST_P(BestLineTest, ChoosesTheLineAndPowerRating) {
    const BestLineCase& c = GetParam();
    testsupport::WindowHarness h;
    app::Form1& w = h.make();
    setUp(w, c);

    // StartRun_BestLine returns whether the post holds an entry; only the case with an empty post
    // expects false.
    EXPECT_EQ(w.StartRun_BestLine(), c.hasRow);

    EXPECT_EQ(w.PowerRating(kRace, kPost), c.powerRating);
    EXPECT_EQ(w.RecentLineCount(kRace, kPost), c.recent33After);
    // Compared as plain text: "1AE" may become the post number right-aligned in three places, "
    // 5".
    EXPECT_EQ(w.ProgramNo(kRace, kPost).str(), c.programNoAfter);
    const int l = c.chosenLine;
    const bool lineExists = l >= 1 && l <= static_cast<int>(c.lines.size());
    // A line that does not exist gives record number 0, because setUp stored nothing for it.
    EXPECT_EQ(w.BestLineRecordNo(kRace, kPost), lineExists ? 100 + l : 0);
    if (l <= 0) {
        // No copy was made: the Best* tables keep what they held.
        EXPECT_EQ(w.BestTrack(kRace, kPost), "OLD");
    } else if (lineExists) {
        // The track and class rating show that the Best* tables received line l's fields, not only
        // its record number.
        EXPECT_EQ(w.BestTrack(kRace, kPost), numbered("T", l));
        EXPECT_EQ(w.BestClassRating(kRace, kPost), std::to_string(60 + l));
    } else {
        // The chosen line does not exist: empty texts, and a class rating of 0 reads "QUA".
        EXPECT_EQ(w.BestTrack(kRace, kPost), "");
        EXPECT_EQ(w.BestClassRating(kRace, kPost), "QUA");
    }
}

// Test names are the case names with each character that is not a letter or digit turned into an
// underscore, since gtest accepts only those in parameter names.
INSTANTIATE_TEST_SUITE_P(Rules, BestLineTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    // The cast to unsigned char keeps std::isalnum defined for characters outside the basic range.
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// Checks how the run rewrites the line ratings themselves, with N = 2 and N50 = 3.
TEST(BestLineRatings, ArePutInFiveWideFormUpToTheCurrentCount) {
    testsupport::WindowHarness h;
    app::Form1& w = h.make();
    w.CurrentRace = kRace;
    w.EntryIndex = kPost;
    w.HorseName(kRace, kPost) = "SKY BOLT";
    w.RecentLineCount(kRace, kPost) = 2;
    w.RecentLineCount50(kRace, kPost) = 3;
    // "70" without a decimal and "  65.04" with leading blanks and two decimals both come out five
    // wide with one decimal.
    w.LineRating(kRace, kPost, 1) = "70";
    w.LineRating(kRace, kPost, 2) = "  65.04";
    w.LineRating(kRace, kPost, 3) = "60";
    // Every line has a post, so no line widens the search.
    for (int l = 1; l <= 3; ++l) w.LinePost(kRace, kPost, l) = "3";

    ASSERT_TRUE(w.StartRun_BestLine());

    // Lines 0 to N are rewritten; line 3 lies beyond N = 2 and keeps its text.
    EXPECT_EQ(w.LineRating(kRace, kPost, 0), "     ");
    EXPECT_EQ(w.LineRating(kRace, kPost, 1), " 70.0");
    EXPECT_EQ(w.LineRating(kRace, kPost, 2), " 65.0");
    EXPECT_EQ(w.LineRating(kRace, kPost, 3), "60");
    EXPECT_EQ(w.PowerRating(kRace, kPost), " 65.0");
}

TEST(BestLineRatings, ThirtyRecentLinesReachNoLineBeyondTheTables) {
    // With 30 lines within 33 days the cursor and the fallback reach line 31, which the
    // tables cannot hold: it reads as a line that does not exist.
    testsupport::WindowHarness h;
    app::Form1& w = h.make();
    w.CurrentRace = kRace;
    w.EntryIndex = kPost;
    w.HorseName(kRace, kPost) = "SKY BOLT";
    // N and N50 both 30, the most lines the tables hold.
    w.RecentLineCount(kRace, kPost) = 30;
    w.RecentLineCount50(kRace, kPost) = 30;
    for (int l = 1; l <= 30; ++l) {
        w.LineRating(kRace, kPost, l) = "30.0";  // none above 40
        w.LinePost(kRace, kPost, l) = "3";
        w.LineRecordNo(kRace, kPost, l) = static_cast<std::int16_t>(l);
    }

    ASSERT_TRUE(w.StartRun_BestLine());

    // Line 31 has no post: N becomes 31, which reaches N50, so line 1 is chosen.
    EXPECT_EQ(w.RecentLineCount(kRace, kPost), 31);
    EXPECT_EQ(w.BestLineRecordNo(kRace, kPost), 1);
    EXPECT_EQ(w.PowerRating(kRace, kPost), " 30.0");
}

}  // namespace
