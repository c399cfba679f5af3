/*
 * Tests normalizeAngle, which maps an angle onto [-pi, pi] by removing whole turns. Pi and -pi
 * stay as they are, and odd multiples of pi keep the sign of the input. NaN and infinities give
 * NaN, and values too large for a turn-by-turn loop still return a result in range. A reference
 * loop run on random angles checks the closed form.
 */
#include "tesmera_lib/geometry/Geometry.h"

#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

using tesmera_lib::geometry::normalizeAngle;

namespace {

const double PI = 3.141592653589793;

// The definition the closed form must agree with: whole turns removed one at
// a time, first from above, then from below.
double normalizeByLoop(double x) {
    // Strictly greater, so pi itself is left alone and 3 pi stops at pi; in the same way -3 pi
    // stops at -pi.
    while (x > PI) {
        x -= 2.0 * PI;
    }
    while (x < -PI) {
        x += 2.0 * PI;
    }
    return x;
}

} // namespace

TEST(GeometryNormalizeAngleTest, KeepsBothEndsAndTheSideOfTheInput) {
    struct Case {
        double input;
        double expected;
    };
    // 1.5 pi is past pi, so one turn down gives -0.5 pi; 7 and -7 each need one turn.
    const Case cases[] = {
        {0.0, 0.0},           {1.0, 1.0},          {-1.0, -1.0},         {PI, PI},
        {-PI, -PI},           {3.0 * PI, PI},      {-3.0 * PI, -PI},     {7.0, 7.0 - 2 * PI},
        {-7.0, -7.0 + 2 * PI}, {1.5 * PI, -0.5 * PI}, {-1.5 * PI, 0.5 * PI},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(normalizeAngle(c.input), c.expected) << "input " << c.input;
    }
}

TEST(GeometryNormalizeAngleTest, MatchesTheTurnByTurnDefinitionOnRandomAngles) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> angle(-60.0, 60.0);
    // Angles within plus or minus 60 rad span about nine and a half turns each way.
    for (int i = 0; i < 2000; ++i) {
        const double x = angle(random);
        const double result = normalizeAngle(x);
        // EXPECT_NEAR rather than EQ, because the closed form and the loop round differently.
        EXPECT_NEAR(result, normalizeByLoop(x), 1e-12) << "input " << x;
        EXPECT_GE(result, -PI);
        EXPECT_LE(result, PI);
    }
}

TEST(GeometryNormalizeAngleTest, NonFiniteAndHugeInputReturnAtOnce) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isnan(normalizeAngle(nan)));
    EXPECT_TRUE(std::isnan(normalizeAngle(inf)));
    EXPECT_TRUE(std::isnan(normalizeAngle(-inf)));
    // Subtracting 2 pi no longer changes these: a loop would never end.
    for (double huge : {1e17, -1e17, 1e300, -1e300, std::numeric_limits<double>::max()}) {
        const double result = normalizeAngle(huge);
        EXPECT_GE(result, -PI) << huge;
        EXPECT_LE(result, PI) << huge;
    }
    // At 1e6 the result matches std::remainder by 2 pi, the remainder after the nearest whole
    // number of turns.
    EXPECT_NEAR(normalizeAngle(1e6), std::remainder(1e6, 2.0 * PI), 1e-9);
}
