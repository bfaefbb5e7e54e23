// The general form of a number with 15 significant digits as the C library writes it, the
// exponent's "e" written "E": the definition CStr follows, worked out apart from CStr so that
// the number tests can hold CStr against it.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <string>

namespace vbtest {

inline std::string generalForm(double value) {
    if (value == 0) return "0";
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::general, 15);
    EXPECT_EQ(ec, std::errc());
    std::string text(buffer.data(), end);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

}  // namespace vbtest
