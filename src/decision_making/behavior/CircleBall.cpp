/*
 * Turns the own pose, the ball and a stored dribble direction into a walk command that circles the
 * ball at a set radius. Each behave call derives radial and tangential speeds from the geometry,
 * saturates them for circle walking, and adds a turn toward the ball. It stores the result as this
 * cycle's request. Changes to the direction or radius take effect on the next behave.
 */
#include "decision_making/behavior/CircleBall.h"

#include <cmath>

#include "modeling/Modeling.h"
#include "representations/FinitePose.h"
#include "tesmera_lib/math/MathUtils.h"

namespace decision_making {
namespace behavior {

using tesmera_lib::math::MathUtils;
using tesmera_lib::math::Pose2D;

// The window is converted to radians once here, so 30 degrees is stored as about 0.524 rad.
CircleBall::CircleBall(BehaviorFactory *factory, double radius, double angleWindowDegrees, double approachBand)
    : Behavior(factory), radius(radius), angleWindow(MathUtils::degreesToRadians(angleWindowDegrees)),
      approachBand(approachBand) {}

// Steps back one radius along the dribble direction: ball (1, 0), radius 0.2 and direction 0 give
// (0.8, 0) facing 0.
Pose2D CircleBall::getCircleBallPose(const Pose2D &ball) const {
    return Pose2D(dribbleDirection, ball.translationX - radius * std::cos(dribbleDirection),
                  ball.translationY - radius * std::sin(dribbleDirection));
}

void CircleBall::behave(modeling::Modeling &modeling) {
    behave(modeling, 0.0);
}

void CircleBall::behave(modeling::Modeling &modeling, double minimumSpeed) {
    const modeling::WorldModel &world = modeling.getWorldModel();
    const Pose2D self = world.getSelf().getPosition();
    const Pose2D ball = world.getBall().getPosition();
    if (!representations::isFinitePose(self) || !representations::isFinitePose(ball)) {
        movementRequest.reset();
        return;
    }
    const double dx = ball.translationX - self.translationX;
    const double dy = ball.translationY - self.translationY;
    const double distance = std::hypot(dx, dy);
    const double bearing = std::atan2(dy, dx);
    const double bearingError = MathUtils::normalizeAngle(bearing - self.psi);

    Pose2D command;
    if (std::fabs(bearingError) < angleWindow) {
        // Facing the ball, forward is radial and sideways tangential.
        const double radialError = distance - radius;
        // Too far gives forward speed and too near gives backward speed: distance 0.5 with radius
        // 0.2 gives 0.6 m/s before saturation.
        command.translationX = RADIAL_GAIN * radialError;
        if (std::fabs(radialError) < approachBand) {
            // From the ball: the direction to the pose behind it against the
            // direction to the robot.
            const double behind = dribbleDirection + MathUtils::PI;
            const double angularError = MathUtils::normalizeAngle(behind - std::atan2(-dy, -dx));
            // Sideways speed is arc speed, that is gain times radius times the angle still to go:
            // radius 0.2 and 0.5 rad give 0.2 m/s in magnitude.
            command.translationY = -TANGENTIAL_GAIN * radius * angularError;
        }
    }
    command = navigationHelper.saturateWalkVelocity(command, control::WalkMode::CIRCLE);
    // Heading is set after saturation and in every case, from the bearing to the ball, so a robot
    // facing outside the window still turns.
    command.psi = navigationHelper.controlAngle(bearing, self.psi);

    const double speed = std::hypot(command.translationX, command.translationY);
    // Example: a saturated speed of 0.05 with minimumSpeed 0.1 scales both axes by 2; the heading
    // is untouched.
    if (speed > 0.0 && speed < minimumSpeed) {
        command.translationX *= minimumSpeed / speed;
        command.translationY *= minimumSpeed / speed;
    }
    movementRequest = walkRequestOrNone(command, control::WalkMode::CIRCLE);
}

} // namespace behavior
} // namespace decision_making
