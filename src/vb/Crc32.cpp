#include "vb/Crc32.h"

#include <array>
#include <cstddef>

namespace vb {

namespace {

// The remainders of each byte value, and of each byte value followed by one to seven zero
// bytes, worked out once when the program is built: with them eight bytes are taken at a time
// (the "slicing by 8" of the checksum), which a saved card's files need, being large.
using Remainders = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr Remainders kRemainders = [] {
    Remainders table{};
    for (std::uint32_t value = 0; value < 256; ++value) {
        std::uint32_t remainder = value;
        for (int bit = 0; bit < 8; ++bit)
            remainder = (remainder & 1u) != 0 ? (remainder >> 1) ^ 0xEDB88320u : remainder >> 1;
        table[0][value] = remainder;
    }
    for (std::size_t zeros = 1; zeros < table.size(); ++zeros)
        for (std::size_t value = 0; value < 256; ++value) {
            const std::uint32_t before = table[zeros - 1][value];
            table[zeros][value] = (before >> 8) ^ table[0][before & 0xFFu];
        }
    return table;
}();

// Four bytes from `at`, the first the lowest.
std::uint32_t fourBytes(const char* at) {
    std::uint32_t value = 0;
    for (int k = 3; k >= 0; --k) value = (value << 8) | static_cast<unsigned char>(at[k]);
    return value;
}

}  // namespace

std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    const char* at = bytes.data();
    std::size_t left = bytes.size();
    const auto& t = kRemainders;
    for (; left >= 8; left -= 8, at += 8) {
        const std::uint32_t low = fourBytes(at) ^ crc;
        const std::uint32_t high = fourBytes(at + 4);
        crc = t[7][low & 0xFFu] ^ t[6][(low >> 8) & 0xFFu] ^ t[5][(low >> 16) & 0xFFu] ^
              t[4][low >> 24] ^ t[3][high & 0xFFu] ^ t[2][(high >> 8) & 0xFFu] ^
              t[1][(high >> 16) & 0xFFu] ^ t[0][high >> 24];
    }
    for (; left > 0; --left, ++at)
        crc = (crc >> 8) ^ t[0][(crc ^ static_cast<unsigned char>(*at)) & 0xFFu];
    return crc ^ 0xFFFFFFFFu;
}

}  // namespace vb
