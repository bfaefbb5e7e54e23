#pragma once
// The columns of a race's entries grid (RaceGrid, MSFlexGrid2(race)) that show an entry's
// chosen line, each with the model field it shows: what a save copies back from the grid and
// what a recall draws into it.

#include <array>
#include <string>

#include "model/RaceCardModel.h"
#include "vb/Array.h"

namespace racecard {

struct ChosenLineColumn {
    int column;
    vb::Array<std::string, 2> model::RaceCardModel::*field;
};

// Columns 6 ("Class") to 29 ("F"), in column order.
inline const std::array<ChosenLineColumn, 24> kChosenLineColumns = {{
    {6, &model::RaceCardModel::BestClass},       {7, &model::RaceCardModel::BestClassRating},
    {8, &model::RaceCardModel::BestLeadTime1Q},  {9, &model::RaceCardModel::BestLeadTime2Q},
    {10, &model::RaceCardModel::BestLeadTime3Q}, {11, &model::RaceCardModel::BestLeadTimeFin},
    {12, &model::RaceCardModel::BestPost},       {13, &model::RaceCardModel::BestCall1Q_BF},
    {14, &model::RaceCardModel::BestCall1Q_PO},  {15, &model::RaceCardModel::BestCall1Q_PK},
    {16, &model::RaceCardModel::BestCall1Q_AF},  {17, &model::RaceCardModel::BestCall2Q_BF},
    {18, &model::RaceCardModel::BestCall2Q_PO},  {19, &model::RaceCardModel::BestCall2Q_PK},
    {20, &model::RaceCardModel::BestCall2Q_AF},  {21, &model::RaceCardModel::BestCall3Q_BF},
    {22, &model::RaceCardModel::BestCall3Q_PO},  {23, &model::RaceCardModel::BestCall3Q_PK},
    {24, &model::RaceCardModel::BestCall3Q_AF},  {25, &model::RaceCardModel::BestCallStretchPO},
    {26, &model::RaceCardModel::BestFinishPos},  {27, &model::RaceCardModel::BestLastQuarter},
    {28, &model::RaceCardModel::BestFinalTime},  {29, &model::RaceCardModel::HorseFav},
}};

// The power-rating column ("PR").
inline constexpr int kPowerRatingColumn = 32;

// The power rating of an entry taken out of the race, and the text the scratch and the
// removal write into its "PR" cell: the rating right-aligned in seven. A save takes the cell
// into the entry's rating, so the saved card keeps that text, and the recall knows a removed
// entry by it. No other rating the program writes is this text (the Start run's and a line's
// have at most five characters; a driver change and the scratch adjustment fill theirs out to
// four only), so it is never taken for an entry the Start run could not rate, whose rating is
// the bare "99.9".
inline constexpr const char* kOutOfRaceRating = "99.9";
inline constexpr const char* kOutOfRaceCell = "   99.9";

}  // namespace racecard
