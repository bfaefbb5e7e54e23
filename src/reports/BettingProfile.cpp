// Profile2, second phase: the money model of the betting profile. A flat stake of 12 per race
// on every bet type of the archive, card by card (newest first, as the working copy HRA.txt
// holds them), in the grid MSFlexGrid3: one row per card from row 11 with what the stake
// returned on each bet type (bold where it beat the card's stake), and above the cards the
// sums, the adjusted returns, the total stake, the net profit and the return on investment of
// each bet type, the winning cards, the card and race counts and the selections' win rates.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "reports/ProfileArchive.h"
#include "vb/Format.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app {

namespace {

constexpr double kStakePerRace = 12;

// The grid's rows.
constexpr int kCaptionRow = 0;
constexpr int kWinAmountRow = 2;
constexpr int kAdjustedRow = 3;
constexpr int kTotalBetRow = 4;
constexpr int kNetProfitRow = 5;
constexpr int kRoiRow = 6;
constexpr int kWinningCardsRow = 8;
constexpr int kCountRow = 9;
constexpr int kRateRow = 10;
constexpr int kFirstCardRow = 11;
// Cells of at least these rows are aligned, whatever the number of cards.
constexpr int kAlignedRows = 1400;

// The bet columns 6-16: each reads a 9-character payoff total from its archive column; the
// card's return is that total times the column's factor (6 divided by the ticket's
// combinations).
struct BetColumn {
    int archiveColumn;
    double factor;
};
constexpr int kFirstBetColumn = 6;
constexpr int kLastBetColumn = 16;
constexpr std::array<BetColumn, 11> kBetColumns = {{{38, 6},
                                                    {47, 6},
                                                    {56, 6},
                                                    {65, 6},
                                                    {74, 3},
                                                    {83, 3},
                                                    {92, 1},
                                                    {101, 0.5},
                                                    {110, 3},
                                                    {119, 1},
                                                    {128, 1}}};

// The superfecta columns 17-19 read 10-character payoff totals (the archive keeps them in the
// order S1/2-3-4, S1-2-3-4, S2-1/3-4); the adjusted return divides the sum, and the stake is
// 12 per race that paid a superfecta.
struct SuperColumn {
    int archiveColumn;
    double divisor;
};
constexpr int kFirstSuperColumn = 17;
constexpr std::array<SuperColumn, 3> kSuperColumns = {{{137, 1}, {157, 2}, {147, 4}}};
constexpr int kSuperRacesColumn = 20;

constexpr std::array<const char*, 20> kCaptions = {
    "",       "Races",    "S1",     "S2",       "S3",       "S4",      "Win",
    "Place",  "Show",     "E1/2",   "E1-2",     "E1/2-3",   "E1-2-3",  "E1-2-3-4",
    "T1/2-3", "T1/2-3-4", "T1-2-3", "S1/2-3-4", "S2-1/3-4", "S1-2-3-4"};

// Column 20 keeps its laid-out width.
constexpr std::array<int, 20> kColumnWidths = {1400, 550, 600, 600,  600,  600, 800,
                                               800,  800, 850, 850,  850,  850, 850,
                                               900,  900, 900, 1000, 1000, 1000};

// A sum as the grid shows it, "#######.00" right-aligned in `width`.
std::string amount(double value, std::string_view pattern, long width) {
    return vb::AlignRight(vb::Format(value, pattern), width);
}

// A running sum is kept as its two-decimal text shows it, so every card adds to the rounded
// sum of the cards before it.
double addToSum(double sum, double value) {
    return vb::Val(vb::Format(sum + value, "#######.00"));
}

// A return on investment or a rate, formatted from its number; empty when nothing was bet.
std::string ratio(double part, double whole) {
    if (whole == 0) return {};
    return vb::Format(part / whole, "###.0%");
}

}  // namespace

void Form1::Profile2_MoneyModel() {
    forms::FlexGrid& grid = MSFlexGrid3;

    // The cards, read back from the working copy.
    std::vector<std::string> cards;
    constexpr int slot = 1;
    files().Close(slot);
    files().Open(paths().workFile(reports::kFilteredArchiveFile), vb::OpenMode::Input, slot);
    while (!files().Eof(slot)) {
        std::string line = files().LineInput(slot);
        if (!reports::isBlankLine(line)) cards.push_back(std::move(line));
    }
    files().Close(slot);
    const int lastRow = kRateRow + static_cast<int>(cards.size());
    if (grid.rows() <= lastRow) grid.Rows = lastRow + 1;

    grid.TextMatrix(kWinAmountRow, 0) = "Win Amount";
    grid.TextMatrix(kAdjustedRow, 0) = "Adjusted Win";
    grid.TextMatrix(kTotalBetRow, 0) = "Total Bet";
    grid.TextMatrix(kNetProfitRow, 0) = "Net Profit";
    grid.TextMatrix(kRoiRow, 0) = "ROI";
    grid.TextMatrix(kWinningCardsRow, 0) = "Winning Cards";

    const int alignedRows = std::max(kAlignedRows, lastRow);
    for (int row = 0; row <= alignedRows; ++row) {
        grid.Row = row;
        for (int col = 0; col <= 19; ++col) {
            grid.Col = col;
            grid.CellAlignment = forms::kFlexAlignRightCenter;
        }
    }
    grid.Col = 0;
    for (int row = 3; row <= 7; ++row) {
        grid.Row = row;
        grid.CellAlignment = forms::kFlexAlignCenterBottom;
    }

    for (int col = 0; col <= 19; ++col)
        grid.ColWidth(col) = kColumnWidths[static_cast<std::size_t>(col)];
    Width = 17300;
    grid.Width = 17100;
    Height = 11200;

    for (int col = 1; col <= 19; ++col)
        grid.TextMatrix(kCaptionRow, col) = kCaptions[static_cast<std::size_t>(col)];
    Frame6.Visible = false;
    grid.Left = 0;

    double allRaces = 0;
    std::array<double, 5> selectionWins{};
    double superRaces = 0;
    std::array<double, kLastBetColumn + 1> sums{};
    std::array<double, 3> superSums{};

    int row = kRateRow;
    for (const std::string& line : cards) {
        superRaces += vb::Val(vb::Right(line, 2));
        ++row;
        grid.TextMatrix(row, 0) = vb::Left(line, 14);
        grid.TextMatrix(row, 1) = vb::Mid(line, 15, 3);
        for (int k = 1; k <= 4; ++k)
            grid.TextMatrix(row, 1 + k) = vb::Mid(line, 18 + 5 * (k - 1), 5);
        const double stake = vb::Val(grid.TextMatrix(row, 1)) * kStakePerRace;

        for (int col = kFirstBetColumn; col <= kLastBetColumn; ++col) {
            const BetColumn& bet = kBetColumns[static_cast<std::size_t>(col - kFirstBetColumn)];
            const std::string field = vb::Mid(line, bet.archiveColumn, 9);
            // A field that holds no number is shown as it stands.
            std::string cell = field;
            if (vb::IsNumeric(field)) cell = vb::Format(vb::CDbl(field) * bet.factor, "######.00");
            cell = vb::Format(cell, "@@@@@@@@@", vb::EmptyAt::Nothing);
            if (vb::Val(cell) > stake) {
                grid.Row = row;
                grid.Col = col;
                grid.CellFontBold = true;
                ++WinningCards[static_cast<std::size_t>(col)];
            }
            grid.TextMatrix(row, col) = cell;
            sums[static_cast<std::size_t>(col)] =
                addToSum(sums[static_cast<std::size_t>(col)], vb::Val(field));
        }
        for (std::size_t k = 0; k < kSuperColumns.size(); ++k) {
            const std::string field = vb::Mid(line, kSuperColumns[k].archiveColumn, 10);
            grid.TextMatrix(row, kFirstSuperColumn + static_cast<int>(k)) =
                vb::Format(field, "######.00");
            superSums[k] = addToSum(superSums[k], vb::Val(field));
        }
        grid.TextMatrix(row, kSuperRacesColumn) = vb::Right(line, 3);

        allRaces += vb::Val(vb::Mid(line, 15, 3));
        for (int k = 1; k <= 4; ++k)
            selectionWins[static_cast<std::size_t>(k)] +=
                vb::Val(vb::Mid(line, 18 + 5 * (k - 1), 5));
    }

    // The summary rows, from the totals of every card (zeros when no card was chosen).
    grid.TextMatrix(kCountRow, 1) = vb::Format(allRaces, "@@@@");
    for (int k = 1; k <= 4; ++k)
        grid.TextMatrix(kCountRow, 1 + k) =
            vb::Format(selectionWins[static_cast<std::size_t>(k)], " @@@@");

    const double totalBet = allRaces * kStakePerRace;
    const std::string totalBetText = amount(totalBet, "#######.00", 10);
    for (int col = kFirstBetColumn; col <= kLastBetColumn; ++col) {
        const double sum = sums[static_cast<std::size_t>(col)];
        const double adjusted =
            sum * kBetColumns[static_cast<std::size_t>(col - kFirstBetColumn)].factor;
        grid.TextMatrix(kWinAmountRow, col) = amount(sum, "#######.00", 10);
        grid.TextMatrix(kAdjustedRow, col) = amount(adjusted, "#######.00", 10);
        grid.TextMatrix(kTotalBetRow, col) = totalBetText;
        grid.TextMatrix(kNetProfitRow, col) = amount(adjusted - totalBet, "#######.00", 10);
        grid.TextMatrix(kWinningCardsRow, col) =
            vb::Str(static_cast<double>(WinningCards[static_cast<std::size_t>(col)]));
    }

    const double superBet = superRaces * kStakePerRace;
    const std::string superBetText = amount(superBet, "#####.00", 8);
    for (std::size_t k = 0; k < kSuperColumns.size(); ++k) {
        const int col = kFirstSuperColumn + static_cast<int>(k);
        const double adjusted = superSums[k] / kSuperColumns[k].divisor;
        grid.TextMatrix(kWinAmountRow, col) = amount(superSums[k], "#######.00", 10);
        grid.TextMatrix(kAdjustedRow, col) = amount(adjusted, "#######.00", 10);
        grid.TextMatrix(kTotalBetRow, col) = superBetText;
        grid.TextMatrix(kNetProfitRow, col) = amount(adjusted - superBet, "#####.00", 8);
    }

    const int cardCount = row - kRateRow;
    grid.TextMatrix(kCountRow, 0) = vb::Str(static_cast<double>(cardCount)) + " Race Cards";
    ProfileLastRow = row;
    grid.Height = 10000;

    // Win rates of the selections and their sum, and the return on investment of every
    // column: formatted from their numbers, empty where nothing was bet.
    double rateSum = 0;
    for (int k = 1; k <= 4; ++k) {
        const double wins = selectionWins[static_cast<std::size_t>(k)];
        grid.TextMatrix(kRateRow, 1 + k) = ratio(wins, allRaces);
        if (allRaces != 0) rateSum += wins / allRaces;
    }
    grid.TextMatrix(kRateRow, 6) = allRaces == 0 ? std::string() : vb::Format(rateSum, "###.0%");
    for (int col = kFirstBetColumn; col <= 19; ++col) {
        const std::string roi = ratio(vb::Val(grid.TextMatrix(kNetProfitRow, col)),
                                      vb::Val(grid.TextMatrix(kTotalBetRow, col)));
        grid.TextMatrix(kRoiRow, col) = roi.empty() ? roi : vb::AlignRight(roi, 6);
    }

    files().Close();
    grid.Visible = true;
}

}  // namespace app
