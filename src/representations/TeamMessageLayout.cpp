/*
 * Implements the bit-level writers and readers that the layout header declares. Writers append to
 * a caller's vector and clamp each value into its field width; bitsToString then packs the vector
 * six bits per character. Readers go the other way: stringToBits unpacks a received text and
 * fitsLayout checks its length and padding. The bitsTo* functions then pull fields out by bit
 * index, giving 0 or false for ranges outside the vector.
 */
#include "representations/TeamMessageLayout.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <limits>

namespace representations {

namespace {

const char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The 6-bit value of a character, -1 outside the alphabet.
int valueOf(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    // '=' and blanks fall here too, so stringToBits rejects any text containing them.
    return -1;
}

// Wider fields do not occur; they would overflow an int.
const int MAX_FIELD_BITS = 30;

// Sign, integer and tenths give 1 + 4 + 4 = 9 = COORDINATE_BITS; the coordinate readers below rely
// on this split.
const int INTEGER_BITS = 4;
const int TENTHS_BITS = 4;

} // namespace

void TeamMessageLayout::intToBits(std::vector<int> &bits, int value, int count) {
    // Example: count 4 gives largest 15, so 20 is written as 1111 and -3 as 0000.
    const int largest = count >= MAX_FIELD_BITS ? (1 << MAX_FIELD_BITS) - 1 : (1 << count) - 1;
    const int kept = std::clamp(value, 0, largest);
    for (int bit = count - 1; bit >= 0; --bit) {
        // Bits above the 30th are written as 0, so the field stays exactly count bits wide.
        bits.push_back(bit < MAX_FIELD_BITS ? (kept >> bit) & 1 : 0);
    }
}

void TeamMessageLayout::intToSignedBits(std::vector<int> &bits, int value, int count) {
    bits.push_back(value < 0 ? 1 : 0);
    // The magnitude of the smallest int does not fit an int; saturation takes
    // it to the largest the bits hold anyway.
    const int magnitude =
        value == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : std::abs(value);
    // Example: -5 in 5 bits becomes 1, then 0101.
    intToBits(bits, magnitude, count - 1);
}

void TeamMessageLayout::coordinateToBits(std::vector<int> &bits, double value) {
    // Example: -3.46 gives 35 tenths and the bits 1, 0011, 0101; 20 is capped at 15.9, which gives
    // 15 and 9.
    const double magnitude = std::isnan(value) ? 0.0 : std::min(std::fabs(value), MAX_COORDINATE);
    // Rounded, not truncated: 0.3 is 2.9999... tenths in binary.
    const int tenths = static_cast<int>(std::lround(magnitude * 10.0));
    // No sign for what rounds to zero: -0.04 is sent as 0.
    bits.push_back(value < 0.0 && tenths > 0 ? 1 : 0);
    intToBits(bits, tenths / 10, INTEGER_BITS);
    intToBits(bits, tenths % 10, TENTHS_BITS);
}

std::string TeamMessageLayout::bitsToString(const std::vector<int> &bits) {
    std::string text;
    text.reserve(static_cast<std::size_t>(charactersFor(static_cast<int>(bits.size()))));
    for (std::size_t start = 0; start < bits.size(); start += BITS_PER_CHARACTER) {
        int group = 0;
        for (std::size_t i = start; i < start + BITS_PER_CHARACTER; ++i) {
            // Bits past the end read as 0, so 100 bits make 17 characters, and the last character
            // carries two zero bits in its low end.
            group = (group << 1) | (i < bits.size() && bits[i] != 0 ? 1 : 0);
        }
        text.push_back(ALPHABET[group]);
    }
    return text;
}

bool TeamMessageLayout::stringToBits(const std::string &text, std::vector<int> &bits) {
    bits.clear();
    bits.reserve(text.size() * BITS_PER_CHARACTER);
    for (char c : text) {
        const int group = valueOf(c);
        if (group < 0) {
            bits.clear();
            return false;
        }
        for (int bit = BITS_PER_CHARACTER - 1; bit >= 0; --bit) {
            bits.push_back((group >> bit) & 1);
        }
    }
    return true;
}

int TeamMessageLayout::bitsToInt(const std::vector<int> &bits, int first, int last) {
    // The width check keeps the result within 30 bits, so the shifts below cannot overflow an int.
    if (first < 0 || last < first || last >= static_cast<int>(bits.size()) || last - first >= MAX_FIELD_BITS) {
        return 0;
    }
    int value = 0;
    for (int i = first; i <= last; ++i) {
        value = (value << 1) | (bits[static_cast<std::size_t>(i)] != 0 ? 1 : 0);
    }
    return value;
}

int TeamMessageLayout::signedBitsToInt(const std::vector<int> &bits, int first, int last) {
    // At least one magnitude bit is required; a lone sign bit reads as 0.
    if (first < 0 || last <= first || last >= static_cast<int>(bits.size())) {
        return 0;
    }
    const int magnitude = bitsToInt(bits, first + 1, last);
    return bits[static_cast<std::size_t>(first)] != 0 ? -magnitude : magnitude;
}

bool TeamMessageLayout::bitsToCoordinate(const std::vector<int> &bits, int first, double &value) {
    const int last = first + COORDINATE_BITS - 1;
    if (first < 0 || last >= static_cast<int>(bits.size())) {
        return false;
    }
    const int integer = bitsToInt(bits, first + 1, first + INTEGER_BITS);
    const int digit = bitsToInt(bits, first + 1 + INTEGER_BITS, last);
    // The integer bits are not checked (0 to 15); only digits 10 to 15 reject the field. Example:
    // 1, 0011, 0101 reads as -3.5.
    if (digit > 9) {
        return false;
    }
    // Tenths over ten, not integer plus 0.1 times the digit: k / 10.0 is the
    // double the sender most likely meant.
    const double magnitude = (integer * 10 + digit) / 10.0;
    value = bits[static_cast<std::size_t>(first)] != 0 ? -magnitude : magnitude;
    return true;
}

bool TeamMessageLayout::fitsLayout(const std::vector<int> &bits, int layoutBits) {
    // The normal layout must arrive as exactly 102 bits and the goalkeeper's as 114, so a
    // 19-character text never fits the 100-bit layout.
    if (static_cast<int>(bits.size()) != charactersFor(layoutBits) * BITS_PER_CHARACTER) {
        return false;
    }
    // For a normal message, bits 100 and 101 must be zero.
    return std::all_of(bits.begin() + layoutBits, bits.end(), [](int bit) { return bit == 0; });
}

} // namespace representations
