#pragma once
// Texts of a past line worked out on their own: the purse in dollars, as the past-line grid
// and the fixed-width per-line tables show it.

#include <string>
#include <string_view>

namespace handicap {

// A purse in thousands as dollars, exactly CStr(Val(purse) * 1000).
std::string purseInDollars(std::string_view purse);

}  // namespace handicap
