// Where the program's files live: the root rule, the folder mapping, the file-name check and
// the preparation of the root folder.

#include "model/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "vb/Error.h"

namespace {

namespace fs = std::filesystem;
using model::CardFolder;
using model::Paths;
using model::RootFolderError;

// A fresh, empty folder removed again after the test.
class TempFolder {
  public:
    // Tries up to 100 random names under the system temporary folder. create_directory returns
    // false when the name already exists, so a clash leads to another name instead of a shared
    // folder. After 100 clashes it throws.
    TempFolder() {
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            path_ = fs::temp_directory_path() / ("trotwise-paths-" + std::to_string(random()));
            if (fs::create_directory(path_)) return;
        }
        throw std::runtime_error("no temporary folder");
    }
    // Uses the error_code overload of remove_all, so a folder that cannot be removed never makes
    // the destructor throw.
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// Writes one character, so the file exists and is not empty. The temporary stream closes at the
// end of the statement, before the test goes on.
void touch(const fs::path& file) {
    std::ofstream(file) << "x";
}

// Builds the variable lookup that resolveRoot takes, from a fixed map. The map is captured by
// value, so the lambda outlives the argument. A name not in the map gives nullopt, while an empty
// value is returned as an empty string, so resolveRoot's own handling of empty values is what gets
// tested.
Paths::Environment environment(std::map<std::string, std::string> variables) {
    return [variables](const char* name) -> std::optional<std::string> {
        auto found = variables.find(name);
        if (found == variables.end()) return std::nullopt;
        return found->second;
    };
}

// The order is the option, then TROTWISE_ROOT, then HOME with "Trotwise" appended. For example,
// only HOME=/home/u gives /home/u/Trotwise. The result is normalised: a trailing separator is
// dropped, "." and ".." are resolved (/env/./a/../tw gives /env/tw), and a relative option is
// taken from the current folder.
TEST(PathsRoot, OptionThenVariableThenHome) {
    struct Case {
        const char* what;
        std::optional<std::string> option;
        std::map<std::string, std::string> variables;
        fs::path expected;
    };
    const std::vector<Case> cases = {
        {"option wins over both",
         "/srv/tw",
         {{"TROTWISE_ROOT", "/env/tw"}, {"HOME", "/home/u"}},
         "/srv/tw"},
        {"variable wins over home",
         std::nullopt,
         {{"TROTWISE_ROOT", "/env/tw"}, {"HOME", "/home/u"}},
         "/env/tw"},
        {"home when nothing else", std::nullopt, {{"HOME", "/home/u"}}, "/home/u/Trotwise"},
        {"empty variable counts as unset",
         std::nullopt,
         {{"TROTWISE_ROOT", ""}, {"HOME", "/home/u"}},
         "/home/u/Trotwise"},
        {"trailing separator dropped", "/srv/tw/", {}, "/srv/tw"},
        {"dots resolved", std::nullopt, {{"TROTWISE_ROOT", "/env/./a/../tw"}}, "/env/tw"},
        {"relative option from the current folder", "cards", {}, fs::current_path() / "cards"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Paths::resolveRoot(c.option, environment(c.variables)), c.expected) << c.what;
}

// An empty option (std::string(), not nullopt) throws even though HOME is set, so an empty option
// does not fall through to the variables. No variables at all, or an empty HOME, throw as well.
TEST(PathsRoot, NoFolderToBeFound) {
    EXPECT_THROW(Paths::resolveRoot(std::nullopt, environment({})), RootFolderError);
    EXPECT_THROW(Paths::resolveRoot(std::nullopt, environment({{"HOME", ""}})), RootFolderError);
    EXPECT_THROW(Paths::resolveRoot(std::string(), environment({{"HOME", "/home/u"}})),
                 RootFolderError);
}

// The same rule read from the process environment.
class PathsProcessEnvironment : public ::testing::Test {
  protected:
    // Records both variables, with nullopt for one that is unset, so TearDown can put the process
    // environment back as it was.
    void SetUp() override {
        for (const char* name : {"TROTWISE_ROOT", "HOME"}) {
            const char* value = std::getenv(name);
            saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
        }
    }
    // Restores each saved value with setenv, overwriting whatever the test set, and unsets the
    // variables that were unset before. Later tests then see the original environment.
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    std::map<std::string, std::optional<std::string>> saved_;
};

// The one-argument resolveRoot reads the real process environment. The option wins whether or not
// TROTWISE_ROOT is set. With no option and neither variable set, it throws.
TEST_F(PathsProcessEnvironment, RootWithAndWithoutOptionAndVariable) {
    setenv("HOME", "/home/someone", 1);
    unsetenv("TROTWISE_ROOT");
    EXPECT_EQ(Paths::resolveRoot(std::nullopt), fs::path("/home/someone/Trotwise"));
    EXPECT_EQ(Paths::resolveRoot(std::string("/opt/cards")), fs::path("/opt/cards"));

    setenv("TROTWISE_ROOT", "/var/trotwise", 1);
    EXPECT_EQ(Paths::resolveRoot(std::nullopt), fs::path("/var/trotwise"));
    EXPECT_EQ(Paths::resolveRoot(std::string("/opt/cards")), fs::path("/opt/cards"));

    unsetenv("TROTWISE_ROOT");
    unsetenv("HOME");
    EXPECT_THROW(Paths::resolveRoot(std::nullopt), RootFolderError);
}

// Each CardFolder maps to a fixed folder name under the root, blanks included. The count is
// asserted first, so a folder added to kCardFolders without a row here stops the test instead of
// going unchecked.
TEST(PathsMapping, CardFoldersKeepTheirOldNames) {
    const Paths paths("/r");
    const std::vector<std::pair<CardFolder, const char*>> folders = {
        {CardFolder::TrackMasterFiles, "/r/TrackMaster ExE Files"},
        {CardFolder::RaceCards, "/r/Race Cards"},
        {CardFolder::Archives, "/r/Archives"},
        {CardFolder::Results, "/r/Results"},
        {CardFolder::Selections, "/r/Selections"},
        {CardFolder::Selections2, "/r/Selections2"},
        {CardFolder::Programs, "/r/Programs"},
        {CardFolder::Entries, "/r/Entries"},
        {CardFolder::Drivers, "/r/Drivers"},
    };
    ASSERT_EQ(folders.size(), model::kCardFolders.size());
    for (const auto& [folder, expected] : folders)
        EXPECT_EQ(paths.cardFolder(folder), fs::path(expected)) << expected;
}

// cardFile joins the folder and the name. workFile and installFile both resolve directly under the
// root.
TEST(PathsMapping, FilesOfFoldersAndOfTheRoot) {
    const Paths paths("/r");
    EXPECT_EQ(paths.cardFile(CardFolder::Selections, "ABC_20191020.pms"),
              fs::path("/r/Selections/ABC_20191020.pms"));
    EXPECT_EQ(paths.cardFile(CardFolder::RaceCards, "ABC_20191020.pmd"),
              fs::path("/r/Race Cards/ABC_20191020.pmd"));
    // With no card loaded the per-card name is the extension alone.
    EXPECT_EQ(paths.cardFile(CardFolder::Results, "pmr"), fs::path("/r/Results/pmr"));
    EXPECT_EQ(paths.workFile("HRA.ini"), fs::path("/r/HRA.ini"));
    EXPECT_EQ(paths.workFile("Todays Results.txt"), fs::path("/r/Todays Results.txt"));
    EXPECT_EQ(paths.installFile("RACE(9).txt"), fs::path("/r/RACE(9).txt"));
}

// Each refused name fails isPlainFileName, and both workFile and cardFile throw vb::Error with
// PathNotFound. The refused names include separators of either kind, absolute and drive paths,
// ".", "..", names containing "..", and an embedded NUL. The NUL case is built with an explicit
// length of 3 because a C string would stop at it.
TEST(PathsFileNames, NamesThatWouldLeaveTheirFolderAreRefused) {
    const Paths paths("/r");
    const std::vector<std::string> refused = {
        "",
        ".",
        "..",
        "../HRA.ini",
        "a/b.pmd",
        "a\\b.pmd",
        "/etc/passwd",
        "x..pmd",
        "C:\\A Trotwise PRO\\HRA.ini",
        std::string("a\0b", 3),
    };
    for (const auto& name : refused) {
        EXPECT_FALSE(Paths::isPlainFileName(name)) << name;
        // Unary plus turns each captureless lambda into a function pointer. Both then have the
        // same type and can share one initializer list.
        for (auto build :
             {+[](const Paths&p, const std::string&n) { p.workFile(n); },
              +[](const Paths&p, const std::string&n) { p.cardFile(CardFolder::RaceCards, n); }}) {
            try {
                build(paths, name);
                ADD_FAILURE() << "accepted " << name;
            } catch (const vb::Error& e) {
                EXPECT_EQ(e.code(), vb::ErrorCode::PathNotFound) << name;
            }
        }
    }
    // Single dots, a leading dot, parentheses and blanks are all accepted.
    for (const std::string name : {"pms", "ABC_20191020.pmd2", "RACE(9.5).txt", ".hidden",
                                   "Todays Results.txt", "DriverList.txt"})
        EXPECT_TRUE(Paths::isPlainFileName(name)) << name;
}

// When a file exists whose name differs only in letter case, workFile and cardFile return the name
// as it is on disk. The Results folder is created first so cardFile has a folder to search.
TEST(PathsFileNames, CaseVariantOfAnExistingFileIsThatFile) {
    TempFolder temp;
    const Paths paths(temp.path());
    fs::create_directory(paths.cardFolder(CardFolder::Results));
    touch(temp.path() / "webpage.ini");
    touch(temp.path() / "HRA.txt");
    touch(paths.cardFolder(CardFolder::Results) / "ABC_20191020.PMR");

    EXPECT_EQ(paths.workFile("Webpage.ini"), temp.path() / "webpage.ini");
    EXPECT_EQ(paths.workFile("HRA.TXT"), temp.path() / "HRA.txt");
    EXPECT_EQ(paths.cardFile(CardFolder::Results, "abc_20191020.pmr"),
              paths.cardFolder(CardFolder::Results) / "ABC_20191020.PMR");
    // No such file: the name as given, for a file about to be created.
    EXPECT_EQ(paths.workFile("Stars5.ini"), temp.path() / "Stars5.ini");
    EXPECT_EQ(paths.cardFile(CardFolder::Drivers, "X.pmd2"),
              paths.cardFolder(CardFolder::Drivers) / "X.pmd2");
    // Only letter case is ignored.
    EXPECT_EQ(paths.workFile("HRA.txt "), temp.path() / "HRA.txt ");
}

// With both hra.txt and HRA.txt present, an exact match is returned. With no exact match, the
// smaller name wins: "HRA.txt" sorts before "hra.txt" because 'H' is 72 and 'h' is 104.
TEST(PathsFileNames, ExactNameWinsOverCaseVariants) {
    TempFolder temp;
    const Paths paths(temp.path());
    touch(temp.path() / "hra.txt");
    touch(temp.path() / "HRA.txt");
    EXPECT_EQ(paths.workFile("hra.txt"), temp.path() / "hra.txt");
    EXPECT_EQ(paths.workFile("HRA.txt"), temp.path() / "HRA.txt");
    // Neither is exact: the smaller name by character code, whatever order the folder lists.
    EXPECT_EQ(paths.workFile("Hra.TXT"), temp.path() / "HRA.txt");
}

// The root's missing parent "new" is created too, along with every card folder. The touched file
// checks that a second call leaves existing content in place.
TEST(PathsFolders, EnsureFoldersCreatesRootAndCardFolders) {
    TempFolder temp;
    const Paths paths(temp.path() / "new" / "Trotwise");
    paths.ensureFolders();
    EXPECT_TRUE(fs::is_directory(paths.root()));
    for (CardFolder folder : model::kCardFolders)
        EXPECT_TRUE(fs::is_directory(paths.cardFolder(folder))) << Paths::folderName(folder);

    // A second call keeps what the folders hold.
    touch(paths.cardFile(CardFolder::RaceCards, "ABC_20191020.pmd"));
    paths.ensureFolders();
    EXPECT_TRUE(fs::exists(paths.cardFolder(CardFolder::RaceCards) / "ABC_20191020.pmd"));
}

// A regular file where the root or a card folder should be gives RootFolderError, and its message
// names that path. Each inner block scopes its own Paths to one case.
TEST(PathsFolders, EnsureFoldersReportsAFileInTheWay) {
    TempFolder temp;
    {
        touch(temp.path() / "root-is-a-file");
        const Paths paths(temp.path() / "root-is-a-file");
        try {
            paths.ensureFolders();
            ADD_FAILURE() << "no error";
        } catch (const RootFolderError& e) {
            EXPECT_NE(std::string(e.what()).find("root-is-a-file"), std::string::npos) << e.what();
        }
    }
    {
        const Paths paths(temp.path() / "root");
        fs::create_directory(paths.root());
        touch(paths.cardFolder(CardFolder::Selections2));
        try {
            paths.ensureFolders();
            ADD_FAILURE() << "no error";
        } catch (const RootFolderError& e) {
            EXPECT_NE(std::string(e.what()).find("Selections2"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
