/*
 * Backs the drive, folder and file lists with std::filesystem. Every path the lists store passes
 * through absolutePath, which makes it absolute and lexically normal and drops any trailing slash,
 * so the equality checks in the setters compare like with like. entriesOf reads one folder,
 * skipping dot-names and entries whose type cannot be read, and sorts the names without regard to
 * case. DirListBox keeps the sub-folders and the chain from the root down to Path; FileListBox
 * keeps the file names that matchesFilePattern accepts. Bad input raises through vb::raise, and
 * the Drive and Path setters raise a Change event only when the stored value really changes.
 */
#include "forms/FileControls.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "vb/Error.h"

namespace fs = std::filesystem;

namespace forms {

namespace {

// List() returns by reference even for items out of range, so the empty text it returns must
// outlive every caller; a namespace-level constant does.
const std::string kNoText;

// Lowers ASCII letters only; bytes outside A to Z, including those of multi-byte UTF-8 names,
// compare as they are.
char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Alphabetical without regard to case; names equal but for case keep a fixed order.
bool lessNoCase(const std::string& a, const std::string& b) {
    const auto n = std::min(a.size(), b.size());
    for (std::size_t k = 0; k < n; ++k) {
        const char x = lower(a[k]);
        const char y = lower(b[k]);
        // The unsigned cast sorts bytes of 0x80 and above after all ASCII characters, whatever the
        // signedness of char.
        if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    }
    // After a common prefix the shorter name comes first, then a case-sensitive compare breaks
    // ties: "ABC" sorts before "abc", so the order does not depend on the order the folder was
    // read in.
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

// A lone "/" is kept: "/usr//" becomes "/usr" and "/" stays "/".
std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The absolute, normalised form of a path as the lists keep it (relative paths are taken from
// the program's current folder).
std::string absolutePath(const std::string& path) {
    fs::path p(path);
    if (p.is_relative()) {
        std::error_code ec;
        const fs::path here = fs::current_path(ec);
        // A relative path cannot be resolved without the current folder, so it raises PathNotFound
        // naming the path as given.
        if (ec) vb::raise(vb::ErrorCode::PathNotFound, path);
        p = here / p;
    }
    // lexically_normal folds "." and ".." without touching the disk, so "/a/b/../c/" becomes
    // "/a/c"; symbolic links are not resolved.
    return withoutTrailingSlash(p.lexically_normal().string());
}

// An existing folder's absolute path; PathNotFound otherwise.
std::string existingFolder(const std::string& path) {
    // Checked first because an empty path is relative and would otherwise resolve to the current
    // folder.
    if (path.empty()) vb::raise(vb::ErrorCode::PathNotFound, "empty path");
    std::string folder = absolutePath(path);
    std::error_code ec;
    // An error from is_directory (no such path, no permission) counts as not a folder.
    if (!fs::is_directory(folder, ec)) vb::raise(vb::ErrorCode::PathNotFound, path);
    return folder;
}

// Unlike absolutePath this never raises: an unreadable current folder falls back to the root, so
// the constructors always have a start folder.
std::string programFolder() {
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    return ec ? std::string("/") : withoutTrailingSlash(here.lexically_normal().string());
}

// The names of a folder's visible entries that are folders (wantFolders) or files, sorted.
// A folder that cannot be read lists nothing.
std::vector<std::string> entriesOf(const std::string& folder, bool wantFolders) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return names;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        // An error while advancing ends the listing with the names read so far; it does not raise.
        if (ec) break;
        std::string name = it->path().filename().string();
        // Names starting with "." count as hidden.
        if (name.empty() || name[0] == '.') continue;
        std::error_code typeError;
        const bool isFolder = it->is_directory(typeError);
        // An entry whose type cannot be read is left out of both lists.
        if (typeError) continue;
        // Files must be regular files; directory_entry follows symlinks, so a link to a file is
        // listed, while sockets, pipes and devices are in neither list.
        if (wantFolders ? isFolder : (!isFolder && it->is_regular_file(typeError)))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(), lessNoCase);
    return names;
}

std::string childPath(const std::string& folder, const std::string& name) {
    // Avoids "//name" for entries directly under the root.
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// Whether `path` is `root` or lies under it.
bool isUnder(const std::string& path, const std::string& root) {
    // Every absolute path lies under the root "/".
    if (root == "/") return !path.empty() && path[0] == '/';
    // The '/' check keeps "/mnt/usb2" from counting as under "/mnt/usb".
    return path == root || (path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
                            path[root.size()] == '/');
}

// "*" any run of characters, "?" one character, everything else itself without regard to case.
bool globMatches(std::string_view glob, std::string_view name) {
    // Greedy matching with one backtrack point: starG and starN remember the last "*" and where in
    // the name it began, and on a mismatch the star swallows one more character. For "*.txt"
    // against "a.b.txt", the "." first lines up at index 1, fails at "b", and matching restarts
    // from later positions until ".txt" lines up at index 3.
    std::size_t g = 0, n = 0, starG = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (g < glob.size() && (glob[g] == '?' || lower(glob[g]) == lower(name[n]))) {
            ++g;
            ++n;
        } else if (g < glob.size() && glob[g] == '*') {
            starG = g++;
            starN = n;
        } else if (starG != std::string_view::npos) {
            g = starG + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (g < glob.size() && glob[g] == '*') ++g;
    // Trailing stars have already been skipped, so "a*" matches "a".
    return g == glob.size();
}

}  // namespace

bool matchesFilePattern(const std::string& fileName, const std::string& pattern) {
    // Splits on ';', trims spaces and accepts at the first part that matches; a pattern with no
    // non-blank part, such as "" or " ; ", lists every file.
    bool anyPart = false;
    std::size_t from = 0;
    // The <= lets the last part, after the final ';', be read; from then becomes size + 1 and the
    // loop ends.
    while (from <= pattern.size()) {
        std::size_t to = pattern.find(';', from);
        if (to == std::string::npos) to = pattern.size();
        std::string_view part(pattern.data() + from, to - from);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        if (!part.empty()) {
            anyPart = true;
            // As on the old platform, "*.*" also lists names without a dot.
            if (part == "*.*" || globMatches(part, fileName)) return true;
        }
        from = to + 1;
    }
    return !anyPart;
}

// --- DriveListBox ---

DriveListBox::DriveListBox(Parent parent, std::string name, int index)
    : Control(parent, kKind, std::move(name), index), drives_{"/"}, drive_("/") {}

void DriveListBox::setDrive(const std::string& path) {
    if (path.empty()) vb::raise(vb::ErrorCode::PathNotFound, displayName() + ": empty drive");
    const std::string absolute = absolutePath(path);
    // Of the roots that hold the path, the longest wins: with roots "/" and "/mnt/usb", writing
    // "/mnt/usb/docs" selects "/mnt/usb".
    const std::string* best = nullptr;
    for (const std::string& root : drives_)
        if (isUnder(absolute, root) && (!best || root.size() > best->size())) best = &root;
    if (!best) vb::raise(vb::ErrorCode::PathNotFound, displayName() + ": no drive for " + path);
    // Writing a path on the current drive changes nothing and raises no Change event.
    if (*best == drive_) return;
    drive_ = *best;
    touch();
    if (onChange) onChange();
}

const std::string& DriveListBox::List(int item) const {
    // Items out of range read as the empty text; they do not raise.
    if (item < 0 || item >= listCount()) return kNoText;
    return drives_[static_cast<std::size_t>(item)];
}

void DriveListBox::setDrives(std::vector<std::string> roots) {
    if (roots.empty()) vb::raise(vb::ErrorCode::InvalidCall, displayName() + ": no drives");
    // Roots are normalised like every other path, so drive_ and the isUnder checks compare equal
    // strings; duplicates are kept.
    for (std::string& root : roots) root = absolutePath(root);
    drives_ = std::move(roots);
    // No onChange here, even when the drive moves to the first root.
    if (std::find(drives_.begin(), drives_.end(), drive_) == drives_.end()) drive_ = drives_[0];
    touch();
}

bool DriveListBox::userSelect(const std::string& root) {
    if (!acceptsUserInput()) return false;
    // Only an exact listed root is accepted, not a path under one.
    if (std::find(drives_.begin(), drives_.end(), root) == drives_.end()) return false;
    setDrive(root);
    return true;
}

// --- DirListBox ---

DirListBox::DirListBox(Parent parent, std::string name, int index)
    : Control(parent, kKind, std::move(name), index), path_(programFolder()) {
    read();
}

void DirListBox::setPath(const std::string& path) {
    std::string folder = existingFolder(path);
    // The normalised folder is compared, so writing "." while already in the current folder is no
    // change.
    if (folder == path_) return;
    path_ = std::move(folder);
    read();
    touch();
    if (onChange) onChange();
}

const std::string& DirListBox::List(int item) const {
    if (item >= 0) {
        if (item >= listCount()) return kNoText;
        return subfolders_[static_cast<std::size_t>(item)];
    }
    // -1 is Path itself, -2 its parent, ... up to the root.
    const auto up = static_cast<std::size_t>(-item);
    if (up > chain_.size()) return kNoText;
    return chain_[chain_.size() - up];
}

void DirListBox::read() {
    chain_.clear();
    fs::path walked;
    // Iterating an absolute path yields "/" first and then each name, so appending them one by one
    // gives each ancestor, root first.
    for (const fs::path& part : fs::path(path_)) {
        walked /= part;
        chain_.push_back(withoutTrailingSlash(walked.string()));
    }
    subfolders_.clear();
    for (const std::string& name : entriesOf(path_, true))
        subfolders_.push_back(childPath(path_, name));
}

void DirListBox::Refresh() {
    // A copy of the old list decides whether to touch; a re-read that finds the same folders stays
    // quiet.
    const auto before = subfolders_;
    read();
    if (subfolders_ != before) touch();
}

bool DirListBox::userOpen(const std::string& folder) {
    if (!acceptsUserInput()) return false;
    std::string checked;
    if (!vb::skip([&] { checked = existingFolder(folder); })) return false;
    setPath(checked);  // errors of the Change handler are the handler's, not the user's
    return true;
}

// --- FileListBox ---

FileListBox::FileListBox(Parent parent, std::string name, int index)
    : TextList(parent, kKind, std::move(name), index), path_(programFolder()) {
    // Lists with the default pattern "*.*" before any setter runs.
    read();
}

void FileListBox::setPath(const std::string& path) {
    std::string folder = existingFolder(path);
    if (folder == path_) return;
    path_ = std::move(folder);
    read();
    // A new folder always clears the selection; unlike DirListBox, there is no Change event here.
    selected_ = -1;
    touch();
}

void FileListBox::setPattern(const std::string& pattern) {
    // Only an equal string counts as no change; "*.TXT" after "*.txt" reads the folder again even
    // though the list comes out the same.
    if (pattern == pattern_) return;
    pattern_ = pattern;
    read();
    selected_ = -1;
    touch();
}

void FileListBox::read() {
    // Filtering keeps the sorted order of entriesOf.
    items_.clear();
    for (std::string& name : entriesOf(path_, false))
        if (matchesFilePattern(name, pattern_)) items_.push_back(std::move(name));
}

void FileListBox::Refresh() {
    const auto before = items_;
    // Taken before read() replaces items_.
    const std::string picked = selectedText();
    read();
    selected_ = -1;
    if (!picked.empty()) {
        auto at = std::find(items_.begin(), items_.end(), picked);
        if (at != items_.end()) selected_ = static_cast<int>(at - items_.begin());
    }
    // Only a change in the listed names touches; a selection moved to a new index does not.
    if (items_ != before) touch();
}

}  // namespace forms
