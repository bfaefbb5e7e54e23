#pragma once
// The colours of the first two selection boxes, Text56(0) and Text56(1), by how close a
// race's two best power ratings are: light yellow for a gap of 0.1 to 0.2 (both included),
// pink below 0.1 (a near dead heat, or a gap that cannot be formed), white above 0.2. Shared
// by DeadHeat (the race on screen) and the end of the Start run (race 1).

namespace app {

class Form1;

// RatingGap becomes PickPower(race, 2) minus PickPower(race, 1), both converted strictly and
// subtracted in double precision, as text with 15 significant digits; when either rating is
// not a number RatingGap keeps its text. The boxes are then coloured by RatingGap read back
// as a number, so the comparison sees the 15-digit value (12.4 - 12.2 reads 0.200000000000001
// and is white). A RatingGap that is not a number makes the first test fail, which counts as
// passed: light yellow. The other six boxes are left as they are.
void colourSelectionsByGap(Form1& window, int race);

}  // namespace app
