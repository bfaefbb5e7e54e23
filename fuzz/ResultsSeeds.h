#pragma once
// The starting corpus of the results targets: the results files of the tests' cases
// (tests/samples/results, both layouts: the importers of either layout meet files of the other
// too) and the demo card's results file, its date made the date of the targets' card.

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "SeedsFolder.h"
#include "tools/DemoCard.h"

namespace fuzzresults {

// The results file of each case of the tests, named by its case.
inline std::vector<std::pair<std::string, std::filesystem::path>> sampleResultsFiles() {
    namespace fs = std::filesystem;
    std::vector<std::pair<std::string, fs::path>> files;
    for (const auto& entry : fs::directory_iterator(fs::path(TROTWISE_SAMPLES_DIR) / "results"))
        for (const auto& file : fs::directory_iterator(entry.path()))
            files.emplace_back(entry.path().filename().string(), file.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The demo card's results file, its date made the date of the targets' card.
inline std::string demoResultsOfTheCard() {
    std::string demo = demo::demoResults(demo::demoCard());
    for (std::size_t at = demo.find(demo::kDate); at != std::string::npos;
         at = demo.find(demo::kDate, at))
        demo.replace(at, 8, "20191018");
    for (std::size_t at = demo.find("2024-06-15"); at != std::string::npos;
         at = demo.find("2024-06-15", at))
        demo.replace(at, 10, "2019-10-18");
    return demo;
}

// The bytes with blanks and a TAB after the text of every line, as a page copied from a
// browser or a PDF keeps them.
inline std::string withBlanksAtLineEnds(const std::string& bytes) {
    std::string out;
    for (std::size_t from = 0; from < bytes.size();) {
        const std::size_t end = std::min(bytes.find("\r\n", from), bytes.size());
        out += bytes.substr(from, end - from) + "   \t";
        out += bytes.substr(end, 2);
        from = end + 2;
    }
    return out;
}

// The bytes in small letters, as a page that writes its words so gives them.
inline std::string inSmallLetters(std::string bytes) {
    for (char& c : bytes)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return bytes;
}

// The bytes as a page copied from a browser or turned from a PDF gives them: a non-breaking
// space after every line, a form feed where a page breaks (before race 4's line), a Super Hi-5
// line after the first superfecta and, as the last line, a pick without a winning ticket.
inline std::string asACopiedPage(const std::string& bytes) {
    std::string out;
    for (std::size_t from = 0; from < bytes.size();) {
        const std::size_t end = std::min(bytes.find("\r\n", from), bytes.size());
        std::string line = bytes.substr(from, end - from);
        if (line.starts_with("Race: 4")) line.insert(0, "\f");
        out += line + "\xC2\xA0" + bytes.substr(end, 2);
        if (line.starts_with("$0.20 SUPERFECTA") && out.find("SUPER HI-5") == std::string::npos)
            out += "$0.20 SUPER HI-5 6-3-8-5-1 paid $1,245.60\r\n";
        from = end + 2;
    }
    return out + "$0.20 PICK SIX 5/2/6/1/4/4 NO WINNING TICKETS";
}

// The bytes as a damaged page copied from a browser gives them: every blank a non-breaking space
// (C2 A0), race 4's race line lost, race 2's exacta and trifecta joined in one line by a lost line
// end, and a page's notes: a carryover above the first race, a scratch note that begins like a
// finish header before each race's header.
inline std::string withLostAndJoinedLines(const std::string& bytes) {
    std::string out;
    int race = 0;
    for (std::size_t from = 0; from < bytes.size();) {
        const std::size_t end = std::min(bytes.find("\r\n", from), bytes.size());
        std::string line = bytes.substr(from, end - from);
        std::string lineEnd = bytes.substr(end, 2);
        from = end + 2;
        if (line.starts_with("Race: ")) race = std::stoi(line.substr(6));
        if (line.starts_with("Race: 4 ")) continue;
        if (line.starts_with("PRG")) out += "PGM 7 SCRATCHED - VET\r\n";
        if (race == 2 && line.starts_with("$2.00 EXACTA")) lineEnd.clear();
        if (race == 0 && line.empty()) out += "$0.20 PICK SIX CARRYOVER $12,345\r\n";
        for (char c : line) out += c == ' ' ? std::string("\xC2\xA0") : std::string(1, c);
        out += lineEnd;
    }
    return out;
}

// The bytes as a page copied from a browser's table in Windows-1252 gives them: each finish and
// payoff line indented by a non-breaking space (the byte A0), "paid" written "PAYS" and a note
// after each price, a superfecta's combination in brackets, a conditions line with its purses
// before each header and a table of pools after the last race.
inline std::string asABrowsersTable(const std::string& bytes) {
    std::string out;
    for (std::size_t from = 0; from < bytes.size();) {
        const std::size_t end = std::min(bytes.find("\r\n", from), bytes.size());
        std::string line = bytes.substr(from, end - from);
        const std::string lineEnd = bytes.substr(end, 2);
        from = end + 2;
        if (line.starts_with("PRG"))
            out += "2 YEAR OLD PACE  PURSE  12,500.00  7,500.00  5,000.00\r\n";
        if (line.starts_with("$")) {
            if (const std::size_t paid = line.find(" paid "); paid != std::string::npos)
                line.replace(paid, 6, " PAYS ");
            if (line.starts_with("$0.20 SUPERFECTA ")) {
                line.insert(17, "(");
                line.insert(line.find(" PAYS"), ")");
            }
            line = "\xA0" + line + " (pool $12,345)";
        } else if (!line.empty() && line[0] >= '0' && line[0] <= '9') {
            line = "\xA0" + line;
        }
        out += line + lineEnd;
    }
    return out +
           "RACE  WIN        PLACE       SHOW        EXACTA\r\n"
           "1        12,345.00    6,789.00    3,210.00     45,678.00\r\n";
}

inline int writeSeeds(int argc, char** argv) {
    const fuzzseeds::SeedsFolder folder(argc, argv);
    if (!folder.given()) return fuzzseeds::kUsage;
    for (const auto& [name, file] : sampleResultsFiles())
        std::filesystem::copy_file(file, folder.path() / name,
                                   std::filesystem::copy_options::overwrite_existing);
    folder.write("demo-card", demoResultsOfTheCard());
    folder.write("demo-card-blanks-at-line-ends", withBlanksAtLineEnds(demoResultsOfTheCard()));
    folder.write("demo-card-small-letters", inSmallLetters(demoResultsOfTheCard()));
    folder.write("demo-card-as-a-copied-page", asACopiedPage(demoResultsOfTheCard()));
    folder.write("demo-card-lost-and-joined-lines", withLostAndJoinedLines(demoResultsOfTheCard()));
    folder.write("demo-card-as-a-browsers-table", asABrowsersTable(demoResultsOfTheCard()));
    return 0;
}

}  // namespace fuzzresults
