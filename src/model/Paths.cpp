/*
 * Resolves the root folder to an absolute path and builds every card-folder and work-file path
 * beneath it. resolveRoot tries the command-line option first, then TROTWISE_ROOT, then
 * HOME/Trotwise, and each of these passes through absoluteFolder. ensureFolders creates the root
 * before the card folders. cardFile and workFile both go through fileIn, which rejects a name that
 * is not plain and falls back to a case-insensitive match when no exact file exists.
 */
#include "model/Paths.h"

#include <cstdlib>
#include <system_error>
#include <utility>

#include "vb/Error.h"

namespace model {

namespace fs = std::filesystem;

namespace {

// Only A to Z are folded, so bytes outside ASCII compare exactly and "É" and "é" stay distinct.
char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// A relative folder is taken from the current folder; lexically_normal removes "." and "x/.."
// without touching the disk, so the folder need not exist yet.
fs::path absoluteFolder(const std::string& folder) {
    std::error_code error;
    fs::path path = fs::absolute(fs::path(folder), error);
    if (error)
        throw RootFolderError("Cannot use the folder \"" + folder + "\": " + error.message());
    path = path.lexically_normal();
    // "/srv/tw/" names the same folder as "/srv/tw".
    if (!path.has_filename() && path.has_parent_path()) path = path.parent_path();
    return path;
}

void createFolder(const fs::path& folder) {
    std::error_code error;
    // A folder already there is left alone, and a plain file of that name is reported instead of
    // being handed to create_directories.
    if (fs::is_directory(folder, error)) return;
    if (fs::exists(folder, error))
        throw RootFolderError("Cannot create the folder \"" + folder.string() +
                              "\": a file of that name is in the way");
    fs::create_directories(folder, error);
    if (error)
        throw RootFolderError("Cannot create the folder \"" + folder.string() +
                              "\": " + error.message());
}

}  // namespace

Paths::Paths(fs::path root) : root_(std::move(root)) {}

fs::path Paths::resolveRoot(const std::optional<std::string>& commandLineRoot) {
    // std::getenv gives null for an unset variable, which becomes nullopt; otherwise the value is
    // copied into a string.
    return resolveRoot(commandLineRoot, [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    });
}

fs::path Paths::resolveRoot(const std::optional<std::string>& commandLineRoot,
                            const Environment& environment) {
    // An empty --root is an error and does not fall through, while an empty TROTWISE_ROOT or HOME
    // is skipped as if unset.
    if (commandLineRoot) {
        if (commandLineRoot->empty()) throw RootFolderError("The option --root needs a folder.");
        return absoluteFolder(*commandLineRoot);
    }
    if (auto root = environment("TROTWISE_ROOT"); root && !root->empty())
        return absoluteFolder(*root);
    // For example, HOME=/home/a gives /home/a/Trotwise.
    if (auto home = environment("HOME"); home && !home->empty())
        return absoluteFolder((fs::path(*home) / "Trotwise").string());
    throw RootFolderError(
        "No root folder: HOME is not set. Give the folder with --root DIR or TROTWISE_ROOT.");
}

void Paths::ensureFolders() const {
    // The root comes first, so a root that cannot be made is reported under its own name and not
    // under a card folder's.
    createFolder(root_);
    for (CardFolder folder : kCardFolders) createFolder(cardFolder(folder));
}

std::string_view Paths::folderName(CardFolder folder) {
    switch (folder) {
        case CardFolder::TrackMasterFiles:
            return "TrackMaster ExE Files";
        case CardFolder::RaceCards:
            return "Race Cards";
        case CardFolder::Archives:
            return "Archives";
        case CardFolder::Results:
            return "Results";
        case CardFolder::Selections:
            return "Selections";
        case CardFolder::Selections2:
            return "Selections2";
        case CardFolder::Programs:
            return "Programs";
        case CardFolder::Entries:
            return "Entries";
        case CardFolder::Drivers:
            return "Drivers";
    }
    // Reached only for a value outside the enumerators; the empty name makes cardFolder return the
    // root itself.
    return {};
}

fs::path Paths::cardFolder(CardFolder folder) const {
    return root_ / std::string(folderName(folder));
}

fs::path Paths::cardFile(CardFolder folder, std::string_view name) const {
    return fileIn(cardFolder(folder), name);
}

fs::path Paths::workFile(std::string_view name) const {
    return fileIn(root_, name);
}

bool Paths::isPlainFileName(std::string_view name) {
    if (name.empty() || name == ".") return false;
    // The three-character view keeps the NUL, which would end a plain literal.
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
    // Any "..", even one inside "a..b", is refused.
    return name.find("..") == std::string_view::npos;
}

bool Paths::namesOneFile(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

void Paths::checkFileName(std::string_view name) {
    if (!isPlainFileName(name))
        throw vb::Error(vb::ErrorCode::PathNotFound,
                        "File name \"" + std::string(name) + "\" would leave its folder");
}

fs::path Paths::fileIn(const fs::path& folder, std::string_view name) {
    checkFileName(name);
    fs::path exact = folder / std::string(name);
    std::error_code error;
    // An exact match wins even when case variants also exist; an error from exists counts as not
    // found.
    if (fs::exists(exact, error)) return exact;

    // The smallest of several case variants, so that the choice does not depend on the order
    // in which the folder lists them.
    std::optional<std::string> found;
    // A missing or unreadable folder sets error, the loop never runs, and the exact path comes
    // back, so the caller's open fails in the usual way.
    fs::directory_iterator entry(folder, error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        std::string entryName = entry->path().filename().string();
        // For example, with "HRA.TXT" and "hra.txt" both present and "Hra.txt" asked for,
        // "HRA.TXT" compares smaller because uppercase bytes sort first, and it is taken.
        if (namesOneFile(entryName, name) && (!found || entryName < *found))
            found = std::move(entryName);
    }
    return found ? folder / *found : exact;
}

}  // namespace model
