/*
 * Tests Line2D, which stores a line as a*y + b*x + c = 0 with (a, b) of unit length. The two-point
 * constructor makes a segment with a start, end and center, and snaps near-vertical pairs to an
 * exact vertical line. The heading, coefficient and default constructors make no segment.
 * Projections and distances use the infinite line, the segment variant clamps to the ends, and
 * intersecting parallel lines gives the origin. Random cases compare these with plain vector
 * formulas.
 */
#include "tesmera_lib/geometry/Line2D.h"

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tesmera_lib/geometry/Geometry.h"

using tesmera_lib::geometry::Line2D;
using Point = tesmera_lib::math::Vector2<double>;

namespace {

// The size of a and b for a 45-degree line once it is normalised.
const double SQRT_HALF = std::sqrt(0.5);

// a*y + b*x + c: zero on the line, the signed distance for a normalised line.
double residual(const Line2D &line, const Point &p) {
    return line.getACoefficient() * p.y + line.getBCoefficient() * p.x + line.getCCoefficient();
}

// Stores the actual point once so the expression is evaluated a single time; the do-while lets the
// macro stand as one statement before a semicolon.
#define EXPECT_POINT_NEAR(actual, ex, ey, tolerance)                                                                  \
    do {                                                                                                               \
        const Point point_ = (actual);                                                                                 \
        EXPECT_NEAR(point_.x, (ex), (tolerance));                                                                      \
        EXPECT_NEAR(point_.y, (ey), (tolerance));                                                                      \
    } while (0)

} // namespace

TEST(Line2DTest, TwoPointLinesAreNormalisedAndKeepTheirSegment) {
    struct Case {
        std::string name;
        Point p, q;
        double a, b, c;
    };
    // Signs: the diagonal is y - x = 0 scaled by sqrt(1/2), the horizontal is y - 3 = 0, both
    // vertical cases get b = 1 and c = -x even when drawn downwards, and (0, 0) to (1, 2) gives y
    // - 2x = 0 over sqrt(5).
    const std::vector<Case> cases = {
        {"diagonal", Point(0, 0), Point(1, 1), SQRT_HALF, -SQRT_HALF, 0.0},
        {"horizontal", Point(-2, 3), Point(5, 3), 1.0, 0.0, -3.0},
        // x differs by less than EPSILON: vertical through the second point.
        {"nearly vertical", Point(3, -1), Point(3.00005, 5), 0.0, 1.0, -3.00005},
        {"vertical downwards", Point(15, 10), Point(15, -10), 0.0, 1.0, -15.0},
        {"steep", Point(0, 0), Point(1, 2), 1 / std::sqrt(5.0), -2 / std::sqrt(5.0), 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Line2D line(c.p, c.q);
        EXPECT_NEAR(line.getACoefficient(), c.a, 1e-12);
        EXPECT_NEAR(line.getBCoefficient(), c.b, 1e-12);
        EXPECT_NEAR(line.getCCoefficient(), c.c, 1e-12);
        EXPECT_TRUE(line.isSegment());
        EXPECT_EQ(line.getStart(), c.p);
        EXPECT_EQ(line.getEnd(), c.q);
        EXPECT_EQ(line.getCenter(), (c.p + c.q) / 2.0);
    }
}

TEST(Line2DTest, LineFromPositionAndHeadingIsNotASegment) {
    // Heading pi/2 from (1, 2) points along +y; the end lies 100 further on at (1, 102), and (1,
    // -50), behind the start, still lies on the line.
    const Line2D line(Point(1, 2), 3.141592653589793 / 2);
    EXPECT_FALSE(line.isSegment());
    EXPECT_POINT_NEAR(line.getEnd(), 1.0, 102.0, 1e-9);
    EXPECT_NEAR(residual(line, Point(1, -50)), 0.0, 1e-9);
    EXPECT_FALSE(Line2D().isSegment());
    EXPECT_FALSE(Line2D(1, 0, 0).isSegment());
}

TEST(Line2DTest, ClosestPointIsTheFootOfThePerpendicular) {
    const Line2D diagonal(Point(0, 0), Point(1, 1));
    // From (1, 0) the perpendicular meets y = x at (0.5, 0.5), at distance sqrt(1/2).
    EXPECT_POINT_NEAR(diagonal.getPointOnLineClosestTo(Point(1, 0)), 0.5, 0.5, 1e-12);
    // Beyond the segment: the line is infinite.
    EXPECT_POINT_NEAR(diagonal.getPointOnLineClosestTo(Point(10, 8)), 9.0, 9.0, 1e-12);
    EXPECT_NEAR(diagonal.getDistanceToPoint(Point(1, 0)), SQRT_HALF, 1e-12);
    const Line2D vertical(Point(15, -10), Point(15, 10));
    // For x = 15 the foot keeps the point's y, and the distance is 15 - 3 = 12.
    EXPECT_POINT_NEAR(vertical.getPointOnLineClosestTo(Point(3, 4)), 15.0, 4.0, 1e-12);
    EXPECT_NEAR(vertical.getDistanceToPoint(Point(3, 4)), 12.0, 1e-12);
}

TEST(Line2DTest, IntersectionOfParallelLinesIsTheOrigin) {
    const Line2D a(Point(0, 1), Point(4, 3));
    const Line2D b(Point(0, -5), Point(4, -3));
    // Both lines have slope one half, and a line with itself counts as parallel too, so (0, 0)
    // here marks no real crossing.
    EXPECT_EQ(a.getMyIntersection(b), Point(0, 0));
    EXPECT_EQ(a.getMyIntersection(a), Point(0, 0));
    const Line2D crossing(Point(2, -10), Point(2, 10));
    // y = 1 + x/2 meets x = 2 at y = 2.
    EXPECT_POINT_NEAR(a.getMyIntersection(crossing), 2.0, 2.0, 1e-12);
}

TEST(Line2DTest, SegmentClosestPointIsClampedToTheEnds) {
    const Line2D segment(Point(0, 0), Point(4, 0));
    // (1, 3) projects inside the segment, while (-2, 1) and (9, -1) project beyond the ends and
    // are moved onto them.
    EXPECT_POINT_NEAR(segment.getPointOnLineSegClosestTo(Point(1, 3)), 1.0, 0.0, 1e-12);
    EXPECT_POINT_NEAR(segment.getPointOnLineSegClosestTo(Point(-2, 1)), 0.0, 0.0, 1e-12);
    EXPECT_POINT_NEAR(segment.getPointOnLineSegClosestTo(Point(9, -1)), 4.0, 0.0, 1e-12);
    const Line2D point(Point(2, 2), Point(2, 2));
    // A segment of zero length returns its single point for any query.
    EXPECT_POINT_NEAR(point.getPointOnLineSegClosestTo(Point(5, 5)), 2.0, 2.0, 1e-12);
}

// Reference: the projection p' = s + ((p - s).u) u with u the unit direction
// s -> e, and the distance |(p - s) x u|, on random lines and points.
TEST(Line2DTest, ProjectionAgreesWithThePlainFormulaOnRandomLines) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-20.0, 20.0);
    int compared = 0;
    while (compared < 1000) {
        const Point s(coordinate(random), coordinate(random));
        const Point e(coordinate(random), coordinate(random));
        const Point p(coordinate(random), coordinate(random));
        // Skips pairs that the constructor would snap to vertical, and short ones whose direction
        // is imprecise.
        if (std::fabs(e.x - s.x) < 10 * tesmera_lib::geometry::EPSILON || (e - s).abs() < 0.1) {
            continue; // snapped to vertical, or too short to give a direction
        }
        ++compared;
        const Point u = (e - s) / (e - s).abs();
        const Point offset = p - s;
        const double along = offset.x * u.x + offset.y * u.y;
        const Line2D line(s, e);
        EXPECT_POINT_NEAR(line.getPointOnLineClosestTo(p), s.x + along * u.x, s.y + along * u.y, 1e-9);
        EXPECT_NEAR(line.getDistanceToPoint(p), std::fabs(offset.x * u.y - offset.y * u.x), 1e-9);
        // Because (a, b) has unit length, the residual's magnitude equals the distance.
        EXPECT_NEAR(std::fabs(residual(line, p)), line.getDistanceToPoint(p), 1e-9);
    }
}

TEST(Line2DTest, IntersectionLiesOnBothRandomLines) {
    std::mt19937 random(3);
    std::uniform_real_distribution<double> coordinate(-20.0, 20.0);
    for (int i = 0; i < 500; ++i) {
        const Line2D a(Point(coordinate(random), coordinate(random)), Point(coordinate(random), coordinate(random)));
        const Line2D b(Point(coordinate(random), coordinate(random)), Point(coordinate(random), coordinate(random)));
        // a times b' minus b times a' is the sine of the angle between the two unit normals.
        const double sine = a.getACoefficient() * b.getBCoefficient() - a.getBCoefficient() * b.getACoefficient();
        if (std::fabs(sine) < 0.05) {
            continue; // nearly parallel: the crossing is far away and ill-conditioned
        }
        const Point crossing = a.getMyIntersection(b);
        // Both residuals are signed distances, so 1e-8 bounds how far the crossing sits from each
        // line.
        EXPECT_NEAR(residual(a, crossing), 0.0, 1e-8);
        EXPECT_NEAR(residual(b, crossing), 0.0, 1e-8);
    }
}
