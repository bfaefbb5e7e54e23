// The text a bound box shows for each field type's stored bytes.

#include <gtest/gtest.h>

#include <string>

#include "data/DbfField.h"

namespace {

// One case: a field type letter, the bytes stored for it, and the text expected. Bytes with
// embedded NULs use the s suffix so the zeros stay in the string.
struct Case {
    char type;
    std::string raw;
    std::string shown;
};

// Googletest finds this through argument lookup and uses it to name a failing case. The raw bytes
// go in quotes so trailing blanks stay visible.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.type << " \"" << c.raw << "\" -> \"" << c.shown << "\"";
}

class FieldTextTest : public ::testing::TestWithParam<Case> {};

TEST_P(FieldTextTest, ShowsWhatABoundBoxShows) {
    const Case& c = GetParam();
    EXPECT_EQ(data::fieldText(c.type, c.raw), c.shown);
}

using namespace std::string_literals;

// Character text loses trailing blanks but keeps leading ones ("  1A  " gives "  1A"). It ends at
// the first NUL ("AB\0CD" gives "AB"), and bytes above 0x7F pass through unchanged.
INSTANTIATE_TEST_SUITE_P(Character, FieldTextTest,
                         ::testing::Values(Case{'C', "NFLD ", "NFLD"}, Case{'C', "  1A  ", "  1A"},
                                           Case{'C', "     ", ""}, Case{'C', "AB\0\0\0"s, "AB"},
                                           Case{'C', "AB\0CD"s, "AB"}, Case{'C', "\xBA ", "\xBA"},
                                           Case{'C', "\xB0\xB0", "\xB0\xB0"},
                                           Case{'C', "CAF\xC9  ", "CAF\xC9"}));

// Padding, leading zeros and trailing decimal zeros go, and negative zero shows "0". Text that is
// not exactly one number shows "", such as stars, a lone sign or point, an inner blank, two points
// or the overflowing 1e999. F also takes an exponent: "1.5E+02" gives "150".
INSTANTIATE_TEST_SUITE_P(
    Numeric, FieldTextTest,
    ::testing::Values(Case{'N', "29.0", "29"}, Case{'N', " 0.350", "0.35"},
                      Case{'N', "12.50", "12.5"}, Case{'N', " -1.50", "-1.5"},
                      Case{'N', "    7", "7"}, Case{'N', "007", "7"}, Case{'N', "  .5", "0.5"},
                      Case{'N', "  5.", "5"}, Case{'N', " +3", "3"}, Case{'N', " -0.0", "0"},
                      Case{'N', "12500", "12500"}, Case{'N', "      ", ""}, Case{'N', "", ""},
                      Case{'N', "*****", ""}, Case{'N', "  -", ""}, Case{'N', "  .", ""},
                      Case{'N', "1 2", ""}, Case{'N', "12.5x", ""}, Case{'N', "1.2.3", ""},
                      Case{'N', "--1", ""}, Case{'N', "1e999", ""}, Case{'N', " 29 \0"s, "29"},
                      Case{'F', "1.5E+02", "150"}, Case{'F', "2.5e-1", "0.25"},
                      Case{'F', "1.5E", ""}, Case{'F', "  0.875", "0.875"}));

INSTANTIATE_TEST_SUITE_P(
    DateLogicalInteger, FieldTextTest,
    ::testing::Values(Case{'D', "20191018", "20191018"}, Case{'D', "        ", ""},
                      Case{'D', "2019101 ", ""}, Case{'D', "2019-10-", ""},
                      Case{'D', "201910180", ""}, Case{'L', "T", "True"}, Case{'L', "t", "True"},
                      Case{'L', "Y", "True"}, Case{'L', "y", "True"}, Case{'L', "F", "False"},
                      Case{'L', "f", "False"}, Case{'L', "N", "False"}, Case{'L', "n", "False"},
                      Case{'L', "?", ""}, Case{'L', " ", ""}, Case{'L', "", ""},
                      Case{'I', "\x2A\0\0\0"s, "42"}, Case{'I', "\x10\x27\0\0"s, "10000"},
                      Case{'I', "\xFF\xFF\xFF\xFF", "-1"}, Case{'I', "\0\0\0\x80"s, "-2147483648"},
                      Case{'I', "\x2A\0\0"s, ""}));

// A memo pointer, B bytes and a lowercase 'c' all show "". The type letter is matched by case, so
// 'c' is not read as 'C'.
INSTANTIATE_TEST_SUITE_P(OtherTypes, FieldTextTest,
                         ::testing::Values(Case{'M', "         7", ""},
                                           Case{'B', "\0\0\0\0\0\0\xF0\x3F"s, ""},
                                           Case{'c', "lower", ""}));

}  // namespace
