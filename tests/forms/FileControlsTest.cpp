// The drive, folder and file lists over a temporary folder: patterns matched without regard
// to case, hidden entries left out, Change events on real changes, and errors for paths that
// are not folders.

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/TempFolder.h"
#include "forms/FileControls.h"
#include "forms/Form.h"
#include "vb/Error.h"

namespace {

namespace fs = std::filesystem;

// The temporary stream closes at the end of the statement, so the one-byte file is on disk before
// the next file is made.
void touchFile(const fs::path& file) {
    std::ofstream(file) << "x";
}

struct PickerForm : forms::Form {
    PickerForm() : forms::Form("Form1") {}
    forms::DriveListBox Drive1{*this, "Drive1"};
    forms::DirListBox Dir1{*this, "Dir1"};
    forms::FileListBox File1{*this, "File1"};
};

// The files and folders made in SetUp vary case, extensions longer than or unlike pmd, a name with
// no dot, and names starting with a dot, which the lists leave out; members are destroyed in
// reverse order, so the form goes before the folder.
class FileControls : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name :
             {"ABC_20191020.pmd", "XYZ_20191021.PMD", "mno_20191022.Pmd", "ABC_20191020.pmd2",
              "ABC_20191020.pmx", "notes.txt", "pmd", ".hidden.pmd"})
            touchFile(folder / name);
        fs::create_directories(folder / "Race Cards");
        fs::create_directories(folder / "archives");
        fs::create_directories(folder / ".cache");
        touchFile(folder / "Race Cards" / "DEF_20200101.pmd");
    }
    std::vector<std::string> filesListed(const forms::FileListBox& list) {
        std::vector<std::string> names;
        for (int k = 0; k < list.ListCount; ++k) names.push_back(list.List(k));
        return names;
    }
    fixtures::TempFolder folder;
    PickerForm f;
};

// Names come sorted without regard to case, so mno sits between ABC and XYZ; .pmd2, .pmx and
// .hidden.pmd stay out.
TEST_F(FileControls, FilePatternMatchesWithoutRegardToCase) {
    f.File1.Pattern = "*.PMD";
    f.File1.Path = folder.path().string();
    EXPECT_EQ(
        filesListed(f.File1),
        (std::vector<std::string>{"ABC_20191020.pmd", "mno_20191022.Pmd", "XYZ_20191021.PMD"}));
    f.File1.Pattern = "*.pmd;*.TXT";
    EXPECT_EQ(filesListed(f.File1),
              (std::vector<std::string>{"ABC_20191020.pmd", "mno_20191022.Pmd", "notes.txt",
                                        "XYZ_20191021.PMD"}));
    f.File1.Pattern = "*.*";  // every file, also one without a dot
    // Seven is the eight files less .hidden.pmd; folders are not listed.
    EXPECT_EQ(f.File1.ListCount, 7);
}

// ? stands for exactly one character, a star may match nothing, spaces around each
// semicolon-separated pattern are ignored, and an empty name matches nothing.
TEST(FilePattern, WildcardsTable) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"ABC_20191020.pmd", "*.PMD", true},
        {"ABC_20191020.pmd2", "*.PMD", false},
        {"a.pmx", "*.PM?", true},
        {"a.pm", "*.PM?", false},
        {"pmd", "*.pmd", false},
        {"x.PMD", "X.pmd", true},
        {"readme", "*", true},
        {"readme", "*.*", true},
        {"a.txt", " *.pmd ; *.txt ", true},
        {"ab", "a*b*", true},
        {"abc", "a*c*d", false},
        {"", "*.pmd", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(forms::matchesFilePattern(c.name, c.pattern), c.matches)
            << c.name << " against " << c.pattern;
}

TEST_F(FileControls, FileNameIsTheSelectedFileAndClickComesFromTheUser) {
    f.File1.Pattern = "*.PMD";
    f.File1.Path = folder.path().string();
    std::vector<std::string> opened;
    f.File1.onClick = [&] { opened.push_back(f.File1.FileName); };
    EXPECT_EQ(f.File1.FileName.get(), "");
    // Setting ListIndex from code fills FileName without running onClick; userClick(2) selects the
    // third name and runs it.
    f.File1.ListIndex = 0;  // code: no click
    EXPECT_EQ(f.File1.FileName.get(), "ABC_20191020.pmd");
    EXPECT_TRUE(f.File1.userClick(2));
    EXPECT_EQ(opened, (std::vector<std::string>{"XYZ_20191021.PMD"}));
    f.File1.Path = (folder / "Race Cards").string();  // a new folder: nothing selected
    EXPECT_EQ(f.File1.FileName.get(), "");
    EXPECT_EQ(filesListed(f.File1), (std::vector<std::string>{"DEF_20200101.pmd"}));
}

TEST_F(FileControls, RefreshListsNewFilesAndKeepsTheSelection) {
    f.File1.Pattern = "*.pmd";
    f.File1.Path = (folder / "Race Cards").string();
    f.File1.ListIndex = 0;
    touchFile(folder / "Race Cards" / "AAA_20200102.pmd");
    EXPECT_EQ(f.File1.ListCount, 1);  // not read again until asked
    // After Refresh the new name sorts first, so the selection now sits at index 1 and FileName
    // still reads DEF_20200101.pmd.
    f.File1.Refresh();
    EXPECT_EQ(filesListed(f.File1),
              (std::vector<std::string>{"AAA_20200102.pmd", "DEF_20200101.pmd"}));
    EXPECT_EQ(f.File1.FileName.get(), "DEF_20200101.pmd");
}

TEST_F(FileControls, FolderListShowsSubfoldersAndItsPathUpToTheRoot) {
    const std::string root = folder.path().string();
    int changes = 0;
    f.Dir1.onChange = [&] { ++changes; };
    f.Dir1.Path = root;
    EXPECT_EQ(changes, 1);
    f.Dir1.Path = root + "/";  // the same folder written another way: no change
    EXPECT_EQ(changes, 1);
    // Non-negative indexes list the subfolders sorted without regard to case, with .cache left
    // out; -1 gives the open folder and -2 its parent.
    ASSERT_EQ(f.Dir1.ListCount, 2);
    EXPECT_EQ(f.Dir1.List(0), root + "/archives");
    EXPECT_EQ(f.Dir1.List(1), root + "/Race Cards");
    EXPECT_EQ(f.Dir1.List(-1), root);
    EXPECT_EQ(f.Dir1.List(-2), folder.path().parent_path().string());
    EXPECT_EQ(f.Dir1.pathChain().front(), "/");
    EXPECT_EQ(f.Dir1.pathChain().back(), root);
    // userOpen moves Path into the chosen subfolder and raises Change, just as a write from code
    // does.
    EXPECT_TRUE(f.Dir1.userOpen(f.Dir1.List(1)));
    EXPECT_EQ(f.Dir1.Path.get(), root + "/Race Cards");
    EXPECT_EQ(changes, 2);
}

TEST_F(FileControls, APathThatIsNoFolderRaisesAndChangesNothing) {
    const std::string root = folder.path().string();
    f.Dir1.Path = root;
    f.File1.Path = root;
    int changes = 0;
    f.Dir1.onChange = [&] { ++changes; };
    // A missing folder, a plain file and an empty string each raise for both lists, and userOpen
    // just returns false; Path and the Change count stay as they were.
    for (const std::string& bad : {root + "/missing", root + "/notes.txt", std::string()}) {
        EXPECT_FALSE(vb::skip([&] { f.Dir1.Path = bad; })) << bad;
        EXPECT_FALSE(vb::skip([&] { f.File1.Path = bad; })) << bad;
        EXPECT_FALSE(f.Dir1.userOpen(bad)) << bad;
    }
    try {
        f.Dir1.Path = root + "/missing";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.code(), vb::ErrorCode::PathNotFound);
    }
    EXPECT_EQ(f.Dir1.Path.get(), root);
    EXPECT_EQ(f.File1.Path.get(), root);
    EXPECT_EQ(changes, 0);
}

// Drive becomes the listed root that holds the path as a folder: root/Race Cards picks root over
// /, a path outside root falls back to /, and root-sibling only shares letters with root.
TEST_F(FileControls, TheDriveOfAPathIsTheListedRootThatHoldsIt) {
    const std::string root = folder.path().string();
    const std::string outside = folder.path().parent_path().string();
    int changes = 0;
    f.Drive1.onChange = [&] { ++changes; };
    EXPECT_EQ(f.Drive1.Drive.get(), "/");
    f.Drive1.setDrives({"/", root});
    f.Drive1.Drive = root + "/Race Cards";
    EXPECT_EQ(f.Drive1.Drive.get(), root);
    EXPECT_EQ(changes, 1);
    f.Drive1.Drive = outside;
    EXPECT_EQ(f.Drive1.Drive.get(), "/");
    EXPECT_EQ(changes, 2);
    f.Drive1.Drive = root + "-sibling";  // shares the root's letters, not its folder
    EXPECT_EQ(f.Drive1.Drive.get(), "/");
    EXPECT_EQ(changes, 2);  // the same drive: no change
    // Once / is no longer listed the drive moves to root; a path that no listed root holds raises,
    // and userSelect accepts only listed drives.
    f.Drive1.setDrives({root});
    EXPECT_EQ(f.Drive1.Drive.get(), root);
    EXPECT_FALSE(vb::skip([&] { f.Drive1.Drive = outside; }));
    EXPECT_TRUE(f.Drive1.userSelect(root));
    EXPECT_FALSE(f.Drive1.userSelect("/"));
}

// Selecting a drive runs Drive1's Change, which writes Dir1.Path, whose Change writes File1.Path,
// so one call fills all three lists, here with the three .pmd files of the root.
TEST_F(FileControls, ThePickerChainsDriveFolderAndFileLists) {
    // As the program wires them: drive -> folder -> file list.
    f.File1.Pattern = "*.PMD";
    f.Drive1.setDrives({"/", folder.path().string()});
    f.Drive1.onChange = [&] { f.Dir1.Path = f.Drive1.Drive; };
    f.Dir1.onChange = [&] { f.File1.Path = f.Dir1.Path; };
    EXPECT_TRUE(f.Drive1.userSelect(folder.path().string()));
    EXPECT_EQ(f.Dir1.Path.get(), folder.path().string());
    EXPECT_EQ(f.File1.ListCount, 3);
    // Opening Race Cards passes down the same chain and leaves only its one file in the file list.
    EXPECT_TRUE(f.Dir1.userOpen((folder / "Race Cards").string()));
    EXPECT_EQ(filesListed(f.File1), (std::vector<std::string>{"DEF_20200101.pmd"}));
}

}  // namespace
