// Measures, colours, fonts and captions as the screen shows them.

#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>

#include "forms/Color.h"
#include "gui/Look.h"

namespace {

// Each twip count is divided by 15 and rounded to the nearest pixel: 7 twips (0.47) give 0, 8
// (0.53) give 1, 16250 (1083.33) give 1083, and -8 (-0.53) give -1.
TEST(Look, TwipsBecomePixelsAtFifteenToThePixelRoundedToTheNearest) {
    EXPECT_EQ(gui::pixels(0), 0);
    EXPECT_EQ(gui::pixels(15), 1);
    EXPECT_EQ(gui::pixels(7), 0);
    EXPECT_EQ(gui::pixels(8), 1);
    EXPECT_EQ(gui::pixels(1800), 120);
    EXPECT_EQ(gui::pixels(16250), 1083);
    EXPECT_EQ(gui::pixels(-8), -1);
}

TEST(Look, ControlsThatTouchInTwipsTouchOnTheScreen) {
    // Race buttons 1 and 2: 350 wide at 2040 and 2400; the 10 twips between them are a pixel.
    const QRect first = gui::pixelRect(2040, 1300, 350, 350);
    // Each edge is rounded on its own, not the width. The first box spans 2040 to 2390 twips,
    // pixels 136 to 159.33, so it is 23 wide and ends on pixel 158. The second starts at 2400,
    // pixel 160, which leaves pixel 159 free between them.
    const QRect second = gui::pixelRect(2400, 1300, 350, 350);
    EXPECT_EQ(first, QRect(136, 87, 23, 23));
    EXPECT_EQ(first.right() + 1, second.left() - 1);
    // Two boxes that touch exactly share an edge.
    EXPECT_EQ(gui::pixelRect(0, 0, 1900, 10).right() + 1, gui::pixelRect(1900, 0, 450, 10).left());
    // A negative width or height gives an empty box, not one of negative size.
    EXPECT_EQ(gui::pixelRect(10, 10, -5, -5).size(), QSize(0, 0));
}

TEST(Look, ColoursAreRedGreenBlueFromTheLowByte) {
    const QPalette& palette = QApplication::palette();
    EXPECT_EQ(gui::toQColor(forms::RGB(255, 0, 0), palette), QColor(255, 0, 0));
    EXPECT_EQ(gui::toQColor(forms::RGB(0, 0, 255), palette), QColor(0, 0, 255));
    EXPECT_EQ(gui::toQColor(forms::RGB(255, 255, 100), palette), QColor(255, 255, 100));
    // The value is read from its low byte up: in 0x00FF8000 the low byte 0x00 is red, 0x80 green
    // and 0xFF blue.
    EXPECT_EQ(gui::toQColor(forms::Color{0x00FF8000}, palette), QColor(0, 128, 255));
    EXPECT_EQ(gui::toQColor(forms::RGB(1, 1, 1), palette), QColor(1, 1, 1));
}

TEST(Look, SystemColoursAreTheDesktopPalette) {
    QPalette palette;
    palette.setColor(QPalette::Button, QColor(10, 20, 30));
    palette.setColor(QPalette::Base, QColor(40, 50, 60));
    palette.setColor(QPalette::Text, QColor(70, 80, 90));
    palette.setColor(QPalette::ButtonText, QColor(1, 2, 3));
    palette.setColor(QPalette::Highlight, QColor(4, 5, 6));
    // Each system colour constant is looked up in the palette passed in, so it follows whatever
    // that palette sets for its role.
    EXPECT_EQ(gui::toQColor(forms::kButtonFace, palette), QColor(10, 20, 30));
    EXPECT_EQ(gui::toQColor(forms::kWindowBackground, palette), QColor(40, 50, 60));
    EXPECT_EQ(gui::toQColor(forms::kWindowText, palette), QColor(70, 80, 90));
    EXPECT_EQ(gui::toQColor(forms::kButtonText, palette), QColor(1, 2, 3));
    EXPECT_EQ(gui::toQColor(forms::kHighlight, palette), QColor(4, 5, 6));
}

// The name the program asks for, and the start of the family name the desktop must resolve it to.
struct FontCase {
    const char* asked;
    const char* expected;  // the family this desktop draws it in
};

class FontSubstitution : public ::testing::TestWithParam<FontCase> {};

TEST_P(FontSubstitution, TheProgramsFontNamesResolveToTheInstalledTwins) {
    const QFontInfo info(gui::fontFor(GetParam().asked, 9, false));
    // fontconfig may name the foundry after the family ("URW Bookman [urw]").
    EXPECT_TRUE(info.family().startsWith(QString::fromUtf8(GetParam().expected)))
        << GetParam().asked << " is drawn in " << info.family().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Look, FontSubstitution,
                         ::testing::Values(FontCase{"Arial", "Liberation Sans"},
                                           FontCase{"Arial Narrow", "Liberation Sans Narrow"},
                                           FontCase{"Courier New", "Liberation Mono"},
                                           FontCase{"Bookman Old Style", "URW Bookman"},
                                           FontCase{"MS Sans Serif", "Liberation Sans"},
                                           FontCase{"Franklin Gothic Medium", "Liberation Sans"}),
                         [](const ::testing::TestParamInfo<FontCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // asked name keeps just its letters and digits: Arial Narrow becomes
                             // ArialNarrow.
                             std::string name;
                             for (const char* c = info.param.asked; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

TEST(Look, FontsCarryTheirSizeAndWeight) {
    const QFont& font = gui::fontFor("Bookman Old Style", 10, true);
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 10.0);
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(gui::fontFor("Arial Narrow", 8.25, false).bold());
    // A fractional point size such as 8.25 is kept exactly, not rounded to a whole point.
    EXPECT_DOUBLE_EQ(gui::fontFor("Arial Narrow", 8.25, false).pointSizeF(), 8.25);
}

TEST(Look, AnAmpersandInACaptionIsShownNotTakenAsAShortcut) {
    // Qt reads a single ampersand as a shortcut mark, so each one is doubled to be drawn as
    // itself. A caption without one is returned unchanged, double blank included.
    EXPECT_EQ(gui::plainCaption("Selections & Results Summary"),
              QStringLiteral("Selections && Results Summary"));
    EXPECT_EQ(gui::plainCaption("View Condensed  Program"),
              QStringLiteral("View Condensed  Program"));
}

}  // namespace
