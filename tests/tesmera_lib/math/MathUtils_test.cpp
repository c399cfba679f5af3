/*
 * Tests MathUtils: angle conversion and wrapping, clamping, interpolation, a tridiagonal solver,
 * and random generators that share one static engine, MathUtils::generator. It also tests
 * MVTools::isNearZero. One generator test checks that drawn values come from the shared engine and
 * advance it. A death test checks the engine's starting state in a fresh process, because other
 * tests in the same program have already advanced it.
 */
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <vector>

#include <boost/random/mersenne_twister.hpp>
#include <boost/random/normal_distribution.hpp>
#include <boost/random/uniform_real_distribution.hpp>
#include <gtest/gtest.h>

#include "tesmera_lib/math/MVTools.h"
#include "tesmera_lib/math/MathUtils.h"

using tesmera_lib::math::MathUtils;
using tesmera_lib::math::MVTools;

namespace {

const double PI = 3.141592653589793;
const double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
const double INFINITE = std::numeric_limits<double>::infinity();

} // namespace

TEST(MathUtilsTest, ConvertsBetweenDegreesAndRadians) {
    // EXPECT_EQ compares against this exact double, so degreesToRadians(180) must round to exactly
    // the value of PI defined above.
    EXPECT_EQ(PI, MathUtils::degreesToRadians(180.0));
    EXPECT_DOUBLE_EQ(-PI / 4.0, MathUtils::degreesToRadians(-45.0));
    EXPECT_EQ(90.0, MathUtils::radiansToDegrees(PI / 2.0));
    EXPECT_DOUBLE_EQ(-30.0, MathUtils::radiansToDegrees(-PI / 6.0));
}

TEST(MathUtilsTest, SaturateTestsTheUpperBoundFirst) {
    EXPECT_EQ(1.0, MathUtils::saturate(5.0, 0.0, 1.0));
    EXPECT_EQ(0.0, MathUtils::saturate(-5.0, 0.0, 1.0));
    EXPECT_EQ(0.25, MathUtils::saturate(0.25, 0.0, 1.0));
    // Inverted bounds: anything above upper gives upper, even between the two.
    EXPECT_EQ(0.0, MathUtils::saturate(5.0, 1.0, 0.0));
    // 0.5 lies between the bounds, yet it is above upper (0.0), so upper is returned. Testing
    // lower first would have given 1.0 instead.
    EXPECT_EQ(0.0, MathUtils::saturate(0.5, 1.0, 0.0));
    EXPECT_EQ(1.0, MathUtils::saturate(-5.0, 1.0, 0.0));
}

struct AngleCase {
    double input;
    double expected;
};

class NormalizeAngleTest : public ::testing::TestWithParam<AngleCase> {};

// The result must lie in [-PI, PI), so +PI maps to -PI and never stays +PI.
TEST_P(NormalizeAngleTest, WrapsIntoHalfOpenInterval) {
    const AngleCase& c = GetParam();
    double result = MathUtils::normalizeAngle(c.input);
    EXPECT_NEAR(c.expected, result, 1e-12) << "input " << c.input;
    EXPECT_GE(result, -PI);
    EXPECT_LT(result, PI);
}

// For example, 7 - 2*PI = 0.7168146928204138, and 100 - 32*PI is about -0.53, which is the only
// shift by a multiple of 2 pi that lands in range.
INSTANTIATE_TEST_SUITE_P(Table, NormalizeAngleTest,
                         ::testing::Values(AngleCase{0.0, 0.0}, AngleCase{1.0, 1.0}, AngleCase{-1.0, -1.0},
                                           AngleCase{PI, -PI}, AngleCase{-PI, -PI}, AngleCase{3.0 * PI, -PI},
                                           AngleCase{-3.0 * PI, -PI}, AngleCase{7.0, 0.7168146928204138},
                                           AngleCase{-7.0, -0.7168146928204138},
                                           AngleCase{1.5 * PI, -0.5 * PI}, AngleCase{-1.5 * PI, 0.5 * PI},
                                           AngleCase{100.0, 100.0 - 32.0 * PI}));

TEST(MathUtilsTest, NormalizeAngleHitsTheBoundsExactly) {
    // These are exact comparisons: the bound cases must come out as exactly -PI, not a
    // neighbouring double.
    EXPECT_EQ(-PI, MathUtils::normalizeAngle(PI));
    EXPECT_EQ(-PI, MathUtils::normalizeAngle(-PI));
    EXPECT_EQ(-PI, MathUtils::normalizeAngle(3.0 * PI));
    EXPECT_EQ(0.7168146928204138, MathUtils::normalizeAngle(7.0));
}

TEST(MathUtilsTest, NormalizeAngleTerminatesOnNonFiniteAndHugeInput) {
    // A NaN or infinite input yields NaN rather than a value in range.
    EXPECT_TRUE(std::isnan(MathUtils::normalizeAngle(NOT_A_NUMBER)));
    EXPECT_TRUE(std::isnan(MathUtils::normalizeAngle(INFINITE)));
    EXPECT_TRUE(std::isnan(MathUtils::normalizeAngle(-INFINITE)));
    // Subtracting 2 pi no longer changes these values.
    for (double huge : {1e17, -1e17, 1e300, -1e300, std::numeric_limits<double>::max()}) {
        double result = MathUtils::normalizeAngle(huge);
        EXPECT_GE(result, -PI) << huge;
        EXPECT_LT(result, PI) << huge;
    }
    // For 1e6, the result is compared within 1e-9 to std::remainder by 2 pi, which subtracts the
    // nearest whole multiple.
    EXPECT_NEAR(std::remainder(1e6, 2.0 * PI), MathUtils::normalizeAngle(1e6), 1e-9);
}

TEST(MathUtilsTest, NormalizeSumOfAnglesIsTheDirectionOfTheUnitVectorSum) {
    EXPECT_EQ(0.0, MathUtils::normalizeSumOfAngles({}));
    EXPECT_DOUBLE_EQ(0.5, MathUtils::normalizeSumOfAngles({0.5}));
    // Averaging across the wrap point stays near pi instead of giving 0.
    EXPECT_NEAR(PI, MathUtils::normalizeSumOfAngles({PI - 0.1, -PI + 0.1}), 1e-12);
    // Unit vectors at 0 and pi/2 add up to (1,1), whose direction is pi/4. The single input 2pi/3
    // + 4pi shows that whole turns are dropped.
    EXPECT_NEAR(PI / 4.0, MathUtils::normalizeSumOfAngles({0.0, PI / 2.0}), 1e-12);
    EXPECT_NEAR(2.0 * PI / 3.0, MathUtils::normalizeSumOfAngles({2.0 * PI / 3.0 + 4.0 * PI}), 1e-12);
}

TEST(MathUtilsTest, LinearInterpolDoesNotClamp) {
    EXPECT_EQ(2.0, MathUtils::linearInterpol(2.0, 4.0, 0.0));
    EXPECT_EQ(3.0, MathUtils::linearInterpol(2.0, 4.0, 0.5));
    EXPECT_EQ(4.0, MathUtils::linearInterpol(2.0, 4.0, 1.0));
    EXPECT_EQ(6.0, MathUtils::linearInterpol(2.0, 4.0, 2.0));
    // t = -1 gives 2 + (4 - 2)*(-1) = 0, and t = 2 gives 6, so t outside [0, 1] extrapolates
    // instead of being clamped.
    EXPECT_EQ(0.0, MathUtils::linearInterpol(2.0, 4.0, -1.0));
}

TEST(MathUtilsTest, TridiagonalSolutionSolvesAKnownSystem) {
    // [2 1 0; 1 2 1; 0 1 2] x = (4, 8, 8) has x = (1, 2, 3). a[0] and c[2] lie
    // outside the matrix and must not matter, nor may the inputs change.
    std::vector<double> a = {99.0, 1.0, 1.0};
    std::vector<double> b = {2.0, 2.0, 2.0};
    std::vector<double> c = {1.0, 1.0, -99.0};
    std::vector<double> d = {4.0, 8.0, 8.0};
    // a is the subdiagonal (a[i] multiplies x[i-1]), b the diagonal and c the superdiagonal. For
    // example, row 1 reads 1*1 + 2*2 + 1*3 = 8.
    std::vector<double> x = MathUtils::tridiagonalSolution(a, b, c, d);
    ASSERT_EQ(3u, x.size());
    EXPECT_NEAR(1.0, x[0], 1e-12);
    EXPECT_NEAR(2.0, x[1], 1e-12);
    EXPECT_NEAR(3.0, x[2], 1e-12);
    // The solver must leave the caller's vectors unchanged.
    EXPECT_EQ(99.0, a[0]);
    EXPECT_EQ(1.0, c[0]);
    EXPECT_EQ(4.0, d[0]);
}

TEST(MathUtilsTest, TridiagonalSolutionWithUnequalCoefficients) {
    // 4x4 system with solution (1, -1, 2, 0.5), checked by multiplying back.
    const std::vector<double> a = {0.0, 1.0, -2.0, 3.0};
    const std::vector<double> b = {4.0, 5.0, 6.0, 7.0};
    const std::vector<double> c = {1.0, 2.0, 1.0, 0.0};
    const std::vector<double> expected = {1.0, -1.0, 2.0, 0.5};
    std::vector<double> d(4);
    for (std::size_t i = 0; i < 4; ++i) {
        // The right-hand side is built from the expected solution using the same layout: a[i]
        // below the diagonal and c[i] above it. a[0] and c[3] are left out because they fall
        // outside the matrix.
        d[i] = b[i] * expected[i] + (i > 0 ? a[i] * expected[i - 1] : 0.0) + (i < 3 ? c[i] * expected[i + 1] : 0.0);
    }
    std::vector<double> x = MathUtils::tridiagonalSolution(a, b, c, d);
    ASSERT_EQ(4u, x.size());
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(expected[i], x[i], 1e-12) << i;
    }
}

TEST(MathUtilsTest, TridiagonalSolutionEdgeSizesAndZeroPivot) {
    EXPECT_TRUE(MathUtils::tridiagonalSolution({}, {}, {}, {}).empty());
    // With one unknown, only b and d count, so the result is 2 / 4 = 0.5 and the 7s in a and c are
    // ignored.
    std::vector<double> single = MathUtils::tridiagonalSolution({7.0}, {4.0}, {7.0}, {2.0});
    ASSERT_EQ(1u, single.size());
    EXPECT_EQ(0.5, single[0]);
    // No pivoting: a zero pivot shows up as a non-finite result.
    std::vector<double> x = MathUtils::tridiagonalSolution({0.0, 1.0}, {0.0, 1.0}, {1.0, 0.0}, {1.0, 1.0});
    EXPECT_FALSE(std::isfinite(x[0]) && std::isfinite(x[1]));
    // b has two entries while the other vectors have one, so the mismatched sizes throw.
    EXPECT_THROW(MathUtils::tridiagonalSolution({0.0}, {1.0, 2.0}, {0.0}, {1.0}), std::invalid_argument);
}

TEST(MathUtilsTest, GeneratorsDrawFromTheSharedEngine) {
    // A copy of the shared engine replays the same draws through the boost distributions.
    boost::random::mt19937 copy = MathUtils::generator;

    auto uniform = MathUtils::getUniformRandomGenerator(2.0, 3.0);
    boost::random::uniform_real_distribution<double> uniformDistribution(2.0, 3.0);
    for (int i = 0; i < 5; ++i) {
        double value = uniform();
        // Equality with the draws from the copy shows that the generator draws from
        // MathUtils::generator itself and not from an engine of its own.
        EXPECT_EQ(uniformDistribution(copy), value);
        EXPECT_GE(value, 2.0);
        EXPECT_LT(value, 3.0);
    }
    EXPECT_TRUE(MathUtils::generator == copy) << "the generator must advance the shared engine";

    auto normal = MathUtils::getNormalRandomGenerator(1.0, 0.5);
    boost::random::normal_distribution<double> normalDistribution(1.0, 0.5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(normalDistribution(copy), normal());
    }
    EXPECT_TRUE(MathUtils::generator == copy);
}

TEST(MathUtilsDeathTest, EveryProcessStartsFromTheSameSeed) {
    // Other tests in this program draw from the shared engine, so the check
    // runs in a freshly started copy of the program.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            boost::random::mt19937 fresh(5489u);
            for (int i = 0; i < 1000; ++i) {
                if (MathUtils::generator() != fresh()) {
                    // Exit code 1 means a mismatch within the first 1000 draws; exit code 2 means
                    // the 10000th value was wrong.
                    std::exit(1);
                }
            }
            // The 10000th output of a default MT19937 is fixed by the C++ standard.
            for (int i = 1000; i < 9999; ++i) {
                MathUtils::generator();
            }
            std::exit(MathUtils::generator() == 4123659995u ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(MVToolsTest, IsNearZeroUsesTheSinglePrecisionEpsilon) {
    // This is the smallest magnitude checked that is not near zero, while 1e-18 itself counts as
    // near zero, so the threshold lies between the two.
    const double epsilon = 1.000000045813705e-18;
    EXPECT_TRUE(MVTools::isNearZero(0.0));
    EXPECT_TRUE(MVTools::isNearZero(1e-18));
    EXPECT_TRUE(MVTools::isNearZero(-1e-18));
    EXPECT_FALSE(MVTools::isNearZero(epsilon));
    EXPECT_FALSE(MVTools::isNearZero(-epsilon));
    EXPECT_FALSE(MVTools::isNearZero(1e-17));
    // NaN compares false with everything, so it is not near zero.
    EXPECT_FALSE(MVTools::isNearZero(NOT_A_NUMBER));
}
