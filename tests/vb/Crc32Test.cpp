// The CRC-32 against the check values of the standard one (as zlib's crc32 gives them).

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

}  // namespace
