/*
 * Euclidean distance, taken as the square root of dist2.
 */
#include "tesmera_lib/geometry/delaunay/Vector2D.h"

#include <cmath>

namespace tesmera_lib {
namespace geometry {

double Vector2D::dist(const Vector2D &other) const { return std::sqrt(dist2(other)); }

} // namespace geometry
} // namespace tesmera_lib
