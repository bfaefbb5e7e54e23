#include "data/DbfError.h"

#include <utility>

namespace data {

DbfError::DbfError(std::string file, std::string reason)
    : std::runtime_error(file + ": " + reason),
      file_(std::move(file)),
      reason_(std::move(reason)) {}

}  // namespace data
