#pragma once
// What the property test of the results import (ResultsVariantsTest.cpp) shares: the clean
// results file of each kind of card (the layout-A samples, the demo card's results, and files
// generated in the samples' layout for the shapes the samples lack: a coupled entry "1A" written
// "1" in the combinations, an also-eligible entry "AE" that wins or places, dead heats for win
// and for place, accented horse names, a 23-race card), the files made from a clean file by
// changing it (a page's other lines, other words for "paid", indents, non-breaking spaces,
// another encoding, other line ends; a line lost, a line end lost), one window per card kind
// that imports them one after the other, and the judgement of what each import stored and said.
//
// A sound file gives the clean file's tables and messages. A damaged file may lose values, but
// every race holds only its own values (those the clean import gave it, those a generated file
// gives it, the prices of its own payoff lines) or none, and a race whose values differ is named
// by the warning, unless no reading could see the loss: a whole payoff or refund line lost, or a
// line the import passes over lost or joined with an empty line.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/Form1.h"
#include "forms/Dialogs.h"
#include "results/DamagedResults.h"
#include "results/ResultsCard.h"
#include "tools/DemoCard.h"

namespace resultsvariants {

using damagedresults::bytesOf;
using damagedresults::linesOf;
using resultscard::ResultsCard;

// ---- Text ----

inline std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

inline std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = text.find_first_not_of(' ', at);
        if (start == std::string::npos) break;
        const std::size_t end = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

// The characters of a UTF-8 text (a page shows "É" in one column).
inline std::size_t charactersOf(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}
inline std::string leftIn(const std::string& text, std::size_t width) {
    const std::size_t shown = charactersOf(text);
    return shown >= width ? text : text + std::string(width - shown, ' ');
}
inline std::string rightIn(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// A UTF-8 text of Latin-1 characters written in Windows-1252, as a page saved by an older
// program gives it: "É" (C3 89) is the byte C9, a non-breaking space (C2 A0) the byte A0.
inline std::string inWindows1252(const std::string& utf8) {
    std::string out;
    for (std::size_t k = 0; k < utf8.size(); ++k) {
        const unsigned char c = static_cast<unsigned char>(utf8[k]);
        if ((c == 0xC2 || c == 0xC3) && k + 1 < utf8.size()) {
            const unsigned char next = static_cast<unsigned char>(utf8[++k]);
            out += static_cast<char>(((c & 0x03) << 6) | (next & 0x3F));
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// ---- The tables an import fills, race by race ----

enum class Table { SelRes, Payoff, ExoticPayoff, LegWinner, DeadHeatHorse, WinLines, PlaceLines };

struct Slot {
    Table table;
    int index;
};

// The result slots of a race that the import fills: the official first to fourth, the tote
// board (win, place and show prices, exacta, trifecta, superfecta, refunds, the dead heat's
// price), the multi-race payoffs ending in the race, the race's winners as a leg, the horse of
// the dead heat's price, and the counts of win and place lines.
inline const std::vector<Slot>& raceSlots() {
    static const std::vector<Slot> slots = [] {
        std::vector<Slot> all;
        for (int k = 5; k <= 8; ++k) all.push_back({Table::SelRes, k});
        for (int k = 1; k <= 10; ++k) all.push_back({Table::Payoff, k});
        all.push_back({Table::Payoff, 20});
        for (int k = 2; k <= 10; ++k) all.push_back({Table::ExoticPayoff, k});
        for (int k = 1; k <= 6; ++k) all.push_back({Table::LegWinner, k});
        all.push_back({Table::DeadHeatHorse, 0});
        all.push_back({Table::WinLines, 0});
        all.push_back({Table::PlaceLines, 0});
        return all;
    }();
    return slots;
}

// The position of a slot in raceSlots().
inline std::size_t slotAt(Table table, int index = 0) {
    const std::vector<Slot>& slots = raceSlots();
    for (std::size_t k = 0; k < slots.size(); ++k)
        if (slots[k].table == table && slots[k].index == index) return k;
    ADD_FAILURE() << "no such slot";
    return 0;
}

inline bool isCount(const Slot& slot) {
    return slot.table == Table::WinLines || slot.table == Table::PlaceLines;
}

inline std::string slotName(const Slot& slot, int race) {
    const std::string r = std::to_string(race);
    const std::string k = std::to_string(slot.index);
    switch (slot.table) {
        case Table::SelRes:
            return "SelRes(" + r + "," + k + ")";
        case Table::Payoff:
            return "Payoff(" + r + "," + k + ")";
        case Table::ExoticPayoff:
            return "ExoticPayoff(" + r + "," + k + ")";
        case Table::LegWinner:
            return "LegWinner(" + r + "," + k + ")";
        case Table::DeadHeatHorse:
            return "DeadHeatHorse(" + r + ")";
        case Table::WinLines:
            return "WinLineCount(" + r + ")";
        case Table::PlaceLines:
            return "PlaceLineCount(" + r + ")";
    }
    return {};
}

inline std::string valueOf(app::Form1& w, const Slot& slot, int race) {
    switch (slot.table) {
        case Table::SelRes:
            return w.SelRes(race, slot.index);
        case Table::Payoff:
            return w.Payoff(race, slot.index);
        case Table::ExoticPayoff:
            return w.ExoticPayoff(race, slot.index);
        case Table::LegWinner:
            return w.LegWinner(race, slot.index);
        case Table::DeadHeatHorse:
            return w.DeadHeatHorse(race);
        case Table::WinLines:
            return std::to_string(w.WinLineCount(race));
        case Table::PlaceLines:
            return std::to_string(w.PlaceLineCount(race));
    }
    return {};
}

// The values of one race's slots, in the order of raceSlots().
using RaceValues = std::vector<std::string>;

// A message box the import showed.
struct Shown {
    std::string prompt;
    int buttons = 0;
};

// What one import gave: its messages and the values of the card's races 1..RaceCount.
struct Outcome {
    std::vector<Shown> messages;
    std::vector<RaceValues> races;  // races[r - 1]
};

// ---- The card kinds ----

// A finisher's line of a generated file: its program number as the card writes it ("4", "1A",
// "AE"), its horse, and its prices in the WIN, PLACE and SHOW columns ("" for a blank column).
struct FinishLine {
    std::string program;
    std::string name;
    std::array<std::string, 3> prices;
};

// A payoff line of a generated file, "$2.00 EXACTA 4-7 paid $18.20": the price as the page
// writes it, without its "$" ("1,234.50").
struct PayoffLine {
    std::string stake;
    std::string bet;  // "EXACTA", "TRIFECTA", "SUPERFECTA", "DOUBLE", "PICK FOUR"
    std::string combination;
    std::string price;
    std::string afterCombination;  // "(4 correct)" on a pick line
};

struct GeneratedRace {
    std::string label;
    std::vector<FinishLine> finish;  // winner, second, third
    std::vector<PayoffLine> payoffs;
};

// A kind of card and its clean results file.
struct CardKind {
    std::string name;
    std::vector<std::string> labels;
    std::string cardFile = "NFLD_20191018.pmd";
    int tableRaces = 0;
    std::string results;  // the clean file, lines ended by CR LF
    // The races a generated file was made from (none for a sample or the demo card): what its
    // clean import must store.
    std::vector<GeneratedRace> generated;
};

inline std::string finishLineText(const FinishLine& f) {
    std::string line = leftIn(f.program, 3) + leftIn(f.name, 25) + rightIn(f.prices[0], 9) +
                       rightIn(f.prices[1], 9) + rightIn(f.prices[2], 9);
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

inline std::string payoffLineText(const PayoffLine& p) {
    return p.stake + " " + p.bet + " " + p.combination +
           (p.afterCombination.empty() ? "" : " " + p.afterCombination) + " paid $" + p.price;
}

// A results file in the samples' layout: the "Results" header and the date line of the card,
// then each race's block after an empty line.
inline std::string resultsFileOf(const std::vector<GeneratedRace>& races,
                                 const std::string& dateLine) {
    std::vector<std::string> lines = {"Results", dateLine};
    for (const GeneratedRace& race : races) {
        lines.push_back("");
        lines.push_back("Race: " + race.label + "   Pace   1 Mile");
        lines.push_back("PRG HORSE                       WIN    PLACE     SHOW");
        for (const FinishLine& f : race.finish) lines.push_back(finishLineText(f));
        for (const PayoffLine& p : race.payoffs) lines.push_back(payoffLineText(p));
    }
    return bytesOf(lines);
}

// Prices and names drawn from a fixed seed: the same card every run.
class Draw {
  public:
    explicit Draw(unsigned seed) : random_(seed) {}
    std::size_t below(std::size_t count) { return static_cast<std::size_t>(random_() % count); }
    // A price of `lowest` to `highest` cents, in steps of 20 cents: "12.40", "1,234.60".
    std::string price(long lowest, long highest) {
        return priceText(lowest + 20 * static_cast<long>(below(
                                           static_cast<std::size_t>((highest - lowest) / 20 + 1))));
    }
    static std::string priceText(long cents) {
        const std::string units = std::to_string(cents / 100);
        std::string grouped;
        for (std::size_t k = 0; k < units.size(); ++k) {
            if (k > 0 && (units.size() - k) % 3 == 0) grouped += ',';
            grouped += units[k];
        }
        const long rest = cents % 100;
        return grouped + "." + (rest < 10 ? "0" : "") + std::to_string(rest);
    }
    // Names not drawn yet in this race.
    std::string name(std::set<std::string>& taken) {
        static const char* const kNames[] = {
            "SILVER LANE",  "ROYAL DANCER",  "SKY BOLT",      "GOLDEN STAR",  "RIVER CHARM",
            "NIGHT DREAM",  "THUNDER JET",   "BLUE LEGACY",   "LUCKY AFFAIR", "MAJOR TIME",
            "WESTERN HALL", "SWEET MAGIC",   "STORMY RULER",  "ROCKET CHARM", "CRYSTAL LANE",
            "BRIGHT ECHO",  "MOONLIT HILL",  "FAST PROMISE",  "PINE HARBOR",  "QUIET STORM",
            "AMBER SKIES",  "NORTHERN KING", "VELVET BARON Z"};
        for (;;) {
            const std::string name = kNames[below(std::size(kNames))];
            if (taken.insert(name).second) return name;
        }
    }

  private:
    std::mt19937 random_;
};

// A race of four distinct program numbers (the fourth finishes fourth), with drawn names and
// prices, its exacta, trifecta and superfecta. `names` gives the first three names ("" drawn).
inline GeneratedRace plainRace(Draw& draw, const std::string& label,
                               const std::array<std::string, 4>& programs,
                               const std::array<std::string, 3>& names = {}) {
    std::set<std::string> taken(names.begin(), names.end());
    const auto nameOf = [&](std::size_t k) {
        return names[k].empty() ? draw.name(taken) : names[k];
    };
    GeneratedRace race{label, {}, {}};
    race.finish.push_back({programs[0],
                           nameOf(0),
                           {draw.price(1000, 3000), draw.price(500, 900), draw.price(300, 440)}});
    race.finish.push_back(
        {programs[1], nameOf(1), {"", draw.price(400, 800), draw.price(260, 380)}});
    race.finish.push_back({programs[2], nameOf(2), {"", "", draw.price(220, 600)}});
    const std::string two = programs[0] + "-" + programs[1];
    race.payoffs.push_back({"$2.00", "EXACTA", two, draw.price(2000, 9000), ""});
    race.payoffs.push_back(
        {"$1.00", "TRIFECTA", two + "-" + programs[2], draw.price(5000, 90000), ""});
    race.payoffs.push_back({"$0.20", "SUPERFECTA", two + "-" + programs[2] + "-" + programs[3],
                            draw.price(10000, 400000), ""});
    return race;
}

inline const char* const kDateLine = "Northfield Park   Friday 2019-10-18";

inline std::vector<std::string> numberedLabels(int count) {
    std::vector<std::string> labels;
    for (int r = 1; r <= count; ++r) labels.push_back(std::to_string(r));
    return labels;
}

inline CardKind generatedKind(const std::string& name, std::vector<GeneratedRace> races,
                              int tableRaces = 0) {
    CardKind kind;
    kind.name = name;
    for (const GeneratedRace& race : races) kind.labels.push_back(race.label);
    kind.tableRaces = tableRaces;
    kind.results = resultsFileOf(races, kDateLine);
    kind.generated = std::move(races);
    return kind;
}

// A card whose race 2 is won by the coupled entry "1A", which its combinations write as its
// betting interest "1"; "1A" runs third in race 1 and second in race 3 too.
inline CardKind coupledEntryCard() {
    Draw draw(1);
    std::vector<GeneratedRace> races = {plainRace(draw, "1", {"5", "3", "1A", "8"}),
                                        plainRace(draw, "2", {"1A", "4", "9", "6"}),
                                        plainRace(draw, "3", {"7", "1A", "2", "6"})};
    for (GeneratedRace& race : races)
        for (PayoffLine& p : race.payoffs)
            for (std::size_t at = p.combination.find("1A"); at != std::string::npos;
                 at = p.combination.find("1A"))
                p.combination.erase(at + 1, 1);
    return generatedKind("coupled entry 1A", std::move(races));
}

// A card whose race 3 is won by its also-eligible entry "AE".
inline CardKind alsoEligibleWinsCard() {
    Draw draw(2);
    std::vector<GeneratedRace> races = {
        plainRace(draw, "1", {"6", "2", "8", "4"}), plainRace(draw, "2", {"3", "9", "1", "5"}),
        plainRace(draw, "3", {"AE", "2", "5", "7"}), plainRace(draw, "4", {"10", "4", "7", "12"})};
    GeneratedRace& third = races[2];
    third.finish[0] = {"AE", "MIDNIGHT JET", {"9.80", "5.20", "3.60"}};
    third.payoffs[0].price = "38.20";
    third.payoffs[1].price = "55.90";
    return generatedKind("also-eligible wins", std::move(races));
}

// A card whose race 2 has its also-eligible entry "AE" second.
inline CardKind alsoEligiblePlacesCard() {
    Draw draw(3);
    return generatedKind("also-eligible places", {plainRace(draw, "1", {"4", "7", "2", "9"}),
                                                  plainRace(draw, "2", {"6", "AE", "3", "1"}),
                                                  plainRace(draw, "3", {"8", "5", "11", "2"})});
}

// A card with a dead heat for win in race 2: the second finish line has three prices, and the
// exacta and the trifecta each have two lines, in either order of the two winners.
inline CardKind deadHeatForWinCard() {
    Draw draw(4);
    std::vector<GeneratedRace> races = {plainRace(draw, "1", {"3", "8", "5", "1"}),
                                        plainRace(draw, "2", {"4", "7", "2", "9"}),
                                        plainRace(draw, "3", {"6", "10", "1", "2"})};
    GeneratedRace& heat = races[1];
    heat.finish = {{"4", "SKY BOLT", {"6.80", "4.20", "3.00"}},
                   {"7", "RIVER CHARM", {"9.40", "5.60", "3.80"}},
                   {"2", "NIGHT DREAM", {"", "", "4.60"}}};
    heat.payoffs = {{"$2.00", "EXACTA", "4-7", "18.20", ""},
                    {"$2.00", "EXACTA", "7-4", "21.60", ""},
                    {"$1.00", "TRIFECTA", "4-7-2", "60.10", ""},
                    {"$1.00", "TRIFECTA", "7-4-2", "71.30", ""}};
    return generatedKind("dead heat for win", std::move(races));
}

// A card with a dead heat for place in race 2: the third finish line has two prices (place and
// show), and the exacta and the trifecta each have two lines, one for each horse placed.
inline CardKind deadHeatForPlaceCard() {
    Draw draw(5);
    std::vector<GeneratedRace> races = {plainRace(draw, "1", {"2", "9", "4", "6"}),
                                        plainRace(draw, "2", {"5", "3", "8", "1"}),
                                        plainRace(draw, "3", {"11", "7", "3", "5"})};
    GeneratedRace& heat = races[1];
    heat.finish = {{"5", "SILVER LANE", {"12.40", "6.20", "4.00"}},
                   {"3", "ROYAL DANCER", {"", "5.40", "3.80"}},
                   {"8", "GOLDEN STAR", {"", "7.20", "4.40"}}};
    heat.payoffs = {{"$2.00", "EXACTA", "5-3", "47.60", ""},
                    {"$2.00", "EXACTA", "5-8", "52.80", ""},
                    {"$1.00", "TRIFECTA", "5-3-8", "130.40", ""},
                    {"$1.00", "TRIFECTA", "5-8-3", "151.10", ""}};
    return generatedKind("dead heat for place", std::move(races));
}

// A card whose horses have accented names, some of them ending in the accented letter (the
// blank after it then follows a byte of a character, not of ASCII).
inline CardKind accentedNamesCard() {
    Draw draw(6);
    return generatedKind(
        "accented names",
        {plainRace(draw, "1", {"2", "6", "9", "4"}, {"CAFÉ", "BELLE ÉPOQUE", "À LA CARTE"}),
         plainRace(draw, "2", {"10", "3", "1", "7"}, {"RENÉ", "CRÈME BRÛLÉE", "NOËL"}),
         plainRace(draw, "3", {"5", "12", "8", "6"}, {"ÉTÉ INDIEN", "FIANCÉ", "GARÇON"})});
}

// A 23-race card: four program numbers drawn for each race, a daily double ending in race 2 and
// a pick four over races 20 to 23.
inline CardKind twentyThreeRacesCard() {
    Draw draw(23);
    std::vector<GeneratedRace> races;
    for (int r = 1; r <= 23; ++r) {
        std::array<std::string, 4> programs;
        std::set<std::string> taken;
        for (std::string& program : programs) do
                program = std::to_string(1 + draw.below(12));
            while (!taken.insert(program).second);
        races.push_back(plainRace(draw, std::to_string(r), programs));
    }
    const auto winner = [&](int r) {
        return races[static_cast<std::size_t>(r - 1)].finish[0].program;
    };
    races[1].payoffs.push_back(
        {"$2.00", "DOUBLE", winner(1) + "/" + winner(2), draw.price(2000, 20000), ""});
    races[22].payoffs.push_back(
        {"$1.00", "PICK FOUR", winner(20) + "/" + winner(21) + "/" + winner(22) + "/" + winner(23),
         draw.price(50000, 500000), "(4 correct)"});
    return generatedKind("23 races", std::move(races), 23);
}

inline CardKind sampleKind(const std::string& sample, std::vector<std::string> labels) {
    CardKind kind;
    kind.name = sample + " sample";
    kind.labels = std::move(labels);
    kind.results = ResultsCard::caseBytes(sample);
    return kind;
}

// The card kinds, by the name of their test.
struct CardKindMaker {
    const char* testName;
    std::function<CardKind()> make;
};
inline const std::vector<CardKindMaker>& cardKinds() {
    static const std::vector<CardKindMaker> kinds = {
        {"PlainSample",
         [] {
             return sampleKind("layout-a-plain", {"1", "2", "3"});
         }},
        {"DeadHeatsSample",
         [] {
             return sampleKind("layout-a-dead-heats", {"1", "2", "3"});
         }},
        {"LetteredSample",
         [] {
             return sampleKind("layout-a-lettered", {"1A", "2A", "1", "2"});
         }},
        {"MultiRaceSample", [] { return sampleKind("layout-a-multi-race", numberedLabels(5)); }},
        {"OffsetSample",
         [] {
             return sampleKind("layout-a-offset", {"3", "4", "5"});
         }},
        {"RefundsSample",
         [] {
             return sampleKind("layout-a-refunds", {"1", "2", "3"});
         }},
        {"DemoCard",
         [] {
             CardKind kind;
             kind.name = "demo card";
             kind.labels = numberedLabels(10);
             kind.cardFile = "NFLD_20240615.pmd";
             kind.results = demo::demoResults(demo::demoCard());
             return kind;
         }},
        {"CoupledEntryWins", coupledEntryCard},
        {"AlsoEligibleWins", alsoEligibleWinsCard},
        {"AlsoEligiblePlaces", alsoEligiblePlacesCard},
        {"DeadHeatForWin", deadHeatForWinCard},
        {"DeadHeatForPlace", deadHeatForPlaceCard},
        {"AccentedNames", accentedNamesCard},
        {"TwentyThreeRaces", twentyThreeRacesCard},
    };
    return kinds;
}

// What the clean import of a generated file must store, race by race (slot -> value), as the
// tables keep it: program numbers in two characters ("4 ", "1A"), the fourth finisher after a
// blank, finish prices right-aligned in six (race 1's trimmed), exacta to superfecta payoffs
// without their commas, multi-race payoffs as written. The legs' winners are the demo card's
// and the multi-race sample's own tests'.
inline std::vector<std::map<std::size_t, std::string>> expectedOf(
    const std::vector<GeneratedRace>& races) {
    std::vector<std::map<std::size_t, std::string>> expected;
    for (std::size_t r = 0; r < races.size(); ++r) {
        const GeneratedRace& race = races[r];
        std::map<std::size_t, std::string> values;
        for (const Slot& slot : raceSlots())
            if (slot.table != Table::LegWinner) values[slotAt(slot.table, slot.index)] = "";
        const auto program = [](const std::string& p) { return p.size() >= 2 ? p : p + " "; };
        const auto price = [&](const std::string& p) { return r == 0 ? p : rightIn(p, 6); };
        const auto set = [&](Table table, int index, const std::string& value) {
            values[slotAt(table, index)] = value;
        };
        const FinishLine& first = race.finish[0];
        const FinishLine& second = race.finish[1];
        const FinishLine& third = race.finish[2];
        set(Table::SelRes, 5, program(first.program));
        set(Table::SelRes, 6, program(second.program));
        set(Table::SelRes, 7, program(third.program));
        for (int k = 0; k < 3; ++k) set(Table::Payoff, 1 + k, price(first.prices[k]));
        set(Table::WinLines, 0, "1");
        set(Table::PlaceLines, 0, "0");
        if (!second.prices[0].empty()) {
            // A dead heat for win: the second winner's price apart.
            set(Table::WinLines, 0, "2");
            set(Table::Payoff, 20, rightIn(second.prices[0], 6));
            set(Table::DeadHeatHorse, 0, program(second.program));
        } else {
            set(Table::PlaceLines, 0, "1");
        }
        set(Table::Payoff, 4, price(second.prices[1]));
        set(Table::Payoff, 5, price(second.prices[2]));
        if (!third.prices[1].empty()) {
            // A dead heat for place: the second horse placed, its place price apart.
            set(Table::PlaceLines, 0, "2");
            set(Table::Payoff, 20, rightIn(third.prices[1], 6));
            set(Table::DeadHeatHorse, 0, program(third.program));
        }
        set(Table::Payoff, 6, price(third.prices[2]));
        for (const PayoffLine& p : race.payoffs) {
            std::string plain = p.price;
            plain.erase(std::remove(plain.begin(), plain.end(), ','), plain.end());
            if (p.bet == "EXACTA") set(Table::Payoff, 7, plain);
            if (p.bet == "TRIFECTA") set(Table::Payoff, 8, plain);
            if (p.bet == "SUPERFECTA") {
                set(Table::Payoff, 9, plain);
                set(Table::SelRes, 8, " " + p.combination.substr(p.combination.rfind('-') + 1));
            }
            if (p.bet == "DOUBLE") set(Table::ExoticPayoff, 2, p.price);
            if (p.bet == "PICK FOUR") set(Table::ExoticPayoff, 4, p.price);
        }
        expected.push_back(std::move(values));
    }
    return expected;
}

// ---- Where the lines of a clean file stand ----

enum class LineKind {
    ResultsHeader,
    DateLine,
    Empty,
    Race,
    FinishHeader,
    Finisher,
    Payoff,
    Refund,
    Other
};
enum class Bet { None, Exacta, Trifecta, Superfecta, MultiRace };

// A line's kind as a failure names the case.
inline const char* nameOf(LineKind kind) {
    switch (kind) {
        case LineKind::ResultsHeader:
            return "the Results header";
        case LineKind::DateLine:
            return "the date line";
        case LineKind::Empty:
            return "an empty line";
        case LineKind::Race:
            return "a race line";
        case LineKind::FinishHeader:
            return "a PRG line";
        case LineKind::Finisher:
            return "a finish line";
        case LineKind::Payoff:
            return "a payoff line";
        case LineKind::Refund:
            return "a refund line";
        case LineKind::Other:
            return "another line";
    }
    return "";
}

struct LineInfo {
    LineKind kind = LineKind::Other;
    int block = -1;       // the race block the line stands in
    Bet bet = Bet::None;  // a payoff line's bet
    int legs = 0;         // a multi-race bet's legs (0: one the import does not read)
    int refundRace = 0;   // a refund line's race
};

// A race's block: its race line, its finish header and finishers, its payoff lines.
struct Block {
    std::size_t raceLine = 0;
    std::string label;
    int race = 0;  // the card race it names; 0 for a race the card leaves out
    std::size_t header = 0;
    std::size_t finishEnd = 0;  // after its last finisher
    std::size_t end = 0;        // after its last payoff line
};

struct Layout {
    std::vector<std::string> lines;
    std::vector<LineInfo> info;
    std::vector<Block> blocks;
};

inline int raceOfLabel(const std::vector<std::string>& labels, const std::string& label) {
    for (std::size_t k = 0; k < labels.size(); ++k)
        if (labels[k] == label) return static_cast<int>(k) + 1;
    return 0;
}

// The bet of a payoff line, by the word after its stake (and a pick's number of legs).
inline std::pair<Bet, int> betOf(const std::string& line) {
    const std::vector<std::string> words = wordsOf(line);
    if (words.size() < 2) return {Bet::None, 0};
    const std::string& bet = words[1];
    if (bet == "EXACTA" || bet == "EX") return {Bet::Exacta, 0};
    if (bet == "TRIFECTA" || bet == "TR") return {Bet::Trifecta, 0};
    if (bet == "SUPERFECTA" || bet == "SU") return {Bet::Superfecta, 0};
    if (bet == "DOUBLE" || bet == "DD") return {Bet::MultiRace, 2};
    if (bet == "PICK" && words.size() > 2) {
        const std::map<std::string, int> legs = {
            {"THREE", 3}, {"FOUR", 4}, {"FIVE", 5}, {"SIX", 6}, {"TEN", 10}};
        const auto it = legs.find(words[2]);
        return {Bet::MultiRace, it == legs.end() ? 0 : it->second};
    }
    return {Bet::None, 0};
}

// The lines of a clean file (as the samples, the demo card and the generators write them), each
// with its kind, and the races' blocks; `labels` are the card's races.
inline Layout layoutOf(const std::string& bytes, const std::vector<std::string>& labels) {
    Layout layout;
    layout.lines = linesOf(bytes);
    const std::vector<std::string>& lines = layout.lines;
    layout.info.resize(lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        LineInfo& info = layout.info[k];
        const std::string& line = lines[k];
        if (!layout.blocks.empty()) info.block = static_cast<int>(layout.blocks.size()) - 1;
        if (k == 0 && line == "Results") {
            info.kind = LineKind::ResultsHeader;
        } else if (k == 1 && lines[0] == "Results") {
            info.kind = LineKind::DateLine;
        } else if (line.empty()) {
            info.kind = LineKind::Empty;
        } else if (line.starts_with("Race:")) {
            info.kind = LineKind::Race;
            Block block;
            block.raceLine = k;
            block.label = wordsOf(line.substr(5)).front();
            block.race = raceOfLabel(labels, block.label);
            block.header = block.finishEnd = block.end = k + 1;
            layout.blocks.push_back(block);
            info.block = static_cast<int>(layout.blocks.size()) - 1;
        } else if (line.starts_with("PRG") && !layout.blocks.empty()) {
            info.kind = LineKind::FinishHeader;
            layout.blocks.back().header = k;
            layout.blocks.back().finishEnd = layout.blocks.back().end = k + 1;
        } else if (line.starts_with("REFUNDS:")) {
            info.kind = LineKind::Refund;
            info.block = -1;
            info.refundRace = std::stoi(line.substr(line.find(": R") + 3));
        } else if (line.starts_with("$") && !layout.blocks.empty()) {
            info.kind = LineKind::Payoff;
            std::tie(info.bet, info.legs) = betOf(line);
            layout.blocks.back().end = k + 1;
        } else if (!layout.blocks.empty() && layout.blocks.back().finishEnd == k) {
            info.kind = LineKind::Finisher;
            layout.blocks.back().finishEnd = layout.blocks.back().end = k + 1;
        }
    }
    return layout;
}

inline std::string withoutLine(std::vector<std::string> lines, std::size_t at) {
    lines.erase(lines.begin() + static_cast<long>(at));
    return bytesOf(lines);
}

// The line at `at` joined with the next one (its line end lost), `between` them.
inline std::string joinedWithNext(std::vector<std::string> lines, std::size_t at,
                                  const std::string& between) {
    lines[at] += between + lines[at + 1];
    lines.erase(lines.begin() + static_cast<long>(at) + 1);
    return bytesOf(lines);
}

// ---- Payoff lines in other words ----

// Where a payoff line's combination stands among its words: after its stake and its bet's word,
// and after a pick's number of legs.
inline std::size_t combinationWordOf(const std::vector<std::string>& words) {
    return words.size() > 2 && words[1] == "PICK" ? 3 : 2;
}

// The ways a page writes a payoff line that pays (" paid $" in it): the word "paid" in other
// words or left out, a note after the price, the combination in brackets. Each gives the line
// changed, "" where the way does not fit the line.
struct PayoffRewrite {
    const char* name;
    std::function<std::string(const std::string&)> rewrite;
};
inline std::string paidAs(const std::string& line, const std::string& paid) {
    const std::size_t at = line.find(" paid $");
    if (at == std::string::npos) return {};
    return line.substr(0, at) + (paid.empty() ? "" : " " + paid) + line.substr(at + 5);
}
inline const std::vector<PayoffRewrite>& payoffRewrites() {
    const auto paid = [](const char* word) {
        return [word](const std::string& line) { return paidAs(line, word); };
    };
    const auto note = [](const char* text) {
        return [text](const std::string& line) {
            return line.find(" paid $") == std::string::npos ? std::string() : line + text;
        };
    };
    static const std::vector<PayoffRewrite> rewrites = {
        {"paid written PAID", paid("PAID")},
        {"paid written PAYS", paid("PAYS")},
        {"paid written returned", paid("returned")},
        {"paid written =", paid("=")},
        {"paid left out", paid("")},
        {"a pool after the price", note(" (pool $12,345)")},
        {"a pool after the price, apart", note("  Pool $21,345")},
        {"another stake's price after the price", note(" ($1.00 pays $26.75)")},
        {"another stake's payoff after the price", note("  ($0.50 Trifecta paid $26.65)")},
        {"a ticket count after the price", note(" (12 TICKETS)")},
        {"a pool and a carryover after the price", note("  Pool $876.00 Carryover $0.00")},
        {"the combination in brackets",
         [](const std::string& line) {
             if (line.find(" paid $") == std::string::npos) return std::string();
             const std::vector<std::string> words = wordsOf(line);
             const std::size_t at = combinationWordOf(words);
             if (at >= words.size()) return std::string();
             const std::string& combination = words[at];
             const std::size_t where = line.find(" " + combination + " ") + 1;
             return line.substr(0, where) + "(" + combination + ")" +
                    line.substr(where + combination.size());
         }},
    };
    return rewrites;
}

// ---- One window per card kind ----

// A card of the kind, loaded once, that imports file after file: before each import the result
// tables are cleared, and the messages of each import are its own.
class Importer {
  public:
    explicit Importer(const CardKind& kind)
        : card_(kind.labels, kind.cardFile, kind.tableRaces),
          races_(static_cast<int>(kind.labels.size())) {}

    Outcome import(const std::string& bytes) {
        app::Form1& w = card_.window();
        for (int r = 0; r <= w.SelRes.upper(0); ++r)
            for (int k = 5; k <= 8; ++k) w.SelRes(r, k).clear();
        w.Payoff.erase();
        w.ExoticPayoff.erase();
        w.LegWinner.erase();
        w.DeadHeatHorse.erase();
        w.WinLineCount.erase();
        w.PlaceLineCount.erase();
        card_.writeResults(bytes);
        w.AutoRecord_Click();
        Outcome outcome;
        const auto& shown = card_.h.services.dialogs.messages();
        for (std::size_t k = seen_; k < shown.size(); ++k)
            outcome.messages.push_back({shown[k].prompt, shown[k].buttons});
        seen_ = shown.size();
        for (int r = 1; r <= races_; ++r) {
            RaceValues values;
            for (const Slot& slot : raceSlots()) values.push_back(valueOf(w, slot, r));
            outcome.races.push_back(std::move(values));
        }
        return outcome;
    }

    ResultsCard& card() { return card_; }
    std::string fileName() { return card_.resultsFile().string(); }

  private:
    ResultsCard card_;
    int races_;
    std::size_t seen_ = 0;
};

// ---- The judgement ----

inline std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

// A text quoted in a failure: each byte that is not ASCII written "\xC9", so that a report of a
// Windows-1252 file reads the same everywhere.
inline std::string quotedText(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string quoted = "\"";
    for (char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 || byte < 0x20) {
            quoted += "\\x";
            quoted += kHex[byte >> 4];
            quoted += kHex[byte & 0x0F];
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

// The messages of an import in one line: each a warning's or an information's text, the file's
// name left out, its lines joined by " | ".
inline std::string described(const std::vector<Shown>& messages, const std::string& fileName) {
    if (messages.empty()) return "no message";
    std::string text;
    for (const Shown& m : messages) {
        std::string prompt = m.prompt;
        for (std::size_t at = prompt.find(fileName); !fileName.empty() && at != std::string::npos;
             at = prompt.find(fileName))
            prompt.replace(at, fileName.size(), "<file>");
        std::string oneLine;
        for (const std::string& line : splitLines(prompt))
            if (!line.empty()) oneLine += (oneLine.empty() ? "" : " | ") + line;
        if (oneLine.size() > 600) oneLine = oneLine.substr(0, 600) + "...";
        const char* what = m.buttons == forms::kInformation   ? "information: "
                           : m.buttons == forms::kExclamation ? "warning: "
                                                              : "message: ";
        const std::string shown = quotedText(oneLine);
        text += (text.empty() ? "" : "; ") + std::string(what) + shown.substr(1, shown.size() - 2);
    }
    return text;
}

inline std::vector<std::string> promptsOf(const std::vector<Shown>& messages) {
    std::vector<std::string> prompts;
    for (const Shown& m : messages) prompts.push_back(m.prompt);
    return prompts;
}

// "race 2", "races 2 and 3", "races 4, 5 and 6", as the messages list races.
inline std::string racesListed(const std::vector<std::string>& labels) {
    std::string list = labels.size() == 1 ? "race " : "races ";
    for (std::size_t k = 0; k < labels.size(); ++k)
        list += (k == 0 ? "" : k + 1 == labels.size() ? " and " : ", ") + labels[k];
    return list;
}

// Whether a warning names the race labelled `label`: a finding of one of its lines, the races
// the file holds no result for, or a race given more than once.
inline bool namesRace(const std::string& prompt, const std::string& label) {
    const std::string lacks = "The file holds no result for ";
    for (const std::string& line : splitLines(prompt)) {
        if (line.starts_with("Race " + label + ", line ") ||
            line.starts_with("Race " + label + " is given "))
            return true;
        if (!line.starts_with(lacks)) continue;
        std::string list = line.substr(lacks.size());
        if (list.ends_with(".")) list.pop_back();
        list = list.substr(list.find(' ') + 1);  // after "race" or "races"
        for (std::size_t at = list.find(" and "); at != std::string::npos; at = list.find(" and "))
            list.replace(at, 5, ", ");
        for (std::size_t from = 0; from <= list.size();) {
            const std::size_t end = std::min(list.find(", ", from), list.size());
            if (list.substr(from, end - from) == label) return true;
            from = end + 2;
        }
    }
    return false;
}

inline std::string listedShort(const std::vector<std::string>& items, std::size_t most = 8) {
    std::string text;
    for (std::size_t k = 0; k < items.size() && k < most; ++k)
        text += (k == 0 ? "" : ", ") + items[k];
    if (items.size() > most) text += " and " + std::to_string(items.size() - most) + " more";
    return text;
}

// What the imports of a card kind's files are judged by: the clean file's import, what a
// generated file gives (a value the clean import lost counts as kept where a changed file gives
// it), each race's own values, and the races whose multi-race lines fill each race's leg winners.
struct Baseline {
    Outcome clean;
    std::vector<std::map<std::size_t, std::string>> given;  // race - 1 -> slot -> value
    std::vector<std::set<std::string>> own;                 // race - 1 -> its own values
    std::vector<std::set<int>> legOf;  // race - 1 -> the races whose multi-race lines cover it

    // Whether `value` in the slot `slot` of race `race` is the clean file's.
    bool kept(std::size_t race, std::size_t slot, const std::string& value) const {
        if (value == clean.races[race][slot]) return true;
        if (race >= given.size()) return false;
        const auto it = given[race].find(slot);
        return it != given[race].end() && it->second == value;
    }
};

// The prices a payoff line gives: each word of it after a "$", with and without its commas.
inline void addPricesOf(const std::string& line, std::set<std::string>& values) {
    for (const std::string& word : wordsOf(line)) {
        const std::size_t dollar = word.find('$');
        if (dollar == std::string::npos) continue;
        std::string price = word.substr(dollar + 1);
        while (!price.empty() && (price.back() == ')' || price.back() == '.')) price.pop_back();
        values.insert(price);
        price.erase(std::remove(price.begin(), price.end(), ','), price.end());
        values.insert(price);
    }
}

// A race's own values: those the clean import stored for it (blanks at both ends removed, and
// the program numbers of its refunds one by one), those a generated file gives it, and the
// prices of its own payoff lines (a dead heat's first exacta, whose slot the second one takes).
inline Baseline baselineOf(const CardKind& kind, Outcome clean, const Layout& layout) {
    Baseline baseline;
    baseline.clean = std::move(clean);
    if (!kind.generated.empty()) baseline.given = expectedOf(kind.generated);
    const std::vector<Slot>& slots = raceSlots();
    const std::size_t races = baseline.clean.races.size();
    baseline.own.resize(races);
    baseline.legOf.resize(races);
    for (std::size_t r = 0; r < races; ++r) {
        std::set<std::string>& own = baseline.own[r];
        for (std::size_t k = 0; k < slots.size(); ++k) {
            if (isCount(slots[k])) continue;
            const std::string& value = baseline.clean.races[r][k];
            own.insert(trimmed(value));
            for (const std::string& word : wordsOf(value)) own.insert(word);
        }
        if (r < baseline.given.size())
            for (const auto& [slot, value] : baseline.given[r]) own.insert(trimmed(value));
    }
    for (std::size_t k = 0; k < layout.lines.size(); ++k) {
        const LineInfo& info = layout.info[k];
        if (info.kind != LineKind::Payoff) continue;
        const int race = layout.blocks[static_cast<std::size_t>(info.block)].race;
        if (race == 0 || static_cast<std::size_t>(race) > races) continue;
        addPricesOf(layout.lines[k], baseline.own[static_cast<std::size_t>(race) - 1]);
        if (info.bet != Bet::MultiRace) continue;
        for (int leg = race - info.legs + 1; leg <= race; ++leg)
            if (leg >= 1) baseline.legOf[static_cast<std::size_t>(leg) - 1].insert(race);
    }
    return baseline;
}

// The slots of the races that differ from the baseline, "SelRes(2,5) "10" -> """.
inline std::vector<std::string> differencesOf(const Baseline& baseline,
                                              const std::vector<RaceValues>& now) {
    std::vector<std::string> differences;
    const std::vector<Slot>& slots = raceSlots();
    for (std::size_t r = 0; r < baseline.clean.races.size() && r < now.size(); ++r)
        for (std::size_t k = 0; k < slots.size(); ++k)
            if (!baseline.kept(r, k, now[r][k]))
                differences.push_back(slotName(slots[k], static_cast<int>(r) + 1) + " " +
                                      quotedText(baseline.clean.races[r][k]) + " -> " +
                                      quotedText(now[r][k]));
    return differences;
}

// A sound file: the clean file's tables and messages. "" when it gives them, else what differs.
inline std::string soundVerdict(const Baseline& baseline, const Outcome& now,
                                const std::string& fileName) {
    std::string why;
    const std::vector<std::string> differences = differencesOf(baseline, now.races);
    if (!differences.empty()) why = "tables differ: " + listedShort(differences);
    const std::vector<Shown>& expected = baseline.clean.messages;
    if (promptsOf(now.messages) != promptsOf(expected))
        why += (why.empty() ? "" : "; ") + described(now.messages, fileName) +
               (expected.empty() ? "" : " (clean: " + described(expected, fileName) + ")");
    return why;
}

// The clean file: no warning (a sample that lacks a race of its card gives the information),
// and a generated file gives no message and stores what it says.
inline std::string cleanVerdict(const CardKind& kind, const Baseline& baseline,
                                const std::string& fileName) {
    std::string why;
    const Outcome& clean = baseline.clean;
    const bool warned =
        std::any_of(clean.messages.begin(), clean.messages.end(),
                    [](const Shown& m) { return m.buttons != forms::kInformation; });
    if (warned || (!kind.generated.empty() && !clean.messages.empty()))
        why = described(clean.messages, fileName);
    std::vector<std::string> wrong;
    for (std::size_t r = 0; r < baseline.given.size(); ++r)
        for (const auto& [slot, value] : baseline.given[r])
            if (clean.races[r][slot] != value)
                wrong.push_back(slotName(raceSlots()[slot], static_cast<int>(r) + 1) + " is " +
                                quotedText(clean.races[r][slot]) + " where the file gives " +
                                quotedText(value));
    if (!wrong.empty()) why += (why.empty() ? "" : "; ") + listedShort(wrong, 12);
    return why;
}

// A slot that a damaged file may change in silence, as no reading can see why (the payoff line
// of its bet lost whole): it is then empty, or, where another line of the file still fills it
// (the second exacta line of a dead heat, another multi-race bet over the leg), any value of
// its own race.
struct SilentSlot {
    int race;
    std::size_t slot;
    bool filledElsewhere;
};

struct Allowance {
    bool unchanged = false;  // the file's tables and messages stay the clean file's
    std::vector<SilentSlot> silent;
};

// What may change in silence when the line at `k` is lost.
inline Allowance allowanceOfLostLine(const Layout& layout, std::size_t k) {
    Allowance allowance;
    const LineInfo& info = layout.info[k];
    const auto anotherLine = [&](const std::function<bool(const LineInfo&)>& is) {
        for (std::size_t j = 0; j < layout.info.size(); ++j)
            if (j != k && is(layout.info[j])) return true;
        return false;
    };
    switch (info.kind) {
        case LineKind::ResultsHeader:
        case LineKind::DateLine:
        case LineKind::Empty:
            allowance.unchanged = true;
            break;
        case LineKind::Refund:
            allowance.silent.push_back(
                {info.refundRace, slotAt(Table::Payoff, 10), anotherLine([&](const LineInfo& o) {
                     return o.kind == LineKind::Refund && o.refundRace == info.refundRace;
                 })});
            break;
        case LineKind::Payoff: {
            const int race = layout.blocks[static_cast<std::size_t>(info.block)].race;
            if (race == 0) break;
            const bool sameBet = anotherLine([&](const LineInfo& o) {
                return o.kind == LineKind::Payoff && o.block == info.block && o.bet == info.bet &&
                       o.legs == info.legs;
            });
            const auto add = [&](int r, Table table, int index, bool elsewhere) {
                allowance.silent.push_back({r, slotAt(table, index), elsewhere});
            };
            if (info.bet == Bet::Exacta) add(race, Table::Payoff, 7, sameBet);
            if (info.bet == Bet::Trifecta) add(race, Table::Payoff, 8, sameBet);
            if (info.bet == Bet::Superfecta) {
                add(race, Table::Payoff, 9, sameBet);
                add(race, Table::SelRes, 8, sameBet);
            }
            if (info.bet == Bet::MultiRace && info.legs > 0) {
                add(race, Table::ExoticPayoff, info.legs, sameBet);
                for (int leg = race - info.legs + 1; leg <= race; ++leg) {
                    const bool covered = anotherLine([&](const LineInfo& o) {
                        if (o.kind != LineKind::Payoff || o.bet != Bet::MultiRace || o.legs == 0)
                            return false;
                        const int last = layout.blocks[static_cast<std::size_t>(o.block)].race;
                        return last > 0 && leg <= last && leg > last - o.legs;
                    });
                    for (int slot = 1; slot <= 6; ++slot) add(leg, Table::LegWinner, slot, covered);
                }
            }
            break;
        }
        default:
            break;
    }
    return allowance;
}

// What may change in silence when the line at `k` is joined with the next: nothing, and nothing
// at all when one of them is empty.
inline Allowance allowanceOfJoinedLines(const Layout& layout, std::size_t k) {
    Allowance allowance;
    allowance.unchanged = layout.lines[k].empty() || layout.lines[k + 1].empty();
    return allowance;
}

// A damaged file: every race holds only its own values or none; a race whose values differ, but
// for what `allowance` lets change in silence, is named by a warning (a leg's winners are also
// named with the race whose multi-race line gives them). "" when the import keeps to that, else
// what it broke.
inline std::string damagedVerdict(const CardKind& kind, const Baseline& baseline,
                                  const Outcome& now, const Allowance& allowance,
                                  const std::string& fileName) {
    if (allowance.unchanged) return soundVerdict(baseline, now, fileName);
    const std::vector<Slot>& slots = raceSlots();
    std::vector<std::string> broken;
    const Shown* warning = nullptr;
    for (const Shown& m : now.messages)
        if (m.buttons == forms::kExclamation && !warning) warning = &m;
    const auto named = [&](std::size_t r) {
        return warning && namesRace(warning->prompt, kind.labels[r]);
    };
    for (std::size_t r = 0; r < now.races.size(); ++r) {
        const int race = static_cast<int>(r) + 1;
        const std::set<std::string>& own = baseline.own[r];
        std::vector<std::string> foreign;
        std::vector<std::string> unnamed;
        for (std::size_t k = 0; k < slots.size(); ++k) {
            const std::string& value = now.races[r][k];
            if (!isCount(slots[k]) && !own.contains(trimmed(value))) {
                const std::vector<std::string> words = wordsOf(value);
                const bool refundsOwn =
                    slots[k].table == Table::Payoff && slots[k].index == 10 &&
                    std::all_of(words.begin(), words.end(),
                                [&](const std::string& w) { return own.contains(w); });
                if (!refundsOwn) {
                    std::string whose = "of no race";
                    for (std::size_t q = 0; q < baseline.own.size(); ++q)
                        if (q != r && baseline.own[q].contains(trimmed(value))) {
                            whose = "race " + kind.labels[q] + "'s";
                            break;
                        }
                    foreign.push_back(slotName(slots[k], race) + " " + quotedText(value) + " (" +
                                      whose + ")");
                }
            }
            if (baseline.kept(r, k, value)) continue;
            const bool silent = std::any_of(
                allowance.silent.begin(), allowance.silent.end(), [&](const SilentSlot& s) {
                    return s.race == race && s.slot == k && (value.empty() || s.filledElsewhere);
                });
            const bool legNamed =
                slots[k].table == Table::LegWinner &&
                std::any_of(baseline.legOf[r].begin(), baseline.legOf[r].end(),
                            [&](int last) { return named(static_cast<std::size_t>(last) - 1); });
            if (!silent && !legNamed && !named(r))
                unnamed.push_back(slotName(slots[k], race) + " " +
                                  quotedText(baseline.clean.races[r][k]) + " -> " +
                                  quotedText(value));
        }
        const std::string& label = kind.labels[r];
        if (!foreign.empty())
            broken.push_back("race " + label +
                             " holds values not its own: " + listedShort(foreign));
        if (!unnamed.empty())
            broken.push_back("race " + label + " differs (" + listedShort(unnamed) + ") and " +
                             (warning ? "the warning does not name it" : "no warning names it"));
    }
    if (broken.empty()) return {};
    std::string why;
    for (const std::string& b : broken) why += (why.empty() ? "" : "; ") + b;
    return why + "; " + described(now.messages, fileName);
}

// ---- The failures of a card kind, in one report ----

class Failures {
  public:
    explicit Failures(std::string cardKind) : cardKind_(std::move(cardKind)) {}

    // A variant of the kind `kind` ("page line", "line lost", ...) and of the case `subject`
    // within it (the page line, the way a payoff line is written, the kinds of the lines lost),
    // described by `variant` (where, which line, its text), judged `verdict` ("" when it passed).
    void check(const std::string& kind, const std::string& subject, const std::string& variant,
               const std::string& verdict) {
        ++tried_;
        if (verdict.empty()) return;
        const auto at = std::find_if(groups_.begin(), groups_.end(), [&](const Group& g) {
            return g.kind == kind && g.subject == subject;
        });
        Group& group = at != groups_.end() ? *at : groups_.emplace_back(Group{kind, subject, {}});
        group.failures.push_back(variant + ": " + verdict);
        ++failed_;
    }
    bool empty() const { return failed_ == 0; }

    // The failures: how many of each kind and in how many cases, then about 40 of them, the
    // first of each case before the second of any, then how many more.
    std::string report() const {
        std::vector<std::string> kinds;
        std::map<std::string, std::pair<std::size_t, std::size_t>> counts;  // failures, cases
        for (const Group& g : groups_) {
            if (!counts.contains(g.kind)) kinds.push_back(g.kind);
            counts[g.kind].first += g.failures.size();
            ++counts[g.kind].second;
        }
        std::string text = cardKind_ + ": " + std::to_string(failed_) + " of " +
                           std::to_string(tried_) + " variants fail (";
        for (std::size_t k = 0; k < kinds.size(); ++k)
            text += (k == 0 ? "" : ", ") + kinds[k] + ": " +
                    std::to_string(counts[kinds[k]].first) + " in " +
                    std::to_string(counts[kinds[k]].second) +
                    (counts[kinds[k]].second == 1 ? " case" : " cases");
        text += ")\n";
        std::size_t listed = 0;
        for (std::size_t round = 0; listed < kListed && listed < failed_; ++round)
            for (const Group& g : groups_)
                if (round < g.failures.size() && listed < kListed) {
                    text += "  [" + g.kind + "] " + g.failures[round] + "\n";
                    ++listed;
                }
        if (failed_ > listed) text += "  ... and " + std::to_string(failed_ - listed) + " more.\n";
        return text;
    }

  private:
    struct Group {
        std::string kind;
        std::string subject;
        std::vector<std::string> failures;
    };
    static constexpr std::size_t kListed = 40;
    std::string cardKind_;
    std::size_t tried_ = 0;
    std::size_t failed_ = 0;
    std::vector<Group> groups_;
};

}  // namespace resultsvariants
