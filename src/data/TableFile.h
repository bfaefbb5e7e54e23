#pragma once
// Finding a card table's file in the card's data folder. The tables are named in upper case
// by the data vendor, but a copy made on another system may carry any case, so the file name
// is matched without regard to ASCII letter case.

#include <filesystem>
#include <string_view>

namespace data {

// The file of table `tableName` ("RUNLINHR", or with its extension "RUNLINHR.DBF") in
// `folder`: the name with ".DBF" appended, compared without regard to case. A file whose name
// matches exactly is preferred; among other matches the first in name order wins. Raises
// DbfError naming the expected file when the folder holds no such file.
std::filesystem::path findTableFile(const std::filesystem::path& folder,
                                    std::string_view tableName);

}  // namespace data
