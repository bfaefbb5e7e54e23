// Files the card commands cannot write. File > Save and Close Race Card save the race card and
// its past lines together or not at all, and name in one message each file that could not be
// written and why. A scratch, a driver change and a line choice name at their end the files
// they could not write (the refund line, the selection sheet, Stars.txt, the key-horse
// sheet). In every case a file that was not written keeps its earlier contents, and good
// folders give no message at all.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "EditCard.h"
#include "TwoRaceCard.h"
#include "fixtures/CardBuilder.h"
#include "support/UnwritableFiles.h"
#include "support/WindowHarness.h"
#include "vb/Text.h"

namespace {

namespace fs = std::filesystem;
namespace unwritable = testsupport::unwritable;

void put(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// No temporary file is left anywhere under the root.
void expectNoTemporaryFiles(const fs::path& root) {
    for (const auto& entry : fs::recursive_directory_iterator(root))
        EXPECT_EQ(entry.path().filename().string().find(".part-"), std::string::npos)
            << entry.path();
}

// ---- Save and Close Race Card ----

struct SaveCase {
    std::string name;
    // Spoils the folders; the card file and the archive are given.
    std::function<void(const fs::path& card, const fs::path& archive)> make;
    // The files not written, 'c' the card and 'a' the archive, with their reasons.
    std::vector<std::pair<char, std::string>> unwritten;
    bool fullDisk = false;
};
void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveThatFails : public ::testing::TestWithParam<SaveCase> {
  protected:
    void SetUp() override {
        fixtures::CardBuilder::typical({.races = 1, .entries = 2, .lines = 1})
            .writeTo(h.tablesFolder());
        h.load();
        tworace::setUp(h.window());
        put(card, unwritable::earlierText(card));
        put(archive, unwritable::earlierText(archive));
        GetParam().make(card, archive);
    }
    // Runs `command` as the case needs it (on a full disk, or not).
    void run(const std::function<void()>& command) {
        if (GetParam().fullDisk) {
            const unwritable::FileSizeLimit limit(64);
            command();
        } else {
            command();
        }
    }
    std::string expectedMessage() const {
        std::string list;
        for (const auto& [which, reason] : GetParam().unwritten)
            list += (which == 'c' ? card : archive).string() + ": " + reason + "\n";
        return "The race card could not be saved:\n\n" + list +
               "\nThe race card and its past lines saved before are unchanged.";
    }
    // The files keep their earlier contents, where the case left them a place.
    void expectEarlierFilesKept() const {
        for (const fs::path& file : {card, archive}) {
            if (fs::is_regular_file(file)) {
                EXPECT_EQ(h.readFile(file), unwritable::earlierText(file)) << file;
            }
        }
        expectNoTemporaryFiles(h.paths.root());
    }

    testsupport::WindowHarness h;
    fs::path card = h.paths.cardFile(model::CardFolder::RaceCards, "NFLD_20191018.pmd");
    fs::path archive = h.paths.cardFile(model::CardFolder::Archives, "NFLD_20191018.pmx");
};

TEST_P(SaveThatFails, NamesEachFileInOneMessageAndKeepsTheCardSavedBefore) {
    run([&] { ASSERT_TRUE(h.window().Save.userClick()); });
    EXPECT_EQ(h.services.dialogs.messagePrompts(), std::vector<std::string>{expectedMessage()});
    expectEarlierFilesKept();
    EXPECT_FALSE(h.window().SaveItWroteCard);
}

TEST_P(SaveThatFails, LeavesTheCardOnTheScreenWhenItCloses) {
    run([&] { ASSERT_TRUE(h.window().CloseRC.userClick()); });
    EXPECT_EQ(h.services.dialogs.messagePrompts(), std::vector<std::string>{expectedMessage()});
    expectEarlierFilesKept();
    EXPECT_EQ(h.window().CardFileName, "NFLD_20191018.pmd");
    EXPECT_EQ(h.window().MSFlexGrid2(1).TextMatrix(1, 6), "QUA");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveThatFails,
    ::testing::Values(
        SaveCase{"AFolderInPlaceOfTheCard",
                 [](const fs::path& card, const fs::path&) { unwritable::folderInPlaceOf(card); },
                 {{'c', unwritable::kFolderInTheWay}}},
        SaveCase{
            "AFolderInPlaceOfTheArchive",
            [](const fs::path&, const fs::path& archive) { unwritable::folderInPlaceOf(archive); },
            {{'a', unwritable::kFolderInTheWay}}},
        SaveCase{"AFileInPlaceOfTheArchivesFolder",
                 [](const fs::path&, const fs::path& archive) {
                     unwritable::fileInPlaceOf(archive.parent_path());
                 },
                 {{'a', unwritable::kFileForFolder}}},
        SaveCase{"AFileInPlaceOfBothFolders",
                 [](const fs::path& card, const fs::path& archive) {
                     unwritable::fileInPlaceOf(card.parent_path());
                     unwritable::fileInPlaceOf(archive.parent_path());
                 },
                 {{'c', unwritable::kFileForFolder}, {'a', unwritable::kFileForFolder}}},
        SaveCase{"AFullDisk",
                 [](const fs::path&, const fs::path&) {},
                 {{'c', unwritable::kDiskFull}, {'a', unwritable::kDiskFull}},
                 true}),
    [](const auto& info) { return info.param.name; });

// ---- The edits: scratch, driver change, line choice ----

// The files an edit may write, by their paths in the root.
struct EditFiles {
    explicit EditFiles(const model::Paths& p)
        : results(p.cardFile(model::CardFolder::Results, "NFLD_20191018.pmr")),
          stars(p.workFile("Stars.txt")),
          sheet(p.cardFile(model::CardFolder::Selections, "NFLD_20191018.pms")),
          keyHorses(p.cardFile(model::CardFolder::Selections2, "NFLD_20191018.pmr2")) {}
    fs::path results, stars, sheet, keyHorses;
    std::vector<fs::path> all() const { return {results, stars, sheet, keyHorses}; }
};

struct Edit {
    std::string name;
    // Runs the edit on the card; returns the message boxes it shows on good folders.
    std::function<void(edittest::EditCard&)> run;
    std::vector<std::string> ownMessages;
    bool appendsRefund;
};

const Edit kScratch{"Scratch",
                    [](edittest::EditCard& card) {
                        card.h.services.dialogs.answerMessage(forms::kYes);
                        card.window().Command4_Click(4);
                    },
                    {"Are you sure you want to SCRATCH Program Number   4...   DELTA?"},
                    true};

const Edit kDriverChange{"DriverChange",
                         [](edittest::EditCard& card) {
                             app::Form1& w = card.window();
                             const std::string line = vb::PadRight("NEWMAN, Q", 20) + "   .600";
                             card.h.writeWorkFile("DriverList.txt", line + "\r\n");
                             ASSERT_TRUE(w.MSFlexGrid2(1).userClick(8, 30));
                             for (int k = 0; k < w.List2.ListCount; ++k) {
                                 if (w.List2.List(k) == line) {
                                     ASSERT_TRUE(w.List2.userClick(k));
                                 }
                             }
                             EXPECT_EQ(w.PowerRating(1, 8), "59.8");
                         },
                         {},
                         false};

const Edit kLineChoice{"LineChoice",
                       [](edittest::EditCard& card) {
                           app::Form1& w = card.window();
                           w.Command9_Click(2);
                           w.Command3_Click(2);  // line 5, rated 56.9
                           EXPECT_EQ(w.PowerRating(1, 2), "56.9");
                       },
                       {},
                       false};

struct EditCase {
    std::string name;
    Edit edit;
    // Spoils the folders.
    std::function<void(const EditFiles&)> make;
    // The files not written, in the order the edit writes them, and their reasons.
    std::vector<std::pair<fs::path EditFiles::*, std::string>> unwritten;
    bool fullDisk = false;
};
void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

class EditThatCannotWrite : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditThatCannotWrite, NamesTheFilesAtItsEndAndKeepsTheirEarlierContents) {
    const EditCase& c = GetParam();
    edittest::EditCard card;
    const EditFiles files(card.h.paths);
    for (const fs::path& file : files.all()) put(file, unwritable::earlierText(file));
    c.make(files);

    if (c.fullDisk) {
        const unwritable::FileSizeLimit limit(64);
        c.edit.run(card);
    } else {
        c.edit.run(card);
    }

    std::vector<std::string> expected = c.edit.ownMessages;
    std::vector<std::pair<fs::path, std::string>> unwritten;
    for (const auto& [file, reason] : c.unwritten) unwritten.emplace_back(files.*file, reason);
    if (!unwritten.empty()) expected.push_back(unwritable::message(unwritten));
    EXPECT_EQ(card.h.services.dialogs.messagePrompts(), expected);

    for (const fs::path& file : files.all()) {
        if (!fs::is_regular_file(file)) continue;  // the case took its place
        const bool notWritten = std::any_of(unwritten.begin(), unwritten.end(),
                                            [&](const auto& u) { return u.first == file; });
        const bool untouched = notWritten || (file == files.results && !c.edit.appendsRefund);
        if (untouched)
            EXPECT_EQ(card.h.readFile(file), unwritable::earlierText(file)) << file;
        else
            EXPECT_NE(card.h.readFile(file), unwritable::earlierText(file)) << file;
    }
    expectNoTemporaryFiles(card.h.paths.root());
}

std::vector<EditCase> editCases() {
    using F = EditFiles;
    std::vector<EditCase> cases;
    for (const Edit& edit : {kScratch, kDriverChange, kLineChoice}) {
        cases.push_back({edit.name + "_GoodFolders", edit, [](const F&) {}, {}});
        cases.push_back({edit.name + "_AFolderInPlaceOfStars",
                         edit,
                         [](const F& f) { unwritable::folderInPlaceOf(f.stars); },
                         {{&F::stars, unwritable::kFolderInTheWay}}});
        cases.push_back({edit.name + "_AFileInPlaceOfTheSelectionsFolder",
                         edit,
                         [](const F& f) { unwritable::fileInPlaceOf(f.sheet.parent_path()); },
                         {{&F::sheet, unwritable::kFileForFolder}}});
        cases.push_back({edit.name + "_KeyHorseFolderGone",
                         edit,
                         [](const F& f) { fs::remove_all(f.keyHorses.parent_path()); },
                         {{&F::keyHorses, unwritable::kNoFolder}}});
        // Only the scratch writes to the results file.
        std::vector<std::pair<fs::path F::*, std::string>> resultsGone;
        if (edit.appendsRefund) resultsGone.push_back({&F::results, unwritable::kNoFolder});
        cases.push_back({edit.name + "_ResultsFolderGone", edit,
                         [](const F& f) { fs::remove_all(f.results.parent_path()); }, resultsGone});
        std::vector<std::pair<fs::path F::*, std::string>> full = {
            {&F::stars, unwritable::kDiskFull},
            {&F::sheet, unwritable::kDiskFull},
            {&F::keyHorses, unwritable::kDiskFull}};
        if (edit.appendsRefund) full.insert(full.begin(), {&F::results, unwritable::kDiskFull});
        cases.push_back({edit.name + "_AFullDisk", edit, [](const F&) {}, full, true});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, EditThatCannotWrite, ::testing::ValuesIn(editCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
