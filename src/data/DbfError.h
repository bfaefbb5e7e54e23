#pragma once
// The error of a card table that cannot be read: a file that is missing, unreadable,
// truncated or not a table at all. It names the file and says what is wrong with it in words
// a user can act on ("its header counts 120 records but the file holds 119"), so that both
// the one-line diagnostic and the window's message tell the user which table to replace.

#include <stdexcept>
#include <string>

namespace data {

class DbfError : public std::runtime_error {
  public:
    // What kind of fault it is, for a message that reads "is missing", "cannot be read" or
    // "is damaged: <reason>".
    enum class Kind {
        Missing,     // no file of the table's name
        Unreadable,  // the file is there but cannot be opened or read
        Damaged,     // the file reads but does not hold a valid table
    };

    // what() reads "<file>: <reason>".
    DbfError(std::string file, std::string reason, Kind kind = Kind::Damaged);

    const std::string& file() const { return file_; }
    const std::string& reason() const { return reason_; }
    Kind kind() const { return kind_; }

  private:
    std::string file_;
    std::string reason_;
    Kind kind_;
};

}  // namespace data
