// Profile2, second phase: the money model of the betting profile. A flat stake of 12 per race
// on every bet type of the archive, card by card (newest first, as the working copy HRA.txt
// holds them), in the grid MSFlexGrid3: one row per card from row 11 with what the stake
// returned on each bet type (bold where it beat the card's stake), and above the cards the
// sums, the adjusted returns, the total stake, the net profit and the return on investment of
// each bet type, the winning cards, the card and race counts and the selections' win rates.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Form1.h"
#include "model/WindowSize.h"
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

// Columns first .. first + count - 1 of a line (counted from 1), as far as the line reaches.
std::string_view columns(std::string_view line, std::size_t first, std::size_t count) {
    return first - 1 < line.size() ? line.substr(first - 1, count) : std::string_view();
}

// The archive's payoff totals are the summary's two-decimal texts ("24.60", ".00"). Such a
// text, blanks around it allowed, is taken as whole cents, so that the thousands of cards of
// a large archive are added and multiplied exactly and quickly; any other text (more
// decimals, an exponent, no number at all) takes the general rules of the runtime.
std::optional<std::int64_t> plainCents(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::int64_t cents = 0;
    int digits = 0;
    int decimals = -1;
    for (const char c : text) {
        if (c == '.') {
            if (decimals >= 0) return std::nullopt;
            decimals = 0;
            continue;
        }
        if (c < '0' || c > '9' || ++digits > 13) return std::nullopt;
        if (decimals >= 0 && ++decimals > 2) return std::nullopt;
        cents = cents * 10 + (c - '0');
    }
    if (digits == 0) return std::nullopt;
    for (int d = std::max(decimals, 0); d < 2; ++d) cents *= 10;
    return negative ? -cents : cents;
}

// Cents times a column's factor (6, 3, 1 or 0.5), rounded to the cent a half away from zero
// as the "######.00" pattern rounds.
std::int64_t timesFactor(std::int64_t cents, double factor) {
    const std::int64_t halves = cents * static_cast<std::int64_t>(factor * 2);
    if (halves % 2 == 0) return halves / 2;
    return halves > 0 ? (halves + 1) / 2 : (halves - 1) / 2;
}

// Cents as "######.00" writes the amount: no leading zero, no separators (0 gives ".00").
std::string centsText(std::int64_t cents) {
    std::string text;
    if (cents < 0) text.push_back('-');
    const std::uint64_t amount =
        cents < 0 ? static_cast<std::uint64_t>(-cents) : static_cast<std::uint64_t>(cents);
    if (amount >= 100) text += std::to_string(amount / 100);
    text.push_back('.');
    text.push_back(static_cast<char>('0' + amount % 100 / 10));
    text.push_back(static_cast<char>('0' + amount % 10));
    return text;
}

// A running sum of payoff totals, kept as its two-decimal text shows it, so every card adds
// to the rounded sum of the cards before it.
class RunningSum {
  public:
    void add(std::string_view field) {
        if (const std::optional<std::int64_t> cents = plainCents(field)) {
            cents_ += *cents;
            return;
        }
        const double sum = vb::Val(vb::Format(value() + vb::Val(field), "#######.00"));
        cents_ = std::llround(sum * 100);
    }
    double value() const { return static_cast<double>(cents_) / 100; }

  private:
    std::int64_t cents_ = 0;
};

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
    Width = model::kBettingProfileWindowWidth;
    grid.Width = 17100;
    Height = model::kWindowHeight;

    for (int col = 1; col <= 19; ++col)
        grid.TextMatrix(kCaptionRow, col) = kCaptions[static_cast<std::size_t>(col)];
    Frame6.Visible = false;
    grid.Left = 0;

    double allRaces = 0;
    std::array<double, 5> selectionWins{};
    double superRaces = 0;
    std::array<RunningSum, kLastBetColumn + 1> sums{};
    std::array<RunningSum, 3> superSums{};

    int row = kRateRow;
    for (const std::string& line : cards) {
        superRaces += vb::Val(vb::Right(line, 2));
        ++row;
        grid.TextMatrix(row, 0) = columns(line, 1, 14);
        grid.TextMatrix(row, 1) = columns(line, 15, 3);
        for (int k = 1; k <= 4; ++k)
            grid.TextMatrix(row, 1 + k) = columns(line, 18 + 5 * (k - 1), 5);
        const double stake = vb::Val(columns(line, 15, 3)) * kStakePerRace;

        for (int col = kFirstBetColumn; col <= kLastBetColumn; ++col) {
            const BetColumn& bet = kBetColumns[static_cast<std::size_t>(col - kFirstBetColumn)];
            const std::string_view field = columns(line, bet.archiveColumn, 9);
            std::string cell;
            double value = 0;
            if (const std::optional<std::int64_t> cents = plainCents(field)) {
                const std::int64_t returned = timesFactor(*cents, bet.factor);
                cell = vb::AlignRight(centsText(returned), 9);
                value = static_cast<double>(returned) / 100;
            } else {
                // A field that holds no number is shown as it stands.
                cell = std::string(field);
                if (vb::IsNumeric(field))
                    cell = vb::Format(vb::CDbl(field) * bet.factor, "######.00");
                cell = vb::Format(cell, "@@@@@@@@@", vb::EmptyAt::Nothing);
                value = vb::Val(cell);
            }
            if (value > stake) {
                grid.Row = row;
                grid.Col = col;
                grid.CellFontBold = true;
                ++WinningCards[static_cast<std::size_t>(col)];
            }
            grid.TextMatrix(row, col) = std::move(cell);
            sums[static_cast<std::size_t>(col)].add(field);
        }
        for (std::size_t k = 0; k < kSuperColumns.size(); ++k) {
            const std::string_view field = columns(line, kSuperColumns[k].archiveColumn, 10);
            const std::optional<std::int64_t> cents = plainCents(field);
            grid.TextMatrix(row, kFirstSuperColumn + static_cast<int>(k)) =
                cents ? centsText(*cents) : vb::Format(field, "######.00");
            superSums[k].add(field);
        }
        grid.TextMatrix(row, kSuperRacesColumn) = vb::Right(line, 3);

        allRaces += vb::Val(columns(line, 15, 3));
        for (int k = 1; k <= 4; ++k)
            selectionWins[static_cast<std::size_t>(k)] +=
                vb::Val(columns(line, 18 + 5 * (k - 1), 5));
    }

    // The summary rows, from the totals of every card (zeros when no card was chosen).
    grid.TextMatrix(kCountRow, 1) = vb::Format(allRaces, "@@@@");
    for (int k = 1; k <= 4; ++k)
        grid.TextMatrix(kCountRow, 1 + k) =
            vb::Format(selectionWins[static_cast<std::size_t>(k)], " @@@@");

    const double totalBet = allRaces * kStakePerRace;
    const std::string totalBetText = amount(totalBet, "#######.00", 10);
    for (int col = kFirstBetColumn; col <= kLastBetColumn; ++col) {
        const double sum = sums[static_cast<std::size_t>(col)].value();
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
        const double sum = superSums[k].value();
        const double adjusted = sum / kSuperColumns[k].divisor;
        grid.TextMatrix(kWinAmountRow, col) = amount(sum, "#######.00", 10);
        grid.TextMatrix(kAdjustedRow, col) = amount(adjusted, "#######.00", 10);
        grid.TextMatrix(kTotalBetRow, col) = superBetText;
        grid.TextMatrix(kNetProfitRow, col) = amount(adjusted - superBet, "#####.00", 8);
    }

    const int cardCount = row - kRateRow;
    grid.TextMatrix(kCountRow, 0) = vb::Str(static_cast<double>(cardCount)) + " Race Cards";
    ProfileLastRow = row;
    grid.Height = 10000;

    // Win rates of the selections and their sum, and the return on investment of every
    // column: formatted from their numbers, empty where nothing was bet. The sum adds the
    // rates as they are shown, so that the four printed rates add up to the printed sum.
    double shownRateSum = 0;
    for (int k = 1; k <= 4; ++k) {
        const std::string rate = ratio(selectionWins[static_cast<std::size_t>(k)], allRaces);
        shownRateSum += vb::Val(rate);
        grid.TextMatrix(kRateRow, 1 + k) = rate;
    }
    grid.TextMatrix(kRateRow, 6) =
        allRaces == 0 ? std::string() : vb::Format(shownRateSum / 100, "###.0%");
    for (int col = kFirstBetColumn; col <= 19; ++col) {
        const std::string roi = ratio(vb::Val(grid.TextMatrix(kNetProfitRow, col)),
                                      vb::Val(grid.TextMatrix(kTotalBetRow, col)));
        grid.TextMatrix(kRoiRow, col) = roi.empty() ? roi : vb::AlignRight(roi, 6);
    }

    files().Close();
    BringViewInFront(grid);
    grid.Visible = true;
}

}  // namespace app
