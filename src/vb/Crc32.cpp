#include "vb/Crc32.h"

#include <array>

namespace vb {

namespace {

// The remainder of each byte value, worked out once when the program is built.
constexpr std::array<std::uint32_t, 256> kByteRemainders = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t value = 0; value < table.size(); ++value) {
        std::uint32_t remainder = value;
        for (int bit = 0; bit < 8; ++bit)
            remainder = (remainder & 1u) != 0 ? (remainder >> 1) ^ 0xEDB88320u : remainder >> 1;
        table[value] = remainder;
    }
    return table;
}();

}  // namespace

std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes)
        crc = (crc >> 8) ^ kByteRemainders[(crc ^ static_cast<unsigned char>(c)) & 0xFFu];
    return crc ^ 0xFFFFFFFFu;
}

}  // namespace vb
