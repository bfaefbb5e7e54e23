#pragma once
// The main window's size, in twips, for the views that set it.

namespace model {

// The main screen's width, which the tracks-profile view keeps too; the race grids and the
// foot label of the race bar span it.
inline constexpr int kMainWindowWidth = 16250;

// The betting-profile view's width, wider to hold its grid of 17100.
inline constexpr int kBettingProfileWindowWidth = 17300;

// The selections-and-results summary's width.
inline constexpr int kSummaryWindowWidth = 17000;

// The window's height, the same in every view.
inline constexpr int kWindowHeight = 11200;

}  // namespace model
