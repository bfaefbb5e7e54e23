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
    }
    writeUnlessThere(paths.workFile("TrackEditor.ini"), demoTrackTable(card), report);
    writeUnlessThere(paths.workFile("CrossOver.ini"), demoHandOver(), report);
    writeUnlessThere(paths.workFile("webpage.ini"), demoWebAddress(), report);
    return report;
}

}  // namespace demo
