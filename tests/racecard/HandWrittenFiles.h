#pragma once
// Race-card files and past-line archives written line by line in the tests, from the values a
// test states literally: the lines of the entries, races, selections, payoffs and picks it is
// about; every other value is the line an empty slot has (an empty line for a text-or-number
// value, "" for a text, 0 for an integer). Used as the expected bytes of a save and as the
// input of a recall.

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace handfile {

// The race values that each entry slot of a race repeats, as file lines: fields 33 to 39
// (post time, purse, class text, today's CR, wagering, track, track information), 43 (gait)
// and 44 (label and distance joined).
using RaceLines = std::array<std::string, 9>;

inline RaceLines noRaceValues() {
    RaceLines lines;
    lines.fill("\"\"");
    return lines;
}

class CardText {
  public:
    // The 44 lines of entry j of race r.
    CardText& entry(int r, int j, std::vector<std::string> lines) {
        entries_[{r, j}] = std::move(lines);
        return *this;
    }
    // The race values written in the race's entry slots that hold no entry.
    CardText& race(int r, RaceLines lines) {
        races_[r] = std::move(lines);
        return *this;
    }
    CardText& selRes(int r, std::vector<std::string> lines) {  // 8 lines
        selRes_[r] = std::move(lines);
        return *this;
    }
    CardText& payoffs(int r, std::vector<std::string> lines) {  // 21 lines
        payoffs_[r] = std::move(lines);
        return *this;
    }
    CardText& picks(int r, std::vector<std::string> lines) {  // 16 lines
        picks_[r] = std::move(lines);
        return *this;
    }

    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (int r = 1; r <= 23; ++r) {
            const auto race = races_.count(r) ? races_.at(r) : noRaceValues();
            for (int j = 1; j <= 12; ++j) {
                if (entries_.count({r, j})) {
                    const auto& given = entries_.at({r, j});
                    out.insert(out.end(), given.begin(), given.end());
                    continue;
                }
                for (int k = 1; k <= 3; ++k) out.push_back("");
                for (int k = 4; k <= 29; ++k) out.push_back("\"\"");
                out.push_back("");
                out.push_back("\"\"");
                out.push_back("\"\"");
                for (int k = 0; k < 7; ++k) out.push_back(race[static_cast<std::size_t>(k)]);
                out.push_back("0");
                out.push_back("0");
                out.push_back("\"\"");
                out.push_back(race[7]);
                out.push_back(race[8]);
            }
        }
        const auto section = [&](const std::map<int, std::vector<std::string>>& given,
                                 std::size_t count) {
            for (int r = 1; r <= 23; ++r) {
                if (given.count(r)) {
                    out.insert(out.end(), given.at(r).begin(), given.at(r).end());
                } else {
                    for (std::size_t k = 0; k < count; ++k) out.push_back("\"\"");
                }
            }
        };
        section(selRes_, 8);
        section(payoffs_, 21);
        section(picks_, 16);
        return out;
    }

  private:
    std::map<std::pair<int, int>, std::vector<std::string>> entries_;
    std::map<int, RaceLines> races_;
    std::map<int, std::vector<std::string>> selRes_, payoffs_, picks_;
};

// An archive file: rows 1 to 2300, columns 1 to 39, each cell a quoted value ("" when the test
// gives none).
class ArchiveText {
  public:
    ArchiveText& cell(int row, int column, std::string value) {
        cells_[{row, column}] = std::move(value);
        return *this;
    }
    // Columns 1.. of a row, in order.
    ArchiveText& row(int row, const std::vector<std::string>& values) {
        for (std::size_t c = 0; c < values.size(); ++c)
            cells_[{row, static_cast<int>(c) + 1}] = values[c];
        return *this;
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        out.reserve(2300 * 39);
        for (int row = 1; row <= 2300; ++row)
            for (int column = 1; column <= 39; ++column) {
                const auto at = cells_.find({row, column});
                out.push_back(at == cells_.end() ? "\"\"" : "\"" + at->second + "\"");
            }
        return out;
    }

  private:
    std::map<std::pair<int, int>, std::string> cells_;
};

// Lines joined with CR LF after each.
inline std::string bytesOf(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace handfile
