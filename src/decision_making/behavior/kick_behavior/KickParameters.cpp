/*
 * Turns a placement about the ball with the plain 2-D rotation matrix and adds the same turn to
 * the heading.
 */
#include "decision_making/behavior/kick_behavior/KickParameters.h"

#include <cmath>

namespace decision_making {
namespace behavior {
namespace kick_behavior {

using tesmera_lib::math::Vector2;

KickParameters KickParameters::rotated(const Vector2<double> &base, double rotation, double orientationAddend) {
    const double c = std::cos(rotation);
    const double s = std::sin(rotation);
    // Example: base (-0.2, 0) turned by π/2 gives (0, -0.2), with heading π/2 plus
    // orientationAddend.
    return KickParameters(Vector2<double>(base.x * c - base.y * s, base.x * s + base.y * c),
                          rotation + orientationAddend);
}

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making
