// What an import of the results file could not use is listed in one message, in the order of the
// file's lines, whatever the order the import came to them in (a finish block's findings follow
// those of the lines after it when its lines are checked late).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/ImportReport.h"
#include "results/ResultsCard.h"

namespace {

// The line numbers that the listed findings of `text` name, in the order they are listed.
std::vector<long> linesNamed(const std::string& text) {
    std::vector<long> lines;
    for (std::size_t at = text.find(", line "); at != std::string::npos;
         at = text.find(", line ", at + 1))
        lines.push_back(std::stol(text.substr(at + 7)));
    return lines;
}

TEST(ImportReport, FindingsAreListedInTheOrderOfTheirLines) {
    resultscard::ResultsCard card;
    app::results::ImportReport report;
    for (int race = 1; race <= 3; ++race) report.finished(race);
    report.payoffLine(2, 20, "$2.00 EXACTA 1-2 paid $ABC", "", "ABC", 0);
    report.misreadFinisher(1, 8, 3);
    report.finishLine(3, 24, "5  SKY  ABC  3.00  2.40", {"3.00", "2.40"}, 3);
    report.joinedLine(1, 9, "$2.00 EXACTA 5-3 paid $61.20$1.00 TRIFECTA 5-3-1 paid $245.60");
    report.otherRacesResults(2, 16);
    report.misreadFinisher(1, 7, 2);
    const auto message = report.message(card.window(), "NFLD_20191018.pmr");
    EXPECT_FALSE(message.information);
    EXPECT_EQ(linesNamed(message.text), (std::vector<long>{7, 8, 9, 16, 20, 24})) << message.text;
}

}  // namespace
