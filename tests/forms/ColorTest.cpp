// Colours: the RGB layout, the classic palette numbers, and the system colour markers.

#include <gtest/gtest.h>

#include "forms/Color.h"
#include "vb/Error.h"

namespace {

using forms::Color;
using forms::QBColor;
using forms::RGB;

// Red sits in the low byte, green is multiplied by 256 and blue by 65536, so RGB(1, 1, 1) is 1 +
// 256 + 65536 = 65793; red(), green() and blue() read those bytes back.
TEST(Color, RgbIsRedPlus256GreenPlus65536Blue) {
    EXPECT_EQ(RGB(255, 0, 0).value, 255u);
    EXPECT_EQ(RGB(0, 255, 0).value, 65280u);
    EXPECT_EQ(RGB(0, 0, 255).value, 16711680u);
    EXPECT_EQ(RGB(255, 255, 100).value, 255u + 256u * 255u + 65536u * 100u);
    EXPECT_EQ(RGB(1, 1, 1).value, 65793u);
    const Color c = RGB(12, 34, 56);
    EXPECT_EQ(c.red(), 12);
    EXPECT_EQ(c.green(), 34);
    EXPECT_EQ(c.blue(), 56);
    EXPECT_FALSE(c.isSystem());
}

TEST(Color, QBColorGivesTheClassicPalette) {
    struct Case {
        int number;
        Color expected;
    };
    // The sixteen entries cover palette numbers 0 to 15, and the streamed number names any case
    // that fails.
    const Case cases[] = {
        {0, RGB(0, 0, 0)},        {1, RGB(0, 0, 128)},     {2, RGB(0, 128, 0)},
        {3, RGB(0, 128, 128)},    {4, RGB(128, 0, 0)},     {5, RGB(128, 0, 128)},
        {6, RGB(128, 128, 0)},    {7, RGB(192, 192, 192)}, {8, RGB(128, 128, 128)},
        {9, RGB(0, 0, 255)},      {10, RGB(0, 255, 0)},    {11, RGB(0, 255, 255)},
        {12, RGB(255, 0, 0)},     {13, RGB(255, 0, 255)},  {14, RGB(255, 255, 0)},
        {15, RGB(255, 255, 255)},
    };
    for (const Case& c : cases) EXPECT_EQ(QBColor(c.number), c.expected) << c.number;
}

TEST(Color, QBColorOutsideThePaletteRaises) {
    // Both values lie just past the ends of the palette; ADD_FAILURE is reached only if QBColor
    // returns instead of raising.
    for (int n : {-1, 16}) {
        try {
            QBColor(n);
            ADD_FAILURE() << "no error for " << n;
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.code(), vb::ErrorCode::InvalidCall);
        }
    }
}

// kButtonFace carries a system index rather than channel bytes, so it compares unequal to the grey
// that palette number 7 gives.
TEST(Color, ButtonFaceIsASystemColourNotARealOne) {
    EXPECT_TRUE(forms::kButtonFace.isSystem());
    EXPECT_EQ(forms::kButtonFace.systemIndex(), 15);
    EXPECT_NE(forms::kButtonFace, RGB(192, 192, 192));
}

}  // namespace
