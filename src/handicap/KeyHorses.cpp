// KeyHorses: the card's key-horse sheet (Selections2/<stem>pmr2) for multi-race and
// five-horse bets. For each race whose wagering text names a multi-race bet it lists the key
// horses that the selection sheet chose for every leg (KeyHorse) and what the combination
// costs; for each race that offers a Hi-5 or Pentafecta it lists one ticket per key horse.
// It closes every open file first, then skips its own failing statements.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/Form1.h"
#include "handicap/Sheets.h"
#include "vb/Error.h"
#include "vb/Format.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app {

namespace {

constexpr std::string_view kSheetTitle = "TROTWISE Pick 3-4-5-6 Selections";

// The words that name a multi-race bet, searched in this order; the first found counts.
// "Pk" reads its leg count from the 2 characters after it, "Double" and "DOUBLE" have 2 legs,
// the others read it from the 10 characters after them.
constexpr std::array<std::string_view, 9> kBetWords = {"Pk",     "PICK", "Pick",   "PIC",   "Pic",
                                                       "Single", "Win",  "Double", "DOUBLE"};

// The words that name a five-horse bet, searched in this order.
constexpr std::array<std::string_view, 11> kFiveHorseWords = {
    "Hi-5",    "HI 5",      "HI FIVE",    "Hi Five",    "High 5",    "HIGH 5",
    "High-5)", "HIGH FIVE", "High Five)", "PENTAFECTA", "Pentafecta"};

// Number words that give the legs of a bet whose word is not followed by a number; a later
// match replaces an earlier one, so the largest word present wins.
constexpr std::array<std::pair<std::string_view, int>, 4> kLegWords = {
    {{"THREE", 3}, {"FOUR", 4}, {"FIVE", 5}, {"SIX", 6}}};

// The key horses are held for races up to this one.
constexpr int kLastKeyRace = 25;

}  // namespace

void Form1::KeyHorses() {
    using handicap::kKeyHorseSheetFile;
    keyHorseSheetWritten_ = false;
    files().Close();

    const auto print = [this](auto&& line) {
        vb::skip([&] { files().Print(kKeyHorseSheetFile, line()); });
    };

    const bool opened = vb::skip([&] {
        files().Open(CardViewerFile(model::CardFolder::Selections2, "pmr2"), vb::OpenMode::Output,
                     kKeyHorseSheetFile, vb::Replace::Quick);
    });
    handicap::printSheetHeader(files(), kKeyHorseSheetFile, kSheetTitle,
                               Label1.Caption + " " + Label13.Caption,
                               handicap::monthDayYear(Label8.Caption));

    // The ticket count of the last bet block: none before the first block of the sheet; a bet
    // whose legs give no count keeps the one before.
    std::optional<double> total;

    // The races up to the card's count, at most those whose wagering the model holds (a
    // count at the top of the 16-bit range would never end the loop).
    const int lastRace = std::min<int>(RaceCount, RaceWagering.upper());
    for (I = 1; I <= lastRace; ++I) {
        const int race = I;
        TextLine.clear();
        vb::skip([&] { TextLine = RaceWagering(race); });
        std::string_view word;
        long at = 0;
        for (std::string_view candidate : kBetWords) {
            at = vb::InStr(TextLine, candidate);
            if (at > 0) {
                word = candidate;
                break;
            }
        }
        if (at == 0) continue;

        // The number of legs.
        TempCount = 0;
        if (word == "Double" || word == "DOUBLE") {
            TempCount = 2;
        } else {
            const long width = word == "Pk" ? 2 : 10;
            vb::skip([&] {
                TempCount = vb::CInt(vb::Val(vb::Mid(TextLine, at + vb::Len(word), width)));
            });
            if (TempCount == 0)
                for (const auto& [numberWord, legs] : kLegWords)
                    if (vb::InStr(TextLine, numberWord) > 0)
                        TempCount = static_cast<std::int16_t>(legs);
        }
        const int legs = TempCount;

        print([&] { return std::string(); });
        print([&] {
            return word == "Double" || word == "DOUBLE" ? vb::UCase(word)
                                                        : vb::UCase(word) + vb::CStr(long{legs});
        });

        // One line per leg with its key horses; a leg past the races that hold key horses gets
        // no line, and the bet's ticket count is not worked out.
        for (int leg = race; leg <= race + legs - 1 && leg <= kLastKeyRace; ++leg) {
            print([&] {
                return "Race:   " + vb::Format(vb::CStr(long{leg}), "@@") + ":" +
                       std::string(10, ' ') + KeyHorse(leg, 1) + "  -" + KeyHorse(leg, 2) + "  -" +
                       KeyHorse(leg, 3) + "  -" + KeyHorse(leg, 4);
            });
            for (int k = 1; k <= 4; ++k)
                vb::skip([&] {
                    if (vb::Val(KeyHorse(leg, k)) > 0) ++KeyCount(leg);
                });
        }
        print([] { return "\r"; });
        if (legs >= 2 && legs <= 6)
            vb::skip([&] {
                double tickets = 1;
                for (int leg = race; leg <= race + legs - 1; ++leg) tickets *= KeyCount(leg);
                total = tickets;
            });
        for (int leg = 0; leg <= KeyCount.upper(); ++leg) KeyCount(leg) = 0;
        // The total is written as a number (a blank on each side); none before the first
        // block's total leaves the line ending after "Total Bets: ".
        print([&] { return "Total Bets: " + (total ? vb::PrintNumber(*total) : std::string()); });
        total = 0;
        print([] { return std::string(40, '='); });
        print([] { return "\r"; });
    }

    // Five-horse bets: one ticket per key horse of the race, each key horse in its turn first.
    for (I = 1; I <= lastRace; ++I) {
        const int race = I;
        TextLine.clear();
        vb::skip([&] { TextLine = RaceWagering(race); });
        std::string_view word;
        for (std::string_view candidate : kFiveHorseWords)
            if (vb::InStr(TextLine, candidate) > 0) {
                word = candidate;
                break;
            }
        if (word.empty()) continue;

        print([] { return std::string(); });
        print([&] { return vb::UCase(word); });
        const auto ticket = [&](int a, int b, int c, int d) {
            print([&] {
                return "Race:    " + vb::PrintNumber(race) + ":" + std::string(11, ' ') +
                       SelRes(race, a) + " -" + SelRes(race, b) + " -" + SelRes(race, c) + " -" +
                       SelRes(race, d) + " -" + SelRes(race, 9);
            });
        };
        ticket(1, 2, 3, 4);
        const auto keyed = [&](int slot) {
            return vb::test([&] { return vb::Val(KeyHorse(race, slot)) > 0; });
        };
        if (keyed(2)) ticket(2, 1, 3, 4);
        if (keyed(3)) ticket(3, 1, 2, 4);
        if (keyed(4)) ticket(4, 1, 2, 3);
    }

    // The sheet is complete on disk when the procedure returns.
    const bool closed = vb::skip([&] { files().Close(kKeyHorseSheetFile); });
    keyHorseSheetWritten_ = opened && closed;
}

}  // namespace app
