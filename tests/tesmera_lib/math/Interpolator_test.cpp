#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "tesmera_lib/math/LinearInterpolator.h"
#include "tesmera_lib/math/SplineInterpolator.h"

using tesmera_lib::math::Interpolator;
using tesmera_lib::math::LinearInterpolator;
using tesmera_lib::math::SplineInterpolator;
using Point = tesmera_lib::math::Vector2<double>;

TEST(LinearInterpolatorTest, BlendsAndExtrapolatesDoubles) {
    LinearInterpolator<double> line(2.0, 4.0);
    Interpolator<double>& asBase = line;
    EXPECT_EQ(2.0, asBase.interpolate(0.0));
    EXPECT_EQ(3.0, asBase.interpolate(0.5));
    EXPECT_EQ(4.0, asBase.interpolate(1.0));
    EXPECT_EQ(5.0, asBase.interpolate(1.5));
    EXPECT_EQ(1.0, asBase.interpolate(-0.5));
}

namespace {

// Second derivative of a cubic piece between two knots is linear, so the
// spline's second derivative at an interior knot can be checked by finite
// differences from both sides.
double secondDifference(SplineInterpolator& s, double x, double h) {
    return (s.interpolate(x + h) - 2.0 * s.interpolate(x) + s.interpolate(x - h)) / (h * h);
}

} // namespace

TEST(SplineInterpolatorTest, ThreePointsHaveOneInteriorUnknown) {
    // h0 = 1, h1 = 2: b0 = 6, r0 = 6*(1-3)/2 - 6*(3-0)/1 = -24, so M1 = -4.
    SplineInterpolator s({Point(0.0, 0.0), Point(1.0, 3.0), Point(3.0, 1.0)});
    const std::vector<double>& m = s.getSecondDerivatives();
    ASSERT_EQ(3u, m.size());
    EXPECT_EQ(0.0, m[0]);
    EXPECT_DOUBLE_EQ(-4.0, m[1]);
    EXPECT_EQ(0.0, m[2]);
    EXPECT_NEAR(-4.0, secondDifference(s, 1.0, 1e-3), 1e-3);
    // Natural ends.
    EXPECT_NEAR(0.0, secondDifference(s, 0.0 + 1e-3, 1e-3), 1e-2);
    EXPECT_NEAR(0.0, secondDifference(s, 3.0 - 1e-3, 1e-3), 1e-2);
}

TEST(SplineInterpolatorTest, PassesThroughEveryPointAndIsSmooth) {
    std::vector<Point> points = {Point(0.0, 0.3), Point(0.4, -1.0), Point(0.5, 2.0), Point(1.7, 2.5),
                                 Point(2.0, 0.0), Point(3.5, -0.7)};
    SplineInterpolator s(points);
    for (const Point& p : points) {
        EXPECT_NEAR(p.y, s.interpolate(p.x), 1e-12) << "at x = " << p.x;
    }
    // First derivative continuous at the interior knots.
    const double h = 1e-6;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        double x = points[i].x;
        double left = (s.interpolate(x) - s.interpolate(x - h)) / h;
        double right = (s.interpolate(x + h) - s.interpolate(x)) / h;
        EXPECT_NEAR(left, right, 1e-3) << "at knot " << i;
    }
}

TEST(SplineInterpolatorTest, CollinearPointsGiveTheLineEverywhere) {
    SplineInterpolator s({Point(-1.0, -1.0), Point(0.5, 2.0), Point(1.0, 3.0), Point(4.0, 9.0)});
    for (double m : s.getSecondDerivatives()) {
        EXPECT_NEAR(0.0, m, 1e-12);
    }
    for (double x : {-5.0, -1.0, 0.0, 0.75, 2.0, 4.0, 10.0}) {
        EXPECT_NEAR(2.0 * x + 1.0, s.interpolate(x), 1e-9) << "at x = " << x;
    }
}

TEST(SplineInterpolatorTest, ExtendsTheEndPiecesOutsideThePoints) {
    // Beyond the ends the outer cubic pieces continue, so the value differs
    // from the end points and matches the piece's own formula.
    std::vector<Point> points = {Point(0.0, 0.0), Point(1.0, 1.0), Point(2.0, 0.0)};
    SplineInterpolator s(points);
    // M1 = 6*(-1 - 1)/(2*(1+1)) = -3; right piece at x = 3:
    // M1*(2-3)^3/6 + 0 + (3-1)*(0 - 0) + (2-3)*(1 - M1/6) = 0.5 - 1.5 = -1.
    EXPECT_DOUBLE_EQ(-1.0, s.interpolate(3.0));
    EXPECT_DOUBLE_EQ(-1.0, s.interpolate(-1.0));
}

TEST(SplineInterpolatorTest, RefusesPointsItCannotFit) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(SplineInterpolator({Point(0.0, 0.0), Point(1.0, 1.0)}), std::invalid_argument);
    EXPECT_THROW(SplineInterpolator({Point(0.0, 0.0), Point(0.0, 1.0), Point(1.0, 2.0)}), std::invalid_argument);
    EXPECT_THROW(SplineInterpolator({Point(0.0, 0.0), Point(2.0, 1.0), Point(1.0, 2.0)}), std::invalid_argument);
    EXPECT_THROW(SplineInterpolator({Point(0.0, 0.0), Point(nan, 1.0), Point(1.0, 2.0)}), std::invalid_argument);
}
