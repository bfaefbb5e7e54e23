/*
 * Keeps the file, reason and kind apart and joins file and reason as what().
 */
#include "data/DbfError.h"

#include <utility>

namespace data {

DbfError::DbfError(std::string file, std::string reason, Kind kind)
    : std::runtime_error(file + ": " + reason),
      file_(std::move(file)),
      reason_(std::move(reason)),
      kind_(kind) {}

}  // namespace data
