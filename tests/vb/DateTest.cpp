// Eight-digit dates and the days between them.

#include <gtest/gtest.h>

#include "vb/Date.h"
#include "vb/Error.h"

namespace {

// Day zero is 1899-12-30, so 1900-01-01 is day 2, and 2000-01-01 is 2 plus the 36524 days of 1900
// through 1999 (100 years of 365 days and 24 leap days, 1900 not being one), which gives 36526.
// Dates before day zero count down into negatives.
TEST(DayNumber, CountsFromTheOldRuntimesDayZero) {
    EXPECT_EQ(vb::DayNumber("18991230"), 0);
    EXPECT_EQ(vb::DayNumber("18991231"), 1);
    EXPECT_EQ(vb::DayNumber("19000101"), 2);
    EXPECT_EQ(vb::DayNumber("20000101"), 36526);
    EXPECT_EQ(vb::DayNumber("18991229"), -1);
}

// Each case gives the earlier date first. The result is the later day number minus the earlier
// one, so swapping the two dates flips the sign, and equal dates give 0.
TEST(DaysBetween, LaterMinusEarlier) {
    const struct {
        const char* earlier;
        const char* later;
        long days;
    } cases[] = {
        {"20240228", "20240301", 2},                                // leap year
        {"20230228", "20230301", 1},  {"20000228", "20000301", 2},  // divisible by 400: leap
        {"19000228", "19000301", 1},  // divisible by 100 only: not leap
        {"20231215", "20240115", 31}, {"20240115", "20231215", -31}, {"20240510", "20240510", 0},
        {"20231231", "20240101", 1},  {"20230101", "20240101", 365}, {"20240101", "20250101", 366},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::DaysBetween(c.earlier, c.later), c.days) << c.earlier << ' ' << c.later;
}

// Each bad text fails in its own way: too short or too long, separators, a month of 0 or 13, a day
// of 0 or past the month's end, Feb 29 in a year that is not a leap year (including 1900), year
// zero, a blank at either end, or a letter O in place of a zero.
TEST(DayNumber, AnythingButAnEightDigitDateIsATypeMismatch) {
    for (const char* bad : {"", "2024013", "202401011", "2024-1-1", "20241301", "20240001",
                            "20240132", "20240100", "20230229", "20240230", "19000229", "00000101",
                            " 20240101", "20240101 ", "2024O101", "20240431"}) {
        try {
            vb::DayNumber(bad);
            // This line runs only if DayNumber returned a value instead of throwing.
            ADD_FAILURE() << '"' << bad << "\" was read as a date";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.code(), vb::ErrorCode::TypeMismatch) << bad;
        }
    }
    EXPECT_EQ(vb::DayNumber("20240229"), vb::DayNumber("20240228") + 1);
    // DaysBetween checks both arguments, so a bad later date and a bad earlier date each throw.
    EXPECT_THROW(vb::DaysBetween("20240101", "2024"), vb::Error);
    EXPECT_THROW(vb::DaysBetween("x", "20240101"), vb::Error);
}

}  // namespace
