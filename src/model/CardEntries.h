#pragma once
// The entries of the loaded card: one slot per race r and entry e, where e is the entry's post
// today (1 to 12 are shown; an entry without a post, post 99, is entry 0). An entry slot is
// taken when its HorseName is not empty. A base of RaceCardModel, held by the main window.

#include <cstdint>
#include <string>

#include "vb/Array.h"
#include "vb/Variant.h"

namespace model {

struct CardEntries {
    // Entry name; some steps pad it with blanks on the right.
    vb::Array<vb::Variant, 2> HorseName{30, 20};
    // Morning-line odds, right-aligned in 4.
    vb::Array<vb::Variant, 2> MorningLine{30, 20};
    // Program number, right-aligned in 3: the entry button's caption and the selections' text.
    vb::Array<vb::Variant, 2> ProgramNo{30, 20};
    // Today's post (PP), right-aligned.
    vb::Array<std::string, 2> HorsePP{30, 20};
    // Driver number (DN): index into DriverName and DriverUDR.
    vb::Array<std::int16_t, 2> HorseDriverNo{30, 20};
    vb::Array<std::string, 2> HorseDriver{30, 20};
    // Driver rating as the race grid's "UDR" column shows it.
    vb::Array<std::string, 2> HorseDriverUDR{30, 20};
    vb::Array<std::string, 2> HorseTrainer{30, 20};
    // The "Todays Dr" text as a saved card holds it.
    vb::Array<vb::Variant, 2> TodaysDriver{30, 20};
    // FAV mark of the entry's last past line read.
    vb::Array<std::string, 2> HorseFav{30, 20};
    // Rating of the chosen line, lower is better; "99.9" marks an unrated, scratched or removed
    // entry; an empty text keeps the entry out of the ranking.
    vb::Array<std::string, 2> PowerRating{30, 20};
    // Whether the entry was taken out of the race with the remove button (X) and has not been
    // given a line since. A scratched entry is known by the race's refunds instead; an entry
    // the Start run could not rate ("99.9") is still in the race.
    vb::Array<bool, 2> EntryRemoved{30, 20};
    // The entry's past lines run within 33 and within 50 days before the card date.
    vb::Array<std::int16_t, 2> RecentLineCount{30, 20};
    vb::Array<std::int16_t, 2> RecentLineCount50{30, 30};
};

}  // namespace model
