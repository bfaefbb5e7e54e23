// The purse in dollars of the fixed-width texts: for every text, plain digits or not, exactly
// what CStr(Val(purse) * 1000) writes.

#include <gtest/gtest.h>

#include <string>

#include "handicap/FixedWidthLines.h"
#include "vb/Number.h"

namespace {

// The reference every case is checked against: the general Val and CStr conversion, which
// purseInDollars must match even on texts that are not plain digits.
std::string generalDollars(const std::string& purse) {
    return vb::CStr(vb::Val(purse) * 1000);
}

TEST(PurseInDollars, OddTextsAreWrittenAsTheGeneralConversionWritesThem) {
    // The texts cover empty and dot-only inputs, surrounding blanks, signs, commas, exponents, a
    // hex prefix, more than three decimals and long digit runs.
    for (const char* purse : {"",
                              "0",
                              "0.0",
                              "000",
                              "00.000",
                              ".",
                              "..",
                              "5.",
                              ".5",
                              ".05",
                              ".005",
                              ".0005",
                              "0.0001",
                              "12.5",
                              "012.5",
                              "10",
                              "10.3",
                              "7.77",
                              "7.777",
                              "7.7777",
                              "1.2.3",
                              " 12.5",
                              "12.5 ",
                              "-12.5",
                              "+12.5",
                              "12,5",
                              "1e3",
                              "12a",
                              "&H10",
                              "999999999999",
                              "999999999999.9",
                              "9999999999999",
                              "99999999999.999",
                              "999999999999999",
                              "9999999999999999",
                              "0000000000000001",
                              "000000000000001.5",
                              "123456789012.345",
                              "12345678901.2345",
                              "4503599627370.497"}) {
        // The quotes in the failure message make leading and trailing blanks visible.
        EXPECT_EQ(handicap::purseInDollars(purse), generalDollars(purse)) << '"' << purse << '"';
    }
}

TEST(PurseInDollars, PursesOfUpToThreeDecimalsAreWrittenAsTheGeneralConversionWritesThem) {
    // Every tenth of a thousand up to 1,000, then wider steps with one to three decimals.
    for (int tenths = 0; tenths <= 10000; ++tenths) {
        // Dividing and taking the remainder by ten turns tenths 1234 into "123.4", so every
        // one-decimal purse from 0.0 to 1000.0 is tried.
        const std::string purse = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
        // ASSERT stops at the first mismatch, so one wrong conversion does not flood the report
        // with thousands of failures.
        ASSERT_EQ(handicap::purseInDollars(purse), generalDollars(purse)) << purse;
        // The same counter also gives every whole purse from 0 to 10000.
        const std::string whole = std::to_string(tenths);
        ASSERT_EQ(handicap::purseInDollars(whole), generalDollars(whole)) << whole;
    }
    // The sequence 1, 10, 73, 514 grows about sevenfold per step, giving irregular digits up to 18
    // places; below 1e18, times 7 stays inside long long.
    for (long long thousandths = 1; thousandths < 1'000'000'000'000'000;
         thousandths = thousandths * 7 + 3) {
        const std::string digits = std::to_string(thousandths);
        for (std::size_t point = 0; point <= digits.size(); ++point) {
            // Every split point is tried, so "514" gives ".514", "5.14", "51.4" and "514."; a
            // point at either end covers texts starting or ending with it.
            const std::string purse = digits.substr(0, point) + "." + digits.substr(point);
            ASSERT_EQ(handicap::purseInDollars(purse), generalDollars(purse)) << purse;
        }
    }
}

}  // namespace
