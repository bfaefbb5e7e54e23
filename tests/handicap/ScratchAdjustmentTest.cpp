// The scratch adjustment of a post by today's track size.

#include <gtest/gtest.h>

#include <string>

#include "app/Form1.h"
#include "support/WindowHarness.h"

namespace {

// One case: today's track size, the post given to Scr_adj as ScrAdjEntry, and the text it must
// leave in ScrAdjValue.
struct ScratchCase {
    const char* size;
    int post;
    const char* expected;
};

TEST(ScratchAdjustment, ByTodaysSizeAndPost) {
    testsupport::WindowHarness h;
    app::Form1& w = h.make();
    // At size "1/2", posts 4, 11, 0 and -3 give "0", and the sizes "" and "1/4" give "0" at post
    // 7.
    const ScratchCase cases[] = {
        {"1.Q", 5, "0"},      {"1.Q", 6, "0.6"},  {"1.M", 7, "0.4"},   {"1.M", 8, "0.5"},
        {"5/6", 6, "0.6"},    {"5/6", 9, "1"},    {"1.M", 10, "1"},    {"1", 6, "0"},
        {"7/8", 6, "0.7"},    {"3/1", 7, "0.3"},  {"7/8", 8, "0.75"},  {"7/8", 9, "0.925"},
        {"7/8", 10, "1.325"}, {"3/4", 5, "0.4"},  {"5/8", 6, "0.6"},   {"3/4", 7, "1"},
        {"5/8", 8, "0.25"},   {"3/4", 9, "0.75"}, {"5/8", 10, "1.25"}, {"1/2", 5, "0.8"},
        {"1/2", 6, "0.7"},    {"1/2", 7, "2.5"},  {"1/2", 8, "1"},     {"1/2", 9, "3"},
        {"1/2", 10, "0.5"},   {"1/2", 4, "0"},    {"1/2", 11, "0"},    {"1/2", 0, "0"},
        {"1/2", -3, "0"},     {"", 7, "0"},       {"1/4", 7, "0"},
    };
    for (const ScratchCase& c : cases) {
        // Resetting both outputs before each call shows that Scr_adj writes them itself rather
        // than leaving the previous case's values.
        w.ScrAdjValue = std::string("unset");
        w.EntryIndex = 99;
        w.TodayTrackSize = c.size;
        w.ScrAdjEntry = static_cast<std::int16_t>(c.post);
        w.Scr_adj();
        EXPECT_EQ(w.ScrAdjValue, c.expected) << c.size << " post " << c.post;
        // Scr_adj also copies the post into EntryIndex, even when the post gets no adjustment (0,
        // -3, 11).
        EXPECT_EQ(w.EntryIndex, c.post);
    }
}

}  // namespace
