/*
 * Supplies the message text of each ErrorCode and throws Error. messageOf maps a code to its text,
 * and the one-argument constructor uses that text alone. raise appends the caller's detail after a
 * colon, so raise(ErrorCode::FileNotFound, "a.txt") throws with what() equal to "File not found:
 * a.txt".
 */
#include "vb/Error.h"

namespace vb {

namespace {

// The old runtime's texts, so that diagnostics read as users and logs have always seen them.
const char* messageOf(ErrorCode code) {
    switch (code) {
        case ErrorCode::InvalidCall:
            return "Invalid procedure call or argument";
        case ErrorCode::Overflow:
            return "Overflow";
        case ErrorCode::SubscriptOutOfRange:
            return "Subscript out of range";
        case ErrorCode::DivisionByZero:
            return "Division by zero";
        case ErrorCode::TypeMismatch:
            return "Type mismatch";
        case ErrorCode::BadFileNumber:
            return "Bad file name or number";
        case ErrorCode::FileNotFound:
            return "File not found";
        case ErrorCode::BadFileMode:
            return "Bad file mode";
        case ErrorCode::FileAlreadyOpen:
            return "File already open";
        case ErrorCode::DeviceIOError:
            return "Device I/O error";
        case ErrorCode::InputPastEnd:
            return "Input past end of file";
        case ErrorCode::PathNotFound:
            return "Path not found";
        case ErrorCode::InvalidPropertyValue:
            return "Invalid property value";
        case ErrorCode::NoCurrentRecord:
            return "No current record";
    }
    // A value that matches no enumerator, such as a code cast from another number, falls through
    // the switch to this text.
    return "Application-defined or object-defined error";
}

}  // namespace

Error::Error(ErrorCode code) : std::runtime_error(messageOf(code)), code_(code) {}

void raise(ErrorCode code, const std::string& detail) {
    // An empty detail gives the bare message, without a trailing colon.
    if (detail.empty()) throw Error(code);
    throw Error(code, std::string(messageOf(code)) + ": " + detail);
}

}  // namespace vb
