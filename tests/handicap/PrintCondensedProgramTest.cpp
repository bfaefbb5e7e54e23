// Printing the condensed program: the lines and fonts the printer receives, a new page at
// every separator line, and the printer message only when the print failed.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "SheetCard.h"
#include "support/WindowHarness.h"

namespace {

using Line = testsupport::RecordingPrinter::Line;

// Each test gets a fresh window and a recording printer, and writes the program file only when it
// needs one.
class PrintCondensedProgramTest : public ::testing::Test {
  protected:
    // Declared before w and printer: members are built in declaration order, and both of them read
    // from h.
    testsupport::WindowHarness h;
    app::Form1& w = h.make();
    testsupport::RecordingPrinter& printer = h.services.printer;

    // The card name NFLD_20191018.pmd goes with the NFLD_20191018.ppp program that writeProgram
    // puts in the Programs folder.
    PrintCondensedProgramTest() {
        w.CardFileName = "NFLD_20191018.pmd";
        // Start-up gives the printer its fixed-pitch font.
        printer.FontName = "Courier New";
    }

    // Joined with CRLF endings and written in binary, so the stream adds no line-end translation
    // of its own.
    void writeProgram(const std::vector<std::string>& lines) {
        std::ofstream(h.paths.cardFile(model::CardFolder::Programs, "NFLD_20191018.ppp"),
                      std::ios::binary)
            << sheettest::crlfLines(lines);
    }
    std::vector<std::string> prompts() { return h.services.dialogs.messagePrompts(); }
};

// The separators "----------" and "==========" each start a new page and are not printed
// themselves, which gives three pages.
const std::vector<std::string> kProgram = {
    "TROTWISE Condensed Program",
    "Copyright (c) Trotwise. All rights reserved.",
    "",
    "NFLD",
    "Northfield Park",
    "20191018",
    "",
    "RACE 1A  Post Time: 6:45PM   P    CR: 52   1 Mi",
    "PURSE: 12500 NW2 PM RACES ",
    "",
    "Date    Track  CD   Purse        Class  CR    1/4    1/2    3/4  Final PP   1C      2C"
    "      3C    SC Fn  Horses Times   Driver       ",
    "  1  1     9/2  MOON LIGHT                     Driver: Cole, D .410",
    "10-05-19  NFLD FT   12500       NW2 PM  52   27.4   57.1 1:25.3 1:54.2  3 Adams, B 45.2",
    "Selections:   3-  5-  1-  7",
    "----------",
    "RACE 2  Post Time: 7:35PM   P    CR: 55   1 Mi",
    "==========",
    "Last line"};

// Every expected line is in Courier New at high print quality; only the size and bold vary.
Line line(const std::string& text, double size, bool bold) {
    return {text, {"Courier New", size, bold}, forms::kPrintQualityHigh};
}

// The sizes are asserted first, so the loop never reads past either list.
void expectLines(const std::vector<Line>& actual, const std::vector<Line>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].text, expected[i].text) << "line " << i;
        EXPECT_EQ(actual[i].font, expected[i].font) << "line " << i << ": " << actual[i].text;
    }
}

TEST_F(PrintCondensedProgramTest, PrintsEachLineInItsFontAndEachRaceOnItsOwnPage) {
    writeProgram(kProgram);

    w.PrintCondensedProgram_Click();

    ASSERT_EQ(printer.jobs().size(), 1u);
    const auto& job = printer.jobs()[0];
    EXPECT_TRUE(job.ended);
    ASSERT_EQ(job.pages.size(), 3u);
    // The first page opens with an empty 7-point line before the file's first line.
    expectLines(job.pages[0],
                {line("", 7, false), line(kProgram[0], 7, false), line(kProgram[1], 7, false),
                 line("", 7, false), line("NFLD", 10, true),  // line 4: the track code
                 line(kProgram[4], 7, false), line(kProgram[5], 7, false), line("", 7, false),
                 line(kProgram[7], 9, true),  // line 8: the first race line
                 line(kProgram[8], 7, false), line("", 7, false),
                 line(" - " + kProgram[10], 7, true),           // the column header, with "Driver"
                 line(kProgram[11], 9, true),                   // an entry line
                 line(kProgram[12], 7, false),                  // a past line
                 line(kProgram[13], 10, true)});                // the selections
    // A race line after the first is printed at 7 points and not bold.
    expectLines(job.pages[1], {line(kProgram[15], 7, false)});  // later race lines are plain
    expectLines(job.pages[2], {line("Last line", 7, false)});
    // A good print shows only the opening prompt.
    EXPECT_EQ(prompts(), std::vector<std::string>{"Check Printer ON"});
}

TEST_F(PrintCondensedProgramTest, WithoutACardOnlyAsksToCheckThePrinter) {
    w.CardFileName = "";

    w.PrintCondensedProgram_Click();

    EXPECT_TRUE(printer.jobs().empty());
    EXPECT_EQ(prompts(), std::vector<std::string>{"Check Printer ON"});
}

TEST_F(PrintCondensedProgramTest, APrinterFailureIsReportedAndTheNextPrintWorks) {
    writeProgram(kProgram);
    // The print fails while sending the fifth line, after four lines have printed.
    printer.failAtLine(5);

    w.PrintCondensedProgram_Click();

    EXPECT_EQ(printer.linesPrinted(), 4);
    EXPECT_FALSE(printer.jobs().at(0).ended);
    EXPECT_EQ(prompts(),
              (std::vector<std::string>{"Check Printer ON", "Turn printer 'ON' then click 'OK' "}));

    // The program file is free again for the next try.
    w.PrintCondensedProgram_Click();
    // A second click opens the program again and ends its job, with one more prompt: 3 in all.
    EXPECT_TRUE(printer.jobs().back().ended);
    EXPECT_EQ(prompts().size(), 3u);
}

TEST_F(PrintCondensedProgramTest, ADocumentThatCannotBeSentIsReported) {
    writeProgram(kProgram);
    // Every line prints but ending the document fails, and the same report follows.
    printer.failAtEndDoc();

    w.PrintCondensedProgram_Click();

    EXPECT_EQ(prompts(),
              (std::vector<std::string>{"Check Printer ON", "Turn printer 'ON' then click 'OK' "}));
}

TEST_F(PrintCondensedProgramTest, AMissingProgramFileIsReported) {
    // No program is written, and the print reports that with the same printer prompt.
    w.PrintCondensedProgram_Click();

    EXPECT_EQ(prompts(),
              (std::vector<std::string>{"Check Printer ON", "Turn printer 'ON' then click 'OK' "}));
}

}  // namespace
