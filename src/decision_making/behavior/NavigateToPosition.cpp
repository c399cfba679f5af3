/*
 * Steers the robot onto a target pose in one of two regimes, chosen on each call in navigate. Far
 * away, it hands the target's position to the factory's PotentialFieldNavigation. Close by, it
 * computes a velocity in controlPose and limits it through its own NavigationHelper. The close
 * flag persists between calls, and so does the precise-mode flag until behave clears it after
 * navigating. Either regime leaves its result in movementRequest, directly or through delegateTo.
 */
#include "decision_making/behavior/NavigateToPosition.h"

#include <algorithm>
#include <cmath>

#include "decision_making/behavior/BehaviorFactory.h"
#include "modeling/Modeling.h"
#include "representations/FinitePose.h"

namespace decision_making {
namespace behavior {

using tesmera_lib::math::Pose2D;

NavigateToPosition::NavigateToPosition(BehaviorFactory *factory) : Behavior(factory) {}

void NavigateToPosition::configureUsingDefaultParams() {
    minimumCommandNorm = 0.0;
}

void NavigateToPosition::configurePreciseModeParams() {
    preciseSpeedLimit = PRECISE_SPEED_LIMIT;
}

void NavigateToPosition::setTarget(const Pose2D &newTarget) {
    target = newTarget;
}

void NavigateToPosition::setNavigationHelperParams(double maxForwardSpeed, double maxBackwardSpeed,
                                                   double maxSideSpeed, double maxAngularSpeedDegrees,
                                                   double angleBandwidth) {
    navigationHelper.setParameters(maxForwardSpeed, maxBackwardSpeed, maxSideSpeed, maxAngularSpeedDegrees,
                                   angleBandwidth);
}

double NavigateToPosition::getCloseDistanceThreshold(int agentNumber) const {
    // Read when used: the factory may be built before the configuration.
    return agentNumber == 1 ? GOALIE_CLOSE_DISTANCE
                            : representations::NavigationParams::normalParams.close_distance_threshold;
}

void NavigateToPosition::behave(modeling::Modeling &modeling) {
    behave(modeling, minimumCommandNorm);
}

void NavigateToPosition::behave(modeling::Modeling &modeling, double minimumSpeed) {
    navigate(modeling, minimumSpeed);
    preciseMode = false;
}

void NavigateToPosition::navigate(modeling::Modeling &modeling, double minimumSpeed) {
    const Pose2D self = modeling.getWorldModel().getSelf().getPosition();
    if (!representations::isFinitePose(self) || !representations::isFinitePose(target)) {
        movementRequest.reset();
        return;
    }
    const double threshold = getCloseDistanceThreshold(modeling.getAgentNumber());
    const double distance =
        std::hypot(target.translationX - self.translationX, target.translationY - self.translationY);
    // Entering the close regime needs distance < threshold, while leaving it needs distance >= 1.5
    // × threshold. With a 1 m threshold, a robot that was close and is now 1.2 m away stays close,
    // and returns to the potential field only from 1.5 m on.
    close = distance < threshold || (close && distance < HYSTERESIS * threshold);
    if (!close && factory != nullptr) {
        PotentialFieldNavigation &far = factory->getPotentialFieldNavigationBehavior();
        far.setTarget(tesmera_lib::math::Vector2<double>(target.translationX, target.translationY));
        delegateTo(far, modeling);
        return;
    }
    Pose2D command = controlPose(self, minimumSpeed);
    // Precise mode shortens the translation to preciseSpeedLimit and keeps its direction: a 0.5
    // m/s command with limit 0.2 becomes 0.2 m/s. The turn rate is not changed.
    if (preciseMode) {
        const double speed = std::hypot(command.translationX, command.translationY);
        if (speed > preciseSpeedLimit) {
            command.translationX *= preciseSpeedLimit / speed;
            command.translationY *= preciseSpeedLimit / speed;
        }
    }
    // A command with a non-finite component gives an empty request rather than a walk request.
    movementRequest =
        walkRequestOrNone(command, preciseMode ? control::WalkMode::PRECISE : control::WalkMode::SPRINT);
}

Pose2D NavigateToPosition::controlPose(const Pose2D &self, double minimumSpeed) {
    // The target in the robot frame, so the command's x and y are forward and sideways speeds.
    const Pose2D relative = tesmera_lib::math::globalToRelative(self, target);
    const double distance = std::hypot(relative.translationX, relative.translationY);
    // The heading is controlled in every case, so near the target the robot still turns to
    // target.psi. Translation stays zero within ARRIVAL_DISTANCE.
    Pose2D command(navigationHelper.controlAngle(target.psi, self.psi), 0.0, 0.0);
    if (distance > ARRIVAL_DISTANCE) {
        double gain = NavigationHelperParams::navigationSetOf(control::WalkMode::SPRINT).velocity_gain;
        if (gain <= 0.0) {
            gain = FALLBACK_VELOCITY_GAIN;
        }
        // Speed is proportional to distance, with minimumSpeed as a floor. With a gain of 1/s and
        // a floor of 0.1 m/s, 0.2 m gives 0.2 m/s and 0.05 m gives 0.1 m/s.
        const double speed = std::max(gain * distance, minimumSpeed);
        command.translationX = relative.translationX / distance * speed;
        command.translationY = relative.translationY / distance * speed;
    }
    // Saturating loads the sprint limits into the helper's params, replacing the turn set that
    // controlAngle loaded just before.
    return navigationHelper.saturateWalkVelocity(command, control::WalkMode::SPRINT);
}

} // namespace behavior
} // namespace decision_making
