#include "tesmera_lib/geometry/GeometryUtils.h"

#include <cmath>

namespace tesmera_lib {
namespace geometry {

namespace {

// Positive when p lies to the left of the line's start -> end direction.
double sideOf(const math::Vector2<double> &p, const Line2D &line) {
    const math::Vector2<double> &s = line.getStart();
    const math::Vector2<double> &e = line.getEnd();
    return (p.y - s.y) * (e.x - s.x) - (p.x - s.x) * (e.y - s.y);
}

} // namespace

double GeometryUtils::getDistanceTo(const math::Vector2<double> &p, const math::Vector2<double> &q) {
    return std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y));
}

bool GeometryUtils::pointIsBetweenLines(const math::Vector2<double> &p, const Line2D &l1, const Line2D &l2) {
    return sideOf(p, l1) < 0 && sideOf(p, l2) > 0;
}

} // namespace geometry
} // namespace tesmera_lib
