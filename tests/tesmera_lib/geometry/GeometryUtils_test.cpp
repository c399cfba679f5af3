/*
 * Tests GeometryUtils distance and pointIsBetweenLines. The latter tells whether a point lies
 * strictly inside the sector to the right of the first line and to the left of the second, both
 * starting at a shared apex. The second test builds the sector from a heading and a half angle, as
 * a field of view, passing the left border at heading plus half angle first.
 */
#include "tesmera_lib/geometry/GeometryUtils.h"

#include <cmath>

#include <gtest/gtest.h>

using tesmera_lib::geometry::GeometryUtils;
using tesmera_lib::geometry::Line2D;
using Point = tesmera_lib::math::Vector2<double>;

namespace {

// Converts degrees to radians.
const double DEGREE = 3.141592653589793 / 180.0;

} // namespace

TEST(GeometryUtilsTest, DistanceBetweenPoints) {
    // Offsets of 3 and -4 form a 3-4-5 triangle, giving 5.
    EXPECT_DOUBLE_EQ(GeometryUtils::getDistanceTo(Point(1, 1), Point(4, -3)), 5.0);
    EXPECT_DOUBLE_EQ(GeometryUtils::getDistanceTo(Point(2, 2), Point(2, 2)), 0.0);
}

TEST(GeometryUtilsTest, PointBetweenLinesIsTheOpenSector) {
    // Right of the 45-degree line, left of the -45-degree line: the quarter
    // around +x with its apex at the origin. Points exactly on a border are out.
    const Line2D upper(Point(0, 0), Point(1, 1));
    const Line2D lower(Point(0, 0), Point(1, -1));
    struct Case {
        Point p;
        bool inside;
    };
    // (-2, 0) lies behind the apex in the opposite wedge, so the cases check that the region is
    // one quarter and not the double wedge between two crossing lines.
    const Case cases[] = {
        {Point(2, 0), true},    {Point(2, 1.9), true},   {Point(2, -1.9), true},
        {Point(2, 2.1), false}, {Point(2, -2.1), false}, {Point(-2, 0), false},
        {Point(3, 3), false},   {Point(3, -3), false},   {Point(0, 0), false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(GeometryUtils::pointIsBetweenLines(c.p, upper, lower), c.inside) << c.p;
    }
}

TEST(GeometryUtilsTest, SectorFromHeadingsTurnsWithTheHeading) {
    // The localizer's field of view: +-70 degrees around a heading of 120 degrees from (1, 2).
    const double theta = 120.0 * DEGREE;
    const double halfAngle = 70.0 * DEGREE;
    const Point apex(1, 2);
    const Line2D left(apex, theta + halfAngle);
    const Line2D right(apex, theta - halfAngle);
    for (double offsetDegrees : {-69.0, -30.0, 0.0, 45.0, 69.0}) {
        const double heading = theta + offsetDegrees * DEGREE;
        const Point p = apex + Point(std::cos(heading), std::sin(heading)) * 5.0;
        EXPECT_TRUE(GeometryUtils::pointIsBetweenLines(p, left, right)) << offsetDegrees;
    }
    // Offsets of 120 and 180 degrees point behind the apex, and 71 degrees sits just beyond a
    // border.
    for (double offsetDegrees : {-71.0, 71.0, 120.0, 180.0}) {
        const double heading = theta + offsetDegrees * DEGREE;
        const Point p = apex + Point(std::cos(heading), std::sin(heading)) * 5.0;
        EXPECT_FALSE(GeometryUtils::pointIsBetweenLines(p, left, right)) << offsetDegrees;
    }
}
