/*
 * Checks Bit64Operator's signed arithmetic against the compiler's __int128 and at the limits of
 * its 256-bit magnitude. Random operands are sums of three signed powers of two, each set into a
 * reused term with setBit and then added or subtracted. Results are compared as decimal text from
 * toString and through isLessThan, isEqual and isZero. A second test covers a long carry, the
 * maximum from setMax, overflow on addValue and the valid bit range of setBit.
 */
#include "decision_making/positioning/role_assignment/Bit64Operator.h"

#include <random>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace decision_making {
namespace positioning {
namespace role_assignment {
namespace {

// Decimal text of a 128-bit reference value.
std::string decimal(__int128 value) {
    // Handled apart because the digit loop would leave the string empty for zero.
    if (value == 0) {
        return "0";
    }
    const bool negative = value < 0;
    // Negating in unsigned arithmetic keeps even the most negative value from overflowing.
    unsigned __int128 magnitude = negative ? -static_cast<unsigned __int128>(value) : value;
    std::string digits;
    while (magnitude > 0) {
        // Digits come out least significant first, so each one is put in front.
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    }
    return negative ? "-" + digits : digits;
}

// +-2^bit, or 0, for bit < 126; the random operands are sums of a few.
__int128 power(int bit, bool negative) {
    const __int128 value = static_cast<__int128>(1) << bit;
    return negative ? -value : value;
}

TEST(Bit64Operator, AddsSubtractsAndComparesAsA128BitReferenceOnRandomSignedPowerSums) {
    std::mt19937 random(7);
    // Bits stay at or below 124: three terms give magnitudes under 3 * 2^124 < 2^126, so a + b and
    // a - b stay under 2^127 and fit __int128.
    std::uniform_int_distribution<int> bit(0, 124);
    std::bernoulli_distribution negative(0.5);
    for (int trial = 0; trial < 2000; ++trial) {
        Bit64Operator a, b, term;
        __int128 refA = 0, refB = 0;
        for (int k = 0; k < 3; ++k) {
            const int bitA = bit(random), bitB = bit(random);
            const bool negA = negative(random), negB = negative(random);
            // The reference adds exactly +-2^bit, so the test relies on setBit leaving term
            // holding only that value.
            term.setBit(bitA, negA);
            a.addValue(term);
            refA += power(bitA, negA);
            term.setBit(bitB, negB);
            b.subtractValue(term);
            refB -= power(bitB, negB);
        }
        ASSERT_EQ(a.toString(), decimal(refA));
        EXPECT_EQ(a.isLessThan(b), refA < refB) << decimal(refA) << " < " << decimal(refB);
        EXPECT_EQ(a.isEqual(b), refA == refB);

        Bit64Operator sum = a;
        sum.addValue(b);
        EXPECT_EQ(sum.toString(), decimal(refA + refB));
        Bit64Operator difference;
        difference.assignValue(a);
        difference.subtractValue(b);
        EXPECT_EQ(difference.toString(), decimal(refA - refB));
        EXPECT_EQ(difference.isZero(), refA == refB);
    }
}

TEST(Bit64Operator, CarriesAndBorrowsAcrossTheWholeMagnitude) {
    Bit64Operator a, b;
    a.setBit(224, true);
    b.setBit(224, true);
    a.addValue(b);
    b.setBit(225, true);
    // The two equal bits carry into bit 225: -2^224 - 2^224 = -2^225.
    EXPECT_TRUE(a.isEqual(b)) << "-2^224 - 2^224 = -2^225";

    // The largest value is 2^256 - 1: every bit of the magnitude set.
    Bit64Operator max, half, one(1);
    max.setMax();
    half.setBit(255);
    EXPECT_TRUE(a.isLessThan(max));
    EXPECT_TRUE(half.isLessThan(max));
    Bit64Operator rest = max;
    // max - 2^255 - 2^255 = 2^256 - 1 - 2^256 = -1; adding one then gives zero.
    rest.subtractValue(half);
    rest.subtractValue(half);
    rest.addValue(one);
    EXPECT_TRUE(rest.isZero()) << rest.toString();
    Bit64Operator top = max;
    // One more than the maximum must throw rather than wrap.
    EXPECT_THROW(top.addValue(one), std::overflow_error);
    // Valid bits run from 0 to 255; both neighbours outside that range throw.
    EXPECT_THROW(top.setBit(256), std::out_of_range);
    EXPECT_THROW(top.setBit(-1), std::out_of_range);
}

} // namespace
} // namespace role_assignment
} // namespace positioning
} // namespace decision_making
