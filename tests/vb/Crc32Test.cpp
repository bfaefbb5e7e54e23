// The CRC-32 against the check values of the standard one (as zlib's crc32 gives them), and
// against the checksum worked out a bit at a time, for every length that ends between the
// eight bytes the routine takes at once.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "vb/Crc32.h"

namespace {

TEST(Crc32, GivesTheStandardCheckValues) {
    const struct {
        std::string bytes;
        std::uint32_t crc;
    } cases[] = {
        {"", 0x00000000u},
        {"a", 0xE8B7BE43u},
        {"123456789", 0xCBF43926u},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
        {std::string(32, '\0'), 0x190A55ADu},
        {std::string(32, '\xFF'), 0xFF6CAB0Bu},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::Crc32(c.bytes), c.crc) << c.bytes;
}

// The checksum by its definition: each bit in turn, the reflected polynomial 0xEDB88320.
std::uint32_t bitByBit(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1u) != 0 ? 0xEDB88320u : 0);
    }
    return ~crc;
}

TEST(Crc32, IsTheChecksumOfEveryLength) {
    std::string bytes;
    for (int k = 0; k < 70; ++k) {
        EXPECT_EQ(vb::Crc32(bytes), bitByBit(bytes)) << bytes.size() << " bytes";
        bytes += static_cast<char>(k * 37 + 11);
    }
    // A megabyte, as large as a past-line archive gets.
    std::string large(1 << 20, '\0');
    for (std::size_t k = 0; k < large.size(); ++k) large[k] = static_cast<char>(k * 7 + (k >> 9));
    EXPECT_EQ(vb::Crc32(large), 0xDC8C9935u);
}

}  // namespace
