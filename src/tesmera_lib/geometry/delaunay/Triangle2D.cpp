/*
 * Computes three things for a triangle given by its corners: its circumcentre, the barycentric
 * weights of a point, and the point of the triangle nearest to another point. closestPoint returns
 * the point unchanged when all three side-orientation tests agree. Otherwise it compares the
 * point's projections onto each side, which the file-local closestOnSegment finds.
 */
#include "tesmera_lib/geometry/delaunay/Triangle2D.h"

#include <algorithm>
#include <cmath>

namespace tesmera_lib {
namespace geometry {

namespace {

// Projects p onto the line through a and b and clamps the parameter t to [0, 1] so the result
// stays on the segment. With a=(0,0), b=(2,0) and p=(3,1), t=1.5 is clamped to 1, giving b. A
// zero-length segment returns a, so there is no division by zero.
Vector2D closestOnSegment(const Vector2D &a, const Vector2D &b, const Vector2D &p) {
    const Vector2D direction = b - a;
    const double squaredLength = direction.r2();
    if (squaredLength == 0.0) {
        return a;
    }
    const double t = std::clamp((p - a).innerProduct(direction) / squaredLength, 0.0, 1.0);
    return a + direction * t;
}

} // namespace

Vector2D Triangle2D::circumcenter(const Vector2D &p0, const Vector2D &p1, const Vector2D &p2) {
    const Vector2D u = p1 - p0;
    const Vector2D v = p2 - p0;
    const double k = u.outerProduct(v);
    // The cross product is twice the signed area of the triangle. Taking its absolute value
    // applies the EPSILON test to either winding.
    if (std::fabs(k) < Vector2D::EPSILON) {
        return Vector2D::invalid();
    }
    const double half = 0.5 / k;
    // Solves for the centre c relative to p0 from 2c·u = |u|^2 and 2c·v = |v|^2. For u=(2,0) and
    // v=(0,2), k=4 and half=0.125, which gives ((8-0)*0.125, (8-0)*0.125) = (1,1).
    return p0 + Vector2D((v.y * u.r2() - u.y * v.r2()) * half, (u.x * v.r2() - v.x * u.r2()) * half);
}

std::array<double, 3> Triangle2D::barycentric(const Vector2D &p0, const Vector2D &p1, const Vector2D &p2,
                                              const Vector2D &p) {
    const Vector2D u = p1 - p0;
    const Vector2D v = p2 - p0;
    const Vector2D w = p - p0;
    const double area = u.outerProduct(v);
    // Uses Cramer's rule on w = w1*u + w2*v, so each weight is a sub-area over the whole signed
    // area and the winding cancels. For corners (0,0), (1,0), (0,1) and p=(0.25,0.5), the weights
    // are 0.25, 0.25 and 0.5.
    const double w1 = w.outerProduct(v) / area;
    const double w2 = u.outerProduct(w) / area;
    return {1.0 - w1 - w2, w1, w2};
}

Vector2D Triangle2D::closestPoint(const Vector2D &p0, const Vector2D &p1, const Vector2D &p2, const Vector2D &p) {
    // Inside when p lies on the same side of all three sides (either winding).
    const double c0 = (p1 - p0).outerProduct(p - p0);
    const double c1 = (p2 - p1).outerProduct(p - p1);
    const double c2 = (p0 - p2).outerProduct(p - p2);
    // Zero counts as both signs, so a point on a side or at a corner comes back unchanged.
    if ((c0 >= 0.0 && c1 >= 0.0 && c2 >= 0.0) || (c0 <= 0.0 && c1 <= 0.0 && c2 <= 0.0)) {
        return p;
    }
    // The nearest point lies on the boundary, so the nearest side projection wins. On a tie the
    // earlier side is kept, starting with p0–p1.
    Vector2D best = closestOnSegment(p0, p1, p);
    for (const Vector2D &candidate : {closestOnSegment(p1, p2, p), closestOnSegment(p2, p0, p)}) {
        if (candidate.dist2(p) < best.dist2(p)) {
            best = candidate;
        }
    }
    return best;
}

} // namespace geometry
} // namespace tesmera_lib
