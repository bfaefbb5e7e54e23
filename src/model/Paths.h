#pragma once
// Where the program's files live. The old program kept its per-card files in folders of its
// installation folder and its settings, archives and reports in its working folder; here both
// are one root folder chosen at start-up:
//   the card folders ("Race Cards", "Selections", ...)  ->  <root>/<same name>/
//   the working folder (HRA.ini, TrackEditor.ini, ...)   ->  <root>/
//   the installation folder itself (RACE(n).txt)         ->  <root>/
// This is the only place that builds those paths. A file name that comes from card data is
// checked before it is joined, so that it can never leave its folder.

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace model {

// The per-card folders, each a sub-folder of the root under its old name.
enum class CardFolder {
    TrackMasterFiles,  // "TrackMaster ExE Files": the card's data tables
    RaceCards,         // "Race Cards": saved cards (.pmd)
    Archives,          // "Archives": past-line archives (pmx)
    Results,           // "Results": official results files (pmr)
    Selections,        // "Selections": selection sheets (pms)
    Selections2,       // "Selections2": key-horse sheets (pmr2)
    Programs,          // "Programs": condensed programs (ppp)
    Entries,           // "Entries": entries lists (txt)
    Drivers,           // "Drivers": driver ratings lists (pmd2)
};

inline constexpr std::array<CardFolder, 9> kCardFolders = {
    CardFolder::TrackMasterFiles, CardFolder::RaceCards,  CardFolder::Archives,
    CardFolder::Results,          CardFolder::Selections, CardFolder::Selections2,
    CardFolder::Programs,         CardFolder::Entries,    CardFolder::Drivers,
};

// The root folder cannot be chosen or prepared. Start-up reports it and does not go on.
class RootFolderError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Paths {
  public:
    // Looks up an environment variable; nullopt when it is not set.
    using Environment = std::function<std::optional<std::string>(const char* name)>;

    // root: the program's root folder, as resolveRoot gives it.
    explicit Paths(std::filesystem::path root);

    // The root folder: the --root option when given, else the TROTWISE_ROOT environment
    // variable when set and not empty, else "Trotwise" in the home folder ($HOME). A relative
    // folder is taken from the current folder. Raises RootFolderError for an empty option or
    // when neither the variable nor HOME is set.
    static std::filesystem::path resolveRoot(const std::optional<std::string>& commandLineRoot);
    static std::filesystem::path resolveRoot(const std::optional<std::string>& commandLineRoot,
                                             const Environment& environment);

    const std::filesystem::path& root() const { return root_; }

    // Creates the root and its card folders where they are missing. Raises RootFolderError,
    // naming the folder and the reason, when one cannot be created (a file in its place, no
    // permission, ...).
    void ensureFolders() const;

    // <root>/<folder's old name>
    std::filesystem::path cardFolder(CardFolder folder) const;
    // A file of a card folder: "C:\A Trotwise PRO\Selections\" + name.
    std::filesystem::path cardFile(CardFolder folder, std::string_view name) const;
    // A file of the old working folder, given by its bare name ("HRA.ini").
    std::filesystem::path workFile(std::string_view name) const;
    // A file directly in the old installation folder ("RACE(9).txt"): the root as well.
    std::filesystem::path installFile(std::string_view name) const { return workFile(name); }

    // The old name of a card folder ("Race Cards").
    static std::string_view folderName(CardFolder folder);

    // Whether a name can stand for a file inside a folder: not empty, not ".", no "/" or "\",
    // no "..", no NUL character.
    static bool isPlainFileName(std::string_view name);
    // Raises vb::Error (PathNotFound) for a name that is not plain, so that a statement that
    // would open such a file fails like any other failing file statement.
    static void checkFileName(std::string_view name);
    // Whether two names in one folder name one file as cardFile and workFile take them: they
    // differ in the case of ASCII letters at most.
    static bool namesOneFile(std::string_view a, std::string_view b);

  private:
    // name inside folder. The old platform did not tell file names apart by case ("HRA.TXT"
    // is the "HRA.txt" written before), so when no file of exactly that name exists, an
    // existing one whose name differs only in the case of ASCII letters is taken instead.
    static std::filesystem::path fileIn(const std::filesystem::path& folder, std::string_view name);

    std::filesystem::path root_;
};

}  // namespace model
