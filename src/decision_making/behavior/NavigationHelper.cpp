/*
 * Clamps robot-frame walk commands and produces turn rates. Each call reloads the limits of the
 * walk mode it works with from NavigationHelperParams. saturateWalkVelocity overwrites params with
 * the mode's set. controlAngle overwrites params with the turn set and rebuilds the angle
 * controller from it. Values given to setParameters therefore last only until the next of these
 * calls. walkRequestOrNone wraps a velocity into a request, or into none.
 */
#include "decision_making/behavior/NavigationHelper.h"

#include <algorithm>
#include <cmath>

#include "control/WalkRequest.h"
#include "representations/FinitePose.h"
#include "tesmera_lib/math/MathUtils.h"

namespace decision_making {
namespace behavior {

using tesmera_lib::math::MathUtils;
using tesmera_lib::math::Pose2D;

NavigationHelper::NavigationHelper()
    : NavigationHelper(NavigationHelperParams::getDefaultParams(control::WalkMode::NORMAL)) {}

NavigationHelper::NavigationHelper(const NavigationHelperParams &params)
    : params(params), angleController(params.angleBandwidth, params.maxAngularSpeed) {}

void NavigationHelper::setParameters(double maxForwardSpeed, double maxBackwardSpeed, double maxSideSpeed,
                                     double maxAngularSpeedDegrees, double angleBandwidth) {
    // Only params change here. The angle controller keeps its gain and bound until
    // updateAngleController or controlAngle rebuilds it.
    params = NavigationHelperParams{maxForwardSpeed, maxBackwardSpeed, maxSideSpeed,
                                    MathUtils::degreesToRadians(maxAngularSpeedDegrees), angleBandwidth};
}

void NavigationHelper::updateAngleController(double angleBandwidth, double maxAngularSpeed) {
    angleController = tesmera_lib::control::AngleController(angleBandwidth, maxAngularSpeed);
}

std::shared_ptr<control::MovementRequest> walkRequestOrNone(const Pose2D &velocity, control::WalkMode mode) {
    if (!representations::isFinitePose(velocity)) {
        return nullptr;
    }
    return std::make_shared<control::WalkRequest>(velocity, mode);
}

Pose2D NavigationHelper::saturateWalkVelocity(const Pose2D &command, control::WalkMode mode) {
    params = NavigationHelperParams::getDefaultParams(mode);
    const double maxTurn = params.maxAngularSpeed;
    // This is the share of the turn limit the command uses. With no turn limit, any nonzero turn
    // takes the whole share.
    const double turnShare = maxTurn > 0.0 ? std::fabs(command.psi) / maxTurn : (command.psi == 0.0 ? 0.0 : 1.0);
    // Translation budget left after turning: a 0.3 rad/s turn with a 1 rad/s limit leaves 0.7, and
    // a turn at or above the limit leaves nothing.
    const double budget = turnShare > 1.0 ? 0.0 : 1.0 - turnShare;

    const double length = std::hypot(command.translationX, command.translationY);
    const double ux = length > 0.0 ? command.translationX / length : 0.0;
    const double uy = length > 0.0 ? command.translationY / length : 0.0;
    const double forward = ux >= 0.0 ? params.maxForwardSpeed * ux : -params.maxBackwardSpeed * ux;
    // Forward 0.5, side 0.3, direction (0.6, 0.8) and budget 0.7 give (0.24 + 0.3) × 0.7 = 0.378
    // m/s.
    const double limit = (params.maxSideSpeed * std::fabs(uy) + forward) * budget;
    const double speed = std::min(length, limit);
    // The turn is clamped to ±maxTurn, so a zero limit gives no turn. The translation keeps its
    // direction with the shortened length.
    return Pose2D(MathUtils::saturate(command.psi, -maxTurn, maxTurn), ux * speed, uy * speed);
}

double NavigationHelper::controlAngle(double desired, double current) {
    params = NavigationHelperParams::getDefaultParams(control::WalkMode::TURN);
    // Rebuilt on every call, so the controller always uses the turn set as it currently stands.
    updateAngleController(params.angleBandwidth, params.maxAngularSpeed);
    return angleController.control(desired, current);
}

} // namespace behavior
} // namespace decision_making
