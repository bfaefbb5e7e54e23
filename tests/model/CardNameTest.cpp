// The card's base name, shared by the Start run and the save: one name for one card whatever
// the case, blanks or odd characters of the track code; and the names of the card's other files
// that its file name gives.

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

// The names that a card's file name gives the other files of the card: its base (up to its
// first "."), its stem (the base and that "."), its past lines and the race card of its past
// lines.
TEST(CardFileName, EveryFileOfTheCardIsNamedUpToTheFirstDot) {
    struct Case {
        const char* fileName;
        const char* base;
        const char* stem;
        const char* pastLines;
        const char* raceCard;
    };
    const Case cases[] = {
        {"ABC_20191021.pmd", "ABC_20191021", "ABC_20191021.", "ABC_20191021.pmx",
         "ABC_20191021.pmd"},
        {"ABC_20191021.pmd2", "ABC_20191021", "ABC_20191021.", "ABC_20191021.pmx",
         "ABC_20191021.pmd"},
        {"ABC_20191021.pmx", "ABC_20191021", "ABC_20191021.", "ABC_20191021.pmx",
         "ABC_20191021.pmd"},
        // Two dots: everything after the first belongs to the extension.
        {"ABC_20191021.x.pmd", "ABC_20191021", "ABC_20191021.", "ABC_20191021.pmx",
         "ABC_20191021.pmd"},
        {"ABC_20191021..pmx", "ABC_20191021", "ABC_20191021.", "ABC_20191021.pmx",
         "ABC_20191021.pmd"},
        {"ABC_20191021.", "ABC_20191021", "ABC_20191021.", "ABC_20191021.pmx", "ABC_20191021.pmd"},
        // No dot: the whole name is the base, and there is no stem (no card is loaded).
        {"ABC_20191021", "ABC_20191021", "", "ABC_20191021.pmx", "ABC_20191021.pmd"},
        {"", "", "", ".pmx", ".pmd"},
        {".pmd", "", ".", ".pmx", ".pmd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        EXPECT_EQ(model::cardFileBase(c.fileName), c.base);
        EXPECT_EQ(model::cardFileStem(c.fileName), c.stem);
        EXPECT_EQ(model::pastLinesFileName(c.fileName), c.pastLines);
        EXPECT_EQ(model::raceCardFileName(c.fileName), c.raceCard);
    }
}

}  // namespace
