// The quick tests for the usual figure, in its 5-wide form (" dd.d") or bare ("dd.d"), against
// the general forms: every text of four or five characters drawn from blanks, digits, points,
// signs and letters, and odd texts of other lengths, is formed alike with and without the quick
// tests; a text in the usual 5-wide form is its own 5-wide form by the pattern routine, and a
// bare one gets only blanks before it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handicap/LineFigure.h"
#include "vb/Format.h"

namespace {

std::vector<std::string> texts() {
    std::vector<std::string> all;
    const std::string alphabet = " 0159.-a\t";
    const std::size_t n = alphabet.size();
    for (const std::size_t length : {4, 5}) {
        std::string text(length, ' ');
        std::size_t count = 1;
        for (std::size_t i = 0; i < length; ++i) count *= n;
        for (std::size_t k = 0; k < count; ++k) {
            std::size_t rest = k;
            for (char& c : text) {
                c = alphabet[rest % n];
                rest /= n;
            }
            all.push_back(text);
        }
    }
    for (const char* odd : {"", " ", "99.9", " 99.9 ", "  99.9", "   99.9", " 099.9", " 9.9",
                            " -9.9", "199.9", " 99.99", " 99,9", " 99.9\n", " 9.9\xb9"})
        all.emplace_back(odd);
    return all;
}

TEST(FigureUsualForm, QuickTestsChangeNoForm) {
    int accepted = 0;
    int bare = 0;
    for (const std::string& text : texts()) {
        if (handicap::inUsualFiveWideForm(text)) {
            ++accepted;
            ASSERT_EQ(vb::Format(vb::Format(text, "###.0"), "@@@@@"), text) << '"' << text << '"';
        }
        if (handicap::isUsualBareFigure(text)) {
            ++bare;
            ASSERT_EQ(vb::Format(vb::Format(text, "###.0"), "@@@@@"), " " + text) << text;
            ASSERT_EQ(vb::Format(vb::Format(text, "#####.0"), "@@@@@@@"), "   " + text) << text;
        }
        std::string quick = text;
        std::string general = text;
        handicap::formFigure(quick, 5);
        handicap::formFigureAnyway(general, 5);
        ASSERT_EQ(quick, general) << '"' << text << '"';
        quick = text;
        general = text;
        handicap::formFigure7Then5(quick);
        handicap::formFigure7Then5Anyway(general);
        ASSERT_EQ(quick, general) << '"' << text << '"';
        for (const int width : {4, 7}) {
            quick = text;
            general = text;
            handicap::formFigure(quick, width);
            handicap::formFigureAnyway(general, width);
            ASSERT_EQ(quick, general) << '"' << text << "\" " << width;
        }
    }
    // " dd.d" with the first digit 1, 5 or 9 and the others 0, 1, 5 or 9.
    EXPECT_EQ(accepted, 3 * 4 * 4);
    // "dd.d" as above, and the odd "99.9".
    EXPECT_EQ(bare, 3 * 4 * 4 + 1);
}

TEST(FigureUsualForm, QuickTestsByHand) {
    EXPECT_TRUE(handicap::inUsualFiveWideForm(" 72.4"));
    EXPECT_TRUE(handicap::inUsualFiveWideForm(" 10.0"));
    EXPECT_FALSE(handicap::inUsualFiveWideForm(" 07.4"));  // a leading zero is not written
    EXPECT_FALSE(handicap::inUsualFiveWideForm("72.4"));
    EXPECT_FALSE(handicap::inUsualFiveWideForm("   72.4"));
    EXPECT_FALSE(handicap::inUsualFiveWideForm(" -2.4"));
    EXPECT_FALSE(handicap::inUsualFiveWideForm("  - "));
    EXPECT_TRUE(handicap::isUsualBareFigure("72.4"));
    EXPECT_FALSE(handicap::isUsualBareFigure("07.4"));
    EXPECT_FALSE(handicap::isUsualBareFigure(" 2.4"));
    EXPECT_FALSE(handicap::isUsualBareFigure("-2.4"));
    EXPECT_FALSE(handicap::isUsualBareFigure("72.45"));
    std::string figure = "72.4";
    handicap::formFigure(figure, 7);
    EXPECT_EQ(figure, "   72.4");
    figure = "72.4";
    handicap::formFigure(figure, 4);
    EXPECT_EQ(figure, "72.4");
    figure = "72.4";
    handicap::formFigure7Then5(figure);
    EXPECT_EQ(figure, " 72.4");
}

}  // namespace
