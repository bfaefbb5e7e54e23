// The card's base name, shared by the Start run and the save: one name for one card whatever
// the case, blanks or odd characters of the track code.

#include <gtest/gtest.h>

#include "model/CardName.h"

namespace {

TEST(CardName, IsTheTrackCodeAndTheDateDigits) {
    struct Case {
        const char* track;
        const char* date;
        const char* base;
    };
    const Case cases[] = {
        {"NFLD", "20191018", "NFLD_20191018"},
        {" nfld ", "20191018", "NFLD_20191018"},  // trimmed, upper case
        {"M", "20191018", "M1_20191018"},         // the Meadowlands' code as the run keeps it
        {"Y.R/", "2019-10-18", "YR_20191018"},    // letters and digits only
        {"1MD", "20191018", "1MD_20191018"},
        {"", "", "_"},
    };
    for (const Case& c : cases) EXPECT_EQ(model::cardBaseName(c.track, c.date), c.base) << c.track;
}

}  // namespace
