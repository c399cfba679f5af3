/*
 * Writes and reads the 4-byte length prefix, most significant byte first, that comes before each
 * frame. decodeLength undoes encodeLength, so 300 becomes the bytes 0, 0, 1, 44 and back.
 */
#include "Framing.h"

#include <stdexcept>

namespace test_server {

std::string encodeLength(std::uint32_t length) {
    std::string prefix(LENGTH_PREFIX_SIZE, '\0');
    prefix[0] = static_cast<char>((length >> 24) & 0xffu);
    prefix[1] = static_cast<char>((length >> 16) & 0xffu);
    prefix[2] = static_cast<char>((length >> 8) & 0xffu);
    prefix[3] = static_cast<char>(length & 0xffu);
    return prefix;
}

std::uint32_t decodeLength(const unsigned char* bytes) {
    return (static_cast<std::uint32_t>(bytes[0]) << 24) | (static_cast<std::uint32_t>(bytes[1]) << 16)
           | (static_cast<std::uint32_t>(bytes[2]) << 8) | static_cast<std::uint32_t>(bytes[3]);
}

std::string encodeFrame(const std::string& payload) {
    // Sizes above 4294967295 throw rather than being cut to 32 bits in the prefix.
    if (payload.size() > 0xffffffffu) {
        throw std::length_error("payload too long for a 32-bit length prefix");
    }
    return encodeLength(static_cast<std::uint32_t>(payload.size())) + payload;
}

} // namespace test_server
