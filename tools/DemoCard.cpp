#include "tools/DemoCard.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <system_error>

#include "fixtures/TrackTable.h"
#include "model/Paths.h"

namespace demo {

namespace fs = std::filesystem;

namespace {

struct KnownTrack {
    std::string description;
    std::string size;  // as the track table writes it
    std::string gateWidth;
};

// The tracks the card's past lines can come from, as a track table describes them.
const std::map<std::string, KnownTrack>& knownTracks() {
    static const std::map<std::string, KnownTrack> tracks = {
        {"NFLD", {"Northfield Park, OH", "1/2", "8"}}, {"YR", {"Yonkers Raceway, NY", "1/2", "8"}},
        {"MEA", {"The Meadows, PA", "5/8", "8"}},      {"PCD", {"Pocono Downs, PA", "5/8", "8"}},
        {"DTN", {"Delaware, OH", "1/2", "8"}},         {"M1", {"Meadowlands, NJ", "1.M", "10"}},
        {"HOP", {"Hoosier Park, IN", "7/8", "10"}},
    };
    return tracks;
}

// A size as a past line gives it ("1") in the track table's form ("1.M").
std::string tableSize(const std::string& lineSize) {
    if (lineSize == "1" || lineSize == "1M") return "1.M";
    return lineSize.empty() ? "1/2" : lineSize;
}

// The built-in par of a size: the table's par column holds the same scale.
std::string parOf(const std::string& size) {
    static const std::map<std::string, std::string> pars = {
        {"1.Q", "56"}, {"1.M", "57"}, {"7/8", "58"}, {"3/4", "59"}, {"5/8", "60"}, {"1/2", "61"}};
    auto at = pars.find(size);
    return at == pars.end() ? "61" : at->second;
}

char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerAscii(x) == lowerAscii(y);
           });
}

// Writes `text` to `file` unless it exists; notes which it was.
void writeUnlessThere(const fs::path& file, const std::string& text, WriteReport& report) {
    std::error_code error;
    if (fs::exists(file, error)) {
        report.kept.push_back(file);
        return;
    }
    std::ofstream out(file, std::ios::binary);
    out << text;
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
    report.written.push_back(file);
}

}  // namespace

fixtures::TypicalCard demoShape(unsigned seed) {
    fixtures::TypicalCard shape;
    shape.races = 10;
    shape.entries = 9;
    shape.lines = 10;
    shape.track = kTrack;
    shape.date = kDate;
    shape.drivers = 40;
    shape.trainers = 30;
    shape.seed = seed;
    return shape;
}

fixtures::CardBuilder demoCard(unsigned seed) {
    return fixtures::CardBuilder::typical(demoShape(seed));
}

std::string demoTrackTable(const fixtures::CardBuilder& card) {
    // The card's own track first, then the others in the order the past lines name them.
    std::vector<std::pair<std::string, std::string>> tracks;  // code, size of the lines
    std::set<std::string> seen;
    const auto note = [&](const std::string& code, const std::string& size) {
        if (!code.empty() && seen.insert(code).second) tracks.emplace_back(code, size);
    };
    for (std::size_t r = 0; r < card.races().size(); ++r) note(card.races().value(r, "TRACK"), "");
    for (std::size_t l = 0; l < card.lines().size(); ++l)
        note(card.lines().value(l, "TRACK"), card.lines().value(l, "TRACKSIZE"));

    fixtures::TrackTable table;
    for (const auto& [code, lineSize] : tracks) {
        auto known = knownTracks().find(code);
        const bool isKnown = known != knownTracks().end();
        const std::string size = isKnown ? known->second.size : tableSize(lineSize);
        table.add(fixtures::TrackLine{
            .code = code,
            .description = isKnown ? known->second.description : code + " harness track",
            .size = size,
            .par = parOf(size),
            .gateWidth = isKnown ? known->second.gateWidth : std::string("8"),
        });
    }
    return table.text();
}

std::string demoHandOver() {
    // The downloaded file's name: track code, month and day, a letter, the archive ending.
    const std::string date = kDate;
    return std::string(kTrack).substr(0, 3) + date.substr(4, 4) + "H.ZIP\r\n";
}

std::string demoWebAddress() {
    return "https://www.trackmaster.com/\r\n";
}

namespace {

// One race of the demo results: the program numbers of the first four and their prices. A
// dead heat for win gives the second horse a win price too.
struct DemoRaceResult {
    int first, second, third, fourth;
    const char *win, *place, *show;     // the winner
    const char *win2, *place2, *show2;  // the second (win2 only for a dead heat for win)
    const char* show3;                  // the third
    const char *exacta, *trifecta, *superfecta;
};

const DemoRaceResult kDemoResults[] = {
    {4, 1, 7, 2, "5.60", "3.20", "2.40", "", "4.80", "3.00", "3.60", "$21.40", "$98.60", "$214.38"},
    {2, 6, 9, 3, "12.40", "6.20", "4.00", "", "5.40", "3.80", "2.60", "$61.20", "$245.60",
     "$1,312.44"},
    {7, 3, 5, 1, "3.80", "2.60", "2.20", "", "3.40", "2.60", "4.20", "$11.60", "$52.80", "$97.16"},
    {1, 9, 4, 8, "24.60", "9.80", "5.20", "", "7.00", "4.40", "3.00", "$142.80", "$611.20",
     "$2,450.90"},
    {5, 8, 2, 6, "4.40", "3.00", "2.40", "", "6.20", "4.00", "3.20", "$24.80", "$133.00",
     "$388.52"},
    {4, 7, 2, 9, "6.80", "4.20", "3.00", "9.40", "5.60", "3.80", "4.60", "$38.20", "$176.40",
     "$640.18"},
    {3, 5, 1, 7, "8.20", "4.60", "3.20", "", "3.60", "2.80", "5.00", "$29.40", "$121.80",
     "$455.36"},
    {9, 2, 6, 4, "15.80", "7.40", "4.80", "", "4.20", "3.00", "2.80", "$67.00", "$288.40",
     "$1,104.62"},
    {6, 4, 8, 1, "3.20", "2.40", "2.10", "", "5.80", "3.60", "4.40", "$17.20", "$84.60", "$256.74"},
    {8, 3, 1, 5, "7.60", "4.00", "2.80", "", "3.20", "2.40", "3.40", "$26.60", "$101.20",
     "$392.08"},
};

// The entry's name as the card's entries table gives it.
std::string entryName(const fixtures::CardBuilder& card, int race, int programNo) {
    const fixtures::TableBuilder& entries = card.entries();
    for (std::size_t k = 0; k < entries.size(); ++k)
        if (entries.value(k, "RACE") == std::to_string(race) &&
            entries.value(k, "PROGRAM") == std::to_string(programNo))
            return entries.value(k, "HORSE_NAME");
    return "HORSE " + std::to_string(programNo);
}

std::string leftIn(const std::string& text, std::size_t width) {
    return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

std::string rightIn(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// A finish line: the program number, the name and the prices in the WIN, PLACE and SHOW
// columns (an empty price leaves its column blank).
std::string finishLine(const fixtures::CardBuilder& card, int race, int programNo,
                       const std::string& win, const std::string& place, const std::string& show) {
    std::string line = leftIn(std::to_string(programNo), 3) +
                       leftIn(entryName(card, race, programNo), 25) + rightIn(win, 9) +
                       rightIn(place, 9) + rightIn(show, 9);
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

}  // namespace

std::string demoResults(const fixtures::CardBuilder& card) {
    std::string text = "Results\r\nNorthfield Park   Saturday 2024-06-15\r\n";
    const auto add = [&](const std::string& line) { text += line + "\r\n"; };
    int race = 0;
    for (const DemoRaceResult& r : kDemoResults) {
        ++race;
        const std::string n = std::to_string(race);
        const auto dash = [](int a, int b) { return std::to_string(a) + "-" + std::to_string(b); };
        add("");
        add("Race: " + n + "   Pace   1 Mile");
        add("PRG HORSE                       WIN    PLACE     SHOW");
        add(finishLine(card, race, r.first, r.win, r.place, r.show));
        add(finishLine(card, race, r.second, r.win2, r.place2, r.show2));
        add(finishLine(card, race, r.third, "", "", r.show3));
        add("$2.00 EXACTA " + dash(r.first, r.second) + " paid " + r.exacta);
        add("$1.00 TRIFECTA " + dash(r.first, r.second) + "-" + std::to_string(r.third) + " paid " +
            r.trifecta);
        add("$0.20 SUPERFECTA " + dash(r.first, r.second) + "-" + dash(r.third, r.fourth) +
            " paid " + r.superfecta);
        if (race == 2) add("$2.00 DOUBLE 4/2 paid $38.40");
        if (race == 9) add("$1.00 PICK FOUR 4,7/3/9/6 (4 correct) paid $1,234.50");
    }
    add("REFUNDS: R4         6");
    return text;
}

bool holdsCardTables(const fs::path& tablesFolder) {
    std::error_code error;
    fs::directory_iterator it(tablesFolder, error);
    if (error) return false;
    for (; it != fs::directory_iterator(); it.increment(error)) {
        if (error) break;
        const std::string name = it->path().filename().string();
        for (const std::string& table : fixtures::CardBuilder::tableNames())
            if (sameNoCase(name, table + ".DBF")) return true;
    }
    return false;
}

WriteReport writeDemoCard(const fs::path& root, unsigned seed) {
    const model::Paths paths(root);
    paths.ensureFolders();
    WriteReport report;
    const fixtures::CardBuilder card = demoCard(seed);

    const fs::path tables = paths.cardFolder(model::CardFolder::TrackMasterFiles);
    if (holdsCardTables(tables)) {
        report.kept.push_back(tables);
    } else {
        card.writeTo(tables);
        for (const std::string& name : fixtures::CardBuilder::tableNames())
            report.written.push_back(tables / (name + ".DBF"));
        // The results belong to the demo card: a user's own card gets none.
        writeUnlessThere(
            paths.cardFile(model::CardFolder::Results, std::string(kTrack) + "_" + kDate + ".pmr"),
            demoResults(card), report);
    }
    writeUnlessThere(paths.workFile("TrackEditor.ini"), demoTrackTable(card), report);
    writeUnlessThere(paths.workFile("CrossOver.ini"), demoHandOver(), report);
    writeUnlessThere(paths.workFile("webpage.ini"), demoWebAddress(), report);
    return report;
}

}  // namespace demo
