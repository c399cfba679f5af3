#ifndef TESMERA_LIB_GEOMETRY_DELAUNAY_RECT2D_H
#define TESMERA_LIB_GEOMETRY_DELAUNAY_RECT2D_H

#include <algorithm>
#include <cmath>

#include "tesmera_lib/geometry/delaunay/Vector2D.h"

namespace tesmera_lib {
namespace geometry {

// Extent of a rectangle (m): length along x, width along y.
struct Size2D {
    double length = 0.0;
    double width = 0.0;
};

// Axis-aligned rectangle; "top" is its smaller y.
class Rect2D {
public:
    // From any two opposite corners, in either order.
    Rect2D(const Vector2D &corner, const Vector2D &oppositeCorner)
        : topLeft(std::min(corner.x, oppositeCorner.x), std::min(corner.y, oppositeCorner.y)),
          extent{std::fabs(corner.x - oppositeCorner.x), std::fabs(corner.y - oppositeCorner.y)} {}

    double left() const { return topLeft.x; }
    double top() const { return topLeft.y; }
    double right() const { return topLeft.x + extent.length; }
    double bottom() const { return topLeft.y + extent.width; }
    const Size2D &size() const { return extent; }
    Vector2D center() const { return Vector2D(topLeft.x + extent.length / 2.0, topLeft.y + extent.width / 2.0); }

private:
    Vector2D topLeft;
    Size2D extent;
};

} // namespace geometry
} // namespace tesmera_lib

#endif
