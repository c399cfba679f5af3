#ifndef TEST_SERVER_FRAMING_H
#define TEST_SERVER_FRAMING_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace test_server {

// Every frame on the wire, in both directions: 4-byte big-endian length, then the payload.
constexpr std::size_t LENGTH_PREFIX_SIZE = 4;

// The 4 prefix bytes for a payload of the given length, most significant byte first.
std::string encodeLength(std::uint32_t length);

// Reads the length from the first 4 bytes of `bytes`.
std::uint32_t decodeLength(const unsigned char* bytes);

// Prefix and payload in one string.
std::string encodeFrame(const std::string& payload);

} // namespace test_server

#endif // TEST_SERVER_FRAMING_H
