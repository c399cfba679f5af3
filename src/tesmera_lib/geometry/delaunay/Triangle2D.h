#ifndef TESMERA_LIB_GEOMETRY_DELAUNAY_TRIANGLE2D_H
#define TESMERA_LIB_GEOMETRY_DELAUNAY_TRIANGLE2D_H

#include <array>

#include "tesmera_lib/geometry/delaunay/Vector2D.h"

namespace tesmera_lib {
namespace geometry {

// Computations on a triangle given by its three corners (m).
struct Triangle2D {
    // Centre of the circle through the corners; Vector2D::invalid() when they
    // are collinear (|(p1 - p0) x (p2 - p0)| < Vector2D::EPSILON).
    static Vector2D circumcenter(const Vector2D &p0, const Vector2D &p1, const Vector2D &p2);

    // Weights w with p = w0*p0 + w1*p1 + w2*p2 and w0 + w1 + w2 = 1; all lie
    // in [0, 1] exactly when p is in the triangle. Undefined (not finite) for
    // collinear corners.
    static std::array<double, 3> barycentric(const Vector2D &p0, const Vector2D &p1, const Vector2D &p2,
                                             const Vector2D &p);

    // The point of the triangle (boundary included) nearest to p.
    static Vector2D closestPoint(const Vector2D &p0, const Vector2D &p1, const Vector2D &p2, const Vector2D &p);
};

} // namespace geometry
} // namespace tesmera_lib

#endif
