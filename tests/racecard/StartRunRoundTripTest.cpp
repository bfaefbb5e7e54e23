// A card rated by a whole Start run, saved, and recalled in a new window over the same root
// folder (as after a restart): every value the race-card file keeps comes back, every race's
// entries grid and past-line grid shows what it showed, and a save of the recalled card writes
// the first save's bytes but for the morning lines and tracks that the redraw trims.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Picker.h"
#include "fixtures/CardBuilder.h"
#include "fixtures/TrackTable.h"
#include "support/WindowHarness.h"
#include "vb/Text.h"

namespace {

// What the first window held after its save, by name and index.
using Snapshot = std::map<std::string, std::string>;

std::string key(const char* what, int a, int b = -1) {
    std::string k(what);
    k.push_back('(');
    k.append(std::to_string(a));
    if (b >= 0) {
        k.push_back(',');
        k.append(std::to_string(b));
    }
    k.push_back(')');
    return k;
}

Snapshot modelOf(app::Form1& w) {
    Snapshot s;
    for (int r = 1; r <= 23; ++r) {
        for (int j = 1; j <= 12; ++j) {
            const std::pair<const char*, std::string> fields[] = {
                {"HorseName", w.HorseName(r, j)},
                {"MorningLine", vb::Trim(w.MorningLine(r, j))},
                {"ProgramNo", w.ProgramNo(r, j)},
                {"BestTrack", vb::Trim(w.BestTrack(r, j))},
                {"BestPurse", w.BestPurse(r, j)},
                {"BestClass", w.BestClass(r, j)},
                {"BestClassRating", w.BestClassRating(r, j)},
                {"BestLeadTime1Q", w.BestLeadTime1Q(r, j)},
                {"BestLeadTimeFin", w.BestLeadTimeFin(r, j)},
                {"BestPost", w.BestPost(r, j)},
                {"BestCall1Q_BF", w.BestCall1Q_BF(r, j)},
                {"BestCall2Q_PO", w.BestCall2Q_PO(r, j)},
                {"BestCall3Q_PK", w.BestCall3Q_PK(r, j)},
                {"BestCall3Q_AF", w.BestCall3Q_AF(r, j)},
                {"BestCallStretchPO", w.BestCallStretchPO(r, j)},
                {"BestFinishPos", w.BestFinishPos(r, j)},
                {"BestLastQuarter", w.BestLastQuarter(r, j)},
                {"BestFinalTime", w.BestFinalTime(r, j)},
                {"HorseFav", w.HorseFav(r, j)},
                {"TodaysDriver", w.TodaysDriver(r, j)},
                {"HorseDriverUDR", w.HorseDriverUDR(r, j)},
                {"PowerRating", w.PowerRating(r, j)},
                {"RecentLineCount", std::to_string(w.RecentLineCount(r, j))},
                {"RecentLineCount50", std::to_string(w.RecentLineCount50(r, j))},
                {"HorseTrainer", w.HorseTrainer(r, j)},
            };
            for (const auto& [name, value] : fields) s[key(name, r, j)] = value;
        }
        const std::pair<const char*, std::string> race[] = {
            {"RaceLabel", w.RaceLabel(r)},         {"RaceDistance", w.RaceDistance(r)},
            {"RacePostTime", w.RacePostTime(r)},   {"RacePurse", w.RacePurse(r)},
            {"RaceClassText", w.RaceClassText(r)}, {"RaceTodaysCR", w.RaceTodaysCR(r)},
            {"RaceWagering", w.RaceWagering(r)},   {"RaceTrack", w.RaceTrack(r)},
            {"RaceTrackInfo", w.RaceTrackInfo(r)}, {"RaceGait", w.RaceGait(r)},
        };
        for (const auto& [name, value] : race) s[key(name, r)] = value;
        for (int k = 1; k <= 8; ++k) s[key("SelRes", r, k)] = w.SelRes(r, k);
        for (int k = 1; k <= 21; ++k) s[key("Payoff", r, k)] = w.Payoff(r, k);
        for (int k = 1; k <= 4; ++k) {
            s[key("PickName", r, k)] = w.PickName(r, k);
            s[key("PickDriver", r, k)] = w.PickDriver(r, k);
            s[key("PickMorningLine", r, k)] = w.PickMorningLine(r, k);
            s[key("PickPower", r, k)] = w.PickPower(r, k);
        }
    }
    return s;
}

// The race grids' entry rows and the past-line grids' line columns. The morning line and track
// are compared trimmed, and the name and today's driver without trailing blanks: the recall
// shows the name as the condensed program padded it and today's driver as the card keeps it
// (TodaysDriver, padded to 15), where the run showed them bare.
Snapshot gridsOf(app::Form1& w) {
    Snapshot s;
    for (int r = 1; r <= 23; ++r) {
        const forms::FlexGrid& race = w.MSFlexGrid2(r);
        for (int j = 1; j <= 12; ++j) {
            for (int c = 0; c <= 32; ++c) {
                std::string text = race.TextMatrix(j, c);
                if (c == 0 || c == 30) text = vb::RTrim(text);
                if (c == 1 || c == 4) text = vb::Trim(text);
                s[key("RaceGrid", r, j).append("/").append(std::to_string(c))] = text;
            }
        }
        const forms::FlexGrid& lines = w.MSFlexGrid1(r);
        for (int n = 1; n < lines.rows(); ++n)
            for (int c = 1; c <= 39; ++c)
                if (!lines.TextMatrix(n, c).empty())
                    s[key("LineGrid", r, n).append("/").append(std::to_string(c))] =
                        lines.TextMatrix(n, c);
    }
    return s;
}

void expectSame(const Snapshot& before, const Snapshot& after) {
    int differences = 0;
    for (const auto& [name, value] : before) {
        const auto at = after.find(name);
        const std::string now = at == after.end() ? "<missing>" : at->second;
        if (now != value && ++differences <= 20)
            ADD_FAILURE() << name << ": \"" << value << "\" became \"" << now << "\"";
    }
    EXPECT_EQ(before.size(), after.size());
    EXPECT_EQ(differences, 0);
}

// The plain card, and the same card with entries back from a rest (no line within 50 days,
// so the condensed program prints none of them, yet the card keeps their drivers) and one
// whose lines are all at a distance no line is rated at (rated "99.9").
TEST(StartRunRoundTrip, ARatedCardComesBackAsItWasSaved) {
    const fixtures::TypicalCard plain{.races = 4, .entries = 8, .lines = 5};
    fixtures::TypicalCard rested = plain;
    rested.rested = {{1, 1}, {2, 3}, {2, 8}, {3, 5}, {4, 2}};
    rested.longDistance = {{3, 3}};
    for (const fixtures::TypicalCard& shape : {plain, rested}) {
        SCOPED_TRACE(shape.rested.empty() ? "plain card" : "card with rested entries");
        testsupport::WindowHarness h;
        fixtures::CardBuilder::typical(shape).writeTo(h.tablesFolder());
        fixtures::TrackTable tracks;
        tracks.add(
            {.code = "NFLD", .description = "NORTHFIELD PARK OH", .size = "1/2", .par = "61"});
        tracks.writeTo(h.paths.root());

        app::Form1& first = h.load();
        first.Command1_Click();
        ASSERT_EQ(first.CardFileName, "NFLD_20191018.pmd");
        ASSERT_EQ(first.RaceCount, 4);
        first.Save_Click();
        const Snapshot model = modelOf(first);
        const Snapshot grids = gridsOf(first);
        const std::size_t messages = h.services.dialogs.messages().size();  // the run's hint
        const auto cardPath = h.paths.cardFile(model::CardFolder::RaceCards, "NFLD_20191018.pmd");
        const std::string saved = h.readFile(cardPath);
        std::vector<std::pair<int, int>> entries;
        for (int r = 1; r <= 23; ++r)
            for (int j = 1; j <= 12; ++j)
                if (first.HorseName(r, j) != "") entries.emplace_back(r, j);
        ASSERT_EQ(entries.size(), 32u);
        for (const auto& [r, j] : shape.rested) EXPECT_EQ(first.RecentLineCount50(r, j), 0);

        app::Form1& w = h.load();
        picker::recall(w, "NFLD_20191018.pmd");
        EXPECT_EQ(h.services.dialogs.messages().size(), messages);
        EXPECT_EQ(w.RaceCount, 4);
        EXPECT_EQ(w.Command1.Caption.get(), "View Races");
        expectSame(model, modelOf(w));
        expectSame(grids, gridsOf(w));

        // Saved again: the first save's bytes.
        w.Save_Click();
        EXPECT_EQ(h.readFile(cardPath), saved);
    }
}

}  // namespace
