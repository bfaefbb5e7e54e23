#pragma once
// The input of dbf_fuzz: the bytes of a table file, then, when the table has a memo file,
// the separator below and the memo file's bytes. The seeds program writes its seeds so.

#include <string_view>

namespace fuzzinput {

inline constexpr std::string_view kMemoSeparator = "\n--MEMO FILE--\n";

}  // namespace fuzzinput
