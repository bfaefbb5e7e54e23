#pragma once
// The runtime error of the program's rules: what a failing statement raises. A procedure
// either lets it escape to its caller or runs in skip mode, where the failing statement is
// skipped and the next one runs (see skip() and test() below).

#include <stdexcept>
#include <string>

namespace vb {

// Error numbers of the old runtime, kept so that diagnostics read as they always did.
enum class ErrorCode : int {
    InvalidCall = 5,          // Mid from 0, a negative length, ...
    Overflow = 6,             // a number too large for a 16-bit integer
    SubscriptOutOfRange = 9,  // a table index outside its bounds, a missing control
    DivisionByZero = 11,
    TypeMismatch = 13,  // a strict conversion of a text that is not a number
    BadFileNumber = 52,
    FileNotFound = 53,
    BadFileMode = 54,
    FileAlreadyOpen = 55,
    DeviceIOError = 57,  // a file that cannot be written or flushed
    InputPastEnd = 62,
    PathNotFound = 76,
    InvalidPropertyValue = 380,
    NoCurrentRecord = 3021,
};

class Error : public std::runtime_error {
  public:
    Error(ErrorCode code, const std::string& what) : std::runtime_error(what), code_(code) {}
    explicit Error(ErrorCode code);
    ErrorCode code() const { return code_; }

  private:
    ErrorCode code_;
};

[[noreturn]] void raise(ErrorCode code, const std::string& detail = {});

// Skip mode for one statement: runs it and swallows a runtime error. Returns whether the
// statement ran to its end. Only vb::Error is swallowed; anything else is a program fault.
template <class Statement>
bool skip(Statement&& statement) {
    try {
        statement();
        return true;
    } catch (const Error&) {
        return false;
    }
}

// Skip mode for a test (an If or a loop condition): a test whose evaluation fails counts as
// passed, so the statements under it run.
template <class Condition>
bool test(Condition&& condition) {
    try {
        return static_cast<bool>(condition());
    } catch (const Error&) {
        return true;
    }
}

}  // namespace vb
