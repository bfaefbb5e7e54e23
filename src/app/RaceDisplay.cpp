// Race display: a race button brings its race onto the main screen (ShowRace, Command2_Click),
// and the steps of that display that ">" and "<" and the summary-grid click share.
//
// One index names the race everywhere: the button's own index n selects the grids, the
// race-button row, the header labels, the entry buttons, the boxes and the tote board. (Read
// back from the button's caption, as the display once did, the race number of an unlettered
// race on a lettered card names another race than its grid, and the boxes of that other race
// would be shown and stored.)

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "forms/Color.h"
#include "model/CardLimits.h"
#include "vb/Error.h"
#include "vb/Format.h"
#include "vb/Number.h"

namespace app {

namespace {

const forms::Color kWhite = forms::RGB(255, 255, 255);
const forms::Color kRed = forms::RGB(255, 0, 0);

}  // namespace

void Form1::ShowRace(int n) {
    ShowRaceSteps(n, false);
}

void Form1::Command2_Click(int Index) {
    ClearHeatToolState();

    // A race button above the card's races belongs to a heat final only when the heat tool
    // made it; a real race whose index lies above a recounted RaceCount is shown as itself.
    if (Index >= model::kFirstRace && Index <= model::kLastRace &&
        HeatFinalButton[static_cast<std::size_t>(Index)]) {
        vb::skip([&] {
            // The heat-final boxes are written for this race, so the tote board lays itself
            // out for it.
            SetShownRace(Index);
            forms::FlexGrid& grid = MSFlexGrid2(Index);
            grid.Visible = true;
            std::vector<int> rated;
            for (int j = model::kFirstEntry; j <= model::kLastEntry; ++j) {
                const std::string post = vb::CStr(static_cast<long>(HeatPost(Index, j)));
                grid.TextMatrix(j, 0) = HorseName(Index, j).str();
                grid.TextMatrix(j, 2) = post;
                grid.TextMatrix(j, 3) = post;
                grid.TextMatrix(j, 32) = HeatRating(Index, j);
                if (!HeatRating(Index, j).empty()) rated.push_back(j);
            }
            // The four lowest heat ratings are the race's selections; on equal ratings the
            // lower post comes first.
            std::stable_sort(rated.begin(), rated.end(), [&](int a, int b) {
                return vb::Val(HeatRating(Index, a)) < vb::Val(HeatRating(Index, b));
            });
            for (int k = 0; k <= 3; ++k)
                Text56(k).Text = k < static_cast<int>(rated.size())
                                     ? vb::CStr(static_cast<long>(
                                           HeatPost(Index, rated[static_cast<std::size_t>(k)])))
                                     : std::string();
        });
    }

    ShowRace(Index);
}

void Form1::ShowRaceSteps(int n, bool fromSummaryGrid) {
    if (n < model::kFirstRace || n > model::kLastRace) return;
    // A failing step is skipped and the next one runs.
    using vb::skip;

    skip([&] {
        MSFlexGrid1(25).Visible = false;
        Frame8.Visible = false;
    });
    skip([&] { ClearLastIndex(); });
    skip([&] {
        for (int k = 1; k <= 11; ++k) Text57(k).Text = "";
    });
    skip([&] {
        for (int i = model::kFirstRace; i <= model::kLastRace; ++i) MSFlexGrid2(i).Visible = false;
    });
    skip([&] {
        if (fromSummaryGrid)
            Label3.Caption = RaceLabel(n);
        else
            Label3.Caption = Command2(n).Caption;
    });
    skip([&] {
        // A heat-final button keeps the caption the heat tool gave it.
        for (int i = model::kFirstRace; i <= model::kLastRace; ++i)
            if (!HeatFinalButton[static_cast<std::size_t>(i)]) Command2(i).Caption = RaceLabel(i);
    });
    skip([&] {
        MarkRaceStrip(n);
        Command2(n).BackColor = kRed;
    });
    skip([&] {
        MSFlexGrid2(n).Visible = true;
        MSFlexGrid2(n).Top = 1800;
    });
    CurrentRace = static_cast<std::int16_t>(n);
    SetShownRace(n);
    skip([&] { FillEntryButtons(n); });
    skip([&] {
        for (int i = model::kFirstRace; i <= model::kLastRace; ++i) MSFlexGrid1(i).Visible = false;
        if (Command1.Caption == "Start")
            MSFlexGrid1(n).Visible = true;
        else
            EntryIndex = 1;
    });
    // A heat final keeps the selections the heat tool's ratings gave its boxes.
    if (!fromSummaryGrid && HeatFinalButton[static_cast<std::size_t>(n)]) return;

    skip([&] { ShowRaceHeader(n); });
    skip([&] { DeadHeat(); });
    skip([&] { FillSelectionBoxes(n); });
    skip([&] {
        FillToteBoard(n);
        Text57(0).Text = "RACE:  " + std::to_string(n);
    });
    skip([&] {
        for (int i = model::kFirstEntry; i <= model::kLastEntry; ++i)
            Command9(i).BackColor = forms::kButtonFace;
    });
}

void Form1::MarkRaceStrip(int race) {
    // The marker box lies over its race's button, so only that button cannot be pressed.
    for (int i = model::kFirstRace; i <= model::kLastRace; ++i) {
        Command2(i).Enabled = true;
        Command2(i).BackColor = kWhite;
        Check1(i).Visible = false;
    }
    Check1(race).Visible = true;
    Check1(race).Caption = RaceLabel(race);
}

void Form1::ClearHeatToolState() {
    HeatTool.Checked = false;
    for (int i = model::kFirstEntry; i <= model::kLastEntry; ++i) Option1(i).Visible = false;
}

void Form1::SetShownRace(int race) {
    // An entry's past lines belong to the race they were opened in: another race closes them,
    // and no line of the race left can be chosen in the race shown.
    if (race != ShownRace) CloseEntryDetail(true);
    ShownRace = static_cast<std::int16_t>(race);
    // The pick list belongs to the entry of the race that opened it.
    List2.Visible = false;
    // The entry column stands beside the rows of this race's grid, however it is scrolled.
    PlaceEntryRowButtons();
}

void Form1::ShowRaceHeader(int race) {
    Label5.Caption = "$ " + RacePurse(race);
    Label6.Caption = RaceConditionsShown(race);
    Label7.Caption = RaceTodaysCR(race);
    Label9.Caption = RaceWagering(race);
    Label10.Caption = RacePostTime(race);
    Label11.Caption = RaceGait(race);
    Label1.Caption = RaceTrack(race);
    Label13.Caption = RaceTrackInfo(race);
    Label19.Caption = RaceDistance(race);
}

void Form1::FillSelectionBoxes(int race) {
    // Each write runs the box's change handler, which lays out the tote board.
    for (int k = 0; k <= 7; ++k) Text56(k).Text = SelRes(race, k + 1);
}

void Form1::FillToteBoard(int race) {
    for (int k = 1; k <= 9; ++k) Text57(k).Text = Payoff(race, k);
    Text57(11).Text = Payoff(race, 11);
    Text57(10).Text = Payoff(race, 20);  // the dead-heat price
    Text73.Text = Payoff(race, 10);      // the refunds
}

void Form1::FillEntryButtons(int race) {
    for (int i = model::kFirstEntry; i <= model::kLastEntry; ++i) {
        vb::Variant& programNo = ProgramNo(race, i);
        if (vb::Val(programNo) > 0) {
            programNo = vb::Format(programNo.str(), "@@@");
            Command9(i).Caption = programNo.str();
        } else {
            Command9(i).Caption = "";
        }
    }
}

}  // namespace app
