#ifndef TESMERA_LIB_GEOMETRY_DELAUNAY_LINE2DDELAUNAY_H
#define TESMERA_LIB_GEOMETRY_DELAUNAY_LINE2DDELAUNAY_H

#include "tesmera_lib/geometry/delaunay/Vector2D.h"

namespace tesmera_lib {
namespace geometry {

// The line a*x + b*y + c = 0 through two points, coefficients not normalised
// (vertical lines included: b = 0).
class Line2DDelaunay {
public:
    Line2DDelaunay(const Vector2D &p, const Vector2D &q)
        : a(-(q.y - p.y)), b(q.x - p.x), c((q.y - p.y) * p.x - p.y * (q.x - p.x)) {}

    double getA() const { return a; }
    double getB() const { return b; }
    double getC() const { return c; }

    // Where the lines cross; Vector2D::invalid() when they are parallel or
    // either is no line (|a1*b2 - a2*b1| < Vector2D::EPSILON).
    static Vector2D intersection(const Line2DDelaunay &l1, const Line2DDelaunay &l2);

private:
    double a;
    double b;
    double c;
};

} // namespace geometry
} // namespace tesmera_lib

#endif
