// The figure's forms for odd texts, the quick one-decimal test included: each form is what the
// general pattern routine writes, whether the text is a figure of one decimal already, another
// number or no number at all.

#include <gtest/gtest.h>

#include <string>

#include "handicap/LineFigure.h"
#include "vb/Format.h"

namespace {

std::string generalForm(const std::string& text, int width) {
    return width == 7 ? vb::Format(vb::Format(text, "#####.0"), "@@@@@@@")
                      : vb::Format(vb::Format(text, "###.0"), "@@@@@");
}

TEST(FigureOddTexts, AreFormedAsThePatternRoutineFormsThem) {
    for (const char* text : {".5",
                             "-.5",
                             "--.5",
                             "-0.5",
                             "0.5",
                             "00.5",
                             ".0",
                             "-.0",
                             "-0.0",
                             "5.",
                             "5.55",
                             "+5.5",
                             "5.5.5",
                             "-",
                             ".",
                             "",
                             " ",
                             "5",
                             "-5",
                             "1.5E1",
                             "5.a",
                             "a.5",
                             "5 .5",
                             "12345678901.5",
                             "123456789012.5",
                             "1234567890123.5",
                             "-123456789012.5",
                             " 72.4 ",
                             "  -3.0",
                             "72.4  x",
                             "9.9",
                             "-9.9",
                             "1e3",
                             "99.9",
                             "\t72.4"}) {
        for (const int width : {5, 7}) {
            const std::string expected = generalForm(text, width);
            EXPECT_EQ(handicap::figureForm(text, width), expected)
                << '"' << text << "\" in " << width;
            std::string figure = text;
            handicap::formFigure(figure, width);
            EXPECT_EQ(figure, expected) << '"' << text << "\" in " << width;
        }
        // The 7-wide form, then the 5-wide form of what it wrote.
        std::string figure = text;
        handicap::formFigure7Then5(figure);
        EXPECT_EQ(figure, generalForm(generalForm(text, 7), 5)) << '"' << text << '"';
    }
}

}  // namespace
