#pragma once
// The pieces of the fixed-width texts of the per-line tables that are worked out on their own.

#include <string>
#include <string_view>

namespace handicap {

// A purse in thousands as dollars, exactly CStr(Val(purse) * 1000).
std::string purseInDollars(std::string_view purse);

}  // namespace handicap
