// The boxes of the race on screen (ShownRace): the selection and results boxes Text56(0..7),
// the tote board Frame7 and its finisher labels, and the highlight of an entries-grid row.
// Get_Textbox_Data copies the boxes back into the race's tables, DeadHeat colours the first
// two selections by the rating gap, TEXT_56 lays the tote board out for a dead heat.
//
// They work on ShownRace, the race whose boxes are shown, never on whatever race a shared
// counter (CurrentRace) names at the moment, so the boxes of one race are never filed under
// another.

#include <string>

#include "app/Form1.h"
#include "app/SelectionBoxColours.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app {

namespace {

constexpr forms::Color kWhite = forms::RGB(255, 255, 255);
constexpr forms::Color kLightYellow = forms::RGB(255, 255, 100);
constexpr forms::Color kPink = forms::RGB(255, 100, 255);

// The races whose Payoff slots 1..6 lose a leading "0" on every copy back.
constexpr int kLastPayoffRace = 25;

// Where the tote board shows the second price of a dead heat, and where the finisher labels
// move; and the price the first selection gets when it is the second of the tied finishers
// (SelRes slots) rather than the first.
struct DeadHeatBox {
    int left, top;                        // the second price box, Text57(10)
    int secondLabelLeft, thirdLabelLeft;  // Label4(1) and Label4(2)
    int firstTied, secondTied;            // the SelRes slots of the tied finishers
    int priceSlot;                        // the Payoff slot that takes the dead-heat price
};
constexpr DeadHeatBox kPlaceDeadHeat{1800, 1320, 1200, 1200, 6, 7, 4};
constexpr DeadHeatBox kWinDeadHeat{720, 840, 120, 2280, 5, 6, 1};

void showDeadHeatBox(Form1& w, int race, const DeadHeatBox& box) {
    w.Text57(10).Visible = true;
    w.Text57(10).Left = box.left;
    w.Text57(10).Top = box.top;
    w.Label4(1).Left = box.secondLabelLeft;
    w.Label4(2).Left = box.thirdLabelLeft;
    if (w.SelRes(race, 1) != w.SelRes(race, box.firstTied) &&
        w.SelRes(race, 1) == w.SelRes(race, box.secondTied))
        w.Payoff(race, box.priceSlot) = w.Payoff(race, 20);
}

}  // namespace

void colourSelectionsByGap(Form1& w, int race) {
    vb::skip([&] {
        w.RatingGap = vb::CStr(vb::CDbl(w.PickPower(race, 2)) - vb::CDbl(w.PickPower(race, 1)));
    });
    double gap = 0;
    forms::Color colour = kWhite;
    if (vb::test([&] {
            gap = vb::CDbl(w.RatingGap);
            return 0.1 <= gap && gap <= 0.2;
        }))
        colour = kLightYellow;
    else if (gap < 0.1)
        colour = kPink;
    w.Text56(0).BackColor = colour;
    w.Text56(1).BackColor = colour;
}

void Form1::Get_Textbox_Data() {
    // Payoffs of the first six slots lose a leading "0", all over the card.
    for (int r = 1; r <= kLastPayoffRace; ++r) {
        for (int k = 1; k <= 6; ++k) {
            std::string& payoff = Payoff(r, k);
            if (!payoff.empty() && payoff.front() == '0') payoff = vb::Mid(payoff, 2);
        }
    }
    // The first copy after a recall ends recall mode. The copy goes to the race on display,
    // whichever race the user has moved to since the recall.
    if (CardMode == "R") CardMode = "";

    const int race = ShownRace;
    for (I = 0; I <= 7; ++I) vb::skip([&] { SelRes(race, I + 1) = vb::Trim(Text56(I).Text); });
    // Tote-board slots 1..9 and 11 from their boxes; slot 12 from the dead-heat box Text57(10).
    // The refunds (10) and the dead-heat price (20) are never copied back.
    for (I = 1; I <= 12; ++I) {
        if (I == 10) continue;
        const int box = I == 12 ? 10 : I;
        vb::skip([&] { Payoff(race, I) = vb::Trim(Text57(box).Text); });
    }
    vb::skip([&] { RaceTrack(race) = Label1.Caption; });
}

void Form1::DeadHeat() {
    RatingGap = std::string(1, '0');  // (not = "0": GCC 12 warns falsely on that inlined copy)
    for (I = 0; I <= 7; ++I) Text56(I).BackColor = kWhite;
    colourSelectionsByGap(*this, ShownRace);
}

void Form1::TEXT_56() {
    const int r = ShownRace;
    // The dead-heat counts exist for races 0..24; a race beyond keeps the layout it has.
    if (WinLineCount.contains(r)) {
        if (PlaceLineCount(r) == 2) {
            // Dead heat for place: the second price box stands in the Place column.
            showDeadHeatBox(*this, r, kPlaceDeadHeat);
        } else if (WinLineCount(r) == 2) {
            // Dead heat for win: the second price box stands in the Win column.
            showDeadHeatBox(*this, r, kWinDeadHeat);
        } else {
            Text57(10).Visible = false;
            Label4(1).Left = 1200;
            Label4(2).Left = 2280;
        }
    }
    for (int k = 0; k <= 3; ++k) Label4(k).Caption = Text56(4 + k).Text;
}

void Form1::Text56_Change(int /*Index*/) {
    TEXT_56();
}

void Form1::ClearLastIndex() {
    forms::FlexGrid& grid = MSFlexGrid2(LastHiliteGrid);
    grid.Row = LastHiliteRow;
    for (int column = 3; column <= 39; ++column) {
        grid.Col = column;
        grid.CellBackColor = kWhite;
    }
}

}  // namespace app
