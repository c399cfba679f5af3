/*
 * Tests DelaunayTriangulation. Vertices are added with addVertex, compute() builds the triangles,
 * and the triangles, edges and point-location queries are read afterwards. Results are compared as
 * text from describe(), which lists each triangle by its sorted vertex ids, so the order and
 * winding in which triangles are stored do not matter. The random test checks three things: the
 * Delaunay property, that the triangle areas add up to the convex hull area computed separately by
 * hullArea(), and that points inside the hull are located.
 */
#include "tesmera_lib/geometry/delaunay/DelaunayTriangulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tesmera_lib/geometry/delaunay/Triangle2D.h"

using tesmera_lib::geometry::DelaunayTriangulation;
using tesmera_lib::geometry::Rect2D;
using tesmera_lib::geometry::Triangle;
using tesmera_lib::geometry::Triangle2D;
using tesmera_lib::geometry::Vector2D;

namespace {

using Location = DelaunayTriangulation::Location;

// The id returned by addVertex is ignored, so vertex ids match positions in the vector only when
// no point is refused.
void addAll(DelaunayTriangulation &triangulation, const std::vector<Vector2D> &points) {
    for (const Vector2D &p : points) {
        triangulation.addVertex(p.x, p.y);
    }
}

// The triangles as sorted vertex-id triples, e.g. "0,1,4 1,2,4".
std::string describe(const DelaunayTriangulation &triangulation) {
    // The set sorts the triples lexicographically, which makes the text independent of storage
    // order. For example, a triangle stored as 4,1,0 is listed as "0,1,4".
    std::set<std::vector<int>> faces;
    for (const auto &entry : triangulation.getTriangles()) {
        std::vector<int> ids;
        for (int i = 0; i < 3; ++i) {
            ids.push_back(entry.second->getVertex(i)->id);
        }
        std::sort(ids.begin(), ids.end());
        faces.insert(ids);
    }
    std::string out;
    for (const auto &ids : faces) {
        out += (out.empty() ? "" : " ") + std::to_string(ids[0]) + "," + std::to_string(ids[1]) + "," +
               std::to_string(ids[2]);
    }
    return out;
}

double area(const Triangle &t) {
    const Vector2D &p0 = t.getVertex(0)->pos;
    // Half the absolute cross product of two edge vectors; fabs makes the result the same for
    // either winding.
    return std::fabs((t.getVertex(1)->pos - p0).outerProduct(t.getVertex(2)->pos - p0)) / 2.0;
}

// Area of the convex hull (monotone chain), for comparing with the sum of the
// triangles' areas.
double hullArea(std::vector<Vector2D> points) {
    // Sorting by x, then y, lets the first pass build the lower hull from left to right. After the
    // reverse, the second pass builds the upper hull from right to left.
    std::sort(points.begin(), points.end(),
              [](const Vector2D &a, const Vector2D &b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vector2D> hull;
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t start = hull.size();
        for (const Vector2D &p : points) {
            // Points are popped while the last turn is not strictly to the left. The <= also drops
            // collinear points, so a collinear set collapses to its two ends and gives zero area.
            // The start offset stops the second pass from popping points of the first chain.
            while (hull.size() >= start + 2 &&
                   (hull[hull.size() - 1] - hull[hull.size() - 2]).outerProduct(p - hull[hull.size() - 2]) <= 0.0) {
                hull.pop_back();
            }
            hull.push_back(p);
        }
        // The last point pushed in each pass is the first point of the next chain, so it is
        // removed to avoid counting it twice.
        hull.pop_back();
        std::reverse(points.begin(), points.end());
    }
    // Shoelace sum over the counterclockwise hull. For an empty hull or a two-point hull it comes
    // out as zero.
    double twice = 0.0;
    for (std::size_t i = 0; i < hull.size(); ++i) {
        twice += hull[i].outerProduct(hull[(i + 1) % hull.size()]);
    }
    return twice / 2.0;
}

struct ShapeCase {
    const char *name;
    std::vector<Vector2D> points;
    std::string expected;
};

TEST(DelaunayTriangulationTest, SmallPointSetsGiveTheExpectedTriangles) {
    const std::vector<ShapeCase> cases = {
        // The centre lies on whichever diagonal was drawn and splits both
        // triangles beside it.
        {"square and centre", {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 1}}, "0,1,4 0,3,4 1,2,4 2,3,4"},
        {"three points", {{0, 0}, {3, 0}, {1, 2}}, "0,1,2"},
        {"two points", {{0, 0}, {3, 0}}, ""},
        {"one point", {{1, 1}}, ""},
        {"collinear", {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {-4, -4}}, ""},
        // The fourth point lands on the side 0-1 and splits it.
        {"point on an edge", {{0, 0}, {4, 0}, {2, 3}, {2, 0}}, "0,2,3 1,2,3"},
        // Away from the circle through 0, 1, 2 the thin triangle is flipped.
        {"flip", {{0, 0}, {10, 0}, {5, 1}, {5, -1}}, "0,2,3 1,2,3"},
    };
    for (const ShapeCase &c : cases) {
        DelaunayTriangulation triangulation;
        addAll(triangulation, c.points);
        triangulation.compute();
        // Cases with fewer than three points, or with all points on one line, must give no
        // triangles and, as checked next, no edges either.
        EXPECT_EQ(describe(triangulation), c.expected) << c.name;
        if (c.expected.empty()) {
            EXPECT_TRUE(triangulation.getEdges().empty()) << c.name;
        }
    }
}

TEST(DelaunayTriangulationTest, CoCircularPointsGiveTwoTriangles) {
    DelaunayTriangulation triangulation;
    // The four points lie on the unit circle, so either diagonal is a valid Delaunay choice and
    // only counts are checked. The two triangles share the one diagonal, giving 4 sides + 1 = 5
    // edges, with each edge counted once.
    addAll(triangulation, {{1, 0}, {0, 1}, {-1, 0}, {0, -1}});
    triangulation.compute();
    EXPECT_EQ(triangulation.getTriangles().size(), 2u);
    EXPECT_EQ(triangulation.getEdges().size(), 5u);
}

TEST(DelaunayTriangulationTest, AVertexWithinAMillimetreOfAnotherIsRefused) {
    DelaunayTriangulation triangulation;
    // Accepted vertices get consecutive ids from 0. A refused vertex returns -1 and takes no id,
    // so the next accepted point still gets 1. The refusal distance lies between 0.0009 and
    // 0.0011.
    EXPECT_EQ(triangulation.addVertex(1.0, 2.0), 0);
    EXPECT_EQ(triangulation.addVertex(1.0009, 2.0), -1);
    EXPECT_EQ(triangulation.addVertex(1.0011, 2.0), 1);
    EXPECT_EQ(triangulation.getVertexCount(), 2);
    // An id out of range, above or below, gives nullptr.
    EXPECT_EQ(triangulation.getVertex(2), nullptr);
    EXPECT_EQ(triangulation.getVertex(-1), nullptr);
}

TEST(DelaunayTriangulationTest, PointsAreLocatedInsideOnEdgesOrOutside) {
    DelaunayTriangulation triangulation;
    addAll(triangulation, {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    triangulation.compute();
    struct Case {
        Vector2D p;
        Location location;
    };
    // (2,2) is the square's centre and lies on whichever diagonal was drawn. A corner such as
    // (0,0) also counts as ON_EDGE. Only OUTSIDE comes back with a null triangle.
    for (const Case &c : {Case{{1, 0.5}, Location::INSIDE}, Case{{2, 0}, Location::ON_EDGE},
                          Case{{0, 0}, Location::ON_EDGE}, Case{{2, 2}, Location::ON_EDGE},
                          Case{{4.001, 2}, Location::OUTSIDE}, Case{{5, 5}, Location::OUTSIDE}}) {
        Location location;
        const Triangle *t = triangulation.findTriangleContains(c.p, location);
        EXPECT_EQ(location, c.location) << c.p.x << ", " << c.p.y;
        EXPECT_EQ(t == nullptr, c.location == Location::OUTSIDE) << c.p.x << ", " << c.p.y;
    }
}

TEST(DelaunayTriangulationTest, TheNearestTriangleIsTheOneClosestToAnOutsidePoint) {
    DelaunayTriangulation triangulation;
    addAll(triangulation, {{0, 0}, {4, 0}, {2, 1}, {2, -1}});
    triangulation.compute();
    ASSERT_EQ(describe(triangulation), "0,2,3 1,2,3");
    for (const Vector2D &p : {Vector2D(-3, 0.5), Vector2D(1, 5), Vector2D(5, 0), Vector2D(3, -0.1)}) {
        const Triangle *nearest = triangulation.findNearestTriangle(p);
        ASSERT_NE(nearest, nullptr);
        // Brute force over every triangle finds the smallest distance from p. Comparing distances
        // rather than the returned pointer lets either of two equally near triangles pass.
        double best = 1e300;
        for (const auto &entry : triangulation.getTriangles()) {
            const Triangle &t = *entry.second;
            best = std::min(best, Triangle2D::closestPoint(t.getVertex(0)->pos, t.getVertex(1)->pos,
                                                           t.getVertex(2)->pos, p)
                                      .dist(p));
        }
        EXPECT_DOUBLE_EQ(Triangle2D::closestPoint(nearest->getVertex(0)->pos, nearest->getVertex(1)->pos,
                                                  nearest->getVertex(2)->pos, p)
                             .dist(p),
                         best)
            << p.x << ", " << p.y;
    }
    // A triangulation with no vertices has no nearest triangle.
    EXPECT_EQ(DelaunayTriangulation().findNearestTriangle(Vector2D(0, 0)), nullptr);
}

TEST(DelaunayTriangulationTest, RecomputingGivesTheSameTriangles) {
    DelaunayTriangulation triangulation;
    addAll(triangulation, {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 1}});
    triangulation.compute();
    const std::string first = describe(triangulation);
    // A second compute on unchanged vertices must rebuild the same set, so compute can be called
    // repeatedly.
    triangulation.compute();
    EXPECT_EQ(describe(triangulation), first);
    triangulation.clear();
    // After clear, both the vertices and the triangles are gone, and compute on no vertices builds
    // nothing.
    triangulation.compute();
    EXPECT_TRUE(triangulation.getTriangles().empty());
    EXPECT_EQ(triangulation.getVertexCount(), 0);
}

TEST(DelaunayTriangulationTest, AnEnclosingRegionIsUsedWhenItHoldsThePoints) {
    // The region's corners are given in the opposite order, and four of the points lie on the
    // region's border, which still counts as holding them.
    DelaunayTriangulation inRegion(Rect2D(Vector2D(15, 10), Vector2D(-15, -10)));
    DelaunayTriangulation bounded;
    for (DelaunayTriangulation *t : {&inRegion, &bounded}) {
        addAll(*t, {{-15, -10}, {15, -10}, {15, 10}, {-15, 10}, {0, 0}, {5, 3}});
        t->compute();
    }
    EXPECT_EQ(describe(inRegion), describe(bounded));
    // Six points with four of them on the hull give 2*6 - 4 - 2 = 6 triangles.
    EXPECT_EQ(inRegion.getTriangles().size(), 6u);

    // Too few points use up the region's enclosure too; later ones get their own.
    DelaunayTriangulation growing(Rect2D(Vector2D(0, 0), Vector2D(4, 4)));
    addAll(growing, {{0, 0}, {4, 0}});
    growing.compute();
    // Two points span no triangle, even when they lie inside the region.
    EXPECT_TRUE(growing.getTriangles().empty());
    addAll(growing, {{2, 3}});
    growing.compute();
    // Adding a third vertex after an empty compute and then computing again builds the triangle
    // from all three vertices.
    EXPECT_EQ(describe(growing), "0,1,2");

    // A point outside the region is in no triangle: nothing is built.
    DelaunayTriangulation tooSmall(Rect2D(Vector2D(0, 0), Vector2D(1, 1)));
    addAll(tooSmall, {{0, 0}, {1, 0}, {0, 1}, {1e7, 1e7}});
    tooSmall.compute();
    EXPECT_TRUE(tooSmall.getTriangles().empty());
}

// Random point sets, some on a coarse grid so that co-circular and collinear
// points and points on edges occur: no vertex lies strictly inside any
// triangle's circumcircle, the triangles tile the convex hull, and every
// point of the hull is found in a triangle.
TEST(DelaunayTriangulationTest, RandomPointSetsAreDelaunayAndCoverTheirHull) {
    // The fixed seed makes every run draw the same point sets, so a failure can be repeated from
    // its trial number.
    std::mt19937 generator(20261213);
    std::uniform_real_distribution<double> x(-15.0, 15.0);
    std::uniform_real_distribution<double> y(-10.0, 10.0);
    std::uniform_int_distribution<int> grid(-5, 5);
    std::uniform_int_distribution<int> count(3, 40);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int trial = 0; trial < 300; ++trial) {
        // Every third trial uses grid points: x in steps of 3 from -15 to 15 and y in steps of 2
        // from -10 to 10, which gives 11 by 11 values. Repeated points are therefore likely, and
        // they are refused.
        const bool onGrid = trial % 3 == 0;
        DelaunayTriangulation triangulation;
        std::vector<Vector2D> points;
        for (int n = count(generator); n > 0; --n) {
            const Vector2D p = onGrid ? Vector2D(3.0 * grid(generator), 2.0 * grid(generator))
                                      : Vector2D(x(generator), y(generator));
            // Only accepted points are kept, so points matches the triangulation's vertices and
            // leaves out refused duplicates.
            if (triangulation.addVertex(p.x, p.y) >= 0) {
                points.push_back(p);
            }
        }
        triangulation.compute();
        const double hull = hullArea(points);
        // Zero hull area means fewer than three points off one line, a case in which no triangle
        // may be built.
        if (hull < 1e-9) {
            EXPECT_TRUE(triangulation.getTriangles().empty()) << "trial " << trial;
            continue;
        }
        ASSERT_FALSE(triangulation.getTriangles().empty()) << "trial " << trial;

        double total = 0.0;
        for (const auto &entry : triangulation.getTriangles()) {
            const Triangle &t = *entry.second;
            total += area(t);
            for (const Vector2D &p : points) {
                // A margin of 1e-9 of the radius lets a co-circular vertex, which lies on the
                // circle only up to rounding, pass, while a vertex truly inside still fails.
                const double margin = t.getCircumradius() * 1e-9;
                ASSERT_GE(p.dist(t.getCircumcenter()), t.getCircumradius() - margin)
                    << "trial " << trial << ": (" << p.x << ", " << p.y << ") inside circumcircle of triangle "
                    << t.getId();
            }
        }
        // A total that matches the hull area within a relative 1e-6 catches missing or doubled
        // triangles.
        EXPECT_NEAR(total, hull, 1e-6 * hull) << "trial " << trial;

        for (int q = 0; q < 50; ++q) {
            // A convex combination of three points lies in the hull.
            const Vector2D &a = points[generator() % points.size()];
            const Vector2D &b = points[generator() % points.size()];
            const Vector2D &c = points[generator() % points.size()];
            double wa = unit(generator), wb = unit(generator), wc = unit(generator);
            const double sum = wa + wb + wc;
            // The weights divided by their sum are non-negative and add up to 1, so p is a convex
            // combination and lies inside the hull or on its boundary.
            const Vector2D p = a * (wa / sum) + b * (wb / sum) + c * (wc / sum);
            EXPECT_NE(triangulation.findTriangleContains(p), nullptr)
                << "trial " << trial << ": (" << p.x << ", " << p.y << ") not found";
        }
    }
}

} // namespace
