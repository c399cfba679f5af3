#ifndef DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_KICKPARAMETERS_H
#define DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_KICKPARAMETERS_H

#include "tesmera_lib/math/Vector2.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

// Where the robot stands for one kick, in the frame of the ball whose x axis
// points from the ball toward the target: position in m, heading in rad
// relative to the kick direction. All zero by default.
class KickParameters {
public:
    KickParameters() = default;
    KickParameters(const tesmera_lib::math::Vector2<double> &relativeSelfPosition, double selfOrientation)
        : relativeSelfPosition(relativeSelfPosition), selfOrientation(selfOrientation) {}

    // The placement base, measured with the robot facing the kick direction,
    // turned by rotation (rad) about the ball; the heading turns with it, plus
    // orientationAddend (rad). A kick that leaves the foot off the robot's
    // heading is aimed by turning the robot round the ball.
    static KickParameters rotated(const tesmera_lib::math::Vector2<double> &base, double rotation,
                                  double orientationAddend = 0.0);

    const tesmera_lib::math::Vector2<double> &getRelativeSelfPosition() const { return relativeSelfPosition; }
    double getSelfOrientation() const { return selfOrientation; }

private:
    tesmera_lib::math::Vector2<double> relativeSelfPosition;
    double selfOrientation = 0.0;
};

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making

#endif
