#pragma once
// The column map of the summary grid MSFlexGrid1(0), shared by the summary's phases: which
// column holds which selection, finisher and bet. Row r is race r; the totals and percentage
// rows stand below the last race (Form1::SummaryTotalsRow). Record reads the totals row by
// these same column numbers.

#include <array>

namespace reports {

constexpr int kSummaryGrid = 0;  // element 0 of MSFlexGrid1
constexpr int kSummaryCols = 30;

// Selections S1..S4 in columns 1..4, the official first four R1..R4 in columns 6..9.
constexpr int kColS1 = 1;
constexpr int kColR1 = 6;

constexpr int kColWin = 11;
constexpr int kColPlace = 12;
constexpr int kColShow = 13;

// Exactas.
constexpr int kColE1over2 = 15;   // "E1/2"
constexpr int kColE1to2 = 16;     // "E1-2"
constexpr int kColE1over23 = 17;  // "E1/2-3"
constexpr int kColE1to3 = 18;     // "E1-2-3"
constexpr int kColE1to4 = 19;     // "E1-2-3-4"
// Trifectas.
constexpr int kColT1over23 = 22;   // "T1/2-3"
constexpr int kColT1over234 = 23;  // "T1/2-3-4"
constexpr int kColT1to3 = 24;      // "T1-2-3"
// Superfectas.
constexpr int kColS1over234 = 26;  // "S1/2-3-4"
constexpr int kColS2over134 = 27;  // "S2-1/3-4"
constexpr int kColS1to4 = 28;      // "S1-2-3-4"

// The fourteen columns that collect payoffs, in column order.
constexpr std::array<int, 14> kBetColumns = {
    kColWin,   kColPlace,    kColShow,      kColE1over2, kColE1to2,     kColE1over23,  kColE1to3,
    kColE1to4, kColT1over23, kColT1over234, kColT1to3,   kColS1over234, kColS2over134, kColS1to4};

// Payoff slots of the race tables that the summary pays from.
constexpr int kSlotWin = 1;
constexpr int kSlotPlace = 2;
constexpr int kSlotShow = 3;
constexpr int kSlotSecondPlace = 4;
constexpr int kSlotSecondShow = 5;
constexpr int kSlotThirdShow = 6;
constexpr int kSlotExacta = 7;
constexpr int kSlotTrifecta = 8;
constexpr int kSlotSuperfecta = 9;
// The dead-heat price: the second winner's win price, or in a dead heat for place the place
// price of the second horse sharing second place.
constexpr int kSlotDeadHeat = 20;

}  // namespace reports
