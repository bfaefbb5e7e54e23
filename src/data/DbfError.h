#pragma once
// The error of a card table that cannot be read: a file that is missing, unreadable,
// truncated or not a table at all. It names the file and says what is wrong with it, so that
// the one-line diagnostic written for it tells the user which table to replace.

#include <stdexcept>
#include <string>

namespace data {

class DbfError : public std::runtime_error {
  public:
    // what() reads "<file>: <reason>".
    DbfError(std::string file, std::string reason);

    const std::string& file() const { return file_; }
    const std::string& reason() const { return reason_; }

  private:
    std::string file_;
    std::string reason_;
};

}  // namespace data
