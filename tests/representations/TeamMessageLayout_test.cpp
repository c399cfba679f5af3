/*
 * Tests the bit packing of team messages. Coordinates are stored to the nearest tenth in a fixed
 * width and saturate at plus or minus 15.9. Integer fields take exactly the bits they are given
 * and clamp to what fits. Bit lists travel as standard base64 text without padding, one character
 * per 6 bits. Readers take inclusive first and last indices and give zero or false when the range
 * does not fit the bits, and the layout constants are checked to chain into each other and to fill
 * whole characters.
 */
#include "representations/TeamMessageLayout.h"

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace representations {
namespace {

using Layout = TeamMessageLayout;

// Encodes one coordinate, checks that it took exactly COORDINATE_BITS, and decodes from offset 0;
// decoded starts as NaN so a decoder that fails without writing cannot pass as a value.
double roundTrip(double value) {
    std::vector<int> bits;
    Layout::coordinateToBits(bits, value);
    EXPECT_EQ(bits.size(), static_cast<std::size_t>(Layout::COORDINATE_BITS)) << value;
    double decoded = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(Layout::bitsToCoordinate(bits, 0, decoded)) << value;
    return decoded;
}

TEST(TeamMessageLayoutTest, EveryTenthWithinRangeRoundTrips) {
    for (int tenths = -159; tenths <= 159; ++tenths) {
        const double value = tenths / 10.0;
        // Both forms must give the same tenth: 3 * 0.1 is 0.30000000000000004, not 0.3, and it
        // still decodes to exactly 0.3.
        EXPECT_EQ(roundTrip(value), value) << value;
        EXPECT_EQ(roundTrip(tenths * 0.1), value) << "as a sum of tenths: " << tenths * 0.1;
    }
}

TEST(TeamMessageLayoutTest, CoordinatesKeepTheirSignAndSaturate) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double sent;
        double heard;
    } cases[] = {
        {-0.5, -0.5},    // the sign belongs to the whole value, not the integer part
        {-0.04, 0.0},    // rounds to zero, sent without a sign
        {-3.47, -3.5},   // nearest tenth
        {0.55, 0.6},     //
        {16.3, 15.9},    // beyond the range: the end of it, never 0.3
        {-16.3, -15.9},  //
        {15.96, 15.9},   //
        {1.0e300, 15.9}, //
        {-1.0e300, -15.9},
        {inf, 15.9},
        {-inf, -15.9},
        {std::numeric_limits<double>::quiet_NaN(), 0.0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(roundTrip(c.sent), c.heard) << c.sent;
    }
}

TEST(TeamMessageLayoutTest, IntegersTakeExactlyTheirBitsWhateverTheValue) {
    // Unsigned fields clamp to 0 through 2^count - 1, so 32 in 5 bits reads 31 and -1 reads 0;
    // signed fields clamp to plus or minus 2^(count-1) - 1, so -9 in 4 bits reads -7 and INT_MIN
    // in 5 bits reads -15.
    const struct {
        int value;
        int count;
        bool isSigned;
        int heard;
    } cases[] = {
        {9, 4, false, 9},
        {-1, 5, false, 0},
        {32, 5, false, 31},
        {std::numeric_limits<int>::max(), 4, false, 15},
        {std::numeric_limits<int>::min(), 4, false, 0},
        {-5, 4, true, -5},
        {-9, 4, true, -7},
        {std::numeric_limits<int>::min(), 5, true, -15},
        {100, 5, true, 15},
    };
    for (const auto &c : cases) {
        std::vector<int> bits;
        c.isSigned ? Layout::intToSignedBits(bits, c.value, c.count) : Layout::intToBits(bits, c.value, c.count);
        ASSERT_EQ(bits.size(), static_cast<std::size_t>(c.count)) << c.value;
        // The readers take an inclusive last index, hence count - 1.
        const int heard = c.isSigned ? Layout::signedBitsToInt(bits, 0, c.count - 1)
                                     : Layout::bitsToInt(bits, 0, c.count - 1);
        EXPECT_EQ(heard, c.heard) << c.value << " in " << c.count << " bits";
    }
}

TEST(TeamMessageLayoutTest, ReadersGiveZeroOutsideTheBits) {
    const std::vector<int> bits(8, 1);
    // Each range starts below 0, ends past the 8 bits or runs backwards, and all of them read as 0
    // rather than failing.
    const struct {
        int first;
        int last;
    } cases[] = {{-1, 3}, {4, 8}, {5, 4}, {8, 8}, {0, 100}};
    for (const auto &c : cases) {
        EXPECT_EQ(Layout::bitsToInt(bits, c.first, c.last), 0) << c.first << ".." << c.last;
        EXPECT_EQ(Layout::signedBitsToInt(bits, c.first, c.last), 0) << c.first << ".." << c.last;
    }
    double value = 0.0;
    // Eight bits are one short of a coordinate, so the decode reports failure.
    EXPECT_FALSE(Layout::bitsToCoordinate(bits, 0, value)) << "9 bits from 8";
}

TEST(TeamMessageLayoutTest, TextIsStandardBase64WithoutPadding) {
    // Bytes 1 ... 9 in standard base64: the text a teammate says in the
    // recorded server messages.
    std::vector<int> bytes;
    // Appends each byte as 8 bits, so the nine bytes give 72 bits, exactly 12 characters.
    for (int byte = 1; byte <= 9; ++byte) {
        Layout::intToBits(bytes, byte, 8);
    }
    EXPECT_EQ(Layout::bitsToString(bytes), "AQIDBAUGBwgJ");
    std::vector<int> unpacked;
    ASSERT_TRUE(Layout::stringToBits("AQIDBAUGBwgJ", unpacked));
    EXPECT_EQ(unpacked, bytes);

    // The last group is padded with zeros.
    EXPECT_EQ(Layout::bitsToString({1, 1}), "w");
    EXPECT_EQ(Layout::bitsToString({1, 1, 1, 1, 1, 1, 1}), "/g");
    EXPECT_EQ(Layout::bitsToString({}), "");

    std::mt19937 random(5489);
    for (int trial = 0; trial < 200; ++trial) {
        // Lengths from 0 to 129 cover every remainder modulo 6, including the empty list.
        std::vector<int> bits(random() % 130);
        for (int &bit : bits) {
            bit = static_cast<int>(random() % 2);
        }
        const std::string text = Layout::bitsToString(bits);
        // One character per started group of 6 bits, so 7 bits give 2 characters.
        ASSERT_EQ(text.size(), static_cast<std::size_t>(Layout::charactersFor(static_cast<int>(bits.size()))));
        ASSERT_TRUE(Layout::stringToBits(text, unpacked)) << text;
        // Decoding yields whole characters' worth of bits, so the original is extended with zero
        // padding before the comparison.
        bits.resize(unpacked.size(), 0);
        EXPECT_EQ(unpacked, bits) << text;
    }
}

TEST(TeamMessageLayoutTest, ACharacterOutsideTheAlphabetLeavesNoBits) {
    // The texts include base64 padding '=', a space, an embedded NUL and a two-byte UTF-8
    // character, all outside the 64-character alphabet.
    const std::vector<std::string> texts = {"AAA=", "AA AA", "=", "AB(C", "A-B", std::string("AB\0C", 4), "\xc3\xa9"};
    for (const std::string &text : texts) {
        // Starts non-empty so the test sees that a rejected text clears the output rather than
        // leaving old bits.
        std::vector<int> bits(5, 1);
        EXPECT_FALSE(Layout::stringToBits(text, bits)) << text;
        EXPECT_TRUE(bits.empty()) << text;
    }
}

TEST(TeamMessageLayoutTest, LayoutsFillWholeCharactersWithZeroPadding) {
    // 17 characters hold 97 to 102 bits, and 19 hold 109 to 114.
    EXPECT_EQ(Layout::charactersFor(Layout::NORMAL_BITS), 17);
    EXPECT_EQ(Layout::charactersFor(Layout::GOALIE_BITS), 19);
    // The role fields start at ROLES, TEAM_SIZE of them with ROLE_BITS each, and end where the
    // closest-to-ball field begins; the reported opponents end the goalie layout.
    EXPECT_EQ(Layout::ROLES + Layout::TEAM_SIZE * Layout::ROLE_BITS, Layout::CLOSEST_TO_BALL);
    EXPECT_EQ(Layout::OPPONENTS + Layout::OPPONENTS_REPORTED * Layout::OPPONENT_BITS, Layout::GOALIE_BITS);

    std::vector<int> bits(102, 0);
    // fitsLayout accepts exactly the layout's character count with every bit past the layout zero;
    // bit 101 lies in that padding.
    EXPECT_TRUE(Layout::fitsLayout(bits, Layout::NORMAL_BITS));
    bits[101] = 1;
    EXPECT_FALSE(Layout::fitsLayout(bits, Layout::NORMAL_BITS)) << "a padding bit set";
    bits.resize(96);
    EXPECT_FALSE(Layout::fitsLayout(bits, Layout::NORMAL_BITS)) << "16 characters";
    bits.resize(108, 0);
    EXPECT_FALSE(Layout::fitsLayout(bits, Layout::NORMAL_BITS)) << "18 characters";
}

} // namespace
} // namespace representations
