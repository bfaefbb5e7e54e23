// The events of the betting profiles, the tracks profile and the pick 3-4-5-6 window.

#include "app/Form1.h"

namespace app {

void Form1::bindProfileEvents() {
    ALL.onClick = [this] { ALL_Click(); };
    Select.onClick = [this] { Select_Click(); };
    HALF.onClick = [this] { HALF_Click(); };
    FIVE.onClick = [this] { FIVE_Click(); };
    Seven.onClick = [this] { Seven_Click(); };
    MILE.onClick = [this] { MILE_Click(); };
    QUARTER.onClick = [this] { QUARTER_Click(); };
    List1.onClick = [this] { List1_Click(); };
    Print2.onClick = [this] { Print2_Click(); };
    Track_Profile.onClick = [this] { Track_Profile_Click(); };
    Pick3Results.onClick = [this] { Pick3Results_Click(); };
}

}  // namespace app
