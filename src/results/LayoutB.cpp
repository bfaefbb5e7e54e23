// The results file in its second layout, the one that spells the month: a "Results" header, a
// date line ("Saturday, October 19, 2019"), and per race a "Race:" line, finish lines that
// begin with "1st", "2nd", "3rd" and "4th" and end with the horse's prices, and payoff lines
// known by a word ("Exacta" or "Perfecta", "Trifecta", "Superfecta", "D/D", "Pick",
// "Refund"). For example:
//
//   Race: 3  Pace  1 Mile
//   1st  5  Silver Lane            12.40    6.20    4.00
//   2nd  3  Royal Dancer                    5.40    3.80
//   3rd  1  Sky Bolt                                2.60
//   4th  8  Night Legacy
//   $2 Exacta 5-3  61.20
//
// A second "1st" line in a race is the second winner of a dead heat for win, a second "2nd"
// line the second horse of a dead heat for place; the counts of both lines tell the summary
// and the tote board of the dead heats. That horse's price goes to the dead-heat slot, and the
// horse is kept beside it (DeadHeatHorse): a "3rd" line after a dead heat for place takes the
// place of the second horse among the finishers, not of the price's owner. The prices are the
// numbers that end a finish line, whatever their width. Every line goes through every test in
// order; results land on the race of the card whose label the race line names.
//
// LayoutB_Import is the run that the recall's re-import (AutoRecord2) and the full import
// (EBET_Click) share; the full import also reads the daily-double legs and the pick lines.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "app/TextFileLines.h"
#include "results/ResultsFile.h"
#include "vb/Error.h"
#include "vb/Format.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app {

namespace {

// "May" counts only with a blank after it.
constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May ",     "June",
    "July",    "August",   "September", "October", "November", "December"};

// The date of a date line holding month `month`: the line's last four characters, the month in
// two digits and the two characters before the line's first "," in two digits. The day is
// left out when the line has no "," after its second character.
std::string dateOf(const std::string& line, int month) {
    std::string day;
    vb::skip([&] {
        const long comma = vb::InStr(line, ",");
        day = vb::Format(vb::Mid(line, comma - 2, 2), "0#");
    });
    return vb::Right(line, 4) + vb::Format(static_cast<double>(month), "0#") + day;
}

// The payoff of an exotic line: its last characters, as many as the length of the whole line
// says; empty when the length gives none.
long exactaWidth(long length) {
    if (length == 18) return 4;
    if (length == 19) return 5;
    if (length == 20) return 6;
    if (length == 21 || length == 22) return 7;
    return 0;
}

long trifectaWidth(long length) {
    if (length <= 24) return 6;
    if (length == 25) return 7;
    if (length == 26 || length == 27) return 8;
    return 0;
}

long superfectaWidth(long length) {
    if (length <= 28) return 7;
    if (length == 29) return 8;
    return 9;
}

void dropLeadingZero(std::string& price) {
    if (!price.empty() && price.front() == '0') price.erase(0, 1);
}

}  // namespace

void Form1::LayoutB_Import(bool fullImport) {
    CardMode = "RX";
    WinLineCount.erase();
    PlaceLineCount.erase();
    DeadHeatHorse.erase();
    TrackFound = "";
    DateFound = "";

    const auto file = results::ResultsFileOf(*this);
    if (!file) return;
    const auto lines = ReadTextFileLines(*file);
    if (!lines) return;

    results::ResultsIdentity identity;
    // Lines before the first race line belong to no race.
    CurrentRace = 0;
    for (const std::string& line : *lines) {
        TextLine = line;
        if (TrackFound == "") identity.header(*this, line);

        for (int m = 1; m <= 12; ++m)
            MonthPos(m) = static_cast<std::int16_t>(
                vb::InStr(line, kMonthNames[static_cast<std::size_t>(m - 1)]));
        if (DateFound == "") {
            for (int m = 1; m <= 12; ++m) {
                if (MonthPos(m) == 0) continue;
                identity.setDate(dateOf(line, m));
                DateFound = "True";
                break;
            }
        }
        if (DateFound == "True" && !identity.date().empty() && !identity.check(*this)) return;

        if (line.find("Race:") != std::string::npos)
            CurrentRace =
                static_cast<std::int16_t>(results::RaceOfResultsText(*this, vb::Mid(line, 7, 3)));

        const int R = CurrentRace;
        const bool onCard = R >= 1;
        // A value of the line's race; nothing while the lines belong to no race of the card.
        const auto store = [&](auto&& statement) {
            if (onCard) vb::skip(statement);
        };

        const std::string kind = vb::Left(line, 3);
        const std::string programNo = vb::Mid(line, 4, 3);
        if (kind == "1st" && onCard && WinLineCount.contains(R)) {
            WinLineCount(R) = static_cast<std::int16_t>(WinLineCount(R) + 1);
            const auto prices = results::TrailingPrices(line, 3);
            if (WinLineCount(R) == 1) {
                SelRes(R, 5) = programNo;
                for (std::size_t k = 0; k < prices.size(); ++k)
                    Payoff(R, static_cast<int>(k) + 1) = prices[k];
                if (fullImport && R == 1) {
                    dropLeadingZero(Payoff(1, 2));
                    dropLeadingZero(Payoff(1, 3));
                }
            } else if (WinLineCount(R) == 2) {
                // The second winner of a dead heat for win.
                SelRes(R, 6) = programNo;
                const int slots[] = {20, 4, 5};
                for (std::size_t k = 0; k < prices.size(); ++k) Payoff(R, slots[k]) = prices[k];
                if (!prices.empty()) DeadHeatHorse(R) = programNo;
            }
        } else if (kind == "2nd" && onCard && PlaceLineCount.contains(R)) {
            PlaceLineCount(R) = static_cast<std::int16_t>(PlaceLineCount(R) + 1);
            const auto prices = results::TrailingPrices(line, 2);
            if (PlaceLineCount(R) == 1) {
                SelRes(R, 6) = programNo;
                for (std::size_t k = 0; k < prices.size(); ++k)
                    Payoff(R, static_cast<int>(k) + 4) = prices[k];
                if (fullImport && R == 1) dropLeadingZero(Payoff(1, 5));
            } else if (PlaceLineCount(R) == 2) {
                // The second horse of a dead heat for place.
                SelRes(R, 7) = programNo;
                const int slots[] = {20, 6};
                for (std::size_t k = 0; k < prices.size(); ++k) Payoff(R, slots[k]) = prices[k];
                if (!prices.empty()) DeadHeatHorse(R) = programNo;
                if (fullImport && R == 1) {
                    dropLeadingZero(Payoff(1, 20));
                    dropLeadingZero(Payoff(1, 6));
                }
            }
        } else if (kind == "3rd") {
            const auto prices = results::TrailingPrices(line, 1);
            store([&] { SelRes(R, 7) = programNo; });
            if (!prices.empty()) store([&] { Payoff(R, 6) = prices[0]; });
            if (fullImport && R == 1) dropLeadingZero(Payoff(1, 6));
        } else if (kind == "4th") {
            store([&] { SelRes(R, 8) = programNo; });
        }

        if (fullImport && onCard) {
            LayoutB_DailyDoubleLegs();
            LayoutB_PickLine();
        }

        // The first payoff word of the line decides its payoff.
        const long length = vb::Len(line);
        if (line.find("Exacta") != std::string::npos ||
            line.find("Perfecta") != std::string::npos) {
            if (const long n = exactaWidth(length))
                store([&] { Payoff(R, 7) = vb::Right(line, n); });
        } else if (line.find("Trifecta") != std::string::npos) {
            if (const long n = trifectaWidth(length))
                store([&] { Payoff(R, 8) = vb::Right(line, n); });
        } else if (line.find("Superfecta") != std::string::npos) {
            store([&] { Payoff(R, 9) = vb::Right(line, superfectaWidth(length)); });
        } else if (line.find("D/D") != std::string::npos) {
            store([&] { Payoff(R, 11) = line; });
        } else if (const long refund = vb::InStr(line, "Refund")) {
            TempCount = static_cast<std::int16_t>(refund);
            store([&] { Payoff(R, 10) = line; });
        }
    }

    ShowRace(1);
}

}  // namespace app
