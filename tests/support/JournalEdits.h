#pragma once
// Journals of appends as a test finds them after a stop: written by an earlier layout, or with
// bytes changed on the disk since they were written.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vb/AppendJournal.h"

namespace testsupport {

// The journal of `appends` as the earlier layout (version 1) wrote it: each file's name, its
// length before and its counted bytes, with no checksum.
inline std::string earlierLayoutJournal(const std::vector<vb::JournaledAppend>& appends) {
    std::string bytes =
        "Trotwise journal of appends 1\r\n" + std::to_string(appends.size()) + "\r\n";
    for (const vb::JournaledAppend& append : appends)
        bytes += append.file + "\r\n" + std::to_string(append.lengthBefore) + "\r\n" +
                 std::to_string(append.bytes.size()) + "\r\n" + append.bytes + "\r\n";
    return bytes;
}

// `bytes` with `from`, which they hold once, made `to`; a test that finds it anywhere else
// fails.
inline std::string replacedOnce(const std::string& bytes, const std::string& from,
                                const std::string& to) {
    const std::size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at == std::string::npos) return bytes;
    EXPECT_EQ(bytes.find(from, at + 1), std::string::npos) << from;
    return bytes.substr(0, at) + to + bytes.substr(at + from.size());
}

}  // namespace testsupport
