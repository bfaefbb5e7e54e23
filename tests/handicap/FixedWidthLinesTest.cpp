// The per-line tables brought to the fixed widths of the condensed program at the end of the
// Start run: right-aligned fields, blanked last quarters, purses in dollars, short classes.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/Form1.h"
#include "support/WindowHarness.h"

namespace {

using LineTable = vb::Array<std::string, 3>;

// One table to check: `table` is a pointer to a LineTable member of model::PastLines, applied to
// the Form1 under test with `.*`, which compiles only because that member is reachable through
// Form1; `before` is written into slot (3, 4, 2) and `after` is what StartRun_FixedWidthLines must
// leave there.
struct FieldCase {
    const char* name;
    LineTable model::PastLines::*table;
    const char* before;
    const char* after;
};

// Cases print as their names in test reports.
void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << c.name;
}

// The widths and rules can be read off the pairs: track five wide ("YR" gets three blanks), lead
// times six, calls and posts two, class rating three; a purse in thousands becomes dollars ("12.5"
// to "12500", "7" to "7000", empty to "0"); a class is cut to its first twelve characters; text
// already wider than its field is kept whole.
const FieldCase kFields[] = {
    {"ClassRatingInThree", &model::PastLines::LineClassRating, "70", " 70"},
    {"TwoCharacterTrackGetsThreeBlanks", &model::PastLines::LineTrack, "YR", "   YR"},
    {"LongerTextStaysWhole", &model::PastLines::LineTrack, "ABCDEFG", "ABCDEFG"},
    {"OneDigitPostGetsOneBlank", &model::PastLines::LinePost, "3", " 3"},
    {"FinishInTwo", &model::PastLines::LineFinishPos, "1", " 1"},
    {"StretchPositionInTwo", &model::PastLines::LineCallStretchPO, "4", " 4"},
    {"EmptyCallCodeIsTwoBlanks", &model::PastLines::LineCall2Q_PK, "", "  "},
    {"ParkedMarkInTwo", &model::PastLines::LineCall1Q_PK, "\xBA", " \xBA"},
    {"LengthsAfterInTwo", &model::PastLines::LineCall3Q_AF, "2", " 2"},
    {"LeadTimeInSix", &model::PastLines::LineLeadTime3Q, "1:26.2", "1:26.2"},
    {"ShortLeadTimeInSix", &model::PastLines::LineLeadTime1Q, "28.1", "  28.1"},
    {"PurseOf125Is12500", &model::PastLines::LinePurse, "12.5", "12500"},
    {"PurseOf7Is7000", &model::PastLines::LinePurse, "7", "7000"},
    {"EmptyPurseIs0", &model::PastLines::LinePurse, "", "0"},
    {"LongClassKeepsTwelve", &model::PastLines::LineClass, "CLM10000-NW2PM", "CLM10000-NW2"},
    {"LastQuarterOf99GetsABlank", &model::PastLines::LineLastQuarter, "9.9", " 9.9"},
    {"RatingIsNotTouched", &model::PastLines::LineRating, "72.4", "72.4"},
    {"DateIsNotTouched", &model::PastLines::LineDate, "20191004", "20191004"},
};

// Holds no state; each test builds its own harness and window, so no case sees another's slots.
class FixedWidthLinesTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FixedWidthLinesTest, BringsEachFieldToItsForm) {
    const FieldCase& c = GetParam();
    testsupport::WindowHarness h;
    app::Form1& w = h.make();
    // Slot (3, 4, 2) gets a last quarter so it is not blanked as a line without one; the
    // LastQuarter case then overwrites it on the next line with its own value.
    w.LineLastQuarter(3, 4, 2) = "29.2";  // a line with a last quarter
    (w.*c.table)(3, 4, 2) = c.before;

    // Runs over every race, post and line slot, though only slot (3, 4, 2) is checked.
    w.StartRun_FixedWidthLines();

    EXPECT_EQ((w.*c.table)(3, 4, 2), c.after);
}

// The lambda names each instance after its case, so a failure reads as, for example,
// Fields/FixedWidthLinesTest.BringsEachFieldToItsForm/PurseOf7Is7000.
INSTANTIATE_TEST_SUITE_P(Fields, FixedWidthLinesTest, ::testing::ValuesIn(kFields),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FixedWidthLines, ALineWithoutALastQuarterShowsNeitherItNorItsFinalTime) {
    testsupport::WindowHarness h;
    app::Form1& w = h.make();
    const char* quarters[] = {"0", "-1.2", "", "--", "29.2"};
    for (int l = 1; l <= 5; ++l) {
        w.LineLastQuarter(2, 1, l) = quarters[l - 1];
        w.LineFinalTime(2, 1, l) = "2:01.3";
    }

    w.StartRun_FixedWidthLines();

    for (int l = 1; l <= 4; ++l) {
        EXPECT_EQ(w.LineLastQuarter(2, 1, l), "    ") << "line " << l;
        EXPECT_EQ(w.LineFinalTime(2, 1, l), "    ") << "line " << l;
    }
    // The line with a last quarter keeps both texts as written, four and six characters, neither
    // padded nor cut.
    EXPECT_EQ(w.LineLastQuarter(2, 1, 5), "29.2");
    EXPECT_EQ(w.LineFinalTime(2, 1, 5), "2:01.3");
}

TEST(FixedWidthLines, CoverLinesZeroToNineOfEveryPostOfRacesOneTo23) {
    testsupport::WindowHarness h;
    app::Form1& w = h.make();
    w.LineTrack(3, 4, 10) = "YR";   // line 10: beyond
    w.LineTrack(3, 13, 1) = "YR";   // post 13: beyond
    w.LineTrack(24, 1, 1) = "YR";   // race 24: beyond
    w.LineTrack(23, 12, 9) = "YR";  // the last slot covered

    w.StartRun_FixedWidthLines();

    EXPECT_EQ(w.LineTrack(3, 4, 10), "YR");
    EXPECT_EQ(w.LineTrack(3, 13, 1), "YR");
    EXPECT_EQ(w.LineTrack(24, 1, 1), "YR");
    EXPECT_EQ(w.LineTrack(23, 12, 9), "   YR");
    // Empty slots, line 0 among them, take the same forms.
    EXPECT_EQ(w.LineClassRating(1, 1, 0), "   ");
    // A blank field takes its full width in blanks (track five, lead time six, last quarter four,
    // call two), an empty purse becomes "0", and an empty class stays empty.
    EXPECT_EQ(w.LineTrack(1, 1, 0), "     ");
    EXPECT_EQ(w.LinePurse(23, 12, 0), "0");
    EXPECT_EQ(w.LineLeadTimeFin(12, 7, 5), "      ");
    EXPECT_EQ(w.LineLastQuarter(12, 7, 5), "    ");
    EXPECT_EQ(w.LineCall1Q_BF(12, 7, 5), "  ");
    EXPECT_EQ(w.LineClass(12, 7, 5), "");
    // The loops leave their counters one past the end.
    EXPECT_EQ(w.CurrentRace, 24);
    // These are 23 + 1, 12 + 1 and 9 + 1, the last race, post and line bounds above plus one.
    EXPECT_EQ(w.EntryIndex, 13);
    EXPECT_EQ(w.CurrentLine, 10);
}

}  // namespace
