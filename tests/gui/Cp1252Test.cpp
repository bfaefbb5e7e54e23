// Windows-1252 <-> Unicode: every byte of the program's texts shows as the character it stands
// for and comes back as the same byte; characters the code page lacks become "?".

#include <string>

#include <gtest/gtest.h>

#include "gui/Cp1252.h"

namespace {

struct Mapping {
    unsigned char byte;
    char16_t unicode;
};

// Worked out from the Windows-1252 code chart.
constexpr Mapping kMappings[] = {
    {0x41, u'A'},   {0x20, u' '},   {0x7F, 0x007F}, {0xBA, 0x00BA},  // º parked out
    {0xB0, 0x00B0},                                                  // ° parked out
    {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF}, {0x80, 0x20AC},  // €
    {0x82, 0x201A}, {0x85, 0x2026}, {0x8A, 0x0160}, {0x8C, 0x0152}, {0x91, 0x2018}, {0x92, 0x2019},
    {0x93, 0x201C}, {0x94, 0x201D}, {0x96, 0x2013}, {0x97, 0x2014}, {0x99, 0x2122}, {0x9F, 0x0178},
    {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090},  // unassigned
    {0x9D, 0x009D},
};

TEST(Cp1252, EachByteShowsAsItsCharacterAndComesBack) {
    for (const Mapping& m : kMappings) {
        const std::string byte(1, static_cast<char>(m.byte));
        const QString shown = gui::fromCp1252(byte);
        ASSERT_EQ(shown.size(), 1) << int(m.byte);
        EXPECT_EQ(shown.at(0).unicode(), m.unicode) << "byte " << int(m.byte);
        EXPECT_EQ(gui::toCp1252(QString(QChar(m.unicode))), byte) << "byte " << int(m.byte);
    }
}

TEST(Cp1252, TheParkedOutMarksOfACallShowAsOrdinalAndDegree) {
    EXPECT_EQ(gui::fromCp1252("5\xBA 3\xB0"), QString::fromUtf8("5º 3°"));
    EXPECT_EQ(gui::toCp1252(QString::fromUtf8("5º 3°")), "5\xBA 3\xB0");
}

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(gui::toCp1252(gui::fromCp1252(all)), all);
}

TEST(Cp1252, CharactersTheCodePageLacksBecomeQuestionMarks) {
    EXPECT_EQ(gui::toCp1252(QString::fromUtf8("Ω")), "?");
    EXPECT_EQ(gui::toCp1252(QString::fromUtf8("a\u0100b")), "a?b");
    // A character outside the basic plane is one character, so one mark.
    EXPECT_EQ(gui::toCp1252(QString::fromUtf8("x\U0001F40Ey")), "x?y");
    EXPECT_EQ(gui::toCp1252(QString()), "");
}

}  // namespace
