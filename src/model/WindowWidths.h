#pragma once
// The main window's widths, in twips, for the views that set them.

namespace model {

// The main screen's width, which the tracks-profile view keeps too; the race grids and the
// foot label of the race bar span it.
inline constexpr int kMainWindowWidth = 16250;

// The betting-profile view's width, wider to hold its grid of 17100.
inline constexpr int kBettingProfileWindowWidth = 17300;

}  // namespace model
