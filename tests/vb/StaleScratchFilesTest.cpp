// The temporary files a program stopped while writing leaves beside its files: only those of
// the exact form ".<name>.part-<process id>-<n>" whose process no longer runs are removed.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fixtures/TempFolder.h"
#include "support/EndedProcess.h"
#include "vb/Files.h"

namespace {

namespace fs = std::filesystem;

using testsupport::endedProcessId;

// One file to create, and whether RemoveStaleScratchFiles must remove it.
struct NameCase {
    std::string name;
    bool removed;
};

// Sorted, so the comparison with the expected names does not depend on the order the directory is
// listed in.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Makes each case's file in `folder`, removes the stale ones, and checks what went and what
// stayed.
void expectRemoved(const fs::path& folder, const std::vector<NameCase>& cases,
                   const std::string& target) {
    // Every case becomes a regular file with some bytes in it, so only the name decides whether it
    // is removed.
    for (const NameCase& c : cases) std::ofstream(folder / c.name) << "part of a file\r\n";
    std::vector<std::string> removed;
    // The result lists the paths removed. They are compared by file name only, sorted like the
    // expected list.
    for (const fs::path& file : vb::RemoveStaleScratchFiles(folder, target))
        removed.push_back(file.filename().string());
    std::sort(removed.begin(), removed.end());

    std::vector<std::string> expectedRemoved, expectedKept;
    for (const NameCase& c : cases) (c.removed ? expectedRemoved : expectedKept).push_back(c.name);
    std::sort(expectedRemoved.begin(), expectedRemoved.end());
    std::sort(expectedKept.begin(), expectedKept.end());
    EXPECT_EQ(removed, expectedRemoved);
    // The folder must hold exactly the kept names. This shows the removed files are really gone
    // and that no other file went with them.
    EXPECT_EQ(namesIn(folder), expectedKept);
}

// ended is a process that no longer runs, while ours and the parent process still run, so their
// files stay. Only the final ".part-<digits>-<digits>" with nothing after it counts, after a dot
// and a non-empty name. A name that starts with a dot, or that has ".part-" in it, is accepted.
// The empty target removes matches for any name. Process 0 and an id that no process has are kept.
TEST(StaleScratchFiles, OnlyThoseOfTheExactFormWhoseProcessEndedAreRemoved) {
    const std::string ended = endedProcessId();
    const std::string ours = std::to_string(::getpid());
    const std::string running = std::to_string(::getppid());
    const fixtures::TempFolder folder;
    expectRemoved(folder.path(),
                  {
                      {".NFLD_20191018.pmd.part-" + ended + "-0", true},
                      {".NFLD_20191018.pmx.part-" + ended + "-17", true},
                      {"..Record.journal.part-" + ended + "-2", true},  // a hidden file's
                      {".a.part-b.part-" + ended + "-1", true},         // ".part-" in the name
                      {".NFLD_20191018.pmd.part-" + ours + "-0", false},
                      {".NFLD_20191018.pmd.part-" + running + "-0", false},
                      {"NFLD_20191018.pmd.part-" + ended + "-0", false},    // no leading dot
                      {".NFLD_20191018.pmd.part-" + ended, false},          // no counter
                      {".NFLD_20191018.pmd.part-" + ended + "-", false},    // an empty counter
                      {".NFLD_20191018.pmd.part--0", false},                // no process
                      {".NFLD_20191018.pmd.part-" + ended + "x-0", false},  // not digits
                      {".NFLD_20191018.pmd.part-" + ended + "-0.bak", false},
                      {".NFLD_20191018.pmd.tmp-" + ended + "-0", false},
                      {"..part-" + ended + "-0", false},  // no name
                      {".part-" + ended + "-0", false},
                      {".NFLD_20191018.pmd.part-0-0", false},           // process 0: none
                      {".NFLD_20191018.pmd.part-1234567890-0", false},  // no such process id
                      {"NFLD_20191018.pmd", false},
                  },
                  "");

    // A folder of that form is not a temporary file.
    const fs::path folderOfThatForm = folder / (".NFLD_20191018.pmd.part-" + ended + "-5");
    // A directory whose name has the stale form is left in place. Calling without a target also
    // covers every name.
    fs::create_directory(folderOfThatForm);
    EXPECT_TRUE(vb::RemoveStaleScratchFiles(folder.path()).empty());
    EXPECT_TRUE(fs::is_directory(folderOfThatForm));
}

// The target must match the whole name, so "pmd2", "pmx" and "OTHER" stay, while each counter of
// the target itself goes.
TEST(StaleScratchFiles, ATargetNameLimitsThemToThatFile) {
    const std::string ended = endedProcessId();
    const fixtures::TempFolder folder;
    expectRemoved(folder.path(),
                  {
                      {".NFLD_20191018.pmd.part-" + ended + "-0", true},
                      {".NFLD_20191018.pmd.part-" + ended + "-4", true},
                      {".NFLD_20191018.pmd2.part-" + ended + "-0", false},
                      {".NFLD_20191018.pmx.part-" + ended + "-0", false},
                      {".OTHER.pmd.part-" + ended + "-0", false},
                  },
                  "NFLD_20191018.pmd");
}

// A folder that does not exist gives an empty list and raises nothing.
TEST(StaleScratchFiles, AFolderThatCannotBeReadRemovesNothing) {
    const fixtures::TempFolder folder;
    EXPECT_TRUE(vb::RemoveStaleScratchFiles(folder / "missing").empty());
}

}  // namespace
