// Start-up clears up what an earlier session stopped while writing left behind: the temporary
// files of the program's own writes, in the root folder and every card folder, whose process
// no longer runs. Everything else stays.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/Paths.h"
#include "support/EndedProcess.h"
#include "support/WindowHarness.h"

namespace {

namespace fs = std::filesystem;

TEST(StartupLeftovers, TemporaryFilesOfAnEndedProcessAreRemovedFromEveryFolder) {
    testsupport::WindowHarness h;
    const std::string ended = testsupport::endedProcessId();
    const std::string running = std::to_string(::getppid());

    std::vector<fs::path> folders = {h.paths.root()};
    for (const model::CardFolder folder : model::kCardFolders)
        folders.push_back(h.paths.cardFolder(folder));
    std::vector<fs::path> stale, kept;
    for (const fs::path& folder : folders) {
        stale.push_back(folder / (".NFLD_20191018.pms.part-" + ended + "-0"));
        stale.push_back(folder / (".Stars.txt.part-" + ended + "-12"));
        kept.push_back(folder / (".NFLD_20191018.pms.part-" + running + "-0"));
        kept.push_back(folder / ("NFLD_20191018.pms.part-" + ended + "-0"));
        kept.push_back(folder / "NFLD_20191018.pms");
    }
    for (const fs::path& file : stale) std::ofstream(file) << "half a file\r\n";
    for (const fs::path& file : kept) std::ofstream(file) << "a file\r\n";

    h.load();
    for (const fs::path& file : stale) EXPECT_FALSE(fs::exists(file)) << file;
    for (const fs::path& file : kept) EXPECT_TRUE(fs::exists(file)) << file;
    EXPECT_TRUE(h.services.dialogs.messages().empty());
}

}  // namespace
