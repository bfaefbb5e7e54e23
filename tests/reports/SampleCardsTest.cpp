// The sample cards whose entries and running lines number the races otherwise than their race
// table (fixtures/SampleCards.h): a lettered card of ten races (1A, 2A, then 1 to 8) and an
// offset card whose running lines start at race 3. Each is rated, saved, given its results,
// scored and recorded as a user would, and every race of it is on every file: the run says
// nothing but its hint, shows a button and picks for every race, and writes them into the
// selection sheet, the condensed program, the race-card file and the archive line.
//
// The expected texts are worked out by hand from the sample's design: post k of the race at
// table position p rates 60.0 + 2.5 x ((k + p) mod 3), so each race's picks are the posts
// rating 60.0, 62.5 and 65.0, two and a half apart ("$$"; the "SELECTIONS: " line names the
// first two, the third lying more than .75 behind).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "fixtures/DbfWriter.h"
#include "fixtures/SampleCards.h"
#include "support/WindowHarness.h"

namespace {

const std::string kHint =
    "Select the 'PPP' button to view an entry's Past Performance."
    "  To view another race select from the 'Race' buttons at the top of the screen.";

struct SampleCase {
    std::string name;
    fixtures::CardBuilder (*card)();
    int firstPosition;                      // the race table position of race index 1
    std::vector<std::string> labels;        // the race labels, by race index
    std::vector<std::array<int, 3>> picks;  // the posts of picks 1 to 3, by race index
    std::string cardFileName;               // after the run
};
void PrintTo(const SampleCase& c, std::ostream* os) {
    *os << c.name;
}

const SampleCase kCases[] = {
    {"Lettered",
     fixtures::letteredSample,
     1,
     {"1A", "2A", "1", "2", "3", "4", "5", "6", "7", "8"},
     {{{2, 3, 1}},
      {{1, 2, 3}},
      {{3, 1, 2}},
      {{2, 3, 1}},
      {{1, 2, 3}},
      {{3, 1, 2}},
      {{2, 3, 1}},
      {{1, 2, 3}},
      {{3, 1, 2}},
      {{2, 3, 1}}},
     "NFLD_20191018.pmd"},
    {"Offset",
     fixtures::offsetSample,
     3,
     {"3", "4", "5"},
     {{{3, 1, 2}}, {{2, 3, 1}}, {{1, 2, 3}}},
     "NFLD_20191018.pmd2"},
};

const std::array<const char*, 4> kMorningLines = {"", " 2/1", " 5/2", " 3/1"};
const std::array<const char*, 4> kDrivers = {"", "ADAMS, B", "BAKER, C", "CLARK, D"};
const std::array<const char*, 4> kDriverRatings = {"", " .350", " .412", " .000"};
const std::array<const char*, 3> kPowers = {" 60.0", " 62.5", " 65.0"};

// The race at table position p: its post time and purse.
std::string postTime(int p) {
    const int minutes = 5 * p;
    return "7:" + std::string(minutes < 10 ? "0" : "") + std::to_string(minutes);
}
std::string purse(int p) {
    return std::to_string(5000 + 1000 * p);
}

std::string padded(std::string text, std::size_t width) {
    text.resize(std::max(text.size(), width), ' ');
    return text;
}
std::string rightAligned(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}
std::string crlfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The header of the selection sheet and of Stars.txt: the track line is the track code and
// the track table's line from its 11th character.
std::vector<std::string> sheetHeader() {
    const std::string trackLine = fixtures::TrackTable::line(fixtures::sampleTrack());
    return {"TROTWISE Selections - Professional Version",
            "Copyright (c) Trotwise. All rights reserved.",
            "URL: ",
            "email: ",
            "NFLD " + trackLine.substr(10),
            "10-18-2019",
            ""};
}

// The selection sheet of the card: its header, one block per race, the footnote.
std::string selectionSheet(const SampleCase& c) {
    std::vector<std::string> lines = sheetHeader();
    // An empty pick: every field blank in its width, the name empty.
    const std::string blankPick =
        std::string(4 + 2 + 3 + 2 + 7 + 2, ' ') + "  " + std::string(15, ' ') + "  " + "     ";
    for (std::size_t r = 0; r < c.labels.size(); ++r) {
        const int p = c.firstPosition + static_cast<int>(r);
        lines.insert(lines.end(),
                     {"RACE: " + c.labels[r] + "  POST TIME: " + postTime(p) + " P 70   1 Mi",
                      "$" + purse(p) + "  NW2 PARI-MUTUEL RACES LIFETIME.", "EXACTA TRIFECTA",
                      " PN   PP       ML  ENTRY                          DRIVER   UDR     PR      "
                      "Scr Adj*",
                      "$$       "});
        for (std::size_t k = 0; k < 3; ++k) {
            const int post = c.picks[r][k];
            const std::string n = std::to_string(post);
            lines.push_back("   " + n + "    " + n + "  " +
                            rightAligned(kMorningLines[static_cast<std::size_t>(post)], 7) + "  " +
                            padded(fixtures::sampleHorseName(p, post), 20) + "  " +
                            rightAligned(kDrivers[static_cast<std::size_t>(post)], 15) + " " +
                            kDriverRatings[static_cast<std::size_t>(post)] + "  " + kPowers[k]);
        }
        const std::string first = std::to_string(c.picks[r][0]);
        const std::string second = std::to_string(c.picks[r][1]);
        lines.insert(lines.end(), {blankPick, blankPick, "", "",
                                   "SELECTIONS:    " + first + "  -   " + second, ""});
    }
    lines.push_back(
        "*Scr_Adj:  If an entry with a Post Position that is INSIDE the Selection, DEDUCT the "
        "Scr_Adj from the PR.");
    return crlfLines(lines);
}

// The lines of a text that begin with `start`.
std::vector<std::string> linesStartingWith(const std::string& text, const std::string& start) {
    std::vector<std::string> found;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        const std::string line = text.substr(at, end - at);
        if (line.starts_with(start)) found.push_back(line);
        if (end == std::string::npos) break;
        at = end + 2;
    }
    return found;
}

// The card's results file in its first layout: each race's picks finish first to third.
std::string resultsFile(const SampleCase& c) {
    std::string text = "Results\r\nNorthfield Park   Friday 2019-10-18\r\n";
    for (std::size_t r = 0; r < c.labels.size(); ++r) {
        const int p = c.firstPosition + static_cast<int>(r);
        const auto finisher = [&](int k, const char* win, const char* place, const char* show) {
            const int post = c.picks[r][static_cast<std::size_t>(k)];
            std::string line =
                padded(std::to_string(post), 3) + padded(fixtures::sampleHorseName(p, post), 25) +
                rightAligned(win, 9) + rightAligned(place, 9) + rightAligned(show, 9);
            return line.substr(0, line.find_last_not_of(' ') + 1) + "\r\n";
        };
        text += "\r\nRace: " + padded(c.labels[r], 4) + "Pace   1 Mile\r\n" +
                "PRG HORSE                       WIN    PLACE     SHOW\r\n" +
                finisher(0, "4.20", "3.00", "2.40") + finisher(1, "", "3.60", "2.80") +
                finisher(2, "", "", "3.20");
    }
    return text;
}

// The line of the race-card file that holds value `value` (from 1) of entry `entry` of race
// `race`, and the line of SelRes slot `slot` of race `race`.
std::size_t entryValueLine(int race, int entry, int value) {
    return static_cast<std::size_t>(((race - 1) * 12 + (entry - 1)) * 44 + value - 1);
}
std::size_t selResLine(int race, int slot) {
    return static_cast<std::size_t>(23 * 12 * 44 + (race - 1) * 8 + slot - 1);
}
std::vector<std::string> fileLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}
std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

class SampleCards : public ::testing::TestWithParam<SampleCase> {
  protected:
    void SetUp() override {
        GetParam().card().writeTo(h.tablesFolder());
        fixtures::TrackTable tracks;
        tracks.add(fixtures::sampleTrack());
        tracks.writeTo(h.paths.root());
        h.load().Command1_Click();
    }
    app::Form1& w() { return h.window(); }
    int races() const { return static_cast<int>(GetParam().labels.size()); }
    std::string card(model::CardFolder folder, const std::string& extension) {
        return h.readFile(h.paths.cardFile(folder, "NFLD_20191018." + extension));
    }

    testsupport::WindowHarness h;
};

TEST_P(SampleCards, RunWithoutAWordAndShowEveryRaceWithItsPicks) {
    const SampleCase& c = GetParam();
    EXPECT_EQ(h.services.dialogs.messagePrompts(), std::vector<std::string>{kHint});
    EXPECT_EQ(w().CardFileName, c.cardFileName);
    EXPECT_EQ(w().RaceCount, races());
    for (int r = 1; r <= races(); ++r) {
        SCOPED_TRACE("race " + std::to_string(r));
        EXPECT_TRUE(w().Command2(r).Visible.get());
        EXPECT_EQ(w().Command2(r).Caption.get(), c.labels[static_cast<std::size_t>(r - 1)]);
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(
                w().SelRes(r, k),
                "  " +
                    std::to_string(
                        c.picks[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(k - 1)]))
                << "pick " << k;
    }
    EXPECT_FALSE(w().Command2(races() + 1).Visible.get());
}

TEST_P(SampleCards, WriteEveryRaceIntoTheSheets) {
    const SampleCase& c = GetParam();
    EXPECT_EQ(card(model::CardFolder::Selections, "pms"), selectionSheet(c));
    // No race is a star race: none has a gap of 5 between its two best.
    EXPECT_EQ(h.readFile(h.paths.workFile("Stars.txt")), crlfLines(sheetHeader()));

    // The condensed program: each race's heading and selections.
    std::vector<std::string> headings;
    std::vector<std::string> selections;
    for (int r = 1; r <= races(); ++r) {
        const auto& picks = c.picks[static_cast<std::size_t>(r - 1)];
        headings.push_back("RACE " + c.labels[static_cast<std::size_t>(r - 1)] + "  Post Time: " +
                           postTime(c.firstPosition + r - 1) + "   P    CR: 70   1 Mi");
        selections.push_back("Selections:   " + std::to_string(picks[0]) + "-  " +
                             std::to_string(picks[1]) + "-  " + std::to_string(picks[2]) + "-  ");
    }
    const std::string program = card(model::CardFolder::Programs, "ppp");
    EXPECT_EQ(linesStartingWith(program, "RACE "), headings);
    EXPECT_EQ(linesStartingWith(program, "Selections: "), selections);
}

TEST_P(SampleCards, SaveEveryRaceIntoTheRaceCardFile) {
    const SampleCase& c = GetParam();
    w().Save_Click();
    const std::vector<std::string> lines = fileLines(card(model::CardFolder::RaceCards, "pmd"));
    ASSERT_EQ(lines.size(), 13179u);
    for (int r = 1; r <= races(); ++r) {
        SCOPED_TRACE("race " + std::to_string(r));
        const int p = c.firstPosition + r - 1;
        const auto& picks = c.picks[static_cast<std::size_t>(r - 1)];
        for (int post = 1; post <= 3; ++post) {
            std::size_t rank = 0;
            while (picks[rank] != post) ++rank;
            EXPECT_EQ(lines[entryValueLine(r, post, 1)],
                      quoted(padded(fixtures::sampleHorseName(p, post), 30)));
            EXPECT_EQ(lines[entryValueLine(r, post, 3)], quoted("  " + std::to_string(post)));
            EXPECT_EQ(lines[entryValueLine(r, post, 32)], quoted(kPowers[rank]));
        }
        // The race's label joined with its distance, in every entry of the race.
        for (int entry = 1; entry <= 12; ++entry)
            EXPECT_EQ(lines[entryValueLine(r, entry, 44)],
                      quoted(c.labels[static_cast<std::size_t>(r - 1)] + "1"));
        // The selections; those of the race on screen (race 1) as its boxes hold them,
        // without blanks.
        const std::string blanks = r == 1 ? "" : "  ";
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(lines[selResLine(r, k)],
                      quoted(blanks + std::to_string(picks[static_cast<std::size_t>(k - 1)])));
        EXPECT_EQ(lines[selResLine(r, 4)], quoted(blanks));
    }
    // The card has no race after its last: no entry (an entry's name holds nothing) and no
    // label.
    EXPECT_EQ(lines[entryValueLine(races() + 1, 1, 1)], "");
    EXPECT_EQ(lines[entryValueLine(races() + 1, 1, 44)], quoted(""));

    // Recalled in a new window, the card shows every race again.
    app::Form1& recalled = h.load();
    recalled.RecallRaceCard_Click();
    bool picked = false;
    for (int i = 0; i < recalled.File1.ListCount && !picked; ++i)
        if (recalled.File1.List(i) == "NFLD_20191018.pmd") picked = recalled.File1.userClick(i);
    ASSERT_TRUE(picked);
    EXPECT_EQ(recalled.RaceCount, races());
    for (int r = 1; r <= races(); ++r) {
        EXPECT_TRUE(recalled.Command2(r).Visible.get()) << r;
        EXPECT_EQ(recalled.Command2(r).Caption.get(), c.labels[static_cast<std::size_t>(r - 1)]);
        // The top pick as the file keeps it (race 1's without blanks).
        EXPECT_EQ(
            recalled.SelRes(r, 1),
            (r == 1 ? "" : "  ") + std::to_string(c.picks[static_cast<std::size_t>(r - 1)][0]))
            << r;
    }
}

TEST_P(SampleCards, RecordEveryRaceInTheArchive) {
    const SampleCase& c = GetParam();
    fixtures::writeFileBytes(h.paths.cardFile(model::CardFolder::Results, "NFLD_20191018.pmr"),
                             resultsFile(c));
    w().AutoRecord_Click();
    EXPECT_EQ(h.services.dialogs.messagePrompts(), std::vector<std::string>{kHint});
    for (int r = 1; r <= races(); ++r)
        EXPECT_EQ(w().SelRes(r, 5),
                  std::to_string(c.picks[static_cast<std::size_t>(r - 1)][0]) + " ")
            << "race " << r;

    w().SelectionResults_Click();
    ASSERT_TRUE(w().Command8.Enabled.get());
    w().Command8_Click();

    // The key, the race count and the races each of the four selections won: the top pick
    // won every race.
    const std::string n = std::to_string(races());
    const std::string archive = h.readFile(h.paths.workFile("HRA.ini"));
    EXPECT_EQ(archive.substr(0, 37), " NFLD_20191018" + rightAligned(n, 3) + rightAligned(n, 5) +
                                         "    0" + "    0" + "    0");
    EXPECT_EQ(archive.find("\r\n"), archive.size() - 2);  // one line
}

INSTANTIATE_TEST_SUITE_P(Cards, SampleCards, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
