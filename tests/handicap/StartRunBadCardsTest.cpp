// Cards the Start run handles with a word instead of in silence: a running line of a race the
// model does not hold is skipped (no hang, no overflow); a card of more races than the model
// holds is run after the user is told which races are left out; files that cannot be written
// are listed in one message at the end of the run, and each keeps its earlier contents.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "BadInputCard.h"
#include "fixtures/DbfWriter.h"
#include "support/UnwritableFiles.h"
#include "vb/Text.h"

namespace {

namespace fs = std::filesystem;
using badinput::kHint;

// How often `text` occurs in `in`.
int occurrences(const std::string& in, const std::string& text) {
    int count = 0;
    for (auto at = in.find(text); at != std::string::npos; at = in.find(text, at + 1)) ++count;
    return count;
}

// ---- Running lines of races the model does not hold ----

// The small card with its running lines' TODAYSRACE five characters wide; `bad` gives the
// bad line's TODAYSRACE and where it stands (after the running line of that index, from 0;
// -1 for none).
fixtures::CardBuilder cardWithLine(const std::string& badRace, int after) {
    fixtures::CardBuilder card = badinput::smallCard();
    const fixtures::TableBuilder lines = badinput::widened(card.lines(), "TODAYSRACE", 5);
    fixtures::TableBuilder withBad(lines.name(), lines.fields());
    const auto copyOf = [&](std::size_t r) {
        fixtures::Values values;
        for (const auto& field : lines.fields()) values[field.name] = lines.value(r, field.name);
        return values;
    };
    if (after == -1 && !badRace.empty()) {
        fixtures::Values bad = copyOf(0);
        bad["TODAYSRACE"] = badRace;
        withBad.add(bad);
    }
    for (std::size_t r = 0; r < lines.size(); ++r) {
        withBad.add(copyOf(r));
        if (static_cast<int>(r) == after && !badRace.empty()) {
            fixtures::Values bad = copyOf(r);
            bad["TODAYSRACE"] = badRace;
            withBad.add(bad);
        }
    }
    card.lines() = withBad;
    return card;
}

struct BadLineCase {
    std::string name;
    std::string race;  // TODAYSRACE of the bad line
    int after;         // its place: after line `after` (from 0), -1 first
};
void PrintTo(const BadLineCase& c, std::ostream* os) {
    *os << c.name;
}

class LinesOfRacesNotHeld : public ::testing::TestWithParam<BadLineCase> {};

TEST_P(LinesOfRacesNotHeld, AreSkippedAndTheRunWritesWhatTheCardWithoutThemWrites) {
    // The same card without the bad line, run in a root of its own.
    testsupport::WindowHarness clean;
    app::Form1& c = badinput::load(clean, cardWithLine("", 0));
    c.Command1_Click();
    ASSERT_EQ(c.RaceCount, 2);

    testsupport::WindowHarness h;
    app::Form1& w = badinput::load(h, cardWithLine(GetParam().race, GetParam().after));
    ASSERT_NO_THROW(w.Command1_Click());

    EXPECT_EQ(h.services.dialogs.messagePrompts(), std::vector<std::string>{kHint});
    EXPECT_EQ(w.Command1.Caption.get(), "Select Race");
    EXPECT_EQ(w.RaceCount, 2);
    EXPECT_EQ(w.RaceOffset, 0);
    EXPECT_EQ(w.RaceLabel(2), "2");
    EXPECT_EQ(w.RaceLabel(3), "");
    EXPECT_EQ(badinput::filesWritten(h.paths), badinput::filesWritten(clean.paths));
    for (int race = 1; race <= 2; ++race)
        for (int entry = 1; entry <= 3; ++entry)
            EXPECT_EQ(w.PowerRating(race, entry), c.PowerRating(race, entry)) << race << entry;
    // The summary grid is no race's past-line grid.
    EXPECT_EQ(w.MSFlexGrid1(0).TextMatrix(1, 1).get(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LinesOfRacesNotHeld,
    ::testing::Values(BadLineCase{"Last32767", "32767", 17},  // the loop's counter would wrap
                      BadLineCase{"Last99999", "99999", 17},  // too large for a race index
                      BadLineCase{"First32767", "32767", -1},
                      BadLineCase{"First99999", "99999", -1}, BadLineCase{"MiddleRace0", "0", 4},
                      BadLineCase{"MiddleNegative", "-3", 8}, BadLineCase{"LastRace24", "24", 17}),
    [](const auto& info) { return info.param.name; });

// ---- Entry records of no race of the card ----

// A card of two races of eight entries whose records of even posts, or of odd posts (the
// first record among them), name no race of the card (the race "X*", which a number field
// reads as no number, or the race 9 of a card of two): those records and their running lines
// are left out with a word, and the run writes and shows what the card without them does.
TEST(EntriesOfNoRaceOfTheCard, AreLeftOutWithAWordAndGiveNoRowRatingOrPick) {
    const fixtures::CardBuilder card =
        fixtures::CardBuilder::typical({.races = 2, .entries = 8, .lines = 3});
    for (const int parity : {0, 1}) {
        const auto leftOut = [parity](const fixtures::Values& v) {
            return std::stoi(v.at("PP")) % 2 == parity;
        };
        std::set<std::string> leftOutHorses;
        fixtures::CardBuilder without = card;
        without.entries() = badinput::rewritten(card.entries(), [&](fixtures::Values& v) {
            if (leftOut(v)) leftOutHorses.insert(v.at("HN"));
            return !leftOut(v);
        });
        without.lines() = badinput::rewritten(
            card.lines(), [&](fixtures::Values& v) { return !leftOutHorses.contains(v.at("HN")); });
        testsupport::WindowHarness clean;
        app::Form1& c = badinput::load(clean, without);
        c.Command1_Click();
        ASSERT_EQ(clean.services.dialogs.messagePrompts(), std::vector<std::string>{kHint});

        for (const std::string race : {"X*", "9"}) {
            SCOPED_TRACE("posts of parity " + std::to_string(parity) + ", race " + race);
            fixtures::CardBuilder halved = card;
            halved.entries() = badinput::rewritten(card.entries(), [&](fixtures::Values& v) {
                if (leftOut(v)) v["RACE"] = race;
                return true;
            });
            testsupport::WindowHarness h;
            app::Form1& w = badinput::load(h, halved);

            w.Command1_Click();

            EXPECT_EQ(h.services.dialogs.messagePrompts(),
                      (std::vector<std::string>{
                          badinput::leftOutEntriesNotice(
                              h,
                              "8 records whose race (field RACE) is no race of the race table "
                              "RACESHR; the first of them gives the race \"" +
                                  race +
                                  "\". They are left out: none of them gets a row, a rating "
                                  "or a pick."),
                          kHint}));
            EXPECT_EQ(w.RaceCount, 2);
            for (const fs::path& file : badinput::runFiles(h.paths))
                EXPECT_EQ(testsupport::WindowHarness::readFile(file),
                          testsupport::WindowHarness::readFile(clean.paths.root() /
                                                               fs::relative(file, h.paths.root())))
                    << file.filename();
            for (int r = 1; r <= 2; ++r) {
                for (int entry = 0; entry <= 12; ++entry) {
                    EXPECT_EQ(w.HorseName(r, entry), c.HorseName(r, entry)) << r << entry;
                    EXPECT_EQ(w.PowerRating(r, entry), c.PowerRating(r, entry)) << r << entry;
                }
                // The race's past lines, each under its own entry's heading.
                for (int row = 0; row <= 20; ++row)
                    for (int col = 0; col <= 39; ++col)
                        EXPECT_EQ(w.MSFlexGrid1(r).TextMatrix(row, col).get(),
                                  c.MSFlexGrid1(r).TextMatrix(row, col).get())
                            << r << ": " << row << ", " << col;
                // No pick is without its program number.
                for (int pick = 1; pick <= 5; ++pick) {
                    if (vb::Trim(w.PickPower(r, pick)).empty()) continue;
                    EXPECT_NE(vb::Trim(w.SelRes(r, pick == 5 ? 9 : pick)), "") << r << pick;
                }
            }
        }
    }
}

// A last race of first-time starters has no running line, so the rating's race count ends
// before it; its entries are entries of a race the race table holds, which the run stores as
// it stores every race's entries, without a word, and the sheets count the race.
TEST(EntriesOfALastRaceWithoutRunningLines, AreStoredWithoutAWord) {
    fixtures::CardBuilder card = fixtures::CardBuilder::typical({.races = 2, .entries = 3});
    card.race();
    card.entry({{"HORSE_NAME", "FIRST TIMER"}});
    card.entry({{"HORSE_NAME", "SECOND TIMER"}});
    testsupport::WindowHarness h;
    app::Form1& w = badinput::load(h, card);

    w.Command1_Click();

    EXPECT_EQ(h.services.dialogs.messagePrompts(), std::vector<std::string>{kHint});
    EXPECT_EQ(w.RaceCount, 3);
    EXPECT_EQ(w.HorseName(3, 1), "FIRST TIMER");
    EXPECT_EQ(w.HorseName(3, 2), "SECOND TIMER");
}

// ---- More races than the model holds ----

// The races counted as the run numbers them: on a lettered card (1A, 2A, then 1 to 23) the
// running lines number the races 1 to 25, and the 23rd race is labelled 21.
TEST(CardOfMoreRacesThanHeld, IsRunAfterTheUserIsToldWhichRacesAreLeftOut) {
    const fixtures::CardBuilder thirty =
        fixtures::CardBuilder::typical({.races = 30, .entries = 2, .lines = 2});
    const fixtures::CardBuilder letteredTwentyFive =
        badinput::lettered(fixtures::CardBuilder::typical({.races = 25, .entries = 2, .lines = 2}));
    const struct {
        const char* what;
        const fixtures::CardBuilder& card;
        const char* notice;
        const char* lastLabel;  // of race 23
    } cases[] = {
        {"thirty races", thirty, "The card has 30 races; races 24 to 30 are not handicapped.",
         "23"},
        {"twenty-five races, two lettered", letteredTwentyFive,
         "The card has 25 races; races 24 to 25 are not handicapped.", "21"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::WindowHarness h;
        app::Form1& w = badinput::load(h, c.card);

        w.Command1_Click();

        EXPECT_EQ(h.services.dialogs.messagePrompts(), (std::vector<std::string>{c.notice, kHint}));
        EXPECT_EQ(w.Command1.Caption.get(), "Select Race");
        EXPECT_EQ(w.RaceCount, 23);
        EXPECT_EQ(w.RaceLabel(23), c.lastLabel);
        EXPECT_TRUE(w.Command2(23).Visible);
        const std::string sheet = testsupport::WindowHarness::readFile(
            h.paths.cardFile(model::CardFolder::Selections, "NFLD_20191018.pms"));
        EXPECT_EQ(occurrences(sheet, "\r\nRACE: "), 23);
        EXPECT_NE(sheet.find("\r\nRACE: " + std::string(c.lastLabel) + "  POST TIME: "),
                  std::string::npos);
    }
}

TEST(CardOfMoreRacesThanHeld, AFullCardOfTwentyThreeRacesIsRunWithoutAWord) {
    testsupport::WindowHarness h;
    app::Form1& w =
        badinput::load(h, fixtures::CardBuilder::typical({.races = 23, .entries = 2, .lines = 2}));

    w.Command1_Click();

    EXPECT_EQ(h.services.dialogs.messagePrompts(), std::vector<std::string>{kHint});
    EXPECT_EQ(w.RaceCount, 23);
}

// ---- Files that cannot be written ----

struct UnwritableCase {
    std::string name;
    // Makes the case once the window is loaded; returns false when this system cannot make
    // it (a user who may write any folder).
    std::function<bool(const model::Paths& paths)> make;
    // The files that cannot be written, by their paths from the root folder in the order the
    // run writes them, and the reason.
    std::vector<std::string> unwritten;
    std::string reason;
    // Whether the unwritten files keep their earlier text (false when the case takes away
    // their folder).
    bool earlierKept = true;
};
void PrintTo(const UnwritableCase& c, std::ostream* os) {
    *os << c.name;
}

bool readOnly(const fs::path& folder) {
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec,
                    fs::perm_options::replace);
    return ::access(folder.c_str(), W_OK) != 0;
}

class UnwritableFiles : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableFiles, AreListedInOneMessageAtTheEndAndKeepTheirEarlierContents) {
    const UnwritableCase& c = GetParam();
    testsupport::WindowHarness h;
    badinput::plantEarlierFiles(h.paths);
    app::Form1& w = badinput::load(h, badinput::smallCard());
    const bool made = c.make(h.paths);
    // The folders are made writable again for the harness to remove them.
    struct Restore {
        const model::Paths& paths;
        ~Restore() {
            std::error_code ec;
            fs::permissions(paths.root(), fs::perms::owner_all, fs::perm_options::add, ec);
            for (const auto folder : model::kCardFolders)
                fs::permissions(paths.cardFolder(folder), fs::perms::owner_all,
                                fs::perm_options::add, ec);
        }
    } restore{h.paths};
    if (!made) GTEST_SKIP() << "this user may write any folder";

    w.Command1_Click();

    std::vector<fs::path> unwritten;
    std::string list;
    for (const std::string& name : c.unwritten) {
        unwritten.push_back(h.paths.root() / name);
        list += unwritten.back().string() + ": " + c.reason + "\n";
    }
    EXPECT_EQ(h.services.dialogs.messagePrompts(),
              (std::vector<std::string>{kHint,
                                        "These files could not be written; an earlier copy "
                                        "of each stays as it was:\n\n" +
                                            list}));
    EXPECT_EQ(w.Command1.Caption.get(), "Select Race");
    for (const fs::path& file : badinput::runFiles(h.paths)) {
        if (std::find(unwritten.begin(), unwritten.end(), file) == unwritten.end()) {
            EXPECT_FALSE(badinput::holdsEarlierText(file)) << file << " not written";
        } else if (c.earlierKept) {
            EXPECT_TRUE(badinput::holdsEarlierText(file)) << file << " not kept";
        }
    }
    // No temporary file is left beside a sheet.
    for (const auto& entry : fs::recursive_directory_iterator(h.paths.root()))
        EXPECT_EQ(entry.path().filename().string().find(".part-"), std::string::npos)
            << entry.path();
}

// A file size limit stands in for a full disk: a file that grows past it cannot be written.
using testsupport::unwritable::FileSizeLimit;

INSTANTIATE_TEST_SUITE_P(
    Cases, UnwritableFiles,
    ::testing::Values(
        UnwritableCase{"ReadOnlySelections",
                       [](const model::Paths& p) {
                           return readOnly(p.cardFolder(model::CardFolder::Selections));
                       },
                       {"Selections/NFLD_20191018.pms"},
                       "permission denied (the file or its folder is read-only)"},
        UnwritableCase{"ReadOnlyRootWhoseFoldersExist",
                       [](const model::Paths& p) { return readOnly(p.root()); },
                       {"DriverList.txt", "TEST.txt", "Stars.txt"},  // TEST.txt: the trace
                       "permission denied (the file or its folder is read-only)"},
        UnwritableCase{"SelectionsFolderReplacedByAFile",
                       [](const model::Paths& p) {
                           const fs::path folder = p.cardFolder(model::CardFolder::Selections);
                           fs::remove_all(folder);
                           fixtures::writeFileBytes(folder, "a file\r\n");
                           return true;
                       },
                       {"Selections/NFLD_20191018.pms"},
                       "a file stands where one of its folders should be",
                       false},
        UnwritableCase{"ProgramsFolderGone",
                       [](const model::Paths& p) {
                           fs::remove_all(p.cardFolder(model::CardFolder::Programs));
                           return true;
                       },
                       {"Programs/NFLD_20191018.ppp"},
                       "its folder does not exist",
                       false},
        UnwritableCase{"AFolderInPlaceOfTheKeyHorseSheet",
                       [](const model::Paths& p) {
                           const fs::path sheet =
                               p.cardFile(model::CardFolder::Selections2, "NFLD_20191018.pmr2");
                           fs::remove(sheet);
                           fs::create_directory(sheet);
                           return true;
                       },
                       {"Selections2/NFLD_20191018.pmr2"},
                       "a folder of that name is in the way",
                       false}),
    [](const auto& info) { return info.param.name; });

// A full disk: every file the run writes grows past the limit; each keeps its earlier text.
TEST(UnwritableFilesOnAFullDisk, AreAllListedAndKeepTheirEarlierContents) {
    testsupport::WindowHarness h;
    badinput::plantEarlierFiles(h.paths);
    app::Form1& w = badinput::load(h, badinput::smallCard());
    {
        const FileSizeLimit limit(64);
        w.Command1_Click();
    }
    std::string list;
    for (const fs::path& file : badinput::runFiles(h.paths))
        list += file.string() + ": the file is larger than the system allows\n";
    EXPECT_EQ(h.services.dialogs.messagePrompts(),
              (std::vector<std::string>{
                  kHint,
                  "These files could not be written; an earlier copy of each stays as it "
                  "was:\n\n" +
                      list}));
    for (const fs::path& file : badinput::runFiles(h.paths))
        EXPECT_TRUE(badinput::holdsEarlierText(file)) << file;
}

// The entries list, written from its menu item after the run, on a disk that fills up.
TEST(UnwritableFilesOnAFullDisk, TheEntriesListIsNamedAndKeepsItsEarlierContents) {
    testsupport::WindowHarness h;
    app::Form1& w = badinput::load(h, badinput::smallCard());
    w.Command1_Click();
    const fs::path list = h.paths.cardFile(model::CardFolder::Entries, "NFLD_20191018.txt");
    fixtures::writeFileBytes(list, "earlier list\r\n");
    {
        const FileSizeLimit limit(64);
        ASSERT_TRUE(w.Entries.userClick());
    }
    const auto prompts = h.services.dialogs.messagePrompts();
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts[1],
              "These files could not be written; an earlier copy of each stays as it was:\n\n" +
                  list.string() + ": the file is larger than the system allows\n");
    EXPECT_EQ(testsupport::WindowHarness::readFile(list), "earlier list\r\n");
}

}  // namespace
