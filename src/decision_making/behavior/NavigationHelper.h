#ifndef DECISION_MAKING_BEHAVIOR_NAVIGATIONHELPER_H
#define DECISION_MAKING_BEHAVIOR_NAVIGATIONHELPER_H

#include <memory>

#include "control/MovementRequest.h"
#include "control/WalkMode.h"
#include "decision_making/behavior/NavigationHelperParams.h"
#include "tesmera_lib/control/AngleController.h"
#include "tesmera_lib/math/Pose2D.h"

namespace decision_making {
namespace behavior {

// Limits walk velocities (x, y in m/s, psi in rad/s, robot frame) to a
// navigation set and turns the robot toward a heading. Saturating and
// controlling an angle load the set they use: the limits last loaded stay.
class NavigationHelper {
public:
    // The "normal" set as it stands now.
    NavigationHelper();
    explicit NavigationHelper(const NavigationHelperParams &params);

    // Speeds in m/s; the turn rate in degrees per second, as the files give it.
    void setParameters(double maxForwardSpeed, double maxBackwardSpeed, double maxSideSpeed,
                       double maxAngularSpeedDegrees, double angleBandwidth);
    // Gain in 1/s, bound in rad/s.
    void updateAngleController(double angleBandwidth, double maxAngularSpeed);

    double getMaxFSpeed() const { return params.maxForwardSpeed; }
    // rad/s.
    double getMaxAngularSpeed() const { return params.maxAngularSpeed; }
    const NavigationHelperParams &getParams() const { return params; }

    // The command within the mode's limits. The turn eats into the
    // translational budget linearly: at the turn limit no translation is
    // left. The translational limit is the forward (or backward) and side
    // limits weighted by the components of the command's unit direction;
    // the direction is kept. A set without a turn limit allows no turning.
    tesmera_lib::math::Pose2D saturateWalkVelocity(const tesmera_lib::math::Pose2D &command, control::WalkMode mode);

    // Turn rate (rad/s) toward the desired heading the short way round, with
    // the "turn" set's gain and bound.
    double controlAngle(double desired, double current);

private:
    NavigationHelperParams params;
    tesmera_lib::control::AngleController angleController;
};

// A walk request for the velocity, or none (empty) when a component is not
// finite: such a request would throw and end the player.
std::shared_ptr<control::MovementRequest> walkRequestOrNone(const tesmera_lib::math::Pose2D &velocity,
                                                            control::WalkMode mode);

} // namespace behavior
} // namespace decision_making

#endif
