// Writes a starting corpus for record_fuzz into the folder given as the only argument: the
// archives as Record finds them, with the card's results file (RecordInput.h). With the demo
// card's results: archives that are missing, archives of earlier cards (the profile tests'
// hand-written HRA.ini), the same with their last lines unended, the archives once Record has
// recorded the card, a Stars5.ini that alone holds the card, and archives of cards whose names
// begin as the card's does. With empty archives: the results file of every case of the tests.

#include <filesystem>
#include <iostream>
#include <string>

#include "FileSnapshot.h"
#include "RecordInput.h"
#include "ResultsSeeds.h"
#include "SeedsFolder.h"
#include "reports/ArchiveByHand.h"

namespace {

namespace fs = std::filesystem;

std::string input(const std::string& hra, const std::string& stars, const std::string& results) {
    return fuzzwindow::joinParts({hra, stars, results}, fuzzrecord::kFileSeparator);
}

using fuzzrecord::Archives;

// The archives after Record recorded the card into `before`.
Archives recorded(const model::Paths& paths, const Archives& before) {
    fuzzwindow::writeFile(paths.workFile(fuzzrecord::kResultsArchive), before.results);
    fuzzwindow::writeFile(paths.workFile(fuzzrecord::kStarsArchive), before.stars);
    fuzzwindow::Window w(paths);
    fuzzrecord::scoreCard(*w);
    w->Command8_Click();
    return {fuzzfiles::bytesOf(paths.workFile(fuzzrecord::kResultsArchive)),
            fuzzfiles::bytesOf(paths.workFile(fuzzrecord::kStarsArchive))};
}

}  // namespace

int main(int argc, char** argv) {
    const fuzzseeds::SeedsFolder folder(argc, argv);
    if (!folder.given()) return fuzzseeds::kUsage;

    const std::string results = fuzzresults::demoResultsOfTheCard();
    const model::Paths& paths = fuzzresults::rootWith("record-seeds", results);
    const Archives earlier = fuzzrecord::earlierArchives();
    const Archives withCard = recorded(paths, {});
    const Archives earlierWithCard = recorded(paths, earlier);
    if (withCard.results.empty() || earlierWithCard.results == earlier.results) {
        std::cerr << "record_seeds: Record did not record the card\n";
        return 1;
    }

    folder.write("no-archives", input("", "", results));
    folder.write("earlier-cards", input(earlier.results, earlier.stars, results));
    folder.write("unended-last-lines",
                 input(earlier.results.substr(0, earlier.results.size() - 2),
                       earlier.stars.substr(0, earlier.stars.size() - 1), results));
    folder.write("holds-the-card", input(withCard.results, withCard.stars, results));
    folder.write("earlier-cards-and-the-card",
                 input(earlierWithCard.results, earlierWithCard.stars, results));
    folder.write("stars-alone-holds-the-card",
                 input(earlier.results, earlierWithCard.stars, results));
    // Cards whose names begin as the card's does, and cards whose names the card's begins.
    folder.write("names-that-begin-alike",
                 input(reportstest::shortCard("NFLD_2019101", "9", "2") + "\r\n" +
                           reportstest::shortCard("NFLD_201910180", "8", "1") + "\r\n",
                       "NFLD_2019101\r\n NFLD_20191018\r\nNFLD_201910180\r\n", results));
    for (const auto& [name, file] : fuzzresults::sampleResultsFiles())
        folder.write("results-" + name, input("", "", fuzzfiles::bytesOf(file)));
    return 0;
}
