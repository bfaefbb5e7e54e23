#pragma once
// Texts of a past line worked out on their own: the purse in dollars, as the past-line grid
// and the fixed-width per-line tables show it, and a text right-aligned in place, as the
// fixed-width tables and the condensed program write their columns.

#include <cstddef>
#include <string>
#include <string_view>

namespace handicap {

// A purse in thousands as dollars, exactly CStr(Val(purse) * 1000).
std::string purseInDollars(std::string_view purse);

// Right-aligns a text in place, as an "@" pattern of `width` "@" does (a longer text stays
// whole, an empty one becomes blanks).
inline void alignRight(std::string& text, std::size_t width) {
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
}

}  // namespace handicap
