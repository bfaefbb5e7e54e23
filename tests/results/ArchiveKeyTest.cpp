// The results-archive key of a card: its base name right-aligned in 14.

#include <gtest/gtest.h>

#include "support/WindowHarness.h"

namespace {

TEST(ArchiveKey, IsTheBaseNameRightAlignedInFourteen) {
    testsupport::WindowHarness h;
    app::Form1& w = h.make();
    const struct {
        const char* fileName;
        const char* key;
    } cases[] = {
        {"ABC_20191021.pmd", "  ABC_20191021"},
        {"ABC_20191021.pmd2", "  ABC_20191021"},
        {"M1_20200101.pmd", "   M1_20200101"},
        {"ABCDE_20191021.pmd", "ABCDE_20191021"},
        {"ABCDEF_20191021.pmd", ""},  // a base longer than the key
        {"", ""},                     // no card
        {".pmd", ""},
    };
    for (const auto& c : cases) {
        w.CardFileName = c.fileName;
        EXPECT_EQ(w.CardArchiveKey(), c.key) << c.fileName;
    }
}

}  // namespace
