/*
 * Intersects by Cramer's rule: for p=(0,0), q=(1,1) and p=(0,1), q=(1,0), d is -2 and the result
 * is (0.5, 0.5).
 */
#include "tesmera_lib/geometry/delaunay/Line2DDelaunay.h"

#include <cmath>

namespace tesmera_lib {
namespace geometry {

Vector2D Line2DDelaunay::intersection(const Line2DDelaunay &l1, const Line2DDelaunay &l2) {
    const double d = l1.a * l2.b - l2.a * l1.b;
    if (std::fabs(d) < Vector2D::EPSILON) {
        return Vector2D::invalid();
    }
    return Vector2D((l1.b * l2.c - l2.b * l1.c) / d, (l2.a * l1.c - l1.a * l2.c) / d);
}

} // namespace geometry
} // namespace tesmera_lib
