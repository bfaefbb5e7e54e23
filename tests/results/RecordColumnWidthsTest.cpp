// Record never writes a value wider than its column of HRA.ini, which the profiles read by
// column: it refuses the card, naming the value and its race, and both files stay as they were.
// Values that fit are written as always, and Stars5.ini, which nothing reads by column, gets
// its figures as their patterns write them, a wider one taking the room it needs.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "results/ScoredCard.h"

namespace {

using recordcard::kBlanks15;
using recordcard::Recorded;
using recordcard::recordedAlone;
using recordcard::ScoredCard;

std::string refusal(const std::string& reason) {
    return "The card NFLD_20191018 cannot be recorded: " + reason + ".\n\nNothing was recorded.";
}

// Records the scored card, first widened by `widen`, into archives that hold an earlier card.
void recordWidened(ScoredCard& card, const std::function<void(app::Form1&)>& widen) {
    card.h.writeWorkFile("HRA.ini", "EARLIER CARD\r\n");
    card.h.writeWorkFile("Stars5.ini", "EARLIER BLOCK\r\n");
    widen(card.window());
    card.window().Command8_Click();
}

const std::string kReadByColumn =
    "; the profiles read HRA.ini by column and would misread the card from there on";

TEST(RecordColumnWidths, AValueWiderThanItsColumnIsRefused) {
    const struct {
        const char* what;
        std::function<void(app::Form1&)> widen;
        std::string says;
    } cases[] = {
        {"a Win total of a hundred million",
         [](app::Form1& w) {
             w.MSFlexGrid1(0).TextMatrix(1, 11) = "4.20";
             w.MSFlexGrid1(0).TextMatrix(3, 11) = "100000000.00";
             w.MSFlexGrid1(0).TextMatrix(21, 11) = "100000004.20";
         },
         "race 3 paid 100000000.00, and the Win total is 100000004.20, wider than the 9 columns "
         "that HRA.ini gives it" +
             kReadByColumn},
        {"a superfecta total of eleven characters",
         [](app::Form1& w) { w.MSFlexGrid1(0).TextMatrix(21, 27) = "12345678.90"; },
         "the S2-1/3-4 total is 12345678.90, wider than the 10 columns that HRA.ini gives it" +
             kReadByColumn},
        {"a thousand superfecta races", [](app::Form1& w) { w.SuperRaces = 1000; },
         "the number of superfecta races is 1000, wider than the 3 columns that HRA.ini gives "
         "it" +
             kReadByColumn},
    };
    for (const auto& c : cases) {
        ScoredCard card;
        recordWidened(card, c.widen);
        EXPECT_EQ(card.h.services.dialogs.messagePrompts(),
                  std::vector<std::string>{refusal(c.says)})
            << c.what;
        EXPECT_EQ(card.archiveText(), "EARLIER CARD\r\n") << c.what;
        EXPECT_EQ(card.starsText(), "EARLIER BLOCK\r\n") << c.what;
        EXPECT_TRUE(card.window().Command8.Enabled) << c.what;
    }
}

TEST(RecordColumnWidths, ValuesThatFitAreWrittenAsAlways) {
    const Recorded alone = recordedAlone();
    {
        // A Win total of nine characters fills its field.
        ScoredCard card;
        card.window().MSFlexGrid1(0).TextMatrix(21, 11) = "999999.99";
        card.window().Command8_Click();
        std::string archive = alone.archive;
        archive.replace(37, 9, "999999.99");
        EXPECT_EQ(card.archiveText(), archive);
        EXPECT_EQ(archive.size(), 169u + 2);
        EXPECT_TRUE(card.h.services.dialogs.messages().empty());
    }
    {
        // A top pick won at 16.80 returns 100.80: its figures fit, and the bet line ends as the
        // return's pattern writes it.
        ScoredCard card;
        card.window().Payoff(1, 1) = "16.80";
        card.window().Command8_Click();
        std::string stars = alone.stars;
        const std::string won = "12.00    " + std::string(" 25.20  ") + "1\r\n";
        stars.replace(stars.find(won), won.size(),
                      "12.00    " + std::string(" 100.80  ") + "1\r\n");
        EXPECT_EQ(card.starsText(), stars);
        EXPECT_EQ(card.archiveText(), alone.archive);
        EXPECT_TRUE(card.h.services.dialogs.messages().empty());
    }
}

TEST(RecordColumnWidths, StarsFiguresWiderThanTheirFieldsAreWrittenWhole) {
    const Recorded alone = recordedAlone();
    const struct {
        const char* what;
        std::function<void(app::Form1&)> widen;
        std::string from, to;  // in the card's Stars5.ini block
    } cases[] = {
        {"a top pick at 100/1 has the odds 100.00",
         [](app::Form1& w) { w.PickMorningLine(2, 1) = "100/1"; }, "    10.00  10/1      12.00\r\n",
         "    100.00  100/1      12.00\r\n"},
        {"a top pick at 250/1 has the odds 250.00",
         [](app::Form1& w) { w.PickMorningLine(2, 1) = "250/1"; }, "    10.00  10/1      12.00\r\n",
         "    250.00  250/1      12.00\r\n"},
        {"a top pick won at 99999999999.99",
         [](app::Form1& w) { w.Payoff(1, 1) = "99999999999.99"; }, "12.00     25.20  1\r\n",
         "12.00     599999999999.94  1\r\n"},
    };
    for (const auto& c : cases) {
        ScoredCard card;
        recordWidened(card, c.widen);
        std::string stars = alone.stars;
        ASSERT_NE(stars.find(c.from), std::string::npos) << c.what;
        stars.replace(stars.find(c.from), c.from.size(), c.to);
        EXPECT_EQ(card.starsText(), "EARLIER BLOCK\r\n" + stars) << c.what;
        // HRA.ini's line is the card's as always.
        EXPECT_EQ(card.archiveText(), "EARLIER CARD\r\n" + alone.archive) << c.what;
        EXPECT_TRUE(card.h.services.dialogs.messages().empty()) << c.what;
        EXPECT_FALSE(card.window().Command8.Enabled) << c.what;
    }
}

// A results file with a win price of 99999999999.99, imported, scored and recorded: the import
// names the price, and Record refuses the card rather than write a wider line.
TEST(RecordColumnWidths, AHugePriceNeverWidensTheArchive) {
    resultscard::ResultsCard card;
    std::string bytes = resultscard::ResultsCard::caseBytes("layout-a-plain");
    bytes.replace(bytes.find("4.20     3.00"), 13, "99999999999.99     3.00");
    card.writeResults(bytes);
    card.h.writeWorkFile("HRA.ini", "EARLIER CARD\r\n");
    app::Form1& w = card.window();
    w.AutoRecord_Click();
    ASSERT_EQ(card.h.services.dialogs.messagePrompts().size(), 1u);
    // The first selection of every race won (race 1's comes from its box, as it is on show).
    w.Text56(0).Text = w.SelRes(1, 5);
    for (int r = 1; r <= 3; ++r) {
        w.SelRes(r, 1) = w.SelRes(r, 5);
        w.PickPower(r, 1) = "5.0";
        w.PickPower(r, 2) = "6.0";
        w.PickMorningLine(r, 1) = "5/2";
    }
    w.SelectionResults_Click();
    w.Command8_Click();

    const auto prompts = card.h.services.dialogs.messagePrompts();
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_NE(prompts[1].find("race 2 paid 99999999999.99"), std::string::npos) << prompts[1];
    EXPECT_NE(prompts[1].find("Nothing was recorded."), std::string::npos) << prompts[1];
    const std::string archive =
        testsupport::WindowHarness::readFile(card.h.paths.workFile("HRA.ini"));
    EXPECT_EQ(archive, "EARLIER CARD\r\n");
    EXPECT_FALSE(std::filesystem::exists(card.h.paths.workFile("Stars5.ini")));
}

}  // namespace
