#ifndef TESMERA_LIB_GEOMETRY_GEOMETRY_H
#define TESMERA_LIB_GEOMETRY_GEOMETRY_H

#include <cmath>

namespace tesmera_lib {
namespace geometry {

// Two points whose x differ by less than this (m) make a vertical line.
constexpr double EPSILON = 0.0001;

// Into [-pi, pi], both ends included: an angle already in the interval is
// returned as it is, one above pi lands in (-pi, pi] (3 pi -> pi), one below
// -pi in [-pi, pi) (-3 pi -> -pi). Closed form, so huge finite values return
// at once; NaN passes through and an infinity gives NaN.
inline double normalizeAngle(double angle) {
    constexpr double PI = 3.141592653589793;
    constexpr double TWO_PI = 6.283185307179586;
    // The IEEE remainder is exact and lies in [-pi, pi]; only an odd multiple
    // of pi is ambiguous, and it keeps the sign of the input.
    double wrapped = std::remainder(angle, TWO_PI);
    if (wrapped == -PI && angle > 0) {
        return PI;
    }
    if (wrapped == PI && angle < 0) {
        return -PI;
    }
    return wrapped;
}

} // namespace geometry
} // namespace tesmera_lib

#endif
