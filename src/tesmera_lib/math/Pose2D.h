#ifndef TESMERA_LIB_MATH_POSE2D_H
#define TESMERA_LIB_MATH_POSE2D_H

#include <cmath>

#include "tesmera_lib/math/MathUtils.h"

namespace tesmera_lib {
namespace math {

// Planar pose: rotation psi (rad, counter-clockwise), then x and y (m).
// x points forward, y to the left.
struct Pose2D {
    double psi = 0.0;
    double translationX = 0.0;
    double translationY = 0.0;

    Pose2D() = default;
    Pose2D(double psi, double x, double y) : psi(psi), translationX(x), translationY(y) {}
};

// Global pose of a pose given in the frame of the reference pose.
inline Pose2D relativeToGlobal(const Pose2D& reference, const Pose2D& relative) {
    const double c = std::cos(reference.psi);
    const double s = std::sin(reference.psi);
    return Pose2D(MathUtils::normalizeAngle(reference.psi + relative.psi),
                  reference.translationX + c * relative.translationX - s * relative.translationY,
                  reference.translationY + s * relative.translationX + c * relative.translationY);
}

// A (global) pose expressed in the frame of the reference pose; the inverse of
// relativeToGlobal up to rounding.
inline Pose2D globalToRelative(const Pose2D& reference, const Pose2D& pose) {
    const double c = std::cos(reference.psi);
    const double s = std::sin(reference.psi);
    const double dx = pose.translationX - reference.translationX;
    const double dy = pose.translationY - reference.translationY;
    return Pose2D(MathUtils::normalizeAngle(pose.psi - reference.psi), c * dx + s * dy, c * dy - s * dx);
}

} // namespace math
} // namespace tesmera_lib

#endif
