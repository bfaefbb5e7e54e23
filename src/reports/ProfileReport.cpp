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

// The rows whose empty cells of columns 1 to 5 are written as blanks, so that their figures
// stand under their captions: the rows of the sums (columns 1 to 5 are empty beside their
// labels) and the rate row (its rates are empty when no card was chosen).
constexpr int kFirstLabelRow = 2;
constexpr int kLastLabelRow = 8;
constexpr int kRateRow = 10;
constexpr int kFirstCardRow = 11;

bool padsEmptyCounts(int row) {
    return (row >= kFirstLabelRow && row <= kLastLabelRow) || row == kRateRow;
}

// The label of the rate row, in place of its empty columns 0 and 1.
constexpr const char* kRateLabel = "       Win Pct      ";
constexpr int kLastLabelledColumn = 1;

constexpr const char* kCaptions[] = {"Races",  "S1",       "S2",       "S3",      "S4",
                                     "Win",    "Place",    "Show",     "E1/2",    "E1-2",
                                     "E1/2-3", "E1-2-3",   "E1-2-3-4", "T1/2-3",  "T1/2-3-4",
                                     "T1-2-3", "S1/2-3-4", "S2-1/3-4", "S1-2-3-4"};

// A figure right-aligned in its field. One that fills or overflows the field is written whole,
// and the rest of the line moves right. It gets a blank before it only where it would
// otherwise run into the figure before it: at least one blank stands between two figures,
// never more, so a figure that fills its field after blanks stays under its caption.
void appendField(std::string& line, std::string_view text, long width) {
    if (static_cast<long>(text.size()) < width) {
        line.append(static_cast<std::size_t>(width) - text.size(), ' ');
    } else if (!line.empty() && line.back() != ' ' && text.front() != ' ') {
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
            if (row == kRateRow && col <= kLastLabelledColumn) continue;
            const std::string& text = grid.TextMatrix(row, col);
            if (col == 0) {
                if (!text.empty()) line.append(vb::AlignRight(text, kKeyWidth));
            } else if (col <= 5) {
                if (!text.empty())
                    appendField(line, text, kCountWidth);
                else if (padsEmptyCounts(row))
                    line.append(static_cast<std::size_t>(kCountWidth), ' ');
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
