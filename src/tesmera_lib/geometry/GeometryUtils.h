#ifndef TESMERA_LIB_GEOMETRY_GEOMETRYUTILS_H
#define TESMERA_LIB_GEOMETRY_GEOMETRYUTILS_H

#include "tesmera_lib/geometry/Line2D.h"
#include "tesmera_lib/math/Vector2.h"

namespace tesmera_lib {
namespace geometry {

class GeometryUtils {
public:
    static double getDistanceTo(const math::Vector2<double> &p, const math::Vector2<double> &q);

    // True when p lies strictly to the right of l1 and strictly to the left of
    // l2, each taken from its start towards its end. For two lines from one
    // point at headings theta + alpha and theta - alpha (0 < alpha < 90
    // degrees) that is the open sector of half-angle alpha around theta; a
    // point on either line, the apex included, is outside.
    static bool pointIsBetweenLines(const math::Vector2<double> &p, const Line2D &l1, const Line2D &l2);
};

} // namespace geometry
} // namespace tesmera_lib

#endif
