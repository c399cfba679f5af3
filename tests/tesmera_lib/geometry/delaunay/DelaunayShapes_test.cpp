/*
 * Checks the small geometric helpers that the Delaunay code relies on: a triangle's circumcentre
 * and closest point, the intersection of two lines, and building a rectangle from two corners.
 * Each test runs a table of inputs against hand-worked results. Inputs that have no answer must
 * come back as Vector2D::invalid(), which is checked through isValid().
 */
#include "tesmera_lib/geometry/delaunay/Triangle2D.h"

#include <gtest/gtest.h>

#include <vector>

#include "tesmera_lib/geometry/delaunay/Line2DDelaunay.h"
#include "tesmera_lib/geometry/delaunay/Rect2D.h"

using tesmera_lib::geometry::Line2DDelaunay;
using tesmera_lib::geometry::Rect2D;
using tesmera_lib::geometry::Triangle2D;
using tesmera_lib::geometry::Vector2D;

namespace {

// For the corners (0,0), (2,0) and (0,2), the centre (1,1) is sqrt(2) away from each corner.
// Collinear corners and a repeated corner have no circumcircle, so for those cases only validity
// is compared, not coordinates.
TEST(Triangle2DTest, CircumcenterIsEquidistantOrInvalidForCollinearCorners) {
    struct Case {
        Vector2D p0, p1, p2;
        Vector2D expected;
    };
    const std::vector<Case> cases = {
        {{0, 0}, {2, 0}, {0, 2}, {1, 1}},
        {{-1, 0}, {1, 0}, {0, 1}, {0, 0}},
        {{3, 3}, {5, 3}, {3, 7}, {4, 5}},
        {{0, 0}, {1, 1}, {2, 2}, Vector2D::invalid()},
        {{0, 0}, {0, 0}, {1, 0}, Vector2D::invalid()},
    };
    for (const Case &c : cases) {
        const Vector2D centre = Triangle2D::circumcenter(c.p0, c.p1, c.p2);
        EXPECT_EQ(centre.isValid(), c.expected.isValid());
        if (c.expected.isValid()) {
            EXPECT_NEAR(centre.x, c.expected.x, 1e-12);
            EXPECT_NEAR(centre.y, c.expected.y, 1e-12);
        }
    }
}

TEST(Triangle2DTest, ClosestPointIsThePointItselfInsideAndOnTheBoundaryOutside) {
    const Vector2D p0(0, 0), p1(4, 0), p2(0, 4);
    struct Case {
        Vector2D p;
        Vector2D expected;
    };
    // The triangle has its legs on the axes and its hypotenuse on x + y = 4. (3,3) projects onto
    // the hypotenuse at (2,2). (2,-3) drops straight onto the bottom side at (2,0). (6,-1) lies
    // past the end of the hypotenuse, so it clamps to the corner (4,0).
    for (const Case &c : {Case{{1, 1}, {1, 1}}, Case{{2, -3}, {2, 0}}, Case{{-1, -1}, {0, 0}}, Case{{3, 3}, {2, 2}},
                          Case{{6, -1}, {4, 0}}}) {
        // Either winding of the corners.
        for (const Vector2D &q : {Triangle2D::closestPoint(p0, p1, p2, c.p), Triangle2D::closestPoint(p0, p2, p1, c.p)}) {
            EXPECT_NEAR(q.x, c.expected.x, 1e-12) << c.p.x << ", " << c.p.y;
            EXPECT_NEAR(q.y, c.expected.y, 1e-12) << c.p.x << ", " << c.p.y;
        }
    }
}

TEST(Line2DDelaunayTest, IntersectionOfLinesIncludingVerticalOnesOrInvalidWhenParallel) {
    struct Case {
        Vector2D p1, q1, p2, q2;
        Vector2D expected;
    };
    const std::vector<Case> cases = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, {1, 1}},
        {{3, -5}, {3, 5}, {0, 1}, {1, 1}, {3, 1}},
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}, Vector2D::invalid()},
        {{0, 0}, {0, 0}, {0, 1}, {1, 1}, Vector2D::invalid()},
    };
    for (const Case &c : cases) {
        // The second case crosses the vertical line x = 3 with the line y = 1 at (3,1). The last
        // case builds a line from two equal points, which must give no intersection. Coordinates
        // are compared only once validity has matched.
        const Vector2D p = Line2DDelaunay::intersection(Line2DDelaunay(c.p1, c.q1), Line2DDelaunay(c.p2, c.q2));
        ASSERT_EQ(p.isValid(), c.expected.isValid());
        if (p.isValid()) {
            EXPECT_NEAR(p.x, c.expected.x, 1e-12);
            EXPECT_NEAR(p.y, c.expected.y, 1e-12);
        }
    }
}

TEST(Rect2DTest, AnyTwoOppositeCornersGiveTheSameRectangle) {
    // The same rectangle is given with its corners in three different orders. left and top are the
    // smaller x and y, and right and bottom the larger. length is the x extent, 4 - (-2) = 6, and
    // width is the y extent, 3 - (-1) = 4.
    for (const Rect2D &r : {Rect2D({4, -1}, {-2, 3}), Rect2D({-2, -1}, {4, 3}), Rect2D({-2, 3}, {4, -1})}) {
        EXPECT_DOUBLE_EQ(r.left(), -2);
        EXPECT_DOUBLE_EQ(r.top(), -1);
        EXPECT_DOUBLE_EQ(r.right(), 4);
        EXPECT_DOUBLE_EQ(r.bottom(), 3);
        EXPECT_DOUBLE_EQ(r.size().length, 6);
        EXPECT_DOUBLE_EQ(r.size().width, 4);
        EXPECT_EQ(r.center(), Vector2D(1, 1));
    }
}

} // namespace
