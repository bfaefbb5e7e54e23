// "Print ": the betting-profile grid as fixed-width text, "Profile Results.txt", opened in the
// text viewer. The report copies grid rows 1 to ProfileLastRow, columns 0 to 19, under a
// header line of the column captions; it adds nothing to the grid. A report that cannot be
// written is named, the earlier report kept whole, and nothing is shown.

#include <string>

#include "app/Form1.h"
#include "reports/ProfileArchive.h"
#include "vb/Error.h"
#include "vb/Text.h"

namespace app {

namespace {

constexpr int kReportSlot = 1;

// The field widths: the card column, the race and selection columns, the bet columns.
constexpr long kKeyWidth = 14;
constexpr long kCountWidth = 6;
constexpr long kAmountWidth = 10;

// The rows whose columns 1 to 5 are empty beside their label: blanks stand in for those five
// fields, so that their figures stand under their captions.
constexpr int kFirstLabelRow = 2;
constexpr int kLastLabelRow = 8;
constexpr int kRateRow = 10;
constexpr int kFirstCardRow = 11;

// The label of the rate row, in place of its empty columns 0 and 1.
constexpr const char* kRateLabel = "       Win Pct      ";

constexpr const char* kCaptions[] = {"Races",  "S1",       "S2",       "S3",      "S4",
                                     "Win",    "Place",    "Show",     "E1/2",    "E1-2",
                                     "E1/2-3", "E1-2-3",   "E1-2-3-4", "T1/2-3",  "T1/2-3-4",
                                     "T1-2-3", "S1/2-3-4", "S2-1/3-4", "S1-2-3-4"};

// A figure right-aligned in its field. One that fills or overflows the field is written whole
// after a blank of its own, so that it never runs into the figure before it: the rest of the
// line moves right instead.
void appendField(std::string& line, std::string_view text, long width) {
    if (static_cast<long>(text.size()) < width) {
        line.append(static_cast<std::size_t>(width) - text.size(), ' ');
    } else if (text.front() != ' ') {
        line.push_back(' ');
    }
    line.append(text);
}

}  // namespace

void Form1::Print2_Click() {
    files().TakeWriteFailures();
    const bool written = vb::skip([&] { Print2_WriteReport(); });
    if (!written) vb::skip([&] { files().Abandon(kReportSlot); });
    vb::skip([&] { files().Close(); });
    if (written) ViewTextFile(paths().workFile(reports::kProfileReportFile));
    ReportUnwrittenFiles();
}

void Form1::Print2_WriteReport() {
    const forms::FlexGrid& grid = MSFlexGrid3;
    files().Close(kReportSlot);
    files().Open(paths().workFile(reports::kProfileReportFile), vb::OpenMode::Output, kReportSlot);

    std::string header(static_cast<std::size_t>(kKeyWidth), ' ');
    for (int col = 1; col <= 19; ++col)
        appendField(header, kCaptions[col - 1], col <= 5 ? kCountWidth : kAmountWidth);
    files().Print(kReportSlot, header);

    std::string line;
    for (int row = 1; row <= ProfileLastRow; ++row) {
        line.clear();
        if (row == kRateRow) {
            files().Print(kReportSlot, "");
            line = kRateLabel;
        }
        if (row == kFirstCardRow) files().Print(kReportSlot, "");
        for (I = 0; I <= 19; ++I) {
            const int col = I;
            const std::string& text = grid.TextMatrix(row, col);
            if (col == 0) {
                if (!text.empty()) line.append(vb::AlignRight(text, kKeyWidth));
            } else if (col == 1 && row >= kFirstLabelRow && row <= kLastLabelRow) {
                line.append(5 * static_cast<std::size_t>(kCountWidth), ' ');
            } else if (col <= 5) {
                if (!text.empty()) appendField(line, text, kCountWidth);
            } else if (text.empty()) {
                line.append(static_cast<std::size_t>(kAmountWidth), ' ');
            } else {
                appendField(line, text, kAmountWidth);
            }
        }
        // Lines built field by field end with an extra carriage return.
        line.push_back('\r');
        files().Print(kReportSlot, line);
    }
    files().Close(kReportSlot);
}

}  // namespace app
