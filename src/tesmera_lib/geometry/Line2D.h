#ifndef TESMERA_LIB_GEOMETRY_LINE2D_H
#define TESMERA_LIB_GEOMETRY_LINE2D_H

#include "tesmera_lib/math/Vector2.h"

namespace tesmera_lib {
namespace geometry {

// A planar line a*y + b*x + c = 0 (a multiplies y, b multiplies x), kept with
// the segment it was built from. Lines built from points have a^2 + b^2 = 1,
// so the coefficients measure distances in metres.
class Line2D {
public:
    using Point = math::Vector2<double>;

    // All zero; not a segment.
    Line2D();
    // The coefficients as given (not normalised); end points zero, not a segment.
    Line2D(double a, double b, double c);
    // Through p and q, the segment p -> q. Points closer than EPSILON in x
    // give the vertical line through q; p == q gives that vertical line too.
    Line2D(const Point &p, const Point &q);
    // Through position with heading angle (rad); the end point lies 100 m
    // along the heading and the line is not a segment.
    Line2D(const Point &position, const double &angle);

    static Line2D makeLineFromTwoPoints(const Point &p, const Point &q) { return Line2D(p, q); }
    static Line2D makeLineFromPositionAndAngle(const Point &position, double angle) { return Line2D(position, angle); }

    const Point &getStart() const { return start; }
    const Point &getEnd() const { return end; }
    const Point &getCenter() const { return center; }
    double getACoefficient() const { return a; }
    double getBCoefficient() const { return b; }
    double getCCoefficient() const { return c; }
    bool isSegment() const { return segment; }
    // Length of the segment start -> end (m).
    double getLength() const { return (end - start).abs(); }

    // The perpendicular through p (no end points).
    Line2D getOrthogonalLine(const Point &p) const;
    // Where the two infinite lines cross; (0, 0) when they are parallel
    // (|a*other.b - b*other.a| <= 0.001, under 0.06 degrees for lines built
    // from points).
    Point getMyIntersection(const Line2D &other) const;
    // Foot of the perpendicular from p on the infinite line.
    Point getPointOnLineClosestTo(const Point &p) const;
    // Distance from p to the infinite line (m).
    double getDistanceToPoint(const Point &p) const;
    // Closest point of the segment start -> end; start for a zero-length segment.
    Point getPointOnLineSegClosestTo(const Point &p) const;

private:
    double a;
    double b;
    double c;
    Point start;
    Point end;
    bool segment;
    Point center;
};

} // namespace geometry
} // namespace tesmera_lib

#endif
