#pragma once
// The starting corpus of the results targets: the results files of the tests' cases
// (tests/samples/results, both layouts: the importers of either layout meet files of the other
// too) and the demo card's results file, its date made the date of the targets' card.

#include <filesystem>
#include <iostream>
#include <string>

#include "fixtures/DbfWriter.h"
#include "tools/DemoCard.h"

namespace fuzzresults {

inline int writeSeeds(int argc, char** argv, const char* program) {
    if (argc != 2) {
        std::cerr << "usage: " << program << " FOLDER\n";
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path folder = argv[1];
    const fs::path cases = fs::path(TROTWISE_SAMPLES_DIR) / "results";
    for (const auto& entry : fs::directory_iterator(cases))
        for (const auto& file : fs::directory_iterator(entry.path()))
            fs::copy_file(file.path(), folder / entry.path().filename(),
                          fs::copy_options::overwrite_existing);

    std::string demo = demo::demoResults(demo::demoCard());
    for (std::size_t at = demo.find(demo::kDate); at != std::string::npos;
         at = demo.find(demo::kDate, at))
        demo.replace(at, 8, "20191018");
    for (std::size_t at = demo.find("2024-06-15"); at != std::string::npos;
         at = demo.find("2024-06-15", at))
        demo.replace(at, 10, "2019-10-18");
    fixtures::writeFileBytes(folder / "demo-card", demo);
    return 0;
}

}  // namespace fuzzresults
