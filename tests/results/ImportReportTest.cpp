// What an import of the results file could not use is listed in one message, in the order of the
// file's lines, whatever the order the import came to them in (a finish block's findings follow
// those of the lines after it when its lines are checked late).

#include <gtest/gtest.h>

#include <functional>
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
    report.payoffLine(2, 20, "$2.00 EXACTA 1-2 paid $ABC", "", 0);
    report.misreadFinisher(1, 8, 3);
    report.finishLine(3, 24, "5  SKY  ABC  3.00  2.40", {"3.00", "2.40"}, 3);
    report.joinedLine(1, 9, "$2.00 EXACTA 5-3 paid $61.20$1.00 TRIFECTA 5-3-1 paid $245.60");
    report.otherRacesResults(2, 16, true);
    report.misreadFinisher(1, 7, 2);
    const auto message = report.message(card.window(), "NFLD_20191018.pmr");
    EXPECT_FALSE(message.information);
    EXPECT_EQ(linesNamed(message.text), (std::vector<long>{7, 8, 9, 16, 20, 24})) << message.text;
}

// A check of a line that skips a line already named (a finish line read as a finisher while it
// is none, a payoff line cut short) still sees that line's finding when a later line has one
// already: after the findings of lines 8 and 20, each check of line 8 adds nothing, while the
// same check of line 12, which no finding names, adds its own.
TEST(ImportReport, ACheckOfAnEarlierLineSeesItsFindingBehindALaterLinesFinding) {
    using app::results::ImportReport;
    const struct {
        const char* what;
        std::function<void(ImportReport&, long)> check;  // a check of the line
    } checks[] = {
        {"a finish line's prices",
         [](ImportReport& r, long line) { r.finishLine(1, line, "1  SKY BOLT  ABC", {}, 1); }},
        {"a payoff line's price",
         [](ImportReport& r, long line) {
             r.payoffLine(1, line, "$2.00 EXACTA 5-3 paid $ABC", "", 0);
         }},
        {"another race's results",
         [](ImportReport& r, long line) { r.otherRacesResults(1, line, true); }},
        {"two payoff lines joined",
         [](ImportReport& r, long line) {
             r.joinedLine(1, line, "$2.00 EXACTA 5-3 paid $61.20$1.00 TRIFECTA 5-3-1 paid $245.60");
         }},
    };
    for (const auto& c : checks) {
        for (const long line : {8L, 12L}) {
            resultscard::ResultsCard card;
            ImportReport report;
            for (int race = 1; race <= 3; ++race) report.finished(race);
            report.misreadFinisher(1, 8, 3);
            report.payoffLine(2, 20, "$2.00 EXACTA 1-2 paid $ABC", "", 0);
            c.check(report, line);
            const auto message = report.message(card.window(), "NFLD_20191018.pmr");
            const std::vector<long> named =
                line == 8 ? std::vector<long>{8, 20} : std::vector<long>{8, 12, 20};
            EXPECT_EQ(linesNamed(message.text), named) << c.what << ", line " << line << "\n"
                                                       << message.text;
        }
    }
}

}  // namespace
