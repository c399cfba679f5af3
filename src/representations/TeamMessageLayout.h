#ifndef REPRESENTATIONS_TEAMMESSAGELAYOUT_H
#define REPRESENTATIONS_TEAMMESSAGELAYOUT_H

#include <string>
#include <vector>

namespace representations {

// The team message as a bit string, shared by the sender (Say) and the
// receiver (HearData). Fields are written most significant bit first; the
// bits are cut into groups of six, each written as one character of the
// base64 alphabet (A-Z, a-z, 0-9, "+", "/"); the last group is padded with
// zero bits and no "=" follows. Such a text is always a valid say text for
// the server: printable, without blanks or parentheses.
//
// Two fixed layouts (bit numbers inclusive):
//   normal, 100 bits, 17 characters, every player:
//     0-3 sender, 4-12 own x, 13-21 own y, 22 fallen, 23-31 ball x,
//     32-40 ball y, 41-95 eleven role entries of 5 bits (entry i: the
//     formation slot proposed for player i + 1), 96-99 the player closest to
//     the ball (0: none yet)
//   goalkeeper, 111 bits, 19 characters, sender 1 seeing all opponents:
//     0-22 as above, then four opponents of 22 bits from bit 23: 4-bit
//     uniform number, x, y
// Coordinates (m) take 9 bits: a sign, the integer part (4 bits) and the
// tenths digit (4 bits), rounded to the nearest tenth and saturated at
// +-MAX_COORDINATE.
//
// Writing never fails and every field takes exactly its bits, whatever the
// value, so a bad value cannot shift the fields after it: integers saturate
// to what their bits hold, a coordinate that is not a number is sent as 0.
// Reading is checked: the readers say when a field lies beyond the bits.
struct TeamMessageLayout {
    static constexpr int TEAM_SIZE = 11;
    static constexpr int BITS_PER_CHARACTER = 6;

    static constexpr int NUMBER_BITS = 4;
    static constexpr int COORDINATE_BITS = 9;
    static constexpr int ROLE_BITS = 5;
    // m: the largest coordinate the 4 integer bits and the tenths digit hold.
    static constexpr double MAX_COORDINATE = 15.9;

    static constexpr int SENDER = 0;
    static constexpr int OWN_X = 4;
    static constexpr int OWN_Y = 13;
    static constexpr int FALLEN = 22;

    static constexpr int BALL_X = 23;
    static constexpr int BALL_Y = 32;
    static constexpr int ROLES = 41;
    // Formation slots run 0 ... MAX_SLOT. A block of eleven NO_PROPOSAL
    // entries says the sender has no complete proposal to make.
    static constexpr int MAX_SLOT = 10;
    static constexpr int NO_PROPOSAL = 31;
    static constexpr int CLOSEST_TO_BALL = 96;
    static constexpr int NORMAL_BITS = 100;

    static constexpr int OPPONENTS = 23;
    static constexpr int OPPONENT_BITS = 22;
    static constexpr int OPPONENTS_REPORTED = 4;
    static constexpr int GOALIE_BITS = 111;

    // Characters that carry `bits` bits: 17 for the normal layout, 19 for the
    // goalkeeper's.
    static constexpr int charactersFor(int bits) { return (bits + BITS_PER_CHARACTER - 1) / BITS_PER_CHARACTER; }

    // Appends `count` bits of value, saturated to 0 ... 2^count - 1.
    static void intToBits(std::vector<int> &bits, int value, int count);
    // Appends a sign bit (1: negative) and count - 1 bits of |value|,
    // saturated to what they hold.
    static void intToSignedBits(std::vector<int> &bits, int value, int count);
    // Appends the 9 bits of a coordinate (m); see above.
    static void coordinateToBits(std::vector<int> &bits, double value);
    static std::string bitsToString(const std::vector<int> &bits);

    // Unpacks text into bits, six per character. False, with bits empty, when
    // a character lies outside the alphabet.
    static bool stringToBits(const std::string &text, std::vector<int> &bits);
    // The unsigned value of bits first ... last; 0 when that range is empty
    // or not inside bits.
    static int bitsToInt(const std::vector<int> &bits, int first, int last);
    // Bit first is the sign, first + 1 ... last the magnitude; 0 as above.
    static int signedBitsToInt(const std::vector<int> &bits, int first, int last);
    // The coordinate whose 9 bits start at first; false when they are not all
    // inside bits or the tenths digit exceeds 9.
    static bool bitsToCoordinate(const std::vector<int> &bits, int first, double &value);
    // Whether bits are exactly the characters of a layout of layoutBits bits
    // with zero padding.
    static bool fitsLayout(const std::vector<int> &bits, int layoutBits);
};

} // namespace representations

#endif
