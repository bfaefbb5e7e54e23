// The summary report "Todays Results.txt": a header naming the card, one fixed-width line per
// race copied from the summary grid, then the totals and percentage lines; and the count of
// the card's races that paid a superfecta, which Record stores.
//
// The report is written into file 8, which the summary opened for writing. Race lines, the
// footer lines and the separator lines end with an extra carriage return (CR CR LF).

#include <string>

#include "app/Form1.h"
#include "reports/ProgramNumbers.h"
#include "reports/SummaryColumns.h"
#include "vb/Error.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app {

namespace {

constexpr int kReportSlot = 8;
constexpr int kRuleWidth = 173;
constexpr const char* kTitles = "         Selections        Results";
constexpr const char* kColumnHeader =
    "         S1  S2  S3  S4    R1  R2  R3  R4     Win   Place    Show     E1/2     E1-2   "
    "E1/2-3   E1-2-3 E1-2-3-4    T1/2-3  T1/2-3-4    T1-2-3   S1/2-3-4   S1,2/3-4   S1-2-3-4";
// Seven blanks stand in the race field of the footer lines.
constexpr const char* kFooterIndent = "       ";

// How a grid column prints in a race line.
enum class Field {
    Always,            // the text right-aligned (an empty text gives nothing)
    PositiveOrBlanks,  // the text right-aligned when positive, else blanks of the width
    PositiveOrNothing  // the text right-aligned when positive, else nothing (the gap columns)
};

struct ColumnField {
    int width;
    Field field;
    bool programNumber;  // in a race row, a selection or finisher: printed without its
                         // padding, and whenever it holds one ("AE" as well as "5")
};

constexpr ColumnField kFields[] = {
    {7, Field::Always, false},              // 0 the race name
    {4, Field::PositiveOrBlanks, true},     // 1 S1
    {4, Field::PositiveOrBlanks, true},     // 2 S2
    {4, Field::PositiveOrBlanks, true},     // 3 S3
    {4, Field::PositiveOrBlanks, true},     // 4 S4
    {2, Field::Always, false},              // 5 two blanks, always (written as such)
    {4, Field::PositiveOrBlanks, true},     // 6 R1
    {4, Field::PositiveOrBlanks, true},     // 7 R2
    {4, Field::PositiveOrBlanks, true},     // 8 R3
    {4, Field::PositiveOrBlanks, true},     // 9 R4
    {4, Field::PositiveOrNothing, false},   // 10 gap
    {8, Field::PositiveOrBlanks, false},    // 11 Win
    {8, Field::PositiveOrBlanks, false},    // 12 Place
    {8, Field::PositiveOrBlanks, false},    // 13 Show
    {8, Field::PositiveOrNothing, false},   // 14 gap
    {9, Field::PositiveOrBlanks, false},    // 15 E1/2
    {9, Field::PositiveOrBlanks, false},    // 16 E1-2
    {9, Field::PositiveOrBlanks, false},    // 17 E1/2-3
    {9, Field::PositiveOrBlanks, false},    // 18 E1-2-3
    {9, Field::PositiveOrBlanks, false},    // 19 E1-2-3-4
    {9, Field::PositiveOrNothing, false},   // 20 gap
    {10, Field::PositiveOrNothing, false},  // 21 gap
    {10, Field::PositiveOrBlanks, false},   // 22 T1/2-3
    {10, Field::PositiveOrBlanks, false},   // 23 T1/2-3-4
    {10, Field::PositiveOrBlanks, false},   // 24 T1-2-3
    {11, Field::PositiveOrNothing, false},  // 25 gap
    {11, Field::PositiveOrBlanks, false},   // 26 S1/2-3-4
    {11, Field::PositiveOrBlanks, false},   // 27 S2-1/3-4
    {11, Field::PositiveOrBlanks, false},   // 28 S1-2-3-4
};
constexpr int kSeparatorColumn = 5;
constexpr int kLastReportColumn = 28;

std::string rightAligned(const std::string& text, int width) {
    return text.empty() ? std::string() : vb::AlignRight(text, width);
}

// Grid row `row` printed field by field, column 0 to 28. The columns of the selections and
// finishers hold program numbers in a race row, and win counts and rates in the footer rows.
std::string reportFields(const forms::FlexGrid& grid, int row, bool raceRow) {
    std::string line;
    for (int c = 0; c <= kLastReportColumn; ++c) {
        const ColumnField& column = kFields[c];
        if (c == kSeparatorColumn) {
            line += vb::Space(column.width);
            continue;
        }
        const std::string& cell = grid.TextMatrix(row, c);
        const bool programNumber = raceRow && column.programNumber;
        const std::string text = programNumber ? vb::Trim(cell) : cell;
        const bool positive = programNumber ? reports::IsProgramNumber(text) : vb::Val(text) > 0;
        switch (column.field) {
            case Field::Always:
                line += rightAligned(text, column.width);
                break;
            case Field::PositiveOrBlanks:
                line += positive ? vb::AlignRight(text, column.width) : vb::Space(column.width);
                break;
            case Field::PositiveOrNothing:
                if (positive) line += vb::AlignRight(text, column.width);
                break;
        }
    }
    return line;
}

}  // namespace

void Form1::SummaryReport_Write() {
    using vb::skip;
    const forms::FlexGrid& grid = MSFlexGrid1(reports::kSummaryGrid);
    const std::string rule(kRuleWidth, '-');
    auto print = [&](const std::string& line) { skip([&] { files().Print(kReportSlot, line); }); };
    // A line that ends with the extra carriage return.
    auto printCR = [&](const std::string& line) { print(line + "\r"); };

    print("TROTWISE Selections");
    print("Selections and official results of the card, race by race");
    print("S1-S4: the selections; R1-R4: the official order");
    print("Payoffs as recorded from the official results");
    print(Label1.Caption.get() + " " + Label13.Caption.get());
    const std::string date = Label8.Caption;
    print(vb::Mid(date, 5, 2) + "-" + vb::Right(date, 2) + "-" + vb::Left(date, 4));
    print("");
    print(rule);
    print(kTitles);
    print(kColumnHeader);
    print(rule);
    printCR("");

    const int races = SummaryRaceCount();
    for (int r = 1; r <= races; ++r) printCR(reportFields(grid, r, true));
    print(rule);

    if (RaceOffset == 0) {
        printCR(kFooterIndent + reportFields(grid, SummaryTotalsRow(), false));
        print(rule);
        printCR("");
        printCR(kFooterIndent + reportFields(grid, SummaryPercentRow(), false));
        print(rule);
    }
}

void Form1::SummaryReport_CountSuperRaces() {
    SuperRaces = 0;
    const int races = SummaryRaceCount();
    for (I = 1; I <= races; ++I)
        if (vb::Val(Payoff(I, reports::kSlotSuperfecta)) > 0) ++SuperRaces;
}

}  // namespace app
