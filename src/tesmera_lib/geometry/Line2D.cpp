/*
 * Builds and queries lines kept as a*y + b*x + c = 0. The point constructor picks the
 * coefficients, normalises them and records the segment and its midpoint; the heading constructor
 * reuses it and then marks the result as no segment. Queries on the infinite line go through the
 * perpendicular and getMyIntersection; the segment query projects onto start -> end directly.
 */
#include "tesmera_lib/geometry/Line2D.h"

#include <algorithm>
#include <cmath>

#include "tesmera_lib/geometry/Geometry.h"

namespace tesmera_lib {
namespace geometry {

namespace {

// Below this |d| two lines count as parallel in getMyIntersection.
constexpr double PARALLEL_DETERMINANT = 0.001;
// Length of the segment drawn along a heading (m).
constexpr double HEADING_SEGMENT_LENGTH = 100.0;

} // namespace

Line2D::Line2D() : Line2D(0.0, 0.0, 0.0) {}

Line2D::Line2D(double a, double b, double c) : a(a), b(b), c(c), segment(false) {}

Line2D::Line2D(const Point &p, const Point &q) : start(p), end(q), segment(true), center((p + q) / 2.0) {
    const double dx = q.x - p.x;
    if (std::fabs(dx) < EPSILON) {
        a = 0.0;
        b = 1.0;
    } else {
        a = 1.0;
        b = -(q.y - p.y) / dx;
    }
    // c makes the line pass through q; for p=(0,0), q=(2,2) this gives a=1, b=-1, c=0 before each
    // is divided by sqrt(2).
    c = -a * q.y - b * q.x;
    const double norm = std::sqrt(a * a + b * b);
    a /= norm;
    b /= norm;
    c /= norm;
}

Line2D::Line2D(const Point &position, const double &angle)
    : Line2D(position, position + Point(std::cos(angle), std::sin(angle)) * HEADING_SEGMENT_LENGTH) {
    segment = false;
}

Line2D Line2D::getOrthogonalLine(const Point &p) const {
    // Swapping the coefficients turns the normal a quarter turn, and c makes p satisfy b*(y - p.y)
    // - a*(x - p.x) = 0.
    return Line2D(b, -a, a * p.x - b * p.y);
}

Line2D::Point Line2D::getMyIntersection(const Line2D &other) const {
    const double d = a * other.b - b * other.a;
    if (std::fabs(d) <= PARALLEL_DETERMINANT) {
        return Point(0.0, 0.0);
    }
    return Point((other.a * c - other.c * a) / d, (b * other.c - c * other.b) / d);
}

Line2D::Point Line2D::getPointOnLineClosestTo(const Point &p) const {
    return getMyIntersection(getOrthogonalLine(p));
}

double Line2D::getDistanceToPoint(const Point &p) const {
    return (getPointOnLineClosestTo(p) - p).abs();
}

Line2D::Point Line2D::getPointOnLineSegClosestTo(const Point &p) const {
    const Point direction = end - start;
    const Point offset = p - start;
    const double squaredLength = std::max(direction.x * direction.x + direction.y * direction.y, 1e-10);
    // t is p's projection on start -> end as a fraction of its length, clamped onto the segment:
    // start (0,0), end (10,0), p (15,3) gives 1.5, clamped to 1, so (10,0).
    const double t = std::clamp((offset.x * direction.x + offset.y * direction.y) / squaredLength, 0.0, 1.0);
    return start + direction * t;
}

} // namespace geometry
} // namespace tesmera_lib
