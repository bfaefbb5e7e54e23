#pragma once
// The CRC-32 of a run of bytes (the checksum of zip, gzip and PNG: polynomial 0x04C11DB7,
// reflected, starting from all ones and inverted at the end), by which a note of files written
// together tells the very file it wrote from any other.

#include <cstdint>
#include <string_view>

namespace vb {

std::uint32_t Crc32(std::string_view bytes);

}  // namespace vb
