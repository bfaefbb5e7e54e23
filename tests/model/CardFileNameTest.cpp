// The names that a card's file name gives the other files of the card: its base (up to its first
// "."), its stem (the base and that "."), its past lines and the race card of its past lines.

#include <gtest/gtest.h>

#include "model/CardName.h"

namespace {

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
