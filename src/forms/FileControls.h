#pragma once
// The drive, folder and file lists over the real file system, as a picker of files uses them:
// the drive list's Change sets the folder list's Path, the folder list's Change sets the file
// list's Path, and the file list's Click opens the picked file.
//
// On this platform a "drive" is the root of a file-system tree: "/" unless the owner lists
// more roots (mounted media, say). Paths are absolute, without a trailing "/" (except the root
// itself). Hidden entries (names beginning with ".") are not listed, as the old lists did not
// list hidden files. Names are listed in alphabetical order without regard to case.
//
// Change events run inside the statement that changed the drive or path, whoever wrote it,
// and only on a real change; the file list's Click runs only through userClick().

#include <functional>
#include <string>
#include <vector>

#include "forms/Control.h"
#include "forms/TextList.h"

namespace forms {

class DriveListBox : public Control {
  public:
    static constexpr Kind kKind = Kind::DriveListBox;
    DriveListBox(Parent parent, std::string name, int index = -1);

    // The drive is the listed root that holds the path written (so writing a folder's path
    // selects that folder's drive). A path under no listed root raises PathNotFound.
    const std::string& drive() const { return drive_; }
    void setDrive(const std::string& path);
    Computed<DriveListBox, std::string, &DriveListBox::drive, &DriveListBox::setDrive> Drive{*this};

    const std::string& List(int item) const;
    int listCount() const { return static_cast<int>(drives_.size()); }
    Computed<DriveListBox, int, &DriveListBox::listCount> ListCount{*this};

    // Replaces the listed roots (at least one, else InvalidCall). The drive stays when it is
    // still listed and becomes the first root otherwise, without a Change event.
    void setDrives(std::vector<std::string> roots);

    std::function<void()> onChange;
    // The user chose `root` from the list. Ignored (false) when the list takes no input or
    // does not list that root.
    bool userSelect(const std::string& root);

  private:
    std::vector<std::string> drives_;
    std::string drive_;
};

class DirListBox : public Control {
  public:
    static constexpr Kind kKind = Kind::DirListBox;
    // Starts at the program's current folder.
    DirListBox(Parent parent, std::string name, int index = -1);

    // A relative path is taken from the program's current folder; a path that is not an
    // existing folder raises PathNotFound and leaves the list as it was.
    const std::string& path() const { return path_; }
    void setPath(const std::string& path);
    Computed<DirListBox, std::string, &DirListBox::path, &DirListBox::setPath> Path{*this};

    // List(i), i = 0 .. ListCount - 1: the full paths of the sub-folders of Path. As in the
    // old list, List(-1) is Path itself, List(-2) its parent, and so on up to the root. Any
    // other number reads as "".
    const std::string& List(int item) const;
    int listCount() const { return static_cast<int>(subfolders_.size()); }
    Computed<DirListBox, int, &DirListBox::listCount> ListCount{*this};

    // The folders from the root down to Path (what the list shows above the sub-folders).
    const std::vector<std::string>& pathChain() const { return chain_; }

    // Reads the sub-folders again.
    void Refresh();

    std::function<void()> onChange;
    // The user opened `folder`. Ignored (false) when the list takes no input or the folder
    // cannot be opened.
    bool userOpen(const std::string& folder);

  private:
    void read();

    std::string path_;
    std::vector<std::string> chain_;
    std::vector<std::string> subfolders_;
};

class FileListBox : public TextList {
  public:
    static constexpr Kind kKind = Kind::FileListBox;
    // Starts at the program's current folder with the pattern "*.*".
    FileListBox(Parent parent, std::string name, int index = -1);

    // As DirListBox::Path; setting it lists the folder's files anew, with none selected.
    const std::string& path() const { return path_; }
    void setPath(const std::string& path);
    Computed<FileListBox, std::string, &FileListBox::path, &FileListBox::setPath> Path{*this};

    // Which files are listed: one or more patterns separated by ";" of "*" (any characters)
    // and "?" (one character), matched without regard to case ("*.PMD" lists a.pmd and
    // B.Pmd); "*.*" and "*" list every file. Setting it lists the folder's files anew.
    const std::string& pattern() const { return pattern_; }
    void setPattern(const std::string& pattern);
    Computed<FileListBox, std::string, &FileListBox::pattern, &FileListBox::setPattern> Pattern{
        *this};

    // The items are the names (without folder) of the files listed (forms/TextList.h).
    Computed<FileListBox, int, &FileListBox::listCount> ListCount{*this};
    Computed<FileListBox, int, &FileListBox::listIndex, &FileListBox::setListIndex> ListIndex{
        *this};
    // The selected file's name, "" when none is selected.
    const std::string& fileName() const { return selectedText(); }
    Computed<FileListBox, std::string, &FileListBox::fileName> FileName{*this};

    // Reads the folder again; the selection is kept when the same name is still listed.
    void Refresh();

  private:
    void read();

    std::string path_;
    std::string pattern_ = "*.*";
};

// Whether a file name matches a pattern of the file list (exposed for its tests).
bool matchesFilePattern(const std::string& fileName, const std::string& pattern);

}  // namespace forms
